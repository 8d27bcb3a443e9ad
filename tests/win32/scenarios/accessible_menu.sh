#!/usr/bin/env bash
# The menu window read by assistive technology from another process (MSAA through oleacc, by
# pennon-accessible-client.exe): the visible buttons and the version label as push buttons with
# their captions, tool tips and states, the banner as text, the hidden button left out; the focus
# followed after a Tab key and after a move asked for by the client; a button's default action
# runs its command (a message box, answered) and the exit button's ends the program.
source "$(dirname "${BASH_SOURCE[0]}")/launcher.sh"

menu='Title=Access Test\r\nBigBan.text=Access Banner\r\n'
menu+='CommandButton1.caption=Read Me\r\nCommandButton1.tooltip=Start here\r\n'
menu+='CommandButton1.command=alert:Hello from the menu\r\n'
menu+='CommandButton2.caption=Website\r\nCommandButton2.tooltip=Our pages\r\n'
menu+='CommandButton3.caption=Hidden One\r\nCommandButton3.visible=False\r\n'
menu+='ExitButton1.caption=Leave\r\nExitButton1.tooltip=Close this menu\r\n'
menu+='ExitButton1.command=Exit\r\n'
for n in 4 5 6 7 8 9 10 11 12; do menu+="CommandButton$n.visible=False\\r\\n"; done
make_disc access vudur.pmf "$menu"
start_pennon --
read_by_client "Access Test - Quillmark Pennon 3.0" "Read Me" Leave
# The version label's caption is the product's copyright notice, whose version and year vary.
sed 's/^\(child 4 pushbutton "Pennon\) [^"]*"/\1 NOTICE"/' "$work/client.txt" >>"$transcript"
finish_pennon 'MsgBox|End'
compare_transcript
