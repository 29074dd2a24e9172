#!/usr/bin/env bash
# Makes the Debian package from the build and checks it: every installed file is in it, its
# control fields, lintian without error (where installed), and, as root under CI, that it
# installs, runs and removes.
# Usage: tests/install/package.sh BUILD_DIR VERSION
set -euo pipefail
build="$(cd "$1" && pwd)"
version="$2"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack -G DEB -B "$work" --config "$build/CPackConfig.cmake" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; fail "cpack"; }
deb="$work/vazavod_${version}_amd64.deb"
[ -f "$deb" ] || fail "no $deb: $(ls "$work")"

dpkg-deb -c "$deb" | awk '{ $1 = $2 = $3 = $4 = $5 = ""; sub(/^ +/, ""); print }' >"$work/contents"
while IFS= read -r f; do
  grep -q -x -F "./usr/$f" "$work/contents" || fail "not in the package: /usr/$f"
done < <(grep -v '^#' "$here/installed-files.txt")

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = vazavod ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Section)" = utils ] || fail "Section: $(field Section)"
[[ "$(field Maintainer)" == *"<"*"@"*">" ]] || fail "Maintainer: $(field Maintainer)"
# Computed from the binaries, so the Qt libraries they link are there.
[[ "$(field Depends)" == *libqt6widgets6* && "$(field Depends)" == *libqt6core6* ]] || fail "Depends: $(field Depends)"

if command -v lintian >/dev/null; then
  lintian "$deb" >"$work/lintian.log" 2>&1 || true
  cat "$work/lintian.log"
  ! grep -q '^E:' "$work/lintian.log" || fail "lintian reports errors"
fi

# Installing it changes the machine: only as root under CI, and never over an installed copy.
if [ "$(id -u)" -eq 0 ] && [ -n "${CI:-}" ] && ! dpkg-query -W vazavod >/dev/null 2>&1; then
  dpkg -i "$deb" || fail "dpkg -i"
  out=$(/usr/bin/vazavod-cli --version) || { dpkg -r vazavod; fail "the installed vazavod-cli did not run"; }
  dpkg -r vazavod >/dev/null || fail "dpkg -r"
  [ "$out" = "vazavod-cli $version" ] || fail "installed vazavod-cli --version: $out"
  [ ! -e /usr/bin/vazavod-cli ] || fail "vazavod-cli left after removal"
  echo "installed, ran and removed"
fi
echo "package: all checks passed"
