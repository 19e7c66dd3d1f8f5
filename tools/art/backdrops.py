#!/usr/bin/env python3
"""Procedural backdrop generator for Zanvik Cards.

Every picture is painted from code: the script writes SVG documents
(gradients, feTurbulence noise, blurs, blend modes), renders them with
rsvg-convert and encodes the result as JPEG with ImageMagick.

Usage (from the repository root):

    python3 tools/art/backdrops.py

writes the four files to resources/images/:

    BgTable.jpg    2400x1500  dim wood-panelled card room (tables, history)
    BgMenu.jpg     2400x1500  lantern-lit evening arcade (menus, venue)
    BgMacau.jpg    2400x1500  bright western hall (chandeliers, teal neon)
    TableJade.jpg  2048x1280  jade-green baize felt

Options:
    --only NAME [NAME ...]   render only the named images (e.g. BgMenu)
    --keep                   keep intermediate SVG/PNG files in tools/art/build/

Requires only the Python 3 standard library plus /usr/bin/rsvg-convert and
ImageMagick `convert`.  The output is deterministic (fixed random seeds).
"""

import argparse
import math
import os
import random
import shutil
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT_DIR = os.path.join(ROOT, "resources", "images")
BUILD_DIR = os.path.join(ROOT, "tools", "art", "build")

RSVG = shutil.which("rsvg-convert") or "/usr/bin/rsvg-convert"
CONVERT = shutil.which("convert") or "/usr/local/bin/convert"

# App palette (sRGB 0..1)
GOLD = (0.97, 0.79, 0.34)
GOLD_LIGHT = (1.0, 0.92, 0.62)
GOLD_DEEP = (0.72, 0.48, 0.14)
WOOD = (0.27, 0.15, 0.07)
WOOD_DARK = (0.13, 0.07, 0.04)
LACQUER = (0.76, 0.11, 0.10)
LACQUER_DEEP = (0.45, 0.04, 0.05)
CARD_GREEN = (0.04, 0.36, 0.19)
SHADE = (0.09, 0.15, 0.13)
IVORY = (0.95, 0.90, 0.77)
TEAL = (0.42, 0.90, 0.74)


# ---------------------------------------------------------------- helpers

def hexc(c):
    """(r,g,b) floats -> #rrggbb"""
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(v * 255)))) for v in c)


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def scale(c, k):
    return tuple(min(1.0, v * k) for v in c)


def f(v):
    return ("%.2f" % v).rstrip("0").rstrip(".")


class Svg:
    """Tiny SVG document builder."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self._ids = {}

    def uid(self, prefix):
        n = self._ids.get(prefix, 0) + 1
        self._ids[prefix] = n
        return "%s%d" % (prefix, n)

    def add_def(self, s):
        self.defs.append(s)

    def add(self, s):
        self.body.append(s)

    # --- gradients -------------------------------------------------------
    def glow_gradient(self, color, falloff=2.6, core=0.0, steps=9):
        """Radial gradient with a gaussian-like falloff (no hard rim)."""
        gid = self.uid("g")
        stops = []
        for i in range(steps + 1):
            t = i / steps
            tt = max(0.0, (t - core) / (1.0 - core)) if core < 1 else 0
            a = math.exp(-falloff * tt * tt) * (1 - t ** 6)
            stops.append('<stop offset="%s" stop-color="%s" stop-opacity="%.3f"/>'
                         % (f(t), hexc(color), a))
        self.add_def('<radialGradient id="%s">%s</radialGradient>' % (gid, "".join(stops)))
        return gid

    def bokeh_gradient(self, color):
        """Lens bokeh disc: flat body, slightly brighter rim, soft edge."""
        gid = self.uid("b")
        c = hexc(color)
        self.add_def(
            '<radialGradient id="%s">'
            '<stop offset="0" stop-color="%s" stop-opacity="0.55"/>'
            '<stop offset="0.7" stop-color="%s" stop-opacity="0.62"/>'
            '<stop offset="0.9" stop-color="%s" stop-opacity="0.85"/>'
            '<stop offset="1" stop-color="%s" stop-opacity="0"/>'
            '</radialGradient>' % (gid, c, c, c, c))
        return gid

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1, units=None):
        gid = self.uid("l")
        u = ' gradientUnits="userSpaceOnUse"' if units else ""
        s = "".join('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>'
                    % (f(o), hexc(c), f(a)) for o, c, a in stops)
        self.add_def('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s"%s>%s</linearGradient>'
                     % (gid, f(x1), f(y1), f(x2), f(y2), u, s))
        return gid

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, units=None, transform=None):
        gid = self.uid("r")
        extra = ""
        if fx is not None:
            extra += ' fx="%s" fy="%s"' % (f(fx), f(fy))
        if units:
            extra += ' gradientUnits="userSpaceOnUse"'
        if transform:
            extra += ' gradientTransform="%s"' % transform
        s = "".join('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>'
                    % (f(o), hexc(c), f(a)) for o, c, a in stops)
        self.add_def('<radialGradient id="%s" cx="%s" cy="%s" r="%s"%s>%s</radialGradient>'
                     % (gid, f(cx), f(cy), f(r), extra, s))
        return gid

    # --- filters ---------------------------------------------------------
    def blur(self, std):
        fid = self.uid("f")
        self.add_def('<filter id="%s" x="-50%%" y="-50%%" width="200%%" height="200%%" '
                     'color-interpolation-filters="sRGB">'
                     '<feGaussianBlur stdDeviation="%s"/></filter>' % (fid, f(std)))
        return fid

    def noise_fill(self, x, y, w, h, freq, octaves, seed, matrix, kind="fractalNoise",
                   blur=0, opacity=1.0, blend=None, stitch=False):
        """Rectangle filled with turbulence mapped through a colour matrix."""
        fid = self.uid("n")
        b = '<feGaussianBlur stdDeviation="%s"/>' % f(blur) if blur else ""
        st = ' stitchTiles="stitch"' if stitch else ""
        self.add_def(
            '<filter id="%s" filterUnits="userSpaceOnUse" x="%s" y="%s" width="%s" height="%s" '
            'color-interpolation-filters="sRGB">'
            '<feTurbulence type="%s" baseFrequency="%s" numOctaves="%d" seed="%d"%s/>'
            '<feColorMatrix type="matrix" values="%s"/>%s</filter>'
            % (fid, f(x), f(y), f(w), f(h), kind, freq, octaves, seed, st, matrix, b))
        style = ""
        if blend:
            style = ' style="mix-blend-mode:%s"' % blend
        self.add('<rect x="%s" y="%s" width="%s" height="%s" filter="url(#%s)" opacity="%s"%s/>'
                 % (f(x), f(y), f(w), f(h), fid, f(opacity), style))

    def tint_noise(self, x, y, w, h, base, amp, freq, octaves, seed, **kw):
        """Colour = base + (noise-0.5)*amp per channel, opaque."""
        rows = []
        for i in range(3):
            rows.append("%.4f 0 0 0 %.4f" % (amp[i], base[i] - 0.5 * amp[i]))
        m = "  ".join(rows) + "  0 0 0 0 1"
        self.noise_fill(x, y, w, h, freq, octaves, seed, m, **kw)

    def alpha_noise(self, x, y, w, h, color, gain, bias, freq, octaves, seed, **kw):
        """Flat colour whose alpha is gain*noise+bias."""
        m = "0 0 0 0 %.4f  0 0 0 0 %.4f  0 0 0 0 %.4f  %.4f 0 0 0 %.4f" % (
            color[0], color[1], color[2], gain, bias)
        self.noise_fill(x, y, w, h, freq, octaves, seed, m, **kw)

    def dither(self, amount=0.05, seed=7, freq="0.9"):
        """Fine grey grain over the whole picture to break up banding."""
        m = ("2.2 0 0 0 -0.6  2.2 0 0 0 -0.6  2.2 0 0 0 -0.6  0 0 0 0 %.3f" % amount)
        self.noise_fill(0, 0, self.w, self.h, freq, 2, seed, m)

    # --- shapes ----------------------------------------------------------
    def glow(self, cx, cy, rx, color, opacity=1.0, ry=None, falloff=2.6, blend="screen",
             core=0.0, rotate=0):
        gid = self.glow_gradient(color, falloff, core)
        ry = rx if ry is None else ry
        tr = ' transform="rotate(%s %s %s)"' % (f(rotate), f(cx), f(cy)) if rotate else ""
        st = ' style="mix-blend-mode:%s"' % blend if blend else ""
        self.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="url(#%s)" opacity="%s"%s%s/>'
                 % (f(cx), f(cy), f(rx), f(ry), gid, f(opacity), tr, st))

    def bokeh_field(self, rnd, n, region, rmin, rmax, colors, opmin, opmax, blur, blend="screen",
                    weight_y=None):
        """Scatter n bokeh discs; colors is a list of (color, weight)."""
        grads = {}
        tot = sum(w for _, w in colors)
        fid = self.blur(blur) if blur else None
        parts = []
        x0, y0, x1, y1 = region
        for _ in range(n):
            pick = rnd.uniform(0, tot)
            for c, w in colors:
                pick -= w
                if pick <= 0:
                    break
            key = hexc(c)
            if key not in grads:
                grads[key] = self.bokeh_gradient(c)
            x = rnd.uniform(x0, x1)
            y = rnd.uniform(y0, y1)
            if weight_y:
                y = weight_y(rnd, y0, y1)
            r = rmin * (rmax / rmin) ** (rnd.random() ** 1.7)
            parts.append('<circle cx="%s" cy="%s" r="%s" fill="url(#%s)" opacity="%.3f"/>'
                         % (f(x), f(y), f(r), grads[key], rnd.uniform(opmin, opmax)))
        st = ' style="mix-blend-mode:%s"' % blend if blend else ""
        flt = ' filter="url(#%s)"' % fid if fid else ""
        self.add('<g%s%s>%s</g>' % (st, flt, "".join(parts)))

    def vignette(self, strength=0.6, inner=0.45, cx=0.5, cy=0.5):
        gid = self.radial([(0, (0, 0, 0), 0), (inner, (0, 0, 0), 0),
                           (0.8, (0, 0, 0), strength * 0.6), (1, (0, 0, 0), strength)],
                          cx=cx, cy=cy, r=0.75)
        self.add('<rect width="%d" height="%d" fill="url(#%s)"/>' % (self.w, self.h, gid))

    def text(self):
        return ('<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
                'width="%d" height="%d" viewBox="0 0 %d %d"><defs>%s</defs>%s</svg>'
                % (self.w, self.h, self.w, self.h, "\n".join(self.defs), "\n".join(self.body)))


def render(svg, name, quality=86, keep=False, sampling="4:2:0", max_kb=900):
    os.makedirs(BUILD_DIR, exist_ok=True)
    os.makedirs(OUT_DIR, exist_ok=True)
    svg_path = os.path.join(BUILD_DIR, name + ".svg")
    png_path = os.path.join(BUILD_DIR, name + ".png")
    out = os.path.join(OUT_DIR, name + ".jpg")
    with open(svg_path, "w") as fh:
        fh.write(svg.text())
    subprocess.run([RSVG, "-w", str(svg.w), "-h", str(svg.h), "-b", "black",
                    svg_path, "-o", png_path], check=True)
    q = quality
    # Baseline, not progressive: a progressive file makes the decoder hold
    # the coefficients of the whole picture (about 11 MB for 2400x1500)
    # while it decodes, which stays in the process's peak memory.
    while True:
        subprocess.run([CONVERT, png_path, "-strip", "-interlace", "none",
                        "-sampling-factor", sampling, "-quality", str(q), out], check=True)
        kb = os.path.getsize(out) / 1024
        if kb <= max_kb or q <= 78:
            break
        q -= 2
    if not keep:
        os.remove(png_path)
        os.remove(svg_path)
    print("%-14s %dx%d  q%d  %.0f KB" % (name + ".jpg", svg.w, svg.h, q, kb))
    return out


# ---------------------------------------------------------------- BgTable

def bg_table():
    W, H = 2400, 1500
    s = Svg(W, H)
    rnd = random.Random(1101)
    wall_h = 1080

    s.add('<rect width="%d" height="%d" fill="%s"/>' % (W, H, hexc(WOOD_DARK)))

    # --- wood panelled wall (blurred slightly: shallow depth of field)
    wall = Svg(W, H)  # reuse id counters through s; collect into group
    s.add('<g filter="url(#%s)">' % s.blur(2.2))
    s.tint_noise(0, 0, W, wall_h, base=(0.18, 0.095, 0.045), amp=(0.30, 0.17, 0.08),
                 freq="0.045 0.0016", octaves=4, seed=11)
    # long figure in the grain
    s.alpha_noise(0, 0, W, wall_h, (0.05, 0.02, 0.01), 1.6, -0.55, "0.006 0.0009", 3, 12,
                  opacity=0.8)
    s.alpha_noise(0, 0, W, wall_h, (0.45, 0.26, 0.12), 1.8, -0.95, "0.012 0.0012", 3, 19,
                  opacity=0.5)
    # panel layout: stiles, upper and lower raised panels
    stile_w = 70
    panel_w = 360
    period = panel_w + stile_w
    rail_y = 700
    top_y = 90
    x = -160
    lines = []
    while x < W:
        sx = x
        # stile (vertical frame piece) slightly darker with edge highlights
        lines.append('<rect x="%d" y="0" width="%d" height="%d" fill="#000" opacity="0.28"/>'
                     % (sx, stile_w, wall_h))
        lines.append('<rect x="%d" y="0" width="3" height="%d" fill="%s" opacity="0.22"/>'
                     % (sx + stile_w - 3, wall_h, hexc(GOLD_DEEP)))
        px = sx + stile_w
        for (py, ph) in ((top_y, rail_y - top_y - 60), (rail_y + 70, wall_h - rail_y - 130)):
            b = 16
            # raised field: lit from above; bevels
            lines.append('<rect x="%d" y="%d" width="%d" height="%d" fill="#000" opacity="0.18"/>'
                         % (px + b, py + b, panel_w - 2 * b, ph - 2 * b))
            lines.append('<path d="M%d %d h%d l-%d %d h-%d v%d l-%d %d z" fill="%s" opacity="0.20"/>'
                         % (px, py, panel_w, b, b, panel_w - 2 * b, ph - 2 * b, b, b,
                            hexc(GOLD)))
            lines.append('<path d="M%d %d h%d v-%d l-%d %d v%d h-%d z" fill="#000" opacity="0.45"/>'
                         % (px, py + ph, panel_w, ph, b, b, ph - 2 * b, panel_w - 2 * b))
        x += period
    s.add("".join(lines))
    # chair rail / moulding with brass inlay
    s.add('<rect x="0" y="%d" width="%d" height="46" fill="%s" opacity="0.85"/>'
          % (rail_y - 30, W, hexc(scale(WOOD, 0.8))))
    s.add('<rect x="0" y="%d" width="%d" height="5" fill="%s" opacity="0.75"/>'
          % (rail_y - 30, W, hexc(GOLD_DEEP)))
    s.add('<rect x="0" y="%d" width="%d" height="10" fill="#000" opacity="0.55"/>'
          % (rail_y + 16, W))
    # crown moulding
    s.add('<rect x="0" y="0" width="%d" height="%d" fill="#000" opacity="0.55"/>' % (W, top_y - 30))
    s.add('<rect x="0" y="%d" width="%d" height="4" fill="%s" opacity="0.5"/>'
          % (top_y - 32, W, hexc(GOLD_DEEP)))
    s.add('</g>')

    # --- framed paintings (abstract landscapes) on two upper panels
    pb = s.blur(1.4)
    for (px, seed) in ((950, 1), (1810, 2)):
        pw, ph, py = 250, 300, 210
        sky = s.linear([(0, (0.08, 0.16, 0.13), 1), (0.55, mix(GOLD_DEEP, SHADE, 0.4), 1),
                        (0.7, (0.12, 0.2, 0.14), 1), (1, (0.05, 0.09, 0.07), 1)], 0, 0, 0, 1)
        fr = s.linear([(0, GOLD_LIGHT, 1), (0.4, GOLD, 1), (1, scale(GOLD_DEEP, 0.5), 1)], 0, 0, 1, 1)
        r2 = random.Random(seed)
        hills = "M%d %d " % (px - pw / 2, py + ph * 0.72)
        for k in range(7):
            hills += "Q%s %s %s %s " % (f(px - pw / 2 + (k + 0.5) * pw / 6), f(py + ph * r2.uniform(0.45, 0.62)),
                                         f(px - pw / 2 + (k + 1) * pw / 6), f(py + ph * r2.uniform(0.62, 0.72)))
        hills += "L%s %s L%s %s Z" % (f(px + pw / 2), f(py + ph), f(px - pw / 2), f(py + ph))
        s.add('<g filter="url(#%s)">' % pb +
              '<rect x="%s" y="%d" width="%d" height="%d" fill="#000" opacity="0.5" transform="translate(8 10)"/>'
              % (f(px - pw / 2), py, pw, ph) +
              '<rect x="%s" y="%d" width="%d" height="%d" fill="url(#%s)"/>' % (f(px - pw / 2), py, pw, ph, sky) +
              '<path d="%s" fill="%s" opacity="0.9"/>' % (hills, hexc((0.04, 0.14, 0.09))) +
              '<circle cx="%s" cy="%s" r="18" fill="%s" opacity="0.7"/>'
              % (f(px + (40 if seed == 1 else -50)), f(py + ph * 0.42), hexc(GOLD_LIGHT)) +
              '<rect x="%s" y="%d" width="%d" height="%d" fill="none" stroke="url(#%s)" stroke-width="18"/>'
              % (f(px - pw / 2), py, pw, ph, fr) +
              '<rect x="%s" y="%d" width="%d" height="%d" fill="none" stroke="%s" stroke-width="2" opacity="0.6"/>'
              % (f(px - pw / 2 + 12), py + 12, pw - 24, ph - 24, hexc(GOLD_DEEP)) +
              '</g>')
        # picture light
        s.glow(px, py + 30, 220, GOLD_LIGHT, 0.3, ry=140, falloff=3)
        s.add('<rect x="%s" y="%d" width="90" height="12" rx="6" fill="%s" filter="url(#%s)"/>'
              % (f(px - 45), py - 30, hexc(GOLD_DEEP), pb))

    # --- wall sconces: warm pools of light washing the panels
    sconces = [(330, 430), (1200 - 10, 380), (2080, 430)]
    for (cx, cy) in sconces:
        s.glow(cx, cy + 40, 560, mix(GOLD, LACQUER, 0.25), 0.55, ry=660, falloff=4.2)
        s.glow(cx, cy - 120, 150, GOLD_LIGHT, 0.45, ry=330, falloff=2.5)  # upward wash
        s.glow(cx, cy + 170, 140, GOLD_LIGHT, 0.35, ry=260, falloff=2.5)  # downward wash
    # sconce bodies (brass) + bulbs
    bl = s.blur(1.6)
    for (cx, cy) in sconces:
        brass = s.linear([(0, GOLD_LIGHT, 1), (0.5, GOLD_DEEP, 1), (1, scale(GOLD_DEEP, 0.4), 1)],
                         0, 0, 1, 0)
        shade = s.linear([(0, GOLD_LIGHT, 1), (0.6, GOLD, 1), (1, GOLD_DEEP, 1)], 0, 0, 0, 1)
        s.add('<g filter="url(#%s)">' % bl +
              '<ellipse cx="%d" cy="%d" rx="22" ry="44" fill="url(#%s)"/>' % (cx, cy + 96, brass) +
              '<ellipse cx="%d" cy="%d" rx="12" ry="30" fill="%s" opacity="0.5"/>' % (cx, cy + 96, hexc(WOOD_DARK)) +
              '<path d="M%d %d C%d %d %d %d %d %d" stroke="url(#%s)" stroke-width="12" fill="none" '
              'stroke-linecap="round"/>' % (cx, cy + 96, cx + 40, cy + 80, cx + 10, cy + 30, cx, cy + 8, brass) +
              '<circle cx="%d" cy="%d" r="9" fill="%s"/>' % (cx, cy + 96, hexc(GOLD)) +
              '<path d="M%d %d L%d %d L%d %d L%d %d Z" fill="url(#%s)"/>'
              % (cx - 42, cy + 4, cx + 42, cy + 4, cx + 26, cy - 66, cx - 26, cy - 66, shade) +
              '</g>')
        s.glow(cx, cy - 30, 90, GOLD_LIGHT, 0.9, falloff=2.0)
        s.glow(cx, cy - 30, 34, (1, 1, 0.92), 0.9, falloff=1.5)

    # --- a card table in the foreground, out of focus
    tb = s.blur(5)
    felt = s.radial([(0, mix(CARD_GREEN, GOLD_LIGHT, 0.18), 1), (0.45, CARD_GREEN, 1),
                     (1, scale(CARD_GREEN, 0.35), 1)], cx=0.5, cy=0.25, r=0.6)
    rail = s.linear([(0, mix(WOOD, GOLD, 0.35), 1), (0.035, scale(WOOD, 0.75), 1), (0.12, WOOD_DARK, 1),
                     (1, scale(WOOD_DARK, 0.6), 1)],
                    0, 0, 0, 1)
    s.add('<g filter="url(#%s)">' % tb +
          '<rect x="0" y="%d" width="%d" height="%d" fill="#000" opacity="0.55"/>' % (wall_h - 40, W, H) +
          '<ellipse cx="1200" cy="%d" rx="1750" ry="560" fill="url(#%s)"/>' % (H + 260, rail) +
          '<ellipse cx="1200" cy="%d" rx="1750" ry="560" fill="none" stroke="%s" stroke-width="5" opacity="0.7"/>'
          % (H + 260, hexc(GOLD)) +
          '<ellipse cx="1200" cy="%d" rx="1600" ry="480" fill="url(#%s)"/>' % (H + 320, felt) +
          '</g>')
    # felt grain
    s.add('<g style="mix-blend-mode:overlay" opacity="0.5">')
    s.alpha_noise(0, 1140, W, H - 1140, (0.0, 0.0, 0.0), 1.2, -0.3, "0.5", 2, 5)
    s.add('</g>')
    # lamp over the table: dark shade at the top, cone of light downwards
    cone = s.linear([(0, GOLD_LIGHT, 0.28), (0.6, GOLD, 0.10), (1, GOLD, 0.0)], 0, 0, 0, 1)
    cb = s.blur(40)
    s.add('<path d="M1040 150 L1360 150 L1900 1500 L500 1500 Z" fill="url(#%s)" filter="url(#%s)" '
          'style="mix-blend-mode:screen"/>' % (cone, cb))
    s.glow(1200, 1330, 900, GOLD_LIGHT, 0.45, ry=260, falloff=2.8)
    lampshade = s.linear([(0, (0.02, 0.16, 0.09), 1), (0.8, CARD_GREEN, 1), (1, (0.2, 0.55, 0.35), 1)],
                         0, 0, 0, 1)
    s.add('<g filter="url(#%s)">' % s.blur(3) +
          '<rect x="1194" y="-10" width="12" height="90" fill="#080604"/>' +
          '<path d="M1110 80 Q1200 60 1290 80 L1370 160 Q1200 180 1030 160 Z" fill="url(#%s)"/>' % lampshade +
          '<path d="M1030 160 Q1200 180 1370 160" stroke="%s" stroke-width="6" fill="none"/>' % hexc(GOLD) +
          '</g>')
    s.glow(1200, 175, 260, GOLD_LIGHT, 0.8, ry=60, falloff=2.2)

    # --- out-of-focus chip stacks on the felt
    cb2 = s.blur(6)
    chips = []
    for (cx, base_y, n, col) in ((470, 1440, 7, LACQUER), (560, 1470, 5, IVORY), (1870, 1450, 8, CARD_GREEN),
                                 (1780, 1480, 4, GOLD_DEEP), (1960, 1485, 6, LACQUER_DEEP)):
        for k in range(n):
            y = base_y - k * 14
            chips.append('<ellipse cx="%d" cy="%d" rx="48" ry="16" fill="%s"/>'
                         % (cx, y + 6, hexc(scale(col, 0.55))))
            chips.append('<ellipse cx="%d" cy="%d" rx="48" ry="16" fill="%s"/>' % (cx, y, hexc(col)))
        chips.append('<ellipse cx="%d" cy="%d" rx="30" ry="9" fill="%s" opacity="0.6"/>'
                     % (cx, base_y - (n - 1) * 14, hexc(IVORY)))
    s.add('<g filter="url(#%s)" opacity="0.9">%s</g>' % (cb2, "".join(chips)))

    # --- smoky haze
    s.alpha_noise(0, 0, W, H, GOLD_DEEP, 1.6, -0.6, "0.0018 0.003", 4, 31, opacity=0.13, blend="screen")
    s.alpha_noise(0, 0, W, H, LACQUER_DEEP, 1.6, -0.6, "0.0025", 3, 37, opacity=0.4, blend="screen")
    # darken the gaps between the light pools
    s.alpha_noise(0, 0, W, wall_h, (0, 0, 0), 1.5, -0.5, "0.003 0.002", 3, 41, opacity=0.35)

    # --- velvet drapes framing the room (lacquer red), tied back
    folds = []
    n = 14
    for k in range(n + 1):
        t = k / n
        v = 0.5 + 0.5 * math.cos(t * 2 * math.pi)
        col = mix(scale(LACQUER_DEEP, 0.45), mix(LACQUER, GOLD, 0.12), v ** 1.6)
        folds.append((t, col, 1))
    fg = s.uid("l")
    s.add_def('<linearGradient id="%s" x1="0" y1="0" x2="46" y2="0" gradientUnits="userSpaceOnUse" '
              'spreadMethod="repeat">%s</linearGradient>'
              % (fg, "".join('<stop offset="%s" stop-color="%s"/>' % (f(o), hexc(c)) for o, c, _ in folds)))
    dark_in = s.linear([(0, (0, 0, 0), 0.1), (0.7, (0, 0, 0), 0.35), (1, (0, 0, 0), 0.8)], 0, 0, 0, 1)
    db = s.blur(5)
    for side in (0, 1):
        tr = "" if side == 0 else ' transform="translate(%d 0) scale(-1 1)"' % W
        d = ("M-40 -40 L330 -40 C300 260 250 560 120 800 C170 900 200 1040 230 1200 C250 1320 260 1440 270 1560 L-40 1560 Z")
        s.add('<g filter="url(#%s)"%s><path d="%s" fill="url(#%s)"/><path d="%s" fill="url(#%s)"/>'
              '<path d="M60 790 Q120 770 150 810" stroke="%s" stroke-width="14" fill="none" stroke-linecap="round"/>'
              '</g>' % (db, tr, d, fg, d, dark_in, hexc(GOLD_DEEP)))

    # --- a card table in the foreground, out of focus
    tb = s.blur(5)
    felt = s.radial([(0, mix(CARD_GREEN, GOLD_LIGHT, 0.18), 1), (0.45, CARD_GREEN, 1),
                     (1, scale(CARD_GREEN, 0.35), 1)], cx=0.5, cy=0.25, r=0.6)
    rail = s.linear([(0, mix(WOOD, GOLD, 0.35), 1), (0.035, scale(WOOD, 0.75), 1), (0.12, WOOD_DARK, 1),
                     (1, scale(WOOD_DARK, 0.6), 1)],
                    0, 0, 0, 1)
    s.add('<g filter="url(#%s)">' % tb +
          '<rect x="0" y="%d" width="%d" height="%d" fill="#000" opacity="0.55"/>' % (wall_h - 40, W, H) +
          '<ellipse cx="1200" cy="%d" rx="1750" ry="560" fill="url(#%s)"/>' % (H + 260, rail) +
          '<ellipse cx="1200" cy="%d" rx="1750" ry="560" fill="none" stroke="%s" stroke-width="5" opacity="0.7"/>'
          % (H + 260, hexc(GOLD)) +
          '<ellipse cx="1200" cy="%d" rx="1600" ry="480" fill="url(#%s)"/>' % (H + 320, felt) +
          '</g>')
    # felt grain
    s.add('<g style="mix-blend-mode:overlay" opacity="0.5">')
    s.alpha_noise(0, 1140, W, H - 1140, (0.0, 0.0, 0.0), 1.2, -0.3, "0.5", 2, 5)
    s.add('</g>')
    # lamp over the table: dark shade at the top, cone of light downwards
    cone = s.linear([(0, GOLD_LIGHT, 0.28), (0.6, GOLD, 0.10), (1, GOLD, 0.0)], 0, 0, 0, 1)
    cb = s.blur(40)
    s.add('<path d="M1040 150 L1360 150 L1900 1500 L500 1500 Z" fill="url(#%s)" filter="url(#%s)" '
          'style="mix-blend-mode:screen"/>' % (cone, cb))
    s.glow(1200, 1330, 900, GOLD_LIGHT, 0.45, ry=260, falloff=2.8)
    lampshade = s.linear([(0, (0.02, 0.16, 0.09), 1), (0.8, CARD_GREEN, 1), (1, (0.2, 0.55, 0.35), 1)],
                         0, 0, 0, 1)
    s.add('<g filter="url(#%s)">' % s.blur(3) +
          '<rect x="1194" y="-10" width="12" height="90" fill="#080604"/>' +
          '<path d="M1110 80 Q1200 60 1290 80 L1370 160 Q1200 180 1030 160 Z" fill="url(#%s)"/>' % lampshade +
          '<path d="M1030 160 Q1200 180 1370 160" stroke="%s" stroke-width="6" fill="none"/>' % hexc(GOLD) +
          '</g>')
    s.glow(1200, 175, 260, GOLD_LIGHT, 0.8, ry=60, falloff=2.2)

    # --- out-of-focus chip stacks on the felt
    cb2 = s.blur(6)
    chips = []
    for (cx, base_y, n, col) in ((470, 1440, 7, LACQUER), (560, 1470, 5, IVORY), (1870, 1450, 8, CARD_GREEN),
                                 (1780, 1480, 4, GOLD_DEEP), (1960, 1485, 6, LACQUER_DEEP)):
        for k in range(n):
            y = base_y - k * 14
            chips.append('<ellipse cx="%d" cy="%d" rx="48" ry="16" fill="%s"/>'
                         % (cx, y + 6, hexc(scale(col, 0.55))))
            chips.append('<ellipse cx="%d" cy="%d" rx="48" ry="16" fill="%s"/>' % (cx, y, hexc(col)))
        chips.append('<ellipse cx="%d" cy="%d" rx="30" ry="9" fill="%s" opacity="0.6"/>'
                     % (cx, base_y - (n - 1) * 14, hexc(IVORY)))
    s.add('<g filter="url(#%s)" opacity="0.9">%s</g>' % (cb2, "".join(chips)))

    # --- smoky haze
    s.alpha_noise(0, 0, W, H, GOLD_DEEP, 1.6, -0.6, "0.0018 0.003", 4, 31, opacity=0.13, blend="screen")
    s.alpha_noise(0, 0, W, H, LACQUER_DEEP, 1.6, -0.6, "0.0025", 3, 37, opacity=0.4, blend="screen")
    # darken the gaps between the light pools
    s.alpha_noise(0, 0, W, wall_h, (0, 0, 0), 1.5, -0.5, "0.003 0.002", 3, 41, opacity=0.35)

    # --- velvet drapes framing the room (lacquer red)
    for side in (0, 1):
        folds = []
        x0 = 0 if side == 0 else W - 260
        n = 6
        for k in range(n):
            t = k / (n - 1)
            xx = x0 + k * 260 / n
            col = mix(LACQUER_DEEP, LACQUER, 0.5 + 0.5 * math.sin(k * 1.9 + side))
            folds.append('<rect x="%s" y="-20" width="%s" height="%d" fill="%s"/>'
                         % (f(xx), f(260 / n + 2), wall_h + 120, hexc(scale(col, 0.75))))
        gsh = s.linear([(0, (0, 0, 0), 0.75 if side == 0 else 0.0), (1, (0, 0, 0), 0.0 if side == 0 else 0.75)],
                       0, 0, 1, 0)
        folds.append('<rect x="%d" y="-20" width="260" height="%d" fill="url(#%s)"/>' % (x0, wall_h + 120, gsh))
        s.add('<g filter="url(#%s)">%s</g>' % (s.blur(9), "".join(folds)))

    # --- bokeh
    warm = [(GOLD, 6), (GOLD_LIGHT, 3), (mix(GOLD, LACQUER, 0.5), 2), (LACQUER, 1.2),
            ((0.3, 0.75, 0.5), 0.8)]
    s.bokeh_field(rnd, 46, (0, 120, W, 1000), 20, 70, warm, 0.10, 0.30, 3)
    s.bokeh_field(rnd, 16, (0, 40, W, 1100), 70, 160, warm, 0.06, 0.16, 7)

    s.vignette(0.75, 0.4, cy=0.45)
    s.dither(0.045)
    return s


# ---------------------------------------------------------------- lanterns

def lantern(s, cx, cy, size, color=LACQUER, lit=1.0, blur=0.0, glow=True):
    """Paper lantern: glowing ribbed body, gold caps, cord and tassel."""
    w = size
    h = size * 1.15
    body = s.radial([(0, mix(GOLD_LIGHT, color, 0.25), 1), (0.35, mix(GOLD, color, 0.55), 1),
                     (0.8, color, 1), (1, scale(color, 0.55), 1)], cx=0.5, cy=0.48, r=0.55)
    parts = ['<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="#120806" stroke-width="%s"/>'
             % (f(cx), f(cy - h * 2.2), f(cx), f(cy - h / 2), f(max(1, w * 0.03)))]
    parts.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="url(#%s)"/>'
                 % (f(cx), f(cy), f(w / 2), f(h / 2), body))
    # ribs
    for k in (-0.6, -0.25, 0.25, 0.6):
        parts.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="none" stroke="%s" '
                     'stroke-width="%s" opacity="0.35"/>'
                     % (f(cx), f(cy), f(abs(k) * w / 2), f(h / 2), hexc(scale(color, 0.5)), f(max(0.6, w * 0.012))))
    cap_w = w * 0.52
    cap_h = h * 0.1
    for yy in (cy - h / 2 - cap_h * 0.4, cy + h / 2 - cap_h * 0.6):
        parts.append('<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s"/>'
                     % (f(cx - cap_w / 2), f(yy), f(cap_w), f(cap_h), f(cap_h * 0.3), hexc(GOLD_DEEP)))
    parts.append('<path d="M%s %s l%s %s l%s 0 z" fill="%s"/>'
                 % (f(cx - w * 0.05), f(cy + h / 2 + cap_h * 0.4), f(-w * 0.04), f(h * 0.42), f(w * 0.18),
                    hexc(scale(color, 0.8))))
    flt = ' filter="url(#%s)"' % s.blur(blur) if blur > 0.3 else ""
    s.add('<g%s>%s</g>' % (flt, "".join(parts)))
    if glow:
        s.glow(cx, cy, w * 2.6, mix(GOLD, color, 0.45), 0.55 * lit, falloff=3.6)
        s.glow(cx, cy, w * 0.6, GOLD_LIGHT, 0.45 * lit, ry=h * 0.55, falloff=2.2)


# ---------------------------------------------------------------- BgMenu

def bg_menu():
    W, H = 2400, 1500
    s = Svg(W, H)
    rnd = random.Random(2202)
    vx, vy = 1200, 690
    HAZE = mix(GOLD_DEEP, LACQUER, 0.35)

    def P(x, y, sc):
        return vx + x * sc, vy + y * sc

    # background: warm glow down the corridor
    bg = s.radial([(0, mix(GOLD_LIGHT, GOLD, 0.4), 1), (0.08, GOLD, 1), (0.25, mix(GOLD_DEEP, LACQUER, 0.4), 1),
                   (0.6, scale(LACQUER_DEEP, 0.6), 1), (1, WOOD_DARK, 1)],
                  cx=vx / W, cy=vy / H, r=0.7)
    s.add('<rect width="%d" height="%d" fill="url(#%s)"/>' % (W, H, bg))

    L, R, TOP, SPRING, BOT = -760, 760, -1060, -300, 900
    OL, OR, OT = -1040, 1040, -1400
    scales = [1.0, 0.7, 0.49, 0.345, 0.245, 0.175, 0.125, 0.09]
    end = 0.065

    def arch_path(sc, outer=False):
        if outer:
            x0, y0 = P(OL, OT, sc)
            x1, y1 = P(OR, BOT, sc)
            return "M%s %s H%s V%s H%s Z" % (f(x0), f(y0), f(x1), f(y1), f(x0))
        lx, sy = P(L, SPRING, sc)
        rx, by = P(R, BOT, sc)
        rad = (R - L) / 2 * sc
        # slightly pointed arch
        return ("M%s %s V%s A%s %s 0 0 1 %s %s V%s Z"
                % (f(lx), f(by), f(sy), f(rad), f(rad * 1.0), f(rx), f(sy), f(by)))

    def arch_line(sc):
        return arch_path(sc)[:-2]

    def soffit(sc1, sc2):
        """Reveal between two arch outlines, open at the floor."""
        lx2, sy2 = P(L, SPRING, sc2)
        rx2, by2 = P(R, BOT, sc2)
        rad2 = (R - L) / 2 * sc2
        return (arch_line(sc1) + " L%s %s V%s A%s %s 0 0 0 %s %s V%s Z"
                % (f(rx2), f(by2), f(sy2), f(rad2), f(rad2), f(lx2), f(sy2), f(by2)))

    # far end: glowing doorway
    ex0, ey0 = P(L, TOP, end)
    ex1, ey1 = P(R, BOT, end)
    s.add('<rect x="%s" y="%s" width="%s" height="%s" fill="%s"/>'
          % (f(ex0), f(ey0), f(ex1 - ex0), f(ey1 - ey0), hexc(mix(GOLD, LACQUER, 0.35))))
    s.add('<path d="%s" fill="%s"/>' % (arch_path(end * 0.8), hexc(GOLD_LIGHT)))

    segs = list(zip(scales[1:] + [end], scales))  # (far, near)
    for far, near in reversed(segs):
        depth = 1 - near  # 0 near .. ~0.9 far
        haze = min(0.85, depth * 0.95)
        # side walls, ceiling, floor of this bay
        wallc = mix(scale(WOOD, 0.9), HAZE, haze)
        ceilc = mix(WOOD_DARK, HAZE, haze * 0.8)
        floorc = mix(scale(LACQUER_DEEP, 0.7), HAZE, haze * 0.9)
        for (xa, ya, xb, yb, col) in (
                (L, TOP, L, BOT, wallc), (R, TOP, R, BOT, wallc)):
            a0 = P(xa, ya, near); a1 = P(xb, yb, near)
            b0 = P(xa, ya, far); b1 = P(xb, yb, far)
            s.add('<path d="M%s %s L%s %s L%s %s L%s %s Z" fill="%s"/>'
                  % (f(a0[0]), f(a0[1]), f(b0[0]), f(b0[1]), f(b1[0]), f(b1[1]), f(a1[0]), f(a1[1]), hexc(col)))
        for (ya, col) in ((TOP, ceilc), (BOT, floorc)):
            a0 = P(L, ya, near); a1 = P(R, ya, near)
            b0 = P(L, ya, far); b1 = P(R, ya, far)
            s.add('<path d="M%s %s L%s %s L%s %s L%s %s Z" fill="%s"/>'
                  % (f(a0[0]), f(a0[1]), f(a1[0]), f(a1[1]), f(b1[0]), f(b1[1]), f(b0[0]), f(b0[1]), hexc(col)))
        # glowing paper screens with a wooden lattice on both side walls
        zn, zf = 1 / near, 1 / far
        for X in (L, R):
            def Q(y, t):
                return P(X, y, 1 / (zn + (zf - zn) * t))
            t0, t1, ya, yb = 0.12, 0.88, -820, 380
            quad = [Q(ya, t0), Q(ya, t1), Q(yb, t1), Q(yb, t0)]
            paper = mix(mix(GOLD, LACQUER, 0.3), HAZE, haze * 0.6)
            s.add('<path d="M%s Z" fill="%s" opacity="%.2f"/>'
                  % (" L".join("%s %s" % (f(x), f(y)) for x, y in quad), hexc(paper), 0.55 + 0.3 * haze))
            lat = []
            for k in range(6):
                t = t0 + (t1 - t0) * k / 5
                a, b = Q(ya, t), Q(yb, t)
                lat.append('M%s %s L%s %s' % (f(a[0]), f(a[1]), f(b[0]), f(b[1])))
            for k in range(9):
                y = ya + (yb - ya) * k / 8
                a, b = Q(y, t0), Q(y, t1)
                lat.append('M%s %s L%s %s' % (f(a[0]), f(a[1]), f(b[0]), f(b[1])))
            s.add('<path d="%s" stroke="%s" stroke-width="%s" fill="none" opacity="0.85"/>'
                  % (" ".join(lat), hexc(mix(WOOD_DARK, HAZE, haze * 0.7)), f(max(0.8, 9 * near))))
            c = Q((ya + yb) / 2, 0.5)
            s.glow(c[0], c[1], 260 * near, GOLD, 0.25, ry=420 * near, falloff=2.6)
        # lanterns hanging along the bay, under each arch crown
        mid = (far + near) / 2
        lb = max(0.0, 3.0 - 20 * mid) + (0 if near < 1 else 6)
        for side in (-1, 1):
            lx, ly = P(side * 470, -560, mid)
            lantern(s, lx, ly, 150 * mid, LACQUER if side < 0 else mix(LACQUER, GOLD_DEEP, 0.2),
                     lit=0.8 + 0.4 * (1 - mid), blur=lb * 0.5)
        # the arch frame itself: lacquer red, gold trim, hazed with distance
        framec = mix(LACQUER_DEEP, HAZE, haze * 0.8)
        fg = s.linear([(0, mix(framec, LACQUER, 0.3), 1), (0.5, framec, 1), (1, scale(framec, 0.45), 1)], 0, 0, 0, 1)
        s.add('<path d="%s %s" fill="url(#%s)" fill-rule="evenodd"/>' % (arch_path(near, True), arch_path(near), fg))
        # soffit / reveal of the arch, lit from the corridor
        rv = s.linear([(0, mix(GOLD, framec, 0.35), 1), (1, mix(LACQUER, framec, 0.4), 1)], 0, 0, 0, 1)
        s.add('<path d="%s" fill="url(#%s)" opacity="0.9"/>' % (soffit(near, near * 0.955), rv))
        # vertical highlight on each column face
        for side in (-1, 1):
            cx0, _ = P(side * 900, 0, near)
            ct, _ = P(side * 900, 0, near)
            s.glow(cx0, vy - 250 * near, 90 * near, mix(GOLD, LACQUER, 0.5), 0.35 * (1 - haze * 0.6),
                   ry=1000 * near, falloff=2.4)
        s.add('<path d="%s" fill="none" stroke="%s" stroke-width="%s" opacity="0.85"/>'
              % (arch_line(near), hexc(mix(GOLD, HAZE, haze * 0.5)), f(max(1.2, 10 * near))))
        s.add('<path d="%s" fill="none" stroke="%s" stroke-width="%s" opacity="0.5" transform="translate(0 %s)"/>'
              % (arch_line(near * 1.06), hexc(mix(GOLD_DEEP, HAZE, haze * 0.5)), f(max(1, 5 * near)), f(0)))
        # warm light spilling on the frame from the corridor
        s.glow(vx, vy - 200 * near, 900 * near, GOLD, 0.18 * (1 - haze * 0.5), ry=700 * near, falloff=3)

    # lacquer-red runner down the hall with gold borders
    rq = [P(-300, BOT, end), P(300, BOT, end), P(300, BOT, 2.2), P(-300, BOT, 2.2)]
    rg = s.linear([(0, mix(LACQUER, GOLD, 0.35), 1), (0.25, LACQUER, 1), (1, LACQUER_DEEP, 1)],
                  0, vy, 0, H, units=True)
    s.add('<path d="M%s Z" fill="url(#%s)" opacity="0.85"/>'
          % (" L".join("%s %s" % (f(x), f(y)) for x, y in rq), rg))
    for xx in (-300, -255, 255, 300):
        a, b = P(xx, BOT, end), P(xx, BOT, 2.2)
        s.add('<path d="M%s %s L%s %s" stroke="%s" stroke-width="%s" opacity="0.6"/>'
              % (f(a[0]), f(a[1]), f(b[0]), f(b[1]), hexc(GOLD), 6 if abs(xx) == 300 else 3))

    # floor: polished, reflections of the lanterns
    fl = s.linear([(0, (0, 0, 0), 0), (1, (0, 0, 0), 0.55)], 0, 0, 0, 1)
    s.add('<rect x="0" y="%d" width="%d" height="%d" fill="url(#%s)"/>' % (vy + 60, W, H - vy - 60, fl))
    rb = s.blur(18)
    refl = []
    for sc in scales[1:]:
        for side in (-1, 1):
            x = vx + side * 470 * sc
            y = vy + 900 * sc * 0.72
            refl.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" opacity="0.35"/>'
                        % (f(x), f(y), f(60 * sc), f(260 * sc), hexc(mix(GOLD, LACQUER, 0.4))))
    s.add('<g filter="url(#%s)" style="mix-blend-mode:screen">%s</g>' % (rb, "".join(refl)))
    s.glow(vx, vy + 300, 520, GOLD, 0.35, ry=90, falloff=2.5)

    # haze / atmosphere
    s.alpha_noise(0, 0, W, H, mix(GOLD, LACQUER, 0.3), 1.6, -0.55, "0.0016 0.0028", 4, 53, opacity=0.2, blend="screen")
    s.glow(vx, vy, 1300, mix(GOLD, LACQUER, 0.3), 0.22, ry=800, falloff=3.0)

    # near, out-of-focus lanterns (foreground depth)
    lantern(s, 210, 250, 250, LACQUER, lit=1.1, blur=14)
    lantern(s, 2230, 180, 300, mix(LACQUER, GOLD_DEEP, 0.15), lit=1.1, blur=18)
    lantern(s, 1960, 330, 150, LACQUER, lit=0.9, blur=9)

    warm = [(GOLD, 5), (GOLD_LIGHT, 2), (mix(GOLD, LACQUER, 0.5), 3), (LACQUER, 2)]
    s.bokeh_field(rnd, 40, (0, 0, W, 1100), 18, 60, warm, 0.12, 0.32, 2.5)
    s.bokeh_field(rnd, 14, (0, 0, W, 1300), 70, 170, warm, 0.06, 0.16, 8)

    s.vignette(0.8, 0.38, cy=0.46)
    s.dither(0.045, seed=9)
    return s


# ---------------------------------------------------------------- BgMacau

def chandelier(s, rnd, cx, cy, size, blur):
    """Cluster of crystal highlights in a tiered drop shape plus a halo."""
    s.glow(cx, cy + size * 0.3, size * 2.4, mix(GOLD, GOLD_LIGHT, 0.5), 0.55, ry=size * 1.6, falloff=3.2)
    dots = []
    tiers = 4
    for t in range(tiers):
        ty = cy + t * size * 0.28
        rw = size * (1.0 - 0.22 * t) * (0.75 if t == 0 else 1.0)
        n = int(16 - 3 * t)
        for k in range(n):
            a = (k + 0.5 * (t % 2)) / n * 2 * math.pi
            x = cx + math.cos(a) * rw
            y = ty + math.sin(a) * rw * 0.22
            r = size * rnd.uniform(0.035, 0.07)
            col = GOLD_LIGHT if rnd.random() < 0.7 else (1, 1, 0.96)
            dots.append('<circle cx="%s" cy="%s" r="%s" fill="%s" opacity="%.2f"/>'
                        % (f(x), f(y), f(r), hexc(col), 0.55 + 0.45 * (math.sin(a) + 1) / 2))
            # hanging crystal strand
            if t == tiers - 1 or k % 2 == 0:
                dots.append('<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="%s" opacity="0.45"/>'
                            % (f(x), f(y), f(x), f(y + size * 0.2), hexc(GOLD_LIGHT), f(max(0.8, size * 0.012))))
    dots.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" opacity="0.9"/>'
                % (f(cx), f(cy + size * 0.55), f(size * 0.18), f(size * 0.35), hexc((1, 0.97, 0.85))))
    dots.append('<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="%s" opacity="0.6"/>'
                % (f(cx), f(cy - size * 1.5), f(cx), f(cy), hexc(GOLD_DEEP), f(max(1, size * 0.03))))
    s.add('<g filter="url(#%s)" style="mix-blend-mode:screen">%s</g>' % (s.blur(max(0.8, blur)), "".join(dots)))
    s.glow(cx, cy + size * 0.4, size * 0.9, (1, 0.96, 0.8), 0.6, ry=size * 0.7, falloff=2.2)


def bg_macau():
    W, H = 2400, 1500
    s = Svg(W, H)
    rnd = random.Random(3303)
    vx, vy = 1200, 640
    NAVY = (0.04, 0.08, 0.09)

    sky = s.linear([(0, NAVY, 1), (0.32, mix(SHADE, GOLD_DEEP, 0.25), 1), (0.43, mix(GOLD, GOLD_LIGHT, 0.4), 1),
                    (0.5, mix(GOLD_DEEP, LACQUER, 0.5), 1), (0.75, LACQUER_DEEP, 1), (1, scale(LACQUER_DEEP, 0.5), 1)],
                   0, 0, 0, 1)
    s.add('<rect width="%d" height="%d" fill="url(#%s)"/>' % (W, H, sky))

    def P(x, y, sc):
        return vx + x * sc, vy + y * sc

    # red carpet with a woven pattern texture, perspective seams
    s.add('<g opacity="0.55" style="mix-blend-mode:multiply">')
    s.alpha_noise(0, vy, W, H - vy, (0.2, 0.0, 0.02), 1.6, -0.4, "0.004 0.02", 3, 61)
    s.add('</g>')
    seams = []
    for k in range(-14, 15):
        x_end = vx + k * 260
        seams.append('<line x1="%d" y1="%d" x2="%d" y2="%d"/>' % (vx + k * 6, vy + 30, x_end, H))
    s.add('<g stroke="%s" stroke-width="3" opacity="0.1">%s</g>' % (hexc(GOLD), "".join(seams)))
    for i in range(1, 14):
        sc = 0.06 * (1.32 ** i)
        y = vy + 800 * sc
        if y > H:
            break
        s.add('<line x1="0" y1="%s" x2="%d" y2="%s" stroke="%s" stroke-width="%s" opacity="0.07"/>'
              % (f(y), W, f(y), hexc(GOLD), f(1 + 2 * sc)))

    # side walls of the hall: deep shade with warm light panels
    for side in (-1, 1):
        a0 = P(side * 1500, -760, 0.05); a1 = P(side * 1500, 800, 0.05)
        b0 = P(side * 1500, -760, 5); b1 = P(side * 1500, 800, 5)
        wg = s.linear([(0, mix(GOLD_DEEP, SHADE, 0.35), 1), (0.25, mix(SHADE, WOOD, 0.4), 1),
                       (1, scale(SHADE, 0.45), 1)],
                      a0[0], 0, 0 if side < 0 else W, 0, units=True)
        s.add('<path d="M%s %s L%s %s L%s %s L%s %s Z" fill="url(#%s)"/>'
              % (f(a0[0]), f(a0[1]), f(b0[0]), f(b0[1]), f(b1[0]), f(b1[1]), f(a1[0]), f(a1[1]), wg))
        # glowing recessed wall panels
        pan = []
        for i in range(12):
            sc0 = 0.06 * (1.38 ** i)
            sc1 = sc0 * 1.22
            q = [P(side * 1500, -420, sc0), P(side * 1500, -420, sc1), P(side * 1500, 180, sc1), P(side * 1500, 180, sc0)]
            pan.append('<path d="M%s Z" fill="%s" opacity="0.55"/>'
                       % (" L".join("%s %s" % (f(x), f(y)) for x, y in q), hexc(mix(GOLD, LACQUER, 0.25 + 0.25 * (i % 2)))))
        s.add('<g filter="url(#%s)" style="mix-blend-mode:screen">%s</g>' % (s.blur(10), "".join(pan)))

    # ceiling: dark coffers framed by teal neon, receding
    depths = [0.055 * (1.38 ** i) for i in range(11)]
    nb = s.blur(6)
    neon_lines = []
    core_lines = []
    for sc in depths:
        x0, y0 = P(-1500, -760, sc)
        x1, _ = P(1500, -760, sc)
        if y0 < -40:
            continue
        neon_lines.append('<line x1="%s" y1="%s" x2="%s" y2="%s" stroke-width="%s"/>'
                          % (f(x0), f(y0), f(x1), f(y0), f(max(3, 30 * sc))))
        core_lines.append('<line x1="%s" y1="%s" x2="%s" y2="%s" stroke-width="%s"/>'
                          % (f(x0), f(y0), f(x1), f(y0), f(max(1, 4 * sc))))
    for xx in (-1500, 1500):
        a = P(xx, -760, 0.05)
        b = P(xx, -760, 4)
        neon_lines.append('<line x1="%s" y1="%s" x2="%s" y2="%s" stroke-width="24"/>' % (f(a[0]), f(a[1]), f(b[0]), f(b[1])))
    # neon skirting and dado lines along both walls
    for xx in (-1500, 1500):
        for yy in (780,):
            a = P(xx, yy, 0.05)
            b = P(xx, yy, 4)
            neon_lines.append('<line x1="%s" y1="%s" x2="%s" y2="%s" stroke-width="22"/>'
                              % (f(a[0]), f(a[1]), f(b[0]), f(b[1])))
            core_lines.append('<line x1="%s" y1="%s" x2="%s" y2="%s" stroke-width="4"/>'
                              % (f(a[0]), f(a[1]), f(b[0]), f(b[1])))
        core_lines.append('<line x1="%s" y1="%s" x2="%s" y2="%s" stroke-width="3"/>' % (f(a[0]), f(a[1]), f(b[0]), f(b[1])))
    s.add('<g stroke="%s" opacity="0.9" filter="url(#%s)" style="mix-blend-mode:screen">%s</g>'
          % (hexc(TEAL), nb, "".join(neon_lines)))
    s.add('<g stroke="%s" opacity="0.85" filter="url(#%s)">%s</g>'
          % (hexc(mix(TEAL, (1, 1, 1), 0.55)), s.blur(1), "".join(core_lines)))

    # gold columns on both sides, receding
    for sc in reversed(depths[1:]):
        for side in (-1, 1):
            x0, y0 = P(side * 1350, -760, sc)
            _, y1 = P(0, 800, sc)
            w = 150 * sc
            haze = max(0.0, 1 - sc * 1.4)
            col = s.linear([(0, scale(GOLD_DEEP, 0.35), 1), (0.3, GOLD, 1), (0.45, GOLD_LIGHT, 1),
                            (0.7, GOLD_DEEP, 1), (1, scale(GOLD_DEEP, 0.3), 1)], 0, 0, 1, 0)
            b = s.blur(max(0.5, 3 * sc + (6 if sc > 1.6 else 0)))
            s.add('<g filter="url(#%s)" opacity="%.2f"><rect x="%s" y="%s" width="%s" height="%s" fill="url(#%s)"/>'
                  '<rect x="%s" y="%s" width="%s" height="%s" fill="%s" opacity="%.2f"/></g>'
                  % (b, 0.95 - 0.4 * haze, f(x0 - w / 2), f(y0), f(w), f(y1 - y0), col,
                     f(x0 - w / 2), f(y0), f(w), f(y1 - y0), hexc(mix(GOLD, LACQUER, 0.4)), haze * 0.5))
            # capital and plinth
            for (yy, hh) in ((y0 + 20 * sc, 40 * sc), (y1 - 60 * sc, 60 * sc)):
                s.add('<rect x="%s" y="%s" width="%s" height="%s" fill="url(#%s)" filter="url(#%s)" opacity="%.2f"/>'
                      % (f(x0 - w * 0.7), f(yy), f(w * 1.4), f(hh), col, b, 0.95 - 0.4 * haze))
            # glowing gaming cabinets between the columns
            if 0.1 < sc < 2.2:
                cab = []
                for j in range(3):
                    cx = x0 - side * (220 + j * 170) * sc
                    cw, ch = 120 * sc, 190 * sc
                    cy = vy + 560 * sc - ch
                    c = [TEAL, GOLD, LACQUER, GOLD_LIGHT][(j + int(sc * 10)) % 4]
                    cab.append('<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s" opacity="0.45"/>'
                               % (f(cx - cw / 2), f(cy + ch * 0.4), f(cw), f(ch * 0.8), f(20 * sc), hexc(c)))
                s.add('<g filter="url(#%s)" style="mix-blend-mode:screen">%s</g>'
                      % (s.blur(8 + 14 * sc), "".join(cab)))
                # reflection of the column on the carpet
                s.glow(x0, y1 + 60 * sc, 60 * sc, GOLD, 0.35, ry=200 * sc, falloff=2.5)
                s.glow(x0 - side * 390 * sc, vy + 450 * sc, 420 * sc, GOLD, 0.3, ry=260 * sc)

    # chandeliers down the hall
    for sc in (0.12, 0.2, 0.33, 0.55, 0.9):
        cx, cy = P(0, -520, sc)
        chandelier(s, rnd, cx, cy, 330 * sc, blur=1 + (4 if sc > 0.8 else 0))
        for side in (-1, 1):
            if sc > 0.15:
                x2, y2 = P(side * 900, -560, sc)
                chandelier(s, rnd, x2, y2, 200 * sc, blur=1 + 5 * sc)

    # horizon glow and reflections on the carpet
    s.glow(vx, vy, 1400, GOLD, 0.35, ry=260, falloff=3)
    s.glow(vx, vy + 260, 700, GOLD_LIGHT, 0.25, ry=180, falloff=3)
    s.glow(vx - 700, vy + 250, 500, TEAL, 0.12, ry=140, falloff=3)
    s.glow(vx + 700, vy + 250, 500, TEAL, 0.12, ry=140, falloff=3)

    # haze
    s.alpha_noise(0, 0, W, H, GOLD, 1.6, -0.6, "0.0015 0.003", 4, 71, opacity=0.22, blend="screen")

    # bokeh: sparkle from crystals, teal and gold
    glam = [(GOLD_LIGHT, 5), (GOLD, 4), (TEAL, 2.5), ((1, 1, 0.95), 1.5), (LACQUER, 1)]
    s.bokeh_field(rnd, 60, (0, 0, W, 900), 12, 50, glam, 0.15, 0.45, 1.8)
    s.bokeh_field(rnd, 18, (0, 0, W, 1500), 70, 190, glam, 0.07, 0.18, 8)

    s.vignette(0.7, 0.42, cy=0.45)
    s.dither(0.04, seed=13)
    return s


# ---------------------------------------------------------------- TableJade

def table_jade():
    W, H = 2048, 1280
    s = Svg(W, H)
    base = (0.135, 0.44, 0.295)  # ~#22704b
    s.add('<rect width="%d" height="%d" fill="%s"/>' % (W, H, hexc(base)))
    # soft lighter centre
    c = s.radial([(0, (0.19, 0.53, 0.36), 1), (0.5, (0.16, 0.48, 0.325), 0.6), (1, base, 0)],
                 cx=0.5, cy=0.5, r=0.62)
    s.add('<rect width="%d" height="%d" fill="url(#%s)"/>' % (W, H, c))
    # gentle jade mottling (dye variation)
    s.alpha_noise(0, 0, W, H, (0.05, 0.25, 0.16), 1.8, -0.62, "0.0025", 4, 81, opacity=0.34, stitch=True)
    s.alpha_noise(0, 0, W, H, (0.3, 0.62, 0.45), 1.8, -0.7, "0.004", 4, 83, opacity=0.28, stitch=True)
    # woven felt grain: two fine directional noises + isotropic fuzz
    s.add('<g style="mix-blend-mode:soft-light">')
    s.noise_fill(0, 0, W, H, "0.9 0.35", 2, 85,
                 "2.4 0 0 0 -0.7  2.4 0 0 0 -0.7  2.4 0 0 0 -0.7  0 0 0 0 0.35", stitch=True)
    s.noise_fill(0, 0, W, H, "0.35 0.9", 2, 86,
                 "2.4 0 0 0 -0.7  2.4 0 0 0 -0.7  2.4 0 0 0 -0.7  0 0 0 0 0.35", stitch=True)
    s.add('</g>')
    s.noise_fill(0, 0, W, H, "0.7", 3, 87,
                 "0 0 0 0 0.02  0 0 0 0 0.09  0 0 0 0 0.06  1.3 0 0 0 -0.45", stitch=True, opacity=0.35)
    s.noise_fill(0, 0, W, H, "0.06", 3, 88,
                 "0 0 0 0 0.4  0 0 0 0 0.75  0 0 0 0 0.55  1.2 0 0 0 -0.5", stitch=True, opacity=0.12)
    # the faintest edge falloff
    v = s.radial([(0, (0, 0, 0), 0), (0.6, (0, 0, 0), 0), (1, (0, 0, 0), 0.16)], r=0.72)
    s.add('<rect width="%d" height="%d" fill="url(#%s)"/>' % (W, H, v))
    s.dither(0.03, seed=89)
    return s


# ---------------------------------------------------------------- main

IMAGES = {
    "BgTable": bg_table,
    "BgMenu": bg_menu,
    "BgMacau": bg_macau,
    "TableJade": table_jade,
}


def main(argv=None):
    ap = argparse.ArgumentParser(description="Render the Zanvik Cards backdrops.")
    ap.add_argument("--only", nargs="+", choices=sorted(IMAGES), help="render only these images")
    ap.add_argument("--keep", action="store_true", help="keep SVG/PNG intermediates in tools/art/build/")
    args = ap.parse_args(argv)
    for tool in (RSVG, CONVERT):
        if not os.path.exists(tool):
            sys.exit("missing tool: %s" % tool)
    for name in (args.only or list(IMAGES)):
        render(IMAGES[name](), name, keep=args.keep)


if __name__ == "__main__":
    main()
