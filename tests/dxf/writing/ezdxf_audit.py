#!/usr/bin/python3
"""Opens a DXF file with python3-ezdxf and runs its audit.
Prints the layer names and the model-space texts as ezdxf reads them, then
one line per audit error and fix; exit code 0 = no errors, 1 = errors,
2 = ezdxf could not read the file, 3 = ezdxf is not installed."""
import sys

try:
    import ezdxf
except ImportError:
    sys.exit(3)

try:
    doc = ezdxf.readfile(sys.argv[1])
except Exception as e:  # any reading failure counts
    print("READ", type(e).__name__, e)
    sys.exit(2)
# What ezdxf reads as names and texts, for the callers to compare.
for layer in doc.layers:
    print("LAYER", layer.dxf.name)
for e in doc.modelspace().query("TEXT MTEXT"):
    print(e.dxftype(), e.dxf.text)
auditor = doc.audit()
for e in auditor.errors:
    print("ERROR", e.code, e.message)
for f in auditor.fixes:
    print("FIX", f.code, f.message)
sys.exit(1 if auditor.has_errors else 0)
