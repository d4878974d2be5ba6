#!/bin/sh
# The options that `shesteran-calc --help` names and the options that the
# OPTIONS section of its manual page describes must be the same.
#
#   manual_page_options.sh SHESTERAN-CALC PAGE
set -eu
calc=$1
page=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

"$calc" --help | grep -o -- '--[a-z][a-z-]*' | sort -u > "$scratch/help"
# The first line after each .TP of the OPTIONS section names the option; "\-" is roff's hyphen.
sed -n '/^\.SH OPTIONS/,/^\.SH /{/^\.TP/{n;p;};}' "$page" | sed 's/\\-/-/g' |
  grep -o -- '--[a-z][a-z-]*' | sort -u > "$scratch/page"

if ! cmp -s "$scratch/help" "$scratch/page"; then
  echo "--help and the manual page name different options:"
  comm -23 "$scratch/help" "$scratch/page" | sed 's/^/  only in --help: /'
  comm -13 "$scratch/help" "$scratch/page" | sed 's/^/  only in the page: /'
  exit 1
fi
echo "$(wc -l < "$scratch/help") options in --help and the manual page: $(tr '\n' ' ' < "$scratch/help")"
