#!/usr/bin/env bash
# Compares the program's start-up with a bare Qt main window, alternating the two.
# Usage: bench/run_startup.sh [build-dir] [runs]
set -euo pipefail
build=${1:-build}
runs=${2:-15}
cmake --build "$build" --target bench_startup_geometry bench_startup_bare >/dev/null
xvfb-run -a -s "-screen 0 1280x800x24" bash -s "$build" "$runs" <<'INNER'
build=$1; runs=$2
unset QT_QPA_PLATFORM
probe() { local t=$EPOCHREALTIME; PROBE_T0=${t/./}000 "$build/bin/$1"; }
: > /tmp/probe_geometry.txt; : > /tmp/probe_bare.txt
for _ in $(seq 1 "$runs"); do
    probe bench_startup_bare >> /tmp/probe_bare.txt
    probe bench_startup_geometry >> /tmp/probe_geometry.txt
done
python3 - <<'PY'
import statistics as s
def load(p):
    rows=[l.split() for l in open(p) if l.strip()]
    return ([float(r[0]) for r in rows],[int(r[1]) for r in rows],[float(r[2]) for r in rows],
            [float(r[3]) for r in rows])
bt,bm,_,bc=load('/tmp/probe_bare.txt'); gt,gm,gl,gc=load('/tmp/probe_geometry.txt')
mb,mg=s.median(bt),s.median(gt); rb,rg=s.median(bm),s.median(gm)
cb,cg=s.median(bc),s.median(gc)
print(f"bare QMainWindow : {mb:8.1f} ms to first paint, {rb/1024:6.1f} MiB resident, {cb:6.1f} ms CPU")
print(f"geometry program : {mg:8.1f} ms to first paint (less the 1 s logo), {rg/1024:6.1f} MiB resident, {cg:6.1f} ms CPU")
print(f"start-up logo    : {s.median(gl):8.1f} ms from launch to its first paint ({s.median(gl)/mb:.2f}x the bare window's first paint)")
print(f"ratios           : time {mg/mb:.2f}x, memory {rg/rb:.2f}x, CPU {cg/cb:.2f}x  (medians of {len(bt)} alternating runs)")
PY
INNER
