#!/usr/bin/env bash
# Redraws the pictures shown in the README (docs/*.png) from a fresh ./demo.sh run.
set -euo pipefail
cd "$(dirname "$0")/.."
./demo.sh >/dev/null
mkdir -p docs
cp build/demo/pictures/*.png docs/
ls docs/*.png
