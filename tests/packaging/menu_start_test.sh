#!/bin/sh
# The menu entry's launcher makes the user's folder when it is missing and starts
# the program there, with the arguments it was given. When that folder cannot be
# used (a file of that name, no home folder, a home that is a file) it starts
# the program all the same, in the home folder or else in a new temporary
# folder, and hands the program a notice that says why.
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
# Fails unless the notice holds every text given.
says() {
  for part in "$@"; do
    case $notice in *"$part"*) ;; *) fail "the notice lacks \"$part\": $notice" ;; esac
  done
}

# An installed tree whose program only says where it runs, with what, and the
# notice it was given.
prefix="$scratch/prefix"
mkdir -p "$prefix/$libexecdir/shesteran" "$prefix/$bindir"
cp "$launcher" "$prefix/$libexecdir/shesteran/"
printf '#!/bin/sh\npwd\necho "$@"\necho "${SHESTERAN_NOTICE-none}"\n' > "$prefix/$bindir/shesteran"
chmod +x "$prefix/$bindir/shesteran"
start="$prefix/$libexecdir/shesteran/$(basename "$launcher")"
temporary="$scratch/tmp"
mkdir "$temporary"

# Starts the launcher from / with the environment changes given ("-u HOME",
# "HOME=..."); sets where, args and notice from what the program printed.
run() {
  out=$(cd / && env "$@" TMPDIR="$temporary" "$start" one "two words" 2> "$scratch/stderr") || fail "$* failed"
  where=$(echo "$out" | sed -n 1p)
  args=$(echo "$out" | sed -n 2p)
  notice=$(echo "$out" | sed -n '3,$p')
  [ "$args" = "one two words" ] || fail "$*: the program got: $args"
}

# The usual start, also with a notice left in the environment by someone else.
home="$scratch/a home"
mkdir "$home"
for run in first again; do
  run HOME="$home" SHESTERAN_NOTICE=stale
  [ "$where" = "$home/$folder" ] || fail "$run start ran in $where"
  [ "$notice" = none ] || fail "$run start gave the notice: $notice"
  [ ! -s "$scratch/stderr" ] || fail "$run start said: $(cat "$scratch/stderr")"
done
[ -d "$home/$folder" ] || fail "no folder $home/$folder"

# ~/FOLDER is a file: the program runs in the home folder, the file stays.
blocked="$scratch/blocked home"
mkdir "$blocked"
echo notes > "$blocked/$folder"
run HOME="$blocked"
[ "$where" = "$blocked" ] || fail "with $folder a file the program ran in $where"
[ "$(cat "$blocked/$folder")" = notes ] || fail "the file $folder was changed"
says "в домашней папке «$blocked»" "«$blocked/$folder» — файл, а не папка"

# No usable home folder: unset, empty, or a file. A new temporary folder each time.
echo file > "$scratch/home file"
previous=
for setting in unset empty file; do
  case $setting in
    unset) run -u HOME ;;
    empty) run HOME= ;;
    file) run HOME="$scratch/home file" ;;
  esac
  case $where in "$temporary"/shesteran.*) ;; *) fail "HOME $setting: the program ran in $where" ;; esac
  [ -d "$where" ] && [ "$where" != "$previous" ] || fail "HOME $setting: no new folder $where"
  previous=$where
  says "во временной папке «$where»" "удаляются"
  case $setting in
    file) says "домашняя папка «$scratch/home file» не является папкой" ;;
    *) says "не задана переменная окружения HOME" ;;
  esac
  grep -q "$where" "$scratch/stderr" || fail "HOME $setting: nothing said on standard error"
done
echo "the launcher starts the program in ~/$folder, or elsewhere with a notice"
