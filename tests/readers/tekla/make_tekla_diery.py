#!/usr/bin/python3
"""Writes a Tekla-style sheet of hole shapes and hole notes for the end-to-end
tests (block layout as in make_tekla.py). Every view is drawn at 1:5.

tekla_diery.dxf:
  Z1 PL10*200 600 long, four Ø18 holes at x 100/500, y 50/150; a free text
     "M16 ISO 10642" whose leader starts in one of them (a countersunk screw
     of the Tekla catalogue: every Ø18 hole countersunk 29.09 x 10.56, 90°);
  Z2 the same plate with the text "DIN 7991 M16" (a screw the verified
     catalogue lacks: the part goes to manual work);
  Z3 PL10*200 600 long with slots and other hole shapes: a slot 18 x 38 along
     x at (150, 100) and one along y at (450, 100), each a closed outline of
     chords; a hatch-filled Ø22 hole at (300, 50); a Ø20 hole drawn as two
     half-circle arcs of the outline at (300, 150); marks "2*D18(18x38)",
     "D22", "D20";
  Z4 L100*10 1000 long, heel at the bottom, a Ø16 hole at x 250, y 50 with
     the note "Závit M16" (a threaded hole M16);
  Z5 L100*10 1000 long whose holes are drawn only as hidden-hole crosses at
     x 250 and 750, y 50, with the mark "2*D18".

Usage: make_tekla_diery.py OUTDIR
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_tekla import Sheet  # noqa: E402

S = 5.0  # mm per drawn unit


def stadium(cx, cy, d, slot, along_x=True, n=8):
    """Closed outline of a slot: two straight sides and two half circles of n
    chords each (drawn units)."""
    r, e = d / 2.0, slot / 2.0
    pts = []
    for end, a0 in ((e, -90.0), (-e, 90.0)):
        for k in range(n + 1):
            a = math.radians(a0 + 180.0 * k / n)
            pts.append((end + r * math.cos(a), r * math.sin(a)))
    if not along_x:
        pts = [(-y, x) for (x, y) in pts]
    pts = [(cx + x, cy + y) for (x, y) in pts]
    return [(pts[i][0], pts[i][1], pts[(i + 1) % len(pts)][0], pts[(i + 1) % len(pts)][1])
            for i in range(len(pts))]


def cross(cx, cy, a, b):
    return [(cx, cy - b, cx, cy - a), (cx, cy + a, cx, cy + b),
            (cx - b, cy, cx - a, cy), (cx + a, cy, cx + b, cy)]


def plate(s, view, x0, pos, note=None, holes=True):
    """A plate 600 x 200 (drawn 120 x 40) with four Ø18 holes."""
    s.rect(view, x0, 0, x0 + 120, 40)
    bolt = s.name("Bolt", view)
    b = s.block(bolt)
    for hx, hy in ((20, 10), (20, 30), (100, 10), (100, 30)):
        b.add_circle((x0 + hx, hy), 18 / S / 2)
    s.dim_h(view, x0, x0 + 120, -10, 600, foot=0)
    s.dim_h(view, x0, x0 + 20, -20, 100, foot=10)
    s.dim_h(view, x0 + 100, x0 + 120, -20, 100, foot=10)
    s.dim_v(view, 0, 10, x0 - 10, 50, foot=x0)
    s.dim_v(view, 10, 30, x0 - 10, 100, foot=x0)
    if note:
        s.mark(view, [note], leader=(x0 + 20, 10), kind="Text")
    s.mark(view, [f"PL10*200 ... 600 Pos. {pos}"], leader=(x0 + 60, 40))
    s.title(pos, 1, x0 + 60, 60)


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    s = Sheet()
    plate(s, 1, 0, "Z1", "M16 ISO 10642")
    plate(s, 2, 200, "Z2", "DIN 7991 M16")

    # Z3: slots, a hatch fill and a hole of the outline
    x0 = 400
    s.part(3, [(x0, 0, x0 + 120, 0), (x0 + 120, 0, x0 + 120, 40), (x0 + 120, 40, x0, 40), (x0, 40, x0, 0)],
           arcs=[(x0 + 60, 30, 2.0, 240, 60), (x0 + 60, 30, 2.0, 60, 240)])
    s.bolt(3, lines=stadium(x0 + 30, 20, 18 / S, 20 / S, True))
    s.bolt(3, lines=stadium(x0 + 90, 20, 18 / S, 20 / S, False))
    s.bolt(3, hatch_disc=(x0 + 60, 10, 22 / S / 2))
    s.dim_h(3, x0, x0 + 120, -10, 600, foot=0)
    s.dim_h(3, x0, x0 + 30, -20, 150, foot=20)
    s.dim_h(3, x0 + 90, x0 + 120, -20, 150, foot=20)
    s.dim_v(3, 0, 20, x0 - 10, 100, foot=x0)
    s.mark(3, ["2*D18(18x38)"], leader=(x0 + 30, 22))
    s.mark(3, ["D22"], leader=(x0 + 60, 12))
    s.mark(3, ["D20"], leader=(x0 + 60, 32))
    s.mark(3, ["PL10*200 ... 600 Pos. Z3"], leader=(x0 + 60, 40))
    s.title("Z3", 1, x0 + 60, 60)

    # Z4: angle with a threaded hole (leg 100 drawn 20, heel line 2 above the bottom)
    x0 = 600
    s.part(4, [(x0, 0, x0 + 200, 0), (x0 + 200, 0, x0 + 200, 20), (x0 + 200, 20, x0, 20), (x0, 20, x0, 0),
               (x0, 2, x0 + 200, 2)])
    bolt = s.name("Bolt", 4)
    b = s.block(bolt)
    b.add_circle((x0 + 50, 10), 16 / S / 2)
    s.dim_h(4, x0, x0 + 200, -10, 1000, foot=0)
    s.dim_h(4, x0, x0 + 50, -20, 250, foot=10)
    s.dim_v(4, 0, 10, x0 - 10, 50, foot=x0)
    s.mark(4, ["Závit M16"], leader=(x0 + 50, 10), kind="Text")
    s.mark(4, ["L100*10 ... 1000 Pos. Z4"], leader=(x0 + 100, 20))
    s.title("Z4", 1, x0 + 100, 40)

    # Z5: angle whose holes are only crosses
    x0 = 900
    s.part(5, [(x0, 0, x0 + 200, 0), (x0 + 200, 0, x0 + 200, 20), (x0 + 200, 20, x0, 20), (x0, 20, x0, 0),
               (x0, 2, x0 + 200, 2)])
    s.bolt(5, lines=cross(x0 + 50, 10, 1.2, 3.6))
    s.bolt(5, lines=cross(x0 + 150, 10, 1.2, 3.6))
    s.dim_h(5, x0, x0 + 200, -10, 1000, foot=0)
    s.dim_h(5, x0, x0 + 50, -20, 250, foot=10)
    s.dim_h(5, x0 + 150, x0 + 200, -20, 250, foot=10)
    s.dim_v(5, 0, 10, x0 - 10, 50, foot=x0)
    s.mark(5, ["2*D18"], leader=(x0 + 50, 12))
    s.mark(5, ["L100*10 ... 1000 Pos. Z5"], leader=(x0 + 100, 20))
    s.title("Z5", 1, x0 + 100, 40)

    s.material_list([("Z1", "PL10*200", "S235", "1", "600"), ("Z2", "PL10*200", "S235", "1", "600"),
                     ("Z3", "PL10*200", "S235", "1", "600"), ("Z4", "L100*10", "S235", "1", "1000"),
                     ("Z5", "L100*10", "S235", "1", "1000")], 1, x=1400, y=0)
    s.scale_text("1:5", x=1400, y=-100)
    s.save(os.path.join(out, "tekla_diery.dxf"))


if __name__ == "__main__":
    main()
