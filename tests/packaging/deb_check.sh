#!/usr/bin/env bash
# The Debian package as Debian sees it: lintian without an error or a warning, the window modules
# in their folder, the Qt libraries the programs and modules link and xdg-utils among its
# dependencies, view3dscene recommended, stripped programs and modules, no
# maintainer scripts (the caches follow by file triggers), dependencies this Debian can meet, and
# an installation and purge in a scratch dpkg database that leave nothing behind.
#
# Usage: deb_check.sh PACKAGE.deb WORK_DIR
set -euo pipefail

deb=$(realpath "$1")
work=$2

fail() {
    echo "FAILED: $*" >&2
    exit 1
}
for tool in lintian dpkg-deb dpkg apt-get file; do
    command -v "$tool" >/dev/null || fail "$tool is missing (scripts/setup installs it)"
done
rm -rf "$work"
mkdir -p "$work"

echo "lintian $(basename "$deb"):"
status=0
lintian --fail-on error,warning --display-info "$deb" >"$work/lintian.txt" 2>&1 || status=$?
grep -v '^running with root privileges is not recommended!$' "$work/lintian.txt" || true
[ "$status" -eq 0 ] || fail "lintian found errors or warnings (exit status $status)"

depends=$(dpkg-deb -f "$deb" Depends)
# The window's Qt libraries, and the ones its modules bring: Charts for Explore, OpenGL for the 3D
# view, SVG for the profile picture's files. The window draws its pictures from images rendered at
# build time, and no longer needs the SVG widgets.
for package in libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 libqt6charts6 libqt6opengl6 \
    libqt6openglwidgets6 xdg-utils; do
    [[ ", $depends," == *", $package "* || ", $depends," == *", $package,"* ]] ||
        fail "Depends lacks $package: $depends"
done
[ "$(dpkg-deb -f "$deb" Recommends)" = view3dscene ] || fail "view3dscene is not recommended"

control=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | sed 's|^\./||' | grep -v '^$' | sort | xargs)
[ "$control" = "control md5sums" ] || fail "the control archive holds: $control"

dpkg-deb -x "$deb" "$work/unpacked"
modules=$(cd "$work/unpacked" && find usr/lib -path '*/hxr4c/*.so' | sort | xargs)
for module in hxr4c_explore hxr4c_measured_lines hxr4c_pattern_window hxr4c_view_3d \
    hxr4c_picture_files; do
    [[ " $modules " == *"/hxr4c/$module.so "* ]] || fail "no window module $module.so in: $modules"
done
for program in usr/bin/hxr4c usr/bin/hxr4c-calculator $modules; do
    file "$work/unpacked/$program" | grep -q ', stripped' || fail "$program is not stripped"
done

# Every dependency can be met on this machine's Debian; nothing is installed.
apt-get install --simulate -qq "$deb" >"$work/apt-simulate.txt" 2>&1 ||
    fail "apt-get cannot install it: $(cat "$work/apt-simulate.txt")"

# Installed and purged in a scratch database and root, the machine's own left alone.
root=$work/root
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates" "$root/var/lib/dpkg/triggers"
touch "$root/var/lib/dpkg/status" "$root/var/lib/dpkg/available"
dpkg --root="$root" --force-depends -i "$deb" >"$work/dpkg.txt" 2>&1 ||
    fail "dpkg -i: $(cat "$work/dpkg.txt")"
dpkg --root="$root" -s hxr4c | grep -q '^Status: install ok installed$' || fail "not installed"
(cd "$work/unpacked" && find . -type f) | while read -r f; do
    cmp -s "$work/unpacked/$f" "$root/$f" || fail "installed $f differs"
done
dpkg --root="$root" --purge hxr4c >>"$work/dpkg.txt" 2>&1 || fail "dpkg --purge: $(cat "$work/dpkg.txt")"
left=$(cd "$root" && find . -mindepth 1 -not -path './var/lib/dpkg*' -not -path ./var/lib \
    -not -path ./var | xargs)
[ -z "$left" ] || fail "the purge left $left"

echo "$(basename "$deb"): lintian, dependencies, contents, installation and purge all good"
