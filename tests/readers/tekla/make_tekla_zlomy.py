#!/usr/bin/python3
"""Writes the Tekla sheet of broken views for the broken-view tests.

Z1 an IPE200 6000 long at 1:10 whose web view is broken twice along its
length (real 500..2500 and 3500..5500 left out), three Ø22 web holes at
x 100, 3000 and 5900, y 100;
Z2 a plate PL20*600 1000 long at 1:10 broken across its height (real
200..400 left out), Ø22 holes at (100, 100) and (900, 500);
Z3 an angle L100*10 3000 long at 1:10, heel at the bottom, broken twice
(real 300..1200 and 1500..2700 left out), Ø18 holes at x 200, 1350 and
2800, y 50.

Usage: make_tekla_zlomy.py OUTDIR
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_tekla import Sheet  # noqa: E402

DASHDOT = "CENTER"


def along(x0, y0, pieces, height, inner=()):
    """Outline of a view broken along x: `pieces` are the drawn (from, to) of
    the segments; dash-dot break lines at every gap edge; inner full lines
    at the heights `inner`."""
    y1 = y0 + height
    lines = [(x0 + pieces[0][0], y0, x0 + pieces[0][0], y1), (x0 + pieces[-1][1], y0, x0 + pieces[-1][1], y1)]
    for a, b in pieces:
        lines += [(x0 + a, y0, x0 + b, y0), (x0 + a, y1, x0 + b, y1)]
        lines += [(x0 + a, y0 + y, x0 + b, y0 + y) for y in inner]
    for (_, b), (a, _) in zip(pieces, pieces[1:]):
        lines += [(x0 + b, y0 - 1, x0 + b, y1 + 1, DASHDOT), (x0 + a, y0 - 1, x0 + a, y1 + 1, DASHDOT)]
    return lines


def sheet(path):
    s = Sheet()
    # Z1: web view, segments 0..50, 51..151, 152..202 drawn
    s.part(1, along(0, 0, [(0, 50), (51, 151), (152, 202)], 20, inner=(0.85, 19.15)))
    s.bolt(1, circles=[(10, 10, 1.1), (101, 10, 1.1), (192, 10, 1.1)])
    s.dim_h(1, 0, 202, -10, 6000, foot=0)
    s.dim_h(1, 0, 10, 30, 100, foot=10)
    s.dim_h(1, 0, 101, 35, 3000, foot=10)
    s.dim_h(1, 192, 202, 30, 100, foot=10)
    s.dim_v(1, 0, 10, -10, 100, foot=0)
    s.mark(1, ["IPE200 ... 6000 Pos. Z1"], leader=(30, 20))
    s.title("Z1", 1, 100, 50)
    # Z2: plate broken across its height, drawn 0..20 and 21..41
    x0 = 300
    s.part(2, [(x0, 0, x0 + 100, 0), (x0, 41, x0 + 100, 41),
               (x0, 0, x0, 20), (x0, 21, x0, 41), (x0 + 100, 0, x0 + 100, 20), (x0 + 100, 21, x0 + 100, 41),
               (x0 - 2, 20, x0 + 102, 20, DASHDOT), (x0 - 2, 21, x0 + 102, 21, DASHDOT)])
    s.bolt(2, circles=[(x0 + 10, 10, 1.1), (x0 + 90, 31, 1.1)])
    s.dim_h(2, x0, x0 + 100, -10, 1000, foot=0)
    s.dim_h(2, x0, x0 + 10, -20, 100, foot=10)
    s.dim_h(2, x0 + 90, x0 + 100, 50, 100, foot=31)
    s.dim_v(2, 0, 41, x0 - 10, 600, foot=x0)
    s.dim_v(2, 0, 10, x0 - 20, 100, foot=x0)
    s.dim_v(2, 0, 31, x0 - 30, 500, foot=x0)
    s.mark(2, ["PL20*600 ... 1000 Pos. Z2"], leader=(x0 + 50, 41))
    s.title("Z2", 1, x0 + 50, 70)
    # Z3: angle leg view, heel line 1.0 above the bottom
    x0 = 600
    s.part(3, along(x0, 0, [(0, 30), (31, 61), (62, 92)], 10, inner=(1.0,)))
    s.bolt(3, circles=[(x0 + 20, 5, 0.9), (x0 + 46, 5, 0.9), (x0 + 72, 5, 0.9)])
    s.dim_h(3, x0, x0 + 92, -10, 3000, foot=0)
    s.dim_h(3, x0, x0 + 20, -20, 200, foot=5)
    s.dim_h(3, x0, x0 + 46, -25, 1350, foot=5)
    s.dim_h(3, x0 + 72, x0 + 92, -20, 200, foot=5)
    s.dim_v(3, 0, 5, x0 - 10, 50, foot=x0)
    s.mark(3, ["L100*10 ... 3000 Pos. Z3"], leader=(x0 + 45, 10))
    s.title("Z3", 2, x0 + 45, 40)
    s.material_list([("Z1", "IPE200", "S355", "1", "6000"), ("Z2", "PL20*600", "S235", "1", "1000"),
                     ("Z3", "L100*10", "S235", "2", "3000")], 1, x=1000, y=0)
    s.scale_text("1:10", x=1000, y=-100)
    s.save(path)


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    sheet(os.path.join(out, "tekla_zlomy.dxf"))


if __name__ == "__main__":
    main()
