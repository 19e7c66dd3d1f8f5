#!/usr/bin/env python3
"""Dealer portrait generator for Zanvik Cards.

Run from the repository root:

    python3 tools/art/dealers.py

It regenerates all sixteen dealer portraits (four dealers x four poses) as
512x512 transparent PNGs into resources/images/Dealer_<id>_<pose>.png, with
id in {mei, wei, lan, bao} and pose in {calm, pleased, surprised, blink}.

Only the Python 3 standard library is used.  Each portrait is assembled as SVG
text from shared parts (body, neck, head, hair, accessories) so that every pose
of one dealer is the same drawing; only eyes, brows, cheeks and mouth change.
The SVG is rendered with rsvg-convert.  Scratch SVGs are written to
tools/art/build/dealers/ (git-ignored).

Options:
    --svg-only   write the SVGs but do not render PNGs
    --only ID    render just one dealer (e.g. --only mei)
"""

import math
import os
import subprocess
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT_DIR = os.path.join(ROOT, "resources", "images")
BUILD_DIR = os.path.join(ROOT, "tools", "art", "build", "dealers")
RSVG = "/usr/bin/rsvg-convert"

W = 512
CX = 256          # horizontal centre of the head
EYE_Y = 202       # eye line (about 39% of the height)
EYE_DX = 43       # half distance between the eye centres

POSES = ("calm", "pleased", "surprised", "blink")


# --------------------------------------------------------------------------
# small geometry helpers
# --------------------------------------------------------------------------

def f(v):
    return ("%.1f" % v).rstrip("0").rstrip(".")


def pt(p):
    return "%s %s" % (f(p[0]), f(p[1]))


def mirror(p):
    return (2 * CX - p[0], p[1])


def sym_path(top, segs):
    """Closed path symmetric about x=CX.

    `top` lies on the centre line, `segs` are cubic segments (c1, c2, end) of
    the right-hand half, the last end point lying on the centre line again.
    The left half is produced by mirroring the segments in reverse order.
    """
    d = ["M" + pt(top)]
    for c1, c2, p in segs:
        d.append("C%s %s %s" % (pt(c1), pt(c2), pt(p)))
    starts = [top] + [s[2] for s in segs]
    for i in reversed(range(len(segs))):
        c1, c2, _ = segs[i]
        d.append("C%s %s %s" % (pt(mirror(c2)), pt(mirror(c1)), pt(mirror(starts[i]))))
    d.append("Z")
    return " ".join(d)


def mirror_d(d):
    """Mirror an absolute path made of M/L/C/Q/Z commands about x=CX."""
    out = []
    toks = d.replace(",", " ").split()
    i = 0
    res = []
    while i < len(toks):
        t = toks[i]
        if t[0].isalpha():
            res.append(t[0])
            rest = t[1:]
            if rest:
                toks.insert(i + 1, rest)
            i += 1
            continue
        res.append(float(t))
        i += 1
    # rebuild: numbers come in x,y pairs after a command letter
    expect_x = True
    for tok in res:
        if isinstance(tok, str):
            out.append(tok)
            expect_x = True
        else:
            if expect_x:
                out.append(f(2 * CX - tok))
            else:
                out.append(f(tok))
            expect_x = not expect_x
    return " ".join(out)


def both(d):
    return d + " " + mirror_d(d)


def lighten(hexcol, k):
    """Blend a #rrggbb colour towards white (k>0) or black (k<0)."""
    r, g, b = int(hexcol[1:3], 16), int(hexcol[3:5], 16), int(hexcol[5:7], 16)
    t = 255 if k > 0 else 0
    k = abs(k)
    r, g, b = (round(c + (t - c) * k) for c in (r, g, b))
    return "#%02x%02x%02x" % (r, g, b)


def lin(gid, stops, x1=0, y1=0, x2=0, y2=1, units="objectBoundingBox"):
    s = "".join('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' %
                (o, c, a) for o, c, a in stops)
    return ('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s" '
            'gradientUnits="%s">%s</linearGradient>' % (gid, x1, y1, x2, y2, units, s))


def rad(gid, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, units="objectBoundingBox"):
    s = "".join('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' %
                (o, c, a) for o, c, a in stops)
    fx = cx if fx is None else fx
    fy = cy if fy is None else fy
    return ('<radialGradient id="%s" cx="%s" cy="%s" r="%s" fx="%s" fy="%s" '
            'gradientUnits="%s">%s</radialGradient>' % (gid, cx, cy, r, fx, fy, units, s))


def path(d, fill="none", stroke=None, sw=None, extra=""):
    a = '<path d="%s" fill="%s"' % (d, fill)
    if stroke:
        a += ' stroke="%s" stroke-width="%s" stroke-linecap="round" stroke-linejoin="round"' % (stroke, sw or 2)
    return a + " " + extra + "/>"


# --------------------------------------------------------------------------
# characters
# --------------------------------------------------------------------------

CHARS = {
    "mei": dict(
        skin="#f7d5bd", skin_shade="#e3a98c", skin_line="#b8735a", blush="#ff7f73",
        hair="#2e1f26", hair_light="#6e5262", hair_dark="#120b10", hair_line="#0c0608",
        iris_dark="#4a2414", iris_light="#c0823c", lash="#1e1014", brow="#2e1c20",
        lips="#d0505a", female=True, hw=86, jawx=56, jawy=284, chinw=20, chiny=308,
        eye_w=25, eye_h=21, eye_low=14, iris_r=14.5, brow_y=163, neck=30,
    ),
    "wei": dict(
        skin="#f0c7a4", skin_shade="#d39a78", skin_line="#a8694c", blush="#f2806a",
        hair="#221c21", hair_light="#5e5464", hair_dark="#0d0a0c", hair_line="#080506",
        iris_dark="#301c10", iris_light="#96602e", lash="#1a1012", brow="#1f1619",
        lips="#b85a52", female=False, hw=88, jawx=62, jawy=286, chinw=26, chiny=309,
        eye_w=24, eye_h=18, eye_low=12, iris_r=13.5, brow_y=161, neck=33,
    ),
    "lan": dict(
        skin="#f5d0b6", skin_shade="#dea286", skin_line="#b16f55", blush="#ff7d7a",
        hair="#26181f", hair_light="#624656", hair_dark="#0e080b", hair_line="#080405",
        iris_dark="#1c3a31", iris_light="#5a9a7c", lash="#1a0e12", brow="#2a1a1e",
        lips="#c84656", female=True, hw=84, jawx=54, jawy=283, chinw=19, chiny=307,
        eye_w=25, eye_h=20, eye_low=14, iris_r=14.5, brow_y=164, neck=29,
    ),
    "bao": dict(
        skin="#eebf98", skin_shade="#cf9270", skin_line="#a0623f", blush="#f2766a",
        hair="#b9b5b0", hair_light="#eeebe6", hair_dark="#85807a", hair_line="#5f5a55",
        iris_dark="#3a2416", iris_light="#8e6238", lash="#2a1a14", brow="#8e8984",
        lips="#b0544c", female=False, hw=97, jawx=74, jawy=288, chinw=38, chiny=311,
        eye_w=21, eye_h=16, eye_low=11, iris_r=11.5, brow_y=160, neck=37,
    ),
}


def face_path(c, top=76):
    hw, jx, jy, cw, cy = c["hw"], c["jawx"], c["jawy"], c["chinw"], c["chiny"]
    return sym_path((CX, top), [
        ((CX + hw * 0.62, top), (CX + hw, top + 46), (CX + hw, 186)),
        ((CX + hw, 230), (CX + jx + 10, jy - 22), (CX + jx, jy)),
        ((CX + jx - 14, jy + 16), (CX + cw, cy), (CX, cy)),
    ])


# --------------------------------------------------------------------------
# face features (the only parts that change between poses)
# --------------------------------------------------------------------------

def eye_geom(c, s, pose):
    ex = CX + s * EYE_DX
    ey = EYE_Y
    w = c["eye_w"]
    hu, hl = c["eye_h"], c["eye_low"]
    r = c["iris_r"]
    iy = ey + 1
    if pose == "surprised":
        hu, hl, r = hu * 1.32, hl * 1.35, r * 0.9
        w = w * 1.04
        iy = ey
    elif pose == "pleased":
        hu, hl = hu * 0.8, -hl * 0.42
        iy = ey + 2
    inner = (ex - s * w * 0.95, ey + 3)
    outer = (ex + s * w, ey - 2)
    up = "M%s C%s %s %s" % (pt(inner), pt((ex - s * w * 0.55, ey - hu)),
                            pt((ex + s * w * 0.55, ey - hu * 1.08)), pt(outer))
    low = "C%s %s %s" % (pt((ex + s * w * 0.55, ey + hl)), pt((ex - s * w * 0.5, ey + hl * 1.05)),
                         pt(inner))
    return dict(ex=ex, ey=ey, w=w, hu=hu, hl=hl, r=r, iy=iy, inner=inner, outer=outer,
                up=up, shape=up + " " + low + " Z")


def eye(c, s, pose, uid):
    g = eye_geom(c, s, pose)
    ex, ey, w = g["ex"], g["ey"], g["w"]
    lash = c["lash"]
    out = []
    defs = []
    side = "r" if s > 0 else "l"
    if pose == "blink":
        # closed: a soft downward-curving lash line with a little lid shading
        inner = (ex - s * w * 0.95, ey + 4)
        outer = (ex + s * w * 1.02, ey + 1)
        d = "M%s C%s %s %s" % (pt(inner), pt((ex - s * w * 0.45, ey + 13)),
                               pt((ex + s * w * 0.5, ey + 13)), pt(outer))
        out.append(path("M%s C%s %s %s" % (pt((inner[0], inner[1] - 2)),
                                          pt((ex - s * w * 0.5, ey - 8)),
                                          pt((ex + s * w * 0.5, ey - 9)),
                                          pt((outer[0], outer[1] - 2))) +
                        " C%s %s %s Z" % (pt((ex + s * w * 0.5, ey + 12)),
                                          pt((ex - s * w * 0.45, ey + 12)),
                                          pt((inner[0], inner[1] - 2))),
                        fill=c["skin_shade"], extra='opacity="0.2" filter="url(#blur2)"'))
        out.append(path(d, stroke=lash, sw=4.2))
        if c["female"]:
            for k in range(2):
                t = 0.72 + k * 0.2
                bx = ex + s * w * (t * 1.0)
                by = ey + 12 - k * 3.5
                out.append(path("M%s L%s" % (pt((bx, by)), pt((bx + s * (5 + k), by + 6 - k * 0.5))),
                                stroke=lash, sw=2.2))
        else:
            out.append(path("M%s L%s" % (pt((outer[0], outer[1])), pt((outer[0] + s * 4, outer[1] + 2))),
                            stroke=lash, sw=2.6))
        # crease above the closed lid
        out.append(path("M%s Q%s %s" % (pt((ex - s * w * 0.6, ey - 8)), pt((ex, ey - 14)),
                                       pt((ex + s * w * 0.75, ey - 8))),
                        stroke=c["skin_line"], sw=1.5, extra='opacity="0.35"'))
        return "", "\n".join(out)

    cid = "eye%s%s" % (side, uid)
    defs.append('<clipPath id="%s"><path d="%s"/></clipPath>' % (cid, g["shape"]))
    # sclera
    out.append(path(g["shape"], fill="url(#sclera)"))
    # iris
    r = g["r"]
    iy = g["iy"]
    out.append('<g clip-path="url(#%s)">' % cid)
    out.append('<circle cx="%s" cy="%s" r="%s" fill="url(#iris)" stroke="%s" stroke-width="1.6"/>'
               % (f(ex), f(iy), f(r), c["iris_dark"]))
    out.append('<circle cx="%s" cy="%s" r="%s" fill="#0c0608"/>' % (f(ex), f(iy), f(r * 0.46)))
    # lid shadow across the top of the eye
    out.append('<rect x="%s" y="%s" width="%s" height="%s" fill="url(#lidshadow)"/>'
               % (f(ex - w - 4), f(ey - 30), f(2 * w + 8), f(30)))
    # highlights (light from upper left for both eyes)
    out.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#ffffff"/>'
               % (f(ex - r * 0.38), f(iy - r * 0.4), f(r * 0.34), f(r * 0.27)))
    out.append('<circle cx="%s" cy="%s" r="%s" fill="#ffffff" opacity="0.85"/>'
               % (f(ex + r * 0.42), f(iy + r * 0.42), f(r * 0.13)))
    out.append('<path d="M%s A%s %s 0 0 0 %s" fill="none" stroke="%s" stroke-width="2" opacity="0.55"/>'
               % (pt((ex - r * 0.55, iy + r * 0.62)), f(r * 0.85), f(r * 0.85),
                  pt((ex + r * 0.62, iy + r * 0.5)), lighten(c["iris_light"], 0.35)))
    out.append("</g>")
    # lower lid line (soft)
    inner, outer = g["inner"], g["outer"]
    hl = g["hl"]
    low = "M%s C%s %s %s" % (pt(outer), pt((ex + s * w * 0.55, ey + hl)),
                             pt((ex - s * w * 0.5, ey + hl * 1.05)), pt(inner))
    out.append(path(low, stroke=c["skin_line"], sw=1.6, extra='opacity="0.55"'))
    # upper lash line, thicker towards the outer corner
    out.append(path(g["up"], stroke=lash, sw=4.2))
    hu = g["hu"]
    if c["female"]:
        wing = "M%s C%s %s %s C%s %s %s Z" % (
            pt((ex + s * w * 0.55, ey - hu * 0.95)),
            pt((ex + s * w * 0.95, ey - hu * 0.75)),
            pt((ex + s * w * 1.15, ey - hu * 0.55)),
            pt((ex + s * (w + 9), ey - hu * 0.62 - 2)),
            pt((ex + s * (w + 2), ey - 1)),
            pt((ex + s * w * 0.85, ey - 2)),
            pt((ex + s * w * 0.6, ey - hu * 0.6)))
        out.append(path(wing, fill=lash))
    else:
        out.append(path("M%s L%s" % (pt(outer), pt((outer[0] + s * 3, outer[1] + 1))),
                        stroke=lash, sw=3))
    # eyelid crease
    out.append(path("M%s Q%s %s" % (pt((ex - s * w * 0.55, ey - hu * 0.78 - 5)),
                                   pt((ex + s * w * 0.05, ey - hu * 1.1 - 6)),
                                   pt((ex + s * w * 0.85, ey - hu * 0.68 - 5))),
                    stroke=c["skin_line"], sw=1.6, extra='opacity="%s"' % (0.2 if pose == "pleased" else 0.4)))
    if pose == "pleased":
        # cheeks pushed up under the eye
        out.append(path("M%s Q%s %s" % (pt((ex - s * w * 0.5, ey + 14)), pt((ex + s * 2, ey + 19)),
                                       pt((ex + s * w * 0.75, ey + 11))),
                        stroke=c["skin_line"], sw=1.5, extra='opacity="0.22"'))
    return "\n".join(defs), "\n".join(out)


def brows(c, pose):
    by = c["brow_y"]
    arch = 8
    tilt = 0
    if pose == "surprised":
        by -= 10
        arch = 12
    elif pose == "pleased":
        by -= 3
        arch = 10
        tilt = 2
    out = []
    thick = 6.5 if not c["female"] else 5
    if c is CHARS["bao"]:
        thick = 8
    for s in (1, -1):
        ex = CX + s * EYE_DX
        ia = (ex - s * 23, by + 2 + tilt)
        o = (ex + s * 28, by + 5)
        d = "M%s C%s %s %s C%s %s %s Z" % (
            pt((ia[0], ia[1] - thick * 0.5)),
            pt((ex - s * 6, by - arch - thick * 0.3)),
            pt((ex + s * 16, by - arch + 1)),
            pt(o),
            pt((ex + s * 14, by - arch + thick * 0.7 + 1)),
            pt((ex - s * 6, by - arch * 0.6 + thick * 0.8)),
            pt((ia[0] + s * 1, ia[1] + thick * 0.5)))
        out.append(path(d, fill=c["brow"], stroke=c["brow"], sw=1))
    return "\n".join(out)


def cheeks(c, pose):
    y = 240 if pose != "pleased" else 233
    op = 0.32 if pose != "pleased" else 0.5
    dx = 60 if c is not CHARS["bao"] else 66
    return "\n".join(
        '<ellipse cx="%s" cy="%s" rx="24" ry="13" fill="%s" opacity="%s" filter="url(#blur6)"/>'
        % (f(CX + s * dx), f(y), c["blush"], op) for s in (1, -1))


def nose(c):
    line = c["skin_line"]
    out = [
        # soft shadow on the shaded side of the nose
        path("M262 214 C266 228 270 240 268 250 C264 252 260 252 258 250 C262 240 262 226 262 214 Z",
             fill=c["skin_shade"], extra='opacity="0.55" filter="url(#blur2)"'),
        path("M248 251 C252 255 260 255 265 250", stroke=line, sw=2.2, extra='opacity="0.7"'),
        '<ellipse cx="252" cy="242" rx="3.5" ry="5" fill="#ffffff" opacity="0.35" filter="url(#blur1)"/>',
    ]
    if c is CHARS["bao"]:
        out = [
            path("M263 212 C270 228 274 240 272 252 C266 256 260 256 258 252 C264 240 264 226 263 212 Z",
                 fill=c["skin_shade"], extra='opacity="0.6" filter="url(#blur2)"'),
            path("M244 250 C247 258 253 259 256 256 C259 259 265 258 268 250", stroke=line, sw=2.4,
                 extra='opacity="0.75"'),
            '<ellipse cx="252" cy="244" rx="5" ry="6" fill="#ffffff" opacity="0.3" filter="url(#blur1)"/>',
        ]
    return "\n".join(out)


def mouth(c, pose, uid):
    my = 276 if c is not CHARS["bao"] else 281
    lips = c["lips"]
    dark = "#6e1e28"
    out = []
    defs = ""
    if pose in ("calm", "blink"):
        d = "M%s C%s %s %s" % (pt((CX - 17, my - 2)), pt((CX - 8, my + 6)),
                               pt((CX + 8, my + 6)), pt((CX + 17, my - 2)))
        if c["female"]:
            out.append(path("M%s C%s %s %s C%s %s %s Z" % (
                pt((CX - 12, my + 3)), pt((CX - 6, my + 12)), pt((CX + 6, my + 12)),
                pt((CX + 12, my + 3)), pt((CX + 5, my + 5.5)), pt((CX - 5, my + 5.5)),
                pt((CX - 12, my + 3))), fill=lips, extra='opacity="0.55"'))
        else:
            out.append(path("M%s Q%s %s" % (pt((CX - 7, my + 11)), pt((CX, my + 13)), pt((CX + 7, my + 11))),
                            stroke=c["skin_line"], sw=2, extra='opacity="0.35"'))
        out.append(path(d, stroke=lighten(lips, -0.35), sw=2.8))
        for s in (1, -1):
            out.append(path("M%s Q%s %s" % (pt((CX + s * 16, my - 4)), pt((CX + s * 19, my - 2)),
                                           pt((CX + s * 18, my + 1))),
                            stroke=lighten(lips, -0.35), sw=1.8, extra='opacity="0.6"'))
    elif pose == "pleased":
        shape = "M%s C%s %s %s C%s %s %s Z" % (
            pt((CX - 24, my - 5)), pt((CX - 10, my - 1)), pt((CX + 10, my - 1)), pt((CX + 24, my - 5)),
            pt((CX + 20, my + 20)), pt((CX - 20, my + 20)), pt((CX - 24, my - 5)))
        cid = "mouth" + uid
        defs = '<clipPath id="%s"><path d="%s"/></clipPath>' % (cid, shape)
        out.append(path(shape, fill=dark))
        out.append('<g clip-path="url(#%s)">' % cid)
        out.append('<ellipse cx="%s" cy="%s" rx="16" ry="9" fill="#e0737a"/>' % (f(CX), f(my + 17)))
        out.append(path("M%s C%s %s %s L%s C%s %s %s Z" % (
            pt((CX - 26, my - 8)), pt((CX - 10, my - 4)), pt((CX + 10, my - 4)), pt((CX + 26, my - 8)),
            pt((CX + 24, my + 2)), pt((CX + 10, my + 6)), pt((CX - 10, my + 6)), pt((CX - 24, my + 2))),
            fill="#fffaf4"))
        out.append("</g>")
        out.append(path(shape, stroke=lighten(lips, -0.4), sw=2.4))
        if c["female"]:
            out.append(path("M%s Q%s %s" % (pt((CX - 10, my + 19)), pt((CX, my + 22)), pt((CX + 10, my + 19))),
                            stroke=lips, sw=2.4, extra='opacity="0.45"'))
    else:  # surprised
        out.append('<ellipse cx="%s" cy="%s" rx="8.5" ry="10.5" fill="%s" stroke="%s" stroke-width="2.4"/>'
                   % (f(CX), f(my + 4), dark, lighten(lips, -0.4)))
        out.append('<ellipse cx="%s" cy="%s" rx="5" ry="3.5" fill="#d86a72"/>' % (f(CX), f(my + 10)))
        if c["female"]:
            out.append(path("M%s Q%s %s" % (pt((CX - 8, my + 18)), pt((CX, my + 20)), pt((CX + 8, my + 18))),
                            stroke=lips, sw=2.2, extra='opacity="0.4"'))
    return defs, "\n".join(out)


def bao_face_extras(c, pose):
    """Moustache and friendly wrinkles for the older dealer."""
    out = []
    line = c["skin_line"]
    # smile lines
    for s in (1, -1):
        out.append(path("M%s C%s %s %s" % (pt((CX + s * 22, 250)), pt((CX + s * 34, 262)),
                                          pt((CX + s * 36, 276)), pt((CX + s * 30, 290))),
                        stroke=line, sw=1.8, extra='opacity="0.35"'))
        # crow's feet
        ox = CX + s * (EYE_DX + c["eye_w"] + 6)
        for k, dy in enumerate((-6, 0, 6)):
            out.append(path("M%s L%s" % (pt((ox, EYE_Y + dy * 0.6)), pt((ox + s * 8, EYE_Y + dy * 1.3))),
                            stroke=line, sw=1.4, extra='opacity="0.35"'))
    lift = -2 if pose == "pleased" else (2 if pose == "surprised" else 0)
    m = ("M256 %s C264 %s 280 %s 294 %s C298 %s 296 %s 292 %s C282 %s 270 %s 256 %s Z" %
         (261 + lift, 256 + lift, 255 + lift, 266 + lift * 2, 270 + lift * 2, 275 + lift * 2,
          274 + lift * 2, 272 + lift, 271 + lift, 270 + lift))
    out.append(path(both(m), fill="url(#hair)", stroke=c["hair_line"], sw=1.6))
    for s in (1, -1):
        for k in range(3):
            x0 = CX + s * (8 + k * 9)
            out.append(path("M%s L%s" % (pt((x0, 262 + lift + k * 0.5)), pt((x0 + s * 6, 270 + lift + k))),
                            stroke=c["hair_light"], sw=1.2, extra='opacity="0.6"'))
    return "\n".join(out)


# --------------------------------------------------------------------------
# hair, bodies and accessories (shared by every pose of a dealer)
# --------------------------------------------------------------------------

def hair_fill(extra=""):
    return 'fill="url(#hair)" stroke="url(#hairline)" stroke-width="2.2" stroke-linejoin="round" ' + extra


def rim(d, clip, color, width=6, dx=5, dy=6, op=0.35):
    """Warm rim light along the upper-left edges of a shape."""
    return ('<g clip-path="url(#%s)"><path d="%s" fill="none" stroke="%s" stroke-width="%s" '
            'opacity="%s" transform="translate(%s %s)" filter="url(#blur2)"/></g>'
            % (clip, d, color, width, op, dx, dy))


def strands(ds, color, sw=2, op=0.5):
    return "\n".join(path(d, stroke=color, sw=sw, extra='opacity="%s"' % op) for d in ds)


def mei_hair_back(c):
    out = []
    # bun behind the crown
    out.append('<circle cx="300" cy="76" r="38" %s/>' % hair_fill())
    out.append(strands([
        "M270 70 C280 48 312 44 328 62",
        "M272 88 C290 100 318 96 334 80",
        "M280 60 C296 52 318 58 322 76",
    ], c["hair_light"], 2.5, 0.5))
    out.append('<ellipse cx="290" cy="58" rx="16" ry="7" fill="#ffffff" opacity="0.18" '
               'transform="rotate(-20 290 58)" filter="url(#blur2)"/>')
    # hairpin through the bun
    out.append(path("M244 102 L356 34", stroke="#8a5a18", sw=6))
    out.append(path("M244 102 L356 34", stroke="url(#gold)", sw=4))
    out.append('<circle cx="360" cy="31" r="9" fill="url(#goldr)" stroke="#7a4e12" stroke-width="1.5"/>')
    for k in range(5):
        a = k * 2 * math.pi / 5 - math.pi / 2
        out.append('<circle cx="%s" cy="%s" r="4.2" fill="url(#goldr)" stroke="#7a4e12" stroke-width="1"/>'
                   % (f(360 + 11 * math.cos(a)), f(31 + 11 * math.sin(a))))
    out.append('<circle cx="360" cy="31" r="4" fill="#c0202c" stroke="#6a0c14" stroke-width="1"/>')
    out.append('<circle cx="358.5" cy="29.5" r="1.3" fill="#ffffff" opacity="0.8"/>')
    # tassel
    out.append(path("M366 38 C370 48 372 56 372 64", stroke="#a8781e", sw=2))
    out.append('<circle cx="372" cy="66" r="3.5" fill="#c0202c"/>')
    return "\n".join(out)


def mei_hair_front(c):
    d = ("M168 224 C150 160 168 68 256 62 C344 68 362 160 344 224 "
         "L338 224 C340 196 336 172 326 154 C312 126 282 104 256 100 "
         "C230 104 200 126 186 154 C176 172 172 196 174 224 Z")
    out = ['<path d="%s" %s/>' % (d, hair_fill())]
    out.append('<g clip-path="url(#hairclip)">')
    out.append(strands([
        "M256 102 C246 84 230 74 210 72", "M256 102 C266 84 282 74 302 72",
        "M242 108 C214 112 196 130 186 156", "M270 108 C298 112 316 130 326 156",
        "M230 104 C206 100 184 116 176 140", "M282 104 C306 100 328 116 336 140",
    ], c["hair_dark"], 2.2, 0.7))
    out.append(path("M186 118 C206 84 240 74 256 74 C272 74 306 84 326 118",
                    stroke=c["hair_light"], sw=9, extra='opacity="0.6" filter="url(#blur3)"'))
    out.append("</g>")
    # face-framing strands
    lock = "M330 150 C348 190 352 240 342 282 C338 294 328 296 332 284 C340 244 334 196 320 160 Z"
    out.append('<path d="%s" %s/>' % (both(lock), hair_fill()))
    return "\n".join(out), d


def wei_hair_front(c):
    d = ("M170 214 C160 180 158 140 172 110 C184 76 220 54 250 50 "
         "C270 36 326 32 354 60 C372 80 370 112 362 134 "
         "C364 160 358 186 352 204 L348 226 C345 210 343 180 338 162 "
         "C334 170 326 172 322 166 C300 156 272 136 248 108 C238 124 218 136 198 142 "
         "C186 160 180 190 178 210 L174 226 C172 222 171 218 170 214 Z")
    out = ['<path d="%s" %s/>' % (d, hair_fill())]
    out.append('<g clip-path="url(#hairclip)">')
    out.append(strands([
        "M246 110 C258 80 300 66 346 90", "M262 122 C286 96 322 92 356 118",
        "M290 140 C312 122 338 124 358 146", "M246 108 C232 82 208 76 182 96",
        "M236 120 C216 112 196 118 178 136",
    ], c["hair_dark"], 2.4, 0.75))
    out.append(path("M200 96 C228 68 276 62 318 74", stroke=c["hair_light"], sw=10,
                    extra='opacity="0.5" filter="url(#blur3)"'))
    out.append(path("M262 104 C284 90 318 92 342 108", stroke=c["hair_light"], sw=5,
                    extra='opacity="0.35" filter="url(#blur2)"'))
    out.append("</g>")
    # parting line
    out.append(path("M246 108 C240 90 238 72 240 58", stroke=c["hair_dark"], sw=2, extra='opacity="0.8"'))
    return "\n".join(out), d


def lan_hair_back(c):
    d = ("M256 60 C346 60 378 130 376 212 C374 290 388 360 410 430 C400 442 384 446 372 438 "
         "C358 446 336 444 320 432 L192 432 C176 444 154 446 140 438 C128 446 112 442 102 430 C124 360 138 290 136 212 C134 130 166 60 256 60 Z")
    out = ['<path d="%s" %s/>' % (d, hair_fill())]
    out.append('<path d="M160 260 L352 260 L352 330 C330 340 182 340 160 330 Z" fill="%s" opacity="0.55" '
               'filter="url(#blur6)"/>' % c["hair_dark"])
    return "\n".join(out)


def lan_hair_front(c):
    # straight-cut bangs with a soft scallop
    edge = []
    xs = [336, 310, 284, 256, 228, 202, 176]
    y0 = 150
    path_d = "M160 216 C152 130 186 64 256 64 C326 64 360 130 352 216 L344 216 C344 190 342 168 338 %d " % (y0 - 2)
    prev = (338, y0 - 2)
    for i in range(1, len(xs)):
        x0, x1 = xs[i - 1], xs[i]
        mid = (x0 + x1) / 2
        edge.append("Q%s %s %s %s" % (f(mid), f(y0 + 6), f(x1), f(y0)))
    path_d += "L336 %d " % y0 + " ".join(edge)
    path_d += " L174 %d C170 168 168 190 168 216 Z" % (y0 - 2)
    out = ['<path d="%s" %s/>' % (path_d, hair_fill())]
    out.append('<g clip-path="url(#hairclip)">')
    sl = []
    for x in (190, 214, 238, 262, 286, 310, 330):
        sl.append("M%s 90 C%s 110 %s 130 %s 150" % (f(256 + (x - 256) * 0.6), f(256 + (x - 256) * 0.8),
                                                 f(x), f(x)))
    out.append(strands(sl, c["hair_dark"], 2.2, 0.7))
    out.append(path("M184 116 C210 88 240 80 256 80 C272 80 302 88 328 116", stroke=c["hair_light"],
                    sw=10, extra='opacity="0.65" filter="url(#blur3)"'))
    out.append("</g>")
    # long locks falling in front of the shoulders
    lock = ("M352 160 C370 200 372 260 376 320 C380 370 392 400 404 424 C388 430 372 426 362 416 "
            "C356 380 356 330 352 280 C350 240 346 200 336 168 Z")
    out.append('<path d="%s" %s/>' % (both(lock), hair_fill()))
    out.append(strands([
        "M358 190 C364 250 366 330 382 410", "M150 190 C144 250 142 330 128 410",
    ], c["hair_light"], 3, 0.35))
    return "\n".join(out), path_d


def bao_hair_front(c):
    d = ("M160 236 C148 174 166 84 256 70 C346 84 364 174 352 236 "
         "L346 236 C346 204 344 176 334 150 C324 124 306 114 290 118 "
         "C278 108 236 108 224 118 C208 114 190 124 180 150 "
         "C170 176 168 204 168 236 Z")
    out = ['<path d="%s" %s/>' % (d, hair_fill())]
    out.append('<g clip-path="url(#hairclip)">')
    out.append(strands([
        "M226 118 C238 96 272 90 300 104", "M214 120 C222 96 250 86 280 88",
        "M184 146 C192 120 210 104 236 96", "M330 146 C322 120 306 106 284 98",
        "M176 190 C178 170 184 154 196 140", "M338 190 C336 170 330 154 318 140",
    ], c["hair_dark"], 2.4, 0.6))
    out.append(path("M190 120 C216 90 260 82 300 88", stroke="#ffffff", sw=10,
                    extra='opacity="0.45" filter="url(#blur3)"'))
    out.append("</g>")
    return "\n".join(out), d


def torso_path(wide=0):
    sh = 206 + wide
    return sym_path((CX, 332), [
        ((CX + 40, 332), (CX + 90, 336), (CX + 140 + wide * 0.3, 354)),
        ((CX + sh - 26, 368), (CX + sh - 6, 384), (CX + sh, 410)),
        ((CX + sh + 8, 440), (CX + 252, 484), (CX + 258, 512)),
        ((CX + 256, 512), (CX, 512), (CX, 512)),
    ])


def stand_collar(fill, trim, line, gap=4):
    """Mandarin stand collar around the neck, with piping."""
    half = ("M%s 338 C240 336 228 330 220 316 L214 320 C209 334 212 346 222 352 "
            "C234 360 246 365 %s 365 C%s 356 %s 346 %s 338 Z" %
            (f(CX - gap), f(CX - gap), f(CX - gap + 3), f(CX - gap + 2), f(CX - gap)))
    out = [path(both(half), fill=fill, stroke=line, sw=2)]
    pip = ("M%s 340 C240 338 228 332 220 318 M222 352 C234 360 246 364 %s 364" % (f(CX - gap - 1), f(CX - gap - 1)))
    out.append(path(both(pip), stroke=trim, sw=3))
    # inner back of the collar visible behind the neck
    return "\n".join(out)


def body_mei(c):
    out = []
    out.append(path(torso_path(WIDE["mei"]), fill="url(#cloth)", stroke="#5a0e16", sw=2.5))
    out.append('<g clip-path="url(#torsoclip)">')
    # subtle cloud embroidery on the shoulders
    for row in range(7):
        for col in range(11):
            x = 10 + col * 50 + (25 if row % 2 else 0)
            y = 362 + row * 26
            out.append('<path d="M%d %d l7 -7 l7 7 l-7 7 Z" fill="none" stroke="#ffce6a" stroke-width="1.3" '
                       'opacity="0.16"/>' % (x - 7, y))
            out.append('<circle cx="%d" cy="%d" r="1.6" fill="#ffce6a" opacity="0.25"/>' % (x, y))
    # shoulder seams with gold piping
    for s in (1, -1):
        out.append(path("M%s 348 C%s 380 %s 440 %s 512" % (f(CX + s * 120), f(CX + s * 134), f(CX + s * 140),
                                                        f(CX + s * 142)),
                        stroke="#5a0e16", sw=3, extra='opacity="0.3"'))
    out.append(path("M70 400 C150 360 362 360 442 400", stroke="#ffffff", sw=18,
                    extra='opacity="0.12" filter="url(#blur8)"'))
    out.append("</g>")
    # front opening with gold piping
    out.append(path("M256 362 L256 512", stroke="#5a0e16", sw=3))
    out.append(path("M252 364 L252 512 M260 364 L260 512", stroke="url(#goldv)", sw=2.6))
    for y in (398, 446):
        out.append(frog(CX, y))
    return "\n".join(out)


def frog(x, y, scale=1.0):
    """A small gold knotted frog button."""
    s = scale
    out = []
    for k in (1, -1):
        out.append(path("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s" % (
            f(x + k * 3 * s), f(y), f(x + k * 8 * s), f(y - 9 * s), f(x + k * 20 * s), f(y - 8 * s),
            f(x + k * 18 * s), f(y), f(x + k * 20 * s), f(y + 8 * s), f(x + k * 8 * s), f(y + 9 * s),
            f(x + k * 3 * s), f(y)), stroke="#7a4e12", sw=4.6 * s))
        out.append(path("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s" % (
            f(x + k * 3 * s), f(y), f(x + k * 8 * s), f(y - 9 * s), f(x + k * 20 * s), f(y - 8 * s),
            f(x + k * 18 * s), f(y), f(x + k * 20 * s), f(y + 8 * s), f(x + k * 8 * s), f(y + 9 * s),
            f(x + k * 3 * s), f(y)), stroke="#f0c558", sw=2.6 * s))
    out.append('<circle cx="%s" cy="%s" r="%s" fill="url(#goldr)" stroke="#7a4e12" stroke-width="1.2"/>'
               % (f(x), f(y), f(4.5 * s)))
    return "\n".join(out)


def vest_body(c, vest, vest_dark, tie_kind, wide=0):
    out = []
    out.append(path(torso_path(wide), fill="url(#shirt)", stroke="#8a8078", sw=2.2))
    # vest halves
    half = ("M222 340 C200 342 180 346 %s 350 C%s 392 %s 450 %s 512 L256 512 L256 482 "
            "C248 440 238 398 230 362 Z" % (f(CX - 98 - wide), f(CX - 88 - wide), f(CX - 92 - wide),
                                           f(CX - 112 - wide)))
    out.append('<g clip-path="url(#torsoclip)">')
    # shirt folds
    out.append(path(both("M%s 350 C%s 392 %s 450 %s 512" % (f(CX - 110 - wide), f(CX - 100 - wide),
                                                          f(CX - 104 - wide), f(CX - 124 - wide))),
                    stroke="#9c9086", sw=16, extra='opacity="0.55" filter="url(#blur6)"'))
    out.append(path(both("M40 420 C60 400 90 386 120 380"), stroke="#ffffff", sw=12,
                    extra='opacity="0.6" filter="url(#blur6)"'))
    out.append(path(both("M%s 420 C%s 450 %s 480 %s 512" % (f(CX - 150 - wide), f(CX - 142 - wide),
                                                          f(CX - 144 - wide), f(CX - 150 - wide))),
                    stroke="#b9b0a6", sw=2.5, extra='opacity="0.5" filter="url(#blur1)"'))
    out.append(path(both(half), fill="url(#vest)", stroke=vest_dark, sw=2.2))
    out.append(path(both("M226 364 C236 402 246 442 256 484"), stroke="#d9ab45", sw=2.4, extra='opacity="0.9"'))
    out.append(path(both("M%s 352 C%s 394 %s 452 %s 512" % (f(CX - 96 - wide), f(CX - 86 - wide),
                                                           f(CX - 90 - wide), f(CX - 110 - wide))),
                    stroke="#d9ab45", sw=2, extra='opacity="0.7"'))
    out.append(path("M%s 404 C%s 396 %s 396 %s 404" % (f(CX - 196), f(CX - 160), f(CX - 120), f(CX - 96)),
                    stroke="#ffffff", sw=14, extra='opacity="0.12" filter="url(#blur6)"'))
    # pocket welt
    out.append(path(both("M182 448 L212 444"), stroke=vest_dark, sw=3))
    out.append(path(both("M182 446 L212 442"), stroke=lighten(vest, 0.25), sw=1.2, extra='opacity="0.6"'))
    out.append("</g>")
    # shirt placket + buttons between the lapels
    out.append(path("M256 372 L256 484", stroke="#c9c0b6", sw=1.5))
    out.append('<circle cx="256" cy="392" r="2.6" fill="#ffffff" stroke="#a89e94" stroke-width="1"/>')
    for y in (470, 500):
        out.append('<circle cx="262" cy="%d" r="4.5" fill="url(#goldr)" stroke="#6a4210" stroke-width="1"/>' % y)
    return "\n".join(out)


def vest_collar(tie_kind):
    out = []
    # shirt collar wings
    wing = "M254 350 L224 324 C219 340 224 360 234 378 Z"
    out.append(path(both(wing), fill="url(#collar)", stroke="#9a9088", sw=2))
    # bow tie
    tie, tie_dark = tie_kind
    bw = "M250 350 C240 338 226 336 222 342 C219 350 220 360 224 366 C230 370 242 364 250 358 Z"
    out.append(path(both(bw), fill="url(#tie)", stroke=tie_dark, sw=2))
    out.append(path(both("M244 350 C236 346 230 346 228 350"), stroke=tie_dark, sw=1.5, extra='opacity="0.6"'))
    out.append('<rect x="248" y="346" width="16" height="15" rx="4" fill="url(#tie)" stroke="%s" stroke-width="2"/>'
               % tie_dark)
    out.append('<rect x="251" y="348" width="6" height="4" rx="2" fill="#ffffff" opacity="0.4"/>')
    return "\n".join(out)


def body_wei(c):
    return vest_body(c, "#2a2a30", "#050507", None)


def body_bao(c):
    out = vest_body(c, "#7a1e30", "#3a0812", None, wide=WIDE["bao"])
    # watch chain
    out += "\n" + path("M180 470 C200 490 230 492 256 480", stroke="#7a5210", sw=3.5)
    out += "\n" + path("M180 470 C200 490 230 492 256 480", stroke="#f0c558", sw=2,
                       extra='stroke-dasharray="3 2"')
    return out


def body_lan(c):
    out = []
    out.append(path(torso_path(WIDE["lan"]), fill="url(#cloth)", stroke="#0a3a2c", sw=2.5))
    out.append('<g clip-path="url(#torsoclip)">')
    # faint woven pattern
    for row in range(6):
        for col in range(12):
            x = 20 + col * 44 + (22 if row % 2 else 0)
            y = 390 + row * 28
            out.append('<circle cx="%d" cy="%d" r="6" fill="none" stroke="#9fe0c4" stroke-width="1.4" '
                       'opacity="0.16"/>' % (x, y))
    out.append(path("M70 400 C150 360 362 360 442 400", stroke="#ffffff", sw=18,
                    extra='opacity="0.13" filter="url(#blur8)"'))
    # diagonal qipao opening
    d = "M252 364 C238 384 206 396 176 402 C160 406 148 416 142 430"
    out.append(path(d, stroke="#06271d", sw=5, extra='opacity="0.6"'))
    out.append(path(d, stroke="url(#goldv)", sw=3))
    out.append("</g>")
    out.append(frog(214, 394, 0.8))
    return "\n".join(out)


def earring_lan(c):
    out = []
    for s in (1, -1):
        x = CX + s * (c["hw"] + 5)
        out.append('<circle cx="%s" cy="252" r="3.6" fill="url(#goldr)" stroke="#6a4210" stroke-width="1"/>'
                   % f(x))
        out.append(path("M%s 255 L%s 262" % (f(x), f(x)), stroke="#c8962e", sw=1.6))
        out.append(path("M%s 262 C%s 266 %s 272 %s 276 C%s 272 %s 266 %s 262 Z" % (
            f(x), f(x + 5), f(x + 5), f(x), f(x - 5), f(x - 5), f(x)),
            fill="#2fb08a", stroke="#0e5a44", sw=1.2))
        out.append('<circle cx="%s" cy="267" r="1.4" fill="#ffffff" opacity="0.8"/>' % f(x - 1.5))
    return "\n".join(out)


def earring_mei(c):
    return "\n".join('<circle cx="%s" cy="252" r="3.8" fill="#fff8ee" stroke="#c8a870" stroke-width="1"/>'
                     % f(CX + s * (c["hw"] + 5)) for s in (1, -1))


def glasses_bao(c):
    out = []
    for s in (1, -1):
        ex = CX + s * EYE_DX
        out.append('<rect x="%s" y="%s" width="56" height="44" rx="18" fill="#dff2ff" fill-opacity="0.10" '
                   'stroke="#6a4a20" stroke-width="4"/>' % (f(ex - 28), f(EYE_Y - 22)))
        out.append('<rect x="%s" y="%s" width="56" height="44" rx="18" fill="none" stroke="#d9ab45" '
                   'stroke-width="1.6" opacity="0.8"/>' % (f(ex - 28), f(EYE_Y - 22)))
        out.append(path("M%s %s L%s %s" % (f(ex - 14), f(EYE_Y + 14), f(ex + 2), f(EYE_Y - 16)),
                        stroke="#ffffff", sw=4, extra='opacity="0.25"'))
        # temple arms to the ears
        out.append(path("M%s %s L%s %s" % (f(ex + s * 28), f(EYE_Y - 6), f(CX + s * (c["hw"] + 2)), f(EYE_Y - 2)),
                        stroke="#6a4a20", sw=3.5))
    out.append(path("M%s %s Q256 %s %s %s" % (f(CX - EYE_DX + 28), f(EYE_Y - 6), f(EYE_Y - 14),
                                             f(CX + EYE_DX - 28), f(EYE_Y - 6)), stroke="#6a4a20", sw=3.5))
    return "\n".join(out)


# --------------------------------------------------------------------------
# assembly
# --------------------------------------------------------------------------

WIDE = {"mei": -10, "lan": -14, "wei": 0, "bao": 10}

BODY_COLORS = {
    "mei": ("#d8343a", "#8e1620", "#5a0e16"),
    "lan": ("#2aa07e", "#1f8a6a", "#0f4e3c"),
}


def common_defs(c, cid):
    skin, shade = c["skin"], c["skin_shade"]
    d = [
        '<filter id="blur1" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation="1"/></filter>',
        '<filter id="blur2" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation="2"/></filter>',
        '<filter id="blur3" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation="3"/></filter>',
        '<filter id="blur6" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation="6"/></filter>',
        '<filter id="blur8" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation="8"/></filter>',
        rad("skin", [(0, lighten(skin, 0.25), 1), (0.55, skin, 1), (1, shade, 1)], cx=0.4, cy=0.38, r=0.7),
        lin("neck", [(0, lighten(shade, -0.12), 1), (0.45, shade, 1), (1, skin, 1)]),
        rad("ear", [(0, lighten(shade, 0.1), 1), (1, skin, 1)], cx=0.6, cy=0.5, r=0.6),
        rad("hair", [(0, c["hair_light"], 1), (0.45, c["hair"], 1), (1, c["hair_dark"], 1)],
            cx=0.38, cy=0.22, r=0.85),
        lin("hairline", [(0, c["hair_line"], 1), (1, c["hair_line"], 1)]),
        lin("sclera", [(0, "#dcc6c0", 1), (0.45, "#fffaf6", 1), (1, "#ffffff", 1)]),
        rad("iris", [(0, lighten(c["iris_light"], 0.15), 1), (0.55, c["iris_light"], 1), (1, c["iris_dark"], 1)],
            cx=0.5, cy=0.7, r=0.7),
        lin("lidshadow", [(0, "#2a1410", 0.65), (0.6, "#2a1410", 0.25), (1, "#2a1410", 0)]),
        lin("gold", [(0, "#fff0b0", 1), (0.4, "#e8b64a", 1), (1, "#9a6a1c", 1)]),
        lin("goldv", [(0, "#ffe08a", 1), (0.5, "#d9a53c", 1), (1, "#a8781e", 1)]),
        rad("goldr", [(0, "#fff4c0", 1), (0.5, "#e8b64a", 1), (1, "#8a5a14", 1)], cx=0.35, cy=0.3, r=0.75),
        rad("shirt", [(0, "#ffffff", 1), (0.5, "#f1ece6", 1), (0.85, "#d6cdc3", 1), (1, "#b8ada2", 1)],
            cx=0.45, cy=0.2, r=0.75),
        lin("collar", [(0, "#ffffff", 1), (1, "#e2dbd2", 1)]),
        '<clipPath id="faceclip"><path d="%s"/></clipPath>' % face_path(c),
    ]
    if cid in BODY_COLORS:
        hi, mid, lo = BODY_COLORS[cid]
        d.append(lin("cloth", [(0, hi, 1), (0.45, mid, 1), (1, lo, 1)], x1=0.15, y1=0, x2=0.75, y2=1))
        d.append(lin("collarfill", [(0, hi, 1), (1, mid, 1)]))
    if cid == "wei":
        d.append(lin("vest", [(0, "#3c3c44", 1), (0.5, "#1f1f25", 1), (1, "#0b0b0e", 1)], x1=0.2, y1=0, x2=0.8, y2=1))
        d.append(lin("tie", [(0, "#ea4a52", 1), (0.5, "#c41e2a", 1), (1, "#7a0c16", 1)]))
    if cid == "bao":
        d.append(lin("vest", [(0, "#a43246", 1), (0.5, "#7a1e30", 1), (1, "#48101c", 1)], x1=0.2, y1=0, x2=0.8, y2=1))
        d.append(lin("tie", [(0, "#fff0a8", 1), (0.45, "#e2b445", 1), (1, "#946414", 1)]))
    return d


def build(cid, pose):
    c = CHARS[cid]
    uid = "_" + cid + "_" + pose
    defs = common_defs(c, cid)
    layers = []

    wide = WIDE.get(cid, 0)
    defs.append('<clipPath id="torsoclip"><path d="%s"/></clipPath>' % torso_path(wide))

    # --- back hair
    if cid == "mei":
        layers.append(mei_hair_back(c))
    elif cid == "lan":
        layers.append(lan_hair_back(c))

    # --- neck
    n = c["neck"]
    neck = "M%s 262 L%s 262 L%s 366 C%s 372 %s 372 %s 366 Z" % (
        f(CX - n), f(CX + n), f(CX + n + 2), f(CX + 20), f(CX - 20), f(CX - n - 2))
    defs.append('<clipPath id="neckclip"><path d="%s"/></clipPath>' % neck)
    layers.append(path(neck, fill="url(#neck)", stroke=c["skin_line"], sw=2))
    layers.append('<g clip-path="url(#neckclip)"><path d="%s" fill="%s" opacity="0.55" '
                  'transform="translate(0 16)" filter="url(#blur6)"/></g>'
                  % (face_path(c), lighten(c["skin_shade"], -0.2)))

    # --- body
    layers.append({"mei": body_mei, "wei": body_wei, "lan": body_lan, "bao": body_bao}[cid](c))

    layers.append(rim(torso_path(wide), "torsoclip", "#fff0d0", width=8, dx=6, dy=7, op=0.3))

    # --- collars that wrap the neck
    if cid == "wei":
        layers.append(vest_collar(("#c8202c", "#6a0a12")))
    elif cid == "bao":
        layers.append(vest_collar(("#e2b445", "#7a5210")))
    if cid == "mei":
        layers.append(stand_collar("url(#collarfill)", "url(#goldv)", "#5a0e16"))
        layers.append(frog(CX, 352, 0.55))
    elif cid == "lan":
        layers.append(stand_collar("url(#collarfill)", "url(#goldv)", "#0a3a2c", gap=3))
        layers.append(frog(CX, 352, 0.55))

    # --- ears
    hw = c["hw"]
    for s in (1, -1):
        ex = CX + s * (hw - 4)
        ear = "M%s 194 C%s 180 %s 206 %s 230 C%s 246 %s 254 %s 248 Z" % (
            f(ex), f(ex + s * 20), f(ex + s * 26), f(ex + s * 17), f(ex + s * 13), f(ex + s * 4), f(ex - s * 2))
        layers.append(path(ear, fill="url(#ear)", stroke=c["skin_line"], sw=2))
        layers.append(path("M%s 204 C%s 200 %s 214 %s 226 C%s 232 %s 236 %s 236" % (
            f(ex + s * 5), f(ex + s * 14), f(ex + s * 16), f(ex + s * 11), f(ex + s * 9), f(ex + s * 6),
            f(ex + s * 4)), stroke=c["skin_line"], sw=1.8, extra='opacity="0.55"'))

    # --- face
    fp = face_path(c)
    layers.append(path(fp, fill="url(#skin)", stroke=c["skin_line"], sw=2.2))
    layers.append('<g clip-path="url(#faceclip)">')
    # form shadow on the right side and under the jaw
    layers.append(path("M%s 120 C%s 200 %s 260 %s 300 L%s 330 L%s 100 Z" % (
        f(CX + hw - 8), f(CX + hw - 16), f(CX + hw - 28), f(CX + 40), f(CX + hw + 20), f(CX + hw + 20)),
        fill=c["skin_shade"], extra='opacity="0.45" filter="url(#blur8)"'))
    layers.append('<path d="%s" fill="none" stroke="#fff4e4" stroke-width="6" opacity="0.35" '
                  'transform="translate(5 3)" filter="url(#blur3)"/>' % fp)
    # warm bounce light on the left cheek
    layers.append('<ellipse cx="%s" cy="215" rx="30" ry="50" fill="#fff2e0" opacity="0.25" '
                  'filter="url(#blur8)"/>' % f(CX - hw + 20))
    layers.append("</g>")

    # --- face features
    fd = []
    fl = []
    layers.append(cheeks(c, pose))
    layers.append(nose(c))
    for s in (1, -1):
        dd, ll = eye(c, s, pose, uid)
        fd.append(dd)
        fl.append(ll)
    defs.extend(fd)
    layers.extend(fl)
    if cid != "lan":
        layers.append(brows(c, pose))
    md, ml = mouth(c, pose, uid)
    defs.append(md)
    if cid == "bao":
        layers.append(ml)
        layers.append(bao_face_extras(c, pose))
    else:
        layers.append(ml)

    # --- front hair (with soft shadow cast on the forehead)
    front, hair_d = {"mei": mei_hair_front, "wei": wei_hair_front,
                     "lan": lan_hair_front, "bao": bao_hair_front}[cid](c)
    defs.append('<clipPath id="hairclip"><path d="%s"/></clipPath>' % hair_d)
    layers.append('<g clip-path="url(#faceclip)"><path d="%s" fill="%s" opacity="0.5" '
                  'transform="translate(3 7)" filter="url(#blur3)"/></g>'
                  % (hair_d, lighten(c["skin_shade"], -0.25)))
    layers.append(front)
    rc = "#ffd8a8" if cid != "bao" else "#ffffff"
    defs.append(lin("rimgrad", [(0, rc, 1), (0.6, rc, 1), (1, rc, 0)], 0, 30, 0, 140, units="userSpaceOnUse"))
    layers.append(rim(hair_d, "hairclip", "url(#rimgrad)", op=0.35 if cid != "bao" else 0.55))

    if cid == "lan":
        layers.append('<g opacity="0.85">%s</g>' % brows(c, pose))

    # --- accessories
    if cid == "lan":
        layers.append(earring_lan(c))
    elif cid == "mei":
        layers.append(earring_mei(c))
    elif cid == "bao":
        layers.append(glasses_bao(c))

    svg = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
           '<defs>\n%s\n</defs>\n%s\n</svg>\n' % (W, W, W, W, "\n".join(x for x in defs if x),
                                                 "\n".join(x for x in layers if x)))
    return svg


def main(argv):
    svg_only = "--svg-only" in argv
    only = None
    if "--only" in argv:
        only = argv[argv.index("--only") + 1]
    os.makedirs(BUILD_DIR, exist_ok=True)
    os.makedirs(OUT_DIR, exist_ok=True)
    for cid in CHARS:
        if only and cid != only:
            continue
        for pose in POSES:
            name = "Dealer_%s_%s" % (cid, pose)
            svg_file = os.path.join(BUILD_DIR, name + ".svg")
            with open(svg_file, "w") as fh:
                fh.write(build(cid, pose))
            if svg_only:
                continue
            png = os.path.join(OUT_DIR, name + ".png")
            subprocess.run([RSVG, "-w", str(W), "-h", str(W), "-f", "png", "-o", png, svg_file], check=True)
            print("wrote", os.path.relpath(png, ROOT), os.path.getsize(png), "bytes")


if __name__ == "__main__":
    main(sys.argv[1:])
