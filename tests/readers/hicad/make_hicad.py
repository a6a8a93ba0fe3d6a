#!/usr/bin/python3
"""Writes HiCAD-style part sheets from small part models (run with Debian's
python3-ezdxf: /usr/bin/python3 make_hicad.py [output folder]; the benchmark
sheet of 20 parts: make_hicad.py --bench bench/hicad; the sheets drawn from the other side of
the DSTV position: make_hicad.py --dstv <folder>; a view number beyond any integer type:
make_hicad.py --velke-cislo <folder>; broken views beside a good part:
make_hicad.py --nepriatelske <folder>).

A sheet is drawn the way HiCAD exports it: every view is a geometry block
_ANS<nnnn>_ (part edges on LE_ALL, hidden edges on LE_HIDDEN, zig-zag break
lines as polylines on layer 0) and an annotation block VIEW_<n>_ that holds
the geometry and a PART block with one block per dimension (_D…: value text,
dimension line, two extension lines) and per label (SHAPE…: texts and leader
lines). The part label reads "(count x) profile - length position". Views are
true size between breaks; a broken view leaves 50 drawn units between the
segments it shows.

Beside every drawing <name>.dxf the script writes <name>.json: the part
models the drawing was made from, with what its NC1 files must say (profile,
length, holes with face, x, y and diameter, slots, header angles).
"""
import json
import math
import os
import sys

import ezdxf

GAP = 50.0


class Sheet:
    def __init__(self):
        self.doc = ezdxf.new("R2000")
        for name in ("LE_ALL", "LE_HIDDEN", "DIM49", "TXT"):
            self.doc.layers.add(name)
        self.msp = self.doc.modelspace()
        self.n_view = 0
        self.n_blk = 0
        self.parts = []

    def blk(self, prefix):
        self.n_blk += 1
        return self.doc.blocks.new("%s%03d" % (prefix, self.n_blk))

    def dim(self, a, b, y, value, vertical=False):
        """A dimension block. Horizontal: feet at x=a and x=b, dimension line
        at height y. Vertical: feet at y=a and y=b, dimension line at x=y."""
        d = self.blk("_D")
        text = ("%.1f" % value).rstrip("0").rstrip(".")
        if not vertical:
            d.add_text(text, dxfattribs={"insert": ((a + b) / 2, y + 1), "layer": "DIM49", "height": 3.5})
            d.add_line((a, y), (b, y), dxfattribs={"layer": "DIM49"})
            d.add_line((a, y - 5), (a, y + 2), dxfattribs={"layer": "DIM49"})
            d.add_line((b, y - 5), (b, y + 2), dxfattribs={"layer": "DIM49"})
        else:
            d.add_text(text, dxfattribs={"insert": (y - 2, (a + b) / 2), "layer": "DIM49", "height": 3.5,
                                         "rotation": 90})
            d.add_line((y, a), (y, b), dxfattribs={"layer": "DIM49"})
            d.add_line((y - 2, a), (y + 5, a), dxfattribs={"layer": "DIM49"})
            d.add_line((y - 2, b), (y + 5, b), dxfattribs={"layer": "DIM49"})
        return d.name

    def label(self, texts, leader=None):
        s = self.blk("SHAPE")
        x, y = leader[1] if leader else (0.0, 0.0)
        if leader:
            s.add_line(leader[0], leader[1], dxfattribs={"layer": "TXT"})
            s.add_line(leader[1], (leader[1][0] + 40, leader[1][1]), dxfattribs={"layer": "TXT"})
        for i, t in enumerate(texts):
            s.add_text(t, dxfattribs={"insert": (x + 2 + i * 30, y + 1), "layer": "TXT", "height": 3.5})
        return s.name

    def view(self, draw, dims=(), labels=()):
        """Adds one view: draw(block) draws its geometry; dims and labels are
        block names made by dim() and label()."""
        self.n_view += 1
        n = self.n_view
        g = self.doc.blocks.new("_ANS%04d_%d" % (n, n))
        draw(g)
        part = self.doc.blocks.new("PART_%d" % n)
        for name in list(dims) + list(labels):
            part.add_blockref(name, (0, 0))
        v = self.doc.blocks.new("VIEW_%d_%d" % (n, n))
        v.add_blockref(g.name, (0, 0))
        v.add_blockref(part.name, (0, 0))
        dvi = self.doc.blocks.new("DVI_FIGURE_%d" % n)
        dvi.add_blockref(v.name, (0, 0))
        self.msp.add_blockref(dvi.name, (0, 0))
        self.msp.add_blockref(g.name, (0, 0))
        return n

    def save(self, folder, name):
        self.doc.header["$ACADVER"] = "AC1015"
        self.doc.saveas(os.path.join(folder, name + ".dxf"))
        with open(os.path.join(folder, name + ".json"), "w", encoding="utf-8") as f:
            json.dump({"diely": self.parts}, f, ensure_ascii=False, indent=1, sort_keys=True)


class Stretches:
    """Real x intervals a view shows, placed from drawn x0 on with GAP
    between them: drawn x of a real x."""

    def __init__(self, x0, shown):
        self.shown = shown
        self.start = []
        x = x0
        for a, b in shown:
            self.start.append(x)
            x += (b - a) + GAP
        self.x_end = x - GAP

    def dx(self, x):
        for (a, b), s in zip(self.shown, self.start):
            if a - 1e-9 <= x <= b + 1e-9:
                return s + (x - a)
        raise ValueError("x %s not shown" % x)

    def lines(self, blk, x_from, x_to, y, layer):
        """A line along the part from real x_from to x_to at drawn height y,
        cut at the breaks."""
        for a, b in self.shown:
            lo, hi = max(a, x_from), min(b, x_to)
            if hi - lo > 1e-9:
                blk.add_line((self.dx(lo), y), (self.dx(hi), y), dxfattribs={"layer": layer})

    def breaks(self, blk, y0, y1):
        for (a, b), s in zip(self.shown, self.start):
            for x, first in ((s, True), (s + (b - a), False)):
                if (first and a == self.shown[0][0]) or (not first and b == self.shown[-1][1]):
                    continue
                m = (y0 + y1) / 2
                blk.add_polyline2d([(x, y0 - 2), (x, m - 10), (x + 3, m - 5), (x - 3, m + 5), (x, m + 10),
                                    (x, y1 + 2)], dxfattribs={"layer": "0"})


def circle(blk, x, y, d, hidden=False):
    blk.add_circle((x, y), d / 2.0, dxfattribs={"layer": "LE_HIDDEN" if hidden else "LE_ALL"})


def slot(blk, cx, cy, w, length):
    """A slot along x: end-arc centres `length` apart, width w."""
    r = w / 2.0
    a, b = cx - length / 2.0, cx + length / 2.0
    blk.add_polyline2d([(a, cy + r, 0, 0, 1), (a, cy - r, 0, 0, 0), (b, cy - r, 0, 0, 1), (b, cy + r, 0, 0, 0)],
                       format="xyseb", close=True, dxfattribs={"layer": "LE_ALL"})


def rect(blk, x0, y0, x1, y1, layer="LE_ALL"):
    for p, q in (((x0, y0), (x1, y0)), ((x1, y0), (x1, y1)), ((x1, y1), (x0, y1)), ((x0, y1), (x0, y0))):
        blk.add_line(p, q, dxfattribs={"layer": layer})


def hole(face, x, y, d):
    return {"plocha": face, "x": x, "y": y, "d": d}


def model(poz, count, profile, nc1_profile, code, length, holes=(), slots=(), angles=(0, 0, 0, 0), extra=None):
    m = {"pozicia": poz, "pocet": count, "profil": profile, "nc1_profil": nc1_profile, "kod": code,
         "dlzka": length, "diery": list(holes), "sloty": list(slots), "uhly": list(angles)}
    if extra:
        m.update(extra)
    return m


def chain(sheet, xs_real, st, y, oy):
    """A chain of horizontal dimensions between consecutive real x values."""
    return [sheet.dim(st.dx(a), st.dx(b), oy + y, b - a) for a, b in zip(xs_real, xs_real[1:])]


# ------------------------------------------------------------------ parts

def plate(sheet, ox, oy, poz="P1"):
    """FL 200x10, 600 long: four holes Ø18, one slot 22 wide with centres 40
    apart; the thickness view below it has nothing to read."""
    L, W, t = 600.0, 200.0, 10.0
    holes = [(50, 50), (50, 150), (550, 50), (550, 150)]
    st = Stretches(ox, [(0, L)])

    def draw(b):
        rect(b, ox, oy, ox + L, oy + W)
        for x, y in holes:
            circle(b, ox + x, oy + y, 18)
        slot(b, ox + 300, oy + 100, 22, 40)

    dims = chain(sheet, [0, 50, 550, L], st, W + 20, oy) + [sheet.dim(ox, ox + L, oy + W + 40, L)]
    dims += [sheet.dim(oy, oy + 50, ox - 20, 50, vertical=True), sheet.dim(oy + 50, oy + 150, ox - 20, 100, vertical=True)]
    labels = [sheet.label(["(2x) FL 200x10 - 600 " + poz], ((ox + 300, oy + W), (ox + 320, oy + W + 60))),
              sheet.label(["4x Ø18"], ((ox + 50, oy + 150), (ox + 80, oy + W + 10))),
              sheet.label(["Langloch 22x40"], ((ox + 300, oy + 100), (ox + 330, oy + W + 10)))]
    sheet.view(draw, dims, labels)

    def draw_edge(b):
        rect(b, ox, oy - 40, ox + L, oy - 40 + t)

    sheet.view(draw_edge, [sheet.dim(ox, ox + L, oy - 60, L)])
    sheet.parts.append(model(poz, 2, "FL 200x10", "FL200x10", "B", L,
                             holes=[hole("v", x, y, 18) for x, y in holes],
                             slots=[{"plocha": "v", "x": 300, "y": 100, "d": 22, "slot": 40, "slot_y": 0}]))


def ipe(sheet, ox, oy, poz="B1", L=6000.0, shown=((0, 800), (5200, 6000)), cut=35.0, break_dims=True, web=None,
        durch=False, extra_marks=(), tf_drawn=None):
    """IPE200 shortened by one break; web holes Ø22 at both ends, two flange
    holes Ø18 in the top flange, the right end cut slanted in the web plane
    (bottom edge `cut` shorter than the top edge). With `durch` the flange
    holes are two pairs drilled through both flanges ("durchbohren"), their
    edges marked in both flange bands of the web view; `extra_marks`: x of
    top-flange hole edges the web view shows without a hole anywhere;
    `tf_drawn`: the flange thickness the web view draws."""
    H, B, tw, tf = 200.0, 100.0, 5.6, 8.5
    st = Stretches(ox, list(shown))
    xe = st.x_end
    if web is None:
        web = [(100, 70), (100, 130), (5900, 70), (5900, 130)] if L > 5000 else [(100, 70), (100, 130)]
    fl_xs = [400.0, 600.0] if durch else [400.0]

    def draw_web(b):
        for y in (0.0, H):
            st.lines(b, 0, L - (cut if y == 0 else 0), oy + y, "LE_ALL")
        td = tf_drawn if tf_drawn else tf
        for y in (td, H - td):
            st.lines(b, 0, L - cut * (1 - y / H), oy + y, "LE_ALL")
        b.add_line((ox, oy), (ox, oy + H), dxfattribs={"layer": "LE_ALL"})
        b.add_line((xe - cut, oy), (xe, oy + H), dxfattribs={"layer": "LE_ALL"})
        st.breaks(b, oy, oy + H)
        for x, y in web:
            circle(b, st.dx(x), oy + y, 22)
        # the flange holes seen edge-on: their two edges in the top flange band
        for fx in fl_xs:
            for x in (fx - 9, fx + 9):
                b.add_line((st.dx(x), oy + H - tf), (st.dx(x), oy + H), dxfattribs={"layer": "LE_HIDDEN"})
                if durch:
                    b.add_line((st.dx(x), oy), (st.dx(x), oy + tf), dxfattribs={"layer": "LE_HIDDEN"})
        for x in extra_marks:
            b.add_line((st.dx(x), oy + H - tf), (st.dx(x), oy + H), dxfattribs={"layer": "LE_HIDDEN"})

    xs = [0, 100] + ([5900] if L > 5000 else []) + [L]
    dims = chain(sheet, xs, st, H + 20, oy) if break_dims else []
    dims += [sheet.dim(ox, xe, oy + H + 40, L),
             sheet.dim(oy, oy + 70, ox - 20, 70, vertical=True), sheet.dim(oy + 70, oy + 130, ox - 20, 60, vertical=True)]
    labels = [sheet.label(["(1x) IPE200 - %g %s" % (L, poz)], ((ox + 200, oy + H), (ox + 220, oy + H + 60))),
              sheet.label(["Ø22"], ((st.dx(100), oy + 130), (st.dx(100) + 30, oy + H + 10)))]
    sheet.view(draw_web, dims, labels)

    fy = oy - 40 - B  # flange view below the web view, same x

    def draw_flange(b):
        for y in (0.0, B):
            st.lines(b, 0, L, fy + y, "LE_ALL")
        for y in (B / 2 - tw / 2, B / 2 + tw / 2):
            st.lines(b, 0, L - cut, fy + y, "LE_HIDDEN")
        b.add_line((ox, fy), (ox, fy + B), dxfattribs={"layer": "LE_ALL"})
        b.add_line((xe, fy), (xe, fy + B), dxfattribs={"layer": "LE_ALL"})
        st.breaks(b, fy, fy + B)
        for fx in fl_xs:
            for y in (25, 75):
                circle(b, st.dx(fx), fy + y, 18)

    fdims = chain(sheet, [0] + fl_xs, st, -20, fy)
    fx = fl_xs[0]
    flabels = [sheet.label(["%dx Ø18" % (2 * len(fl_xs)) + (" durchbohren" if durch else "")],
                           ((st.dx(fx), fy + 25), (st.dx(fx) + 30, fy - 10)))]
    sheet.view(draw_flange, fdims, flabels)
    # the web end angle: negative when the bottom edge is the shorter one
    angle = -round(math.degrees(math.atan(cut / H)), 2) if cut else 0.0
    sheet.parts.append(model(poz, 1, "IPE200", "IPE200", "I", L,
                             holes=[hole("v", x, y, 22) for x, y in web] +
                                   [hole(f, fx, B - y, 18) for fx in fl_xs for f in (("o", "u") if durch else ("o",))
                                    for y in (25, 75)],
                             angles=(0, angle, 0, 0)))


def upn_from_back(sheet, ox, oy, poz="C1"):
    """UPN160, 2400 long, drawn from its back: the inner flange faces are
    hidden lines; the flange view below shows the web line at its bottom
    edge. Web holes Ø18 at both ends, the same pattern at each end."""
    L, H, B, tw, tf = 2400.0, 160.0, 65.0, 7.5, 10.5
    st = Stretches(ox, [(0, L)])
    web = [(60, 40), (60, 120), (2340, 40), (2340, 120)]

    def draw(b):
        rect(b, ox, oy, ox + L, oy + H)
        for y in (tf, H - tf):
            b.add_line((ox, oy + y), (ox + L, oy + y), dxfattribs={"layer": "LE_HIDDEN"})
        for x, y in web:
            circle(b, ox + x, oy + y, 18)

    dims = chain(sheet, [0, 60, 2340, L], st, H + 20, oy) + [sheet.dim(ox, ox + L, oy + H + 40, L)]
    dims += [sheet.dim(oy, oy + 40, ox - 20, 40, vertical=True), sheet.dim(oy + 40, oy + 120, ox - 20, 80, vertical=True)]
    labels = [sheet.label(["(4x) UPN160 - 2400 " + poz], ((ox + 300, oy + H), (ox + 320, oy + H + 60))),
              sheet.label(["4x Ø18"], ((ox + 60, oy + 120), (ox + 90, oy + H + 10)))]
    sheet.view(draw, dims, labels)
    fy = oy - 40 - B

    def draw_flange(b):
        rect(b, ox, fy, ox + L, fy + B)
        b.add_line((ox, fy + tw), (ox + L, fy + tw), dxfattribs={"layer": "LE_ALL"})

    sheet.view(draw_flange, [sheet.dim(ox, ox + L, fy - 20, L)])
    sheet.parts.append(model(poz, 4, "UPN160", "UPN160", "U", L, holes=[hole("v", x, y, 18) for x, y in web],
                             extra={"od_chrbta": True}))


def angle(sheet, ox, oy, poz="L1"):
    """L80x8, 1200 long, heel at the bottom of the first leg's view; at the
    left end the heel is notched 40 long and 30 deep into both legs; one
    hole Ø18 in each leg."""
    L, A, t = 1200.0, 80.0, 8.0
    st = Stretches(ox, [(0, L)])
    n1, nd = 40.0, 30.0

    def leg(b, y0, x_hole):
        ln = lambda p, q: b.add_line((ox + p[0], y0 + p[1]), (ox + q[0], y0 + q[1]), dxfattribs={"layer": "LE_ALL"})
        ln((n1, 0), (L, 0))
        ln((L, 0), (L, A))
        ln((L, A), (0, A))
        ln((0, A), (0, nd))
        ln((0, nd), (n1, nd))
        ln((n1, nd), (n1, 0))
        ln((n1, t), (L, t))
        circle(b, ox + x_hole, y0 + 45, 18)

    dims = chain(sheet, [0, n1, 100, L], st, A + 20, oy) + [sheet.dim(ox, ox + L, oy + A + 40, L)]
    dims += [sheet.dim(oy, oy + nd, ox - 20, nd, vertical=True), sheet.dim(oy + nd, oy + 45, ox - 20, 15, vertical=True)]
    labels = [sheet.label(["(1x) L80x8 - 1200 " + poz], ((ox + 300, oy + A), (ox + 320, oy + A + 60))),
              sheet.label(["Ø18"], ((ox + 100, oy + 45), (ox + 130, oy + A + 10)))]
    sheet.view(lambda b: leg(b, oy, 100), dims, labels)
    uy = oy - 40 - A
    udims = chain(sheet, [0, 1100, L], st, -20, uy)
    sheet.view(lambda b: leg(b, uy, 1100), udims, [sheet.label(["Ø18"], ((ox + 1100, uy + 45), (ox + 1130, uy - 10)))])
    sheet.parts.append(model(poz, 1, "L80x8", "L80x8", "L", L,
                             holes=[hole("v", 100, 45, 18), hole("u", 1100, 45, 18)],
                             extra={"zarez": [n1, nd]}))


def tube(sheet, ox, oy, poz="R1"):
    """RO 60.3x4, 900 long to the tips of its right end, which is fitted
    ("anpassen") onto a tube of radius 50: the end is drawn as an arc of
    that radius centred on the axis."""
    D, Rs = 60.3, 50.0
    R = D / 2
    L = 900.0
    tip = L
    cx = tip + math.sqrt(Rs * Rs - R * R)

    def draw(b):
        xe = ox + tip
        b.add_line((ox, oy), (xe, oy), dxfattribs={"layer": "LE_ALL"})
        b.add_line((ox, oy + D), (xe, oy + D), dxfattribs={"layer": "LE_ALL"})
        b.add_line((ox, oy), (ox, oy + D), dxfattribs={"layer": "LE_ALL"})
        a = math.degrees(math.asin(R / Rs))
        b.add_arc((ox + cx, oy + R), Rs, 180 - a, 180 + a, dxfattribs={"layer": "LE_ALL"})

    dims = [sheet.dim(ox, ox + tip, oy + D + 20, L)]
    labels = [sheet.label(["(3x) RO 60.3x4 - 900 " + poz], ((ox + 300, oy + D), (ox + 320, oy + D + 50))),
              sheet.label(["anpassen an RO 100"], ((ox + tip - 5, oy + R), (ox + tip + 20, oy + D + 30)))]
    sheet.view(draw, dims, labels)
    sheet.parts.append(model(poz, 3, "RO 60.3x4", "CHS60.3x4", "RO", L, extra={"sedlo": True}))


def plate_simple(sheet, ox, oy, poz, holes, dims, texts=("4x Ø18",), L=600.0, W=200.0, profile="FL 200x10"):
    """FL 200x10 face view with the given holes (x, y, d) and horizontal
    dimensions (drawn foot a, drawn foot b, value) relative to the view."""

    def draw(b):
        rect(b, ox, oy, ox + L, oy + W)
        for x, y, d in holes:
            circle(b, ox + x, oy + y, d)

    ds = [sheet.dim(ox + a, ox + b, oy + W + 20, v) for a, b, v in dims]
    labels = [sheet.label(["(1x) %s - %g %s" % (profile, L, poz)], ((ox + 300, oy + W), (ox + 320, oy + W + 60)))]
    labels += [sheet.label([t], ((ox + holes[0][0], oy + holes[0][1]), (ox + 80, oy + W + 10))) for t in texts]
    return sheet.view(draw, ds, labels)


def faults(sheet):
    """One part per fault the reader must report."""
    full = [(0, 50, 50), (50, 600, 550)]
    ends = [(0, 50, 50), (50, 550, 500), (550, 600, 50)]
    # a dimension that contradicts the drawing: the hole is drawn at 50, dimensioned 60
    plate_simple(sheet, 0, 0, "K1", [(50, 100, 18)], [(0, 50, 60), (50, 600, 540)], texts=("Ø18",))
    # a hole whose diameter no text names
    plate_simple(sheet, 1000, 0, "K2", [(50, 100, 18), (550, 100, 22)], ends, texts=("Ø18",))
    # a hole without any dimension
    plate_simple(sheet, 2000, 0, "K3", [(50, 100, 18), (300, 100, 18)], full, texts=("2x Ø18",))
    # a middle stretch that no dimension reaches, with a hole in it
    ipe(sheet, 3000, 0, poz="K4", shown=((0, 500), (2000, 2500), (5500, 6000)), cut=0.0, break_dims=False,
        web=[(2200, 100)])
    sheet.parts.pop()  # no NC1 for it
    # a view that cannot be modelled (no long horizontal line) beside a good part
    n = sheet.n_view

    def bad(b):
        for i in range(6):
            b.add_line((5000 + i * 15, 0), (5000 + i * 15 + 10, 0), dxfattribs={"layer": "LE_ALL"})
            b.add_line((5000 + i * 15, 0), (5000 + i * 15, 100), dxfattribs={"layer": "LE_ALL"})

    sheet.view(bad, [sheet.dim(5000, 5600, 120, 600)],
               [sheet.label(["(1x) FL 100x10 - 600 K5"], ((5010, 100), (5030, 160)))])
    plate_simple(sheet, 6000, 0, "K6", [(50, 100, 18), (550, 100, 18)], ends, texts=("2x Ø18",))
    sheet.parts.append(model("K6", 1, "FL 200x10", "FL200x10", "B", 600.0,
                             holes=[hole("v", 50, 100, 18), hole("v", 550, 100, 18)]))
    # an unlabelled view under two labelled views: the nearest (K8) takes it
    plate_simple(sheet, 7000, 300, "K7", [(50, 100, 18)], full, texts=("Ø18",))
    plate_simple(sheet, 7000, 0, "K8", [(50, 100, 18)], full, texts=("Ø18",))

    def under(b):
        rect(b, 7000, -240, 7600, -40)
        circle(b, 7300, -140, 18)

    sheet.view(under, [sheet.dim(7000, 7300, -260, 300), sheet.dim(7300, 7600, -260, 300)])
    # an overall dimension within the production tolerance of the label length,
    # and one beyond it
    plate_simple(sheet, 8000, 0, "K9", [(50, 100, 18)], [(0, 50, 50), (50, 600, 550.4), (0, 600, 600.4)],
                 texts=("Ø18",))
    # a hole drawn 2 mm beside the foot of its dimension
    plate_simple(sheet, 10000, 0, "K11", [(52, 100, 18)], [(0, 50, 50), (50, 600, 550)], texts=("Ø18",))
    # the web view shows the edges of a top-flange hole at 1200 that no view draws
    ipe(sheet, 11000, 0, poz="K12", L=2000.0, shown=((0, 2000),), cut=0.0, extra_marks=(1191, 1209))
    sheet.parts.pop()
    # a profile of no known family, and a known family without this size
    plate_simple(sheet, 14000, 0, "K13", [(50, 100, 18)], full, texts=("Ø18",), profile="HOKUS 100")
    plate_simple(sheet, 15000, 0, "K14", [(50, 100, 18)], full, texts=("Ø18",), profile="IPE 210")
    sheet.parts.append(model("K9", 1, "FL 200x10", "FL200x10", "B", 600.4, holes=[hole("v", 50, 100, 18)]))
    plate_simple(sheet, 9000, 0, "K10", [(50, 100, 18)], [(0, 50, 50), (50, 600, 555), (0, 600, 605)],
                 texts=("Ø18",))
    # a web view whose flange lines stand 0.4 off the section's flange thickness
    ipe(sheet, 16000, 0, poz="K15", L=2000.0, shown=((0, 2000),), cut=0.0, tf_drawn=8.9)
    sheet.parts.pop()
    return n


def upn_from_back_uneven(sheet, ox, oy, poz="C2"):
    """UPN160, 2400 long, drawn from its back like upn_from_back, but with
    nothing symmetric: web holes Ø18 off mid-height, and one hole Ø14 in the
    drawing's upper flange only (drawn in the flange view below, its edges
    marked in the upper flange band of the web view), and the right end cut
    slanted in the web plane with the drawn bottom edge the shorter one. In
    the DSTV position (flanges toward the viewer) the drawing's upper flange
    is face u, a web y is h - drawn y and the web end angle changes sign."""
    L, H, B, tw, tf = 2400.0, 160.0, 65.0, 7.5, 10.5
    st = Stretches(ox, [(0, L)])
    web = [(60, 40), (60, 100), (2340, 40)]
    fl_x, fl_y, fl_d = 1200.0, 35.0, 14.0
    cut = 20.0

    def draw(b):
        # the right end cut slanted in the web plane: the drawn bottom edge is
        # `cut` shorter than the top edge
        b.add_line((ox, oy), (ox + L - cut, oy), dxfattribs={"layer": "LE_ALL"})
        b.add_line((ox, oy + H), (ox + L, oy + H), dxfattribs={"layer": "LE_ALL"})
        b.add_line((ox, oy), (ox, oy + H), dxfattribs={"layer": "LE_ALL"})
        b.add_line((ox + L - cut, oy), (ox + L, oy + H), dxfattribs={"layer": "LE_ALL"})
        for y in (tf, H - tf):
            b.add_line((ox, oy + y), (ox + L - cut * (1 - y / H), oy + y), dxfattribs={"layer": "LE_HIDDEN"})
        for x, y in web:
            circle(b, ox + x, oy + y, 18)
        for x in (fl_x - fl_d / 2, fl_x + fl_d / 2):
            b.add_line((ox + x, oy + H - tf), (ox + x, oy + H), dxfattribs={"layer": "LE_HIDDEN"})

    dims = chain(sheet, [0, 60, 2340, L], st, H + 20, oy) + [sheet.dim(ox, ox + L, oy + H + 40, L)]
    dims += [sheet.dim(oy, oy + 40, ox - 20, 40, vertical=True), sheet.dim(oy + 40, oy + 100, ox - 20, 60, vertical=True)]
    labels = [sheet.label(["(2x) UPN160 - 2400 " + poz], ((ox + 300, oy + H), (ox + 320, oy + H + 60))),
              sheet.label(["3x Ø18"], ((ox + 60, oy + 100), (ox + 90, oy + H + 10)))]
    sheet.view(draw, dims, labels)
    fy = oy - 40 - B

    def draw_flange(b):
        rect(b, ox, fy, ox + L, fy + B)
        b.add_line((ox, fy + tw), (ox + L, fy + tw), dxfattribs={"layer": "LE_ALL"})
        circle(b, ox + fl_x, fy + fl_y, fl_d)

    fdims = chain(sheet, [0, fl_x, L], st, -20, fy)
    sheet.view(draw_flange, fdims, [sheet.label(["Ø14"], ((ox + fl_x, fy + fl_y), (ox + fl_x + 30, fy - 10)))])
    sheet.parts.append(model(poz, 2, "UPN160", "UPN160", "U", L,
                             holes=[hole("v", x, H - y, 18) for x, y in web] + [hole("u", fl_x, fl_y, fl_d)],
                             angles=(0, round(math.degrees(math.atan(cut / H)), 2), 0, 0), extra={"od_chrbta": True}))


def angle_heel_up(sheet, ox, oy, poz="L2"):
    """L80x8, 1200 long, drawn with the heel at the top of both leg views and
    the other leg toward the viewer (its thickness line solid): the mirror of
    the DSTV position along the length. One hole Ø18 in each leg, 45 from the
    heel, neither in the middle: in the DSTV position x counts from the other
    end."""
    L, A, t = 1200.0, 80.0, 8.0
    st = Stretches(ox, [(0, L)])

    def leg(b, y0, x_hole):
        rect(b, ox, y0, ox + L, y0 + A)
        b.add_line((ox, y0 + A - t), (ox + L, y0 + A - t), dxfattribs={"layer": "LE_ALL"})
        circle(b, ox + x_hole, y0 + A - 45, 18)

    dims = chain(sheet, [0, 100, L], st, A + 20, oy) + [sheet.dim(ox, ox + L, oy + A + 40, L)]
    dims += [sheet.dim(oy + A - 45, oy + A, ox - 20, 45, vertical=True)]
    labels = [sheet.label(["(1x) L80x8 - 1200 " + poz], ((ox + 300, oy + A), (ox + 320, oy + A + 60))),
              sheet.label(["Ø18"], ((ox + 100, oy + A - 45), (ox + 130, oy + A + 10)))]
    sheet.view(lambda b: leg(b, oy, 100), dims, labels)
    uy = oy - 40 - A
    udims = chain(sheet, [0, 300, L], st, -20, uy)
    sheet.view(lambda b: leg(b, uy, 300), udims, [sheet.label(["Ø18"], ((ox + 300, uy + A - 45), (ox + 330, uy - 10)))])
    sheet.parts.append(model(poz, 1, "L80x8", "L80x8", "L", L,
                             holes=[hole("v", L - 100, 45, 18), hole("u", L - 300, 45, 18)],
                             extra={"zrkadlit_x": True}))


# ------------------------------------------------------------------ sheets

def bench(out):
    """The benchmark sheet: 20 parts of every kind, four to a row."""
    s = Sheet()
    kinds = [ipe, plate, upn_from_back, angle, tube]
    for i in range(20):
        row, col = divmod(i, 4)
        kind = kinds[i % len(kinds)]
        kind(s, col * 3500, row * 1200, poz="%s%d" % (kind.__name__[0].upper(), i + 1))
    s.save(out, "hicad_20")


def dstv(out):
    """Pieces drawn from the side opposite to the DSTV position, with nothing
    symmetric that could hide a missing turn."""
    s = Sheet()
    upn_from_back_uneven(s, 0, 0)
    s.save(out, "hicad_upn_nesym")
    s = Sheet()
    angle_heel_up(s, 0, 0)
    s.save(out, "hicad_uholnik_hore")


def big_view_number(out):
    """A plate whose view number is longer than any integer type: its
    geometry block _ANS<number>_ must still be found."""
    s = Sheet()
    s.n_view = 99999999999999999999999 - 1
    plate_simple(s, 0, 0, "P9", [(50, 100, 18)], [(0, 50, 50), (50, 600, 550)], texts=("Ø18",))
    s.parts.append(model("P9", 1, "FL 200x10", "FL200x10", "B", 600.0, holes=[hole("v", 50, 100, 18)]))
    s.save(out, "hicad_velke_cislo")


def hostile(out):
    """Broken views beside a good part: a labelled view whose geometry block
    is missing (N1), one whose geometry block is empty (N2), an annotation
    block with nothing in it, and a good plate (N3) that must still come out."""
    s = Sheet()
    n1 = plate_simple(s, 0, 0, "N1", [(50, 100, 18)], [(0, 50, 50), (50, 600, 550)], texts=("Ø18",))
    n2 = plate_simple(s, 1000, 0, "N2", [(50, 100, 18)], [(0, 50, 50), (50, 600, 550)], texts=("Ø18",))
    plate_simple(s, 2000, 0, "N3", [(50, 100, 18)], [(0, 50, 50), (50, 600, 550)], texts=("Ø18",))
    s.parts.append(model("N3", 1, "FL 200x10", "FL200x10", "B", 600.0, holes=[hole("v", 50, 100, 18)]))
    # N1: no geometry block at all, and no reference to one
    g1 = "_ANS%04d_%d" % (n1, n1)
    for name in ("VIEW_%d_%d" % (n1, n1),):
        blk = s.doc.blocks.get(name)
        for e in [e for e in blk if e.dxftype() == "INSERT" and e.dxf.name == g1]:
            blk.delete_entity(e)
    for e in [e for e in s.msp if e.dxftype() == "INSERT" and e.dxf.name == g1]:
        s.msp.delete_entity(e)
    s.doc.blocks.delete_block(g1, safe=False)
    # N2: the geometry block is there but holds nothing
    g2 = s.doc.blocks.get("_ANS%04d_%d" % (n2, n2))
    for e in list(g2):
        g2.delete_entity(e)
    # an annotation block without anything
    s.doc.blocks.new("VIEW_90_90")
    s.msp.add_blockref("VIEW_90_90", (0, 0))
    s.save(out, "hicad_nepriatelske")


def main():
    if len(sys.argv) > 2 and sys.argv[1] == "--bench":
        bench(sys.argv[2])
        return
    if len(sys.argv) > 2 and sys.argv[1] == "--dstv":
        dstv(sys.argv[2])
        return
    if len(sys.argv) > 2 and sys.argv[1] == "--nepriatelske":
        hostile(sys.argv[2])
        return
    if len(sys.argv) > 2 and sys.argv[1] == "--velke-cislo":
        big_view_number(sys.argv[2])
        return
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    s = Sheet()
    plate(s, 0, 0)
    s.save(out, "hicad_plech")
    s = Sheet()
    ipe(s, 0, 0)
    s.save(out, "hicad_ipe")
    s = Sheet()
    upn_from_back(s, 0, 0)
    s.save(out, "hicad_upn")
    s = Sheet()
    angle(s, 0, 0)
    s.save(out, "hicad_uholnik")
    s = Sheet()
    tube(s, 0, 0)
    s.save(out, "hicad_rura")
    s = Sheet()
    plate(s, 0, 0, poz="P7")
    angle(s, 1000, 0, poz="L7")
    ipe(s, 0, 800, poz="B7", L=1500.0, shown=((0, 1500),), cut=0.0)
    s.save(out, "hicad_tri_diely")
    s = Sheet()
    ipe(s, 0, 0, poz="D1", L=2000.0, shown=((0, 2000),), cut=0.0, durch=True)
    s.save(out, "hicad_prevrtat")
    s = Sheet()
    faults(s)
    s.save(out, "hicad_chyby")


if __name__ == "__main__":
    main()
