#!/usr/bin/env bash
# The programs as a user installs them: the Debian package built from this
# build (its control fields and contents), its programs run unpacked from a
# temporary folder as from /usr, and cmake --install into a prefix that is
# then moved. Usage: install_test.sh BUILD_FOLDER VERSION
set -euo pipefail
build=$1
version=$2
for tool in cpack dpkg-deb dpkg-shlibdeps man; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
expect_in() {  # TEXT WHAT PATTERN...: each extended regex must match a line
  local text=$1 what=$2
  shift 2
  for pattern in "$@"; do
    grep -Eq -- "$pattern" <<<"$text" || fail "$what lacks $pattern"
  done
}
programs=(vxrt vxaws vxazl vxnav rxsim vxprint)

# The package.
(cd "$build" && cpack -G DEB -B "$work/deb" >"$work/cpack.log" 2>&1) ||
  { cat "$work/cpack.log"; fail "cpack"; exit 1; }
deb=$work/deb/flightplanner_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || { ls "$work/deb"; fail "no $deb"; exit 1; }

info=$(dpkg-deb -I "$deb")
expect_in "$info" "the control fields" "^ Package: flightplanner$" "^ Version: $version$" \
  "^ Architecture: $(dpkg --print-architecture)$" "^ Maintainer: .+<.+@.+>" \
  "^ Description: .+" "^ Depends: .*libc6 " "^ Depends: .*libncursesw6" \
  "^ Depends: .*libsdl2-2.0-0" "^ Depends: .*libpng16-16" "^ Depends: .*libpugixml1v5" \
  "^ Depends: .*zlib1g"

# Debian's package checker, where it is installed: no error or warning.
if command -v lintian >/dev/null; then
  tags=$(lintian "$deb" 2>/dev/null | grep -E '^[EW]: ' || true)
  [ -z "$tags" ] || fail "lintian: $tags"
fi

contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
wanted=(./usr/share/flightplanner/data/vxvrnd.dat ./usr/share/flightplanner/data/vxwrnd.dat
        ./usr/share/flightplanner/data/vxcycle.txt ./usr/share/doc/flightplanner/copyright
        ./usr/share/doc/flightplanner/changelog.gz
        ./usr/share/doc/flightplanner/README.md ./usr/share/applications/flightplanner.desktop
        ./usr/share/icons/hicolor/256x256/apps/flightplanner.png)
for program in "${programs[@]}"; do
  wanted+=("./usr/bin/$program" "./usr/share/man/man1/$program.1.gz"
           "./usr/share/bash-completion/completions/$program")
done
for path in "${wanted[@]}"; do
  grep -qx -- "$path" <<<"$contents" || fail "the package lacks $path"
done
grep -v '^\./usr/' <<<"$contents" | grep -v '^\./$' | sed 's/^/outside \/usr: /' | grep . &&
  fail "files outside /usr"
grep -E 'gitattributes|navdata' <<<"$contents" && fail "repository files in the package"

# Its programs, unpacked, from an empty folder with a home of their own.
dpkg -x "$deb" "$work/unpacked"
bin=$work/unpacked/usr/bin
mkdir "$work/empty" "$work/home"
run() {
  (cd "$work/empty" && env -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME="$work/home" "$@")
}
for program in "${programs[@]}"; do
  version_line=$(run "$bin/$program" --version | head -1) || fail "$program --version"
  [ "$version_line" = "$program (flightplanner) $version" ] ||
    fail "$program --version said: $version_line"
  run "$bin/$program" --help >/dev/null || fail "$program --help"
done
run "$bin/vxrt" route KSEA KSFO || fail "vxrt route KSEA KSFO"
plan=$(run "$bin/vxrt" plan) || fail "vxrt plan"
[ "$(wc -l <<<"$plan")" -gt 3 ] || fail "vxrt plan planned no waypoints: $plan"
where=$(run "$bin/vxrt" where)
expect_in "$where" "vxrt where" "^drive D: +$work/unpacked/usr/share/flightplanner/data$" \
  "^block +$work/home/.local/share/flightplanner/worksheet.blk$"
[ -z "$(ls -A "$work/empty")" ] || fail "files in the working folder: $(ls -A "$work/empty")"

# The man pages: each one reads, and vxrt's names every command, setting,
# file and exit status that vxrt --help does.
for program in "${programs[@]}"; do
  page=$(MANWIDTH=80 man -l "$work/unpacked/usr/share/man/man1/$program.1.gz" 2>&1) ||
    fail "man -l $program.1.gz"
  expect_in "$page" "$program.1" "^NAME" "^ +$program +- " "^SEE ALSO"
done
page=$(MANWIDTH=200 man -l "$work/unpacked/usr/share/man/man1/vxrt.1.gz" 2>/dev/null)
expect_in "$page" "vxrt.1" "^FILES" "Exit status" "vx.ini" "worksheet.blk" "XDG_CONFIG_HOME" \
  "XDG_DATA_HOME" "vxazl.dat" "vxurnd.dat"
for word in route route-string reverse set show plan navlog export import where identifiers \
  adapter printer spacing datapath tas wind.N printer.target display.backend serial.com1 \
  drives.A..drives.Z; do
  grep -Eq -- "(^|[ (])$word( |$)" <<<"$page" || fail "man vxrt does not name $word"
done

if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$work/unpacked/usr/share/applications/flightplanner.desktop" ||
    fail "desktop-file-validate"
fi

# cmake --install into a prefix, then moved: the programs find the library
# from their own place.
cmake --install "$build" --prefix "$work/prefix" >/dev/null || fail "cmake --install"
[ -e "$work/prefix/share/flightplanner/data/.gitattributes" ] && fail "data/.gitattributes installed"
mv "$work/prefix" "$work/moved"
where=$(run "$work/moved/bin/vxrt" where)
expect_in "$where" "vxrt where after the move" "^drive D: +$work/moved/share/flightplanner/data$"

[ "$failures" -eq 0 ] || { echo "$failures failures"; exit 1; }
echo "the package, its programs and the moved installation work"
