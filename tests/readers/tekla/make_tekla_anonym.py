#!/usr/bin/python3
"""Writes Tekla sheets as a DWG round trip leaves them, each beside its twin
in Tekla's own DXF export, and Tekla sheets saved exploded into lines.

  OUTDIR/menny/<sheet>.dxf    named blocks "<Kind>-1-<id> - <view>", true arcs
  OUTDIR/anonym/<sheet>.dxf   the same objects as anonymous blocks "*U<n>"
                              inserted at the origin, their kind only in the
                              localised layer of their entities, every arc
                              drawn as a chain of chords (chains stored in
                              shuffled order and direction)
  OUTDIR/rozbite/...          exploded sheets: plain TEXTs and LINEs

Usage: make_tekla_anonym.py OUTDIR
"""
import os
import random
import sys
import math

import ezdxf

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_tekla  # noqa: E402

# the localised layers of a Slovak, Czech and German installation
VRSTVY = {
    "Part": "Položka", "Bolt": "Skrutka", "StraightDimension": "Kóta", "Mark": "Značka dielu",
    "Text": "Text", "Unknown": "Iný typ objektu",
}


class Anonym(make_tekla.Sheet):
    """The Sheet of make_tekla, written as a DWG export: every block anonymous
    at the origin, its kind in the layer of its entities, arcs as chords."""

    def __init__(self, seed=7):
        super().__init__()
        self.bloky = []  # (block, kind)
        self.rnd = random.Random(seed)

    def block(self, name, insert=True, **kw):
        druh = name.split("-")[0] if "-" in name else "Unknown"
        if druh not in VRSTVY:
            druh = "Unknown"
        b = self.doc.blocks.new_anonymous_block("U")
        self.doc.layers.add(VRSTVY[druh]) if VRSTVY[druh] not in self.doc.layers else None
        if insert:
            self.msp.add_blockref(b.name, (0, 0))
        self.bloky.append((b, druh))
        return b

    def scale_text(self, text, x=300, y=-40):
        b = self.block(self.name("Unknown", None))
        b.add_text(text, dxfattribs={"insert": (x, y), "height": 2.5})

    def save(self, path):
        for b, druh in self.bloky:
            if druh == "Part":
                ciary = []
                for e in list(b):
                    if e.dxftype() == "ARC":
                        ciary += tetivy(e)
                        b.delete_entity(e)
                self.rnd.shuffle(ciary)
                for (p, q) in ciary:
                    if self.rnd.random() < 0.5:
                        p, q = q, p
                    b.add_line(p, q)
            for e in b:
                e.dxf.layer = VRSTVY[druh]
        super().save(path)


def tetivy(arc, n=4):
    """The arc as n equal chords."""
    c = arc.dxf.center
    r = arc.dxf.radius
    a0, a1 = arc.dxf.start_angle, arc.dxf.end_angle
    if a1 <= a0:
        a1 += 360.0
    body = [(c[0] + r * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
             c[1] + r * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + 1)]
    return [(body[i], body[i + 1]) for i in range(n)]


def plech(s):
    """Plate P1, PL10*200 1000 long at 1:5: the right end rounded with R50 at
    both corners (drawn R10), one Ø22 hole at x 100, y 100, its single-part
    list and its title."""
    x1, r = 200.0, 10.0
    s.part(1, [(0, 0, x1 - r, 0), (x1, r, x1, 40 - r), (x1 - r, 40, 0, 40), (0, 40, 0, 0)],
           arcs=[(x1 - r, r, r, 270, 360), (x1 - r, 40 - r, r, 0, 90)])
    s.bolt(1, circles=[(20, 20, 2.2)])
    s.dim_h(1, 0, x1, -10, 1000, foot=0)
    s.dim_h(1, 0, 20, -20, 100, foot=20)
    s.dim_v(1, 0, 40, -10, 200, foot=0)
    s.dim_v(1, 0, 20, -20, 100, foot=0)
    s.mark(1, ["PL10*200 ... 1000 Pos. P1"], leader=(100, 40))
    s.title("P1", 2, 100, 70)
    s.part_list({"MARK": "P1", "PROFILE": "PL10*200", "MATERIAL": "S235", "QUANTITY": "2", "LENGTH": "1000"})
    s.scale_text("1:5", x=400, y=-40)


def nosnik(s):
    """Beam E1 of make_tekla's engine sheet: an IPE200 3000 long at 1:10, web
    and top view broken, holes in the web and both flanges, its material
    list and the sheet's scale."""
    lines = make_tekla.broken_outline(0, 0, 101, 20, 50, inner=((0.85, None), (19.15, None)))
    s.part(1, lines)
    s.bolt(1, circles=[(10, 10, 1.1), (91, 10, 1.1)])
    s.dim_h(1, 0, 101, -10, 3000, foot=0)
    s.dim_h(1, 0, 10, 30, 100, foot=10)
    s.dim_h(1, 91, 101, 30, 100, foot=10)
    s.dim_v(1, 0, 10, -10, 100, foot=0)
    s.mark(1, ["IPE200 ... 3000 Pos. E1"], leader=(30, 20))
    s.part(2, make_tekla.broken_outline(0, -40, 101, 10, 50, inner=((4.72, "HIDDEN"), (5.28, "HIDDEN"))))
    s.bolt(2, circles=[(30, -37.5, 0.9)])
    s.bolt(2, circles=[(71, -32.5, 0.9, "HIDDEN")])
    s.dim_h(2, 0, 101, -55, 3000, foot=-40)
    s.dim_h(2, 0, 30, -50, 300, foot=-40)
    s.dim_h(2, 71, 101, -50, 300, foot=-40)
    s.dim_v(2, -40, -37.5, -10, 25, foot=0)
    s.title("E1", 1, 50, 40)
    s.material_list([("E1", "IPE200", "S355", "1", "3000")], 1, x=400, y=0)
    s.scale_text("1:10", x=400, y=-100)


def zapis_dvojicu(out, meno, kresba):
    for priecinok, sheet in (("menny", make_tekla.Sheet()), ("anonym", Anonym())):
        os.makedirs(os.path.join(out, priecinok), exist_ok=True)
        kresba(sheet)
        sheet.save(os.path.join(out, priecinok, meno))


# ------------------------------------------------------------------ exploded sheets

def rozbity(path, texty, ciary=((0, 0, 400, 0), (400, 0, 400, 280)), tekla=True):
    """Model space of LINEs and TEXTs only: texty = (text, x, y, height)."""
    doc = ezdxf.new("R2010")
    msp = doc.modelspace()
    for c in ciary:
        msp.add_line(c[0:2], c[2:4], dxfattribs={"color": 7})
    for t, x, y, h in texty:
        msp.add_text(t, dxfattribs={"insert": (x, y), "height": h})
    if tekla:
        msp.add_text(" Tekla Structures ", dxfattribs={"insert": (395, 5), "height": 2.0, "rotation": 90})
    doc.saveas(path)


def riadky(rows, x=200, y=100, h=2.5, dx=20.0, dy=5.0):
    out = []
    for i, row in enumerate(rows):
        for j, cell in enumerate(row):
            out.append((cell, x + dx * j, y - dy * i, h))
    return out


def rozbite(out):
    d = os.path.join(out, "rozbite")
    os.makedirs(d, exist_ok=True)
    # a plate sheet: headings mark, Ks: count; rows mark, assembly, profile, grade, count, length, weight
    plechy = riadky([("p97", "C48", "PL10*107", "S235JR", "1", "183", "1.5"),
                     ("p98", "C48", "PL8*250,5", "S355J2", "2", "300,5", "4.7"),
                     ("p99", "C31", "PL12*80", "S235JR", "4", "120", "0.9"),
                     ("p97", "C48", "PL10*107", "S235JR", "1", "183", "1.5"),
                     ("r5", "C48", "L50*5", "S235JR", "2", "500", "1.9")])
    rozbity(os.path.join(d, "list_plechov.dxf"),
            [("p97, Ks: 6", 20, 250, 3.5), ("p98, Ks: 4", 120, 250, 3.5), ("p99,Ks: 8", 220, 250, 3.5),
             ("MARK", 200, 105, 2.0), ("Hmotnosť", 320, 105, 2.0)] + plechy)
    # an assembly drawing with TOTAL NUMBER 3: profiles, one plate row
    zost = riadky([("c31", "HEA200", "S355J2", "1", "2400", "101.0"),
                   ("p97", "PL10*107", "S235JR", "2", "183", "1.5"),
                   ("b7", "UPE160", "S235JR", "2", "650,5", "11.0")])
    rozbity(os.path.join(d, "zostava C-31.dxf"), [("TOTAL NUMBER:", 20, 30, 3.0), ("3", 60, 31, 3.0)] + zost)
    # an assembly drawing of plates only (seven rows, no TOTAL NUMBER)
    rozbity(os.path.join(d, "zostava_plechy.dxf"),
            riadky([(f"p{i}", f"PL10*{100 + i}", "S235JR", "1", "200") for i in range(1, 8)]))
    # a sheet without part list rows (an axonometry with a title)
    rozbity(os.path.join(d, "axonometria.dxf"), [("AXONOMETRIA", 20, 20, 5.0), ("S235JR", 40, 40, 2.5)])
    # the same words but no "Tekla Structures" text: not an exploded Tekla drawing
    rozbity(os.path.join(d, "ina.dxf"), plechy, tekla=False)


def dvojica_listu(out, meno, list_):
    """Twins of one of make_tekla's sheets: its writer draws on either kind of sheet."""
    povodny = make_tekla.Sheet
    try:
        for priecinok, trieda in (("menny", povodny), ("anonym", Anonym)):
            os.makedirs(os.path.join(out, priecinok), exist_ok=True)
            make_tekla.Sheet = trieda
            list_(os.path.join(out, priecinok, meno))
    finally:
        make_tekla.Sheet = povodny


def main():
    out = sys.argv[1]
    zapis_dvojicu(out, "tekla_plech.dxf", plech)
    zapis_dvojicu(out, "tekla_nosnik_e1.dxf", nosnik)
    # the engine's sheet (I, skew plate, angles, channel from its back), the
    # beam sample and the assembly sample (lists, washers, nuts, a plate
    # marked only in the assembly view)
    dvojica_listu(out, "tekla_stroj.dxf", make_tekla.sheet_engine)
    dvojica_listu(out, "tekla_nosnik.dxf", make_tekla.sheet_beam)
    dvojica_listu(out, "tekla_zostava.dxf", make_tekla.sheet_assembly)
    rozbite(out)


if __name__ == "__main__":
    main()
