#!/usr/bin/python3
"""Writes expected-geometry-ezdxf.json: for each sample python3-ezdxf reads,
the key values of the first 300 model-space entities (type, layer, colour and
the defining points and numbers), and of every HATCH in the model space and
in the blocks, as its recover mode reads them.
Run: /usr/bin/python3 make_geometry_expectations.py"""
import glob
import json
import os

from ezdxf import recover

HERE = os.path.dirname(os.path.abspath(__file__))


def r(v):
    return round(float(v), 6)


def pt(p):
    return [r(p[0]), r(p[1]), r(p[2]) if len(p) > 2 else 0.0]


def values(e):
    t = e.dxftype()
    d = e.dxf
    if t == "LINE":
        return pt(d.start) + pt(d.end)
    if t == "CIRCLE":
        return pt(d.center) + [r(d.radius)]
    if t == "ARC":
        return pt(d.center) + [r(d.radius), r(d.start_angle), r(d.end_angle)]
    if t == "ELLIPSE":
        return pt(d.center) + pt(d.major_axis) + [r(d.ratio), r(d.start_param), r(d.end_param)]
    if t == "LWPOLYLINE":
        out = [int(e.closed)]
        for x, y, s, w, b in e.get_points("xyseb"):
            out += [r(x), r(y), r(s), r(w), r(b)]
        return out
    if t == "POLYLINE":
        out = [int(d.flags)]
        for v in e.vertices:
            out += pt(v.dxf.location) + [r(v.dxf.bulge)]
        return out
    if t == "INSERT":
        return [d.name] + pt(d.insert) + [r(d.xscale), r(d.yscale), r(d.rotation)]
    if t in ("TEXT", "MTEXT"):
        return pt(d.insert)
    if t == "SPLINE":
        return [int(d.degree)] + [c for p in e.control_points for c in pt(p)] + [r(k) for k in e.knots]
    if t == "POINT":
        return pt(d.location)
    if t == "HATCH":
        out = [int(d.solid_fill), d.pattern_name, len(e.paths)]
        for p in e.paths:
            out.append(int(p.path_type_flags))
            if p.type.name == "POLYLINE":
                out += ["P", int(p.is_closed), len(p.vertices)]
                for x, y, b in p.vertices:
                    out += [r(x), r(y), r(b)]
            else:
                out += ["E", len(p.edges)]
                for edge in p.edges:
                    out.append(int(edge.type))
                    if edge.type.name == "SPLINE":
                        out += [len(edge.control_points), len(edge.fit_points), len(edge.knot_values)]
        return out
    return []


def main():
    result = {}
    for path in sorted(glob.glob(os.path.join(HERE, "*.dxf"))):
        try:
            doc, _ = recover.readfile(path)
        except Exception:
            continue
        ents = []
        for e in list(doc.modelspace())[:300]:
            if not e.dxf.is_supported("layer"):  # e.g. ACAD_TABLE, kept as raw tags by ezdxf
                ents.append([e.dxftype(), None, None, []])
                continue
            ents.append([e.dxftype(), e.dxf.get("layer", "0"), int(e.dxf.get("color", 256)), values(e)])
        hatches = [values(e) for e in doc.modelspace() if e.dxftype() == "HATCH"]
        for blk in doc.blocks:
            if blk.name.upper() == "*MODEL_SPACE":
                continue  # the model space came first
            hatches += [values(e) for e in blk if e.dxftype() == "HATCH"]
        if ents or hatches:
            result[os.path.basename(path)] = {"entities": ents, "hatches": hatches}
    with open(os.path.join(HERE, "expected-geometry-ezdxf.json"), "w", encoding="utf8") as f:
        json.dump(result, f, ensure_ascii=False, separators=(",", ":"), sort_keys=True)


if __name__ == "__main__":
    main()
