#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR and checks one aspect of what was installed.
# usage: check_install.sh BUILD_DIR APPLICATION_ID VERSION files|desktop-entry|metainfo|manual
set -euo pipefail
build_dir=$1
id=$2
version=$3
aspect=$4

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
install_into() {  # DESTDIR PREFIX
  DESTDIR=$1 cmake --install "$build_dir" --prefix "$2" >/dev/null
}
fail() { echo "FAIL: $*"; exit 1; }

install_into "$root" /usr
usr=$root/usr

case $aspect in
files)
  expected=(
    bin/gammastreu
    share/applications/$id.desktop
    share/doc/gammastreu/changelog.gz
    share/doc/gammastreu/copyright
  )
  for size in 16 24 32 48 64 128 256; do
    expected+=("share/icons/hicolor/${size}x${size}/apps/$id.png")
  done
  expected+=(
    share/icons/hicolor/scalable/apps/$id.svg
    share/man/en/man1/gammastreu.1.gz
    share/man/man1/gammastreu.1.gz
    share/metainfo/$id.metainfo.xml
  )
  want=$(printf '%s\n' "${expected[@]}" | sort)
  # Every prefix gets the same tree, and nothing lands outside it.
  for prefix in /usr /opt/gammastreu; do
    tree=$(mktemp -d)
    install_into "$tree" "$prefix"
    got=$(cd "$tree" && find . -type f | sed 's|^\./||' | sort)
    have=$(printf '%s\n' "$got" | sed "s|^${prefix#/}/||")
    if [ "$have" != "$want" ] || printf '%s\n' "$got" | grep -qv "^${prefix#/}/"; then
      echo "installed under $prefix:"; printf '%s\n' "$got"
      echo "expected:"; printf '%s\n' "$want"
      rm -rf "$tree"
      fail "installed file list under $prefix"
    fi
    rm -rf "$tree"
  done
  [ -x "$usr/bin/gammastreu" ] || fail "the program is not executable"
  [ "$("$usr/bin/gammastreu" --version)" = "gammastreu $version" ] ||
    fail "the installed program's --version"
  # Compressed without a stored name or time, so the same sources give the same bytes.
  for file in "$usr/share/man/man1/gammastreu.1.gz" "$usr/share/man/en/man1/gammastreu.1.gz" \
    "$usr/share/doc/gammastreu/changelog.gz"; do
    read -r flags t1 t2 t3 t4 < <(od -An -tu1 -j3 -N5 "$file")
    [ $((flags & 8)) -eq 0 ] || fail "$file stores its name"
    [ "$t1$t2$t3$t4" = 0000 ] || fail "$file stores a time"
  done
  ;;
desktop-entry)
  entry=$usr/share/applications/$id.desktop
  # Hints (Education and Science are both main categories) are not failures.
  report=$(desktop-file-validate "$entry" 2>&1) || { echo "$report"; fail "desktop-file-validate"; }
  echo "$report"
  if printf '%s\n' "$report" | grep -E ': (error|warning): '; then fail "desktop-file-validate"; fi
  for line in "Name=Gammastreu" "Exec=gammastreu" "Icon=$id" "StartupWMClass=$id" \
    "Categories=Education;Science;Physics;"; do
    grep -qxF "$line" "$entry" || fail "the desktop entry lacks $line"
  done
  for word in Compton Streuung Gammastrahlung Physik scattering gamma physics; do
    grep -q "^Keywords.*[=;]$word;" "$entry" || fail "the keyword $word is missing"
  done
  grep -q '^GenericName\[en\]=' "$entry" && grep -q '^Comment\[en\]=' "$entry" ||
    fail "English GenericName or Comment missing"
  ;;
metainfo)
  metainfo=$usr/share/metainfo/$id.metainfo.xml
  report=$(appstreamcli validate --no-net --no-color "$metainfo" 2>&1) ||
    { echo "$report"; fail "appstreamcli validate"; }
  echo "$report"
  for part in "<id>$id</id>" "<launchable type=\"desktop-id\">$id.desktop</launchable>" \
    "<project_license>MIT</project_license>" '<content_rating type="oars-1.1"' \
    "<release version=\"$version\"" '<category>Physics</category>' '<summary xml:lang="de">'; do
    grep -qF "$part" "$metainfo" || fail "the metainfo lacks $part"
  done
  ;;
manual)
  # The German page and the English one, each with its own options' names.
  for language in de en; do
    if [ $language = de ]; then
      page=$usr/share/man/man1/gammastreu.1.gz
      options=(--winkel --energie --zoom --vergroesserung --vollbild --sprache --help --version)
      words=(Streuwinkel Gammastrahlung)
    else
      page=$usr/share/man/en/man1/gammastreu.1.gz
      options=(--angle --energy --zoom --magnification --fullscreen --language --help --version)
      words=("scattering angle" "gamma")
    fi
    warnings=$(LANG=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || { echo "$warnings"; fail "the $language manual page has formatting warnings"; }
    text=$(LANG=C.UTF-8 MANWIDTH=80 man -E UTF-8 -l "$page" 2>/dev/null)
    for option in "${options[@]}" "${words[@]}"; do
      grep -qie "$option" <<<"$text" || fail "the $language manual page does not describe $option"
    done
  done
  # man in English finds the English page among the installed ones, in any other language
  # the German one.
  found=$(MANPATH=$usr/share/man man -L en -w gammastreu 2>/dev/null || true)
  [ "$found" = "$usr/share/man/en/man1/gammastreu.1.gz" ] ||
    fail "man in English finds $found, not the English page"
  found=$(MANPATH=$usr/share/man man -L fr -w gammastreu 2>/dev/null || true)
  [ "$found" = "$usr/share/man/man1/gammastreu.1.gz" ] || fail "man in French finds $found"
  ;;
*)
  echo "unknown aspect $aspect"; exit 2 ;;
esac
echo "ok: $aspect"
