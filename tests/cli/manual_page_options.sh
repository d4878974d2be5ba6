#!/bin/sh
# The option table of `shesteran-calc --help` (its lines "  --option ...") and
# the OPTIONS section of the manual page (one .TP entry per option) must list
# the same options in the same order, and every option that --help names
# anywhere else (the usage, the prose) must have its line in the table.
#
#   manual_page_options.sh SHESTERAN-CALC PAGE
set -eu
calc=$1
page=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

"$calc" --help > "$scratch/text"
# The option that starts each line of the table.
sed -n 's/^  \(--[a-z][a-z-]*\).*/\1/p' "$scratch/text" > "$scratch/table"
grep -o -- '--[a-z][a-z-]*' "$scratch/text" | sort -u > "$scratch/named"
# The first line after each .TP of the OPTIONS section names the option; "\-" is roff's hyphen.
sed -n '/^\.SH OPTIONS/,/^\.SH /{/^\.TP/{n;p;};}' "$page" | sed 's/\\-/-/g' |
  sed -n 's/^[^-]*\(--[a-z][a-z-]*\).*/\1/p' > "$scratch/page"

status=0
if [ ! -s "$scratch/table" ]; then
  echo "--help has no option table (lines \"  --option  what it does\")"
  exit 1
fi
sort "$scratch/table" > "$scratch/table.sorted"
missing=$(comm -23 "$scratch/named" "$scratch/table.sorted")
if [ -n "$missing" ]; then
  echo "--help names options that its table lacks:"
  echo "$missing" | sed 's/^/  no table line: /'
  status=1
fi
if ! cmp -s "$scratch/table" "$scratch/page"; then
  echo "the table of --help and the manual page's OPTIONS differ (table, then page):"
  diff "$scratch/table" "$scratch/page" | sed -n 's/^[<>] /  &/p'
  status=1
fi
[ "$status" -eq 0 ] || exit 1
echo "$(wc -l < "$scratch/table") options in the table of --help and the manual page: $(tr '\n' ' ' < "$scratch/table")"
