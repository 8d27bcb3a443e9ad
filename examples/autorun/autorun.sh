#!/bin/sh
# Starts Pennon from a medium that keeps no exec bits, as a FAT stick does. Desktops that follow
# the freedesktop autostart rules run autorun.sh at the root of the medium through /bin/sh, exec
# bit or not, with the root as current directory (autorun, beside it, needs its exec bit).
# Without its exec bit pennon is started through the dynamic loader, which only reads it, as it
# reads the libraries in lib/ and the plug-ins (a medium mounted noexec runs nothing at all);
# pennon then finds its folder from the path given here.
here=$(cd "$(dirname "$0")" && pwd) || exit 1
cd "$here" || exit 1
if [ -x pennon ]; then
  exec ./pennon "$@"
fi
# The loader that x86-64 programs name, then where distributions keep the file itself.
for loader in /lib64/ld-linux-x86-64.so.2 /lib/x86_64-linux-gnu/ld-linux-x86-64.so.2 \
  /usr/lib64/ld-linux-x86-64.so.2 /usr/lib/ld-linux-x86-64.so.2; do
  if [ -f "$loader" ]; then
    exec "$loader" "$here/pennon" "$@"
  fi
done
# None: the system is not a 64-bit PC one with the GNU C library, where pennon would not run
# with its exec bit either. The user opens the medium's files from the file manager.
echo "autorun.sh: no dynamic loader for x86-64 programs on this system; pennon cannot start" >&2
exit 1
