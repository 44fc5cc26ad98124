#!/usr/bin/python3
"""Draw every bitmap the Solvanta Reverb editor loads.

    /usr/bin/python3 tools/draw_pictures.py [output-dir]      (default: resources/)

Everything is procedural and seeded, so a rerun rewrites byte-identical files.
The PNGs are written with pypng, which emits only IHDR/IDAT/IEND: no time or
text chunks that would make the bytes drift between runs.

Lettering is DejaVu (Bitstream Vera licence, embedding allowed), picked by
family name through fontconfig.
"""

import math
import os
import sys

import cairo
import numpy as np
import png

# Light falls from the upper left on every picture, so the floor, the pedal and
# the knobs agree once the editor stacks them.  Vectors are (x right, y down, z
# towards the viewer).
LIGHT = np.array([-0.52, -0.62, 0.59])
LIGHT /= np.linalg.norm(LIGHT)
HALFWAY = LIGHT + np.array([0.0, 0.0, 1.0])
HALFWAY /= np.linalg.norm(HALFWAY)

FLOOR_SIZE = (581, 777)
PEDAL_SIZE = (385, 662)
KNOB_SIZE = (190, 191)
KNOB_FRAMES = 301
KNOB_FIRST_ANGLE = 210.0          # degrees clockwise from straight up, frame 0
STATUS_LIGHT = (192.0, 41.0)
KNOB_SEATS = [(80, 61), (80, 152), (192, 114), (304, 61), (304, 152)]


# --------------------------------------------------------------------------
# raster helpers

def box_blur(a, r, axis):
    a = np.moveaxis(a, axis, 0)
    n = a.shape[0]
    pad_lo = np.zeros((r + 1,) + a.shape[1:])
    pad_hi = np.zeros((r,) + a.shape[1:])
    c = np.cumsum(np.concatenate([pad_lo, a, pad_hi]), axis=0)
    out = (c[2 * r + 1:] - c[:n]) / (2 * r + 1)
    return np.moveaxis(out, 0, axis)


def blur(a, sigma, axes=(0, 1)):
    """Gaussian-ish blur from three box passes; zero beyond the borders."""
    if sigma <= 0:
        return a
    w = math.sqrt(4.0 * sigma * sigma + 1.0)
    r = max(1, int(round((w - 1.0) / 2.0)))
    a = a.astype(np.float64)
    for axis in axes:
        for _ in range(3):
            a = box_blur(a, r, axis)
    return a


def smoothstep(e0, e1, x):
    t = np.clip((x - e0) / (e1 - e0), 0.0, 1.0)
    return t * t * (3.0 - 2.0 * t)


def coverage(size, draw):
    """Antialiased coverage (0..1) of whatever `draw` fills on a fresh context."""
    w, h = size
    surf = cairo.ImageSurface(cairo.FORMAT_A8, w, h)
    ctx = cairo.Context(surf)
    draw(ctx)
    surf.flush()
    buf = np.frombuffer(surf.get_data(), np.uint8).reshape(h, surf.get_stride())
    return buf[:, :w].astype(np.float64) / 255.0


def shift(a, dx, dy):
    """Move an image by whole pixels, filling with zeros."""
    out = np.zeros_like(a)
    h, w = a.shape[:2]
    ys, yd = (slice(0, h - dy), slice(dy, h)) if dy >= 0 else (slice(-dy, h), slice(0, h + dy))
    xs, xd = (slice(0, w - dx), slice(dx, w)) if dx >= 0 else (slice(-dx, w), slice(0, w + dx))
    out[yd, xd] = a[ys, xs]
    return out


def slope_light(height):
    """Lambert term relative to a flat surface, for a height field in pixels.

    Positive where a slope turns towards the light, negative where it turns away.
    """
    gy, gx = np.gradient(height)
    nz = 1.0 / np.sqrt(gx * gx + gy * gy + 1.0)
    lam = (-gx * LIGHT[0] - gy * LIGHT[1] + LIGHT[2]) * nz
    return lam - LIGHT[2]


def rounded_rect(ctx, x0, y0, x1, y1, r):
    ctx.new_sub_path()
    ctx.arc(x1 - r, y0 + r, r, -math.pi / 2, 0)
    ctx.arc(x1 - r, y1 - r, r, 0, math.pi / 2)
    ctx.arc(x0 + r, y1 - r, r, math.pi / 2, math.pi)
    ctx.arc(x0 + r, y0 + r, r, math.pi, 3 * math.pi / 2)
    ctx.close_path()


def rect_mask(size, x0, y0, x1, y1, r):
    def draw(ctx):
        rounded_rect(ctx, x0, y0, x1, y1, r)
        ctx.fill()
    return coverage(size, draw)


def disc_mask(size, cx, cy, r):
    def draw(ctx):
        ctx.arc(cx, cy, r, 0, 2 * math.pi)
        ctx.fill()
    return coverage(size, draw)


def text_path(ctx, text, size, centre, family="DejaVu Sans",
              weight=cairo.FONT_WEIGHT_NORMAL, slant=cairo.FONT_SLANT_NORMAL,
              spacing=0.0):
    """Lay `text` out glyph by glyph (for letter-spacing) with its ink box centred."""
    ctx.select_font_face(family, slant, weight)
    ctx.set_font_size(size)
    opts = cairo.FontOptions()
    opts.set_hint_style(cairo.HINT_STYLE_NONE)
    opts.set_hint_metrics(cairo.HINT_METRICS_OFF)
    opts.set_antialias(cairo.ANTIALIAS_GRAY)
    ctx.set_font_options(opts)

    def lay(x, y):
        for ch in text:
            ctx.move_to(x, y)
            ctx.text_path(ch)
            x += ctx.text_extents(ch).x_advance + spacing

    ctx.new_path()
    lay(0.0, 0.0)
    x0, y0, x1, y1 = ctx.path_extents()
    ctx.new_path()
    lay(centre[0] - (x0 + x1) / 2.0, centre[1] - (y0 + y1) / 2.0)


def text_mask(size, text, px, centre, **kw):
    def draw(ctx):
        text_path(ctx, text, px, centre, **kw)
        ctx.fill()
    return coverage(size, draw)


class Layer:
    """Premultiplied float RGBA canvas."""

    def __init__(self, size):
        w, h = size
        self.size = size
        self.rgb = np.zeros((h, w, 3))
        self.a = np.zeros((h, w))

    def over(self, colour, alpha):
        colour = np.asarray(colour, dtype=np.float64)
        al = alpha[..., None]
        self.rgb = colour * al + self.rgb * (1.0 - al)
        self.a = alpha + self.a * (1.0 - alpha)

    def scale(self, factor):
        self.rgb *= np.asarray(factor)[..., None] if np.ndim(factor) == 2 else factor

    def add(self, colour, amount):
        self.rgb += np.asarray(colour, dtype=np.float64) * (amount * self.a)[..., None]

    def straight(self):
        a = np.clip(self.a, 0.0, 1.0)
        safe = np.where(a > 0, a, 1.0)[..., None]
        rgb = np.where(a[..., None] > 0, self.rgb / safe, 0.0)
        return np.concatenate([np.clip(rgb, 0.0, 1.0), a[..., None]], axis=2)


def to_uint8(rgba):
    return np.floor(rgba * 255.0 + 0.5).astype(np.uint8)


def write_png(path, pixels, bitdepth):
    h, w, _ = pixels.shape
    writer = png.Writer(w, h, greyscale=False, alpha=True, bitdepth=bitdepth,
                        compression=9, interlace=False)
    with open(path, "wb") as f:
        writer.write(f, pixels.reshape(h, w * 4))


def row_noise(rng, rows, width, sigma_x, height):
    """Noise that varies smoothly down the picture: `rows` random control rows
    (softened across by sigma_x) joined with Catmull-Rom curves."""
    ctrl = rng.standard_normal((rows + 3, width))
    if sigma_x > 0:
        ctrl = blur(ctrl, sigma_x, axes=(1,))
        ctrl /= ctrl.std()
    pos = (np.arange(height) + 0.5) / height * rows + 1.0
    i = np.floor(pos).astype(int)
    t = (pos - i)[:, None]
    p0, p1, p2, p3 = ctrl[i - 1], ctrl[i], ctrl[i + 1], ctrl[np.minimum(i + 2, rows + 2)]
    return 0.5 * (2 * p1 + (-p0 + p2) * t + (2 * p0 - 5 * p1 + 4 * p2 - p3) * t * t
                  + (-p0 + 3 * p1 - 3 * p2 + p3) * t * t * t)


# --------------------------------------------------------------------------
# floor: the editor's background, near-black stone with a vertical grain

def draw_floor():
    w, h = FLOOR_SIZE
    rng = np.random.default_rng(581777)

    grain = (0.55 * row_noise(rng, 6, w, 1.4, h)
             + 0.35 * row_noise(rng, 17, w, 0.9, h)
             + 0.20 * row_noise(rng, 55, w, 0.6, h))
    # A handful of darker fibres make the grain read as a natural material
    # rather than a filter effect.
    fibres = np.zeros((h, w))
    strength = row_noise(rng, 9, 70, 0.0, h)
    for k, x in enumerate(rng.uniform(0, w, 70)):
        col = np.arange(w)
        profile = np.exp(-0.5 * ((col - x) / rng.uniform(0.5, 1.6)) ** 2)
        fibres += np.clip(strength[:, k:k + 1], 0, None) * profile[None, :]
    grain = grain / grain.std() - 0.9 * fibres

    # Let the streaks wander sideways a little, as real grain does.
    wander = 2.2 * row_noise(rng, 5, w, 60.0, h)
    xs = np.clip(np.arange(w)[None, :] + wander, 0, w - 1.001)
    x0 = np.floor(xs).astype(int)
    f = xs - x0
    grain = np.take_along_axis(grain, x0, 1) * (1 - f) + np.take_along_axis(grain, x0 + 1, 1) * f

    fine = blur(rng.standard_normal((h, w)), 0.5)
    y = (np.arange(h)[:, None] + 0.5) / h - 0.5
    x = (np.arange(w)[None, :] + 0.5) / w - 0.5
    vignette = 1.0 - 0.55 * np.clip((x / 0.62) ** 2 + (y / 0.66) ** 2, 0, 1.6) ** 1.3
    sheen = 1.0 - 0.12 * (x * 0.8 + y)            # brighter towards the light
    lum = (1.0 + 0.16 * grain + 0.05 * fine) * vignette * sheen
    base = np.array([0.052, 0.053, 0.058])
    rgb = np.clip(base * lum[..., None], 0.0, 1.0)

    dither = rng.uniform(-0.5, 0.5, rgb.shape)
    out = np.empty((h, w, 4), np.uint16)
    out[..., :3] = np.clip(np.floor(rgb * 65535.0 + dither + 0.5), 0, 65535)
    out[..., 3] = 65535
    return out


# --------------------------------------------------------------------------
# pedal

BODY = (14.0, 2.0, 371.0, 655.0, 24.0)
PANEL = (25.0, 10.0, 355.0, 208.0, 11.0)
PAD = (32.0, 386.0, 352.0, 578.0, 18.0)
PLATE = (30.0, 241.0, 355.0, 377.0, 10.0)
EMBLEM = (192.0, 482.0)


def polar(size, cx, cy):
    w, h = size
    dx = np.arange(w)[None, :] + 0.5 - cx
    dy = np.arange(h)[:, None] + 0.5 - cy
    dx, dy = np.broadcast_arrays(dx, dy)
    return dx, dy, np.hypot(dx, dy)


def draw_hinges(layer):
    size = layer.size
    for x0, x1, axis_x in ((2.0, 22.0, 9.0), (363.0, 383.0, 376.0)):
        for y0, y1 in ((228.0, 256.5), (258.5, 287.0)):
            m = rect_mask(size, x0, y0, x1, y1, 4.0)
            xs = np.arange(size[0])[None, :] + 0.5
            nx = np.clip((xs - axis_x) / 7.5, -0.97, 0.97)
            nz = np.sqrt(1 - nx * nx)
            diff = np.clip(nx * LIGHT[0] + nz * LIGHT[2], 0, 1)
            specular = np.clip(nx * HALFWAY[0] + nz * HALFWAY[2], 0, 1) ** 40
            ys = np.arange(size[1])[:, None] + 0.5
            ends = smoothstep(0, 3.0, ys - y0) * smoothstep(0, 3.0, y1 - ys)
            tone = (0.18 + 0.55 * diff) * (0.55 + 0.45 * ends) + 0.6 * specular * ends
            tone = np.broadcast_to(tone, m.shape)
            layer.over(np.stack([tone * 0.95, tone * 0.97, tone * 1.02], -1), m)


def draw_body(layer, rng):
    size = layer.size
    w, h = size
    body = rect_mask(size, *BODY)
    x = (np.arange(w)[None, :] + 0.5) / w
    y = (np.arange(h)[:, None] + 0.5) / h
    # Anodised midnight blue: a broad sheen towards the light and a fine
    # bead-blasted tooth that keeps it from looking like a flat fill.
    sheen = 1.0 + 0.22 * np.exp(-((x - 0.25) ** 2 / 0.18 + (y - 0.18) ** 2 / 0.10)) - 0.18 * (x * 0.4 + y * 0.6)
    tooth = blur(rng.standard_normal((h, w)), 0.55) * 0.05
    lum = sheen * (1.0 + tooth)
    base = np.array([0.070, 0.100, 0.205])
    layer.over(base * lum[..., None], body)

    # Rounded edge: shade with the slope of a softened outline.
    rim = blur(body, 3.0) * 6.0
    lam = slope_light(rim)
    layer.scale(1.0 + 1.1 * np.clip(lam, -0.6, 0.0) * body)
    layer.add([0.45, 0.55, 0.75], 0.55 * np.clip(lam, 0, None) * body)

    # Bright cut chamfer around the outline, lit where it faces the light.
    inner = rect_mask(size, BODY[0] + 1.6, BODY[1] + 1.6, BODY[2] - 1.6, BODY[3] - 1.6, BODY[4] - 1.6)
    band = np.clip(body - inner, 0, 1)
    gy, gx = np.gradient(blur(body, 2.0))
    nrm = np.hypot(gx, gy) + 1e-9
    facing = np.clip(-(gx * LIGHT[0] + gy * LIGHT[1]) / nrm / math.hypot(LIGHT[0], LIGHT[1]), -1, 1)
    tone = 0.30 + 0.45 * np.clip(facing, 0, 1) + 0.08 * facing
    layer.over(np.stack([tone * 0.9, tone * 0.95, tone * 1.05], -1), band * 0.85)
    return body


def recess(layer, mask, depth, shadow=0.75):
    """Sink an area into the surface: inner shadow on the lit side, a rim of
    light on the far wall."""
    height = -blur(mask, 1.6) * depth
    lam = slope_light(height)
    # The upper-left wall shades the floor of the recess next to it.
    cast = np.clip(mask - shift(blur(mask, 2.5), 3, 4), 0, 1) * mask
    layer.scale(1.0 - shadow * cast)
    layer.scale(1.0 + 1.2 * np.clip(lam, -0.7, 0))
    layer.add([0.55, 0.62, 0.80], 0.45 * np.clip(lam, 0, None))


def draw_panel(layer, rng):
    size = layer.size
    w, h = size
    m = rect_mask(size, *PANEL)
    x = (np.arange(w)[None, :] + 0.5 - PANEL[0]) / (PANEL[2] - PANEL[0])
    y = (np.arange(h)[:, None] + 0.5 - PANEL[1]) / (PANEL[3] - PANEL[1])
    tooth = blur(rng.standard_normal((h, w)), 0.6) * 0.06
    lum = (1.0 + 0.20 * (1 - x) * (1 - y)) * (1.0 + tooth)
    layer.over(np.array([0.030, 0.036, 0.055]) * lum[..., None], m)
    recess(layer, m, 5.0)

    # Where each knob will stand: a machined seat ring and the contact shadow
    # the knob would throw away from the light.
    dx, dy, _ = polar(size, 0, 0)
    for cx, cy in KNOB_SEATS:
        shadow = blur(disc_mask(size, cx + 3.0, cy + 4.0, 37.0), 3.5)
        layer.scale(1.0 - 0.40 * shadow)
        r = np.hypot(dx - cx, dy - cy)
        ring = np.clip(1.0 - np.abs(r - 40.0) / 0.8, 0, 1)
        ang = (dx - cx) * LIGHT[0] + (dy - cy) * LIGHT[1]
        lit = np.clip(-ang / np.maximum(r, 1e-6) / math.hypot(LIGHT[0], LIGHT[1]), -1, 1)
        # A groove: its far wall catches light, so the bright side sits away
        # from the lamp.
        layer.add([0.55, 0.62, 0.80], ring * np.clip(0.06 - 0.10 * lit, 0, None))
        layer.scale(1.0 - 0.35 * ring * np.clip(lit, 0, 1))

    caption = np.array([0.80, 0.82, 0.87])
    for text, cx, cy in (("SIZE", 80, 104), ("WIDTH", 79, 196), ("DAMPING", 192, 160),
                         ("WET", 302, 105), ("DRY", 302, 196)):
        draw_caption(layer, text, (cx, cy), caption)


def draw_caption(layer, text, centre, colour, px=13.0, spacing=1.7):
    m = text_mask(layer.size, text, px, centre, weight=cairo.FONT_WEIGHT_BOLD, spacing=spacing)
    layer.scale(1.0 - 0.5 * shift(blur(m, 0.6), 1, 1))
    layer.over(colour, m)


def draw_bezel(layer):
    cx, cy = STATUS_LIGHT
    dx, dy, r = polar(layer.size, cx, cy)
    layer.scale(1.0 - 0.6 * blur(disc_mask(layer.size, cx + 2.0, cy + 2.5, 15.0), 2.0))
    ring = np.clip(disc_mask(layer.size, cx, cy, 15.0) - disc_mask(layer.size, cx, cy, 10.0), 0, 1)
    t = np.clip((r - 12.5) / 2.6, -0.95, 0.95)
    er_x, er_y = dx / np.maximum(r, 1e-6), dy / np.maximum(r, 1e-6)
    nz = np.sqrt(1 - t * t)
    nx, ny = er_x * t, er_y * t
    diff = np.clip(nx * LIGHT[0] + ny * LIGHT[1] + nz * LIGHT[2], 0, 1)
    specular = np.clip(nx * HALFWAY[0] + ny * HALFWAY[1] + nz * HALFWAY[2], 0, 1) ** 30
    tone = 0.15 + 0.6 * diff + 0.6 * specular
    layer.over(np.stack([tone * 0.94, tone * 0.96, tone], -1), ring)


def draw_status(layer, lit):
    cx, cy = STATUS_LIGHT
    dx, dy, r = polar(layer.size, cx, cy)
    lens = disc_mask(layer.size, cx, cy, 10.4)
    if lit:
        core = np.clip(1.0 - (r / 10.4) ** 2, 0, 1)
        col = np.stack([0.70 + 0.30 * core, 0.84 + 0.16 * core, np.ones_like(core)], -1)
        layer.over(col, lens)
        glow = (0.55 * np.exp(-(r / 9.0) ** 2) + 0.40 * np.exp(-(r / 16.0) ** 2)
                + 0.16 * np.exp(-(r / 26.0) ** 2)) * (1 - smoothstep(22.0, 36.0, r))
        layer.add([0.22, 0.52, 1.00], glow)
        # A touch of hot white bloom over the bezel's inner edge.
        layer.add([0.6, 0.75, 1.0], 0.45 * np.exp(-(r / 7.5) ** 2) * (1 - lens))
    else:
        depth = np.clip(r / 10.4, 0, 1)
        col = np.stack([0.030 + 0.05 * depth, 0.045 + 0.07 * depth, 0.085 + 0.12 * depth], -1)
        layer.over(col, lens)
        hl = np.exp(-(((dx + 3.6) / 3.4) ** 2 + ((dy + 3.9) / 2.2) ** 2))
        layer.add([1.0, 1.0, 1.0], 0.55 * hl * lens)
        rim = np.exp(-((r - 8.5) / 1.2) ** 2) * np.clip((dx + dy) / np.maximum(r, 1e-6), 0, 1)
        layer.add([0.25, 0.40, 0.75], 0.35 * rim * lens)


def draw_title(layer, rng):
    size = layer.size
    m = rect_mask(size, *PLATE)
    w, h = size
    # A brushed nameplate inset into the body.
    streak = row_noise(rng, 1, h, 0.0, w).T        # horizontal streaks
    streak = blur(streak, 0.4, axes=(0,))
    y = (np.arange(h)[:, None] + 0.5 - PLATE[1]) / (PLATE[3] - PLATE[1])
    lum = (1.0 + 0.10 * streak / streak.std()) * (1.08 - 0.22 * y)
    layer.over(np.array([0.038, 0.055, 0.115]) * lum[..., None], m)
    recess(layer, m, 3.0, shadow=0.6)

    # Thin silver pinstripe just inside the plate.
    outer = rect_mask(size, PLATE[0] + 6, PLATE[1] + 6, PLATE[2] - 6, PLATE[3] - 6, 6)
    inner = rect_mask(size, PLATE[0] + 7, PLATE[1] + 7, PLATE[2] - 7, PLATE[3] - 7, 5)
    layer.over([0.42, 0.48, 0.60], np.clip(outer - inner, 0, 1) * 0.55)

    name = text_mask(size, "Solvanta Reverb", 34.0, (192.5, 293.0), family="DejaVu Serif",
                     slant=cairo.FONT_SLANT_ITALIC)
    layer.scale(1.0 - 0.75 * shift(blur(name, 1.0), 1, 2))
    ys = np.arange(h)[:, None] + 0.5
    t = np.clip((ys - 276.0) / 30.0, 0, 1)
    silver = 0.97 - 0.42 * t + 0.22 * np.exp(-((ys - 296.0) / 2.5) ** 2)
    silver = np.broadcast_to(silver, name.shape)
    layer.over(np.stack([silver * 0.95, silver * 0.97, silver * 1.02], -1).clip(0, 1), name)

    # A fine rule with a diamond, between product and maker.
    def rule(ctx):
        ctx.rectangle(92.0, 321.4, 86.0, 0.9)
        ctx.rectangle(207.0, 321.4, 86.0, 0.9)
        ctx.move_to(192.5, 317.0)
        ctx.line_to(197.0, 321.85)
        ctx.line_to(192.5, 326.7)
        ctx.line_to(188.0, 321.85)
        ctx.close_path()
        ctx.fill()
    layer.over([0.55, 0.62, 0.76], coverage(size, rule))

    maker = text_mask(size, "Varnel Audio", 15.0, (192.5, 346.0), spacing=2.6)
    layer.scale(1.0 - 0.5 * shift(blur(maker, 0.6), 1, 1))
    layer.over([0.70, 0.76, 0.88], maker)


def draw_footswitch(layer, rng):
    size = layer.size
    w, h = size
    m = rect_mask(size, *PAD)
    shadow = blur(shift(rect_mask(size, *PAD), 3, 6), 5.0)
    layer.scale(1.0 - 0.65 * shadow * (1 - m))

    # Rubber-topped pad: fine stipple, a slight dome and softly rounded edges.
    stipple = blur(rng.standard_normal((h, w)), 0.7) * 0.10
    x = (np.arange(w)[None, :] + 0.5 - PAD[0]) / (PAD[2] - PAD[0])
    y = (np.arange(h)[:, None] + 0.5 - PAD[1]) / (PAD[3] - PAD[1])
    lum = (1.0 + 0.35 * np.exp(-((x - 0.3) ** 2 / 0.12 + (y - 0.25) ** 2 / 0.10))) * (1.0 + stipple)
    layer.over(np.array([0.060, 0.066, 0.082]) * lum[..., None], m)
    lam = slope_light(blur(m, 3.5) * 9.0)
    layer.scale(1.0 + 1.0 * np.clip(lam, -0.7, 0) * m)
    layer.add([0.55, 0.62, 0.78], 0.40 * np.clip(lam, 0, None) * m)

    # Raised inner border, as pressed into the rubber.
    outer = rect_mask(size, PAD[0] + 9, PAD[1] + 9, PAD[2] - 9, PAD[3] - 9, 11)
    inner = rect_mask(size, PAD[0] + 11, PAD[1] + 11, PAD[2] - 11, PAD[3] - 11, 9)
    lam = slope_light(blur(np.clip(outer - inner, 0, 1), 0.8) * 2.5)
    layer.add([0.6, 0.66, 0.8], 0.35 * np.clip(lam, 0, None))
    layer.scale(1.0 + 0.8 * np.clip(lam, -0.6, 0))

    draw_emblem(layer)


def draw_emblem(layer):
    size = layer.size
    cx, cy = EMBLEM

    def rings(ctx):
        ctx.set_line_width(1.4)
        ctx.arc(cx, cy, 64.0, 0, 2 * math.pi)
        ctx.stroke()
        ctx.set_line_width(2.6)
        ctx.arc(cx, cy, 57.5, 0, 2 * math.pi)
        ctx.stroke()

    def tail(t):
        # A struck tone dying away: the picture of a reverb tail.
        return 30.0 * (1 - math.exp(-t * 30.0)) * math.exp(-3.6 * t) * math.sin(2 * math.pi * 4.5 * t)

    def wave(ctx):
        ctx.set_line_width(3.0)
        ctx.set_line_cap(cairo.LINE_CAP_ROUND)
        ctx.set_line_join(cairo.LINE_JOIN_ROUND)
        n = 400
        ctx.move_to(cx - 46.0, cy)
        for i in range(1, n + 1):
            t = i / n
            ctx.line_to(cx - 46.0 + 92.0 * t, cy - tail(t))
        ctx.stroke()

    def echoes(ctx):
        # The decay envelope, dotted above and below the wave.
        ctx.set_line_width(1.6)
        ctx.set_line_cap(cairo.LINE_CAP_ROUND)
        for sign in (1, -1):
            for i in range(3, 46, 3):
                t = i / 46.0
                env = 31.0 * (1 - math.exp(-t * 30.0)) * math.exp(-3.6 * t) + 3.0
                x, y = cx - 46.0 + 92.0 * t, cy - sign * env
                ctx.move_to(x, y)
                ctx.line_to(x + 0.01, y)
        ctx.stroke()

    ring_m = coverage(size, rings)
    wave_m = coverage(size, wave)
    echo_m = coverage(size, echoes)
    ink = np.maximum(ring_m, wave_m)
    layer.scale(1.0 - 0.6 * shift(blur(ink, 0.9), 1, 1))
    layer.add([0.30, 0.50, 0.95], 0.10 * blur(wave_m, 3.0))
    layer.over([0.55, 0.66, 0.88], echo_m * 0.55)
    layer.over([0.72, 0.79, 0.92], ring_m)
    layer.over([0.82, 0.88, 0.98], wave_m)


def draw_screw(layer, cx, cy):
    size = layer.size
    dx, dy, r = polar(size, cx, cy)
    layer.scale(1.0 - 0.55 * blur(disc_mask(size, cx + 1.5, cy + 2.0, 6.8), 1.4))
    head = disc_mask(size, cx, cy, 6.6)
    t = np.clip(r / 6.6, 0, 0.97)
    nz = np.sqrt(1 - (0.7 * t) ** 2)
    er_x, er_y = dx / np.maximum(r, 1e-6), dy / np.maximum(r, 1e-6)
    nx, ny = er_x * 0.7 * t, er_y * 0.7 * t
    diff = np.clip(nx * LIGHT[0] + ny * LIGHT[1] + nz * LIGHT[2], 0, 1)
    specular = np.clip(nx * HALFWAY[0] + ny * HALFWAY[1] + nz * HALFWAY[2], 0, 1) ** 25
    tone = 0.12 + 0.55 * diff + 0.5 * specular
    layer.over(np.stack([tone * 0.95, tone * 0.96, tone], -1), head)

    def slot(ctx):
        ctx.translate(cx, cy)
        ctx.rotate(math.radians(25))
        ctx.rectangle(-4.4, -0.8, 8.8, 1.6)
        ctx.rectangle(-0.8, -4.4, 1.6, 8.8)
        ctx.fill()
    s = coverage(size, slot)
    layer.add([0.6, 0.6, 0.6], 0.5 * np.clip(shift(s, 1, 1) - s, 0, 1) * head)
    layer.over([0.05, 0.05, 0.06], s * head)


def draw_pedals():
    rng = np.random.default_rng(385662)
    layer = Layer(PEDAL_SIZE)
    draw_hinges(layer)
    draw_body(layer, rng)
    draw_panel(layer, rng)
    draw_bezel(layer)
    draw_title(layer, rng)
    draw_footswitch(layer, rng)
    draw_caption(layer, "ON/OFF", (193, 598), np.array([0.80, 0.82, 0.87]))
    for cx, cy in ((40.0, 632.0), (345.0, 632.0)):
        draw_screw(layer, cx, cy)

    pictures = {}
    for lit, name in ((True, "On"), (False, "Off")):
        state = Layer(PEDAL_SIZE)
        state.rgb, state.a = layer.rgb.copy(), layer.a.copy()
        draw_status(state, lit)
        pictures[name] = to_uint8(state.straight())
    return pictures


# --------------------------------------------------------------------------
# knob filmstrip

KNOB_CENTRE = (95.0, 95.5)
FACE_R = 76.0
VALLEY_R = 84.0
TIP_R = 95.0
TEETH = 40


def tooth_profile(u):
    """Height 0..1 across one tooth period, u in turns; a tooth is centred on 0."""
    d = np.abs(((u + 0.5) % 1.0) - 0.5)
    return 1.0 - smoothstep(0.16, 0.40, d)


def tooth_slope(u):
    eps = 1e-4
    return (tooth_profile(u + eps) - tooth_profile(u - eps)) / (2 * eps)


class KnobPainter:
    """The static part of the knob (geometry and fixed lighting) is built once;
    each frame only turns the parts that are fixed to the knob."""

    def __init__(self):
        rng = np.random.default_rng(190191)
        cx, cy = KNOB_CENTRE
        self.dx, self.dy, self.r = polar(KNOB_SIZE, cx, cy)
        r = np.maximum(self.r, 1e-6)
        self.er = (self.dx / r, self.dy / r)
        self.ephi = (-self.dy / r, self.dx / r)           # clockwise tangent
        self.phi = np.arctan2(self.dx, -self.dy)           # clockwise from up

        # Brushing lives in polar coordinates so that it can turn with the knob:
        # rings of varying depth across the radius, each smeared around the circle.
        self.tex_r = np.arange(0.0, 100.0, 0.25)
        self.tex_a = 1024
        rings = blur(rng.standard_normal(len(self.tex_r)), 0.45, axes=(0,))
        rings = rings / rings.std()
        smear = rng.standard_normal((len(self.tex_r), self.tex_a))
        smear = blur(np.concatenate([smear] * 3, axis=1), 70.0, axes=(1,))[:, self.tex_a:2 * self.tex_a]
        smear = blur(smear, 0.35, axes=(0,))
        smear /= smear.std()
        self.brush = 0.8 * rings[:, None] + 0.6 * smear

        # Concentric grooves make a bright streak through the centre along the
        # light's direction (the grooves scatter light in a cone about their
        # tangent).
        th = self.ephi[0] * HALFWAY[0] + self.ephi[1] * HALFWAY[1]
        hxy = math.hypot(HALFWAY[0], HALFWAY[1])
        sin_th = np.sqrt(np.clip(1.0 - (th / hxy) ** 2, 0, 1))
        aniso = 0.30 * sin_th ** 24 + 0.12 * sin_th ** 4

        # Rounded lip of the face.
        t = np.clip((self.r - (FACE_R - 5.0)) / 5.0, 0, 1) * 0.85
        nz = np.sqrt(1 - t * t)
        nx, ny = self.er[0] * t, self.er[1] * t
        lip = nx * LIGHT[0] + ny * LIGHT[1] + nz * LIGHT[2] - LIGHT[2]
        lipspec = np.clip(nx * HALFWAY[0] + ny * HALFWAY[1] + nz * HALFWAY[2], 0, 1) ** 60
        wash = 0.06 * (-(self.dx * LIGHT[0] + self.dy * LIGHT[1]) / FACE_R)
        self.face_tone = 0.54 + aniso + wash + 0.9 * lip + 0.35 * lipspec * (t > 0)
        self.face_mask = disc_mask(KNOB_SIZE, cx, cy, FACE_R)

        # The face stands proud of the skirt and shades it away from the light.
        self.face_shadow = blur(shift(self.face_mask, 3, 4), 2.5) * (1 - self.face_mask)

    def outline(self, rot):
        cx, cy = KNOB_CENTRE

        a = np.arange(2880) * (2 * math.pi / 2880)
        rr = VALLEY_R + (TIP_R - VALLEY_R) * tooth_profile((a - rot) * TEETH / (2 * math.pi))
        xs = (cx + rr * np.sin(a)).tolist()
        ys = (cy - rr * np.cos(a)).tolist()

        def draw(ctx):
            ctx.move_to(xs[0], ys[0])
            for x, y in zip(xs[1:], ys[1:]):
                ctx.line_to(x, y)
            ctx.close_path()
            ctx.fill()
        return coverage(KNOB_SIZE, draw)

    def pointer(self, rot):
        cx, cy = KNOB_CENTRE

        def draw(ctx):
            ctx.translate(cx, cy)
            ctx.rotate(rot)
            ctx.set_line_width(10.0)
            ctx.set_line_cap(cairo.LINE_CAP_ROUND)
            ctx.move_to(0, -15.0)
            ctx.line_to(0, -83.0)
            ctx.stroke()
        return coverage(KNOB_SIZE, draw)

    def frame(self, index):
        rot = math.radians((KNOB_FIRST_ANGLE + index) % 360.0)
        r, phi = self.r, self.phi
        u = (phi - rot) * TEETH / (2 * math.pi)

        # Skirt: a chamfer falling away outwards, knurled with radial ridges
        # that turn with the knob.  Shade from the surface normal so the light
        # stays put while the teeth move under it.
        ridge_fade = smoothstep(FACE_R + 2.0, FACE_R + 7.0, r)
        dh_dr = np.full_like(r, -0.55)
        dh_dphi = 3.2 * ridge_fade * tooth_slope(u) * TEETH / (2 * math.pi)
        gr, gt = dh_dr, dh_dphi / np.maximum(r, 1e-6)
        gx = gr * self.er[0] + gt * self.ephi[0]
        gy = gr * self.er[1] + gt * self.ephi[1]
        inv = 1.0 / np.sqrt(gx * gx + gy * gy + 1.0)
        nx, ny, nz = -gx * inv, -gy * inv, inv
        diff = np.clip(nx * LIGHT[0] + ny * LIGHT[1] + nz * LIGHT[2], 0, 1)
        specular = np.clip(nx * HALFWAY[0] + ny * HALFWAY[1] + nz * HALFWAY[2], 0, 1) ** 18
        crest = tooth_profile(u) * ridge_fade
        skirt = (0.06 + 0.20 * diff + 0.30 * specular) * (0.85 + 0.15 * crest)
        skirt = skirt * (1.0 - 0.6 * self.face_shadow)
        skirt *= 1.0 - 0.35 * smoothstep(TIP_R - 3.0, TIP_R, r)   # edges roll away

        # Face brushing, turned with the knob.
        ai = ((phi - rot) / (2 * math.pi) % 1.0) * self.tex_a
        a0 = np.floor(ai).astype(int) % self.tex_a
        fa = ai - np.floor(ai)
        ri = np.clip(r / 0.25, 0, len(self.tex_r) - 2)
        r0 = np.floor(ri).astype(int)
        fr = ri - r0
        a1 = (a0 + 1) % self.tex_a
        b = self.brush
        brush = ((b[r0, a0] * (1 - fa) + b[r0, a1] * fa) * (1 - fr)
                 + (b[r0 + 1, a0] * (1 - fa) + b[r0 + 1, a1] * fa) * fr)
        face = self.face_tone * (1.0 + 0.035 * brush)

        tone = face * self.face_mask + skirt * (1 - self.face_mask)
        rgb = np.stack([tone * 0.97, tone * 0.99, tone * 1.03], -1)
        # A hint of blue in the dark skirt ties the knob to the pedal.
        rgb = rgb + (1 - self.face_mask)[..., None] * np.array([0.0, 0.004, 0.02])

        # Pointer: a dark groove cut into the knob; its far wall catches light.
        p = self.pointer(rot)
        # Both wall terms stay inside the groove so the face around it keeps
        # its own shading on either side.
        height = -blur(p, 0.7) * 3.0
        wall = slope_light(height)
        groove = np.array([0.055, 0.058, 0.068])
        rgb = rgb * (1 - p[..., None]) + groove * p[..., None]
        rgb = rgb + np.array([0.75, 0.78, 0.85]) * (np.clip(wall, 0, None) * 0.7 * p)[..., None]
        rgb = rgb * (1 + np.clip(wall, -1, 0) * 0.8 * p)[..., None]

        alpha = self.outline(rot)
        rgba = np.concatenate([np.clip(rgb, 0, 1), alpha[..., None]], axis=2)
        rgba[..., :3] *= (alpha > 0)[..., None]
        return to_uint8(rgba)


# --------------------------------------------------------------------------

def main(argv):
    out_dir = argv[1] if len(argv) > 1 else "resources"
    os.makedirs(out_dir, exist_ok=True)

    write_png(os.path.join(out_dir, "Floor.png"), draw_floor(), 16)
    for name, pixels in draw_pedals().items():
        write_png(os.path.join(out_dir, "SolvantaReverb0%s.png" % name), pixels, 8)
    painter = KnobPainter()
    for i in range(KNOB_FRAMES):
        write_png(os.path.join(out_dir, "StompboxKnob1_%d.png" % i), painter.frame(i), 8)
    print("wrote %d pictures to %s" % (3 + KNOB_FRAMES, out_dir))


if __name__ == "__main__":
    main(sys.argv)
