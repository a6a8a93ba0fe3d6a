#!/usr/bin/python3
"""Writes the small DXF drawings of the line, text and producing-program tests.

Run with Debian's python3-ezdxf: /usr/bin/python3 vytvor.py (writes into this folder).
"""
import os

import ezdxf

HERE = os.path.dirname(os.path.abspath(__file__))


def new():
    doc = ezdxf.new("R2010", setup=True)
    return doc, doc.modelspace()


def save(doc, name):
    doc.saveas(os.path.join(HERE, name))


def line(msp, a, b, **kw):
    return msp.add_line(a, b, dxfattribs=kw)


# ---------------------------------------------------------------- attributes
def atributy():
    doc, msp = new()
    doc.layers.add("L35", lineweight=35, color=3)
    bez = doc.layers.add("BEZ", color=5)
    bez.off()  # stored as colour -5
    doc.layers.add("CARKA", linetype="DASHED")
    line(msp, (0, 0), (1, 0), layer="L35", handle=None)  # 0: BYLAYER on 35
    line(msp, (0, 1), (1, 1), layer="BEZ")  # 1: layer without lineweight
    line(msp, (0, 2), (1, 2), layer="CHYBA")  # 2: layer missing from the table
    line(msp, (0, 3), (1, 3), layer="L35", lineweight=-2)  # 3: BYBLOCK
    line(msp, (0, 4), (1, 4), layer="L35", lineweight=-3)  # 4: DEFAULT
    line(msp, (0, 5), (1, 5), layer="CARKA", linetype="ByLayer")  # 5: mixed-case BYLAYER
    line(msp, (0, 6), (1, 6), layer="CARKA", linetype="BYBLOCK")  # 6
    line(msp, (0, 7), (1, 7), layer="CARKA", linetype="CONTINUOUS")  # 7
    line(msp, (0, 8), (1, 8), color=0)  # 8: colour BYBLOCK
    line(msp, (0, 9), (1, 9), layer="BEZ")  # 9: BYLAYER colour on a switched-off layer
    line(msp, (0, 10), (1, 10), layer="CHYBA")  # 10: BYLAYER colour on a missing layer
    save(doc, "atributy.dxf")


def druhy_ciar():
    doc, msp = new()
    lt = doc.linetypes
    # (name, ezdxf pattern: total length, then dash > 0, gap < 0, dot 0)
    for name, pattern in [
        ("DASHDOT", [3.0, 2.0, -0.5, 0.0, -0.5]),
        ("HIDDEN2", [3.0, 2.0, -1.0]),
        ("MOJ_ZIGZAG", [1.0, 1.0]),
        ("ACAD_ISO02W100", [15.0, 12.0, -3.0]),
        ("ACAD_ISO03W100", [30.0, 12.0, -18.0]),
        ("ACAD_ISO04W100", [30.0, 24.0, -3.0, 0.5, -3.0]),
        ("ACAD_ISO10W100", [30.0, 12.0, -3.0, 0.5, -3.0]),
        ("Verdeckt", [10.0, 10.0]),
        ("STRICHLINIE", [7.5, 5.0, -2.5]),
        ("STRICHPUNKT", [16.0, 10.0, -2.0, 2.0, -2.0]),
        ("PUNKTE", [3.0, 0.0, -3.0]),
        ("KRATKE", [6.0, 1.0, -5.0]),
        ("PLNA_VLASTNA", [5.0, 5.0]),
    ]:
        if name not in lt:
            lt.add(name, pattern=pattern, description=name)
    for i, name in enumerate(
        ["DASHDOT", "DASHED", "HIDDEN2", "MOJ_ZIGZAG", "ACAD_ISO02W100", "ACAD_ISO03W100", "ACAD_ISO04W100",
         "ACAD_ISO10W100", "Verdeckt", "STRICHLINIE", "STRICHPUNKT", "PUNKTE", "KRATKE", "PLNA_VLASTNA", "CENTER"]
    ):
        line(msp, (0, i), (10, i), linetype=name)
    # A name missing from the table: written raw after saving (ezdxf checks names).
    save(doc, "druhy_ciar.dxf")


def urovne(name, levels, list_circles=None):
    """levels: list of (lineweight, linetype) per LINE."""
    doc, msp = new()
    for i, (lw, ltype) in enumerate(levels):
        line(msp, (0, i), (10, i), lineweight=lw, linetype=ltype)
    for j, lw in enumerate(list_circles or []):
        msp.add_circle((50, j * 10), 3, dxfattribs={"lineweight": lw})
    save(doc, name)


# ---------------------------------------------------------------- leaders
def odkazy():
    doc, msp = new()
    doc.layers.add("POPIS", color=2)
    # note 3ø23 at (100, 10), height 2.5; underline 100..120 at y=10; slanted to (90, 0)
    msp.add_text("3ø23", dxfattribs={"layer": "POPIS", "height": 2.5, "insert": (101, 10.5)})
    line(msp, (100, 10), (120, 10), layer="POPIS")  # 1 underline
    line(msp, (90, 0), (100.04, 10), layer="POPIS")  # 2 slanted, meets at 100.0
    # a long edge with a note above: underline 200..300 (too long)
    msp.add_text("ø14", dxfattribs={"layer": "POPIS", "height": 2.5, "insert": (210, 11)})
    line(msp, (200, 10), (300, 10), layer="POPIS")  # 4
    line(msp, (190, 0), (200, 10), layer="POPIS")  # 5 slanted at its end
    # polyline leader: slanted then horizontal
    msp.add_text("2 x D12", dxfattribs={"layer": "POPIS", "height": 2.0, "insert": (400, 11)})
    msp.add_lwpolyline([(380, 0), (400, 10), (415, 10)], dxfattribs={"layer": "POPIS"})  # 7
    msp.add_lwpolyline([(400, 10), (415, 10), (380, 0)], dxfattribs={"layer": "POPIS"})  # 8 order wrong
    # a vertical line ending at an underline end makes nothing
    msp.add_text("ø8", dxfattribs={"layer": "POPIS", "height": 2.5, "insert": (500, 10)})
    line(msp, (500, 10), (510, 10), layer="POPIS")  # 10
    line(msp, (500, 0), (500, 10), layer="POPIS")  # 11 vertical
    # other colour: no leader
    msp.add_text("ø9", dxfattribs={"layer": "POPIS", "height": 2.5, "insert": (600, 10), "color": 1})
    line(msp, (600, 10), (610, 10), layer="POPIS")  # 13
    line(msp, (590, 0), (600, 10), layer="POPIS")  # 14
    save(doc, "odkazy.dxf")


# ---------------------------------------------------------------- without lineweights
def bez_hrubok_a():
    doc, msp = new()
    doc.layers.add("KOTY", color=3)
    for i in range(4):
        line(msp, (0, i), (10, i))
    msp.add_linear_dim(base=(0, 20), p1=(0, 0), p2=(10, 0), dxfattribs={"layer": "KOTY"}).render()
    msp.add_linear_dim(base=(0, 30), p1=(0, 0), p2=(10, 0), dxfattribs={"layer": "KOTY"}).render()
    save(doc, "bez_hrubok_a.dxf")


def bez_hrubok_b():
    doc, msp = new()
    doc.layers.add("Bemaßung", color=3)
    for i in range(9):
        line(msp, (0, i), (10, i), color=1, linetype="CONTINUOUS")
    line(msp, (0, 20), (10, 20), color=4, linetype="CONTINUOUS")
    line(msp, (0, 30), (10, 30), layer="Bemaßung")
    line(msp, (0, 40), (10, 40), color=1)  # own line type BYLAYER
    save(doc, "bez_hrubok_b.dxf")


def bez_hrubok_c():
    doc, msp = new()
    doc.layers.add("HRANY", color=5)
    doc.layers.add("koty", color=3)
    for i in range(10):
        line(msp, (0, i), (10, i), layer="HRANY")
    line(msp, (0, 20), (10, 20), layer="TRETIA", color=5)
    line(msp, (0, 21), (10, 21), layer="koty", color=5)
    line(msp, (0, 22), (10, 22), layer="TRETIA", color=3)
    save(doc, "bez_hrubok_c.dxf")


def bez_hrubok_pravidla():
    for name, hlavne, ine in [("bez_hrubok_r2_14.dxf", 10, 4), ("bez_hrubok_r2_15.dxf", 10, 5)]:
        doc, msp = new()
        line(msp, (0, -10), (10, -10), layer="DIM")
        for i in range(hlavne):
            line(msp, (0, i), (10, i), color=1)
        for i in range(ine):
            line(msp, (0, 50 + i), (10, 50 + i), color=2)
        line(msp, (0, 90), (10, 90), color=7)  # colour 7 is not counted
        save(doc, name)
    doc, msp = new()
    line(msp, (0, -10), (10, -10), layer="AS_DIM_ON")
    line(msp, (0, 0), (10, 0))
    save(doc, "bez_hrubok_r3.dxf")
    doc, msp = new()
    line(msp, (0, -10), (10, -10), layer="Koty")
    for i in range(9):
        line(msp, (0, i), (10, i), layer="HRANY")
    save(doc, "bez_hrubok_c9.dxf")


def bez_hrubok_nic():
    doc, msp = new()
    for i in range(12):
        line(msp, (0, i), (10, i))
    msp.add_text("POS 1", dxfattribs={"insert": (0, 50)})
    save(doc, "bez_hrubok_nic.dxf")


# ---------------------------------------------------------------- world coordinates
def wcs():
    doc, msp = new()
    msp.add_lwpolyline([(0, 0), (100, 0), (100, 50)], dxfattribs={"extrusion": (0, 0, -1)})
    msp.add_circle((10, 20), 5)
    msp.add_circle((10, 20), 5, dxfattribs={"extrusion": (0, 0, -1)})
    msp.add_arc((0, 0), 5, 0, 90)
    msp.add_arc((0, 0), 5, 350, 10)
    msp.add_arc((10, 0), 5, 0, 90, dxfattribs={"extrusion": (0, 0, -1)})
    save(doc, "wcs.dxf")


# ---------------------------------------------------------------- texts
def texty():
    doc, msp = new()
    msp.add_text("  %%c20 ", dxfattribs={"insert": (1, 2), "height": 3.5})
    msp.add_text("nula", dxfattribs={"insert": (0, 0), "height": 0, "rotation": 89.5})
    msp.add_text("   ", dxfattribs={"insert": (0, 0)})
    msp.add_text("minus", dxfattribs={"insert": (0, 0), "rotation": -90})
    msp.add_text("skoro", dxfattribs={"insert": (0, 0), "rotation": 359.6})
    msp.add_text("vela", dxfattribs={"insert": (0, 0), "rotation": 450})
    msp.add_text("pol", dxfattribs={"insert": (0, 0), "rotation": 90.5})
    msp.add_mtext("Riadok 1\\PRiadok 2", dxfattribs={"insert": (5, 6), "char_height": 2.0})
    msp.add_mtext("hore", dxfattribs={"insert": (0, 0), "text_direction": (0, 1, 0)})
    msp.add_mtext("vlavo", dxfattribs={"insert": (0, 0), "text_direction": (-1, 0, 0)})
    msp.add_mtext("dole", dxfattribs={"insert": (0, 0), "text_direction": (0, -1, 0)})
    msp.add_mtext("oboje", dxfattribs={"insert": (0, 0), "text_direction": (0, 1, 0), "rotation": 30})
    save(doc, "texty.dxf")


# ---------------------------------------------------------------- flat drawings
def plochy(name, thick, text=True, insert=False, axis=False, extra_thin=0):
    doc, msp = new()
    for i in range(thick):
        line(msp, (0, i * 10), (100, i * 10), lineweight=50, linetype="CENTER" if axis else "BYLAYER")
    for i in range(extra_thin):
        line(msp, (0, 500 + i), (100, 500 + i), lineweight=13)
    if text:
        msp.add_text("Pos. 1", dxfattribs={"insert": (0, -20)})
    if insert:
        blk = doc.blocks.new("RAM")
        blk.add_line((0, 0), (1, 1))
        msp.add_blockref("RAM", (500, 500))
    save(doc, name)


def plochy_bez_hrubok():
    doc, msp = new()
    doc.layers.add("KOTY", color=3)
    line(msp, (0, 0), (10, 0))
    line(msp, (0, 5), (10, 5))
    msp.add_linear_dim(base=(0, 20), p1=(0, 0), p2=(10, 0), dxfattribs={"layer": "KOTY"}).render()
    msp.add_text("Pos. 1", dxfattribs={"insert": (0, -20)})
    save(doc, "plochy_bez_hrubok.dxf")


def plochy_urovne():
    doc, msp = new()
    for i in range(3):
        line(msp, (0, i), (10, i), lineweight=18)
    line(msp, (0, 10), (10, 10), lineweight=13)
    msp.add_text("Pos. 1", dxfattribs={"insert": (0, -20)})
    save(doc, "plochy_urovne.dxf")


# ---------------------------------------------------------------- producing program
def zdroj(name, blocks=(), layers=(), appids=(), texts=(), paper_block_texts=(), model_block_texts=(),
          lastsavedby=None, mtext=None, insert_layers=()):
    doc, msp = new()
    for b in blocks:
        doc.blocks.new(b)
    for l in layers:
        doc.layers.add(l)
    for a in appids:
        doc.appids.new(a)
    for t in texts:
        msp.add_text(t)
    if mtext:
        doc.layouts.get("Layout1").add_mtext(mtext)
    if paper_block_texts:
        blk = doc.blocks.new("PECIATKA")
        for t in paper_block_texts:
            blk.add_text(t)
        doc.layouts.get("Layout1").add_blockref("PECIATKA", (0, 0))
    if model_block_texts:
        blk = doc.blocks.new("PECIATKA_M")
        for t in model_block_texts:
            blk.add_text(t)
        msp.add_blockref("PECIATKA_M", (0, 0))
    for i, l in enumerate(insert_layers):
        blk = doc.blocks.new("B%d" % i)
        blk.add_line((0, 0), (1, 0))
        msp.add_blockref("B%d" % i, (0, 0), dxfattribs={"layer": l})
    if lastsavedby is not None:
        doc.header["$LASTSAVEDBY"] = lastsavedby
    save(doc, name)


def zdroje():
    zdroj("z_bocad.dxf", appids=["BOCAD_DwgExport"], insert_layers=["3_Teile_A", "97_Stuecklisten"],
          texts=["Tekla Structures"])
    zdroj("z_bocad_bez_vrstiev.dxf", appids=["BOCAD_DwgExport"], insert_layers=["3_Teile_A"])
    zdroj("z_tekla.dxf", blocks=["Part-1-2", "Mark-1-3"])
    zdroj("z_tekla_jeden.dxf", blocks=["Part-1-2"])
    zdroj("z_tekla_bez_part.dxf", blocks=["Mark-1-2", "Mark-1-3"])
    zdroj("z_tekla_male.dxf", blocks=["part-1-2", "Mark-1-3"])
    zdroj("z_tekla_dwg.dxf", layers=["Diel", "Part", "Kóta", "Značka dielu"])
    zdroj("z_hicad_blok.dxf", blocks=["_ans_view"])
    zdroj("z_hicad_vrstvy.dxf", layers=["LE_ALL", "DIM49"])
    zdroj("z_hicad_jedna.dxf", layers=["LE_ALL"])
    zdroj("z_solidworks.dxf", appids=["SolidWorks"])
    zdroj("z_inventor.dxf", layers=["Visible Narrow (ANSI)"])
    zdroj("z_inventor_nie.dxf", layers=["Visible (iso)"])
    zdroj("z_am.dxf", layers=["AM_7"])
    zdroj("z_am_nie.dxf", layers=["AM_7_X"])
    zdroj("z_pdf_creo.dxf", layers=["PDF_Geometry", "part_prt_1"], texts=["Tekla Structures"])
    zdroj("z_pdf.dxf", layers=["PDF_Geometry"])
    zdroj("z_text_tekla.dxf", texts=["Tekla      Structures"])
    zdroj("z_text_inventory.dxf", texts=["Inventory"])
    zdroj("z_text_proe.dxf", texts=["made with Pro/ENGINEER"])
    zdroj("z_text_sds.dxf", texts=["SDS2"])
    zdroj("z_text_advance.dxf", texts=["Autodesk Advance  Steel 2024"])
    zdroj("z_text_dlhy.dxf", texts=["   Vytvorené programom Tekla Structures verzia 2023 SP4 na stanici 12   "])
    zdroj("z_text_blok_model.dxf", model_block_texts=["HiCAD 2024"])
    zdroj("z_text_blok_papier.dxf", paper_block_texts=["HiCAD 2024"])
    zdroj("z_text_mtext.dxf", mtext="{\\fArial|b1;HiCAD} 2024")
    zdroj("z_vypal.dxf", layers=["OUTER"])
    zdroj("z_vypal_nie.dxf", layers=["outer contour"])
    zdroj("z_vypal_kontur.dxf", layers=["Konturen"])
    zdroj("z_nic.dxf", layers=["KRESBA"], lastsavedby="jano")
    zdroj("z_nic_bez.dxf", layers=["A", "B", "C", "D", "E"])


# ---------------------------------------------------------------- block texts
def bloky_textov():
    doc, msp = new()
    blk = doc.blocks.new("TAB")
    for t, x, y in [("QTY", 0, 0), ("POS", 20, 0), ("DESCRIPTION", 40, 0), ("MATERIAL", 100, 0),
                    ("2", 0, 5), ("12", 20, 5), ("P 4x766,4x1052,4", 40, 5), ("S235JR", 100, 5)]:
        blk.add_text(t, dxfattribs={"insert": (x, y), "height": 2.5})
    msp.add_blockref("TAB", (100, 50))
    msp.add_text("Pos. 1", dxfattribs={"insert": (0, 0)})
    save(doc, "tabulka_v_bloku.dxf")

    doc, msp = new()
    blk = doc.blocks.new("X")
    blk.add_text("X", dxfattribs={"insert": (0, 0)})
    blk2 = doc.blocks.new("VNORENY")
    blk2.add_blockref("X", (0, 100))
    blk3 = doc.blocks.new("HLBOKO")
    blk3.add_blockref("VNORENY", (0, 0))
    blk3.add_text("tri", dxfattribs={"insert": (0, 0)})
    msp.add_text("X", dxfattribs={"insert": (0, 0)})
    msp.add_blockref("X", (0, 0))
    msp.add_blockref("X", (10, 0))
    msp.add_blockref("X", (0.2, 0))
    msp.add_blockref("VNORENY", (50, 0))
    msp.add_blockref("HLBOKO", (500, 0))
    save(doc, "bloky_textov.dxf")


# ---------------------------------------------------------------- refusals
def odmietnutia():
    doc, msp = new()
    save(doc, "odm_prazdny.dxf")
    doc, msp = new()
    line(msp, (0, 0), (10, 0), lineweight=50)
    save(doc, "odm_bez_textu.dxf")
    doc, msp = new()
    for i in range(3):
        line(msp, (0, i), (10, i))
    msp.add_text("Pos. 1", dxfattribs={"insert": (0, -20)})
    save(doc, "odm.bez.hrubok.dxf")
    for n in (1, 2):
        doc, msp = new()
        doc.layers.add("OuterContours")
        doc.layers.add("WeldingPreparation")
        for i in range(n):
            msp.add_lwpolyline([(0, 0), (10, 0), (10, 10)], close=True, dxfattribs={"layer": "OuterContours"})
        line(msp, (0, 0), (10, 0), layer="WeldingPreparation")
        msp.add_text("1", dxfattribs={"layer": "WeldingPreparation"})
        save(doc, "odm_advance_%d.dxf" % n)
    # drawing held in one block reference only
    doc, msp = new()
    blk = doc.blocks.new("CELE")
    for i in range(3):
        blk.add_line((0, i * 10), (100, i * 10), dxfattribs={"lineweight": 50})
    blk.add_text("Pos. 1", dxfattribs={"insert": (0, -20)})
    msp.add_blockref("CELE", (0, 0))
    save(doc, "odm_v_bloku.dxf")
    # blocks nested four deep
    doc, msp = new()
    for i in (4, 3, 2, 1):
        blk = doc.blocks.new("L%d" % i)
        blk.add_line((0, i), (100, i), dxfattribs={"lineweight": 50})
        if i < 4:
            blk.add_blockref("L%d" % (i + 1), (0, 0))
    msp.add_blockref("L1", (0, 0))
    save(doc, "odm_hlboko.dxf")
    # countersink and thread notes
    doc, msp = new()
    line(msp, (0, 0), (10, 0), lineweight=50)
    msp.add_text("TAP M16")
    msp.add_text("Senkung")
    msp.add_text("TAP M16")
    msp.add_text("Gewinde M12x1,5")
    msp.add_text("2xM16 thread")
    blk = doc.blocks.new("NEVLOZENY")
    blk.add_text("DIN 7991")
    blk.add_text("DIN 7504")
    save(doc, "zahlbenie.dxf")
    # Tekla: notes in view marks are the Tekla reader's; the rest counts
    doc, msp = new()
    mark = doc.blocks.new("Mark-1-2 - 3")
    mark.add_text("countersunk")
    part = doc.blocks.new("Part-1-5")
    part.add_text("TAP M12")
    msp.add_blockref("Mark-1-2 - 3", (0, 0))
    msp.add_blockref("Part-1-5", (0, 0))
    msp.add_blockref("Part-1-5", (10, 0))
    doc.layouts.get("Layout1").add_text("Senkung")
    save(doc, "zahlbenie_tekla.dxf")
    # only a proxy entity beside a text (R12 written by hand: ezdxf makes no proxies)
    with open(os.path.join(HERE, "odm_proxy.dxf"), "w") as f:
        f.write("0\nSECTION\n2\nENTITIES\n0\nACAD_PROXY_ENTITY\n8\n0\n"
                "0\nTEXT\n8\n0\n10\n0\n20\n0\n40\n2.5\n1\nPos. 1\n0\nENDSEC\n0\nEOF\n")


if __name__ == "__main__":
    atributy()
    druhy_ciar()
    urovne("urovne_18_13.dxf", [(18, "BYLAYER"), (18, "BYLAYER"), (13, "BYLAYER"), (13, "CENTER"), (0, "BYLAYER")])
    urovne("urovne_18.dxf", [(18, "BYLAYER"), (18, "BYLAYER")])
    urovne("urovne_13_35.dxf", [(13, "BYLAYER"), (35, "BYLAYER")])
    urovne("urovne_os_35.dxf", [(18, "BYLAYER"), (13, "BYLAYER"), (35, "CENTER")])
    urovne("urovne_list.dxf", [(9, "BYLAYER"), (13, "BYLAYER"), (18, "BYLAYER")], [13, 13, 13, 13, 13, 18, 18])
    urovne("urovne_list_2.dxf", [(9, "BYLAYER"), (13, "BYLAYER"), (18, "BYLAYER")], [13, 13])
    odkazy()
    bez_hrubok_a()
    bez_hrubok_b()
    bez_hrubok_c()
    bez_hrubok_nic()
    bez_hrubok_pravidla()
    wcs()
    texty()
    plochy("plochy_prazdny.dxf", 0, text=False)
    plochy("plochy_1.dxf", 1)
    plochy("plochy_2.dxf", 2)
    plochy("plochy_2_bez_textu.dxf", 2, text=False)
    plochy("plochy_osi.dxf", 2, axis=True)
    plochy("plochy_insert_5.dxf", 5, insert=True)
    plochy("plochy_insert_8.dxf", 8, insert=True)
    plochy_bez_hrubok()
    plochy_urovne()
    zdroje()
    odmietnutia()
    bloky_textov()
