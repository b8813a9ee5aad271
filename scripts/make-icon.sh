#!/usr/bin/env bash
# Draws the desktop icon packaging/flightplanner.png from the programs' own
# route chart: KSEA to KSFO planned on an EGA, the chart's route square
# taken out and scaled to 256 x 256. Needs a build (build/bin) and Debian's
# python3-pil. The icon is committed; run this again only to redraw it.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bin=${VX_BIN:-$top/build/bin}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
# A home of its own: the per-user folder of this run is thrown away after.
export HOME=$work XDG_DATA_HOME=$work/share XDG_CONFIG_HOME=$work/config
"$bin/vxrt" route KSEA KSFO
"$bin/vxrt" set adapter=2 >/dev/null
"$bin/vxrt" --display headless --keys I --no-chain >/dev/null
"$bin/vxaws" --display headless --virtual-clock --keys '{Wait 40}GR' --dump-picture chart.png ||
  [ $? -eq 3 ]  # the key script ends at the chart, as it should
/usr/bin/python3 - chart.png "$top/packaging/flightplanner.png" <<'PY'
import sys
from PIL import Image
chart = Image.open(sys.argv[1]).convert("RGB")
# The plotted route of the 640 x 350 chart, a square around it.
square = chart.crop((95, 18, 415, 338))
square.resize((256, 256), Image.LANCZOS).save(sys.argv[2], optimize=True)
PY
echo "wrote $top/packaging/flightplanner.png"
