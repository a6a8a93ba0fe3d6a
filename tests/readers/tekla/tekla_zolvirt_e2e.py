#!/usr/bin/python3
"""End-to-end run of the Tekla readers through the window-less diagnostics:
`zolvirt --kontrola REPORT --nc1 DIR SHEETS...` on every Tekla test sheet.

  tekla_zolvirt_e2e.py ZOLVIRT WORKDIR SHEETS_DIR_OR_GLOB... --anonym ANON_DIR --rozbite EXPLODED_DIR

Every sheet must be reported with its summary line and no reading error (the
sheet with a block cycle is refused by the loader's fuse, as it must be);
every anonymous-block sheet must give byte for byte the NC1 files of its twin
in Tekla's own export; every exploded sheet must give its manual-action
records and no NC1.
"""
import glob
import os
import re
import shutil
import subprocess
import sys

CHYBY = []


def chyba(text):
    CHYBY.append(text)
    print("FAIL:", text)


def spusti(zolvirt, praca, meno, vykresy):
    """Runs zolvirt on the sheets; returns (summary line per sheet, report text, NC1 folder)."""
    report = os.path.join(praca, meno + ".txt")
    nc1 = os.path.join(praca, meno)
    os.makedirs(nc1, exist_ok=True)
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", ZOLVIRT_TEST_BEH="1")
    p = subprocess.run([zolvirt, "--kontrola", report, "--nc1", nc1] + vykresy, env=env,
                       stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=600)
    if p.returncode != 0:
        chyba(f"{meno}: zolvirt ended with {p.returncode}: {p.stderr.decode(errors='replace')[-2000:]}")
    text = open(report, encoding="utf-8").read() if os.path.exists(report) else ""
    riadky = {}
    for line in text.splitlines():
        m = re.match(r"^(\S.*?\.dxf): (.*)$", line)
        if m:
            riadky[m.group(1)] = m.group(2)
    return riadky, text, nc1


def nc1_subory(priecinok):
    out = {}
    for f in sorted(glob.glob(os.path.join(priecinok, "**", "*.nc1"), recursive=True)):
        out[os.path.relpath(f, priecinok)] = open(f, "rb").read()
    return out


def main():
    args = sys.argv[1:]
    zolvirt, praca = args[0], args[1]
    anonym = args[args.index("--anonym") + 1]
    rozbite = args[args.index("--rozbite") + 1]
    menne = [a for a in args[2:args.index("--anonym")]]
    shutil.rmtree(praca, ignore_errors=True)
    os.makedirs(praca)

    # 1. every Tekla sheet of the reader's fixtures and samples
    for i, priecinok in enumerate(menne):
        vzor = priecinok if "*" in priecinok else os.path.join(priecinok, "*.dxf")
        vykresy = sorted(glob.glob(vzor))
        if not vykresy:
            chyba(f"no sheets in {priecinok}")
        riadky, text, _ = spusti(zolvirt, praca, f"tekla_{i}", vykresy)
        for v in vykresy:
            meno = os.path.basename(v)
            r = riadky.get(meno)
            if r is None:
                chyba(f"{meno}: not in the report")
            elif meno == "tekla_zle_bloky.dxf":
                if not r.startswith("CHYBA") or "ChybaZlozitosti" not in text:
                    chyba(f"{meno}: the block cycle is not refused by the fuse: {r}")
            elif not re.match(r"dielov \d+, NC1 \d+, chyby čítania 0$", r):
                chyba(f"{meno}: {r}")
        odmietnute = sum(1 for r in riadky.values() if r.startswith("CHYBA"))
        if text.count("Traceback") != odmietnute:
            chyba(f"{priecinok}: a failure trace in the report beside the refused sheets")

    # 2. anonymous-block sheets give the NC1 of their named twins
    for druh in ("anonym", "menny"):
        vykresy = sorted(glob.glob(os.path.join(anonym, druh, "*.dxf")))
        riadky, _, _ = spusti(zolvirt, praca, druh, vykresy)
        for v in vykresy:
            r = riadky.get(os.path.basename(v), "")
            if not re.match(r"dielov [1-9]\d*, NC1 [1-9]\d*, chyby čítania 0$", r):
                chyba(f"{druh}/{os.path.basename(v)}: {r}")
    a = nc1_subory(os.path.join(praca, "anonym"))
    m = nc1_subory(os.path.join(praca, "menny"))
    if not a or a != m:
        chyba(f"anonymous sheets: NC1 {sorted(a)} differ from the named twins' {sorted(m)}")

    # 3. exploded sheets: manual-action records, no NC1
    vykresy = sorted(glob.glob(os.path.join(rozbite, "*.dxf")))
    riadky, text, nc1 = spusti(zolvirt, praca, "rozbite", vykresy)
    ocakavane = {
        "list_plechov.dxf": "dielov 3, NC1 0, chyby čítania 0",
        "zostava C-31.dxf": "dielov 2, NC1 0, chyby čítania 0",
        "zostava_plechy.dxf": "dielov 1, NC1 0, chyby čítania 0",
        "axonometria.dxf": "dielov 1, NC1 0, chyby čítania 0",
    }
    for meno, r in ocakavane.items():
        if riadky.get(meno) != r:
            chyba(f"rozbite/{meno}: {riadky.get(meno)!r}, expected {r!r}")
    for veta in ("✗ plech p97 PL10*107 L=183 (6 ks): list plechov je výkres Tekly uložený rozbitý do čiar",
                 "zostava Tekly (čiary bez blokov) len z plechov (p1, p2, p3, p4, p5, p6 …)",
                 "výkres Tekly uložený rozbitý do čiar (bez blokov Part / Mark) a bez zoznamu dielov"):
        if veta not in text:
            chyba(f"rozbite: the report lacks {veta!r}")
    if nc1_subory(nc1):
        chyba("rozbite: NC1 made from an exploded drawing")

    if CHYBY:
        sys.exit(1)
    print("ok")


if __name__ == "__main__":
    main()
