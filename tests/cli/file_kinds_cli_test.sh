#!/usr/bin/env bash
# What hxr4c does with each kind of path it is given to write (--export, --state, --vrml) or to
# read (--import): a link, a read-only file, a FIFO, a device node, a folder, a full file system.
# Each case works in a folder of its own and checks that nothing there changed but the file meant
# to. Nodes are made inside these folders: a test gone wrong must never replace the machine's own
# /dev entries.
# Usage: file_kinds_cli_test.sh HXR4C WORK DIMENSION_FILES [CASE...], the cases by the names of
# their functions below without "case_" (all of them when none is named).
set -euo pipefail

# Absolute, as every case works in its own folder.
hxr4c=$(realpath "$1")
work=$(realpath -m "$2")
data=$(realpath "$3")

rm -rf "$work"
mkdir -p "$work"
mounts=()
cleanup() {
    cd "$work"
    for folder in "${mounts[@]}"; do
        umount "$folder" || true
    done
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

is_root() { [ "$(id -u)" -eq 0 ]; }

writers=(--export --state --vrml)
# A command that runs hxr4c as another user, when set.
as_user=()

# Runs hxr4c on the given arguments with a point for decimal mark; sets rc, out and err. A save
# that blocks where it should not ends after a minute instead of hanging the test run.
run() {
    rc=0
    timeout 60 ${as_user[@]+"${as_user[@]}"} "$hxr4c" --decimal-mark . "$@" >"$work/out" \
        2>"$work/err" || rc=$?
    out=$(<"$work/out")
    err=$(<"$work/err")
}

# What each writer puts into a plain file, written once into a folder of its own.
mkdir "$work/reference"
for writer in "${writers[@]}"; do
    run "$writer" "$work/reference/${writer#--}"
    [ "$rc" -eq 0 ] || fail "the reference $writer: exit $rc, $err"
done
cmp -s "$work/reference/export" "$data/startup_point.HXR4C.txt" ||
    fail "the reference export is not the start-up kite's dimension file"
expected() { echo "$work/reference/${1#--}"; }

# The start of the line each writer prints when it cannot write.
refusal() {
    case $1 in
        --export) echo "message: The dimension file could not be written: " ;;
        --vrml) echo "message: The 3D model could not be written: " ;;
        --state) echo "hxr4c: cannot write the state: " ;;
    esac
}

# One line per entry under the folder $1 but the names that follow: type, mode, inode, size,
# device numbers, a link's target, and the content of a regular file. Links are not followed.
snapshot() {
    local folder=$1
    shift
    (
        cd "$folder"
        find . -mindepth 1 | LC_ALL=C sort | while IFS= read -r entry; do
            for left_out in "$@"; do
                [ "$entry" = "./$left_out" ] && continue 2
            done
            description=$(stat -c '%F %a %i %s %t:%T %N' "$entry")
            if [ -f "$entry" ] && [ ! -L "$entry" ]; then
                description+=" $(sha256sum <"$entry" | cut -c1-16)"
            fi
            echo "$description"
        done
    )
}

expect_same() {
    [ "$2" = "$3" ] || fail "$1 changed:
before:
$2
after:
$3"
}

expect_written() {  # what, file, expected file
    cmp -s "$2" "$3" || fail "$1: $2 does not hold what $3 holds"
}

# The writer run on $2 fails with exit 1 and names the path and the reason $3.
expect_refused() {
    run "$1" "$2"
    [ "$rc" -eq 1 ] || fail "$1 $2: exit $rc, expected 1; stderr: $err"
    [[ "$err" == *"$(refusal "$1")$2: $3"* ]] || fail "$1 $2 printed '$err', expected '$3'"
}

# A link is followed, through a chain or to a file yet to be made; the target keeps its
# permissions and the link stays a link. A link that leads back to itself is refused.
case_links() {
    local folder=$work/links
    mkdir "$folder"
    cd "$folder"
    echo "an older kite" >kite.txt
    chmod 640 kite.txt
    ln -s kite.txt link.txt
    ln -s link.txt chain.txt
    ln -s made.txt dangling.txt
    ln -s loop.txt loop.txt
    for writer in "${writers[@]}"; do
        for path in link.txt chain.txt; do
            local before
            before=$(snapshot . kite.txt)
            run "$writer" "$path"
            [ "$rc" -eq 0 ] || fail "$writer $path: exit $rc; $err"
            expect_written "$writer through $path" kite.txt "$(expected "$writer")"
            [ "$(stat -c %a kite.txt)" = 640 ] || fail "$writer $path: kite.txt lost its mode 640"
            expect_same "$writer $path: the links" "$before" "$(snapshot . kite.txt)"
        done
    done
    local before
    before=$(snapshot .)
    for writer in "${writers[@]}"; do
        expect_refused "$writer" loop.txt "Too many levels of symbolic links"
        expect_same "$writer loop.txt" "$before" "$(snapshot .)"
    done
    run --export dangling.txt
    [ "$rc" -eq 0 ] || fail "--export dangling.txt: exit $rc; $err"
    expect_written "--export through a dangling link" made.txt "$(expected --export)"
    expect_same "--export dangling.txt: all but made.txt" "$before" "$(snapshot . made.txt)"
}

# A file the user may not write is refused, even where the folder would let a rename replace it.
# A file the user may write in a folder that takes no new file is written in place. Root may write
# any file, so as root both run as the user nobody.
case_read_only() {
    local folder=$work/read-only
    mkdir -p "$folder/locked"
    cd "$folder"
    echo "an older kite" >kite.txt
    chmod 444 kite.txt
    ln -s kite.txt link.txt
    echo "an older kite" >locked/kite.txt
    chmod 666 locked/kite.txt
    chmod 555 locked
    chmod 777 .
    if is_root; then
        as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
        if ! command -v setpriv >/dev/null || ! "${as_user[@]}" test -x "$hxr4c" -a -w "$folder"
        then
            as_user=()
            echo "SKIP read-only file: running as root, who may write any file, and the user" \
                "nobody cannot run $hxr4c here"
            return
        fi
    fi
    local before
    before=$(snapshot .)
    for writer in "${writers[@]}"; do
        for path in kite.txt link.txt; do
            expect_refused "$writer" "$path" "Permission denied"
            expect_same "$writer $path" "$before" "$(snapshot .)"
        done
    done
    local inode
    inode=$(stat -c %i locked/kite.txt)
    before=$(snapshot . locked/kite.txt)
    run --export locked/kite.txt
    [ "$rc" -eq 0 ] || fail "--export locked/kite.txt: exit $rc; $err"
    expect_written "--export in a locked folder" locked/kite.txt "$(expected --export)"
    [ "$(stat -c %i locked/kite.txt)" = "$inode" ] || fail "locked/kite.txt was replaced"
    expect_same "--export locked/kite.txt: all but that file" "$before" \
        "$(snapshot . locked/kite.txt)"
    as_user=()
}

# A FIFO is written into, not replaced, and read as a stream within the size limit.
case_fifo() {
    local folder=$work/fifo
    mkdir "$folder"
    cd "$folder"
    mkfifo pipe
    local before
    before=$(snapshot .)
    for writer in "${writers[@]}"; do
        # A reader that no writer ever comes to gives up rather than hang the test.
        timeout 20 cat pipe >"$work/got" &
        local reader=$!
        run "$writer" pipe
        [ -p pipe ] || fail "$writer pipe: the FIFO was replaced"
        wait "$reader" || fail "$writer pipe: nothing was written into the FIFO"
        [ "$rc" -eq 0 ] || fail "$writer pipe: exit $rc; $err"
        expect_written "$writer into a FIFO" "$work/got" "$(expected "$writer")"
        expect_same "$writer pipe" "$before" "$(snapshot .)"
    done

    cat "$data/startup_comma.HXR4C.txt" >pipe &
    run --import pipe --export "$work/imported"
    wait
    [ "$rc" -eq 0 ] && [ -z "$err" ] || fail "--import pipe: exit $rc; $err"
    expect_written "--import from a FIFO" "$work/imported" "$data/startup_point.HXR4C.txt"
    rc=0
    timeout 60 "$hxr4c" --decimal-mark . --import /dev/stdin --export "$work/imported" \
        <"$data/startup_comma.HXR4C.txt" 2>"$work/err" || rc=$?
    [ "$rc" -eq 0 ] || fail "--import /dev/stdin: exit $rc; $(<"$work/err")"
    expect_written "--import from stdin" "$work/imported" "$data/startup_point.HXR4C.txt"

    # A writer that never stops is cut off at the limit; it then dies of the closed pipe.
    head -c $((17 * 1024 * 1024)) /dev/zero >pipe 2>/dev/null &
    run --import pipe
    wait || true
    [ "$rc" -eq 1 ] && [[ "$err" == *"pipe: the file is too large to be a dimension file"* ]] ||
        fail "--import of an endless FIFO: exit $rc; $err"
    expect_same "--import pipe" "$before" "$(snapshot .)"
}

# Device nodes are written into: a null device takes everything, a full one says why it took
# nothing. As root the nodes are made here with /dev/null's and /dev/full's numbers; otherwise the
# machine's own serve, which the user cannot replace. A link to this process's standard output
# stands for /dev/stdout.
case_devices() {
    local folder=$work/devices
    mkdir "$folder"
    cd "$folder"
    local null=/dev/null full=/dev/full
    if is_root; then
        if ! mknod -m 666 null c 1 3 || ! mknod -m 666 full c 1 7; then
            echo "NOTE devices: mknod was refused, and as root the machine's own nodes are not" \
                "put at risk; the device cases did not run"
            return
        fi
        null=null
        full=full
    fi
    ln -s /proc/self/fd/1 stdout
    local before
    before=$(snapshot .)
    for writer in "${writers[@]}"; do
        run "$writer" "$null"
        [ "$rc" -eq 0 ] && [ -z "$err" ] || fail "$writer $null: exit $rc; $err"
        expect_refused "$writer" "$full" "No space left on device"
        rc=0
        timeout 60 "$hxr4c" --decimal-mark . "$writer" stdout 2>"$work/err" | cat >"$work/got" ||
            rc=$?
        [ "$rc" -eq 0 ] || fail "$writer stdout: exit $rc; $(<"$work/err")"
        expect_written "$writer to standard output" "$work/got" "$(expected "$writer")"
        expect_same "$writer on devices" "$before" "$(snapshot .)"
    done
    run --import /dev/zero
    [ "$rc" -eq 1 ] && [[ "$err" == *"/dev/zero: the file is too large"* ]] ||
        fail "--import /dev/zero: exit $rc; $err"
}

# A folder, or a link to one, is refused and left as it was.
case_folders() {
    local folder=$work/folders
    mkdir -p "$folder/kites"
    cd "$folder"
    echo "an older kite" >kites/kite.txt
    ln -s kites link
    local before
    before=$(snapshot .)
    for writer in "${writers[@]}"; do
        for path in kites link; do
            expect_refused "$writer" "$path" "Is a directory"
            expect_same "$writer $path" "$before" "$(snapshot .)"
        done
    done
    run --import kites
    [ "$rc" -eq 1 ] && [[ "$err" == *"kites: Is a directory"* ]] || fail "--import kites: $err"
}

# A file system that fills up before or during the save leaves the old file whole. Needs root and
# a working mount; the full device above covers the rest.
case_full_file_system() {
    local folder=$work/full
    mkdir "$folder"
    if ! is_root || ! mount -t tmpfs -o size=64k tmpfs "$folder" 2>/dev/null; then
        echo "NOTE full file system: no tmpfs could be mounted; only the full device was tried"
        return
    fi
    mounts+=("$folder")
    cd "$folder"
    echo "an older kite" >kite.txt
    # Room for nothing, then room for part of a world (it is over 400 kB).
    local cases=("0 --export" "0 --state" "0 --vrml" "8 --vrml")
    for entry in "${cases[@]}"; do
        local free_pages=${entry%% *} writer=${entry#* }
        rm -f fill
        dd if=/dev/zero of=fill bs=4k 2>/dev/null || true
        if [ "$free_pages" -gt 0 ]; then
            truncate -s "-$((free_pages * 4))k" fill
        fi
        local before
        before=$(snapshot .)
        expect_refused "$writer" kite.txt "No space left on device"
        expect_same "$writer with $free_pages pages free" "$before" "$(snapshot .)"
    done
}

shift 3
cases=("$@")
[ ${#cases[@]} -gt 0 ] || cases=(links read_only fifo devices folders full_file_system)
for name in "${cases[@]}"; do
    "case_$name"
done
echo "all kinds of files handled"
