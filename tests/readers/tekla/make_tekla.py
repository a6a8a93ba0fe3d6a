#!/usr/bin/python3
"""Writes Tekla-style DXF sheets for the Tekla reader tests.

Every drawn object is a block "<Kind>-<dwg>-<id> - <view>" inserted into model
space. The INSERTs carry offsets, scales and rotations (also nested ones) that
the reader must ignore: block contents are in sheet coordinates.

Usage: make_tekla.py OUTDIR [--samples]
"""
import os
import sys

import ezdxf


class Sheet:
    def __init__(self, dwg=1):
        self.doc = ezdxf.new("R2010")
        for lt in ("HIDDEN", "DASHED", "CENTER"):
            if lt not in self.doc.linetypes:
                self.doc.linetypes.add(lt, pattern=[0.5, 0.25, -0.25])
        self.msp = self.doc.modelspace()
        self.dwg = dwg
        self.next_id = 100

    def _id(self):
        self.next_id += 1
        return self.next_id

    def block(self, name, insert=True, **kw):
        b = self.doc.blocks.new(name)
        if insert:
            # an insertion that would move everything if it were applied
            self.msp.add_blockref(name, kw.get("at", (1000, -500)), dxfattribs={
                "xscale": 2.0, "yscale": 2.0, "rotation": 30.0})
        return b

    def name(self, kind, view, oid=None):
        oid = self._id() if oid is None else oid
        return f"{kind}-{self.dwg}-{oid}" + ("" if view is None else f" - {view}")

    # ---- drawing objects
    def part(self, view, lines=(), arcs=(), circles=(), nested=None):
        """lines: (x1, y1, x2, y2[, linetype]); arcs: (cx, cy, r, a0, a1[, lt])."""
        n = self.name("Part", view)
        b = self.block(n)
        for ln in lines:
            attr = {"linetype": ln[4]} if len(ln) > 4 else {}
            b.add_line(ln[0:2], ln[2:4], dxfattribs=attr)
        for a in arcs:
            attr = {"linetype": a[5]} if len(a) > 5 else {}
            b.add_arc(a[0:2], a[2], a[3], a[4], dxfattribs=attr)
        for c in circles:
            attr = {"linetype": c[3]} if len(c) > 3 else {}
            b.add_circle(c[0:2], c[2], dxfattribs=attr)
        if nested:
            b.add_blockref(nested, (7, 7), dxfattribs={"xscale": 3.0, "rotation": 90.0})
        return n

    def rect(self, view, x0, y0, x1, y1, lt=None):
        ln = [(x0, y0, x1, y0), (x1, y0, x1, y1), (x1, y1, x0, y1), (x0, y1, x0, y0)]
        if lt:
            ln = [l + (lt,) for l in ln]
        return self.part(view, ln)

    def bolt(self, view, circles=(), lines=(), hatch_disc=None):
        n = self.name("Bolt", view)
        b = self.block(n)
        for c in circles:  # (cx, cy, r[, linetype])
            b.add_circle(c[0:2], c[2], dxfattribs={"linetype": c[3]} if len(c) > 3 else {})
        for ln in lines:
            b.add_line(ln[0:2], ln[2:4])
        if hatch_disc:
            cx, cy, r = hatch_disc
            h = b.add_hatch()
            h.paths.add_polyline_path([(cx - r, cy, 1.0), (cx + r, cy, 1.0)], is_closed=True)
        return n

    def dim_h(self, view, x1, x2, y, value, foot=0.0):
        n = self.name("StraightDimension", view)
        b = self.block(n)
        b.add_line((x1, y), (x2, y))
        b.add_line((x1, foot), (x1, y + 1))
        b.add_line((x2, foot), (x2, y + 1))
        b.add_text(str(value), dxfattribs={"insert": ((x1 + x2) / 2, y + 0.5), "height": 2.5})
        return n

    def dim_v(self, view, y1, y2, x, value, foot=0.0):
        n = self.name("StraightDimension", view)
        b = self.block(n)
        b.add_line((x, y1), (x, y2))
        b.add_line((foot, y1), (x - 1, y1))
        b.add_line((foot, y2), (x - 1, y2))
        b.add_text(str(value), dxfattribs={"insert": (x - 0.5, (y1 + y2) / 2), "height": 2.5, "rotation": 90})
        return n

    def mark(self, view, texts, leader=None, kind="Mark"):
        n = self.name(kind, view)
        b = self.block(n)
        if leader:
            b.add_line(leader, (leader[0] + 5, leader[1] + 5))
        y = (leader[1] + 6) if leader else 0
        for i, t in enumerate(texts):
            b.add_text(t, dxfattribs={"insert": ((leader[0] if leader else 0) + 5, y - 3 * i), "height": 2.5})
        return n

    def title(self, pos, count, x, y):
        n = self.name("Unknown", None)
        b = self.block(n)
        b.add_text(f"Pos. {pos},", dxfattribs={"insert": (x - 10, y), "height": 3.5})
        b.add_text(f"Anz. {count}", dxfattribs={"insert": (x + 10, y), "height": 3.5})
        return n

    def scale_text(self, text, x=300, y=-40):
        n = self.name("Unknown", None)
        inner = n + "_in"
        bi = self.doc.blocks.new(inner)
        bi.add_text(text, dxfattribs={"insert": (x, y), "height": 2.5})
        b = self.block(n)
        b.add_text("TITLE", dxfattribs={"insert": (x, y + 10), "height": 2.5})
        b.add_blockref(inner, (50, 50), dxfattribs={"rotation": 45})
        return n

    def part_list(self, values, x=400, y=-80, name="workshop_part_list_1"):
        b = self.block(name)
        for i, lab in enumerate(("MARK", "PROFILE", "MATERIAL", "QUANTITY", "LENGTH")):
            b.add_text(lab, dxfattribs={"insert": (x + 30 * i, y), "height": 2.0})
            if lab in values:
                b.add_text(values[lab], dxfattribs={"insert": (x + 30 * i, y + 4), "height": 2.5})
        return name

    def material_list(self, rows, assemblies, x=400, y=-200, name=None, height=2.5):
        name = name or self.name("Unknown", None)
        b = self.block(name)
        b.add_text(f"ASSEMBLY : A1 : {assemblies} -PCS", dxfattribs={"insert": (x, y + 10), "height": height})
        cols = ("POS", "PROFILE", "MATERIAL", "QTY", "LENGTH [mm]")
        for i, c in enumerate(cols):
            b.add_text(c, dxfattribs={"insert": (x + 25 * i, y), "height": height})
        for r, row in enumerate(rows):
            for i, c in enumerate(row):
                if c is not None:
                    b.add_text(c, dxfattribs={"insert": (x + 25 * i, y - 4 * (r + 1)), "height": height})
        return name

    def save(self, path):
        self.doc.saveas(path)


# ------------------------------------------------------------------ sheets

def broken_beam(s, view, x0, y0, length, height, gap_at, teeth=True, stick=1.0, lt_extra=()):
    """A beam outline broken by a 1.0 wide gap at gap_at, with break lines
    (and zig-zag teeth) that stick out `stick` above and below."""
    g0, g1 = x0 + gap_at, x0 + gap_at + 1.0
    x1, y1 = x0 + length, y0 + height
    lines = [
        (x0, y0, g0, y0), (g1, y0, x1, y0),
        (x0, y1, g0, y1), (g1, y1, x1, y1),
        (x0, y0, x0, y1), (x1, y0, x1, y1),
        (x0, y0 + 1.0, g0, y0 + 1.0), (g1, y0 + 1.0, x1, y0 + 1.0),  # flange edge
    ]
    if teeth:
        mid = y0 + height / 2
        # break line at g0 from below to the tooth, tooth out and back, on to the top
        lines += [(g0, y0 - stick, g0, mid - 1), (g0, mid + 1, g0, y1 + stick),
                  (g0, mid - 1, g0 + 0.5, mid), (g0 + 0.5, mid, g0, mid + 1),
                  (g1, y0 - stick, g1, mid - 1), (g1, mid + 1, g1, y1 + stick),
                  (g1, mid - 1, g1 + 0.5, mid), (g1 + 0.5, mid, g1, mid + 1)]
    else:
        lines += [(g0, y0 - stick, g0, y1 + stick), (g1, y0 - stick, g1, y1 + stick)]
    lines += list(lt_extra)
    return s.part(view, lines)


def sheet_beam(path):
    """One HEA200 beam, position 1001: broken front view with dimensions and
    two holes, an end view placed by its title, the single-part list, the
    title with the count and the scale text in a nested block."""
    s = Sheet()
    # view 1: 2400 long at 1:10 -> drawn 240 wide but broken, 19 high
    broken_beam(s, 1, 0, 0, 100, 19, 50)
    s.bolt(1, circles=[(10, 9.5, 1.1), (90, 9.5, 1.1)])
    s.dim_h(1, 0, 10, 25, 100)
    s.dim_h(1, 10, 100, 25, 2300)
    s.dim_v(1, 0, 19, -10, 190)
    s.mark(1, ["HEA200 ... 2400 Pos. 1001"], leader=(30, 19))
    s.mark(1, ["2x D22"], leader=(10, 9.5))
    # view 3: end view below the title of 1001, no mark of its own
    s.rect(3, 40, 60, 60, 79)
    s.title("1001", 4, 50, 100)
    s.scale_text("1:10")
    s.part_list({"MARK": "1001", "PROFILE": "HEA200", "MATERIAL": "S355", "QUANTITY": "2", "LENGTH": "2400"})
    s.save(path)


def sheet_assembly(path):
    """An assembly sheet (2 assemblies): its material list, a plate marked only
    in the assembly view, a washer, a nut, an anchor rod, a ladder rung of
    the Tekla catalogue and a row with a fractional count."""
    s = Sheet()
    # assembly view 5: five parts, the plate p1 among them, marked by a leader
    s.rect(5, 0, 0, 300, 20)
    s.rect(5, -10, -20, 0, 40)
    s.rect(5, 300, -20, 310, 40)
    s.rect(5, 100, 20, 130, 40)
    plate = s.rect(5, 150, 20, 180, 40)
    s.mark(5, ["p1"], leader=(165, 30))
    s.bolt(5, circles=[(115, 30, 1)])
    # washer w1: 3 thick, outer 30, hole 17 at 1:5 -> 0.6 x 6.0, hidden lines 3.4 apart
    s.part(6, [(500, 0, 500.6, 0), (500.6, 0, 500.6, 6), (500.6, 6, 500, 6), (500, 6, 500, 0),
               (500, 1.3, 500.6, 1.3, "HIDDEN"), (500, 4.7, 500.6, 4.7, "HIDDEN")])
    s.dim_h(6, 500, 500.6, 10, 3)
    s.mark(6, ["w1"], leader=(500.3, 3))
    # nut n1 and anchor a1 and rung k1: one part each with a single-text mark
    s.rect(7, 600, 0, 601.6, 2.4)
    s.mark(7, ["n1"], leader=(600.8, 1))
    s.rect(8, 700, 0, 750, 2)
    s.mark(8, ["a1"], leader=(720, 1))
    s.rect(9, 800, 0, 860, 3.6)
    s.mark(9, ["k1"], leader=(830, 1))
    rows = [
        ("p1", "PL10*200", "S235", "1", "300"),
        ("w1", "WASHER_M16", "", "2", "3"),
        ("n1", "NUT_M16", "8.8", "1", "8"),
        ("a1", "ANCHOR M20", "S235", "1", "500"),
        ("k1", "LSP35", "S235", "3", "600"),
        ("q1", "FL10*50", "S235", "2,5", "120"),
        ("TOTAL", "", "", "", ""),
    ]
    s.material_list(rows, 2)
    s.save(path)


def sheet_bad_blocks(path):
    """Position 5 whose part block nests a block without definition, position
    6 whose part block contains itself through another block, position 7
    read normally."""
    s = Sheet()
    s.doc.blocks.new("Nic_tu")  # defined only to be deleted below
    s.part(1, [(0, 0, 50, 0), (50, 0, 50, 10), (50, 10, 0, 10), (0, 10, 0, 0)], nested="Nic_tu")
    s.mark(1, ["HEA100 ... 500 Pos. 5"], leader=(25, 10))
    a = s.doc.blocks.new("Slucka_A")
    b = s.doc.blocks.new("Slucka_B")
    a.add_line((0, 0), (1, 1))
    a.add_blockref("Slucka_B", (0, 0))
    b.add_blockref("Slucka_A", (0, 0))
    s.part(2, [(100, 0, 150, 0), (150, 0, 150, 10), (150, 10, 100, 10), (100, 10, 100, 0)], nested="Slucka_A")
    s.mark(2, ["HEA100 ... 600 Pos. 6"], leader=(125, 10))
    s.rect(3, 200, 0, 250, 10)
    s.mark(3, ["HEA100 ... 700 Pos. 7"], leader=(225, 10))
    prev = None
    for i in reversed(range(18)):
        b = s.doc.blocks.new(f"Hlboky_{i}")
        b.add_line((i, 0), (i, 1))
        if prev:
            b.add_blockref(prev, (0, 0))
        prev = f"Hlboky_{i}"
    s.doc.blocks.delete_block("Nic_tu", safe=False)
    s.save(path)


def sheet_hidden_parts(path):
    """A Part block inserted only inside another block and on a paper-space
    layout: no Tekla export. A Part name without a view number in model
    space: a Tekla export."""
    s = Sheet()
    s.doc.blocks.new("Part-1-5 - 1").add_line((0, 0), (1, 0))
    s.doc.blocks.new("Obal").add_blockref("Part-1-5 - 1", (0, 0))
    s.msp.add_blockref("Obal", (0, 0))
    s.doc.layouts.get("Layout1").add_blockref("Part-1-5 - 1", (0, 0))
    # candidate table blocks: anything that is no drawing object, each once
    for n in ("MarkupTable", "MarkSet-1-2 - 1", "Unknown-1-3", "Tab_PART_LIST"):
        s.doc.blocks.new(n).add_text("x", dxfattribs={"insert": (0, 0)})
    for n in ("MarkupTable", "MarkSet-1-2 - 1", "Unknown-1-3"):
        s.msp.add_blockref(n, (0, 0))
    for n in ("Tab_PART_LIST", "Unknown-1-3"):
        s.doc.layouts.get("Layout1").add_blockref(n, (0, 0))
    s.save(path)
    t = Sheet()
    t.doc.blocks.new("Part-12-345").add_line((0, 0), (1, 0))
    t.msp.add_blockref("Part-12-345", (0, 0))
    t.save(path.replace(".dxf", "_bez_pohladu.dxf"))


def sheet_dimensions(path):
    """Dimension blocks named K-<case>, read by name."""
    s = Sheet()

    def blk(name, lines=(), texts=()):
        b = s.doc.blocks.new(name)
        for ln in lines:
            b.add_line(ln[0:2], ln[2:4])
        for t in texts:
            b.add_text(t[0], dxfattribs={"insert": (0, 0), "rotation": t[1] if len(t) > 1 else 0})

    ext = [(0, 0, 0, 12), (100, 0, 100, 12)]
    blk("K-hor", [(0, 10, 100, 10)] + ext, [("1250",)])
    blk("K-ver", [(-20, 0, -20, 100), (-22, 0, 0, 0), (-22, 100, 0, 100)], [("100", 90)])
    blk("K-ciarka", [(0, 10, 100, 10)] + ext, [("12,5",)])
    blk("K-medzera", [(0, 10, 100, 10)] + ext, [(" 1 250 ",)])
    blk("K-R20", [(0, 10, 100, 10)] + ext, [("R20",)])
    blk("K-dva_rot", [(0, 10, 100, 10)] + ext, [("40", 90), ("50", 0)])
    blk("K-dva_vod", [(0, 10, 100, 10)] + ext, [("40",), ("50",)])
    blk("K-rot180", [(0, 10, 100, 10)] + ext, [("40", 90), ("50", 180)])
    blk("K-rot1", [(0, 10, 100, 10)] + ext, [("40", 90), ("50", 1.0)])
    blk("K-tri", [(0, 10, 100, 10), (0, 0, 0, 12), (40, 0, 40, 12), (100, 0, 100, 12)], [("100",)])
    blk("K-jedna_pata", [(0, 10, 100, 10), (50.0001, 0, 50.0001, 12), (50.0002, 0, 50.0002, 12)], [("100",)])
    blk("K-uroven004", [(0, 10, 100, 10), (0, 10.04, 30, 10.04)] + ext, [("100",)])
    blk("K-uroven005", [(0, 10, 100, 10), (0, 10.05, 30, 10.05)] + ext, [("100",)])
    blk("K-vnorena", [], [])
    m = s.doc.blocks.new("K-mtext")
    m.add_text("  42  ", dxfattribs={"insert": (1, 2)})
    m.add_mtext("{\\fArial|b1;SLOVO}", dxfattribs={"insert": (3, 4)})
    m.add_text("   ", dxfattribs={"insert": (5, 6)})
    s.doc.blocks.get("K-vnorena").add_blockref("K-hor", (500, 500), dxfattribs={"xscale": 5, "rotation": 33})
    s.save(path)


def sheet_titles(path):
    """Views without a mark of their own placed by the titles above them."""
    s = Sheet()
    s.rect(1, 0, 0, 100, 20)
    s.mark(1, ["HEA100 ... 1000 Pos. 1"], leader=(50, 20))
    s.rect(2, 10, -50, 90, -30)            # joins 1 under its title
    s.title("1", 3, 50, 40)
    s.rect(3, 200, 0, 300, 20)
    s.mark(3, ["HEA100 ... 1000 Pos. 2"], leader=(250, 20))
    s.rect(4, 200, -50, 300, -30)          # two titles level: "10" before "2", and 10 has no view
    s.title("2", 5, 240, 40)
    s.title("10", 1, 260, 40)
    s.rect(6, 400, 0, 500, 20)
    s.mark(6, ["HEA100 ... 1000 Pos. 3"], leader=(450, 20))
    s.rect(5, 400, -50, 500, -30)          # its title stands level with its top
    s.title("3", 0, 450, -30)
    s.rect(8, 600, 0, 700, 20)
    s.mark(8, ["HEA100 ... 1000 Pos. 4"], leader=(650, 20))
    s.rect(7, 600, -50, 700, -30)          # the title's centre 1 unit beyond its side
    s.title("4", 7, 701, 40)
    s.rect(9, 800, 0, 900, 20)
    s.rect(9, 800, 20, 900, 40)
    s.mark(9, ["k9"], leader=(850, 10))   # two parts: not placed by the list's mark
    s.mark(10, ["HEA100 ... 1000 Pos. 6"], leader=(950, 20))  # a mark without lines
    s.material_list([("k9", "HEA100", "S235", "1", "500")], 1)
    s.save(path)


def sheet_grouping(path):
    """Grouping cases: hatch fills and circles in Bolt blocks, circles in Part
    blocks, a Part block inserted twice, a block without a view number, a
    mark of empty texts, a Text block without a line."""
    s = Sheet()
    n = s.name("Bolt", 1)
    b = s.block(n)
    h = b.add_hatch()  # a solid disc: two vertices with bulge 1
    h.paths.add_polyline_path([(9, 10, 1.0), (11, 10, 1.0)], is_closed=True)
    h = b.add_hatch()  # an oval outline of eight straight sides
    h.paths.add_polyline_path([(20, 9), (22, 9), (23, 9.5), (23, 10.5), (22, 11), (20, 11), (19, 10.5),
                               (19, 9.5)], is_closed=True)
    h = b.add_hatch()  # a triangle: neither
    h.paths.add_polyline_path([(30, 9), (32, 9), (31, 11)], is_closed=True)
    b.add_circle((40, 10), 1.0, dxfattribs={"linetype": "HIDDEN"})
    b.add_arc((50, 10), 1.0, 0, 180)
    b.add_ellipse((60, 10), (1, 0), 0.5)
    part = s.name("Part", 1)
    p = s.block(part)
    p.add_line((0, 0), (100, 0))
    p.add_circle((5, 5), 1.0)
    p.add_circle((6, 6), 1.0, dxfattribs={"linetype": "HIDDEN"})
    p.add_arc((7, 7), 1.0, 0, 90, dxfattribs={"linetype": "HIDDEN"})
    p.add_arc((8, 8), 1.0, 0, 90)
    s.msp.add_blockref(part, (0, 0))  # the same block once more
    s.block(s.name("Part", None)).add_line((0, 0), (1, 1))  # no view number: skipped
    m = s.block(s.name("Mark", 1))
    m.add_text("  ", dxfattribs={"insert": (0, 0)})
    t = s.block(s.name("Text", 1))
    t.add_text("POZOR", dxfattribs={"insert": (0, 0)})
    s.save(path)


def sheet_other_list(path):
    """One position whose single-part list names another mark and has no
    length; two material lists that count the position differently."""
    s = Sheet()
    s.rect(1, 0, 0, 70, 10)
    s.mark(1, ["HEA100 ... 700 Pos. B5"], leader=(35, 10))
    s.part_list({"MARK": "999", "PROFILE": "IPE100", "QUANTITY": "7"})
    s.material_list([("B5", "HEA200", "S235", "2", "450")], 1, y=-200)
    s.material_list([("B5", "HEA200", "S235", "3", "450")], 1, y=-400)
    s.save(path)


def sheet_many(path, parts=50):
    """A sheet of `parts` positions, each with a broken front view (teeth),
    an end view, dimensions, holes and a title; one material list."""
    s = Sheet()
    rows = []
    for i in range(parts):
        x0 = (i % 5) * 400.0
        y0 = (i // 5) * 150.0
        v = 2 * i + 1
        pos = f"B{i + 1}"
        broken_beam(s, v, x0, y0, 200, 19, 100)
        s.bolt(v, circles=[(x0 + 10, y0 + 9.5, 1.1), (x0 + 190, y0 + 9.5, 1.1)],
               lines=[(x0 + 50, y0 + 4, x0 + 50, y0 + 5)])  # a line of the group outside the flange bands
        s.dim_h(v, x0, x0 + 10, y0 + 25, 100, foot=y0)
        s.dim_h(v, x0 + 10, x0 + 200, y0 + 25, 5900, foot=y0)
        s.dim_v(v, y0, y0 + 19, x0 - 10, 190, foot=x0)
        s.mark(v, [f"HEA200 ... 6000 Pos. {pos}"], leader=(x0 + 30, y0 + 19))
        s.mark(v, ["2x D22"], leader=(x0 + 10, y0 + 9.5))
        s.rect(v + 1, x0 + 90, y0 - 60, x0 + 110, y0 - 41)  # end view, placed by the title
        s.title(pos, 2, x0 + 100, y0 + 40)
        rows.append((pos, "HEA200", "S355", "1", "6000"))
    s.material_list(rows, 2, x=2200, y=0)
    s.scale_text("1:10", x=2200, y=-100)
    s.save(path)


def broken_outline(x0, y0, length, height, gap_at, inner=(), lt_inner="HIDDEN"):
    """Outline lines of a view broken by a 1.0 wide gap at gap_at (drawn from
    x0), break lines sticking out 1.0, and inner lines at heights `inner`."""
    g0, g1 = x0 + gap_at, x0 + gap_at + 1.0
    x1, y1 = x0 + length, y0 + height
    lines = [(x0, y0, g0, y0), (g1, y0, x1, y0), (x0, y1, g0, y1), (g1, y1, x1, y1),
             (x0, y0, x0, y1), (x1, y0, x1, y1),
             (g0, y0 - 1, g0, y1 + 1), (g1, y0 - 1, g1, y1 + 1)]
    for y, lt in inner:
        lines += [(x0, y0 + y, g0, y0 + y, lt), (g1, y0 + y, x1, y0 + y, lt)] if lt else \
                 [(x0, y0 + y, g0, y0 + y), (g1, y0 + y, x1, y0 + y)]
    return lines


def sheet_engine(path):
    """Three positions for the part engine, each NC1 known from its model:
    E1 an IPE200 3000 long at 1:10, its web view and top view broken (real
    500..2500 left out), two Ø22 web holes at x 100 and 2900 (y 100), a Ø18
    hole at x 300 in the top flange (visible, y 25 from the web line side)
    and one at x 2700 in the bottom flange (hidden);
    E2 a plate PL10*200 1000 long at 1:5 whose right end is skew (1000 at
    the bottom, 950 at the top), one Ø22 hole at x 100, y 100;
    E3 an angle L100*10 1500 long at 1:10, heel at the bottom, one Ø18 hole
    at x 200, y 50; E4 a channel drawn from its back; E5 an angle with its
    heel up."""
    s = Sheet()
    # E1 web view 1
    s.part(1, broken_outline(0, 0, 101, 20, 50, inner=((0.85, None), (19.15, None))))
    s.bolt(1, circles=[(10, 10, 1.1), (91, 10, 1.1)])
    s.dim_h(1, 0, 101, -10, 3000, foot=0)
    s.dim_h(1, 0, 10, 30, 100, foot=10)
    s.dim_h(1, 91, 101, 30, 100, foot=10)
    s.dim_v(1, 0, 10, -10, 100, foot=0)
    s.mark(1, ["IPE200 ... 3000 Pos. E1"], leader=(30, 20))
    # E1 top view 2 below it
    s.part(2, broken_outline(0, -40, 101, 10, 50, inner=((4.72, "HIDDEN"), (5.28, "HIDDEN"))))
    s.bolt(2, circles=[(30, -37.5, 0.9)])
    s.bolt(2, circles=[(71, -32.5, 0.9, "HIDDEN")])
    s.dim_h(2, 0, 101, -55, 3000, foot=-40)
    s.dim_h(2, 0, 30, -50, 300, foot=-40)
    s.dim_h(2, 71, 101, -50, 300, foot=-40)
    s.dim_v(2, -40, -37.5, -10, 25, foot=0)
    s.title("E1", 1, 50, 40)
    # E2 plate, view 3
    x0 = 300
    s.part(3, [(x0, 0, x0 + 200, 0), (x0 + 200, 0, x0 + 190, 40), (x0 + 190, 40, x0, 40), (x0, 40, x0, 0)])
    s.bolt(3, circles=[(x0 + 20, 20, 2.2)])
    s.dim_h(3, x0, x0 + 200, -10, 1000, foot=0)
    s.dim_h(3, x0, x0 + 190, 50, 950, foot=40)
    s.dim_h(3, x0, x0 + 20, -20, 100, foot=20)
    s.dim_v(3, 0, 20, x0 - 10, 100, foot=x0)
    s.mark(3, ["PL10*200 ... 1000 Pos. E2"], leader=(x0 + 100, 40))
    s.title("E2", 2, x0 + 100, 70)
    # E3 angle, view 4: leg 100 wide (drawn 10), heel line 1.0 above the bottom
    x0 = 600
    s.part(4, [(x0, 0, x0 + 150, 0), (x0 + 150, 0, x0 + 150, 10), (x0 + 150, 10, x0, 10), (x0, 10, x0, 0),
               (x0, 1, x0 + 150, 1)])
    s.bolt(4, circles=[(x0 + 20, 5, 0.9)])
    s.dim_h(4, x0, x0 + 150, -10, 1500, foot=0)
    s.dim_h(4, x0, x0 + 20, -20, 200, foot=5)
    s.dim_v(4, 0, 5, x0 - 10, 50, foot=x0)
    s.mark(4, ["L100*10 ... 1500 Pos. E3"], leader=(x0 + 75, 10))
    s.title("E3", 3, x0 + 75, 40)
    # E4 channel UPE200 1200 long drawn from its back: the inner flange edges
    # hidden; one Ø22 web hole at x 300, y 100
    x0 = 900
    s.part(5, [(x0, 0, x0 + 120, 0), (x0 + 120, 0, x0 + 120, 20), (x0 + 120, 20, x0, 20), (x0, 20, x0, 0),
               (x0, 1.1, x0 + 120, 1.1, "HIDDEN"), (x0, 18.9, x0 + 120, 18.9, "HIDDEN")])
    s.bolt(5, circles=[(x0 + 30, 10, 1.1)])
    s.dim_h(5, x0, x0 + 120, -10, 1200, foot=0)
    s.dim_h(5, x0, x0 + 30, -20, 300, foot=10)
    s.dim_v(5, 0, 10, x0 - 10, 100, foot=x0)
    s.mark(5, ["UPE200 ... 1200 Pos. E4"], leader=(x0 + 60, 20))
    s.title("E4", 1, x0 + 60, 40)
    # E5 angle L100*10 1000 long with its heel up (thickness line 1.0 below
    # the top edge, full: the other leg towards the viewer); one Ø18 hole at
    # x 250, 30 above the lower edge, so 70 from the heel
    x0 = 1100
    s.part(6, [(x0, 0, x0 + 100, 0), (x0 + 100, 0, x0 + 100, 10), (x0 + 100, 10, x0, 10), (x0, 10, x0, 0),
               (x0, 9, x0 + 100, 9)])
    s.bolt(6, circles=[(x0 + 25, 3, 0.9)])
    s.dim_h(6, x0, x0 + 100, -10, 1000, foot=0)
    s.dim_h(6, x0, x0 + 25, -20, 250, foot=3)
    s.dim_v(6, 0, 3, x0 - 10, 30, foot=x0)
    s.mark(6, ["L100*10 ... 1000 Pos. E5"], leader=(x0 + 50, 10))
    s.title("E5", 1, x0 + 50, 40)
    s.material_list([("E1", "IPE200", "S355", "1", "3000"), ("E2", "PL10*200", "S235", "2", "1000"),
                     ("E3", "L100*10", "S235", "3", "1500"), ("E4", "UPE200", "S235", "1", "1200"),
                     ("E5", "L100*10", "S235", "1", "1000")], 1, x=1400, y=0)
    s.scale_text("1:10", x=1400, y=-100)
    s.save(path)


def bent_section(s, view, ox, oy, chains, ends, arcs, k=5.0):
    """A bent plate's section in mm (chains of points, end lines, arcs as
    (cx, cy, r, a0, a1)) drawn at 1:k with its origin at (ox, oy)."""
    ln = []
    for ch in chains:
        for (x1, y1), (x2, y2) in zip(ch, ch[1:]):
            ln.append((ox + x1 / k, oy + y1 / k, ox + x2 / k, oy + y2 / k))
    for (x1, y1), (x2, y2) in ends:
        ln.append((ox + x1 / k, oy + y1 / k, ox + x2 / k, oy + y2 / k))
    return s.part(view, ln, arcs=[(ox + a[0] / k, oy + a[1] / k, a[2] / k, a[3], a[4]) for a in arcs])


def edge_holes(axis_x, lo, hi, r, over=0.3):
    """Lines of holes seen edge-on across a horizontal strip lo..hi: an axis
    running past the strip and two walls across it, per hole (drawn)."""
    out = []
    for x in axis_x:
        out += [(x, lo - over, x, hi + over), (x - r, lo, x - r, hi), (x + r, lo, x + r, hi)]
    return out


def edge_holes_v(axis_y, lo, hi, r, over=0.3):
    """The same across a vertical strip lo..hi (x)."""
    return [(y1, x1, y2, x2) for (x1, y1, x2, y2) in edge_holes(axis_y, lo, hi, r, over)]


def sheet_bent(path):
    """Bent plates at 1:5, each NC1 known from its model (mm):
    B1 PL8*147 1000 long bent once (L): a leg 100 high face-on in view 2 and
    a leg 60 deep behind it, inner radius 8; developed width 146.85 with the
    bend line at 53.42; 2x Ø22 in the high leg at x 150/850, 60 above the
    outer bottom (developed y 106.85); 2x Ø18 in the deep leg at x 300/700,
    40 from the outer face (developed y 20).
    B2 PL8*270 800 long bent twice (Z), radii 8: legs 180-88 (top, face-on),
    76 across, 64 down (face-on, behind); developed width 269.70; Ø22 at
    x 100 in the top leg 140 high (y 229.70), Ø18 at x 400 in the middle leg
    50 from the outer face (y 124.85), Ø22 at x 700 in the bottom leg 30
    high (y 30).
    B3 PL6*200 600 long drawn unfolded with one bend line at y 100, a Ø18
    at x 100, y 50; its bent shape in a second view.
    B4 PL10*80 484 long, a flat bar bent across its length: legs 300 and
    200 (outer), inner radius 10; developed length 483.56, bend x 291.78.
    B5 PL3*134 390 long, a U with sharp bends (flanges 50, web 40) whose
    flanges overlap in the leg view; the right end cut by two planes, the
    cut through the flanges bevelled atan(1.5/3) = 26.57 deg."""
    s = Sheet()
    k = 5.0
    # ---- B1 section (view 1) left of the leg view (view 2)
    ox = 0.0
    bent_section(s, 1, ox, 0.0,
                 [[(0, 100), (0, 16)], [(16, 0), (60, 0)], [(8, 100), (8, 16)], [(16, 8), (60, 8)]],
                 [((0, 100), (8, 100)), ((60, 0), (60, 8))],
                 [(16, 16, 16, 180, 270), (16, 16, 8, 180, 270)])
    s.mark(1, ["PL8*147 ... 1000 Pos. B1"], leader=(ox + 1, 15))
    s.dim_v(1, 0, 20, ox - 5, 100, foot=ox)
    s.dim_h(1, ox, ox + 12, -8, 60, foot=0)
    fx = 40.0
    s.part(2, [(fx, 0, fx + 200, 0), (fx + 200, 0, fx + 200, 20), (fx + 200, 20, fx, 20), (fx, 20, fx, 0),
               (fx, 3.2, fx + 200, 3.2), (fx, 1.6, fx + 200, 1.6, "HIDDEN")])
    s.mark(2, ["PL8*147 ... 1000 Pos. B1"], leader=(fx + 100, 20))
    s.dim_h(2, fx, fx + 200, -10, 1000, foot=0)
    s.dim_h(2, fx, fx + 30, 25, 150, foot=12)
    # hole groups: the same Bolt ids in both views, in the same order
    s.block(s.name("Bolt", 2, 500))
    s.doc.blocks.get(s.name("Bolt", 2, 500)).add_circle((fx + 30, 12), 2.2)
    s.doc.blocks.get(s.name("Bolt", 2, 500)).add_circle((fx + 170, 12), 2.2)
    b = s.block(s.name("Bolt", 1, 500))
    for ln in edge_holes_v([12, 12], ox, ox + 1.6, 2.2):
        b.add_line(ln[0:2], ln[2:4])
    b = s.block(s.name("Bolt", 2, 501))
    for ln in edge_holes([fx + 60, fx + 140], 0, 1.6, 1.8):
        b.add_line(ln[0:2], ln[2:4])
    b = s.block(s.name("Bolt", 1, 501))
    for ln in edge_holes([ox + 8, ox + 8], 0, 1.6, 1.8):
        b.add_line(ln[0:2], ln[2:4])
    s.title("B1", 1, fx + 100, 30)
    # ---- B2 Z plate, section (view 3) left of the leg view (view 4)
    ox = 300.0
    bent_section(s, 3, ox, 0.0,
                 [[(0, 180), (0, 88)], [(16, 72), (92, 72)], [(100, 64), (100, 0)],
                  [(8, 180), (8, 88)], [(16, 80), (92, 80)], [(108, 64), (108, 0)]],
                 [((0, 180), (8, 180)), ((100, 0), (108, 0))],
                 [(16, 88, 16, 180, 270), (16, 88, 8, 180, 270), (92, 64, 8, 0, 90), (92, 64, 16, 0, 90)])
    s.mark(3, ["PL8*270 ... 800 Pos. B2"], leader=(ox + 1, 30))
    s.dim_v(3, 0, 36, ox - 5, 180, foot=ox)
    fx = 360.0
    s.part(4, [(fx, 0, fx + 160, 0), (fx + 160, 0, fx + 160, 36), (fx + 160, 36, fx, 36), (fx, 36, fx, 0),
               (fx, 17.6, fx + 160, 17.6), (fx, 14.4, fx + 160, 14.4), (fx, 12.8, fx + 160, 12.8),
               (fx, 16.0, fx + 160, 16.0, "HIDDEN")])
    s.mark(4, ["PL8*270 ... 800 Pos. B2"], leader=(fx + 100, 36))
    s.dim_h(4, fx, fx + 160, -10, 800, foot=0)
    b = s.block(s.name("Bolt", 4, 600))
    b.add_circle((fx + 20, 28), 2.2)
    b = s.block(s.name("Bolt", 3, 600))
    for ln in edge_holes_v([28], ox, ox + 1.6, 2.2):
        b.add_line(ln[0:2], ln[2:4])
    b = s.block(s.name("Bolt", 4, 601))
    for ln in edge_holes([fx + 80], 14.4, 16.0, 1.8):
        b.add_line(ln[0:2], ln[2:4])
    b = s.block(s.name("Bolt", 3, 601))
    for ln in edge_holes([ox + 10], 14.4, 16.0, 1.8):
        b.add_line(ln[0:2], ln[2:4])
    b = s.block(s.name("Bolt", 4, 602))
    b.add_circle((fx + 140, 6), 2.2)
    b = s.block(s.name("Bolt", 3, 602))
    for ln in edge_holes_v([6], ox + 20, ox + 21.6, 2.2):
        b.add_line(ln[0:2], ln[2:4])
    s.title("B2", 1, fx + 80, 46)
    # ---- B3 drawn unfolded (view 5, 600 x 200) and bent (view 6)
    ux = 600.0
    s.part(5, [(ux, 0, ux + 120, 0), (ux + 120, 0, ux + 120, 40), (ux + 120, 40, ux, 40), (ux, 40, ux, 0),
               (ux - 1, 20, ux + 121, 20, "DASHED")])
    s.mark(5, ["PL6*200 ... 600 Pos. B3"], leader=(ux + 60, 40))
    s.bolt(5, circles=[(ux + 20, 10, 1.8)])
    s.dim_h(5, ux, ux + 120, -10, 600, foot=0)
    s.dim_v(5, 0, 40, ux - 10, 200, foot=ux)
    s.part(6, [(ux, 60, ux + 120, 60), (ux + 120, 60, ux + 120, 61.2), (ux + 120, 61.2, ux, 61.2),
               (ux, 61.2, ux, 60)])
    s.mark(6, ["PL6*200 ... 600 Pos. B3"], leader=(ux + 60, 61.2))
    s.dim_h(6, ux, ux + 120, 70, 600, foot=61.2)
    s.title("B3", 1, ux + 60, 80)
    # ---- B4 flat bar bent across its length: side view (7) and top view (8)
    ox = 800.0
    bent_section(s, 7, ox, 0.0,
                 [[(0, 300), (0, 20)], [(20, 0), (200, 0)], [(10, 300), (10, 20)], [(20, 10), (200, 10)]],
                 [((0, 300), (10, 300)), ((200, 0), (200, 10))],
                 [(20, 20, 20, 180, 270), (20, 20, 10, 180, 270)])
    s.mark(7, ["PL10*80 ... 484 Pos. B4"], leader=(ox + 1, 50))
    s.dim_v(7, 0, 60, ox - 5, 300, foot=ox)
    s.part(8, [(ox, -40, ox + 40, -40), (ox + 40, -40, ox + 40, -24), (ox + 40, -24, ox, -24),
               (ox, -24, ox, -40), (ox + 4, -40, ox + 4, -24)])
    s.mark(8, ["PL10*80 ... 484 Pos. B4"], leader=(ox + 20, -24))
    s.dim_h(8, ox, ox + 40, -50, 200, foot=-40)
    s.title("B4", 1, ox + 20, 70)
    # ---- B5 U of 3 mm plate, section (view 9) left of the leg view (view 10):
    # the flanges lie behind one another; the right end is cut by two planes
    # meeting in the middle of the web (x = 380 + u/2 through the near
    # flange, 400 - u/2 through the far one, u the depth in the section)
    ox, oy = 0.0, 200.0
    bent_section(s, 9, ox, oy,
                 [[(0, 50), (0, 0), (40, 0), (40, 50)], [(3, 50), (3, 3), (37, 3), (37, 50)]],
                 [((0, 50), (3, 50)), ((37, 50), (40, 50))], [])
    s.mark(9, ["PL3*134 ... 390 Pos. B5"], leader=(ox + 1, oy + 5))
    s.dim_v(9, oy, oy + 10, ox - 5, 50, foot=ox)
    fx = 20.0
    s.part(10, [(fx, oy, fx, oy + 10), (fx, oy + 10, fx + 76.3, oy + 10), (fx, oy, fx + 78, oy),
                (fx + 76.3, oy + 0.6, fx + 78, oy + 0.6), (fx + 76, oy, fx + 76, oy + 10),
                (fx + 76.3, oy, fx + 76.3, oy + 10), (fx + 78, oy, fx + 78, oy + 0.6),
                (fx, oy + 0.6, fx + 76.3, oy + 0.6, "HIDDEN")])
    s.mark(10, ["PL3*134 ... 390 Pos. B5"], leader=(fx + 40, oy + 10))
    s.dim_h(10, fx, fx + 78, oy - 10, 390, foot=oy)
    s.title("B5", 1, fx + 40, oy + 20)
    s.material_list([("B1", "PL8*147", "S235", "1", "1000"), ("B2", "PL8*270", "S235", "1", "800"),
                     ("B3", "PL6*200", "S235", "1", "600"), ("B4", "PL10*80", "S235", "1", "484"),
                     ("B5", "PL3*134", "S235", "1", "390")],
                    1, x=1000, y=0)
    s.scale_text("1:5", x=1000, y=-100)
    s.save(path)


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    if "--samples" in sys.argv:
        sheet_beam(os.path.join(out, "tekla_nosnik.dxf"))
        sheet_assembly(os.path.join(out, "tekla_zostava.dxf"))
        return
    sheet_beam(os.path.join(out, "tekla_nosnik.dxf"))
    sheet_assembly(os.path.join(out, "tekla_zostava.dxf"))
    sheet_bad_blocks(os.path.join(out, "tekla_zle_bloky.dxf"))
    sheet_dimensions(os.path.join(out, "tekla_koty.dxf"))
    sheet_hidden_parts(os.path.join(out, "tekla_skryte.dxf"))
    sheet_titles(os.path.join(out, "tekla_nadpisy.dxf"))
    sheet_grouping(os.path.join(out, "tekla_skupiny.dxf"))
    sheet_other_list(os.path.join(out, "tekla_ina_tabulka.dxf"))
    sheet_many(os.path.join(out, "tekla_50.dxf"))
    sheet_many(os.path.join(out, "tekla_20.dxf"), 20)
    sheet_engine(os.path.join(out, "tekla_stroj.dxf"))
    sheet_bent(os.path.join(out, "tekla_ohyby.dxf"))


if __name__ == "__main__":
    main()
