#!/usr/bin/python3
"""Writes the benchmark drawing: about 50,000 entities (~5 MB) of the kinds a
part drawing holds.  Usage: /usr/bin/python3 make_bench_dxf.py OUT.dxf [COUNT]"""
import math
import random
import sys

import ezdxf


def main():
    out = sys.argv[1]
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 50000
    rng = random.Random(42)

    class Rounded:  # coordinates with 3 decimals, as drawings usually have
        @staticmethod
        def uniform(a, b):
            return round(rng.uniform(a, b), 3)

    rnd = Rounded
    doc = ezdxf.new("R2010")
    for name in ("CONTOUR", "HOLES", "TEXT", "DIM"):
        doc.layers.new(name)
    blk = doc.blocks.new("HOLE")
    blk.add_circle((0, 0), 5)
    blk.add_line((-6, 0), (6, 0))
    msp = doc.modelspace()
    for i in range(count):
        x, y = rnd.uniform(0, 5000), rnd.uniform(0, 5000)
        k = i % 10
        if k < 4:
            msp.add_line((x, y), (x + rnd.uniform(-50, 50), y + rnd.uniform(-50, 50)), dxfattribs={"layer": "CONTOUR"})
        elif k < 6:
            msp.add_circle((x, y), rnd.uniform(1, 20), dxfattribs={"layer": "HOLES"})
        elif k == 6:
            msp.add_arc((x, y), rnd.uniform(1, 20), rnd.uniform(0, 360), rnd.uniform(0, 360), dxfattribs={"layer": "CONTOUR"})
        elif k == 7:
            pts = [(round(x + 10 * math.cos(a / 3), 3), round(y + 10 * math.sin(a / 3), 3)) for a in range(6)]
            msp.add_lwpolyline(pts, close=True, dxfattribs={"layer": "CONTOUR"})
        elif k == 8:
            msp.add_text(f"POS {i}", dxfattribs={"layer": "TEXT", "height": 3.5, "insert": (x, y)})
        else:
            msp.add_blockref("HOLE", (x, y), dxfattribs={"layer": "HOLES"})
    doc.saveas(out)


if __name__ == "__main__":
    main()
