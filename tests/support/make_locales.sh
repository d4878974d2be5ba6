#!/bin/sh
# Compiles the locales that the locale tests switch to into FOLDER, for use
# with LOCPATH=FOLDER, so that the tests need neither root nor the locales the
# machine happens to have. A decimal comma (ru_RU, de_DE, also in the
# single-byte code page CP1251), a point (en_US, ar_SA, fa_IR, tr_TR), the
# two-byte Arabic decimal separator of ps_AF, and the multibyte thousands
# separators of fr_FR and de_CH. Needs localedef and the locale sources of
# Debian's package "locales".
set -eu
folder=$1
case "$folder" in
/*) ;;
# localedef installs a name without a slash into the system's locale archive.
*) echo "make_locales.sh: the folder must be an absolute path" >&2; exit 2 ;;
esac
mkdir -p "$folder"
locales="ps_AF.UTF-8 ru_RU.UTF-8 ru_RU.CP1251 de_DE.UTF-8 fr_FR.UTF-8 de_CH.UTF-8 en_US.UTF-8 ar_SA.UTF-8 fa_IR.UTF-8 tr_TR.UTF-8"
# Four at a time. localedef warns about some sources and then says so in its
# status; the locale is written all the same, and its folder tells.
for name in $locales; do
  [ -d "$folder/$name" ] || echo "$name"
done | xargs -r -P 4 -I NAME sh -c 'localedef -c -i "${1%%.*}" -f "${1#*.}" "$2/$1" 2>/dev/null || :' sh NAME "$folder"
missing=""
for name in $locales; do
  [ -d "$folder/$name" ] || missing="$missing $name"
done
if [ -n "$missing" ]; then
  echo "make_locales.sh: could not compile$missing (is the package \"locales\" installed?)" >&2
  exit 1
fi
