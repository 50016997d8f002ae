#!/usr/bin/env bash
# Makes the Debian package from a built tree (cpack installs the tree, it does
# not build) and checks what a user's machine relies on: the declared
# dependencies, the launcher, the desktop entry and the icon, that every
# library a program needs is in the package or in a declared dependency, and
# that the unpacked launcher starts the program up to its first window.
# Usage: check-package.sh BUILD_DIR [CPACK]
set -euo pipefail
build=$(cd "$1" && pwd)
cpack=${2:-cpack}
work=$(mktemp -d)
xvfb_pid=""
program_pid=""
cleanup() {
    [ -z "$program_pid" ] || kill "$program_pid" 2>/dev/null || true
    [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
faults=0
fault() {
    echo "FAULT: $*" >&2
    faults=$((faults + 1))
}

"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" ||
    { cat "$work/cpack.log" >&2; exit 1; }
deb=$(find "$work/out" -maxdepth 1 -name 'kvasnikv3_*_amd64.deb')
[ -n "$deb" ] || { echo "no package made" >&2; exit 1; }

# Control data: the dependencies that no library link shows.
depends=$(dpkg-deb -f "$deb" Depends)
declared=$(echo "$depends" | tr ',' '\n' | sed 's/^ *//; s/ *(.*//; s/:.*//')
for package in libqt6sql6-sqlite qt6-translations-l10n fonts-liberation xdg-utils; do
    grep -qx "$package" <<<"$declared" || fault "Depends lacks $package: $depends"
done

# Contents: the program directory, the launcher, the desktop entry, the icon.
root="$work/root"
dpkg-deb -x "$deb" "$root"
program="$root/opt/KvasnikV3"
for file in KvasnikV3 KvasnikV3Setup KvasnikV3Demo KvasnikVysledky; do
    [ -x "$program/$file" ] || fault "no program $file in /opt/KvasnikV3"
done
for file in Support/Data/Install.db Support/Print.css Support/master-password.hash Data.Tmpl/Vzorek.db; do
    [ -f "$program/$file" ] || fault "no $file in /opt/KvasnikV3"
done
[ ! -e "$program/Support/master-password.b64" ] || fault "the master password is packed readable"
launcher="$root/usr/bin/kvasnikv3"
[ -x "$launcher" ] || fault "no launcher /usr/bin/kvasnikv3"
entry="$root/usr/share/applications/kvasnikv3.desktop"
desktop-file-validate "$entry" || fault "the desktop entry is not valid"
exec_line=$(sed -n 's/^Exec=//p' "$entry")
[ -x "$root/usr/bin/${exec_line%% *}" ] || fault "the desktop entry starts '$exec_line', not the launcher"
icon=$(sed -n 's/^Icon=//p' "$entry")
[ -f "$root/usr/share/icons/hicolor/scalable/apps/$icon.svg" ] || fault "no icon $icon in the hicolor theme"

# Libraries: each one that a packed program or library links is packed
# beside it or belongs to a declared dependency.
declare -A needed_by=()
while IFS= read -r -d '' binary; do
    readelf -h "$binary" >/dev/null 2>&1 || continue
    resolved=$(ldd "$binary")
    while IFS= read -r library; do
        [ -e "$program/$library" ] && continue
        # "name => path (address)", or "path (address)" for the dynamic loader.
        path=$(awk -v lib="$library" '$1 == lib && $3 ~ /^\// { print $3 }
                                      $1 ~ ("/" lib "$") { print $1 }' <<<"$resolved")
        if [ -z "$path" ]; then
            fault "${binary#"$root"} needs $library, found nowhere"
        else
            needed_by[$path]="${binary#"$root"}"
        fi
    done < <(readelf -d "$binary" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
done < <(find "$program" -type f -print0)
for path in "${!needed_by[@]}"; do
    owner=$(dpkg -S "$path" 2>/dev/null || dpkg -S "$(readlink -f "$path")" 2>/dev/null || true)
    owner=${owner%%:*}
    if [ -z "$owner" ]; then
        fault "${needed_by[$path]} needs $path, which no Debian package holds"
    elif ! grep -qx "$owner" <<<"$declared"; then
        fault "${needed_by[$path]} needs $path of $owner, not in Depends"
    fi
done

# The unpacked launcher starts the program from a fresh program directory of
# the user's up to its first window, the password dialog, on a virtual screen.
home="$work/home"
mkdir -p "$home/runtime" "$home/KvasnikV3/Support"
# A file of an older version, gone with the upgrade, and a link of the user's own.
ln -s "$(cd "$root/opt/KvasnikV3" && pwd -P)/Support/removed-by-an-upgrade" "$home/KvasnikV3/Support/old-file"
ln -s "$work/not-yet-made" "$home/KvasnikV3/users-own-link"
chmod 700 "$home/runtime"
Xvfb -displayfd 3 -nolisten tcp -screen 0 1366x768x24 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || { cat "$work/xvfb.log" >&2; echo "the virtual screen did not start" >&2; exit 1; }
display=":$(head -n 1 "$work/display")"
env -i PATH="$PATH" HOME="$home" XDG_RUNTIME_DIR="$home/runtime" DISPLAY="$display" LC_ALL=C.UTF-8 \
    KVASNIK_HOME="$home/KvasnikV3" CUPS_SERVER="${CUPS_SERVER:-}" QT_QPA_PLATFORM=xcb \
    "$launcher" >"$work/program.log" 2>&1 &
program_pid=$!
shown=""
for _ in $(seq 600); do
    if DISPLAY="$display" xwininfo -root -tree 2>/dev/null | grep -q '"Ověření hesla": ("KvasnikV3"'; then
        shown=yes
        break
    fi
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.1
done
if [ -z "$shown" ]; then
    cat "$work/program.log" >&2
    fault "the program started by the launcher showed no password dialog"
fi
[ -L "$home/KvasnikV3/KvasnikV3" ] || fault "the launcher linked no program into the user's program directory"
[ -L "$home/KvasnikV3/Support/old-file" ] && fault "the launcher left a link to a file the upgrade removed"
[ -L "$home/KvasnikV3/users-own-link" ] || fault "the launcher removed a link of the user's own"
settings="$home/.config/Kordamex/Kvasnik V3.ini"
[ -f "$settings" ] || fault "the launcher wrote no machine settings"
grep -q '^MasterPassword=[$]argon2id[$]' "$settings" 2>/dev/null ||
    fault "the launcher wrote no master password hash into the machine settings"
[ -d "$home/KvasnikV3/Demo" ] || fault "the launcher made no demo list of exhibitions"

if [ "$faults" -gt 0 ]; then
    echo "$faults faults in the package $(basename "$deb")" >&2
    exit 1
fi
echo "package $(basename "$deb"): contents, dependencies and first start in order"
