#!/usr/bin/env bash
# No menu file beside pennon.exe: the run-time error box names error 53 and the file it looked
# for, and the program ends with status 1.
source "$(dirname "${BASH_SOURCE[0]}")/launcher.sh"

make_disc empty
start_pennon --
helper pennon-box-answer Pennon 1 30 >>"$transcript"
finish_pennon 'Error|End'
compare_transcript
