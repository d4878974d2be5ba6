#!/usr/bin/env bash
# Builds the Debian package from a Release build in build-deb and checks what
# an install puts where: the desktop entry, the AppStream metadata and the
# manual pages are validated in a temporary DESTDIR install, the package is
# shown (dpkg-deb --info/--contents), checked by lintian where it is installed
# (its tags are shown; only errors and warnings fail), installed into and purged
# from an empty dpkg root, and its dependencies resolved by apt.
#
#   scripts/package.sh        # then: sudo apt install ./build-deb/shesteran_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."

# CPack reads the binaries with `file` to find their library dependencies.
scripts/install-deps.sh desktop-file-utils appstream mandoc man-db dpkg-dev file

# The hardening Debian builds its own packages with (fortified calls, stack
# protector, full RELRO with immediate binding, position independence).
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S . -B build-deb -DCMAKE_BUILD_TYPE=Release -DSHESTERAN_WERROR=ON -DSHESTERAN_TESTS=OFF -DSHESTERAN_BENCHMARKS=OFF \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" > /dev/null
cmake --build build-deb -j "$(nproc)"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

echo "== Installed files (DESTDIR install, prefix /usr)"
DESTDIR="$scratch/install" cmake --install build-deb --prefix /usr > /dev/null
(cd "$scratch/install" && find . -not -type d | sort)

echo "== Desktop entry, metadata and manual pages"
desktop=$(ls "$scratch"/install/usr/share/applications/*.desktop)
desktop-file-validate "$desktop"
launcher=$(sed -n 's/^Exec="\(.*\)"$/\1/p' "$desktop")
[ -x "$scratch/install$launcher" ] || { echo "the menu entry starts '$launcher', which is not installed" >&2; exit 1; }
appstreamcli validate --no-net --explain "$scratch"/install/usr/share/metainfo/*.metainfo.xml
for page in "$scratch"/install/usr/share/man/man1/*.1.gz; do
  mandoc -T lint -W warning "$page"
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 > /dev/null)
  [ -z "$warnings" ] || { echo "$warnings" >&2; exit 1; }
done
echo "valid"

echo "== Debian package"
rm -f build-deb/*.deb
(cd build-deb && cpack -G DEB > /dev/null)
deb=$(ls build-deb/*.deb)
dpkg-deb --info "$deb"
dpkg-deb --contents "$deb"

if command -v lintian > /dev/null; then
  echo "== lintian"
  tags=$(lintian --pedantic --display-info "$deb" 2>&1 | grep -v "running with root privileges" || true)
  echo "${tags:-no tags}"
  if grep -q '^[EW]:' <<< "$tags"; then echo "lintian reports errors or warnings" >&2; exit 1; fi
fi

echo "== Install and purge in an empty dpkg root"
root="$scratch/root"
mkdir -p "$root/var/lib/dpkg/updates" "$root/var/lib/dpkg/info"
touch "$root/var/lib/dpkg/status"
# The empty root has none of the libraries, so its dependencies are not looked at here.
dpkg --root="$root" --force-depends --install "$deb" > "$scratch/dpkg.log" 2>&1 || { cat "$scratch/dpkg.log"; exit 1; }
[ -x "$root/usr/bin/shesteran" ] && [ -x "$root/usr/bin/shesteran-calc" ]
dpkg --root="$root" --purge shesteran > "$scratch/dpkg.log" 2>&1 || { cat "$scratch/dpkg.log"; exit 1; }
left=$(cd "$root" && find . -path ./var -prune -o -print | grep -v '^\.$' || true)
[ -z "$left" ] || { echo "left behind after purge:"; echo "$left"; exit 1; } >&2
echo "installed and purged cleanly"

echo "== Dependencies"
apt-get install --simulate "./$deb" | grep -E '^(Inst|Conf) ' || true
apt-get install --simulate "./$deb" > /dev/null
echo "package: $deb"
