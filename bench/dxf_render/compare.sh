#!/bin/sh
# Renders DXF files with our Qt back end and with ezdxf's drawing add-on
# (matplotlib back end) and puts both images side by side:
#   bench/dxf_render/compare.sh BUILD_DIR OUT_DIR file.dxf [file.dxf ...]
# gives OUT_DIR/<name>.ours.png, <name>.ezdxf.png and <name>.side.png
# (ours left, ezdxf right).
set -e
build=$1; out=$2; shift 2
mkdir -p "$out"
for f in "$@"; do
    n=$(basename "$f" .dxf)
    QT_QPA_PLATFORM=offscreen "$build/dxf_render_png" "$f" "$out/$n.ours.png" 1600
    /usr/bin/python3 - "$f" "$out/$n.ezdxf.png" "$out/$n.ours.png" "$out/$n.side.png" <<'PY'
import sys
import ezdxf
from ezdxf import recover
from ezdxf.addons.drawing import RenderContext, Frontend
from ezdxf.addons.drawing.matplotlib import MatplotlibBackend
import matplotlib
matplotlib.use("Agg")
import matplotlib.pyplot as plt
from PIL import Image

src, ez_png, ours_png, side_png = sys.argv[1:5]
doc, _ = recover.readfile(src)
fig = plt.figure(figsize=(16, 9))
ax = fig.add_axes([0, 0, 1, 1])
ctx = RenderContext(doc)
Frontend(ctx, MatplotlibBackend(ax)).draw_layout(doc.modelspace(), finalize=True)
fig.savefig(ez_png, dpi=100, facecolor=ax.get_facecolor())
plt.close(fig)
a, b = Image.open(ours_png).convert("RGB"), Image.open(ez_png).convert("RGB")
h = 900
a = a.resize((max(1, int(a.width * h / a.height)), h))
b = b.resize((max(1, int(b.width * h / b.height)), h))
side = Image.new("RGB", (a.width + b.width + 10, h), "white")
side.paste(a, (0, 0))
side.paste(b, (a.width + 10, 0))
side.save(side_png)
print(side_png)
PY
done
