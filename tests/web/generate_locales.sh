#!/usr/bin/env bash
# Generates the locales the WebKit page test runs under (WebKitGTK takes the browser language
# from the process locale) into a folder of the build, for LOCPATH: the system's locales and
# its defaults stay as they are. Quick when they are there.
set -euo pipefail
folder=$1
mkdir -p "$folder"
for locale in de_DE en_US; do
  target="$folder/$locale.UTF-8"
  [ -f "$target/LC_CTYPE" ] && continue
  partial=$(mktemp -d "$folder/.$locale.XXXXXX")
  # localedef exits with 1 when it only warned; the locale is written then too.
  localedef -i "$locale" -f UTF-8 "$partial/$locale.UTF-8" || [ $? -eq 1 ]
  test -f "$partial/$locale.UTF-8/LC_CTYPE"
  rm -rf "$target"
  mv "$partial/$locale.UTF-8" "$target"
  rmdir "$partial"
done
