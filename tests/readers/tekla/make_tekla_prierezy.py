#!/usr/bin/python3
"""Writes a Tekla-style sheet of I and U sections with web cut-outs, notches
and a narrowed flange, each position's NC1 known from its model (see
sheet_sections).

Usage: make_tekla_prierezy.py OUTDIR
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_tekla import Sheet  # noqa: E402


def sheet_sections(path):
    """F1 an IPE200 2000 long at 1:10: a web cut-out 200 x 50 under the top
    flange at x 800..1000 (IK v, y 141.5..191.5); a view from below, drawn
    above the web view, with a notch 100 x 20 in the bottom flange's edge
    y = 0 at x 500..600, and hidden lines of the top flange 10 and 90 from its
    edge over the whole length (the top flange narrowed to y 10..90).
    F2 a UPE200 1500 long at 1:10: front view with the flange edges drawn,
    the top flange's edges of a notch in its tip drawn across the flange
    thickness at x 700 and 800; the view from above with that notch, 30 deep
    from the free edge (the back at the top of the view, next to the front
    view)."""
    s = Sheet()
    # F1 web view 1: 200 x 20, flange lines 0.85 inside
    cut = [(80, 19.15, 80, 14.15), (80, 14.15, 100, 14.15), (100, 14.15, 100, 19.15)]
    s.part(1, [(0, 0, 200, 0), (200, 0, 200, 20), (200, 20, 0, 20), (0, 20, 0, 0),
               (0, 0.85, 200, 0.85), (0, 19.15, 200, 19.15)] + cut)
    s.dim_h(1, 0, 200, -10, 2000, foot=0)
    s.dim_h(1, 0, 80, 30, 800, foot=19.15)
    s.dim_h(1, 80, 100, 30, 200, foot=19.15)
    s.mark(1, ["IPE200 ... 2000 Pos. F1"], leader=(30, 20))
    # F1 view from below, above the web view: 200 x 10 at y 40..50
    y0 = 40
    near = [(0, y0, 50, y0), (50, y0, 50, y0 + 2), (50, y0 + 2, 60, y0 + 2), (60, y0 + 2, 60, y0),
            (60, y0, 200, y0), (200, y0, 200, y0 + 10), (200, y0 + 10, 0, y0 + 10), (0, y0 + 10, 0, y0)]
    far = [(0, y0 + y, 200, y0 + y, "HIDDEN") for y in (1.0, 4.72, 5.28, 9.0)]
    s.part(2, near + far)
    s.dim_h(2, 0, 200, y0 + 20, 2000, foot=y0 + 10)
    s.dim_h(2, 0, 50, y0 - 10, 500, foot=y0)
    s.dim_h(2, 50, 60, y0 - 10, 100, foot=y0)
    s.title("F1", 1, 100, 70)
    # F2 web view 3: 150 x 20 at x 300, flange lines 1.1 inside
    x0 = 300
    s.part(3, [(x0, 0, x0 + 150, 0), (x0 + 150, 0, x0 + 150, 20), (x0 + 150, 20, x0, 20), (x0, 20, x0, 0),
               (x0, 1.1, x0 + 150, 1.1), (x0, 18.9, x0 + 150, 18.9),
               (x0 + 70, 18.9, x0 + 70, 20), (x0 + 80, 18.9, x0 + 80, 20)])
    s.dim_h(3, x0, x0 + 150, -10, 1500, foot=0)
    s.dim_h(3, x0, x0 + 70, 30, 700, foot=20)
    s.dim_h(3, x0 + 70, x0 + 80, 30, 100, foot=20)
    s.mark(3, ["UPE200 ... 1500 Pos. F2"], leader=(x0 + 30, 20))
    # F2 view from above, below the web view (European projection: the far
    # side, the back, next to the front view): 150 x 8 at y -30..-22, the web
    # line (hidden) 0.6 below the back at the top, the notch in the free edge
    y0 = -30
    s.part(4, [(x0, y0, x0 + 70, y0), (x0 + 70, y0, x0 + 70, y0 + 3), (x0 + 70, y0 + 3, x0 + 80, y0 + 3),
               (x0 + 80, y0 + 3, x0 + 80, y0), (x0 + 80, y0, x0 + 150, y0), (x0 + 150, y0, x0 + 150, y0 + 8),
               (x0 + 150, y0 + 8, x0, y0 + 8), (x0, y0 + 8, x0, y0),
               (x0, y0 + 7.4, x0 + 150, y0 + 7.4, "HIDDEN")])
    s.dim_h(4, x0, x0 + 150, y0 - 20, 1500, foot=y0)
    s.dim_h(4, x0, x0 + 70, y0 - 15, 700, foot=y0)
    s.dim_h(4, x0 + 70, x0 + 80, y0 - 15, 100, foot=y0)
    s.title("F2", 1, x0 + 75, 40)
    s.material_list([("F1", "IPE200", "S355", "1", "2000"), ("F2", "UPE200", "S235", "1", "1500")], 1,
                    x=700, y=0)
    s.scale_text("1:10", x=700, y=-100)
    s.save(path)


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    sheet_sections(os.path.join(out, "tekla_prierezy.dxf"))


if __name__ == "__main__":
    main()
