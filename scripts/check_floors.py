#!/usr/bin/env python3
"""Checks the floors of the code: a folder of src/ may include headers only from
its own folder and from lower floors, and a library of src/ may link only the
libraries of lower floors (or of its own folder).

    check_floors.py [--root DIR]   check DIR/src (default: the repository)
    check_floors.py --self-test    show that an upward include and an upward
                                   link are caught
Exits 1 and names every offence when a rule is broken.
"""
import argparse
import pathlib
import re
import sys
import tempfile

# Bottom up; folders on one floor may not include each other. The DXF library's
# layer folders are floors of their own below its front door (dxf/dxf.h).
FLOORS = [
    ["core"],
    ["dxf/tags"],
    ["dxf/entities"],
    ["dxf/geometry"],
    ["dxf/writing"],
    ["dxf/frontend"],
    ["dxf"],
    ["dxf_render"],
    ["part"],
    ["loading", "geometry", "services"],
    ["readers/common"],
    ["readers/*"],
    ["check"],
    ["conversion"],
    ["ui"],
    ["preview", "export", "net"],
    ["app"],
]

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
LIBRARY = re.compile(r'zv_library\(\s*(\w+)(.*?)\)', re.S)


def floor_of(path):
    """(folder, floor) of a path relative to src/, or (None, None)."""
    parts = pathlib.PurePosixPath(path).parts
    if len(parts) < 2:
        return None, None
    best = None
    for rank, folders in enumerate(FLOORS):
        for f in folders:
            fp = f.split("/")
            if fp[-1] == "*":
                if len(parts) > len(fp) and list(parts[: len(fp) - 1]) == fp[:-1]:
                    cand = ("/".join(parts[: len(fp)]), rank, len(fp) - 0.5)
                else:
                    continue
            elif list(parts[: len(fp)]) == fp and len(parts) > len(fp):
                cand = (f, rank, len(fp))
            else:
                continue
            if best is None or cand[2] > best[2]:
                best = cand
    return (best[0], best[1]) if best else (None, None)


def check(root):
    src = root / "src"
    errors = []
    lib_folder = {}
    for cm in sorted(src.rglob("CMakeLists.txt")):
        rel = cm.parent.relative_to(src).as_posix()
        for m in LIBRARY.finditer(cm.read_text(encoding="utf-8")):
            lib_folder[m.group(1)] = (rel + "/x", cm, m.group(2))
    for f in sorted(src.rglob("*")):
        if f.suffix not in (".h", ".cpp") or not f.is_file():
            continue
        rel = f.relative_to(src).as_posix()
        own, own_rank = floor_of(rel)
        if own is None:
            if "/" in rel:
                errors.append(f"src/{rel}: folder has no floor in scripts/check_floors.py")
            continue
        text = f.read_text(encoding="utf-8", errors="replace")
        for m in INCLUDE.finditer(text):
            inc = m.group(1)
            to, to_rank = floor_of(inc)
            if to is None or to == own:
                continue
            if to_rank >= own_rank:
                line = text.count("\n", 0, m.start()) + 1
                errors.append(f"src/{rel}:{line}: {own} includes {inc} of the floor {to} (not below it)")
    for name, (rel, cm, body) in sorted(lib_folder.items()):
        own, own_rank = floor_of(rel)
        deps = re.search(r"\bDEPS\b(.*)", body, re.S)
        for dep in re.findall(r"\bzv_\w+", deps.group(1) if deps else ""):
            if dep not in lib_folder:
                continue
            to, to_rank = floor_of(lib_folder[dep][0])
            if own is None or to is None or to == own:
                continue
            if to_rank >= own_rank:
                errors.append(f"{cm.relative_to(root)}: {name} links {dep} of the floor {to} (not below it)")
    return errors


def self_test():
    cases = [
        ("part/a.cpp", '#include "check/samokontrola.h"\n', "", True),
        ("readers/hicad/a.cpp", '#include "readers/tekla/b.h"\n', "", True),
        ("geometry/a.cpp", '#include "loading/b.h"\n', "", True),
        ("dxf/tags/a.cpp", '#include "dxf/entities/b.h"\n', "", True),
        ("dxf/geometry/a.cpp", '#include "dxf/entities/b.h"\n#include "dxf/geometry/c.h"\n', "", False),
        ("dxf/writing/a.cpp", '#include "dxf/dxf.h"\n', "", True),
        ("check/a.cpp", '#include "readers/hicad/b.h"\n#include "part/c.h"\n', "", False),
        ("readers/tekla/a.cpp", '#include "readers/tekla/b.h"\n#include "readers/common/c.h"\n', "", False),
        ("part/a.cpp", "", "zv_library(zv_part SOURCES a.cpp DEPS zv_check zv_core)", True),
        ("part/a.cpp", "", "zv_library(zv_part SOURCES a.cpp DEPS zv_dxf zv_core)", False),
        ("nowhere/a.cpp", "", "", True),
    ]
    failed = 0
    for path, text, cmake, want_error in cases:
        with tempfile.TemporaryDirectory() as d:
            root = pathlib.Path(d)
            f = root / "src" / path
            f.parent.mkdir(parents=True)
            f.write_text(text)
            for lib, folder in (("zv_check", "check"), ("zv_dxf", "dxf"), ("zv_core", "core")):
                c = root / "src" / folder / "CMakeLists.txt"
                c.parent.mkdir(parents=True, exist_ok=True)
                c.write_text(f"zv_library({lib} SOURCES x.cpp DEPS Qt6::Core)\n")
            if cmake:
                (f.parent / "CMakeLists.txt").write_text(cmake)
            got = check(root)
            if bool(got) != want_error:
                failed += 1
                print(f"self-test: {path} {text!r} {cmake!r}: expected {'an error' if want_error else 'none'}, got {got}")
    return failed == 0


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--root", type=pathlib.Path, default=pathlib.Path(__file__).resolve().parent.parent)
    ap.add_argument("--self-test", action="store_true")
    a = ap.parse_args()
    if a.self_test:
        return 0 if self_test() else 1
    errors = check(a.root)
    for e in errors:
        print(e)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
