"""The owner-drawn button's pieces: left end, right end and a middle strip per height class.

"R" pieces carry the red gradient whose rows the button also draws as lines in its middle, so
they are read from the C++ table. "Q" pieces are the rounder, glossy alternative style; their
dark outline and white glint are far from red, which the alternative recolouring leaves alone. Everything is
drawn in red tones: the button recolours the pieces into its other schemes.
"""
import pathlib
import re

from svgkit import *  # noqa: F401,F403

GRADIENTS = pathlib.Path(__file__).resolve().parents[2] / "table" / "button_gradients.inc"
CLASSES = {29: 8, 44: 13, 59: 17}  # piece height: end width
MIDDLE_WIDTH = 4
EDGE = "#800000"
OUTLINE = "#2a2a2a"


def gradient_rows():
    """{piece height: [colour, ...]} from the button's own table."""
    text = GRADIENTS.read_text()
    tables = {}
    for block in re.findall(r"std::array<QRgb, (\d+)> \w+ = \{([^}]*)\}", text):
        tables[int(block[0])] = ["#" + v.lower() for v in re.findall(r"0x([0-9A-Fa-f]{6})", block[1])]
    return tables


def row_gradient(gid, rows):
    """Hard stops at every pixel row, so the rendered rows equal the table's. The offsets need
    more digits than svgkit writes: a 59-row table's rows are 0.017 apart."""
    height = len(rows)
    stops = "".join(f'<stop offset="{r / height:.5f}" stop-color="{colour}"/>'
                    f'<stop offset="{(r + 1) / height:.5f}" stop-color="{colour}"/>'
                    for r, colour in enumerate(rows))
    return (f'<linearGradient id="{gid}" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" '
            f'y2="{height}">{stops}</linearGradient>\n')


def left_rounded(x0, y0, x1, y1, rx, ry, closed=True):
    """A shape rounded on its left side only; open, it is just the left outline."""
    d = (f"M{n(x1)} {n(y0)}H{n(x0 + rx)}A{n(rx)} {n(ry)} 0 0 0 {n(x0)} {n(y0 + ry)}"
         f"V{n(y1 - ry)}A{n(rx)} {n(ry)} 0 0 0 {n(x0 + rx)} {n(y1)}H{n(x1)}")
    return d + ("Z" if closed else "")


def mirrored(width, body):
    return f'<g transform="translate({n(width)} 0) scale(-1 1)">\n{body}</g>\n'


def red_end(width, height):
    radius = round(height / 8)
    body = path(left_rounded(0, 0, width, height, radius, radius), fill="url(#rows)")
    body += path(left_rounded(0.5, 0.5, width, height - 0.5, radius - 0.5, radius - 0.5, False),
                 fill="none", stroke=EDGE, stroke_width=1)
    body += path(f"M1.5 {n(radius)}V{n(height - radius)}", fill="none", stroke="url(#bevel)",
                 stroke_width=1)
    return body


def red_pieces(height, end, rows):
    defs = row_gradient("rows", rows)
    defs += linear("bevel", 0, 0, 0, height, [(0, "#ffffff", 0.5), (0.5, "#ffffff", 0.1),
                                              (1, "#ffffff", 0)])
    left = red_end(end, height)
    middle = rect(0, 0, MIDDLE_WIDTH, height, fill="url(#rows)")
    return {
        f"R{height}_L": svg(end, height, left, defs),
        f"R{height}_R": svg(end, height, mirrored(end, left), defs),
        f"R{height}_2": svg(MIDDLE_WIDTH, height, middle, defs),
    }


def glossy_defs(height):
    # The reds stay within the recolouring's reach of pure red, so every scheme tints them; only
    # the outline and the white glint are far from red and keep their look.
    defs = linear("body", 0, 0, 0, height, [(0, "#c82818"), (0.49, "#b40a04"), (0.51, "#a00000"),
                                            (1, "#f03c28")])
    defs += linear("gloss", 0, 0, 0, height * 0.47, [(0, "#ff7f6e"), (1, "#ee4a38")])
    return defs


def glossy_end(width, height):
    ry = min(height / 2 - 0.5, 1.3 * width)
    gloss_bottom = height * 0.47
    gloss_ry = min(ry - 1.5, (gloss_bottom - 2) / 2)
    body = path(left_rounded(0.5, 0.5, width, height - 0.5, width - 0.5, ry), fill="url(#body)")
    body += path(left_rounded(2, 2, width, gloss_bottom, width - 2, gloss_ry), fill="url(#gloss)")
    body += path(f"M{n(width * 0.75)} 3.5H{n(width)}", fill="none", stroke="#ffffff", stroke_width=1)
    body += path(left_rounded(0.5, 0.5, width, height - 0.5, width - 0.5, ry, False), fill="none",
                 stroke=OUTLINE, stroke_width=1)
    return body


def glossy_pieces(height, end):
    defs = glossy_defs(height)
    left = glossy_end(end, height)
    middle = rect(0, 0.5, MIDDLE_WIDTH, height - 1, fill="url(#body)")
    middle += rect(0, 2, MIDDLE_WIDTH, height * 0.47 - 2, fill="url(#gloss)")
    middle += path(f"M0 3.5H{MIDDLE_WIDTH}", fill="none", stroke="#ffffff", stroke_width=1)
    middle += path(f"M0 0.5H{MIDDLE_WIDTH}M0 {n(height - 0.5)}H{MIDDLE_WIDTH}", fill="none",
                   stroke=OUTLINE, stroke_width=1)
    return {
        f"Q{height}_L": svg(end, height, left, defs),
        f"Q{height}_R": svg(end, height, mirrored(end, left), defs),
        f"Q{height}_2": svg(MIDDLE_WIDTH, height, middle, defs),
    }


def pictures():
    rows = gradient_rows()
    out = {}
    for height, end in CLASSES.items():
        out.update(red_pieces(height, end, rows[height]))
        out.update(glossy_pieces(height, end))
    return out
