#!/usr/bin/env bash
# Builds the Debian package with CPack, runs lintian on it, unpacks it and runs the
# unpacked program.
# usage: check_package.sh BUILD_DIR VERSION
set -euo pipefail
build_dir=$(cd "$1" && pwd)
version=$2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cpack --config "$build_dir/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack"; }
package=$work/out/gammastreu_${version}_$(dpkg --print-architecture).deb
[ -f "$package" ] || { ls "$work/out"; fail "no package named $(basename "$package")"; }

dpkg-deb --info "$package"
depends=$(dpkg-deb --field "$package" Depends)
for needed in libqt6widgets6 libc6 fonts-liberation; do
  grep -q "\b$needed\b" <<<"$depends" || fail "Depends lacks $needed: $depends"
done
[ "$(dpkg-deb --field "$package" Section)" = science ] || fail "section"
[ "$(dpkg-deb --field "$package" Priority)" = optional ] || fail "priority"

# Errors fail the test; warnings and notes are shown for the reader.
status=0
report=$(lintian --display-info --fail-on error "$package" 2>&1) || status=$?
printf '%s\n' "$report" | grep -v 'running with root privileges' || true
[ "$status" -eq 0 ] && ! grep -q '^E: ' <<<"$report" || fail "lintian reports errors"

dpkg-deb -x "$package" "$work/root"
[ "$("$work/root/usr/bin/gammastreu" --version)" = "gammastreu $version" ] ||
  fail "the unpacked program's --version"
file "$work/root/usr/bin/gammastreu" | grep -q ', stripped' || fail "the program is not stripped"
echo "ok: $(basename "$package")"
