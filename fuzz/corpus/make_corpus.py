#!/usr/bin/python3
"""Writes the kept inputs of the fuzz targets: small seeds and the minimised
inputs that once crashed the reader or hung the loader. Run from anywhere;
the files go beside this script, one folder per target."""
import math
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))


def tags(*pairs):
    return "".join("%s\n%s\n" % (c, v) for c, v in pairs).encode("latin-1")


def save(target, name, data):
    os.makedirs(os.path.join(HERE, target), exist_ok=True)
    with open(os.path.join(HERE, target, name), "wb") as f:
        f.write(data)


def section(name, body):
    return tags((0, "SECTION"), (2, name)) + body + tags((0, "ENDSEC"))


EOF_ = tags((0, "EOF"))

# A plain drawing: a seed for every DXF target.
plain = section("ENTITIES", tags((0, "LINE"), (8, "0"), (10, 0), (20, 0), (11, 100), (21, 50),
                                 (0, "CIRCLE"), (10, 20), (20, 20), (40, 5),
                                 (0, "TEXT"), (10, 0), (20, -10), (40, 3.5), (1, "POS 1"))) + EOF_

# The type name written with an escape: the reader made a plain entity named
# INSERT and later code read it as one (crash).
escaped_insert = section("ENTITIES", tags((0, "\\U+0049NSERT"), (2, "B"), (10, 0), (20, 0), (0, "LINE"))) + EOF_

# INSERT followed by a lead byte of code page 932: decoded to "INSERT".
cp932_insert = (section("HEADER", tags((9, "$ACADVER"), (1, "AC1015"), (9, "$DWGCODEPAGE"), (3, "ANSI_932")))
                + section("ENTITIES", b"0\nINSERT\x98\n2\nB\n") + EOF_)

# An escaped VERTEX inside a POLYLINE.
escaped_vertex = section("ENTITIES", tags((0, "POLYLINE"), (66, 1), (0, "\\U+0056ERTEX"), (10, 1), (20, 2),
                                          (0, "SEQEND"))) + EOF_


# A binary drawing whose arc sweeps an infinite angle: its segment count came
# from converting infinity to int.
def binary_arc():
    out = b"AutoCAD Binary DXF\r\n\x1a\x00"

    def s(code, text):
        return bytes([code]) + text.encode("latin-1") + b"\x00"

    def d(code, value):
        return bytes([code]) + struct.pack("<d", value)

    out += s(0, "SECTION") + s(2, "ENTITIES") + s(0, "ARC") + d(40, 1.0) + d(50, 0.0) + d(51, math.inf)
    out += s(0, "ENDSEC") + s(0, "EOF")
    return out


# Within every fuse limit, but the explosion of unread drawings added each of
# its 200 000 entities with a search of the whole layout (hang): 200
# references of a block of 100 references of a block of 10 lines. Drawing
# and extents expand it too: the drawing target gets 20 references (20 000
# lines), which a sanitized build still draws in well under its time limit.
def nested_explosion(references=200):
    handle = iter(range(0x100, 0x10000))

    def h():
        return "%X" % next(handle)

    a = tags((0, "BLOCK"), (5, h()), (2, "A"), (70, 0), (10, 0), (20, 0))
    for i in range(10):
        a += tags((0, "LINE"), (5, h()), (10, i), (20, 0), (11, i), (21, 1))
    a += tags((0, "ENDBLK"), (5, h()))
    b = tags((0, "BLOCK"), (5, h()), (2, "B"), (70, 0), (10, 0), (20, 0))
    for _ in range(100):
        b += tags((0, "INSERT"), (5, h()), (2, "A"))
    b += tags((0, "ENDBLK"), (5, h()))
    ents = b"".join(tags((0, "INSERT"), (5, h()), (2, "B")) for _ in range(references))
    return section("BLOCKS", a + b) + section("ENTITIES", ents) + EOF_


NC1 = ("ST\n** P1.nc1\n  A\n  A\n  P1\n  P1\n  S235\n  2\n  PL10*100\n  B\n"
       "    200.00\n    100.00\n     10.00\n     10.00\n     10.00\n      0.00\n"
       "     7.850\n     0.400\n     0.000\n     0.000\n     0.000\n     0.000\n\n\n\n\n"
       "AK\n  v     0.00u     0.00   0.00\n       200.00      0.00   0.00\n"
       "       200.00    100.00   0.00\n         0.00    100.00   0.00\n         0.00      0.00   0.00\n"
       "BO\n  v    50.00s    50.00  14.00   0.00\n  v   150.00s    50.00  14.00   0.00\n"
       "SI\n  v    10.00o    10.00  0r 10 P1\nEN\n").replace("\n", "\r\n").encode("latin-1")
# A name with line breaks once wrote BO and EN lines into the header.
NC1_INJECTED = NC1.replace(b"  A\r\n  A\r\n", b"  a\r\nBO\r\nEN\r\n  a\r\n", 1)

for target in ("dxf_strict", "dxf_recover"):
    save(target, "plain.dxf", plain)
    save(target, "escaped_insert.dxf", escaped_insert)
    save(target, "cp932_insert.dxf", cp932_insert)
    save(target, "escaped_vertex.dxf", escaped_vertex)
    save(target, "binary_arc_inf.dxf", binary_arc())
save("nacitanie", "plain.dxf", plain)
save("nacitanie", "escaped_insert.dxf", escaped_insert)
save("nacitanie", "nested_explosion.dxf", nested_explosion())
save("kreslenie", "plain.dxf", plain)
save("kreslenie", "binary_arc_inf.dxf", binary_arc())
save("kreslenie", "nested_explosion.dxf", nested_explosion(20))
save("nc1_text", "plate.nc1", NC1)
save("nc1_text", "header_injected.nc1", NC1_INJECTED)
