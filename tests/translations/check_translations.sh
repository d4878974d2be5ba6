#!/bin/sh
# Every text of the windows and every message of core and data has a finished
# English translation, and the .ts file holds exactly the texts of the
# sources: lupdate collects them into a copy of the file as the build's
# ui_lupdate target does, and lrelease must report nothing unfinished or
# untranslated.
# Usage: check_translations.sh SOURCE_DIR LUPDATE LRELEASE
set -eu
root=$1 lupdate=$2 lrelease=$3
ts=$root/translations/shesteran_en.ts
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cp "$ts" "$work/shesteran_en.ts"
(cd "$root" && "$lupdate" -I . -tr-function-alias QT_TRANSLATE_NOOP+=TRANSLATABLE -locations none -no-obsolete \
  -extensions cpp,h ui core data -ts "$work/shesteran_en.ts") >"$work/lupdate.log" 2>&1 || {
  cat "$work/lupdate.log"
  exit 1
}
"$lrelease" "$work/shesteran_en.ts" -qm "$work/shesteran_en.qm" >"$work/lrelease.log" 2>&1
cat "$work/lrelease.log"

status=0
if grep -q 'untranslated' "$work/lrelease.log" || ! grep -q ' and 0 unfinished)' "$work/lrelease.log"; then
  echo "check_translations: texts without a finished English translation:" >&2
  grep -B2 'type="unfinished"' "$work/shesteran_en.ts" | grep '<source>' >&2 || true
  status=1
fi
if ! cmp -s "$ts" "$work/shesteran_en.ts"; then
  echo "check_translations: translations/shesteran_en.ts differs from the sources' texts;" >&2
  echo "run 'cmake --build build --target ui_lupdate' and translate what it adds:" >&2
  diff "$ts" "$work/shesteran_en.ts" >&2 || true
  status=1
fi
exit $status
