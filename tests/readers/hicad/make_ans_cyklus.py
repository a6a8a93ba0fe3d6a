# A part sheet whose view geometry block inserts itself while nothing inserts
# it: the loader's fuse never counts it, so the reader must refuse it itself.
# Run with /usr/bin/python3 in this folder.
import ezdxf
doc = ezdxf.new("R2000")
msp = doc.modelspace()
s = doc.blocks.new("SHAPE_1")
for i, t in enumerate(["(1", "x) Fl 100x6", "-", "180", "1"]):
    s.add_text(t, dxfattribs={"insert": (i * 10, 0)})
p = doc.blocks.new("PART_1")
p.add_blockref("SHAPE_1", (0, 0))
v = doc.blocks.new("VIEW_1_A")
v.add_blockref("PART_1", (0, 0))
v.add_line((0, 0), (180, 0))
d = doc.blocks.new("DVI_FIGURE_1")
d.add_blockref("VIEW_1_A", (0, 0))
msp.add_blockref("DVI_FIGURE_1", (0, 0))
a = doc.blocks.new("_ANS0001_Fl 100x6")
a.add_line((0, 0), (180, 0))
a.add_blockref("_ANS0001_Fl 100x6", (0, 0))
doc.saveas("hicad_ans_cyklus.dxf")
