#!/usr/bin/env bash
# What each language adds to the web page: the page built from a copy of the source tree
# with German alone (po/de.po), then with German and each further catalog po/xx.po, the
# difference being that language's tables and the glyphs its texts add to the subset fonts.
# English texts equal their message ids, which the linker keeps once, so English costs little;
# two made-up languages stand in for a real translation: every English text about 40 %
# longer, once in accented Latin letters (qps) and once in Cyrillic ones (qps@cyrillic, whose
# glyphs the fonts then carry as well). Each is printed beside the budget of 60 KiB a language.
#
# usage: bench/page_language_size.sh [SCRATCH_DIR]
# The copy and its build go to SCRATCH_DIR (a new temporary folder unless given; it is
# removed afterwards only when it was made here). Needs Debian's emscripten, as
# scripts/build-web does; the source tree itself is neither changed nor built.
set -euo pipefail
cd "$(dirname "$0")/.."
budget_kib=60

if [ $# -ge 1 ]; then
  scratch=$1
  mkdir -p "$scratch"
else
  scratch=$(mktemp -d "${TMPDIR:-/tmp}/gammastreu-language-size.XXXXXX")
  trap 'rm -rf "$scratch"' EXIT
fi
source_copy=$scratch/source
build_dir=$scratch/build-web
rm -rf "$source_copy" "$build_dir"
mkdir -p "$source_copy"
# The working tree's files as they stand, tracked or new, without build output.
git ls-files -z --cached --others --exclude-standard |
  while IFS= read -r -d '' file; do [ -f "$file" ] && printf '%s\0' "$file"; done |
  tar --null -T - -cf - | tar -xf - -C "$source_copy"

export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
page_bytes() {
  emcmake cmake -S "$source_copy" -B "$build_dir" -DCMAKE_BUILD_TYPE=Release \
    -DGAMMASTREU_WEB=ON >/dev/null
  cmake --build "$build_dir" -j"${JOBS:-3}" --target gammastreu_page >/dev/null
  stat -c %s "$build_dir/gammastreu.html"
}

mkdir -p "$scratch/catalogs"
# The stand-ins, from the English catalog, their header kept.
cat >"$scratch/stand_in.py" <<'FILTER'
import math, sys
text = sys.stdin.read()
if sys.argv[1] == "cyrillic":
    latin = "abcdefghijklmnopqrstuvwxyz"
    cyrillic = "абцдефгхийклмнопярстувшжыз"
    table = str.maketrans(latin + latin.upper(), cyrillic + cyrillic.upper())
else:
    table = str.maketrans("aeiouAEIOUcnsyz", "áéíóúÁÉÍÓÚçñšýž")
padding = "~" * math.ceil(0.4 * len(text)) if text else ""
sys.stdout.write("[" + text.translate(table) + padding + "]" if text else "")
FILTER
for stand_in in qps:latin qps@cyrillic:cyrillic; do
  msgfilter --keep-header -i "$source_copy/po/en.po" -o "$source_copy/po/${stand_in%%:*}.po" \
    python3 "$scratch/stand_in.py" "${stand_in#*:}"
done
others=()
for catalog in "$source_copy"/po/*.po; do
  code=$(basename "$catalog" .po)
  [ "$code" = de ] && continue
  others+=("$code")
  mv "$catalog" "$scratch/catalogs/"
done
german=$(page_bytes)
echo "page with German alone: $german bytes ($((german / 1024)) KiB)"
for code in "${others[@]}"; do
  mv "$scratch/catalogs/$code.po" "$source_copy/po/"
  touch "$source_copy/po/$code.po"  # newer than the last build's tables and fonts
  with=$(page_bytes)
  added=$((with - german))
  verdict=met
  [ "$added" -le $((budget_kib * 1024)) ] || verdict='NOT met'
  printf 'page with German and %s: %d bytes; %s adds %d bytes (%.1f KiB, budget %d KiB: %s)\n' \
    "$code" "$with" "$code" "$added" "$(awk -v b="$added" 'BEGIN { print b / 1024 }')" "$budget_kib" "$verdict"
  mv "$source_copy/po/$code.po" "$scratch/catalogs/"
done
