#!/bin/sh
# The menu entry's launcher makes the user's folder when it is missing and starts
# the program there, with the arguments it was given; without a home folder it
# starts nothing.
#
#   menu_start_test.sh LAUNCHER LIBEXECDIR BINDIR FOLDER
set -eu
launcher=$1
libexecdir=$2
bindir=$3
folder=$4
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# An installed tree whose program only says where it runs and with what.
prefix="$scratch/prefix"
mkdir -p "$prefix/$libexecdir/shesteran" "$prefix/$bindir"
cp "$launcher" "$prefix/$libexecdir/shesteran/"
printf '#!/bin/sh\npwd\necho "$@"\n' > "$prefix/$bindir/shesteran"
chmod +x "$prefix/$bindir/shesteran"
start="$prefix/$libexecdir/shesteran/$(basename "$launcher")"

home="$scratch/a home"
mkdir "$home"
for run in first again; do
  out=$(cd / && HOME="$home" "$start" one "two words") || fail "$run start failed"
  [ "$out" = "$home/$folder
one two words" ] || fail "$run start ran as: $out"
done
[ -d "$home/$folder" ] || fail "no folder $home/$folder"

if out=$(cd / && env -u HOME "$start" 2>/dev/null); then fail "started without a home folder: $out"; fi
[ -z "$out" ] || fail "without a home folder the program ran: $out"
echo "the launcher starts the program in ~/$folder"
