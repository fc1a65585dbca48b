"""The menu's two candelabra (100 x 200) and the six frames of their flames (20 x 30).

Flames stand at (16, 15), (41, 1) and (66, 15) from a candelabrum's corner, so its three wicks
end under the middle of those boxes' feet.
"""
import math

from svgkit import *  # noqa: F401,F403

BRASS = [(0, "#5a3a0c"), (0.3, "#e8c45a"), (0.5, "#fff0b0"), (0.7, "#c8942c"), (1, "#5a3a0c")]
INK = "#2a1a06"
WICKS = ((26, 44), (51, 30), (76, 44))  # wick tops: the flames' feet


def candle(x, top, bottom, wax, shade):
    """A wax candle from its top to the cup, with a drip and a wick."""
    body = rect(x - 5.5, top, 11, bottom - top, 1.5, fill=f"url(#{shade})", stroke=INK, stroke_width=0.6)
    body += f'<ellipse cx="{n(x)}" cy="{n(top + 0.6)}" rx="5.2" ry="1.6" fill="{wax}" ' \
            f'stroke="{INK}" stroke-width="0.4"/>\n'
    body += path(f"M{n(x + 2)} {n(top + 0.5)}Q{n(x + 4.2)} {n(top + 4)} {n(x + 3.2)} {n(top + 9)}"
                 f"Q{n(x + 2.3)} {n(top + 10.5)} {n(x + 1.8)} {n(top + 8)}Z", fill=wax, fill_opacity=0.95)
    body += path(f"M{n(x)} {n(top + 1)}V{n(top - 2.5)}", stroke="#1a1208", stroke_width=1,
                 stroke_linecap="round")
    return body


def candelabrum(wax, wax_dark):
    width, height = 100, 200
    defs = linear("brass", 0, 0, 100, 0, BRASS)
    defs += linear("stem", 42, 0, 60, 0, BRASS)
    defs += linear("wax", 0, 0, 11, 0, [(0, wax_dark), (0.45, wax), (1, wax_dark)])
    for i, (x, _) in enumerate(WICKS):
        defs += linear(f"wax{i}", x - 5.5, 0, x + 5.5, 0, [(0, wax_dark), (0.4, wax), (1, wax_dark)])
    body = ""
    # Arms: a bowed bar from the side cups to the stem.
    body += path("M26 104Q26 124 51 126Q76 124 76 104", fill="none", stroke=INK, stroke_width=5.4,
                 stroke_linecap="round")
    body += path("M26 104Q26 124 51 126Q76 124 76 104", fill="none", stroke="url(#brass)",
                 stroke_width=3.6, stroke_linecap="round")
    # Stem with knops, then the foot.
    body += path("M47 92H55L53.5 176H48.5Z", fill="url(#stem)", stroke=INK, stroke_width=0.7)
    for y, rx in ((126, 6.5), (150, 5), (170, 6)):
        body += f'<ellipse cx="51" cy="{y}" rx="{rx}" ry="3" fill="url(#stem)" stroke="{INK}" ' \
                f'stroke-width="0.6"/>\n'
    body += path("M51 174Q40 180 28 188Q26 192 32 192H70Q76 192 74 188Q62 180 51 174Z",
                 fill="url(#brass)", stroke=INK, stroke_width=0.8, stroke_linejoin="round")
    body += f'<ellipse cx="51" cy="192" rx="21" ry="2.4" fill="#3a2508" stroke="{INK}" stroke-width="0.5"/>\n'
    # Candles in their cups.
    for i, (x, top) in enumerate(WICKS):
        cup = 104 if i != 1 else 92
        body += candle(x, top + 2.5, cup, wax, f"wax{i}")
        body += path(f"M{x - 9} {cup - 2}H{x + 9}L{x + 6} {cup + 4}H{x - 6}Z", fill="url(#brass)",
                     stroke=INK, stroke_width=0.7, stroke_linejoin="round")
        body += f'<ellipse cx="{x}" cy="{cup - 2}" rx="9" ry="1.8" fill="#f2d480" stroke="{INK}" ' \
                f'stroke-width="0.5"/>\n'
    return svg(width, height, body, defs)


# ---------------------------------------------------------------- flames

def flame(frame):
    """One frame of a flickering flame: its tip sways and its height breathes."""
    t = frame / 6 * 2 * math.pi
    sway = 2.6 * math.sin(t)
    tall = 1 + 0.08 * math.sin(2 * t + 0.7)
    base_x, base_y = 10, 29
    tip_x, tip_y = base_x + sway, base_y - 22 * tall
    defs = radial("halo", 10, 20, 10, 13, [(0, "#ffd860", 0.55), (0.6, "#ff9a20", 0.18), (1, "#ff8000", 0)])
    defs += radial("outer", base_x, base_y - 6, 7, 16,
                   [(0, "#fff4c0"), (0.45, "#ffc838"), (0.85, "#f07010"), (1, "#c83808", 0.7)])
    defs += radial("core", base_x, base_y - 5, 3.5, 7, [(0, "#ffffff"), (0.6, "#fff8d8"), (1, "#ffe890", 0)])
    width_ = 5.4 + 0.5 * math.cos(t)
    body = rect(0, 0, 20, 30, fill="url(#halo)")
    outline = (f"M{n(tip_x)} {n(tip_y)}"
               f"C{n(base_x + width_ * 0.5 + sway * 0.3)} {n(base_y - 14)} {n(base_x + width_)} {n(base_y - 7)} "
               f"{n(base_x + width_ * 0.7)} {n(base_y - 3)}"
               f"Q{n(base_x)} {n(base_y + 1.5)} {n(base_x - width_ * 0.7)} {n(base_y - 3)}"
               f"C{n(base_x - width_)} {n(base_y - 7)} {n(base_x - width_ * 0.5 + sway * 0.3)} {n(base_y - 14)} "
               f"{n(tip_x)} {n(tip_y)}Z")
    body += path(outline, fill="url(#outer)")
    body += f'<ellipse cx="{n(base_x + sway * 0.25)}" cy="{n(base_y - 6)}" rx="2.4" ry="5" ' \
            f'fill="url(#core)"/>\n'
    body += f'<ellipse cx="{base_x}" cy="{n(base_y - 2.2)}" rx="1.6" ry="1.3" fill="#3050c0" ' \
            f'fill-opacity="0.55"/>\n'
    return svg(20, 30, body, defs)


def pictures():
    out = {"GCandle1": candelabrum("#f8f0dc", "#b8a888"), "GCandle2": candelabrum("#f4d992", "#b08a3a")}
    for frame in range(6):
        out[f"GFlame{frame}"] = flame(frame)
    return out
