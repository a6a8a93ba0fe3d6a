#!/usr/bin/python3
"""Writes Tekla-style sheets of tubes and hollow sections for the engine tests
(block layout as in make_tekla.py).

tekla_rury.dxf, at 1:10:
  R1 CHS88.9*5 1000 long, the right end a saddle onto a tube of radius 100 mm
     (8 chords on each half of the end curve);
  R2 CHS76.1*4 1000 long, a vertical plate 8 thick pushed through it at
     mid-depth (seen in the view from above): slots 100 long at both ends and
     one 300 long in the middle (x 350..650);
  R3 CHS88.9*5 1000 long with the saddle of R1 and the start slot of R2:
     left to manual work.

tekla_jakly.dxf: J1, an RHS with an end box cut-out and a window in mid-length
(see sheet_hollow).

Usage: make_tekla_rury.py OUTDIR
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_tekla import Sheet  # noqa: E402


def saddle_chain(xe, y0, R, R2, n=8):
    """The saddle end curve at the right end xe of a tube view of radius R
    (drawn) fitted onto a tube of radius R2 (drawn): n chords bottom to top."""
    d = R2 - math.sqrt(R2 * R2 - R * R)
    pts = []
    for k in range(n + 1):
        v = -R + 2 * R * k / n
        u = d - (R2 - math.sqrt(R2 * R2 - v * v))
        pts.append((xe - u, y0 + R + v))
    return [(a[0], a[1], b[0], b[1]) for a, b in zip(pts, pts[1:])]


def slot_lines(x0, L, y0, H, slots, w=0.8):
    """Outline of a tube view x0..x0+L, y0..y0+H with slots of width w at
    mid-height; slots: (xa, xb) drawn from x0. End lines are split where a
    slot runs out at the end."""
    ya, yb = y0 + H / 2 - w / 2, y0 + H / 2 + w / 2
    lines = [(x0, y0, x0 + L, y0), (x0, y0 + H, x0 + L, y0 + H)]
    starts = [s for s in slots if s[0] <= 0]
    ends = [s for s in slots if s[1] >= L]
    for xe, has in ((x0, starts), (x0 + L, ends)):
        if has:
            lines += [(xe, y0, xe, ya), (xe, yb, xe, y0 + H)]
        else:
            lines.append((xe, y0, xe, y0 + H))
    for xa, xb in slots:
        lines += [(x0 + xa, ya, x0 + xb, ya), (x0 + xa, yb, x0 + xb, yb)]
        if xa > 0:
            lines.append((x0 + xa, ya, x0 + xa, yb))
        if xb < L:
            lines.append((x0 + xb, ya, x0 + xb, yb))
    return lines


def sheet_tubes(path):
    s = Sheet()
    # R1: saddle at the right end
    L, D = 100.0, 8.89
    lines = [(0, 0, L, 0), (0, D, L, D), (0, 0, 0, D)] + saddle_chain(L, 0, D / 2, 10.0)
    lines.append((0, D / 2, L, D / 2, "CENTER"))
    s.part(1, lines)
    s.dim_h(1, 0, L, -10, 1000, foot=0)
    s.mark(1, ["CHS88.9*5 ... 1000 Pos. R1"], leader=(30, D))
    s.title("R1", 1, 50, 30)
    # R2: the front view shows only the marks the plate leaves on the outline
    # (pieces of the outline, short ticks); the view from above, below it,
    # shows the slots of the vertical plate
    x0, H = 200.0, 7.61
    lines = [(x0, 0, x0 + 10, 0), (x0 + 10, 0, x0 + 90, 0), (x0 + 90, 0, x0 + L, 0),
             (x0, H, x0 + 10, H), (x0 + 10, H, x0 + 90, H), (x0 + 90, H, x0 + L, H),
             (x0, 0, x0, H), (x0 + L, 0, x0 + L, H),
             (x0 + 10, 0, x0 + 10, 0.1), (x0 + 90, H - 0.1, x0 + 90, H),
             (x0 + 35, 0, x0 + 35, 0.4), (x0 + 65, 0, x0 + 65, 0.4),
             (x0 + 35, H - 0.4, x0 + 35, H), (x0 + 65, H - 0.4, x0 + 65, H),
             (x0, H / 2, x0 + L, H / 2, "CENTER")]
    s.part(2, lines)
    s.dim_h(2, x0, x0 + L, -10, 1000, foot=0)
    s.mark(2, ["CHS76.1*4 ... 1000 Pos. R2"], leader=(x0 + 30, H))
    y2 = -30.0
    lines = slot_lines(x0, L, y2, H, [(0, 10), (35, 65), (90, 100)])
    lines.append((x0, y2 + H / 2, x0 + L, y2 + H / 2, "CENTER"))
    s.part(4, lines)
    s.dim_h(4, x0, x0 + L, y2 - 10, 1000, foot=y2)
    s.dim_h(4, x0 + 35, x0 + 65, y2 - 20, 300, foot=y2)
    s.title("R2", 2, x0 + 50, 30)
    # R3: the saddle of R1 and a start slot
    x0 = 400.0
    lines = slot_lines(x0, L, 0, D, [(0, 10)])
    lines = [ln for ln in lines if not (ln[0] == x0 + L and ln[2] == x0 + L)]
    lines += saddle_chain(x0 + L, 0, D / 2, 10.0)
    s.part(3, lines)
    s.dim_h(3, x0, x0 + L, -10, 1000, foot=0)
    s.mark(3, ["CHS88.9*5 ... 1000 Pos. R3"], leader=(x0 + 30, D))
    s.title("R3", 1, x0 + 50, 30)
    s.material_list([("R1", "CHS88.9*5", "S355", "1", "1000"), ("R2", "CHS76.1*4", "S355", "2", "1000"),
                     ("R3", "CHS88.9*5", "S355", "1", "1000")], 1, x=1400, y=0)
    s.scale_text("1:10", x=1400, y=-100)
    s.save(path)


def sheet_hollow(path):
    """J1 RHS200*100*8 1000 long at 1:10 (drawn 100 x 20, the view from above
    100 x 10 below it): at the start the top wall is cut away up to x 120
    except a strip 8 wide along the rear wall; a window 50..150 high through
    the front wall from x 400 to 600."""
    s = Sheet()
    H = "HIDDEN"
    # front view: walls 0.8 thick (drawn)
    front = [(0, 0, 100, 0), (0, 20, 100, 20), (0, 0, 0, 20), (100, 0, 100, 20),
             (0, 0.8, 100, 0.8, H),
             (0, 19.2, 12, 19.2), (12, 19.2, 12, 20), (12, 19.2, 100, 19.2, H),
             (40, 5, 60, 5), (40, 15, 60, 15), (40, 5, 40, 15), (60, 5, 60, 15)]
    s.part(1, front)
    s.dim_h(1, 0, 100, -10, 1000, foot=0)
    s.dim_h(1, 0, 12, 30, 120, foot=20)
    s.dim_h(1, 40, 60, 35, 200, foot=15)
    s.dim_v(1, 5, 15, -10, 100, foot=0)
    s.mark(1, ["RHS200*100*8 ... 1000 Pos. J1"], leader=(80, 20))
    # view from above, below the front view: depth 0 (front face) at its bottom
    y0 = -30.0
    top = [(0, y0, 100, y0), (0, y0 + 10, 100, y0 + 10), (0, y0, 0, y0 + 10), (100, y0, 100, y0 + 10),
           (0, y0 + 0.8, 12, y0 + 0.8), (0, y0 + 9.2, 12, y0 + 9.2), (12, y0, 12, y0 + 9.2),
           (12, y0 + 0.8, 100, y0 + 0.8, H), (12, y0 + 9.2, 100, y0 + 9.2, H),
           (40, y0, 40, y0 + 0.8, H), (60, y0, 60, y0 + 0.8, H)]
    s.part(2, top)
    s.dim_h(2, 0, 100, y0 - 10, 1000, foot=y0)
    s.title("J1", 1, 50, 45)
    s.material_list([("J1", "RHS200*100*8", "S355", "1", "1000")], 1, x=1400, y=0)
    s.scale_text("1:10", x=1400, y=-100)
    s.save(path)


def sheet_mitre(path):
    """M1 SHS100*100*5 1000 long at 1:10 (front view 100 x 10 drawn): the far
    end mitred 30 degrees about the front view's vertical, the front wall the
    longer one (the rear wall ends 100 tan 30 = 57.735 mm short, a hidden
    line); the rounded corners (radius 2 t = 10 mm) move the outline's long
    edges back by 10 tan 30 = 5.774 mm."""
    s = Sheet()
    w, roh = 5.7735, 0.5774
    s.part(1, [(0, 0, 100 - roh, 0), (0, 10, 100 - roh, 10), (0, 0, 0, 10), (100, 0, 100, 10),
               (100 - w, 0, 100 - w, 10, "HIDDEN")])
    s.dim_h(1, 0, 100, -10, 1000, foot=0)
    s.mark(1, ["SHS100*100*5 ... 1000 Pos. M1"], leader=(50, 10))
    s.title("M1", 1, 50, 30)
    s.material_list([("M1", "SHS100*100*5", "S355", "1", "1000")], 1, x=1400, y=0)
    s.scale_text("1:10", x=1400, y=-100)
    s.save(path)


def bent_lines(legs, D, n=8):
    """Outline of a tube bent in the drawing plane (mm at 1:1): legs is the
    list of axis pieces ("r", (x0, y0), (x1, y1)) and ("o", centre, radius,
    a0, a1 in degrees); cross lines at the tube ends and at every boundary."""
    R = D / 2
    lines = []
    for leg in legs:
        if leg[0] == "r":
            (x0, y0), (x1, y1) = leg[1], leg[2]
            L = math.hypot(x1 - x0, y1 - y0)
            nx, ny = -(y1 - y0) / L * R, (x1 - x0) / L * R
            lines += [(x0 + nx, y0 + ny, x1 + nx, y1 + ny), (x0 - nx, y0 - ny, x1 - nx, y1 - ny),
                      (x0 + nx, y0 + ny, x0 - nx, y0 - ny), (x1 + nx, y1 + ny, x1 - nx, y1 - ny)]
        else:
            (cx, cy), ra, a0, a1 = leg[1], leg[2], leg[3], leg[4]
            for rr in (ra + R, ra - R):
                pts = [(cx + rr * math.cos(math.radians(a0 + (a1 - a0) * k / n)),
                        cy + rr * math.sin(math.radians(a0 + (a1 - a0) * k / n))) for k in range(n + 1)]
                lines += [(a[0], a[1], b[0], b[1]) for a, b in zip(pts, pts[1:])]
    return lines


def sheet_bent(path):
    """B1 CHS42.4*4 drawn at 1:5 bent twice in the drawing plane: 200 along
    x, 90 degrees counter-clockwise about (200, 100) with axis radius 100, 150
    up, 90 degrees clockwise about (400, 250), 200 along x (mm). Developed
    length 550 + 100 pi = 864.16; bends at 278.54 (+90) and 585.62 (-90),
    inner radius 78.8. Cross lines at the boundaries are drawn once."""
    s = Sheet()
    legs = [("r", (0, 0), (200, 0)), ("o", (200, 100), 100, -90, 0), ("r", (300, 100), (300, 250)),
            ("o", (400, 250), 100, 180, 90), ("r", (400, 350), (600, 350))]
    k = 0.2
    seen, lines = set(), []
    for ln in bent_lines(legs, 42.4):
        key = tuple(round(v * k, 4) for v in ln)
        rev = (key[2], key[3], key[0], key[1])
        if key in seen or rev in seen:
            continue
        seen.add(key)
        lines.append(key)
    s.part(1, lines)
    s.dim_h(1, 0, 40, -20, 200, foot=0)
    s.mark(1, ["CHS42.4*4 ... 864 Pos. B1"], leader=(20, 5))
    s.title("B1", 1, 60, 90)
    s.material_list([("B1", "CHS42.4*4", "S355", "1", "864")], 1, x=1400, y=0)
    s.scale_text("1:5", x=1400, y=-100)
    s.save(path)


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    sheet_tubes(os.path.join(out, "tekla_rury.dxf"))
    sheet_hollow(os.path.join(out, "tekla_jakly.dxf"))
    sheet_mitre(os.path.join(out, "tekla_pokos.dxf"))
    sheet_bent(os.path.join(out, "tekla_ohyb.dxf"))


if __name__ == "__main__":
    main()
