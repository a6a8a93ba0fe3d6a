#!/usr/bin/python3
"""Writes expected-texts-ezdxf.json: the content of every TEXT, MTEXT, ATTRIB
and INSERT attribute in the model space of each sample, as python3-ezdxf's
recover mode reads it (code pages decoded, \\U+ escapes resolved).
Run: /usr/bin/python3 make_text_expectations.py"""
import glob
import json
import os

from ezdxf import recover

HERE = os.path.dirname(os.path.abspath(__file__))


def texts(doc):
    out = []
    for e in doc.modelspace():
        t = e.dxftype()
        if t in ("TEXT", "MTEXT"):
            out.append([t, e.dxf.text if t == "TEXT" else e.text])
        elif t == "INSERT":
            for a in e.attribs:
                out.append(["ATTRIB", a.dxf.text])
    return out


def main():
    result = {}
    for path in sorted(glob.glob(os.path.join(HERE, "*.dxf"))):
        try:
            doc, _ = recover.readfile(path)
        except Exception:
            continue
        t = texts(doc)
        if t:
            result[os.path.basename(path)] = {"encoding": doc.encoding, "texts": t}
    with open(os.path.join(HERE, "expected-texts-ezdxf.json"), "w", encoding="utf8") as f:
        json.dump(result, f, ensure_ascii=False, indent=1, sort_keys=True)


if __name__ == "__main__":
    main()
