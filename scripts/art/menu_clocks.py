"""The clock boxes under the candles: their panel (115 x 64), the clock's digits and blinking
separator, and the seven coloured digit sets of the statistics display (20 x 40, "M" a minus)."""
from svgkit import *  # noqa: F401,F403

DIGIT_W, DIGIT_H = 20, 40
SKEW = 0.1  # digits lean a little to the right, as on a real display

# Segments a..g lit by each digit; "M" is the minus sign.
LIT = {"0": "abcdef", "1": "bc", "2": "abdeg", "3": "abcdg", "4": "bcfg", "5": "acdfg",
       "6": "acdefg", "7": "abc", "8": "abcdefg", "9": "abcdfg", "M": "g"}

SETS = {  # picture stem: lit colour
    "GBClock": "#6cd0ff", "GRClock": "#ff3a2a", "GAClock": "#28f0f0", "GGClock": "#34e04a",
    "GYClock": "#ffe028", "GVClock": "#c46cff", "GLClock": "#a8ff34", "GNClock": "#5a78ff",
}


def lean(x, y):
    return x + (DIGIT_H / 2 - y) * SKEW, y


def segment_path(name):
    """A six-sided bar between its two end points, 3.4 thick."""
    half, left, right, top, mid, bottom = 1.7, 4.5, 15.5, 4, 20, 36
    ends = {"a": ((left, top), (right, top)), "g": ((left, mid), (right, mid)),
            "d": ((left, bottom), (right, bottom)), "f": ((left, top), (left, mid)),
            "b": ((right, top), (right, mid)), "e": ((left, mid), (left, bottom)),
            "c": ((right, mid), (right, bottom))}
    (x1, y1), (x2, y2) = ends[name]
    gap = 1.1
    if y1 == y2:
        pts = [(x1 + gap, y1), (x1 + gap + half, y1 - half), (x2 - gap - half, y1 - half), (x2 - gap, y1),
               (x2 - gap - half, y1 + half), (x1 + gap + half, y1 + half)]
    else:
        pts = [(x1, y1 + gap), (x1 + half, y1 + gap + half), (x1 + half, y2 - gap - half), (x1, y2 - gap),
               (x1 - half, y2 - gap - half), (x1 - half, y1 + gap + half)]
    return "M" + "L".join(f"{n(a)} {n(b)}" for a, b in (lean(*p) for p in pts)) + "Z"


def digit(colour, lit):
    body = ""
    for name in "abcdefg":
        if name in lit:
            # A wider, faint copy underneath makes the glow.
            body += path(segment_path(name), fill=colour, fill_opacity=0.35, stroke=colour,
                         stroke_opacity=0.3, stroke_width=1.6, stroke_linejoin="round")
            body += path(segment_path(name), fill=colour)
        else:
            body += path(segment_path(name), fill=colour, fill_opacity=0.08)
    return svg(DIGIT_W, DIGIT_H, body)


def separator():
    colour = SETS["GBClock"]
    body = ""
    for y in (6, 16):
        body += f'<circle cx="2.5" cy="{y}" r="2.4" fill="{colour}" fill-opacity="0.35"/>\n'
        body += f'<circle cx="2.5" cy="{y}" r="1.7" fill="{colour}"/>\n'
    return svg(5, 22, body)


def panel():
    width, height = 115, 64
    defs = linear("bezel", 0, 0, 0, height, [(0, "#d8dde2"), (0.5, "#7b848c"), (1, "#3a4046")])
    defs += linear("glass", 0, 5, 0, 59, [(0, "#1c262e"), (0.5, "#0a1015"), (1, "#121a20")])
    defs += linear("shine", 0, 5, 0, 30, [(0, "#ffffff", 0.16), (1, "#ffffff", 0)])
    body = rect(0.5, 0.5, width - 1, height - 1, 8, fill="url(#bezel)", stroke="#1a1d20", stroke_width=1)
    body += rect(4.5, 4.5, width - 9, height - 9, 5, fill="url(#glass)", stroke="#05080a", stroke_width=1)
    body += path("M9 6H106Q109 6 109 9V20Q60 27 6 22V9Q6 6 9 6Z", fill="url(#shine)")
    for x in (3, width - 3):
        for y in (3, height - 3):
            body += f'<circle cx="{x}" cy="{y}" r="1" fill="#2a2e32"/>\n'
    return svg(width, height, body, defs)


def pictures():
    out = {"GClockBG": panel(), "GBClockP": separator()}
    for stem, colour in SETS.items():
        for name, lit in LIT.items():
            if stem == "GBClock" and name == "M":
                continue
            out[stem + name] = digit(colour, lit)
    return out
