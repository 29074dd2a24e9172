#!/usr/bin/env bash
# Installs the build into a DESTDIR under a temporary folder and uses the installed copy as a
# user would: the layout, vazavod-cli finding its tables in share/vazavod, an edit, the editor
# started under Xvfb writing its settings under XDG_CONFIG_HOME and nowhere else, the desktop
# files validated, the manual pages and the bash completion.
# Usage: tests/install/install.sh BUILD_DIR VERSION   (INSTALL_SCREENSHOT=FILE keeps a screenshot)
set -euo pipefail
build="$(cd "$1" && pwd)"
version="$2"
work="$(mktemp -d)"
cleanup() {
  [ -n "${editor:-}" ] && kill "$editor" 2>/dev/null || true
  [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

root="$work/root"
prefix="$root/usr/local"
DESTDIR="$root" cmake --install "$build" --prefix /usr/local >"$work/install.log"

# The layout.
id=org.vazavod.Vazavod
mapfile -t expected < <(grep -v '^#' "$(dirname "$0")/installed-files.txt")
for f in "${expected[@]}"; do [ -f "$prefix/$f" ] || fail "not installed: $f"; done
for f in bin/vazavod bin/vazavod-cli; do [ -x "$prefix/$f" ] || fail "not executable: $f"; done
# Nothing else, and nothing of the build's editor folder beside the executables.
extra=$(cd "$prefix" && find . -type f | sed 's|^\./||' | grep -v -x -F -f <(printf '%s\n' "${expected[@]}") || true)
[ -z "$extra" ] || fail "installed but not expected: $extra"

# The installed command line, with a home of its own.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config"
mkdir -p "$HOME"
cli="$prefix/bin/vazavod-cli"
[ "$("$cli" --version)" = "vazavod-cli $version" ] || fail "vazavod-cli --version: $("$cli" --version)"
[ "$(QT_QPA_PLATFORM=offscreen "$prefix/bin/vazavod" --version)" = "vazavod $version" ] || fail "vazavod --version"
QT_QPA_PLATFORM=offscreen "$build/bin/vazavod-makedemo" "$work/game" >/dev/null 2>&1
campaign="$work/game/SAVES/campgn01.dat"
"$cli" show "$campaign" >"$work/show.json" 2>"$work/show.err" || fail "show: $(cat "$work/show.err")"
[ ! -s "$work/show.err" ] || fail "show complained: $(cat "$work/show.err")"
grep -q '"line": "25/06/1917   Croix de guerre"' "$work/show.json" || fail "show did not name the medals from share/vazavod"
"$cli" set-score "$campaign" 0 9876 || fail "set-score"
"$cli" show "$campaign" >"$work/show.json"
grep -q '"score_shown": "9876"' "$work/show.json" || fail "the edit is not in the file"

# The installed editor under Xvfb: its settings go to XDG_CONFIG_HOME and nowhere else.
display=":$(( 90 + RANDOM % 800 ))"
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY="$display" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work"
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done
settings="$XDG_CONFIG_HOME/vazavod/VEVoduro.ini"
"$prefix/bin/vazavod" "$campaign" >"$work/editor.log" 2>&1 &
editor=$!
# The game folder is the last of the three values written when a campaign is opened.
recorded() { [ -f "$settings" ] && tr -d '\r' <"$settings" | grep -q -x "RA3D=$work/game/"; }
for _ in $(seq 150); do recorded && break; kill -0 "$editor" 2>/dev/null || break; sleep 0.1; done
recorded || fail "no game folder recorded in $settings: $(cat "$settings" 2>&1) $(cat "$work/editor.log")"
if [ -n "${INSTALL_SCREENSHOT:-}" ]; then
  sleep 2
  "$build/bin/vazavod-screenshot" "$INSTALL_SCREENSHOT" 0 0 800 600 >/dev/null
fi
kill "$editor"; wait "$editor" 2>/dev/null || true; editor=""
found=$(find "$work" -name VEVoduro.ini)
[ "$found" = "$settings" ] || fail "settings files: $found"
# The game folder the editor recorded is the one vazavod-cli reads without --game-folder.
"$cli" properties >/dev/null || fail "properties without --game-folder"

# The desktop files, where their validators are installed.
# Clean means no warning (nor, for AppStream, a note such as a missing content rating): both
# tools exit 0 on them.
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix/share/applications/$id.desktop" >"$work/validate.log" 2>&1 || fail "desktop-file-validate: $(cat "$work/validate.log")"
  ! grep -q -i -e error -e warning "$work/validate.log" || fail "desktop-file-validate: $(cat "$work/validate.log")"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >"$work/validate.log" 2>&1 || fail "appstreamcli: $(cat "$work/validate.log")"
  ! grep -q '^[EWI]:' "$work/validate.log" || fail "appstreamcli: $(cat "$work/validate.log")"
fi
grep -q 'glob pattern="campgn\*.dat" case-sensitive="false"' "$prefix/share/mime/packages/vazavod.xml" || fail "mime glob"
grep -q "^MimeType=application/x-korvane3d-campaign;" "$prefix/share/applications/$id.desktop" || fail "desktop MimeType"

# The manual pages: written from --help, read by man without a warning.
for page in vazavod vazavod-cli; do
  text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$prefix/share/man/man1/$page.1.gz" 2>"$work/man.err")
  [ ! -s "$work/man.err" ] || fail "man $page: $(cat "$work/man.err")"
  grep -q "^NOM" <<<"$text" || fail "man $page has no NOM section"
done
LC_ALL=C.UTF-8 man -l "$prefix/share/man/man1/vazavod-cli.1.gz" >"$work/man.txt"
grep -q "set-score \[--no-backup\] CAMPAGNE ONGLET SCORE" "$work/man.txt" || fail "man vazavod-cli does not hold the usage"

# The bash completion: commands, options, folders for a folder value, campaign files.
complete_line() {
  COMP_WORDS=("$@"); COMP_CWORD=$(( $# - 1 )); COMPREPLY=()
  _vazavod_cli
  # In byte order: the French collation, where the test runs with it installed, ignores case.
  [ ${#COMPREPLY[@]} -eq 0 ] || printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort | tr '\n' ' '
}
# shellcheck disable=SC1090
source "$prefix/share/bash-completion/completions/vazavod-cli"
mkdir -p "$work/c/sub dir" && touch "$work/c/campgn01.dat" "$work/c/CAMPGN02.DAT" "$work/c/notes.txt" "$work/c/Fiche.PDF"
check() {
  local want="$1"; shift
  local got; got=$(complete_line "$@")
  [ "$got" = "$want" ] || fail "completion of '$*': got '$got', want '$want'"
}
check "service-record set-current-date set-enlistment set-portrait set-score set-status show squadrons " vazavod-cli s
check "--editor-folder --help " vazavod-cli show --
check "recent rename restore roster " vazavod-cli r
check "--csv --editor-folder --help " vazavod-cli roster --
check "$work/c/CAMPGN02.DAT $work/c/campgn01.dat $work/c/sub dir " vazavod-cli show "$work/c/"
check "$work/c/sub dir " vazavod-cli properties --game-folder "$work/c/"
check "$work/c/CAMPGN02.DAT $work/c/campgn01.dat $work/c/sub dir " vazavod-cli victory --split-links "$work/c/"
check "probable " vazavod-cli victory x.dat 0 1 pro
check "" vazavod-cli set-score x.dat 0 "$work/c/"
check "$work/c/Fiche.PDF $work/c/sub dir " vazavod-cli service-record x.dat 0 "$work/c/"
echo "installed copy: all checks passed"
