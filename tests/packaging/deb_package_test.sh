#!/usr/bin/env bash
# Builds the Debian package from a built tree, unpacks it into a scratch root
# as dpkg would install it, and checks what a machine gets: the declared
# dependencies, every file in its place, the installed CLI at work, a manual
# page that covers every command, and a double click on a .jx2 month reaching
# the program with the file.
# Usage: deb_package_test.sh CPACK BUILD_DIR SCRATCH_DIR
set -u
cpack=$1
build=$2
scratch=$3

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

rm -rf "$scratch"
mkdir -p "$scratch"
if ! "$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/cpack" >"$scratch/cpack.log" 2>&1; then
    cat "$scratch/cpack.log"
    echo "FAIL: cpack could not make the package"
    exit 1
fi
debs=("$scratch"/cpack/*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    echo "FAIL: cpack made ${#debs[@]} packages, not one: ${debs[*]}"
    exit 1
fi
deb=${debs[0]}
echo "package: $(basename "$deb")"

# The control record: name, architecture, and what the programs need.
[ "$(dpkg-deb -f "$deb" Package)" = tallowbright ] || fail "package name is $(dpkg-deb -f "$deb" Package)"
[ "$(dpkg-deb -f "$deb" Architecture)" = "$(dpkg --print-architecture)" ] ||
    fail "architecture is $(dpkg-deb -f "$deb" Architecture)"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for needed in libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 fonts-liberation xdg-utils; do
    grep -Eq "(^|, )${needed}[a-z0-9]*( |,|$)" <<<"$depends" || fail "Depends lacks $needed"
done

root=$scratch/root
dpkg -x "$deb" "$root"

share=$root/usr/share
icons=$share/icons/hicolor
for file in usr/bin/tallowbright usr/bin/tallowbright-cli \
    usr/share/applications/tallowbright.desktop \
    usr/share/mime/packages/tallowbright.xml \
    usr/share/metainfo/internal.tallowbright.Tallowbright.metainfo.xml \
    usr/share/icons/hicolor/scalable/apps/tallowbright.svg \
    usr/share/man/man1/tallowbright-cli.1.gz; do
    [ -s "$root/$file" ] || fail "$file is missing"
done
for program in tallowbright tallowbright-cli; do
    [ -x "$root/usr/bin/$program" ] || fail "usr/bin/$program is not executable"
    missing=$(ldd "$root/usr/bin/$program" | grep 'not found')
    [ -z "$missing" ] || fail "$program links libraries the system lacks: $missing"
done

# The installed AppStream record finds its desktop entry and icon in the tree,
# and its newest release is the package's version: software centres show it.
appstreamcli validate-tree --no-net "$root" || fail "appstreamcli validate-tree rejects the installed files"
metainfo=$share/metainfo/internal.tallowbright.Tallowbright.metainfo.xml
released=$(grep -o -m1 '<release version="[^"]*"' "$metainfo" | cut -d'"' -f2)
[ "$released" = "$(dpkg-deb -f "$deb" Version)" ] ||
    fail "the metainfo's newest release is '$released', the package is $(dpkg-deb -f "$deb" Version)"

# Each PNG icon is a real PNG of its size: width and height from its header.
for size in 16 22 24 32 48 64 128 256; do
    png=$icons/${size}x${size}/apps/tallowbright.png
    if [ ! -s "$png" ]; then
        fail "no ${size}x${size} icon"
        continue
    fi
    signature=$(od -An -tx1 -N8 "$png" | tr -d ' \n')
    [ "$signature" = 89504e470d0a1a0a ] || fail "${size}x${size} icon is not a PNG"
    read -r width height < <(od -An -tu4 --endian=big -j16 -N8 "$png")
    [ "$width $height" = "$size $size" ] || fail "${size}x${size} icon is ${width}x${height}"
done

# The installed CLI runs from the package alone and builds a month.
cli=$root/usr/bin/tallowbright-cli
help=$("$cli" --help)
status=$?
echo "tallowbright-cli --help exited $status"
[ $status -eq 0 ] || fail "tallowbright-cli --help exited $status"
grep -q '^Subcommands:' <<<"$help" || fail "tallowbright-cli --help lists no subcommands"
files=$scratch/files
month=$scratch/APR2027.jx2
export TALLOW_CONFIG_DIR=$scratch/config
if "$cli" sample "$files" --month 2027-04 >/dev/null &&
    "$cli" --yes new "$month" --month 2027-04 --base YYZ --eqp DH8 --status CA \
        --toolbox "$files/toolbox2704.box" --roster "$files/2704perp.ext" \
        --pairings "$files/pairings2704.PRG" >/dev/null 2>"$scratch/new.log"; then
    info=$("$cli" info "$month")
    echo "$info" | head -3
    grep -q 'YYZ' <<<"$info" || fail "info on the new month does not name its base: $info"
else
    cat "$scratch/new.log"
    fail "the installed CLI could not make a month"
fi

# The manual page has a section for every command the installed CLI lists.
manual=$(zcat "$root/usr/share/man/man1/tallowbright-cli.1.gz")
grep -q '^\.TH TALLOWBRIGHT-CLI "1"' <<<"$manual" || fail "manual page has no title line"
commands=$(awk '/^Subcommands:$/ { listing = 1; next } listing && /^  [a-z]/ { print $1 }' <<<"$help")
for command in $commands; do
    grep -qF ".SS \"$command\"" <<<"$manual" || fail "manual page lacks the $command command"
done

# A double click: the file manager asks the MIME database for the month's
# type and the desktop entries for its default program, then runs its Exec
# line with the file. Here "tallowbright" on PATH records what it was given.
grep -Eq '^Exec=tallowbright %[fF]$' "$share/applications/tallowbright.desktop" ||
    fail "the desktop entry's Exec line does not take the file"
XDG_DATA_DIRS=$share update-mime-database "$share/mime"
update-desktop-database "$share/applications"
launcher=$scratch/launcher
mkdir -p "$launcher" "$scratch/home"
cat >"$launcher/tallowbright" <<EOF
#!/bin/sh
printf '%s\n' "\$@" >"$scratch/opened"
EOF
chmod +x "$launcher/tallowbright"
desktop_env=(env -i LANG=C.UTF-8 "HOME=$scratch/home" "PATH=$launcher:/usr/bin:/bin"
    "XDG_DATA_DIRS=$share" "XDG_DATA_HOME=$scratch/home/data"
    "XDG_CONFIG_HOME=$scratch/home/config" "XDG_CONFIG_DIRS=$scratch/home/config"
    GIO_USE_VFS=local)
type=$("${desktop_env[@]}" gio info -a standard::content-type "$month" |
    sed -n 's/^ *standard::content-type: //p')
echo "content type of a .jx2 month: $type"
[ "$type" = application/x-tallowbright-month ] || fail "a .jx2 month is of type '$type'"
default=$("${desktop_env[@]}" gio mime application/x-tallowbright-month | head -1)
echo "$default"
grep -q 'tallowbright.desktop' <<<"$default" || fail "no default program for a month: $default"
if [ -f "$month" ]; then
    "${desktop_env[@]}" gio open "$month"
    for _ in $(seq 50); do
        [ -s "$scratch/opened" ] && break
        sleep 0.1
    done
    opened=$(cat "$scratch/opened" 2>/dev/null)
    echo "a double click ran: tallowbright $opened"
    [ "$opened" = "$(realpath "$month")" ] || fail "a double click gave the program '$opened'"
fi

if [ $failures -ne 0 ]; then
    echo "$failures check(s) failed; the package and its root are in $scratch"
    exit 1
fi
# The unpacked programs are large in a sanitizer tree: keep only the package.
rm -rf "$root" "$scratch/cpack/_CPack_Packages"
echo "package installs into a scratch root and runs"
