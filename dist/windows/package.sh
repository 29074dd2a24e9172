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
# Debian's MinGW runtime and our Release build carry symbols a player has no use for.
find "$stage" \( -name '*.exe' -o -name '*.dll' \) -exec x86_64-w64-mingw32-strip --strip-unneeded {} +
rm -f "$out/$name.zip" "$out/$name.msi"

# The zip: the folder as it is, to unpack anywhere and run from there (portable).
(cd "$work" && TZ=UTC zip -qr9X "$out/$name.zip" "$name")

# The installer: the same files, listed by wixl-heat, less what only a portable copy holds. wixl
# takes its sources relative to the folder of its input.
installed="$work/installed"
cp -a "$stage" "$installed"
rm -f "$installed/.portable"
cp "$build/dist/windows/vazavod.wxs" "$build/dist/windows/vazavod.ico" "$work/"
(cd "$work" && find installed -type f | LC_ALL=C sort |
  wixl-heat -p installed/ --var var.SourceDir --directory-ref INSTALLDIR --component-group VazavodFiles \
    --win64 >files.wxs)
(cd "$work" && wixl --arch x64 -D Win64=yes -D SourceDir=installed -D IconFile=vazavod.ico \
  -o "$out/$name.msi" vazavod.wxs files.wxs)
ls "$out"
