#!/usr/bin/python3
"""Check the editor bitmaps in resources/ (or the folder given) against what
the editor relies on, and that draw_pictures.py reproduces them exactly.

    /usr/bin/python3 tools/check_pictures.py [resources-dir]
"""

import filecmp
import math
import os
import subprocess
import sys
import tempfile

import numpy as np
import png

HERE = os.path.dirname(os.path.abspath(__file__))
KNOB_FRAMES = 301

# name -> (width, height, bits per channel)
EXPECTED = {"Floor.png": (581, 777, 16),
            "SolvantaReverb0On.png": (385, 662, 8),
            "SolvantaReverb0Off.png": (385, 662, 8)}
EXPECTED.update({"StompboxKnob1_%d.png" % i: (190, 191, 8) for i in range(KNOB_FRAMES)})

# frame -> where the pointer must aim, degrees clockwise from straight up
POINTER_CASES = {0: 210.0, 60: 270.0, 150: 0.0, 240: 90.0, 300: 150.0}

failures = []


def expect(ok, message):
    if not ok:
        failures.append(message)
    return ok


def load(path):
    w, h, rows, info = png.Reader(filename=path).read()
    return np.array(list(rows)).reshape(h, w, info["planes"]), info


def pointer_angle(pixels):
    """Circular mean direction of the darkest pixels on the knob face."""
    h, w, _ = pixels.shape
    dx = np.arange(w)[None, :] + 0.5 - w / 2.0
    dy = np.arange(h)[:, None] + 0.5 - h / 2.0
    dx, dy = np.broadcast_arrays(dx, dy)
    r = np.hypot(dx, dy)
    lum = pixels[..., :3].mean(axis=2)
    sel = (r >= 20) & (r <= 70) & (pixels[..., 3] == 255) & (lum < 0.25 * 255)
    ang = np.arctan2(dx[sel], -dy[sel])
    return math.degrees(math.atan2(np.sin(ang).mean(), np.cos(ang).mean())) % 360.0, int(sel.sum())


def main(argv):
    folder = argv[1] if len(argv) > 1 else os.path.join(HERE, "..", "resources")
    present = sorted(f for f in os.listdir(folder) if f.endswith(".png"))
    expect(sorted(EXPECTED) == present, "file set differs: %d present, %d expected"
           % (len(present), len(EXPECTED)))

    images = {}
    for name, (w, h, depth) in sorted(EXPECTED.items()):
        path = os.path.join(folder, name)
        if not expect(os.path.exists(path), name + " missing"):
            continue
        pixels, info = load(path)
        images[name] = pixels
        expect(info["size"] == (w, h), "%s: size %s" % (name, info["size"]))
        expect(info["bitdepth"] == depth, "%s: bit depth %d" % (name, info["bitdepth"]))
        expect(info["alpha"] and not info["greyscale"], name + ": not colour type 6")
        expect(info["interlace"] == 0, name + ": interlaced")

    floor = images["Floor.png"]
    expect((floor[..., 3] == 65535).all(), "Floor.png: not fully opaque")

    on, off = images["SolvantaReverb0On.png"], images["SolvantaReverb0Off.png"]
    for pedal in (on, off):
        corners = pedal[[0, 0, -1, -1], [0, -1, 0, -1], 3]
        expect((corners == 0).all(), "pedal corners not transparent")
        expect(pedal[330, 192, 3] == 255 and pedal[480, 192, 3] == 255, "pedal body not opaque")
    ys, xs = np.nonzero((on != off).any(axis=2))
    reach = np.hypot(xs + 0.5 - 192, ys + 0.5 - 41).max() if len(xs) else 0.0
    expect(0 < reach <= 45.0, "On/Off differ up to %.1f px from the status light" % reach)
    print("pedal: On/Off differ in %d pixels, furthest %.1f px from the light" % (len(xs), reach))

    frames = [images["StompboxKnob1_%d.png" % i] for i in range(KNOB_FRAMES)]
    distinct = len({f.tobytes() for f in frames})
    expect(distinct == KNOB_FRAMES, "only %d distinct knob frames" % distinct)
    for f in frames[:: 50]:
        expect((f[[0, 0, -1, -1], [0, -1, 0, -1], 3] == 0).all(), "knob corners not transparent")
    for frame, want in sorted(POINTER_CASES.items()):
        got, n = pointer_angle(frames[frame])
        err = (got - want + 180.0) % 360.0 - 180.0
        expect(abs(err) <= 2.0, "frame %d points %.2f, want %.0f" % (frame, got, want))
        print("knob frame %3d: pointer %6.2f deg (want %3.0f, %d px)" % (frame, got, want, n))

    # Two fresh runs must agree with each other and with what is checked in.
    with tempfile.TemporaryDirectory() as a, tempfile.TemporaryDirectory() as b:
        for out in (a, b):
            subprocess.run([sys.executable, os.path.join(HERE, "draw_pictures.py"), out],
                           check=True, stdout=subprocess.DEVNULL)
        names = sorted(EXPECTED)
        _, diff_ab, err_ab = filecmp.cmpfiles(a, b, names, shallow=False)
        _, diff_a, err_a = filecmp.cmpfiles(a, folder, names, shallow=False)
        expect(not (diff_ab or err_ab), "two runs differ: %s" % (diff_ab + err_ab)[:5])
        expect(not (diff_a or err_a), "%s is stale: %s" % (folder, (diff_a + err_a)[:5]))
        print("rerun: %d files byte-identical across two runs and with %s"
              % (len(names) - len(diff_ab + err_ab + diff_a + err_a), folder))

    for f in failures:
        print("FAIL:", f)
    print("OK" if not failures else "%d failure(s)" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
