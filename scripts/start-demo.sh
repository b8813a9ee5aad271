#!/usr/bin/env bash
# Starts the worksheet for a user, in the folder run/ (made on first use), with
# the bundled library in data/ as drive D:.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$top/run"
cd "$top/run"
if [ ! -f vx.ini ]; then
  cat > vx.ini <<INI
# Settings of the flight planner. Drive letters are host folders.
[drives]
D = $top/data

[printer]
# P on a chart prints here: every print becomes PNG pages in run/pages/
# (page-0001.png, ...). For paper: device:/dev/usb/lp0 or command:lp -o raw;
# file:PATH keeps the printer's bytes.
target = command:'$top/build/bin/vxprint' - --pages '$top/run/pages'

[display]
backend = terminal
INI
fi
# The programs read the VOR and user waypoint files from the working folder.
# The VOR file follows the library (a stale copy would mix two libraries);
# the user waypoint file is the pilot's own and is only copied when missing.
[ ! -f "$top/data/vxvrnd.dat" ] || cmp -s "$top/data/vxvrnd.dat" vxvrnd.dat ||
  cp "$top/data/vxvrnd.dat" .
[ -f vxurnd.dat ] || [ ! -f "$top/data/vxurnd.dat" ] || cp "$top/data/vxurnd.dat" .
# A new worksheet prints on a dot-matrix printer: the preview above.
[ -f worksheet.blk ] || "$top/build/bin/vxrt" set printer=dot >/dev/null
exec "$top/build/bin/vxrt" "$@"
