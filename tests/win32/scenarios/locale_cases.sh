#!/usr/bin/env bash
# pennon.exe in a German, English and Russian Wine, without PENNON_LANGUAGE or PENNON_CODEPAGE:
# the user's language chooses the menu file, and the ANSI code page decodes a file that is not
# UTF-8. Each file holds a colour that stops pennon.exe with error 13, whose text tells which file
# was read and how. Wine takes its locale from the name alone: the machine needs no such locale.
source "$(dirname "${BASH_SOURCE[0]}")/launcher.sh"

both=(vudur.pmf 'BigBan.color=english\r\n' vudur.de.pmf 'BigBan.color=deutsch\r\n')
cyrillic=(vudur.pmf 'BigBan.color=\xcf\xf0\xe8\xe2\xe5\xf2\r\n')

# Runs pennon.exe in locale $1 on a disc of its own named $2, holding the files that follow.
in_locale() {
  local locale=$1 name=$2
  shift 2
  heading "$locale, $name"
  make_disc "$name-$locale" "$@"
  start_pennon -u PENNON_LANGUAGE -u PENNON_CODEPAGE LANG="$locale.UTF-8" LC_ALL="$locale.UTF-8"
  helper pennon-box-answer Pennon 1 30 >/dev/null
  finish_pennon Error
}

in_locale de_DE "English and German menu files" "${both[@]}"
in_locale en_US "English and German menu files" "${both[@]}"
in_locale ru_RU "a Windows-1251 menu file" "${cyrillic[@]}"
in_locale de_DE "a Windows-1251 menu file" "${cyrillic[@]}"
compare_transcript
