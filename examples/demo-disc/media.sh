#!/usr/bin/env bash
# Makes the demo disc's picture and sounds with pennon-media; they are generated, never committed.
#   examples/demo-disc/media.sh DISC_FOLDER [PENNON_MEDIA]
set -euo pipefail

if [[ $# -lt 1 || $# -gt 2 ]]; then
  echo "usage: $0 DISC_FOLDER [PENNON_MEDIA]" >&2
  exit 2
fi
disc=$1
media=${2:-pennon-media}

# The window's client area: 9000 x 6000 twips outside, 594 x 371 pixels inside the frame.
# Deep sea blue at the top to night blue at the bottom, with faint diagonal swell lines.
"$media" bmp "$disc/backdrop.bmp" --size 594x371 --from 1F4E79 --to 0A1A33 \
  --stripes 40 --stripe-color 6FA8DC

# A rising major chord for the welcome.
"$media" wav "$disc/welcome.wav" --freq 523.25,659.25,783.99 --ms 900 --volume 0.45 \
  --fade 120 --rate 22050
# A soft A-major chord for the background loop. Every frequency is a multiple of 0.25 Hz, so
# the 4 s sound holds whole cycles and loops without a seam; no fade for the same reason.
"$media" wav "$disc/ambient.wav" --freq 110,220,277.25,329.75 --ms 4000 --volume 0.12 \
  --fade 0 --rate 22050
# A short high tick when the pointer comes onto a button.
"$media" wav "$disc/over.wav" --freq 1760 --ms 40 --volume 0.3 --fade 2 --decay 10
# A click of about 100 ms when a button is pressed.
"$media" wav "$disc/click.wav" --freq 880,1320 --ms 100 --volume 0.5 --fade 2 --decay 25

# The splash screen's picture: 5985 x 6000 twips, 399 x 400 pixels, sand to sea.
"$media" bmp "$disc/splash.bmp" --size 399x400 --from F2E6C9 --to 3D7AB8 \
  --stripes 60 --stripe-color FFFFFF

# The intro movie: moving colour bars with a tone, 2.4 s, re-encoded as MS Video-1 with a PCM
# sound track, which both Windows' own AVI player and the Linux backend decode.
raw=$(mktemp --suffix=.avi)
trap 'rm -f "$raw"' EXIT
"$media" avi "$raw" --size 192x120 --frames 60 --fps 25 --audio-freq 440 --rate 22050
ffmpeg -loglevel error -y -i "$raw" -c:v msvideo1 -c:a pcm_s16le "$disc/intro.avi"
