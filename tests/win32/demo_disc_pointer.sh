#!/usr/bin/env bash
# The real pennon.exe on the demo disc under Wine, driven by pointer events through the X server
# (xdotool), and pennon-sim given the same events: their traces agree line for line. Along the
# way, with the program's own windows, sounds and calls: the button under the pointer is drawn
# underlined in its highlight colour, a click opens a document through ShellExecuteW (its opener
# here is pennon-marker.exe, which writes a marker file), the intro movie's box takes the size
# that the real MCI's "where … destination" gives, the background sound loops on the PulseAudio
# server, the exit question answered No keeps the menu, and the switch to a second menu file
# keeps the first file's settings.
#   demo_disc_pointer.sh EXE DISC SIM HELPERS WORK [SCREENSHOT.png]
# EXE is copied into DISC (the assembled demo disc); SIM is pennon-sim; HELPERS holds
# pennon-box-answer.exe, pennon-window-probe.exe and pennon-marker.exe; WORK is a scratch folder.
# Run by scripts/test-windows inside scripts/with-pulseaudio, with WINEPREFIX and DISPLAY set,
# Wine's server up and an X client connected for the whole run, so that the display never
# resets and the pointer stays where it is put. PENNON_WINE is the Wine loader for EXE,
# PENNON_WINE64 the one for the 64-bit helpers and Wine's own tools (both `wine` if unset).
set -euo pipefail

if [[ $# -lt 5 ]]; then
  sed -n '2,16s/^# \{0,1\}//p' "${BASH_SOURCE[0]}" >&2
  exit 2
fi
exe=$1 disc=$2 sim=$3 helpers=$4 work=$5 screenshot=${6:-}
wine=${PENNON_WINE:-wine} wine64=${PENNON_WINE64:-wine}
if [[ -z ${PULSE_SERVER:-} ]]; then
  echo "${0##*/}: no PULSE_SERVER: run inside scripts/with-pulseaudio" >&2
  exit 2
fi

# The events, in pennon-sim's script language. A window's own timer fires by itself in the
# real program; a move onto a window without a control goes to its client point (4, 4), where
# no control of the demo disc's windows lies; a press goes where the last move went.
events=$(
  cat <<'EOF'
# The splash closes by its own timer; the intro movie then plays once.
timer Splash.time
# Onto the background: the background sound loops again.
move AutoMain
# Onto the first button: underlined in its highlight colour, with the hover sound.
move AutoMain.cmdBut1
# A click opens the readme through the shell.
press AutoMain.cmdBut1 1
# Straight across to a button that shows a message, answered: no background between, so the
# same visit, without a second hover sound.
move AutoMain.cmdBut8
answer 1
press AutoMain.cmdBut8 1
move AutoMain
# The exit button asks first; No keeps the menu.
move AutoMain.exitBut1
answer 7
press AutoMain.exitBut1 1
# The extras menu file keeps what the first file switched on: the splash and the intro movie
# come again, and its buttons are underlined in their highlight colour with the hover sound.
move AutoMain.cmdBut6
press AutoMain.cmdBut6 1
timer Splash.time
move AutoMain
move AutoMain.cmdBut1
move AutoMain
# Yes ends the program.
move AutoMain.exitBut1
answer 6
press AutoMain.exitBut1 1
EOF
)
mapfile -t commands < <(grep -Ev '^[[:space:]]*(#|$)' <<<"$events")

# Its output goes through a file, not straight into a pipe: a Wine server that the call started
# would keep the pipe open for good, and a command substitution would never end.
wine_call() {
  local status=0
  timeout 60 "$wine64" "$@" </dev/null >"$work/wine-call.txt" || status=$?
  cat "$work/wine-call.txt"
  return "$status"
}

fail() {
  echo "${0##*/}: $*" >&2
  exit 1
}

mkdir -p "$work"
cp "$exe" "$disc/pennon.exe"
folder=$(wine_call winepath -w "$disc" 2>/dev/null)
raw=$work/exe-stderr.txt

# The opener of .txt documents is the marker program, which writes marker.txt beside itself.
mkdir -p "$work/opener"
cp "$helpers/pennon-marker.exe" "$work/opener/"
opener=$(wine_call winepath -w "$work/opener/pennon-marker.exe" 2>/dev/null)
wine_call reg add 'HKCR\.txt' /ve /d PennonMarker /f >/dev/null
wine_call reg add 'HKCR\PennonMarker\shell\open\command' /ve \
  /d "\"$opener\" \"%1\"" /f >/dev/null

# The trace lines alone: pennon.exe's standard error also carries what Wine and the libraries
# it loads print. A window handle is the backend's own number (the fake counts its windows):
# on both sides it is written HANDLE. Nothing else is changed; paths agree as they are, since
# pennon-sim is given the folder that Wine reports and drive Z: as the host's root.
normalise() {
  sed -nE '/^(Show|Hide|Unload|LoadPicture|PopupMenu|MsgBox|PlaySound|ShellOpen|Mci|Error|End)( |$)/{
    s/^(Mci "window [^ ]+ handle )-?[0-9]+/\1HANDLE/
    p
  }'
}

# pennon-sim after the first $1 commands, then the script lines that follow.
sim_after() {
  local count=$1
  shift
  { printf '%s\n' "${commands[@]:0:count}" "$@"; } |
    "$sim" --folder "$folder" --drive "Z:=/" --cwd "$disc" 2>"$work/sim-errors.txt" || {
    local status=$?
    # 1 is a run-time error, part of a trace; 2 a bad script.
    [[ $status -eq 1 ]] || fail "pennon-sim failed ($status): $(cat "$work/sim-errors.txt")"
  }
}

# What pennon-sim prints for `get NAME`.
sim_get() {
  local count=$1 name=$2
  sim_after "$count" "get $name" | sed -n "s/^${name//./\\.} = //p"
}

# The colour 0x00BBGGRR as #RRGGBB.
rgb() {
  printf '#%02X%02X%02X' $(($1 & 255)) $((($1 >> 8) & 255)) $((($1 >> 16) & 255))
}

# The window's client area on the screen: "LEFT TOP WIDTH HEIGHT".
client_of() {
  wine_call "$helpers/pennon-window-probe.exe" "$1" 20 | tr -d '\r' | sed -n 's/^client //p'
}

# A control's rectangle in client pixels after the first $1 commands: "LEFT TOP WIDTH HEIGHT".
rect_after() {
  local count=$1 form=${2%%.*} scale=15 v values=()
  [[ $(sim_get "$count" "$form.ScaleMode") == 3 ]] && scale=1
  for v in Left Top Width Height; do
    values+=("$(sim_get "$count" "$2.$v")")
  done
  awk -v s="$scale" -v l="${values[0]}" -v t="${values[1]}" -v w="${values[2]}" \
    -v h="${values[3]}" 'BEGIN { printf "%d %d %d %d\n", l / s, t / s, w / s, h / s }'
}

# Where a move to $2 (a window or a control) goes on the screen after the first $1 commands.
point_after() {
  local count=$1 target=$2 form=${2%%.*} x y
  local -a client rect
  read -ra client <<<"$(client_of "$(sim_get "$count" "$form.Caption")")"
  [[ ${#client[@]} -eq 4 ]] || fail "no window for $form on the screen"
  if [[ $target == "$form" ]]; then
    x=4 y=4
  else
    read -ra rect <<<"$(rect_after "$count" "$target")"
    x=$((rect[0] + rect[2] / 2)) y=$((rect[1] + rect[3] / 2))
  fi
  echo "$((client[0] + x)) $((client[1] + y))"
}

# The longest horizontal run of colour $2 (#RRGGBB) and the number of its pixels in screen
# rectangle $1 ("LEFT TOP WIDTH HEIGHT"), from a picture of the screen.
colour_in() {
  local -a r
  read -ra r <<<"$1"
  import -window root -crop "${r[2]}x${r[3]}+${r[0]}+${r[1]}" +repage -depth 8 txt:- 2>/dev/null |
    awk -v colour="$2" '
      /^[0-9]+,[0-9]+:/ {
        split($1, xy, /[,:]/)
        if ($3 == colour) {
          run = (xy[2] == row && xy[1] == last + 1) ? run + 1 : 1
          if (run > longest) longest = run
          count++
          row = xy[2]; last = xy[1]
        }
      }
      END { printf "%d %d\n", longest, count }'
}

# A label's rectangle on the screen after the first $1 commands.
screen_rect_after() {
  local count=$1 control=$2
  local -a client rect
  read -ra client <<<"$(client_of "$(sim_get "$count" "${control%%.*}.Caption")")"
  read -ra rect <<<"$(rect_after "$count" "$control")"
  echo "$((client[0] + rect[0])) $((client[1] + rect[1])) ${rect[2]} ${rect[3]}"
}

# An underline is one row of the text's colour at least this long; no glyph of the button
# captions has a stroke near it.
underline_pixels=60

# Before the hover: the caption is drawn in the button's colour, and nowhere underlined.
check_plain() {
  local count=$1 control=$2 colour rect run count_plain _
  colour=$(rgb "$(sim_get "$count" "$control.ForeColor")")
  rect=$(screen_rect_after "$count" "$control")
  for _ in $(seq 100); do
    read -r run count_plain <<<"$(colour_in "$rect" "$colour")"
    ((count_plain >= 20)) && break
    sleep 0.1
  done
  ((count_plain >= 20)) || fail "$control is not drawn in $colour"
  ((run < underline_pixels)) || fail "$control is underlined before the pointer came"
}

# After the hover: underlined in the highlight colour (drawn when the window is next painted).
check_underlined() {
  local count=$1 control=$2 colour rect run _ _n
  colour=$(rgb "$(sim_get "$count" "$control.ForeColor")")
  [[ $(sim_get "$count" "$control.FontUnderline") == True ]] ||
    fail "pennon-sim does not underline $control"
  rect=$(screen_rect_after "$count" "$control")
  for _ in $(seq 100); do
    read -r run _n <<<"$(colour_in "$rect" "$colour")"
    ((run >= underline_pixels)) && return 0
    sleep 0.1
  done
  fail "$control is not underlined in $colour (longest run $run pixels)"
}

# The box of the intro movie has the size that the movie device gave, as pennon-sim has it
# from the movie's header.
check_movie_box() {
  local count=$1 probe width height
  probe=$(wine_call "$helpers/pennon-window-probe.exe" "$(sim_get "$count" AutoMain.Caption)" 20 |
    tr -d '\r')
  width=$(sim_get "$count" AutoMain.AviMovieBox.Width)
  height=$(sim_get "$count" AutoMain.AviMovieBox.Height)
  [[ $(sim_get "$count" AutoMain.ScaleMode) == 3 ]] || fail "the movie box is not in pixels"
  grep -Eq "^child PennonPictureBox -?[0-9]+ -?[0-9]+ $width $height [01]$" <<<"$probe" ||
    fail "the movie box is not ${width}x$height: $probe"
  echo "intro movie box: ${width}x$height"
}

sink_inputs() {
  LC_ALL=C pactl list short sink-inputs 2>/dev/null | grep -c . || true
}

# Waits until the sound server plays exactly $1 streams.
wait_for_streams() {
  local _
  for _ in $(seq 200); do
    [[ $(sink_inputs) -eq $1 ]] && return 0
    sleep 0.1
  done
  fail "the sound server plays $(sink_inputs) streams, not $1"
}

# The document reached its opener, with the file and the folder that ShellOpen names.
check_opened() {
  local count=$1 line file directory _
  line=$(sim_after "$count" | normalise | grep '^ShellOpen ' | tail -1)
  file=$(sed -E 's/^ShellOpen [^ ]+ "[^"]*" "(([^"\\]|\\.)*)".*/\1/; s/\\\\/\\/g' <<<"$line")
  directory=$(sed -E 's/^ShellOpen [^ ]+ "[^"]*" "([^"\\]|\\.)*" "[^"]*" "(([^"\\]|\\.)*)".*/\2/
    s/\\\\/\\/g' <<<"$line")
  for _ in $(seq 300); do
    [[ -s $work/opener/marker.txt ]] && break
    sleep 0.1
  done
  [[ -s $work/opener/marker.txt ]] || fail "no program was started for $file"
  local -a marker
  mapfile -t marker < <(tr -d '\r' <"$work/opener/marker.txt")
  [[ ${marker[0]} == "\"$file\"" && ${marker[1]} == "$directory" ]] ||
    fail "the opener got '${marker[0]}' in '${marker[1]}', not '$file' in '$directory'"
  echo "opened: ${marker[0]} in ${marker[1]}"
}

# Waits until the program's trace has $1 lines, then compares them with pennon-sim's.
expect_trace() {
  local want=$1 _
  for _ in $(seq 600); do
    (($(normalise <"$raw" | wc -l) >= want)) && break
    sleep 0.1
  done
  if ! diff -u <(sim_after "$2" | normalise) <(normalise <"$raw" | head -n "$want") \
    >"$work/diff.txt"; then
    echo "after '${commands[$2 - 1]:-the start}': pennon-sim (-) and pennon.exe (+) differ:" >&2
    cat "$work/diff.txt" >&2
    exit 1
  fi
}

rm -f "$work/opener/marker.txt"
xdotool mousemove 0 0
(cd "$disc" && PENNON_TRACE=1 exec timeout 180 "$wine" pennon.exe 2>"$raw" </dev/null >/dev/null) &
program=$!
trap 'kill "$program" 2>/dev/null || true' EXIT

last_target="" answerer="" heard_loop=no
for ((k = 0; k < ${#commands[@]}; ++k)); do
  read -r verb target argument <<<"${commands[k]}"
  case $verb in
    timer) ;;
    move)
      if [[ $target == AutoMain && $heard_loop == no ]]; then wait_for_streams 0; fi
      if [[ $target == AutoMain.cmdBut1 ]]; then check_plain "$k" "$target"; fi
      # shellcheck disable=SC2046
      xdotool mousemove $(point_after "$k" "$target")
      last_target=$target
      ;;
    press)
      [[ $argument == 1 && $target == "$last_target" ]] ||
        fail "'${commands[k]}': a left press where the last move went"
      xdotool click 1
      ;;
    answer)
      wine_call "$helpers/pennon-box-answer.exe" '*' "$target" 60 >"$work/box-$k.txt" &
      answerer=$!
      ;;
    *) fail "'${commands[k]}' cannot be done with the pointer" ;;
  esac
  [[ $verb == answer ]] && continue
  expect_trace "$(sim_after $((k + 1)) | normalise | wc -l)" $((k + 1))
  if [[ -n $answerer && $verb == press ]]; then
    wait "$answerer" || fail "no message box to answer after '${commands[k]}'"
    tr -d '\r' <"$work/box-$((k - 1)).txt"
    answerer=""
  fi
  case "${commands[k]}" in
    "timer Splash.time")
      check_movie_box $((k + 1))
      # The picture is of the first menu.
      if [[ -n $screenshot && $k -eq 0 ]]; then
        import -window root "$screenshot"
        echo "Screenshot: $screenshot"
      fi
      ;;
    "move AutoMain")
      if [[ $heard_loop == no ]]; then
        wait_for_streams 1
        heard_loop=yes
        echo "the background sound loops on the sound server"
      fi
      ;;
    "move AutoMain.cmdBut1") check_underlined $((k + 1)) AutoMain.cmdBut1 ;;
    "press AutoMain.cmdBut1 1") check_opened $((k + 1)) ;;
  esac
done

status=0
wait "$program" || status=$?
trap - EXIT
expect_trace "$(sim_after ${#commands[@]} | normalise | wc -l)" ${#commands[@]}
extra=$(($(normalise <"$raw" | wc -l) - $(sim_after ${#commands[@]} | normalise | wc -l)))
((extra == 0)) || fail "pennon.exe wrote $extra more trace lines than pennon-sim"
[[ $status -eq 0 ]] || fail "pennon.exe ended with status $status"
echo "pennon.exe and pennon-sim agree on $(normalise <"$raw" | wc -l) trace lines"
