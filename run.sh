#!/usr/bin/env bash
# Installs dependencies, builds (Release) and converts the bundled sample
# drawings without a window: the report and the NC1 files go to out/.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build -j"$(nproc)"
rm -rf out
mkdir -p out/nc1
./build/zolvirt --kontrola out/report.txt --nc1 out/nc1 samples
cat out/report.txt
