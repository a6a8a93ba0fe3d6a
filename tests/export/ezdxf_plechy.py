#!/usr/bin/python3
"""Reads plate DXF files with python3-ezdxf, runs its audit and prints, per
file, one JSON line with what ezdxf read: version, header variables, the
DASHED linetype, layers (colour, linetype, plot flag, on/off), the active
viewport and the model-space entities. Exit code 0 = every file read without
audit errors, 1 = audit errors, 2 = a file could not be read, 3 = no ezdxf."""
import json
import sys

try:
    import ezdxf
except ImportError:
    sys.exit(3)

status = 0
for path in sys.argv[1:]:
    out = {"file": path}
    try:
        doc = ezdxf.readfile(path)
    except Exception as e:  # any reading failure counts
        out["read_error"] = "%s: %s" % (type(e).__name__, e)
        print(json.dumps(out))
        status = max(status, 2)
        continue
    auditor = doc.audit()
    out["audit_errors"] = [e.message for e in auditor.errors]
    if auditor.has_errors:
        status = max(status, 1)
    out["version"] = doc.dxfversion
    out["header"] = {k: list(doc.header[k]) if isinstance(doc.header[k], tuple) or hasattr(doc.header[k], "x")
                     else doc.header[k]
                     for k in ("$INSUNITS", "$MEASUREMENT", "$LUNITS", "$EXTMIN", "$EXTMAX")}
    lt = doc.linetypes.get("DASHED") if "DASHED" in doc.linetypes else None
    out["dashed"] = None if lt is None else {
        "description": lt.dxf.description,
        "length": [float(t.value) for t in lt.pattern_tags.tags if t.code == 40][0],
        "pattern": [float(t.value) for t in lt.pattern_tags.tags if t.code == 49]}
    out["layers"] = [{"name": l.dxf.name, "color": l.dxf.color, "linetype": l.dxf.linetype,
                      "plot": l.dxf.plot, "on": l.is_on()} for l in doc.layers]
    vp = doc.viewports.get("*Active")
    v = vp[0] if isinstance(vp, list) else vp
    out["vport"] = {"center": list(v.dxf.center), "height": v.dxf.height}
    ents = []
    for e in doc.modelspace():
        d = {"type": e.dxftype(), "layer": e.dxf.layer, "color": e.dxf.color, "linetype": e.dxf.linetype}
        if e.dxftype() == "LWPOLYLINE":
            d["closed"] = e.closed
            d["points"] = [[x, y, b] for (x, y, s, w, b) in e.get_points()]
        elif e.dxftype() == "CIRCLE":
            d["center"] = list(e.dxf.center)[:2]
            d["radius"] = e.dxf.radius
        elif e.dxftype() == "LINE":
            d["start"] = list(e.dxf.start)[:2]
            d["end"] = list(e.dxf.end)[:2]
        elif e.dxftype() == "POINT":
            d["location"] = list(e.dxf.location)[:2]
        elif e.dxftype() == "TEXT":
            d["text"] = e.dxf.text
            d["insert"] = list(e.dxf.insert)[:2]
            d["height"] = e.dxf.height
            d["halign"] = e.dxf.halign
            d["valign"] = e.dxf.valign
            d["align_point"] = list(e.dxf.align_point)[:2] if e.dxf.hasattr("align_point") else None
        ents.append(d)
    out["entities"] = ents
    print(json.dumps(out))
sys.exit(status)
