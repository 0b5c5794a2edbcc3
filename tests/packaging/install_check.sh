#!/usr/bin/env bash
# The calculator installed into a scratch prefix, checked with the tools a Debian desktop uses:
# the desktop entry, the AppStream description, the manual pages, and the dimension file's type as
# shared-mime-info and xdg-mime see it, also for a file renamed to .txt.
#
# Usage: install_check.sh BUILD_DIR WORK_DIR DATA_FROM_PROGRAM MODULES_FROM_PROGRAM
#   DATA_FROM_PROGRAM     the data folder relative to the program's, as the build configured it
#   MODULES_FROM_PROGRAM  the window modules' folder relative to the program's
set -euo pipefail

build=$1
work=$2
data_from_program=$3
modules_from_program=$4
id=org.example.hxr4c
type=application/x-hxr4c-dimensions

fail() {
    echo "FAILED: $*" >&2
    exit 1
}
for tool in desktop-file-validate update-desktop-database appstreamcli update-mime-database \
    xdg-mime mimetype man file; do
    command -v "$tool" >/dev/null || fail "$tool is missing (scripts/setup installs it)"
done

rm -rf "$work"
mkdir -p "$work/home"
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
share=$prefix/share

# Every file in its place.
for f in bin/hxr4c bin/hxr4c-calculator; do
    [ -x "$prefix/$f" ] || fail "$f is not installed as a program"
done
for f in "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml" \
    "share/mime/packages/$id.xml" "share/icons/hicolor/scalable/apps/$id.svg" \
    share/man/man1/hxr4c.1.gz share/man/man1/hxr4c-calculator.1.gz \
    share/doc/hxr4c/copyright share/doc/hxr4c/changelog.gz; do
    [ -s "$prefix/$f" ] || fail "$f is not installed"
done
for size in 48 128 256; do
    png=$share/icons/hicolor/${size}x${size}/apps/$id.png
    file "$png" | grep -q "PNG image data, $size x $size," || fail "$(file "$png")"
done
# Where the installed window looks for its help page.
[ -s "$prefix/bin/$data_from_program/Vaxo_HXR4C_calculator.html" ] ||
    fail "no help page in bin/$data_from_program"
for language in de fr es; do
    [ -s "$prefix/bin/$data_from_program/Vaxo_HXR4C_calculator.$language.html" ] ||
        fail "no help page in $language in bin/$data_from_program"
done

# The window modules where the installed window looks for them, shared objects whose libraries
# all resolve, and none beside the program.
for module in hxr4c_explore hxr4c_measured_lines hxr4c_pattern_window hxr4c_view_3d \
    hxr4c_picture_files; do
    so=$prefix/bin/$modules_from_program/$module.so
    file -L "$so" | grep -q 'ELF .* shared object' || fail "no module $module in bin/$modules_from_program"
    missing=$(ldd "$so" | grep 'not found' || true)
    [ -z "$missing" ] || fail "$module.so: $missing"
    [ ! -e "$prefix/bin/$module.so" ] || fail "$module.so lies beside the program"
done
# The program itself maps neither Qt Charts, Qt OpenGL nor Qt SVG at start.
if readelf -d "$prefix/bin/hxr4c-calculator" | grep NEEDED | grep -E 'libQt6(Charts|OpenGL|Svg)'; then
    fail "hxr4c-calculator links a library only a window module needs"
fi

# The desktop entry, and the program and icon it names.
desktop=$share/applications/$id.desktop
report=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $report"
[ -z "$report" ] || fail "desktop-file-validate: $report"
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
[ -x "$prefix/bin/${exec_line%% *}" ] || fail "Exec=$exec_line is not an installed program"
[ "$(sed -n 's/^Icon=//p' "$desktop")" = "$id" ] || fail "the entry's icon is not $id"
# The menu entry and the software centre speak each language the window speaks.
for language in de fr es; do
    for key in Name GenericName Comment Keywords; do
        grep -q "^$key\[$language\]=." "$desktop" || fail "the entry has no $key[$language]"
    done
    for element in name summary p li; do
        grep -q "<$element xml:lang=\"$language\">" "$share/metainfo/$id.metainfo.xml" ||
            fail "the AppStream description has no $element in $language"
    done
done

# The AppStream description, its release the program's version.
appstreamcli validate --no-net --strict "$share/metainfo/$id.metainfo.xml" ||
    fail "appstreamcli validate"
version=$("$prefix/bin/hxr4c" --version | sed 's/^hxr4c //')
calculator_version=$(env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/hxr4c-calculator" --version)
[ "$calculator_version" = "hxr4c-calculator $version" ] ||
    fail "hxr4c-calculator --version says $calculator_version"
grep -q "<release version=\"$version\" date=" "$share/metainfo/$id.metainfo.xml" ||
    fail "the AppStream description has no release $version"
zcat "$share/doc/hxr4c/changelog.gz" | head -1 | grep -q "^hxr4c ($version) " ||
    fail "the changelog does not start with $version"

# Manual pages that man reads without a warning.
for page in "$share"/man/man1/*.1.gz; do
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 \
        >/dev/null)
    [ -z "$warnings" ] || fail "man $(basename "$page"): $warnings"
done

# The dimension file's type, seen through the installed prefix only, as xdg-mime sees it outside
# any desktop (with File::MimeInfo's mimetype).
in_prefix=(env -i "PATH=$PATH" "HOME=$work/home" "XDG_DATA_DIRS=$share"
    "XDG_DATA_HOME=$work/home/data" "XDG_CONFIG_HOME=$work/home/config"
    "XDG_CONFIG_DIRS=$work/home/etc")
"${in_prefix[@]}" update-mime-database "$share/mime"
"$prefix/bin/hxr4c" --export "$work/kite.HXR4C.txt" >/dev/null
cp "$work/kite.HXR4C.txt" "$work/renamed.txt"
cp "$work/kite.HXR4C.txt" "$work/no extension"
printf 'A shopping list\r\n' >"$work/notes.txt"
check_type() {
    local seen
    seen=$("${in_prefix[@]}" xdg-mime query filetype "$1")
    [ "$seen" = "$2" ] || fail "xdg-mime says $1 is $seen, expected $2"
}
check_type "$work/kite.HXR4C.txt" "$type"
check_type "$work/renamed.txt" "$type"
check_type "$work/no extension" "$type"
check_type "$work/notes.txt" text/plain

# A double-click on such a file opens the calculator.
update-desktop-database "$share/applications"
default=$("${in_prefix[@]}" xdg-mime query default "$type")
[ "$default" = "$id.desktop" ] || fail "xdg-mime opens $type with '$default'"

echo "installed files, desktop entry, AppStream description, manual pages and file type: all good"
