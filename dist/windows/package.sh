#!/usr/bin/env bash
# Makes the portable zip and the installer of a Windows build.
#   package.sh BUILD OUT   (BUILD: a configured and built Windows build folder)
# Leaves in OUT exactly vazavod-VERSION-win64.zip and vazavod-VERSION-win64.msi.
set -euo pipefail
build=$(cd "$1" && pwd)
mkdir -p "$2"
out=$(cd "$2" && pwd)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
name="vazavod-$version-win64"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

stage="$work/$name"
cmake --install "$build" --prefix "$stage" >/dev/null
rm -f "$out/$name.zip" "$out/$name.msi"

# The zip: the folder as it is, to unpack anywhere and run from there (portable).
(cd "$work" && TZ=UTC zip -qr9X "$out/$name.zip" "$name")

# The installer: the same files, listed by wixl-heat, less what only a portable copy holds.
installed="$work/installed"
cp -a "$stage" "$installed"
rm -f "$installed/.portable"
(cd "$installed" && find . -type f | sed 's|^\./||' | LC_ALL=C sort) |
  sed "s|^|$installed/|" |
  wixl-heat -p "$installed/" --var var.SourceDir --directory-ref INSTALLDIR --component-group VazavodFiles \
    --win64 >"$work/files.wxs"
wixl --arch x64 -D SourceDir="$installed" -D IconFile="$build/dist/windows/vazavod.ico" \
  -o "$out/$name.msi" "$build/dist/windows/vazavod.wxs" "$work/files.wxs"
ls "$out"
