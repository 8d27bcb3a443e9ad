# Shared by the scripts in this folder; sourced, never run.

PENNON_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Runs a command as root: directly when we are root, through sudo otherwise.
as_root() {
  if [[ $EUID -eq 0 ]]; then
    "$@"
  elif command -v sudo >/dev/null; then
    sudo "$@"
  else
    echo "${0##*/}: need root rights for: $*; run as root or install sudo" >&2
    return 1
  fi
}

# Starts a private X server on a free display and exports DISPLAY. Stop it with stop_xvfb. The
# server never resets: a reset when its last client leaves would refuse the next test program.
PENNON_XVFB_PID=""
start_xvfb() {
  local display_file
  display_file=$(mktemp "${TMPDIR:-/tmp}/pennon-display.XXXXXX")
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$display_file" 2>/dev/null &
  PENNON_XVFB_PID=$!
  local _
  for _ in $(seq 100); do
    [[ -s $display_file ]] && break
    if ! kill -0 "$PENNON_XVFB_PID" 2>/dev/null; then
      echo "${0##*/}: Xvfb did not start" >&2
      PENNON_XVFB_PID=""
      rm -f "$display_file"
      return 1
    fi
    sleep 0.1
  done
  export DISPLAY=":$(tr -d '[:space:]' <"$display_file")"
  rm -f "$display_file"
  if [[ $DISPLAY == ":" ]]; then
    echo "${0##*/}: Xvfb did not report its display" >&2
    return 1
  fi
}

stop_xvfb() {
  if [[ -n $PENNON_XVFB_PID ]]; then
    kill "$PENNON_XVFB_PID" 2>/dev/null || true
    wait "$PENNON_XVFB_PID" 2>/dev/null || true
    PENNON_XVFB_PID=""
  fi
}

# Points HOME and the XDG folders into folder $1, so that runs neither read nor leave behind
# anything of the user's (GStreamer's plugin cache, fontconfig's cache, Qt's settings).
use_private_home() {
  mkdir -p "$1/home" "$1/cache" "$1/run"
  chmod 700 "$1/run"
  export HOME=$1/home XDG_CACHE_HOME=$1/cache XDG_RUNTIME_DIR=$1/run
}

# Assembles the demo disc in folder $2 from the build in folder $1: the pennon program (a copy,
# since it looks for its menu file in its own folder), the menu files, their documents and the
# media made by pennon-media.
assemble_demo_disc() {
  local build=$1 disc=$2
  local program=$build/app/pennon/pennon media_tool=$build/tools/pennon-media/pennon-media
  local f
  for f in "$program" "$media_tool"; do
    if [[ ! -x $f ]]; then
      echo "${0##*/}: $f was not built" >&2
      return 1
    fi
  done
  rm -rf "$disc"
  mkdir -p "$disc"
  cp "$program" "$disc/"
  cp "$PENNON_ROOT"/examples/demo-disc/*.pmf "$disc/"
  cp -r "$PENNON_ROOT/examples/demo-disc/docs" "$disc/"
  "$PENNON_ROOT/examples/demo-disc/media.sh" "$disc" "$media_tool"
}
