#!/usr/bin/env python3
"""Generate the venue shop-front illustrations and the lacquer card back.

Usage:
    python3 tools/art/storefronts.py

regenerates all three images into resources/images/:

    StoreCardRoom.jpg   1240x800  Card Room facade (sign board left empty)
    StoreMacau.jpg      1240x800  Western Hall facade (sign panel left empty)
    CardBackDragon.png   500x700  lacquer-red card back with a gold dragon medallion

Everything is drawn from code: the script writes SVG text (Python standard
library only), renders it with rsvg-convert and converts the shop fronts to
JPEG with ImageMagick's convert. Scratch SVGs, and check previews with a
sample sign drawn on the empty boards, go to tools/art/build/ (git-ignored).

Options:
    --preview   also write *-check.png previews with sample sign lettering
"""

import math
import os
import random
import shutil
import subprocess
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
OUT_DIR = os.path.join(ROOT, "resources", "images")
BUILD_DIR = os.path.join(ROOT, "tools", "art", "build")

RSVG = shutil.which("rsvg-convert") or "/usr/bin/rsvg-convert"
CONVERT = shutil.which("convert") or "/usr/local/bin/convert"

# Palette (sRGB 0..1), shared with the application theme.
GOLD = (0.97, 0.79, 0.34)
GOLD_LIGHT = (1.0, 0.92, 0.62)
GOLD_DEEP = (0.72, 0.48, 0.14)
WOOD = (0.27, 0.15, 0.07)
WOOD_DARK = (0.13, 0.07, 0.04)
LACQUER = (0.76, 0.11, 0.1)
LACQUER_DEEP = (0.45, 0.04, 0.05)
MAROON = (0.5, 0.09, 0.14)
IVORY = (0.95, 0.9, 0.77)
CARD_GREEN = (0.04, 0.36, 0.19)
NEON_TEAL = (0.42, 0.9, 0.74)


def hx(c):
    """sRGB tuple (0..1) -> #rrggbb."""
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(v * 255)))) for v in c)


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def shade(c, f):
    """f < 1 darkens, f > 1 lightens towards white."""
    if f <= 1:
        return tuple(v * f for v in c)
    return mix(c, (1, 1, 1), min(1.0, f - 1))


def f2(v):
    return ("%.2f" % v).rstrip("0").rstrip(".")


def pts(points):
    return " ".join("%s,%s" % (f2(x), f2(y)) for x, y in points)


def poly_path(points, close=True):
    d = "M" + " L".join("%s,%s" % (f2(x), f2(y)) for x, y in points)
    return d + ("Z" if close else "")


def lin(gid, stops, x1=0, y1=0, x2=0, y2=1, units=None, extra=""):
    u = ' gradientUnits="userSpaceOnUse"' if units else ""
    s = "".join('<stop offset="%s" stop-color="%s"%s/>' % (
        f2(o), hx(c) if isinstance(c, tuple) else c,
        (' stop-opacity="%s"' % f2(a)) if a is not None else "")
        for o, c, a in [(st + (None,))[:3] for st in stops])
    return '<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s"%s%s>%s</linearGradient>' % (
        gid, f2(x1), f2(y1), f2(x2), f2(y2), u, extra, s)


def rad(gid, stops, cx=0.5, cy=0.5, r=0.5, units=None, fx=None, fy=None, extra=""):
    u = ' gradientUnits="userSpaceOnUse"' if units else ""
    fxy = ""
    if fx is not None:
        fxy = ' fx="%s" fy="%s"' % (f2(fx), f2(fy))
    s = "".join('<stop offset="%s" stop-color="%s"%s/>' % (
        f2(o), hx(c) if isinstance(c, tuple) else c,
        (' stop-opacity="%s"' % f2(a)) if a is not None else "")
        for o, c, a in [(st + (None,))[:3] for st in stops])
    return '<radialGradient id="%s" cx="%s" cy="%s" r="%s"%s%s%s>%s</radialGradient>' % (
        gid, f2(cx), f2(cy), f2(r), fxy, u, extra, s)


def blur_filter(fid, std, pad=0.5):
    return ('<filter id="%s" x="-%s" y="-%s" width="%s" height="%s">'
            '<feGaussianBlur stdDeviation="%s"/></filter>') % (
        fid, f2(pad), f2(pad), f2(1 + 2 * pad), f2(1 + 2 * pad), f2(std))


def glow(x, y, r, color, opacity=1.0, gid=None):
    """Soft radial glow, no filter needed."""
    return ('<circle cx="%s" cy="%s" r="%s" fill="url(#%s)" opacity="%s"/>' % (
        f2(x), f2(y), f2(r), gid, f2(opacity)))


def svg_doc(w, h, defs, body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" '
            'xmlns:xlink="http://www.w3.org/1999/xlink" width="%d" height="%d" '
            'viewBox="0 0 %d %d"><defs>%s</defs>%s</svg>\n') % (
        w, h, w, h, "".join(defs), "".join(body))


def render(svg_text, name, w, h):
    os.makedirs(BUILD_DIR, exist_ok=True)
    svg_path = os.path.join(BUILD_DIR, name + ".svg")
    png_path = os.path.join(BUILD_DIR, name + ".png")
    with open(svg_path, "w", encoding="utf-8") as f:
        f.write(svg_text)
    subprocess.run([RSVG, "-w", str(w), "-h", str(h), svg_path, "-o", png_path], check=True)
    return svg_path, png_path


def to_jpeg(png_path, out_path, quality=88):
    subprocess.run([CONVERT, png_path, "-strip", "-sampling-factor", "4:2:0",
                    "-quality", str(quality), out_path], check=True)


def to_png(png_path, out_path):
    subprocess.run([CONVERT, png_path, "-strip", "-define", "png:compression-level=9",
                    "PNG24:" + out_path], check=True)


def stars(rng, n, x0, y0, x1, y1, maxr=1.6):
    out = []
    for _ in range(n):
        x = rng.uniform(x0, x1)
        y = rng.uniform(y0, y1)
        r = rng.uniform(0.5, maxr)
        out.append('<circle cx="%s" cy="%s" r="%s" fill="#fff6dd" opacity="%s"/>' % (
            f2(x), f2(y), f2(r), f2(rng.uniform(0.35, 0.9))))
    return "".join(out)


def common_gold_defs(prefix=""):
    p = prefix
    return [
        lin(p + "goldV", [(0, GOLD_LIGHT), (0.45, GOLD), (1, GOLD_DEEP)]),
        lin(p + "goldH", [(0, GOLD_DEEP), (0.3, GOLD), (0.5, GOLD_LIGHT), (0.7, GOLD), (1, GOLD_DEEP)],
            x2=1, y2=0),
        rad(p + "warmGlow", [(0, (1.0, 0.85, 0.5), 0.85), (0.4, (1.0, 0.62, 0.25), 0.35),
                             (1, (1.0, 0.5, 0.2), 0)]),
        rad(p + "softGlow", [(0, (1.0, 0.9, 0.65), 0.7), (1, (1.0, 0.7, 0.3), 0)]),
        rad(p + "redGlow", [(0, (1.0, 0.35, 0.2), 0.55), (1, (0.9, 0.1, 0.05), 0)]),
    ]


# ---------------------------------------------------------------------------
# Card Room (traditional parlour) facade
# ---------------------------------------------------------------------------

def lantern(x, y, s, rid="lan"):
    """Red lantern hanging from (x, y); s = body height. Returns svg."""
    w = s * 1.05
    top = y + s * 0.35
    cy = top + s * 0.5
    o = []
    o.append('<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="%s"/>' % (
        f2(x), f2(y), f2(x), f2(top - s * 0.08), hx(WOOD_DARK), f2(s * 0.035)))
    o.append('<circle cx="%s" cy="%s" r="%s" fill="url(#warmGlow)"/>' % (f2(x), f2(cy), f2(s * 1.35)))
    # caps
    o.append('<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="url(#goldV)"/>' % (
        f2(x - w * 0.26), f2(top - s * 0.1), f2(w * 0.52), f2(s * 0.14), f2(s * 0.03)))
    o.append('<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="url(#goldV)"/>' % (
        f2(x - w * 0.26), f2(top + s * 0.96), f2(w * 0.52), f2(s * 0.14), f2(s * 0.03)))
    # body
    o.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="url(#%sBody)"/>' % (
        f2(x), f2(cy + s * 0.02), f2(w * 0.5), f2(s * 0.5), rid))
    # ribs
    for k in (-0.62, -0.3, 0.0, 0.3, 0.62):
        rx = abs(k) * w * 0.5
        if k == 0:
            o.append('<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="%s" opacity="0.5"/>' % (
                f2(x), f2(cy - s * 0.48), f2(x), f2(cy + s * 0.52), hx(LACQUER_DEEP), f2(s * 0.02)))
        else:
            sweep = 1 if k > 0 else 0
            o.append('<path d="M%s,%s A%s,%s 0 0,%d %s,%s" fill="none" stroke="%s" stroke-width="%s" opacity="0.5"/>' % (
                f2(x), f2(cy - s * 0.48), f2(rx), f2(s * 0.5), sweep, f2(x), f2(cy + s * 0.52),
                hx(LACQUER_DEEP), f2(s * 0.02)))
    # highlight
    o.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#ffe6a8" opacity="0.35"/>' % (
        f2(x - w * 0.12), f2(cy - s * 0.12), f2(w * 0.13), f2(s * 0.25)))
    # tassel
    ty = top + s * 1.1
    o.append('<path d="M%s,%s L%s,%s L%s,%s L%s,%s Z" fill="url(#goldV)"/>' % (
        f2(x - s * 0.05), f2(ty), f2(x + s * 0.05), f2(ty), f2(x + s * 0.09), f2(ty + s * 0.42),
        f2(x - s * 0.09), f2(ty + s * 0.42)))
    o.append('<path d="M%s,%s L%s,%s L%s,%s L%s,%s Z" fill="%s"/>' % (
        f2(x - s * 0.09), f2(ty + s * 0.12), f2(x + s * 0.09), f2(ty + s * 0.12), f2(x + s * 0.13),
        f2(ty + s * 0.5), f2(x - s * 0.13), f2(ty + s * 0.5), hx(LACQUER)))
    return "".join(o)


def lattice_window_rect(x, y, w, h, cell, frame, bar_color, glow_id, stroke=3.0):
    """Rectangular window with a 'cracked ice / step' lattice lit from behind."""
    o = []
    o.append('<rect x="%s" y="%s" width="%s" height="%s" fill="url(#%s)"/>' % (
        f2(x), f2(y), f2(w), f2(h), glow_id))
    # lattice: grid plus inner step pattern
    bars = []
    nx = max(2, int(round(w / cell)))
    ny = max(2, int(round(h / cell)))
    cw = w / nx
    ch = h / ny
    for i in range(1, nx):
        bars.append("M%s,%s V%s" % (f2(x + i * cw), f2(y), f2(y + h)))
    for j in range(1, ny):
        bars.append("M%s,%s H%s" % (f2(x), f2(y + j * ch), f2(x + w)))
    for i in range(nx):
        for j in range(ny):
            cx = x + (i + 0.5) * cw
            cy = y + (j + 0.5) * ch
            a = cw * 0.22
            b = ch * 0.22
            bars.append("M%s,%s H%s V%s H%s Z" % (f2(cx - a), f2(cy - b), f2(cx + a), f2(cy + b), f2(cx - a)))
            bars.append("M%s,%s H%s M%s,%s H%s" % (
                f2(x + i * cw), f2(cy), f2(cx - a), f2(cx + a), f2(cy), f2(x + (i + 1) * cw)))
            bars.append("M%s,%s V%s M%s,%s V%s" % (
                f2(cx), f2(y + j * ch), f2(cy - b), f2(cx), f2(cy + b), f2(y + (j + 1) * ch)))
    o.append('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="square"/>' % (
        " ".join(bars), bar_color, f2(stroke)))
    o.append('<rect x="%s" y="%s" width="%s" height="%s" fill="none" stroke="%s" stroke-width="%s"/>' % (
        f2(x - frame / 2), f2(y - frame / 2), f2(w + frame), f2(h + frame), hx(MAROON), f2(frame)))
    o.append('<rect x="%s" y="%s" width="%s" height="%s" fill="none" stroke="url(#goldV)" stroke-width="2"/>' % (
        f2(x - frame), f2(y - frame), f2(w + 2 * frame), f2(h + 2 * frame)))
    return "".join(o)


def potted_plant(x, base_y, s, kind="pine"):
    """Blue-and-white pot with a plant, centred at x, pot bottom at base_y."""
    o = []
    pw = s * 0.9
    ph = s * 0.62
    top = base_y - ph
    o.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#000" opacity="0.35"/>' % (
        f2(x), f2(base_y), f2(pw * 0.62), f2(s * 0.07)))
    o.append('<path d="M%s,%s C%s,%s %s,%s %s,%s L%s,%s C%s,%s %s,%s %s,%s Z" fill="url(#potGrad)"/>' % (
        f2(x - pw * 0.5), f2(top),
        f2(x - pw * 0.62), f2(top + ph * 0.45), f2(x - pw * 0.42), f2(base_y - ph * 0.1), f2(x - pw * 0.32), f2(base_y),
        f2(x + pw * 0.32), f2(base_y),
        f2(x + pw * 0.42), f2(base_y - ph * 0.1), f2(x + pw * 0.62), f2(top + ph * 0.45), f2(x + pw * 0.5), f2(top)))
    o.append('<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="#2a4f86"/>' % (
        f2(x - pw * 0.53), f2(top - s * 0.05), f2(pw * 1.06), f2(s * 0.08), f2(s * 0.03)))
    # blue band motif
    o.append('<path d="M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s" fill="none" stroke="#2c5aa0" stroke-width="%s" opacity="0.85"/>' % (
        f2(x - pw * 0.42), f2(top + ph * 0.4), f2(x - pw * 0.2), f2(top + ph * 0.2), f2(x), f2(top + ph * 0.42),
        f2(x + pw * 0.2), f2(top + ph * 0.62), f2(x + pw * 0.42), f2(top + ph * 0.4), f2(s * 0.035)))
    o.append('<circle cx="%s" cy="%s" r="%s" fill="none" stroke="#2c5aa0" stroke-width="%s" opacity="0.8"/>' % (
        f2(x), f2(top + ph * 0.42), f2(s * 0.07), f2(s * 0.025)))
    if kind == "pine":
        # trunk
        o.append('<path d="M%s,%s C%s,%s %s,%s %s,%s" fill="none" stroke="#3a2414" stroke-width="%s" stroke-linecap="round"/>' % (
            f2(x), f2(top), f2(x - s * 0.05), f2(top - s * 0.3), f2(x + s * 0.35), f2(top - s * 0.4),
            f2(x + s * 0.1), f2(top - s * 0.8), f2(s * 0.09)))
        for (dx, dy, rx, ry) in ((-0.28, -0.62, 0.36, 0.13), (0.3, -0.5, 0.34, 0.12),
                                 (0.05, -0.86, 0.3, 0.12), (-0.1, -0.38, 0.22, 0.09)):
            o.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#1d4a2a"/>' % (
                f2(x + dx * s), f2(top + dy * s), f2(rx * s), f2(ry * s)))
            o.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#3f7a3c" opacity="0.9"/>' % (
                f2(x + dx * s), f2(top + dy * s - ry * s * 0.35), f2(rx * s * 0.82), f2(ry * s * 0.55)))
    else:
        # bamboo
        for k, (dx, hgt) in enumerate(((-0.15, 1.55), (0.02, 1.85), (0.18, 1.35))):
            bx = x + dx * s
            o.append('<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="#5c8a3a" stroke-width="%s" stroke-linecap="round"/>' % (
                f2(bx), f2(top), f2(bx), f2(top - hgt * s), f2(s * 0.06)))
            for j in range(1, 5):
                ny = top - hgt * s * j / 5
                o.append('<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="#2f5220" stroke-width="%s"/>' % (
                    f2(bx - s * 0.04), f2(ny), f2(bx + s * 0.04), f2(ny), f2(s * 0.02)))
            for j in range(3):
                ly = top - hgt * s * (0.55 + 0.18 * j)
                side = 1 if (j + k) % 2 == 0 else -1
                lx = bx + side * s * 0.26
                o.append('<path d="M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" fill="%s"/>' % (
                    f2(bx), f2(ly), f2(bx + side * s * 0.14), f2(ly - s * 0.1), f2(lx), f2(ly + s * 0.03),
                    f2(bx + side * s * 0.14), f2(ly + s * 0.05), f2(bx), f2(ly),
                    "#4c8a3a" if j % 2 == 0 else "#2f6a2c"))
    return "".join(o)


def card_room(w=1240, h=800, check=False):
    rng = random.Random(7)
    defs = common_gold_defs()
    body = []
    # palette derived
    tile = (0.09, 0.22, 0.17)
    defs += [
        lin("sky", [(0, (0.03, 0.06, 0.09)), (1, (0.07, 0.13, 0.15))]),
        lin("roofTile", [(0, shade(tile, 0.55)), (0.7, tile), (1, shade(tile, 1.15))]),
        lin("roofShade", [(0, (0, 0, 0), 0.45), (0.6, (0, 0, 0), 0.1), (1, (1.0, 0.7, 0.35), 0.12)]),
        lin("tileRib", [(0, shade(tile, 0.7)), (0.5, shade(tile, 1.25)), (1, shade(tile, 0.6))], x2=1, y2=0),
        lin("wall", [(0, (0.10, 0.055, 0.035)), (0.5, (0.17, 0.09, 0.05)), (1, (0.12, 0.065, 0.04))]),
        lin("pillar", [(0, shade(LACQUER_DEEP, 0.8)), (0.3, LACQUER), (0.45, (0.93, 0.3, 0.22)),
                       (0.62, LACQUER), (1, shade(LACQUER_DEEP, 0.6))], x2=1, y2=0),
        lin("beam", [(0, shade(MAROON, 1.1)), (1, shade(LACQUER_DEEP, 0.7))]),
        lin("beamGreen", [(0, (0.08, 0.38, 0.32)), (1, (0.03, 0.2, 0.17))]),
        lin("board", [(0, (0.16, 0.075, 0.04)), (0.5, (0.115, 0.055, 0.03)), (1, (0.075, 0.035, 0.02))]),
        lin("stone", [(0, (0.32, 0.27, 0.24)), (1, (0.16, 0.13, 0.12))]),
        lin("ground", [(0, (0.16, 0.11, 0.08)), (1, (0.06, 0.04, 0.03))]),
        lin("potGrad", [(0, (0.78, 0.8, 0.84)), (0.35, (0.97, 0.97, 0.98)), (1, (0.6, 0.63, 0.7))], x2=1, y2=0),
        rad("doorLight", [(0, (1.0, 0.9, 0.6)), (0.55, (0.98, 0.66, 0.28)), (1, (0.62, 0.25, 0.08))],
            cx=0.5, cy=0.35, r=0.75),
        rad("winLight", [(0, (1.0, 0.86, 0.52)), (0.6, (0.95, 0.58, 0.22)), (1, (0.55, 0.2, 0.06))],
            cx=0.5, cy=0.45, r=0.7),
        rad("lanBody", [(0, (1.0, 0.6, 0.3)), (0.45, (0.9, 0.2, 0.1)), (1, LACQUER_DEEP)],
            cx=0.42, cy=0.4, r=0.62),
        rad("vignette", [(0, (0, 0, 0), 0), (0.7, (0, 0, 0), 0.05), (1, (0, 0, 0), 0.55)], r=0.75),
        rad("floorGlow", [(0, (1.0, 0.72, 0.35), 0.55), (1, (1.0, 0.6, 0.25), 0)]),
        blur_filter("b6", 6), blur_filter("b14", 14), blur_filter("b3", 3),
    ]

    # --- sky & moonlit haze
    body.append('<rect width="%d" height="%d" fill="url(#sky)"/>' % (w, h))
    body.append(stars(rng, 60, 0, 0, w, 70))
    body.append('<circle cx="1120" cy="26" r="60" fill="#cfe6e0" opacity="0.08" filter="url(#b14)"/>')

    # --- wall
    wall_top, floor_y = 236, 690
    body.append('<rect x="0" y="%d" width="%d" height="%d" fill="url(#wall)"/>' % (wall_top, w, floor_y - wall_top))
    # vertical planks
    for x in range(0, w, 31):
        body.append('<line x1="%d" y1="%d" x2="%d" y2="%d" stroke="#000" stroke-opacity="0.28" stroke-width="2"/>' % (
            x, wall_top, x, floor_y))
        body.append('<line x1="%d" y1="%d" x2="%d" y2="%d" stroke="#ffb070" stroke-opacity="0.05" stroke-width="1"/>' % (
            x + 2, wall_top, x + 2, floor_y))
    # wainscot rail
    body.append('<rect x="0" y="600" width="%d" height="10" fill="%s"/>' % (w, hx(WOOD)))
    body.append('<rect x="0" y="600" width="%d" height="2" fill="%s" opacity="0.6"/>' % (w, hx(GOLD_DEEP)))

    # --- left bay: moon window
    mx, my, mr = 228, 470, 118
    body.append('<circle cx="%d" cy="%d" r="%d" fill="url(#warmGlow)" opacity="0.7"/>' % (mx, my, mr + 90))
    body.append('<clipPath id="moonClip"><circle cx="%d" cy="%d" r="%d"/></clipPath>' % (mx, my, mr))
    # interior seen through the moon window
    inner = []
    inner.append('<rect x="%d" y="%d" width="%d" height="%d" fill="url(#winLight)"/>' % (mx - mr, my - mr, 2 * mr, 2 * mr))
    lattice = []
    step = 30
    for i in range(-5, 6):
        lattice.append("M%d,%d V%d" % (mx + i * step, my - mr, my + mr))
        lattice.append("M%d,%d H%d" % (mx - mr, my + i * step, mx + mr))
    for i in range(-4, 5):
        for j in range(-4, 5):
            cx, cy = mx + i * step + step / 2, my + j * step + step / 2
            if (i + j) % 2 == 0:
                lattice.append("M%s,%s h10 v10 h-10 Z" % (f2(cx - 5), f2(cy - 5)))
    inner.append('<path d="%s" fill="none" stroke="%s" stroke-width="3.2"/>' % (" ".join(lattice), hx((0.3, 0.1, 0.05))))
    body.append('<g clip-path="url(#moonClip)">%s</g>' % "".join(inner))
    body.append('<circle cx="%d" cy="%d" r="%d" fill="none" stroke="%s" stroke-width="16"/>' % (mx, my, mr + 8, hx(MAROON)))
    body.append('<circle cx="%d" cy="%d" r="%d" fill="none" stroke="url(#goldV)" stroke-width="3"/>' % (mx, my, mr + 17))
    body.append('<circle cx="%d" cy="%d" r="%d" fill="none" stroke="url(#goldV)" stroke-width="2"/>' % (mx, my, mr))

    # --- right bay: tall lattice window
    body.append('<rect x="1010" y="330" width="170" height="250" fill="url(#warmGlow)" opacity="0.6" filter="url(#b14)"/>')
    body.append(lattice_window_rect(1025, 350, 140, 220, 46, 10, hx((0.3, 0.1, 0.05)), "winLight"))

    # --- central bay: doorway with glowing interior
    cxs = 0.575 * w
    dw, dtop = 236, 468
    dx0, dx1 = cxs - dw / 2, cxs + dw / 2
    body.append('<rect x="%s" y="%d" width="%d" height="%d" fill="url(#warmGlow)" opacity="0.8" filter="url(#b14)"/>' % (
        f2(dx0 - 40), dtop - 30, dw + 80, floor_y - dtop + 30))
    body.append('<rect x="%s" y="%d" width="%d" height="%d" fill="url(#doorLight)"/>' % (f2(dx0), dtop, dw, floor_y - dtop))
    # interior: hanging lamp, table with tiles, chairs (silhouettes)
    ix = cxs
    body.append('<line x1="%s" y1="%d" x2="%s" y2="%d" stroke="#5a2a10" stroke-width="2"/>' % (f2(ix), dtop, f2(ix), dtop + 50))
    body.append('<path d="M%s,%d L%s,%d L%s,%d L%s,%d Z" fill="#7a1c10"/>' % (
        f2(ix - 18), dtop + 50, f2(ix + 18), dtop + 50, f2(ix + 34), dtop + 74, f2(ix - 34), dtop + 74))
    body.append('<ellipse cx="%s" cy="%d" rx="40" ry="10" fill="#fff2c0" opacity="0.8"/>' % (f2(ix), dtop + 76))
    ty = 616
    for sx in (-1, 1):
        chx = ix + sx * 62
        body.append('<path d="M%s,%d v-34 q0,-10 14,-10 q14,0 14,10 v34 Z" fill="#5a260e" stroke="#3a160a" stroke-width="3"/>' % (f2(chx - 14), ty))
    body.append('<ellipse cx="%s" cy="%d" rx="86" ry="16" fill="%s"/>' % (f2(ix), ty, hx(CARD_GREEN)))
    body.append('<ellipse cx="%s" cy="%d" rx="86" ry="16" fill="none" stroke="#5a2a10" stroke-width="5"/>' % (f2(ix), ty))
    body.append('<rect x="%s" y="%d" width="10" height="56" fill="#4a200c"/>' % (f2(ix - 60), ty + 8))
    body.append('<rect x="%s" y="%d" width="10" height="56" fill="#4a200c"/>' % (f2(ix + 50), ty + 8))
    for k in range(-4, 5):
        body.append('<rect x="%s" y="%d" width="9" height="7" rx="1.5" fill="#f6ecd2" stroke="#b08a4a" stroke-width="0.8"/>' % (
            f2(ix + k * 13 - 4.5), ty - 6 - (abs(k) < 2) * 0))
    # opened lattice door leaves
    for sx in (-1, 1):
        lx = dx0 if sx < 0 else dx1 - 40
        body.append('<rect x="%s" y="%d" width="40" height="%d" fill="#5a1a0c"/>' % (f2(lx), dtop, floor_y - dtop))
        body.append(lattice_window_rect(lx + 7, dtop + 14, 26, 110, 13, 0.1, hx((0.35, 0.12, 0.05)), "winLight", 2))
        body.append('<rect x="%s" y="%d" width="26" height="70" fill="%s" stroke="%s" stroke-width="2"/>' % (
            f2(lx + 7), dtop + 140, hx(MAROON), hx(GOLD_DEEP)))
    # door frame
    body.append('<rect x="%s" y="%d" width="%d" height="%d" fill="none" stroke="%s" stroke-width="14"/>' % (
        f2(dx0 - 7), dtop - 7, dw + 14, floor_y - dtop + 7, hx(LACQUER_DEEP)))
    body.append('<rect x="%s" y="%d" width="%d" height="%d" fill="none" stroke="url(#goldV)" stroke-width="2.5"/>' % (
        f2(dx0 - 14), dtop - 14, dw + 28, floor_y - dtop + 14))
    # door curtain valance
    val = "M%s,%d H%s V%d" % (f2(dx0), dtop, f2(dx1), dtop + 18)
    n = 8
    for i in range(n, 0, -1):
        xa = dx0 + dw * i / n
        xb = dx0 + dw * (i - 1) / n
        val += " Q%s,%d %s,%d" % (f2((xa + xb) / 2), dtop + 36, f2(xb), dtop + 18)
    body.append('<path d="%sZ" fill="%s"/>' % (val, hx(LACQUER)))
    body.append('<path d="M%s,%d H%s" stroke="url(#goldH)" stroke-width="4"/>' % (f2(dx0), dtop + 4, f2(dx1)))

    # side lattice panels next to the door
    for px in (dx0 - 78, dx1 + 22):
        body.append('<rect x="%s" y="480" width="76" height="140" fill="url(#warmGlow)" opacity="0.5" filter="url(#b6)"/>' % f2(px - 10))
        body.append(lattice_window_rect(px, 488, 56, 112, 28, 7, hx((0.3, 0.1, 0.05)), "winLight", 2.4))

    # --- sign board (kept calm and empty)
    sw, sh = 0.30 * w, 0.13 * h
    sx0, sy0 = 0.575 * w - sw / 2, 0.43 * h - sh / 2
    body.append('<rect x="%s" y="%s" width="%s" height="%s" rx="6" fill="#000" opacity="0.55" filter="url(#b6)"/>' % (
        f2(sx0 - 4), f2(sy0 + 6), f2(sw + 8), f2(sh + 8)))
    # end scrolls (ornamental ears outside the board)
    for side in (-1, 1):
        ex = sx0 - 14 if side < 0 else sx0 + sw + 14
        body.append('<path d="M%s,%s q%s,%s 0,%s q%s,%s 0,%s Z" fill="%s" stroke="url(#goldV)" stroke-width="2"/>' % (
            f2(ex), f2(sy0 + 6), f2(side * -22), f2(sh * 0.25), f2(sh * 0.5 - 6), f2(side * -22),
            f2(sh * 0.25), f2(sh * 0.5 - 6), hx(LACQUER_DEEP)))
        body.append('<circle cx="%s" cy="%s" r="5" fill="url(#goldV)"/>' % (f2(ex - side * 8), f2(sy0 + sh / 2)))
    body.append('<rect x="%s" y="%s" width="%s" height="%s" rx="5" fill="%s"/>' % (
        f2(sx0 - 10), f2(sy0 - 10), f2(sw + 20), f2(sh + 20), hx(LACQUER_DEEP)))
    body.append('<rect x="%s" y="%s" width="%s" height="%s" rx="4" fill="none" stroke="url(#goldV)" stroke-width="3"/>' % (
        f2(sx0 - 5), f2(sy0 - 5), f2(sw + 10), f2(sh + 10)))
    body.append('<rect x="%s" y="%s" width="%s" height="%s" rx="3" fill="url(#board)"/>' % (
        f2(sx0), f2(sy0), f2(sw), f2(sh)))
    body.append('<rect x="%s" y="%s" width="%s" height="%s" rx="2" fill="none" stroke="%s" stroke-width="1.2" opacity="0.8"/>' % (
        f2(sx0 + 5), f2(sy0 + 5), f2(sw - 10), f2(sh - 10), hx(GOLD_DEEP)))
    body.append('<rect x="%s" y="%s" width="%s" height="%s" fill="#fff" opacity="0.035"/>' % (
        f2(sx0 + 5), f2(sy0 + 5), f2(sw - 10), f2(sh * 0.32)))

    # --- pillars
    for px in (18, 0.367 * w, 0.783 * w, w - 18):
        pw = 44
        body.append('<rect x="%s" y="%d" width="%d" height="%d" fill="#000" opacity="0.35" filter="url(#b6)"/>' % (
            f2(px - pw / 2 + 8), wall_top, pw, floor_y - wall_top))
        body.append('<rect x="%s" y="%d" width="%d" height="%d" fill="url(#pillar)"/>' % (
            f2(px - pw / 2), wall_top, pw, floor_y - wall_top))
        body.append('<rect x="%s" y="%d" width="%d" height="8" fill="url(#goldH)"/>' % (f2(px - pw / 2 - 2), wall_top + 14, pw + 4))
        # stone plinth
        body.append('<path d="M%s,%d h%d l8,20 h-%d Z" fill="url(#stone)"/>' % (
            f2(px - pw / 2 - 6), floor_y - 6, pw + 12, pw + 28))
        body.append('<path d="M%s,%d h%d l8,20 h-%d Z" fill="url(#stone)" transform="translate(-8,0)"/>' % (
            f2(px - pw / 2 - 6 + 8), floor_y - 6, pw + 12 - 16, pw + 28 - 16))

    # --- hanging frieze under the lintel (between inner pillars)
    fx0, fx1 = 0.367 * w + 22, 0.783 * w - 22
    fy = wall_top
    fr = []
    fr.append('<rect x="%s" y="%d" width="%s" height="26" fill="%s"/>' % (f2(fx0), fy, f2(fx1 - fx0), hx(LACQUER_DEEP)))
    links = []
    n = 14
    for i in range(n):
        a = fx0 + (fx1 - fx0) * i / n
        b = fx0 + (fx1 - fx0) * (i + 1) / n
        m = (a + b) / 2
        links.append("M%s,%d L%s,%d L%s,%d L%s,%d Z" % (f2(a + 3), fy + 13, f2(m), fy + 4, f2(b - 3), fy + 13, f2(m), fy + 22))
    fr.append('<path d="%s" fill="none" stroke="url(#goldV)" stroke-width="1.6"/>' % " ".join(links))
    fr.append('<path d="M%s,%d H%s" stroke="url(#goldH)" stroke-width="2.5"/>' % (f2(fx0), fy + 26, f2(fx1)))
    body.append("".join(fr))

    # --- eave: brackets and painted beam
    body.append('<rect x="0" y="180" width="%d" height="56" fill="#140a06"/>' % w)
    # painted beam
    body.append('<rect x="0" y="206" width="%d" height="30" fill="url(#beamGreen)"/>' % w)
    pat = []
    for x in range(-40, w + 80, 80):
        pat.append('<ellipse cx="%d" cy="221" rx="30" ry="10" fill="none" stroke="url(#goldV)" stroke-width="2"/>' % x)
        pat.append('<circle cx="%d" cy="221" r="4" fill="%s"/>' % (x, hx(LACQUER)))
        pat.append('<path d="M%d,208 l8,13 l-8,13 l-8,-13 Z" fill="%s" opacity="0.9"/>' % (x + 40, hx(LACQUER_DEEP)))
    body.append("".join(pat))
    body.append('<rect x="0" y="205" width="%d" height="3" fill="url(#goldH)"/>' % w)
    body.append('<rect x="0" y="234" width="%d" height="3" fill="url(#goldH)"/>' % w)
    # dougong-like bracket blocks
    for x in range(10, w + 40, 62):
        body.append('<path d="M%d,206 v-10 h-14 v-8 h44 v8 h-14 v10 Z" fill="%s"/>' % (x - 8, hx(LACQUER)))
        body.append('<rect x="%d" y="184" width="24" height="5" fill="url(#goldH)"/>' % (x - 12))
        body.append('<rect x="%d" y="190" width="12" height="12" fill="%s"/>' % (x - 6, hx((0.08, 0.35, 0.3))))

    # --- roof
    roof_top, eave_y = 56, 176
    # main slope
    body.append('<path d="M-20,%d L%d,%d L%d,%d Q%d,%d %d,%d L%d,%d Q%d,%d %d,%d Z" fill="url(#roofTile)"/>' % (
        roof_top + 14, w + 20, roof_top + 14, w + 20, eave_y - 20, w, eave_y - 18, w - 40, eave_y,
        40, eave_y, 0, eave_y - 18, -20, eave_y - 20))
    # tile ribs (channel tiles)
    ribs = []
    for x in range(-6, w + 20, 26):
        ribs.append('<rect x="%d" y="%d" width="14" height="%d" rx="7" fill="url(#tileRib)"/>' % (
            x, roof_top + 18, eave_y - roof_top - 22))
    body.append("".join(ribs))
    # horizontal tile courses (subtle)
    for y in range(roof_top + 34, eave_y - 8, 18):
        body.append('<rect x="0" y="%d" width="%d" height="2" fill="#000" opacity="0.18"/>' % (y, w))
    # shade the upper courses, warm the eave
    body.append('<rect x="0" y="%d" width="%d" height="%d" fill="url(#roofShade)"/>' % (roof_top, w, eave_y - roof_top))
    # ridge
    body.append('<rect x="-10" y="%d" width="%d" height="22" fill="%s"/>' % (roof_top - 4, w + 20, hx(shade(tile, 0.5))))
    body.append('<rect x="-10" y="%d" width="%d" height="5" fill="url(#goldH)"/>' % (roof_top - 6, w + 20))
    body.append('<rect x="-10" y="%d" width="%d" height="3" fill="url(#goldH)" opacity="0.8"/>' % (roof_top + 15, w + 20))
    # ridge pearl ornament
    rcx = 0.575 * w
    body.append('<circle cx="%s" cy="%d" r="40" fill="url(#softGlow)" opacity="0.8"/>' % (f2(rcx), roof_top - 16))
    body.append('<circle cx="%s" cy="%d" r="13" fill="url(#goldV)"/>' % (f2(rcx), roof_top - 16))
    for sdir in (-1, 1):
        body.append('<path d="M%s,%d q%s,-18 %s,-4 q%s,10 %s,-10" fill="none" stroke="url(#goldV)" stroke-width="5" stroke-linecap="round"/>' % (
            f2(rcx + sdir * 16), roof_top - 8, f2(sdir * 18), f2(sdir * 34), f2(sdir * 14), f2(sdir * 24)))
    # eave tile ends
    caps = []
    for x in range(7, w + 20, 26):
        caps.append('<path d="M%d,%d l7,14 l7,-14 Z" fill="%s"/>' % (x - 6, eave_y - 2, hx(shade(tile, 0.7))))
        caps.append('<circle cx="%d" cy="%d" r="9" fill="%s"/>' % (x + 14, eave_y - 6, hx(shade(tile, 0.8))))
        caps.append('<circle cx="%d" cy="%d" r="8" fill="none" stroke="url(#goldV)" stroke-width="2"/>' % (x + 14, eave_y - 6))
        caps.append('<circle cx="%d" cy="%d" r="2.5" fill="%s"/>' % (x + 14, eave_y - 6, hx(GOLD)))
    body.append("".join(caps))
    body.append('<rect x="0" y="%d" width="%d" height="8" fill="#000" opacity="0.35" filter="url(#b3)"/>' % (eave_y + 4, w))

    # --- ground: stone pavement & steps
    body.append('<rect x="0" y="%d" width="%d" height="%d" fill="url(#ground)"/>' % (floor_y, w, h - floor_y))
    for y, a in ((floor_y + 22, 0.25), (floor_y + 52, 0.2), (floor_y + 90, 0.15)):
        body.append('<rect x="0" y="%d" width="%d" height="2" fill="#000" opacity="%s"/>' % (y, w, f2(a)))
    for i, x in enumerate(range(-40, w + 60, 90)):
        off = 45 if i % 2 else 0
        body.append('<line x1="%d" y1="%d" x2="%d" y2="%d" stroke="#000" stroke-opacity="0.18" stroke-width="2"/>' % (
            x + off, floor_y + 22, x + off - 20, h))
    # steps
    for k in range(3):
        sw2 = dw + 60 + k * 50
        y = floor_y + k * 26
        body.append('<rect x="%s" y="%d" width="%d" height="26" fill="url(#stone)"/>' % (f2(cxs - sw2 / 2), y, sw2))
        body.append('<rect x="%s" y="%d" width="%d" height="4" fill="#ffd9a0" opacity="0.35"/>' % (f2(cxs - sw2 / 2), y, sw2))
    body.append('<ellipse cx="%s" cy="%d" rx="260" ry="70" fill="url(#floorGlow)"/>' % (f2(cxs), floor_y + 30))

    # --- potted plants beside the steps
    body.append(potted_plant(cxs - 210, floor_y + 62, 86, "pine"))
    body.append(potted_plant(cxs + 210, floor_y + 62, 86, "pine"))
    body.append(potted_plant(118, floor_y + 70, 74, "bamboo"))
    body.append(potted_plant(1110, floor_y + 70, 74, "bamboo"))

    # --- lanterns
    for lx, ly, s in ((228, 236, 86), (0.367 * w, 236, 78), (0.783 * w, 236, 78), (1095, 236, 86)):
        body.append(lantern(lx, ly, s))

    # --- atmosphere: warm light bloom + vignette
    body.append('<ellipse cx="%s" cy="520" rx="420" ry="240" fill="url(#warmGlow)" opacity="0.18"/>' % f2(cxs))
    body.append('<rect width="%d" height="%d" fill="url(#vignette)"/>' % (w, h))

    if check:
        body.append(sign_text(0.575 * w, 0.43 * h, w, "棋牌室", "CARD ROOM"))
    return svg_doc(w, h, defs, body)


def sign_text(cx, cy, w, zh, en):
    fs = 0.058 * w
    return ('<text x="%s" y="%s" font-family="Noto Serif CJK SC" font-weight="bold" font-size="%s" '
            'fill="%s" text-anchor="middle">%s</text>'
            '<text x="%s" y="%s" font-family="Noto Serif" font-size="%s" letter-spacing="3" '
            'fill="%s" text-anchor="middle">%s</text>') % (
        f2(cx), f2(cy + fs * 0.12), f2(fs), hx(GOLD), zh,
        f2(cx), f2(cy + fs * 0.62), f2(fs * 0.3), hx(GOLD_LIGHT), en)


# ---------------------------------------------------------------------------
# Western Hall (casino) facade
# ---------------------------------------------------------------------------

def bulb(x, y, r=4.5):
    return ('<circle cx="%s" cy="%s" r="%s" fill="url(#bulbHalo)"/>'
            '<circle cx="%s" cy="%s" r="%s" fill="url(#bulb)"/>') % (
        f2(x), f2(y), f2(r * 3.2), f2(x), f2(y), f2(r))


def neon(d, width=4, extra=""):
    """Teal neon tube along path d: blurred halo plus bright core."""
    return ('<path d="%s" fill="none" stroke="%s" stroke-width="%s" opacity="0.9" filter="url(#neonBlur)" %s/>'
            '<path d="%s" fill="none" stroke="%s" stroke-width="%s" %s/>'
            '<path d="%s" fill="none" stroke="#eafff8" stroke-width="%s" opacity="0.9" %s/>') % (
        d, hx(NEON_TEAL), f2(width * 3), extra, d, hx(NEON_TEAL), f2(width), extra,
        d, f2(width * 0.35), extra)


def fluted_column(cx, y0, y1, cw):
    o = []
    o.append('<rect x="%s" y="%s" width="%s" height="%s" fill="#000" opacity="0.3" filter="url(#b6)"/>' % (
        f2(cx - cw / 2 + 6), f2(y0), f2(cw), f2(y1 - y0)))
    o.append('<rect x="%s" y="%s" width="%s" height="%s" fill="url(#column)"/>' % (
        f2(cx - cw / 2), f2(y0 + 18), f2(cw), f2(y1 - y0 - 36)))
    for k in range(1, 5):
        fx = cx - cw / 2 + cw * k / 5
        o.append('<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="#6e5a44" stroke-opacity="0.35" stroke-width="2"/>' % (
            f2(fx), f2(y0 + 26), f2(fx), f2(y1 - 26)))
    # capital & base in gold
    o.append('<rect x="%s" y="%s" width="%s" height="10" fill="url(#goldV)"/>' % (f2(cx - cw / 2 - 8), f2(y0), f2(cw + 16)))
    o.append('<path d="M%s,%s q-8,0 -8,8 q0,8 8,6 M%s,%s q8,0 8,8 q0,8 -8,6" fill="none" stroke="url(#goldV)" stroke-width="3.5"/>' % (
        f2(cx - cw / 2 - 2), f2(y0 + 10), f2(cx + cw / 2 + 2), f2(y0 + 10)))
    o.append('<rect x="%s" y="%s" width="%s" height="8" fill="url(#goldH)"/>' % (f2(cx - cw / 2 - 2), f2(y0 + 10), f2(cw + 4)))
    o.append('<rect x="%s" y="%s" width="%s" height="8" fill="url(#goldH)"/>' % (f2(cx - cw / 2 - 3), f2(y1 - 26), f2(cw + 6)))
    o.append('<rect x="%s" y="%s" width="%s" height="18" fill="url(#marbleStep)"/>' % (f2(cx - cw / 2 - 9), f2(y1 - 18), f2(cw + 18)))
    return "".join(o)


def arched_window(cx, top, ww, bottom, gid="hallWin"):
    r = ww / 2
    d = "M%s,%s V%s A%s,%s 0 0,1 %s,%s V%s Z" % (
        f2(cx - r), f2(bottom), f2(top + r), f2(r), f2(r), f2(cx + r), f2(top + r), f2(bottom))
    o = []
    o.append('<path d="%s" fill="url(#goldGlowBig)" transform="translate(%s,%s) scale(1.35) translate(%s,%s)" opacity="0.5"/>' % (
        d, f2(cx), f2((top + bottom) / 2), f2(-cx), f2(-(top + bottom) / 2)))
    o.append('<path d="%s" fill="url(#%s)"/>' % (d, gid))
    # curtains
    o.append('<path d="M%s,%s V%s Q%s,%s %s,%s Q%s,%s %s,%s Z" fill="%s" opacity="0.92"/>' % (
        f2(cx - r), f2(bottom), f2(top + r * 0.6), f2(cx - r * 0.5), f2(top + r * 0.7), f2(cx - r * 0.55),
        f2(top + r * 1.6), f2(cx - r * 0.75), f2(bottom - 40), f2(cx - r * 0.6), f2(bottom), hx(MAROON)))
    o.append('<path d="M%s,%s V%s Q%s,%s %s,%s Q%s,%s %s,%s Z" fill="%s" opacity="0.92"/>' % (
        f2(cx + r), f2(bottom), f2(top + r * 0.6), f2(cx + r * 0.5), f2(top + r * 0.7), f2(cx + r * 0.55),
        f2(top + r * 1.6), f2(cx + r * 0.75), f2(bottom - 40), f2(cx + r * 0.6), f2(bottom), hx(MAROON)))
    # mullions
    o.append('<path d="M%s,%s V%s M%s,%s H%s M%s,%s H%s" stroke="url(#goldV)" stroke-width="3" fill="none"/>' % (
        f2(cx), f2(top), f2(bottom), f2(cx - r), f2(top + r), f2(cx + r), f2(cx - r), f2(bottom - (bottom - top - r) * 0.5), f2(cx + r)))
    for k in range(-2, 3):
        a = math.pi * (k + 3) / 6
        o.append('<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="url(#goldV)" stroke-width="2"/>' % (
            f2(cx), f2(top + r), f2(cx - math.cos(a) * r), f2(top + r - math.sin(a) * r)))
    o.append('<path d="%s" fill="none" stroke="url(#goldV)" stroke-width="7"/>' % d)
    o.append('<path d="%s" fill="none" stroke="%s" stroke-width="2" transform="translate(0,0)"/>' % (d, hx(GOLD_LIGHT)))
    # keystone and sill
    o.append('<path d="M%s,%s h18 l-4,22 h-10 Z" fill="url(#goldV)"/>' % (f2(cx - 9), f2(top - 8)))
    o.append('<rect x="%s" y="%s" width="%s" height="10" fill="url(#marbleStep)"/>' % (f2(cx - r - 14), f2(bottom), f2(ww + 28)))
    o.append('<rect x="%s" y="%s" width="%s" height="3" fill="url(#goldH)"/>' % (f2(cx - r - 14), f2(bottom), f2(ww + 28)))
    return "".join(o)


def stanchion(x, y, s):
    return ('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#000" opacity="0.35"/>'
            '<rect x="%s" y="%s" width="%s" height="%s" fill="url(#goldH)"/>'
            '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="url(#goldV)"/>'
            '<circle cx="%s" cy="%s" r="%s" fill="url(#goldV)"/>') % (
        f2(x), f2(y), f2(s * 0.45), f2(s * 0.1),
        f2(x - s * 0.07), f2(y - s), f2(s * 0.14), f2(s),
        f2(x), f2(y - s * 0.03), f2(s * 0.3), f2(s * 0.08),
        f2(x), f2(y - s), f2(s * 0.13))


def topiary(x, base_y, s):
    o = ['<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#000" opacity="0.4"/>' % (f2(x), f2(base_y), f2(s * 0.5), f2(s * 0.08))]
    # urn
    u = s * 0.5
    o.append(('<path d="M%s,%s h%s l%s,%s h%s l%s,%s C%s,%s %s,%s %s,%s h%s C%s,%s %s,%s %s,%s '
              'l%s,%s h%s Z" fill="url(#goldH)"/>') % (
        f2(x - u * 0.35), f2(base_y), f2(u * 0.7), f2(-u * 0.12), f2(-u * 0.14), f2(-u * 0.06),
        f2(u * 0.08), f2(-u * 0.16),
        f2(x + u * 0.6), f2(base_y - u * 0.5), f2(x + u * 0.62), f2(base_y - u * 0.9), f2(x + u * 0.62), f2(base_y - u * 1.0),
        f2(-u * 1.24),
        f2(x - u * 0.62), f2(base_y - u * 0.9), f2(x - u * 0.6), f2(base_y - u * 0.5), f2(x - u * 0.25), f2(base_y - u * 0.3),
        f2(u * 0.08), f2(u * 0.16), f2(-u * 0.06)))
    o.append('<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="url(#goldV)"/>' % (
        f2(x - u * 0.7), f2(base_y - u * 1.08), f2(u * 1.4), f2(u * 0.1), f2(u * 0.04)))
    o.append('<rect x="%s" y="%s" width="%s" height="%s" fill="%s"/>' % (
        f2(x - s * 0.04), f2(base_y - s * 0.75), f2(s * 0.08), f2(s * 0.25), "#4a2f18"))
    for (dy, r) in ((-0.92, 0.3), (-1.42, 0.24)):
        o.append('<circle cx="%s" cy="%s" r="%s" fill="url(#leaf)"/>' % (f2(x), f2(base_y + dy * s), f2(r * s)))
    o.append('<rect x="%s" y="%s" width="%s" height="%s" fill="%s"/>' % (
        f2(x - s * 0.03), f2(base_y - s * 1.22), f2(s * 0.06), f2(s * 0.1), "#4a2f18"))
    return "".join(o)


def western_hall(w=1240, h=800, check=False):
    rng = random.Random(11)
    defs = common_gold_defs()
    cream = IVORY
    defs += [
        lin("sky", [(0, (0.02, 0.04, 0.08)), (0.7, (0.04, 0.11, 0.14)), (1, (0.08, 0.16, 0.17))]),
        lin("marble", [(0, shade(cream, 0.2)), (0.55, shade(cream, 0.36)), (1, shade(cream, 0.58))]),
        lin("marbleCenter", [(0, shade(cream, 0.5)), (0.5, shade(cream, 0.8)), (1, cream)]),
        lin("column", [(0, shade(cream, 0.55)), (0.35, cream), (0.5, (1, 0.98, 0.92)), (0.75, shade(cream, 0.82)),
                       (1, shade(cream, 0.5))], x2=1, y2=0),
        lin("marbleStep", [(0, (0.98, 0.95, 0.88)), (1, (0.7, 0.64, 0.56))]),
        lin("signPanel", [(0, (0.09, 0.07, 0.09)), (0.5, (0.055, 0.045, 0.06)), (1, (0.035, 0.03, 0.04))]),
        lin("carpet", [(0, (0.62, 0.05, 0.07)), (1, (0.42, 0.02, 0.05))]),
        lin("beam", [(0, (1, 1, 1), 0.0), (0.5, (0.85, 1, 0.96), 0.16), (1, (1, 1, 1), 0.0)], x2=1, y2=0),
        lin("floor", [(0, (0.1, 0.08, 0.08)), (1, (0.03, 0.03, 0.04))]),
        rad("archLight", [(0, (1.0, 0.95, 0.75)), (0.5, (1.0, 0.76, 0.36)), (1, (0.6, 0.3, 0.1))],
            cx=0.5, cy=0.3, r=0.8),
        rad("hallWin", [(0, (1.0, 0.88, 0.55)), (0.6, (0.95, 0.6, 0.25)), (1, (0.5, 0.22, 0.08))],
            cx=0.5, cy=0.4, r=0.75),
        rad("goldGlowBig", [(0, (1.0, 0.8, 0.4), 0.6), (1, (1.0, 0.7, 0.3), 0)]),
        rad("bulb", [(0, (1, 1, 0.95)), (0.5, (1, 0.93, 0.6)), (1, (0.98, 0.7, 0.25))]),
        rad("bulbHalo", [(0, (1, 0.88, 0.5), 0.55), (1, (1, 0.75, 0.3), 0)]),
        rad("leaf", [(0, (0.3, 0.6, 0.3)), (1, (0.05, 0.25, 0.12))], cx=0.4, cy=0.35, r=0.7),
        rad("tealGlow", [(0, NEON_TEAL, 0.35), (1, NEON_TEAL, 0)]),
        rad("vignette", [(0, (0, 0, 0), 0), (0.7, (0, 0, 0), 0.05), (1, (0, 0, 0), 0.55)], r=0.75),
        rad("floorGlow", [(0, (1.0, 0.75, 0.4), 0.5), (1, (1.0, 0.6, 0.25), 0)]),
        blur_filter("b6", 6), blur_filter("b14", 14), blur_filter("b3", 3), blur_filter("b30", 30),
        blur_filter("neonBlur", 5),
    ]
    body = []
    cx = 0.5 * w
    floor_y = 690
    body.append('<rect width="%d" height="%d" fill="url(#sky)"/>' % (w, h))
    body.append(stars(rng, 70, 0, 0, w, 200))
    # search-light beams
    for (bx, ang) in ((300, -28), (940, 26), (560, -8), (690, 10)):
        body.append('<polygon points="%s" fill="url(#beam)" filter="url(#b6)" transform="rotate(%d %d 200)"/>' % (
            pts([(bx - 6, 200), (bx + 6, 200), (bx + 70, -400), (bx - 70, -400)]), ang, bx))

    # --- wings
    wing_top = 150
    body.append('<rect x="30" y="%d" width="%d" height="%d" fill="url(#marble)"/>' % (wing_top, w - 60, floor_y - wing_top))
    # marble veins
    for _ in range(26):
        x = rng.uniform(40, w - 40)
        y = rng.uniform(wing_top + 40, floor_y - 20)
        body.append('<path d="M%s,%s q%s,%s %s,%s t%s,%s" fill="none" stroke="#6b5d4d" stroke-opacity="0.18" stroke-width="1.2"/>' % (
            f2(x), f2(y), f2(rng.uniform(-20, 20)), f2(rng.uniform(10, 30)), f2(rng.uniform(-30, 30)),
            f2(rng.uniform(30, 60)), f2(rng.uniform(-30, 30)), f2(rng.uniform(30, 60))))
    # wing cornice
    body.append('<rect x="20" y="%d" width="%d" height="16" fill="url(#marbleStep)"/>' % (wing_top - 10, w - 40))
    body.append('<rect x="20" y="%d" width="%d" height="6" fill="url(#goldH)"/>' % (wing_top + 6, w - 40))
    for x in range(28, w - 24, 16):
        body.append('<rect x="%d" y="%d" width="9" height="8" fill="%s"/>' % (x, wing_top + 14, hx(shade(cream, 0.5))))
    # balustrade on the wing roofs
    for x0, x1 in ((30, 370), (870, w - 30)):
        body.append('<rect x="%d" y="%d" width="%d" height="8" fill="url(#marbleStep)"/>' % (x0, wing_top - 48, x1 - x0))
        for x in range(x0 + 8, x1 - 4, 18):
            body.append('<path d="M%d,%d q-6,10 0,20 q6,10 0,20 h8 q-6,-10 0,-20 q6,-10 0,-20 Z" fill="%s"/>' % (
                x, wing_top - 40, hx(shade(cream, 0.55)), ))
        body.append('<rect x="%d" y="%d" width="%d" height="4" fill="url(#goldH)" opacity="0.7"/>' % (x0, wing_top - 48, x1 - x0))
    body.append(neon("M30,%d H%d" % (wing_top + 28, w - 30), 3))

    # wing windows and columns
    for wx in (200, w - 200):
        body.append(arched_window(wx, 250, 150, 560))
    for colx in (62, 338, w - 338, w - 62):
        body.append(fluted_column(colx, wing_top + 34, floor_y, 38))

    # --- central pavilion
    px0, px1, ptop = 370, w - 370, 92
    body.append('<rect x="%d" y="%d" width="%d" height="%d" fill="#000" opacity="0.45" filter="url(#b14)"/>' % (
        px0 - 14, ptop, px1 - px0 + 28, floor_y - ptop))
    body.append('<rect x="%d" y="%d" width="%d" height="%d" fill="url(#marbleCenter)"/>' % (px0, ptop, px1 - px0, floor_y - ptop))
    # crown: semicircular fan with sunburst
    crx, cry, crr = cx, ptop + 2, 74
    body.append('<circle cx="%s" cy="%s" r="%s" fill="url(#goldGlowBig)" opacity="0.6"/>' % (f2(crx), f2(cry), f2(crr * 1.8)))
    body.append('<path d="M%s,%s A%s,%s 0 0,1 %s,%s Z" fill="url(#marbleCenter)"/>' % (
        f2(crx - crr), f2(cry), f2(crr), f2(crr), f2(crx + crr), f2(cry)))
    rays = []
    for k in range(13):
        a = math.pi * (k + 0.5) / 13
        a2 = math.pi * (k + 1) / 13
        if k % 2 == 0:
            rays.append("M%s,%s L%s,%s L%s,%s Z" % (
                f2(crx), f2(cry), f2(crx - math.cos(a - math.pi / 26) * (crr - 12)), f2(cry - math.sin(a - math.pi / 26) * (crr - 12)),
                f2(crx - math.cos(a2 - math.pi / 26) * (crr - 12)), f2(cry - math.sin(a2 - math.pi / 26) * (crr - 12))))
    body.append('<path d="%s" fill="url(#goldV)" opacity="0.9"/>' % " ".join(rays))
    body.append('<path d="M%s,%s A%s,%s 0 0,1 %s,%s" fill="none" stroke="url(#goldV)" stroke-width="8"/>' % (
        f2(crx - crr + 4), f2(cry), f2(crr - 4), f2(crr - 4), f2(crx + crr - 4), f2(cry)))
    body.append(neon("M%s,%s A%s,%s 0 0,1 %s,%s" % (
        f2(crx - crr - 10), f2(cry), f2(crr + 10), f2(crr + 10), f2(crx + crr + 10), f2(cry)), 3.5))
    body.append('<circle cx="%s" cy="%s" r="22" fill="url(#goldV)"/>' % (f2(crx), f2(cry - 4)))
    body.append('<circle cx="%s" cy="%s" r="12" fill="%s"/>' % (f2(crx), f2(cry - 4), hx(MAROON)))
    body.append('<path d="M%s,%s l7,10 l-7,10 l-7,-10 Z" fill="%s"/>' % (f2(crx), f2(cry - 14), hx(GOLD_LIGHT)))
    # crown star on top
    body.append('<path d="M%s,%s l5,12 l12,0 l-10,8 l4,13 l-11,-8 l-11,8 l4,-13 l-10,-8 l12,0 Z" fill="url(#goldV)"/>' % (
        f2(crx), f2(cry - crr - 30)))
    # pavilion cornice
    body.append('<rect x="%d" y="%d" width="%d" height="20" fill="url(#marbleStep)"/>' % (px0 - 16, ptop - 2, px1 - px0 + 32))
    body.append('<rect x="%d" y="%d" width="%d" height="7" fill="url(#goldH)"/>' % (px0 - 16, ptop + 18, px1 - px0 + 32))
    for x in range(px0 - 10, px1 + 10, 16):
        body.append('<rect x="%d" y="%d" width="9" height="9" fill="%s"/>' % (x, ptop + 25, hx(shade(cream, 0.55))))
    body.append('<rect x="%d" y="%d" width="%d" height="5" fill="url(#goldH)"/>' % (px0 - 6, ptop + 36, px1 - px0 + 12))
    # frieze band with gold roundels
    body.append('<rect x="%d" y="%d" width="%d" height="46" fill="%s"/>' % (px0, ptop + 41, px1 - px0, hx(shade(cream, 0.62))))
    for i in range(9):
        x = px0 + 40 + i * (px1 - px0 - 80) / 8
        body.append('<circle cx="%s" cy="%d" r="11" fill="url(#goldV)"/><circle cx="%s" cy="%d" r="5" fill="%s"/>' % (
            f2(x), ptop + 64, f2(x), ptop + 64, hx(MAROON)))
    for i in range(8):
        x = px0 + 40 + (i + 0.5) * (px1 - px0 - 80) / 8
        body.append('<path d="M%s,%d q14,-10 28,0 q-14,10 -28,0 Z" fill="%s" transform="translate(-14,0)"/>' % (
            f2(x), ptop + 64, hx(GOLD_DEEP)))
    body.append('<rect x="%d" y="%d" width="%d" height="4" fill="url(#goldH)"/>' % (px0, ptop + 87, px1 - px0))
    body.append(neon("M%d,%d H%d" % (px0 + 4, ptop + 100, px1 - 4), 3))
    # pavilion columns
    for colx in (px0 + 26, px1 - 26):
        body.append(fluted_column(colx, ptop + 116, floor_y, 44))

    # --- arched entrance
    aw = 260
    ar = aw / 2
    atop = 452
    ax0, ax1 = cx - ar, cx + ar
    arch_d = "M%s,%d V%s A%s,%s 0 0,1 %s,%s V%d Z" % (
        f2(ax0), floor_y, f2(atop + ar), f2(ar), f2(ar), f2(ax1), f2(atop + ar), floor_y)
    body.append('<ellipse cx="%s" cy="%d" rx="230" ry="200" fill="url(#goldGlowBig)" opacity="0.8"/>' % (f2(cx), floor_y - 100))
    body.append('<path d="%s" fill="url(#archLight)"/>' % arch_d)
    # interior: chandelier + glass doors
    body.append('<clipPath id="archClip"><path d="%s"/></clipPath>' % arch_d)
    inner = []
    inner.append('<rect x="%s" y="%d" width="%d" height="%d" fill="#7a3414" opacity="0.35"/>' % (
        f2(ax0), floor_y - 70, aw, 70))
    chy = atop + 58
    inner.append('<line x1="%s" y1="%d" x2="%s" y2="%d" stroke="%s" stroke-width="2"/>' % (
        f2(cx), atop, f2(cx), chy - 10, hx(GOLD_DEEP)))
    inner.append('<circle cx="%s" cy="%d" r="60" fill="url(#softGlow)"/>' % (f2(cx), chy + 10))
    inner.append('<path d="M%s,%d Q%s,%d %s,%d" fill="none" stroke="url(#goldV)" stroke-width="4"/>' % (
        f2(cx - 46), chy, f2(cx), chy + 30, f2(cx + 46), chy))
    inner.append('<path d="M%s,%d Q%s,%d %s,%d" fill="none" stroke="url(#goldV)" stroke-width="3"/>' % (
        f2(cx - 28), chy + 18, f2(cx), chy + 40, f2(cx + 28), chy + 18))
    for k in range(-3, 4):
        xk = cx + k * 15
        yk = chy + 10 + 18 - abs(k) * 4
        inner.append('<path d="M%s,%s l3,8 l-3,8 l-3,-8 Z" fill="#fffbe8"/>' % (f2(xk), f2(yk)))
    for k in (-46, 46, -28, 28):
        inner.append('<circle cx="%s" cy="%d" r="4" fill="#fffbe8"/>' % (f2(cx + k), chy - 3 + (18 if abs(k) == 28 else 0)))
    # doors
    dy0 = floor_y - 150
    for k in range(4):
        x = ax0 + 34 + k * (aw - 68) / 4
        inner.append('<rect x="%s" y="%d" width="%s" height="150" fill="#fff4d0" opacity="0.16" stroke="url(#goldV)" stroke-width="4"/>' % (
            f2(x), dy0, f2((aw - 68) / 4)))
        inner.append('<line x1="%s" y1="%d" x2="%s" y2="%d" stroke="url(#goldV)" stroke-width="3"/>' % (
            f2(x + (aw - 68) / 8 + (6 if k < 2 else -6)), dy0 + 60, f2(x + (aw - 68) / 8 + (6 if k < 2 else -6)), dy0 + 100))
    inner.append('<rect x="%s" y="%d" width="%d" height="8" fill="url(#goldH)"/>' % (f2(ax0), dy0 - 8, aw))
    inner.append('<path d="M%s,%d L%s,%d L%s,%d L%s,%d Z" fill="url(#carpet)"/>' % (
        f2(cx - 34), floor_y - 46, f2(cx + 34), floor_y - 46, f2(cx + 70), floor_y, f2(cx - 70), floor_y))
    body.append('<g clip-path="url(#archClip)">%s</g>' % "".join(inner))
    # arch surround
    outer_d = "M%s,%d V%s A%s,%s 0 0,1 %s,%s V%d" % (
        f2(ax0 - 12), floor_y, f2(atop + ar), f2(ar + 12), f2(ar + 12), f2(ax1 + 12), f2(atop + ar), floor_y)
    body.append('<path d="%s" fill="none" stroke="url(#goldV)" stroke-width="16"/>' % outer_d)
    body.append('<path d="%s" fill="none" stroke="%s" stroke-width="2" opacity="0.9"/>' % (outer_d, hx(GOLD_LIGHT)))
    # bulbs around the arch
    for k in range(17):
        a = math.pi * k / 16
        body.append(bulb(cx - math.cos(a) * (ar + 12), atop + ar - math.sin(a) * (ar + 12), 3.6))
    for k in range(1, 5):
        y = atop + ar + k * (floor_y - atop - ar) / 5
        body.append(bulb(ax0 - 12, y, 3.6) + bulb(ax1 + 12, y, 3.6))
    neon_d = "M%s,%d V%s A%s,%s 0 0,1 %s,%s V%d" % (
        f2(ax0 - 34), floor_y - 10, f2(atop + ar), f2(ar + 34), f2(ar + 34), f2(ax1 + 34), f2(atop + ar), floor_y - 10)
    body.append(neon(neon_d, 4))
    # keystone
    body.append('<path d="M%s,%d h36 l-8,40 h-20 Z" fill="url(#goldV)"/>' % (f2(cx - 18), atop - 48))
    body.append('<circle cx="%s" cy="%d" r="6" fill="%s"/>' % (f2(cx), atop - 30, hx(MAROON)))

    # wall sconces
    for sxp in (cx - 196, cx + 196):
        body.append('<circle cx="%s" cy="520" r="70" fill="url(#goldGlowBig)"/>' % f2(sxp))
        body.append('<path d="M%s,540 q-16,-4 -16,-24 h32 q0,20 -16,24 Z" fill="url(#goldV)"/>' % f2(sxp))
        body.append('<ellipse cx="%s" cy="510" rx="9" ry="14" fill="#fff3c8"/>' % f2(sxp))

    # --- sign panel (kept dark and empty), framed by marquee bulbs
    sw, sh = 0.28 * w, 0.13 * h
    sx0, sy0 = cx - sw / 2, 0.425 * h - sh / 2
    body.append('<rect x="%s" y="%s" width="%s" height="%s" rx="10" fill="#000" opacity="0.5" filter="url(#b6)"/>' % (
        f2(sx0 - 26), f2(sy0 - 20), f2(sw + 52), f2(sh + 52)))
    body.append('<rect x="%s" y="%s" width="%s" height="%s" rx="10" fill="url(#goldV)"/>' % (
        f2(sx0 - 26), f2(sy0 - 26), f2(sw + 52), f2(sh + 52)))
    body.append('<rect x="%s" y="%s" width="%s" height="%s" rx="8" fill="%s"/>' % (
        f2(sx0 - 21), f2(sy0 - 21), f2(sw + 42), f2(sh + 42), hx(MAROON)))
    body.append('<rect x="%s" y="%s" width="%s" height="%s" rx="4" fill="url(#goldV)"/>' % (
        f2(sx0 - 5), f2(sy0 - 5), f2(sw + 10), f2(sh + 10)))
    body.append('<rect x="%s" y="%s" width="%s" height="%s" rx="3" fill="url(#signPanel)"/>' % (
        f2(sx0), f2(sy0), f2(sw), f2(sh)))
    body.append('<rect x="%s" y="%s" width="%s" height="%s" rx="2" fill="none" stroke="%s" stroke-opacity="0.55" stroke-width="1"/>' % (
        f2(sx0 + 5), f2(sy0 + 5), f2(sw - 10), f2(sh - 10), hx(NEON_TEAL)))
    # marquee bulbs around the panel
    bx0, by0, bx1, by1 = sx0 - 13, sy0 - 13, sx0 + sw + 13, sy0 + sh + 13
    nxb = int((bx1 - bx0) / 22)
    nyb = int((by1 - by0) / 22)
    for i in range(nxb + 1):
        x = bx0 + (bx1 - bx0) * i / nxb
        body.append(bulb(x, by0) + bulb(x, by1))
    for j in range(1, nyb):
        y = by0 + (by1 - by0) * j / nyb
        body.append(bulb(bx0, y) + bulb(bx1, y))

    # --- ground: steps, carpet, stanchions
    body.append('<rect x="0" y="%d" width="%d" height="%d" fill="url(#floor)"/>' % (floor_y, w, h - floor_y))
    for k in range(3):
        sw2 = 560 + k * 90
        y = floor_y + k * 22
        body.append('<rect x="%s" y="%d" width="%d" height="22" fill="url(#marbleStep)"/>' % (f2(cx - sw2 / 2), y, sw2))
        body.append('<rect x="%s" y="%d" width="%d" height="3" fill="url(#goldH)" opacity="0.8"/>' % (f2(cx - sw2 / 2), y, sw2))
    body.append('<rect x="0" y="%d" width="%d" height="%d" fill="#120d0c"/>' % (floor_y + 66, w, h - floor_y - 66))
    # reflections on the polished floor
    for (rx_, col, op) in ((cx, "#ffcf7a", 0.35), (200, "#ffb860", 0.18), (w - 200, "#ffb860", 0.18)):
        body.append('<rect x="%s" y="%d" width="120" height="60" fill="%s" opacity="%s" filter="url(#b14)"/>' % (
            f2(rx_ - 60), floor_y + 72, col, f2(op)))
    body.append('<rect x="0" y="%d" width="%d" height="3" fill="%s" opacity="0.6" filter="url(#b3)"/>' % (floor_y + 70, w, hx(NEON_TEAL)))
    # carpet
    body.append('<path d="M%s,%d L%s,%d L%s,%d L%s,%d Z" fill="url(#carpet)"/>' % (
        f2(cx - 70), floor_y, f2(cx + 70), floor_y, f2(cx + 150), h, f2(cx - 150), h))
    body.append('<path d="M%s,%d L%s,%d M%s,%d L%s,%d" stroke="url(#goldV)" stroke-width="4"/>' % (
        f2(cx - 62), floor_y, f2(cx - 136), h, f2(cx + 62), floor_y, f2(cx + 136), h))
    for k in range(3):
        y = floor_y + k * 22
        body.append('<rect x="%s" y="%d" width="%s" height="2" fill="#000" opacity="0.3"/>' % (
            f2(cx - 70 - k * 27), y + 21, f2(140 + k * 54)))
    # stanchions with velvet ropes
    for side in (-1, 1):
        posts = [(cx + side * 120, floor_y + 66, 52), (cx + side * 168, h - 12, 62)]
        for (p0, p1) in zip(posts, posts[1:]):
            x0_, y0_, s0 = p0
            x1_, y1_, s1 = p1
            body.append('<path d="M%s,%s Q%s,%s %s,%s" fill="none" stroke="%s" stroke-width="7" stroke-linecap="round"/>' % (
                f2(x0_), f2(y0_ - s0 + 6), f2((x0_ + x1_) / 2), f2((y0_ - s0 + y1_ - s1) / 2 + 40), f2(x1_), f2(y1_ - s1 + 6),
                hx(LACQUER)))
        for (x_, y_, s_) in posts:
            body.append(stanchion(x_, y_, s_))
    # topiaries in gold urns
    for tx in (px0 - 30, px1 + 30):
        body.append(topiary(tx, floor_y + 8, 110))
    # teal up-lights on the pavilion columns
    for colx in (px0 + 26, px1 - 26):
        body.append('<ellipse cx="%s" cy="%d" rx="40" ry="180" fill="url(#tealGlow)" opacity="0.6"/>' % (f2(colx), floor_y - 120))

    body.append('<rect width="%d" height="%d" fill="url(#vignette)"/>' % (w, h))
    if check:
        body.append(sign_text(cx, 0.425 * h, w, "西洋牌館", "WESTERN HALL"))
    return svg_doc(w, h, defs, body)


# ---------------------------------------------------------------------------
# Lacquer card back with a dragon medallion
# ---------------------------------------------------------------------------

def spiral_pts(cx, cy, r0, r1, a0, a1, n=40):
    out = []
    for i in range(n + 1):
        t = i / n
        a = a0 + (a1 - a0) * t
        r = r0 + (r1 - r0) * t
        out.append((cx + math.cos(a) * r, cy + math.sin(a) * r))
    return out


def cloud_path(x, y, s, rot=0.0, flip=False):
    """Auspicious cloud scroll (two spirals joined by an arch plus a wisp) as a
    stroke path centred at (x, y), size s."""
    # left spiral: from inner end outwards, finishing at its top
    left = spiral_pts(-0.5, 0.0, 0.08, 0.42, -math.pi * 2.6, -math.pi / 2, 36)
    right = spiral_pts(0.5, 0.0, 0.42, 0.08, -math.pi / 2, math.pi * 1.6, 36)
    arch = []
    for i in range(1, 20):
        t = i / 20
        xx = -0.5 + t
        yy = -0.42 - math.sin(math.pi * t) * 0.38
        arch.append((xx, yy))
    main = left + arch + right
    # wisp from the bottom of the left spiral trailing away
    wisp = [(-0.5 + 0.1, 0.42)]
    for i in range(1, 16):
        t = i / 15
        wisp.append((-0.4 - t * 1.1, 0.42 + math.sin(t * math.pi) * 0.18 - t * 0.05))
    ca, sa = math.cos(rot), math.sin(rot)

    def tf(p):
        px, py = p
        if flip:
            px = -px
        return (x + (px * ca - py * sa) * s, y + (px * sa + py * ca) * s)
    return poly_path([tf(p) for p in main], close=False) + " " + poly_path([tf(p) for p in wisp], close=False)


def dragon_shapes(cx, cy, R):
    """One gold dragon (body, spines, legs, head, whiskers) coiling around
    (cx, cy); returns (fill_path_d, detail_svg). Rotate by 180 deg for its twin."""
    N = 180
    a0 = math.radians(200)
    sweep = math.radians(-205)

    def centre(t):
        r = R * (0.68 - 0.2 * math.exp(-t / 0.09) + 0.09 * math.sin(t * math.pi * 3.2 + 0.3) * min(1, t / 0.2))
        r *= 1 - 0.12 * max(0.0, t - 0.8) / 0.2
        a = a0 + sweep * t
        return (cx + math.cos(a) * r, cy + math.sin(a) * r)

    def width(t):
        base = R * 0.105 * (1 - t) ** 0.75 + R * 0.012
        neck = 1 - 0.28 * math.exp(-((t - 0.035) / 0.03) ** 2)
        return base * neck

    C = [centre(i / N) for i in range(N + 1)]
    L, Rt, NRM = [], [], []
    for i in range(N + 1):
        p0 = C[max(0, i - 1)]
        p1 = C[min(N, i + 1)]
        tx, ty = p1[0] - p0[0], p1[1] - p0[1]
        ln = math.hypot(tx, ty) or 1
        nx, ny = -ty / ln, tx / ln
        # make n point away from the centre (outer side)
        if (C[i][0] - cx) * nx + (C[i][1] - cy) * ny < 0:
            nx, ny = -nx, -ny
        NRM.append((nx, ny, tx / ln, ty / ln))
        wv = width(i / N)
        L.append((C[i][0] + nx * wv, C[i][1] + ny * wv))
        Rt.append((C[i][0] - nx * wv, C[i][1] - ny * wv))
    body = poly_path(L + Rt[::-1])

    # dorsal spines on the outer side
    spines = []
    i = 8
    while i < N - 22:
        t = i / N
        nx, ny, tx, ty = NRM[i]
        ln = min(width(t) * 0.75, R * 0.055) + 1.5
        bx0, by0 = L[i]
        bx1, by1 = L[min(N, i + 5)]
        tipx = bx0 + nx * ln * 0.75 + tx * ln * 1.2
        tipy = by0 + ny * ln * 0.75 + ty * ln * 1.2
        spines.append("M%s,%s Q%s,%s %s,%s L%s,%s Z" % (
            f2(bx0), f2(by0), f2(bx0 + nx * ln * 0.7), f2(by0 + ny * ln * 0.7), f2(tipx), f2(tipy), f2(bx1), f2(by1)))
        i += 5
    # tail flame
    tx_, ty_ = C[N]
    nx, ny, tdx, tdy = NRM[N]
    fl = R * 0.1
    for k, sgn in enumerate((-1, 0, 1)):
        ex = tx_ + tdx * fl * (1.0 - 0.25 * abs(sgn)) + nx * sgn * fl * 0.55
        ey = ty_ + tdy * fl * (1.0 - 0.25 * abs(sgn)) + ny * sgn * fl * 0.55
        spines.append("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (
            f2(tx_ - nx * 4), f2(ty_ - ny * 4), f2(tx_ + tdx * fl * 0.3 - nx * sgn * 6), f2(ty_ + tdy * fl * 0.3 - ny * sgn * 6),
            f2(ex), f2(ey), f2(tx_ + tdx * fl * 0.3 + nx * 6), f2(ty_ + tdy * fl * 0.3 + ny * 6), f2(tx_ + nx * 4), f2(ty_ + ny * 4)))
    # legs with three claws, on the inner side
    legs = []
    for (tl, outward) in ((0.17, -1), (0.3, 1), (0.58, -1), (0.7, 1)):
        i = int(tl * N)
        nx, ny, tx, ty = NRM[i]
        wv = width(tl)
        sx, sy = C[i][0] + nx * outward * wv * 0.6, C[i][1] + ny * outward * wv * 0.6
        kx = sx + nx * outward * wv * 1.5 - tx * wv * 1.2
        ky = sy + ny * outward * wv * 1.5 - ty * wv * 1.2
        fx = kx + nx * outward * wv * 0.6 + tx * wv * 1.4
        fy = ky + ny * outward * wv * 0.6 + ty * wv * 1.4
        legs.append('<path d="M%s,%s Q%s,%s %s,%s" fill="none" stroke="url(#gold)" stroke-width="%s" stroke-linecap="round"/>' % (
            f2(sx), f2(sy), f2(kx), f2(ky), f2(fx), f2(fy), f2(wv * 0.9)))
        for c in (-1, 0, 1):
            ang = math.atan2(fy - ky, fx - kx) + c * 0.6
            cl = wv * 0.95
            ex, ey = fx + math.cos(ang) * cl, fy + math.sin(ang) * cl
            ang2 = ang + 1.3 * outward
            legs.append('<path d="M%s,%s Q%s,%s %s,%s" fill="none" stroke="url(#gold)" stroke-width="%s" stroke-linecap="round"/>' % (
                f2(fx), f2(fy), f2(ex), f2(ey), f2(ex + math.cos(ang2) * cl * 0.45), f2(ey + math.sin(ang2) * cl * 0.45), f2(wv * 0.28)))
    # scale rings across the body
    rings = []
    for i in range(10, N - 8, 5):
        t = i / N
        nx, ny, tx, ty = NRM[i]
        wv = width(t) * 0.82
        a = (C[i][0] + nx * wv, C[i][1] + ny * wv)
        b = (C[i][0] - nx * wv, C[i][1] - ny * wv)
        m = (C[i][0] + tx * wv * 0.55, C[i][1] + ty * wv * 0.55)
        rings.append("M%s,%s Q%s,%s %s,%s" % (f2(a[0]), f2(a[1]), f2(m[0]), f2(m[1]), f2(b[0]), f2(b[1])))
    belly = poly_path([(C[i][0] - NRM[i][0] * width(i / N) * 0.45, C[i][1] - NRM[i][1] * width(i / N) * 0.45)
                       for i in range(6, N - 10)], close=False)

    # head, in a local frame: x forward (towards the pearl), y towards the outer side
    nx, ny, tx, ty = NRM[0]
    hx0, hy0 = C[0]
    fxd, fyd = -tx, -ty
    sc = R * 0.0078
    head = (
        # skull + upper jaw with upturned snout
        "M-6,-9 C2,-16 14,-17 22,-13 C30,-10 36,-12 42,-16 C46,-13 46,-8 42,-5 "
        "L26,-2 L36,1 C33,6 26,9 18,9 L10,12 C4,13 -4,11 -8,6 C-10,2 -10,-5 -6,-9 Z "
        # horns sweeping back
        "M2,-13 C-6,-22 -16,-27 -28,-26 C-18,-23 -10,-18 -5,-10 Z "
        "M10,-15 C6,-26 -2,-33 -14,-35 C-4,-29 2,-22 4,-13 Z "
        # mane flames
        "M-6,-4 C-16,-10 -24,-6 -30,-12 C-26,-2 -18,0 -8,2 Z "
        "M-7,4 C-16,6 -22,14 -30,12 C-24,20 -14,16 -6,9 Z "
        # lower jaw
        "M12,8 C18,12 28,13 34,9 C31,15 24,18 16,16 Z"
    )
    whisk = ("M42,-9 C56,-14 60,-30 50,-40 C58,-28 50,-18 40,-12 "
             "M34,5 C46,14 44,30 30,36 C40,26 38,16 30,8")
    mat = "matrix(%s %s %s %s %s %s)" % (
        f2(fxd * sc), f2(fyd * sc), f2(-nx * sc), f2(-ny * sc), f2(hx0 + fxd * R * 0.02), f2(hy0 + fyd * R * 0.02))
    # y local negative = outer side: y axis maps to -n
    details = []
    details.append('<path d="%s" fill="url(#gold)"/>' % " ".join(spines))
    details.append("".join(legs))
    details.append('<path d="%s" fill="url(#gold)"/>' % body)
    details.append('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" opacity="0.75"/>' % (
        " ".join(rings), hx(GOLD_DEEP), f2(R * 0.008)))
    details.append('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" opacity="0.6"/>' % (
        belly, hx(GOLD_LIGHT), f2(R * 0.006)))
    details.append('<g transform="%s"><path d="%s" fill="url(#gold)"/>'
                   '<path d="%s" fill="none" stroke="url(#gold)" stroke-width="2.2" stroke-linecap="round"/>'
                   '<circle cx="15" cy="-8" r="3.2" fill="%s"/><circle cx="15.8" cy="-8.6" r="1" fill="%s"/>'
                   '<path d="M24,-12 C28,-14 32,-13 34,-12" fill="none" stroke="%s" stroke-width="1.4"/>'
                   '<path d="M34,3 l2,-3 l2,3 M28,4 l2,-3 l2,3" fill="none" stroke="%s" stroke-width="1.2"/></g>' % (
                       mat, head, whisk, hx(LACQUER_DEEP), hx(GOLD_LIGHT), hx(GOLD_DEEP), hx(IVORY)))
    return "".join(details)


def card_back(w=500, h=700):
    defs = []
    cx, cy = w / 2, h / 2
    defs += [
        rad("lacq", [(0, shade(LACQUER, 1.06)), (0.55, LACQUER), (1, LACQUER_DEEP)], cx=0.42, cy=0.36, r=0.85),
        lin("sheen", [(0, (1, 1, 1), 0), (0.42, (1, 1, 1), 0), (0.5, (1, 0.95, 0.85), 0.13), (0.58, (1, 1, 1), 0),
                      (1, (1, 1, 1), 0)], x1=0, y1=0, x2=1, y2=1),
        lin("gold", [(0, GOLD_LIGHT), (0.45, GOLD), (1, GOLD_DEEP)], x1=0, y1=0, x2=0.3, y2=1),
        lin("goldLine", [(0, GOLD_LIGHT), (0.5, GOLD), (1, GOLD_DEEP)], x1=0, y1=0, x2=w, y2=h, units=True),
        rad("medal", [(0, shade(LACQUER_DEEP, 1.25)), (0.7, LACQUER_DEEP), (1, shade(LACQUER_DEEP, 0.75))]),
        rad("pearl", [(0, (1, 1, 0.95)), (0.35, GOLD_LIGHT), (1, GOLD_DEEP)], cx=0.4, cy=0.35, r=0.7),
        '<filter id="emboss" x="-10%" y="-10%" width="120%" height="120%">'
        '<feGaussianBlur in="SourceAlpha" stdDeviation="2"/><feOffset dx="1.5" dy="2.5" result="o"/>'
        '<feFlood flood-color="#1a0000" flood-opacity="0.7"/><feComposite in2="o" operator="in"/>'
        '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>',
    ]
    # cloud pattern tile
    t = 70
    tile = []
    for (px, py, rot, fl) in ((t * 0.25, t * 0.3, 0, False), (t * 0.75, t * 0.8, math.pi, False)):
        tile.append('<path d="%s" fill="none" stroke="%s" stroke-width="2.2" stroke-linecap="round" opacity="0.55"/>' % (
            cloud_path(px, py, t * 0.17, rot, fl), hx(shade(LACQUER_DEEP, 0.85))))
        tile.append('<path d="%s" fill="none" stroke="%s" stroke-width="0.8" stroke-linecap="round" opacity="0.25" transform="translate(-0.6,-0.8)"/>' % (
            cloud_path(px, py, t * 0.17, rot, fl), hx(GOLD)))
    defs.append('<pattern id="clouds" width="%d" height="%d" patternUnits="userSpaceOnUse" x="%s" y="%s">%s</pattern>' % (
        t, t, f2(cx - t / 2), f2(cy - t / 2), "".join(tile)))

    body = []
    body.append('<rect width="%d" height="%d" fill="url(#lacq)"/>' % (w, h))
    m1 = 0.05 * w
    body.append('<rect x="%s" y="%s" width="%s" height="%s" fill="url(#clouds)"/>' % (f2(m1), f2(m1), f2(w - 2 * m1), f2(h - 2 * m1)))

    # border frames
    o = 0.055 * w
    i2 = o + 11
    frame = []
    frame.append('<rect x="%s" y="%s" width="%s" height="%s" rx="8" fill="none" stroke="url(#goldLine)" stroke-width="4.5"/>' % (
        f2(o), f2(o), f2(w - 2 * o), f2(h - 2 * o)))
    frame.append('<rect x="%s" y="%s" width="%s" height="%s" rx="4" fill="none" stroke="url(#goldLine)" stroke-width="1.6"/>' % (
        f2(i2), f2(i2), f2(w - 2 * i2), f2(h - 2 * i2)))
    # corner fret ornaments (drawn once, rotated/mirrored to each corner)
    corner = ("M0,0 h44 v8 h-30 v22 h22 v-12 h-10" " M0,0 v44 h8 v-30 h22 v22 h-12 v-10")
    for (sx, sy) in ((1, 1), (-1, 1), (1, -1), (-1, -1)):
        ox = i2 + 7 if sx > 0 else w - i2 - 7
        oy = i2 + 7 if sy > 0 else h - i2 - 7
        frame.append('<path d="%s" fill="none" stroke="url(#goldLine)" stroke-width="3" stroke-linejoin="miter" '
                     'transform="translate(%s,%s) scale(%d,%d)"/>' % (corner, f2(ox), f2(oy), sx, sy))
    # mid-edge ruyi clouds
    for (x, y, rot) in ((cx, i2 + 18, 0), (cx, h - i2 - 18, math.pi)):
        frame.append('<path d="%s" fill="none" stroke="url(#goldLine)" stroke-width="3" stroke-linecap="round"/>' % (
            cloud_path(x, y, 18, rot)))
    for (x, y, rot) in ((i2 + 16, cy, -math.pi / 2), (w - i2 - 16, cy, math.pi / 2)):
        frame.append('<path d="M%s,%s l7,-12 l7,12 l-7,12 Z" fill="url(#goldLine)" transform="translate(-7,0)"/>' % (f2(x), f2(y)))
    # ornaments between frame and medallion (point symmetric pair)
    for rot in (0, 180):
        orn = []
        oy = cy - 0.5 * h + 0.165 * h
        orn.append('<path d="M%s,%s l12,-12 l12,12 l-12,12 Z" fill="url(#goldLine)"/>' % (f2(cx - 12), f2(oy)))
        orn.append('<path d="M%s,%s l5,-5 l5,5 l-5,5 Z" fill="%s"/>' % (f2(cx - 5), f2(oy), hx(LACQUER_DEEP)))
        for side in (-1, 1):
            orn.append('<path d="%s" fill="none" stroke="url(#goldLine)" stroke-width="2.6" stroke-linecap="round"/>' % (
                cloud_path(cx + side * 46, oy, 17, 0, side < 0)))
            orn.append('<path d="M%s,%s H%s" stroke="url(#goldLine)" stroke-width="1.5"/>' % (
                f2(cx + side * 16), f2(oy), f2(cx + side * 26)))
        frame.append('<g transform="rotate(%d %s %s)">%s</g>' % (rot, f2(cx), f2(cy), "".join(orn)))
    body.append('<g filter="url(#emboss)">%s</g>' % "".join(frame))

    # medallion
    R = 0.36 * w
    med = []
    med.append('<circle cx="%s" cy="%s" r="%s" fill="url(#medal)"/>' % (f2(cx), f2(cy), f2(R)))
    med.append('<circle cx="%s" cy="%s" r="%s" fill="none" stroke="url(#goldLine)" stroke-width="5"/>' % (f2(cx), f2(cy), f2(R)))
    med.append('<circle cx="%s" cy="%s" r="%s" fill="none" stroke="url(#goldLine)" stroke-width="1.5"/>' % (f2(cx), f2(cy), f2(R - 8)))
    beads = []
    for k in range(48):
        a = 2 * math.pi * k / 48
        beads.append('<circle cx="%s" cy="%s" r="%s" fill="url(#goldLine)"/>' % (
            f2(cx + math.cos(a) * (R + 9)), f2(cy + math.sin(a) * (R + 9)), "2.2" if k % 2 else "3"))
    med.append("".join(beads))
    # drifting clouds inside the medallion
    for k in range(2):
        rot = math.pi * k
        ca, sa = math.cos(rot), math.sin(rot)
        for (dx, dy, s_, r_) in ((-0.05, -0.52, 0.1, 0.3), (0.42, 0.32, 0.085, -0.8)):
            x = cx + (dx * ca - dy * sa) * R
            y = cy + (dx * sa + dy * ca) * R
            med.append('<path d="%s" fill="none" stroke="url(#goldLine)" stroke-width="2.4" stroke-linecap="round" opacity="0.85"/>' % (
                cloud_path(x, y, s_ * R, r_ + rot)))
    dragon = dragon_shapes(cx, cy, R)
    med.append('<g>%s</g>' % dragon)
    med.append('<g transform="rotate(180 %s %s)">%s</g>' % (f2(cx), f2(cy), dragon))
    # flaming pearl
    flames = []
    for k in range(6):
        a = 2 * math.pi * k / 6
        ca, sa = math.cos(a), math.sin(a)
        pr = R * 0.1

        def P(u, v):
            return (cx + (u * ca - v * sa), cy + (u * sa + v * ca))
        p0, p1, p2, p3 = P(pr * 0.8, -pr * 0.5), P(pr * 1.9, -pr * 0.4), P(pr * 2.0, pr * 0.5), P(pr * 0.8, pr * 0.5)
        flames.append("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (
            f2(p0[0]), f2(p0[1]), f2(p1[0]), f2(p1[1]), f2(p2[0]), f2(p2[1]),
            f2(P(pr * 1.3, pr * 0.1)[0]), f2(P(pr * 1.3, pr * 0.1)[1]), f2(p3[0]), f2(p3[1])))
    med.append('<path d="%s" fill="url(#gold)" opacity="0.9"/>' % " ".join(flames))
    med.append('<circle cx="%s" cy="%s" r="%s" fill="url(#pearl)"/>' % (f2(cx), f2(cy), f2(R * 0.1)))
    med.append('<path d="M%s,%s a%s,%s 0 0,1 %s,0 a%s,%s 0 0,0 %s,0" fill="none" stroke="%s" stroke-width="1.6"/>' % (
        f2(cx - R * 0.07), f2(cy), f2(R * 0.035), f2(R * 0.035), f2(R * 0.07), f2(R * 0.035), f2(R * 0.035), f2(R * 0.07),
        hx(GOLD_DEEP)))
    body.append('<g filter="url(#emboss)">%s</g>' % "".join(med))

    # lacquer sheen
    body.append('<rect width="%d" height="%d" fill="url(#sheen)"/>' % (w, h))
    return svg_doc(w, h, defs, body)


def main(argv):
    check = "--preview" in argv
    os.makedirs(OUT_DIR, exist_ok=True)
    jobs = [
        ("StoreCardRoom", card_room, 1240, 800, "jpg"),
        ("StoreMacau", western_hall, 1240, 800, "jpg"),
        ("CardBackDragon", card_back, 500, 700, "png"),
    ]
    only = [a for a in argv if not a.startswith("--")]
    for name, fn, w, h, ext in jobs:
        if only and name not in only:
            continue
        _, png = render(fn(w, h), name, w, h)
        out = os.path.join(OUT_DIR, name + "." + ext)
        if ext == "jpg":
            to_jpeg(png, out)
        else:
            to_png(png, out)
        print("wrote %s (%d bytes)" % (os.path.relpath(out, ROOT), os.path.getsize(out)))
        if check and fn in (card_room, western_hall):
            render(fn(w, h, check=True), name + "-check", w, h)


if __name__ == "__main__":
    main(sys.argv[1:])
