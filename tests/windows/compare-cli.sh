#!/usr/bin/env bash
# vazavod-cli.exe under Wine against the Linux vazavod-cli on the same table of commands, each on
# a copy of the same demo game folder: the same standard output and errors (paths aside), the
# same exit codes, and byte for byte the same files afterwards.
#   compare-cli.sh EMULATOR... -- WINDOWS_BIN HOST_BIN
set -euo pipefail
emulator=()
while [ "$1" != "--" ]; do emulator+=("$1"); shift; done
shift
windows_bin="$1" host="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
QT_QPA_PLATFORM=offscreen "$host/vazavod-makedemo" "$work/linux" >/dev/null 2>&1
cp -a "$work/linux" "$work/windows"
printf 'pas une campagne\n' >"$work/linux/court.dat"
cp "$work/linux/court.dat" "$work/windows/court.dat"
windows_root="Z:${work//\//\\}\\windows"

# One command a line; @ stands for the game folder, which each side names in its own way.
commands=(
  "show @/SAVES/campgn01.dat"
  "show @/SAVES/campgn02.dat"
  "show @/court.dat"
  "show @/absent.dat"
  "roster @/SAVES/campgn01.dat"
  "roster --csv @/SAVES/campgn01.dat"
  "rename --no-backup @/SAVES/campgn01.dat 1 Lefèvre Jean-Édouard"
  "set-score --no-backup @/SAVES/campgn01.dat 2 4275"
  "set-score --no-backup @/SAVES/campgn01.dat 2 douze"
  "set-current-date --no-backup @/SAVES/campgn01.dat 11/11/18"
  "set-enlistment --no-backup @/SAVES/campgn01.dat 1 02/03/17"
  "set-status --no-backup @/SAVES/campgn01.dat 3"
  "victory --no-backup @/SAVES/campgn01.dat 0 0 probable"
  "victory --no-backup @/SAVES/campgn01.dat 0 1 erase"
  "victory --no-backup @/SAVES/campgn01.dat 0 99 erase"
  "set-portrait --no-backup @/SAVES/campgn01.dat 1 Pilote07.bmp"
  "set-portrait --no-backup @/SAVES/campgn01.dat 1 .."
  "show @/SAVES/campgn01.dat"
  "properties --game-folder @"
  "properties --game-folder @ --set Missions=120 --set Bunny=1"
  "properties --game-folder @"
  "squadrons --game-folder @"
  "filelist --game-folder @"
  "date 11/11/18"
  "date --number 1000"
  "date --hex 3E8"
  "date 31/02/18"
  "unknown-command"
)
failures=0
n=0
for line in "${commands[@]}"; do
  n=$((n + 1))
  read -r -a words <<<"$line"
  linux_args=() windows_args=()
  for w in "${words[@]}"; do
    linux_args+=("${w//@/$work/linux}")
    ww="${w//@/$windows_root}"
    [ "$w" != "$ww" ] && ww="${ww//\//\\}"
    windows_args+=("$ww")
  done
  set +e
  "$host/vazavod-cli" "${linux_args[@]}" >"$work/l.out" 2>"$work/l.err"
  lrc=$?
  "${emulator[@]}" "$windows_bin/vazavod-cli.exe" "${windows_args[@]}" >"$work/w.out" 2>"$work/w.err"
  wrc=$?
  set -e
  # Paths aside: each side's folder becomes ROOT; Windows separators (escaped in JSON) become /.
  sed -i "s|$work/linux|ROOT|g" "$work/l.out" "$work/l.err"
  python3 - "$work/w.out" "$work/w.err" "$windows_root" <<'PY'
import sys
root = sys.argv[3]
for name in sys.argv[1:3]:
    text = open(name, 'rb').read().decode('utf-8', 'replace').replace('\r\n', '\n')
    text = text.replace(root.replace('\\', '\\\\'), 'ROOT').replace(root, 'ROOT')
    out = []
    for line in text.split('\n'):
        if 'ROOT' in line:
            line = line.replace('\\\\', '/').replace('\\', '/')
        out.append(line)
    open(name, 'w', encoding='utf-8').write('\n'.join(out))
PY
  if [ "$lrc" != "$wrc" ] || ! cmp -s "$work/l.out" "$work/w.out" || ! cmp -s "$work/l.err" "$work/w.err"; then
    echo "DIFFERENT: $line (exit $lrc / $wrc)"
    diff <(cat "$work/l.out" "$work/l.err") <(cat "$work/w.out" "$work/w.err") | head -20 || true
    failures=$((failures + 1))
  fi
done
# The files the commands changed, byte for byte (the editor's settings aside).
if ! diff -r "$work/linux" "$work/windows" >"$work/files.diff"; then
  echo "the files differ after the commands:"
  head -20 "$work/files.diff"
  failures=$((failures + 1))
fi
echo "$n commands, $failures differences"
[ "$failures" -eq 0 ]
