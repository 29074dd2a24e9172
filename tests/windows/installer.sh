#!/usr/bin/env bash
# The Windows packages: the zip holds exactly the expected files; the installer installs silently
# into Program Files with a Start menu entry, the installed programs run, and a silent uninstall
# leaves nothing under Program Files while the user's settings stay.
#   installer.sh EMULATOR... -- BUILD
set -euo pipefail
emulator=()
while [ "$1" != "--" ]; do emulator+=("$1"); shift; done
shift
build="$1"
here="$(cd "$(dirname "$0")" && pwd)"
prefix="${emulator[1]}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "$*"; exit 1; }
winpath() { printf 'Z:%s' "${1//\//\\}"; }

"$here/../../dist/windows/package.sh" "$build" "$work/out" >/dev/null
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
name="vazavod-$version-win64"
[ "$(ls "$work/out" | LC_ALL=C sort | tr '\n' ' ')" = "$name.msi $name.zip " ] ||
  fail "OUT should hold the zip and the installer alone: $(ls "$work/out")"

unzip -Z1 "$work/out/$name.zip" | grep -v '/$' | sed "s|^$name/||" | LC_ALL=C sort >"$work/zip.txt"
LC_ALL=C sort "$here/zip-files.txt" >"$work/expected.txt"
diff -u "$work/expected.txt" "$work/zip.txt" || fail "the zip does not hold the expected files"

program_files="$prefix/drive_c/Program Files/Vazavod"
# Windows puts a machine-wide entry in the Start menu of all users; Wine's installer puts it in
# the user's own.
menus=("$prefix/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Vazavod.lnk"
  "$prefix/drive_c/users/$(id -un)/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Vazavod.lnk")
menu_entry() { for m in "${menus[@]}"; do [ -f "$m" ] && return 0; done; return 1; }
settings="$prefix/drive_c/users/$(id -un)/AppData/Roaming/Vazavod"
rm -rf "$program_files" "$settings" "${menus[@]}"

"${emulator[@]}" msiexec /i "$(winpath "$work/out/$name.msi")" /qn || fail "the silent install failed"
[ -f "$program_files/vazavod.exe" ] && [ -f "$program_files/vazavod-cli.exe" ] || fail "nothing in Program Files"
[ -f "$program_files/Medals.txt" ] && [ -f "$program_files/platforms/qwindows.dll" ] || fail "files missing"
menu_entry || fail "no Start menu entry"
"${emulator[@]}" "C:\\Program Files\\Vazavod\\vazavod-cli.exe" --version | grep -q "$version" ||
  fail "the installed vazavod-cli.exe does not run"
# The installed copy keeps its settings in the user's folder, never in Program Files.
mkdir -p "$settings"
printf '[Editor]\r\n' >"$settings/VEVoduro.ini"

"${emulator[@]}" msiexec /x "$(winpath "$work/out/$name.msi")" /qn || fail "the silent uninstall failed"
[ ! -e "$program_files" ] || fail "left under Program Files: $(find "$program_files")"
! menu_entry || fail "the Start menu entry stayed"
[ -f "$settings/VEVoduro.ini" ] || fail "the uninstall removed the user's settings"
echo "zip: $(wc -l <"$work/zip.txt") files; installed, run and uninstalled"
