#!/usr/bin/env bash
# pennon.exe driven by the keyboard through the X server (xdotool): End reaches the version label
# and Enter opens the program's about box, where Tab moves and Esc closes it; the keys then go to
# the menu window again, where Tab moves the focus (its hover sound) and Esc asks the exit
# question, answered Yes. The transcript keeps the trace's lines that tell the keys' effects.
source "$(dirname "${BASH_SOURCE[0]}")/launcher.sh"

# Presses keys on the X server's keyboard, each given a moment, as a person's are: the next may go
# to another window.
press_keys() {
  local key
  for key in "$@"; do
    xdotool key "$key"
    sleep 0.5
  done
}

make_disc keys vudur.pmf 'Title=Key Test\r\nExitButton1.command=ExitConfirm\r\n'
# The pointer away from the window, so that only the keys make the hover sounds.
xdotool mousemove 0 0
start_pennon --
helper pennon-window-probe "Key Test - Quillmark Pennon 3.0" 30 >/dev/null
press_keys End Return
helper pennon-window-probe "About Pennon" 30 >/dev/null
press_keys Tab Escape Tab Escape
helper pennon-box-answer "Pennon Exit" 6 30 >>"$transcript"
finish_pennon 'Show frmAbout|Unload frmAbout|PlaySound "(over|click)\.wav"|MsgBox|End'
compare_transcript
