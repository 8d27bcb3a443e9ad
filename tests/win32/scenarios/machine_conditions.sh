#!/usr/bin/env bash
# Buttons that name conditions on the machine, answered by Windows itself (Wine here): a product
# written into the registry's uninstall entries, with and without a new enough version; the
# system's version; the machine's processor (x64 for the 32-bit program too, on 64-bit Windows);
# a program on the search path; a folder named through a system variable, and a file that is not
# there. Assistive technology of another process lists the buttons that show: those whose
# conditions hold, and no other.
source "$(dirname "${BASH_SOURCE[0]}")/launcher.sh"

timeout 60 "$wine" reg add \
  'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\PennonTestProduct' \
  /v DisplayName /d 'Pennon Test Product' /f </dev/null >"$work/reg.txt" 2>&1
timeout 60 "$wine" reg add \
  'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\PennonTestProduct' \
  /v DisplayVersion /d 2.5.1 /f </dev/null >>"$work/reg.txt" 2>&1

menu='Title=Machine Test\r\n'
menu+='CommandButton1.caption=Read Me\r\nCommandButton1.command=alert:Conditions read\r\n'
menu+='CommandButton2.caption=Has Product\r\n'
menu+='CommandButton2.needs=product pennon test product >= 2.5\r\n'
menu+='CommandButton3.caption=Newer Product\r\n'
menu+='CommandButton3.needs=product Pennon Test Product >= 3\r\n'
menu+='CommandButton4.caption=Windows 6.1\r\nCommandButton4.needs=windows >= 6.1; no product Nothing\r\n'
menu+='CommandButton5.caption=Linux Only\r\nCommandButton5.needs=linux\r\n'
menu+='CommandButton6.caption=On x64\r\nCommandButton6.needs=arch x64 arm64\r\n'
menu+='CommandButton7.caption=Has Cmd\r\nCommandButton7.needs=program cmd\r\n'
menu+='CommandButton8.caption=System Folder\r\nCommandButton8.needs=file %SystemRoot%\\system32\r\n'
menu+='CommandButton9.caption=No Such File\r\n'
menu+='CommandButton9.needs=file %ProgramFiles%\\Pennon Nothing\\x.exe\r\n'
menu+='CommandButton10.visible=False\r\nCommandButton11.visible=False\r\n'
menu+='CommandButton12.visible=False\r\nExitButton1.caption=Leave\r\nExitButton1.command=Exit\r\n'
make_disc machine vudur.pmf "$menu"
start_pennon --
read_by_client "Machine Test - Quillmark Pennon 3.0" "Read Me" Leave
# The buttons that show, by name; the version label's is the copyright notice, whose version and
# year vary.
sed -n 's/^child [0-9]* pushbutton "\([^"]*\)".*/\1/p' "$work/client.txt" |
  sed 's/^Pennon .*/Pennon NOTICE/' >>"$transcript"
finish_pennon 'MsgBox|End'
compare_transcript
