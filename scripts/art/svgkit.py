"""Shared SVG helpers for Kirra's picture scripts: numbers, documents, gradients, shapes, suits."""
import math


def n(x):
    """A number as short SVG text."""
    text = f"{x:.2f}".rstrip("0").rstrip(".")
    return "0" if text == "-0" else text


def svg(width, height, body, defs=""):
    head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{n(width)}" height="{n(height)}" '
            f'viewBox="0 0 {n(width)} {n(height)}">\n')
    return head + (f"<defs>\n{defs}</defs>\n" if defs else "") + body + "</svg>\n"


def linear(gid, x1, y1, x2, y2, stops):
    """A gradient in user space; stops are (offset, colour) or (offset, colour, opacity)."""
    return (f'<linearGradient id="{gid}" gradientUnits="userSpaceOnUse" x1="{n(x1)}" y1="{n(y1)}" '
            f'x2="{n(x2)}" y2="{n(y2)}">{stop_list(stops)}</linearGradient>\n')


def radial(gid, cx, cy, rx, ry, stops):
    """An elliptical gradient in user space."""
    return (f'<radialGradient id="{gid}" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="1" '
            f'gradientTransform="translate({n(cx)} {n(cy)}) scale({n(rx)} {n(ry)})">'
            f'{stop_list(stops)}</radialGradient>\n')


def stop_list(stops):
    out = ""
    for s in stops:
        opacity = f' stop-opacity="{n(s[2])}"' if len(s) > 2 else ""
        out += f'<stop offset="{n(s[0])}" stop-color="{s[1]}"{opacity}/>'
    return out


def rect(x, y, w, h, rx=0, **attrs):
    return (f'<rect x="{n(x)}" y="{n(y)}" width="{n(w)}" height="{n(h)}"'
            + (f' rx="{n(rx)}"' if rx else "") + attributes(attrs) + "/>\n")


def path(d, **attrs):
    return f'<path d="{d}"{attributes(attrs)}/>\n'


def attributes(attrs):
    return "".join(f' {k.replace("_", "-")}="{v if isinstance(v, str) else n(v)}"'
                   for k, v in attrs.items())


def write(folder, name, text):
    folder.mkdir(parents=True, exist_ok=True)
    (folder / f"{name}.svg").write_text(text)


# ---------------------------------------------------------------- geometry helpers

def clip_segment(x1, y1, x2, y2, box):
    """Liang-Barsky: the part of a segment inside box (left, top, right, bottom), or None."""
    left, top, right, bottom = box
    dx, dy = x2 - x1, y2 - y1
    t0, t1 = 0.0, 1.0
    for p, q in ((-dx, x1 - left), (dx, right - x1), (-dy, y1 - top), (dy, bottom - y1)):
        if p == 0:
            if q < 0:
                return None
            continue
        t = q / p
        if p < 0:
            t0 = max(t0, t)
        else:
            t1 = min(t1, t)
        if t0 > t1:
            return None
    return x1 + t0 * dx, y1 + t0 * dy, x1 + t1 * dx, y1 + t1 * dy


def segments_path(segments, box):
    d = []
    for seg in segments:
        c = clip_segment(*seg, box)
        if c and (abs(c[2] - c[0]) + abs(c[3] - c[1])) > 0.05:
            d.append(f"M{n(c[0])} {n(c[1])}L{n(c[2])} {n(c[3])}")
    return "".join(d)


def star(cx, cy, outer, inner, points=8, turn=-90):
    d = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(turn + i * 180 / points)
        d.append(f"{'M' if i == 0 else 'L'}{n(cx + r * math.cos(a))} {n(cy + r * math.sin(a))}")
    return "".join(d) + "Z"


# ---------------------------------------------------------------- suits (drawn in a 100 x 100 box)

SUIT_PATHS = {
    "heart": "M50 92C22 68 5 50 5 31C5 16 16 6 29 6C39 6 46 12 50 22C54 12 61 6 71 6"
             "C84 6 95 16 95 31C95 50 78 68 50 92Z",
    "diamond": "M50 3Q64 31 91 50Q64 69 50 97Q36 69 9 50Q36 31 50 3Z",
    "spade": "M50 5C40 22 8 38 8 59C8 72 18 80 30 80C38 80 44 76 47 70C46 81 42 88 33 95H67"
             "C58 88 54 81 53 70C56 76 62 80 70 80C82 80 92 72 92 59C92 38 60 22 50 5Z",
    "club": "M50 9A18 18 0 0 0 38.5 40.8A18 18 0 1 0 46.5 68C45.5 80 42 88 33 95H67"
            "C58 88 54.5 80 53.5 68A18 18 0 1 0 61.5 40.8A18 18 0 0 0 50 9Z",
}
RED_SUITS = ("heart", "diamond")
SUIT_HIGHLIGHTS = {"heart": (27, 26, 11), "diamond": (38, 36, 6), "club": (43, 22, 7),
                   "spade": (28, 56, 9)}  # centre and radius in the 100 x 100 box


def suit_shape(suit, x, y, size, fill, stroke=None, stroke_width=0):
    scale = size / 100
    extra = f' stroke="{stroke}" stroke-width="{n(stroke_width / scale)}" stroke-linejoin="round"' \
        if stroke else ""
    return (f'<g transform="translate({n(x)} {n(y)}) scale({n(scale)})">'
            f'<path d="{SUIT_PATHS[suit]}" fill="{fill}"{extra}/></g>\n')
