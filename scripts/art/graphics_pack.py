"""The graphics pack QivCGraph1: the lilac cloth "BGLilu" (760 x 500) of the second menu and table
designs, the header strips "GForm..." (440 x 56, one a picture language) and icons "GIcon48..."
(48 x 48) of the auxiliary windows, the animations "GifB", "GifF" and "GifG" (160 x 200), the card
overlays of the second table design (71 x 96) and the fireworks spark "GTouch" (64 x 64).

A pack is never compiled in, so these go to res/packs/graphics, not res/pictures.
"""
import math
import random

from menu_titles import SUFFIXES, escape, family, fitting_size, outlined_text, row, text_gold
from svgkit import *  # noqa: F401,F403

PACK = "graphics"
INK = "#2a1838"
GOLD = [(0, "#7a4e12"), (0.3, "#e8c45a"), (0.5, "#fff0b0"), (0.7, "#c8942c"), (1, "#6a420e")]
LILAC_LIGHT, LILAC, LILAC_DARK = "#b596dc", "#7d58ad", "#3e2361"


# ---------------------------------------------------------------- the cloth (760 x 500)

def cloth():
    width, height = 760, 500
    rng = random.Random(7605)
    defs = radial("base", 380, 250, 520, 360, [(0, "#9b78c8"), (0.6, "#7a55a8"), (1, "#56357f")])
    defs += radial("vignette", 380, 250, 560, 380,
                   [(0.5, "#000000", 0), (0.85, "#10001e", 0.2), (1, "#10001e", 0.5)])
    body = rect(0, 0, width, height, fill="url(#base)")
    # A woven look: fine warp and weft threads of varying strength.
    for vertical in (False, True):
        d = []
        span = width if vertical else height
        for k in range(0, span, 3):
            if rng.random() < 0.55:
                d.append(f"M{k} 0V{height}" if vertical else f"M0 {k}H{width}")
        body += path("".join(d), fill="none", stroke="#e6d8f6" if vertical else "#2a1040",
                     stroke_opacity=0.07, stroke_width=0.8)
    # A faint damask of lozenges with a four-petal flower in each.
    d, flowers = [], ""
    for j in range(-1, 7):
        for i in range(-1, 11):
            cx, cy = 40 + i * 76 + (38 if j % 2 else 0), 30 + j * 76
            d.append(f"M{cx} {cy - 34}L{cx + 34} {cy}L{cx} {cy + 34}L{cx - 34} {cy}Z")
            flowers += path(star(cx, cy, 11, 3, points=4), fill="#f2e6ff", fill_opacity=0.09)
    body += path("".join(d), fill="none", stroke="#f2e6ff", stroke_opacity=0.08, stroke_width=1.4)
    body += flowers
    body += rect(0, 0, width, height, fill="url(#vignette)")
    return svg(width, height, body, defs)


# ---------------------------------------------------------------- window headers (440 x 56)

HEADERS = {"Opt": "Options", "History": "HistoryOfGames", "EndG": "TheCompletionOfGame",
           "Count": "InformationAboutGame", "WTop": "WorldTopTen", "WStat": "WorldStats"}


def header(text, suffix):
    width, height = 440, 56
    defs = linear("band", 0, 4, 0, 52, [(0, LILAC_LIGHT), (0.5, LILAC), (1, LILAC_DARK)])
    defs += linear("gold", 0, 0, 0, height, GOLD) + text_gold("textgold")
    body = rect(3, 4, width - 6, height - 8, 14, fill="url(#band)", stroke="url(#gold)", stroke_width=2.4)
    body += rect(8, 8.5, width - 16, height - 17, 10, fill="none", stroke="#f6e2a0", stroke_width=0.7,
                 stroke_opacity=0.8)
    for x, suit in ((26, "heart"), (width - 26, "spade")):
        body += f'<circle cx="{x}" cy="28" r="12" fill="{LILAC_DARK}" stroke="url(#gold)" stroke-width="1.6"/>\n'
        body += suit_shape(suit, x - 7, 21, 14, "#e84a5a" if suit == "heart" else "#f4ecff")
    for x in (52, width - 52):
        body += path(star(x, 28, 5, 1.8, points=4), fill="url(#gold)")
    size = fitting_size(text, 320, 26)
    body += outlined_text(width / 2, 28 + size * 0.36, escape(text), size, family(suffix),
                          "url(#textgold)", width=1.0)
    return svg(width, height, body, defs)


# ---------------------------------------------------------------- icons (48 x 48)

def medallion(inner, defs=""):
    defs += linear("gold", 0, 0, 0, 48, GOLD)
    defs += radial("disc", 20, 18, 30, 30, [(0, LILAC_LIGHT), (1, LILAC_DARK)])
    body = '<circle cx="24" cy="24" r="22.5" fill="url(#disc)" stroke="url(#gold)" stroke-width="2.6"/>\n'
    return svg(48, 48, body + inner, defs)


def gear_icon():
    teeth = []
    for k in range(16):
        a = math.radians(k * 22.5)
        r = 15 if k % 2 == 0 else 11.5
        for da in (-6, 6):
            b = a + math.radians(da)
            teeth.append(f"{n(24 + r * math.cos(b))} {n(24 + r * math.sin(b))}")
    d = "M" + "L".join(teeth) + "ZM28.5 24A4.5 4.5 0 1 0 19.5 24A4.5 4.5 0 1 0 28.5 24Z"
    return medallion(path(d, fill="url(#gold)", stroke=INK, stroke_width=0.8, fill_rule="evenodd"))


def scroll_icon():
    inner = rect(13, 11, 22, 27, 2, fill="#fbf3dc", stroke=INK, stroke_width=0.8)
    inner += path("M11 11Q11 7 15 7H33Q37 7 37 11M11 38Q11 42 15 42H33Q37 42 37 38", fill="url(#gold)",
                  stroke=INK, stroke_width=0.8)
    inner += path("".join(f"M16 {y}H32" for y in (16, 20, 24, 28, 32)), stroke="#7d58ad", stroke_width=1.2)
    inner += '<circle cx="32" cy="32" r="7" fill="#ffffff" stroke="#3e2361" stroke-width="1.2"/>\n'
    inner += path("M32 27.5V32L35 34", fill="none", stroke="#c0150f", stroke_width=1.3, stroke_linecap="round")
    return medallion(inner)


def cup_icon():
    inner = path("M15 11H33Q33 27 24 29Q15 27 15 11Z", fill="url(#gold)", stroke=INK, stroke_width=0.9)
    inner += path("M15 14Q9 14 10 19Q11 23 16 23M33 14Q39 14 38 19Q37 23 32 23", fill="none",
                  stroke="url(#gold)", stroke_width=2)
    inner += path("M22 29H26V34H22ZM16 38Q16 34 24 34Q32 34 32 38Z", fill="url(#gold)", stroke=INK,
                  stroke_width=0.8)
    inner += path(star(24, 18, 5, 2), fill="#fff6d0")
    return medallion(inner)


def counter_icon():
    inner = rect(11, 12, 26, 24, 3, fill="#23123a", stroke="url(#gold)", stroke_width=1.6)
    beads = ((16, 20, 31), (16, 27, 31), (16, 20, 24))
    for k, y in enumerate((18, 24, 30)):
        inner += path(f"M13 {y}H35", stroke="#c8a050", stroke_width=0.8)
        for x in beads[k]:
            inner += f'<circle cx="{x}" cy="{y}" r="2.2" fill="{("#e84a5a", "#f2c444", "#6fd0e0")[k]}"/>\n'
    return medallion(inner)


def globe_icon():
    defs = radial("sea", 20, 18, 16, 16, [(0, "#9fd8ff"), (1, "#2a6ab8")])
    inner = '<circle cx="24" cy="25" r="13" fill="url(#sea)" stroke="url(#gold)" stroke-width="1.4"/>\n'
    inner += path("M15 19Q19 15 23 18Q25 22 21 24Q18 27 19 31Q15 28 15 19ZM27 15Q33 16 35 22Q33 26 29 24"
                  "Q26 21 27 15ZM27 30Q31 28 33 31Q31 35 27 35Z", fill="#5ab060", stroke="#1e5a28",
                  stroke_width=0.6)
    inner += path("M11 25H37M24 12V38", fill="none", stroke="#e6f2ff", stroke_width=0.6, stroke_opacity=0.6)
    inner += path(star(34, 13, 6, 2.4, points=5), fill="url(#gold)", stroke=INK, stroke_width=0.6)
    return medallion(inner, defs)


def chart_icon():
    inner = path("M12 36H37M12 36V11", fill="none", stroke="url(#gold)", stroke_width=1.8, stroke_linecap="round")
    for k, (height, colour) in enumerate(((10, "#e84a5a"), (17, "#f2c444"), (13, "#6fd0e0"), (21, "#9ee07a"))):
        inner += rect(15 + 5.4 * k, 34 - height, 4, height, 0.6, fill=colour, stroke=INK, stroke_width=0.6)
    return medallion(inner)


# ---------------------------------------------------------------- animations (160 x 200)

W, H = 160, 200
CW, CH = 36, 50


def card_back():
    body = rect(0.5, 0.5, CW - 1, CH - 1, 3, fill="#fbf6ff", stroke=INK, stroke_width=0.8)
    body += rect(3, 3, CW - 6, CH - 6, 2, fill=LILAC)
    body += path(segments_path([(k, 0, k - 50, 50) for k in range(0, 90, 5)], (4, 4, CW - 4, CH - 4)),
                 stroke=LILAC_LIGHT, stroke_width=0.7)
    return body + path(star(CW / 2, CH / 2, 7, 2.8), fill="#f2c444", stroke=INK, stroke_width=0.4)


def card_face(suit):
    colour = "#b3140e" if suit in RED_SUITS else "#1a1a1a"
    body = rect(0.5, 0.5, CW - 1, CH - 1, 3, fill="#fffdf6", stroke=INK, stroke_width=0.8)
    body += rect(2.5, 2.5, CW - 5, CH - 5, 2, fill="none", stroke=LILAC, stroke_width=0.6)
    return body + suit_shape(suit, 8, 15, 20, colour)


def placed(x, y, angle, inner, scale_x=1.0):
    return (f'<g transform="translate({n(x)} {n(y)}) rotate({n(angle)}) scale({n(scale_x)} 1) '
            f'translate({n(-CW / 2)} {n(-CH / 2)})">\n{inner}</g>\n')


def sparkle(x, y, size, opacity):
    return path(star(x, y, size, size * 0.25, points=4), fill="#fff6d0", fill_opacity=n(opacity))


def fan_frame(frame, frames):
    """"GifB": a fan of five cards on a velvet cushion, a gleam running over it."""
    t = frame / frames
    defs = radial("cushion", 80, 150, 70, 30, [(0, LILAC_LIGHT), (1, LILAC_DARK)])
    body = '<ellipse cx="80" cy="186" rx="66" ry="10" fill="#000000" fill-opacity="0.25"/>\n'
    body += '<ellipse cx="80" cy="160" rx="70" ry="26" fill="url(#cushion)" stroke="#f2c444" stroke-width="1.2"/>\n'
    for i, suit in enumerate(("spade", "heart", "club", "diamond", "heart")):
        angle = (i - 2) * 16
        a = math.radians(angle)
        body += placed(80 + 52 * math.sin(a), 140 - 52 * math.cos(a), angle, card_face(suit))
    lead = -40 + 80 * t
    a = math.radians(lead)
    gx, gy = 80 + 56 * math.sin(a), 140 - 56 * math.cos(a)
    body += f'<ellipse cx="{n(gx)}" cy="{n(gy)}" rx="9" ry="30" fill="#ffffff" fill-opacity="0.35" ' \
            f'transform="rotate({n(lead)} {n(gx)} {n(gy)})"/>\n'
    for k, (x, y) in enumerate(((24, 30), (136, 40), (80, 14))):
        body += sparkle(x, y, 7, 0.3 + 0.7 * abs(math.sin(math.pi * (t + k / 3))))
    return svg(W, H, body, defs)


BURSTS = [(52, 60, "#f2c444"), (112, 86, "#e84a9a"), (70, 130, "#6fd0e0")]


def fireworks_frame(frame, frames):
    """"GifF": three bursts opening and fading one after another over a little launch stand."""
    body = path("M70 196L80 160L90 196Z", fill=LILAC_DARK, stroke="#f2c444", stroke_width=1)
    for k, (x, y, colour) in enumerate(BURSTS):
        t = (frame / frames + k / len(BURSTS)) % 1
        radius, fade = 6 + 34 * t, 1 - t
        rays = "".join(f"M{n(x + radius * 0.3 * math.cos(a))} {n(y + radius * 0.3 * math.sin(a))}"
                       f"L{n(x + radius * math.cos(a))} {n(y + radius * math.sin(a))}"
                       for a in (math.radians(j * 30 + k * 10) for j in range(12)))
        body += path(rays, stroke=colour, stroke_width=2, stroke_linecap="round", stroke_opacity=n(fade))
        body += f'<circle cx="{x}" cy="{y}" r="{n(3 * fade + 1)}" fill="#ffffff" fill-opacity="{n(fade)}"/>\n'
    return svg(W, H, body)


def turning_frame(frame, frames):
    """"GifG": a card turning over and over on a golden stand."""
    t = frame / frames
    squeeze = math.cos(2 * math.pi * t)
    defs = linear("gold", 0, 150, 0, 196, GOLD)
    body = '<ellipse cx="80" cy="192" rx="44" ry="6" fill="#000000" fill-opacity="0.25"/>\n'
    body += path("M72 150H88L94 184H66Z", fill="url(#gold)", stroke=INK, stroke_width=0.8)
    body += path("M46 192Q50 180 80 180Q110 180 114 192Z", fill="url(#gold)", stroke=INK, stroke_width=0.8)
    inner = card_face("heart") if squeeze >= 0 else card_back()
    body += f'<g transform="translate(80 84) scale(2.4)">\n' \
            f'{placed(0, 0, 0, inner, max(abs(squeeze), 0.04))}</g>\n'
    for k, (x, y) in enumerate(((28, 40), (132, 60), (36, 130), (124, 140))):
        body += sparkle(x, y, 6, 0.25 + 0.75 * abs(math.sin(math.pi * (2 * t + k / 4))))
    return svg(W, H, body, defs)


# ---------------------------------------------------------------- card overlays (71 x 96)

CARD_W, CARD_H = 71, 96
TINTS = {"Aqua": "#00b4c8", "Black": "#000000", "Green": "#1b8a2e", "Navy": "#1a2a8a",
         "Orang": "#f07800", "Red": "#d01818", "Violet": "#8e24aa", "Yellow": "#f2c200"}


def frame_width(fine, width):
    """The large pictures are drawn enlarged, so their lines are thinner in base units."""
    return width * 0.7 if fine else width


def corner_gems(colour):
    return "".join(f'<circle cx="{x}" cy="{y}" r="2.4" fill="{colour}" stroke="#ffffff" '
                   f'stroke-width="0.6"/>\n' for x in (7, CARD_W - 7) for y in (7, CARD_H - 7))


def tinted(tint, fine):
    """A glassy wash fading downwards, a double rim and gems in the corners."""
    defs = linear("wash", 0, 0, 0, CARD_H, [(0, tint, 0.5), (1, tint, 0.2)])
    width = frame_width(fine, 2)
    body = rect(1, 1, CARD_W - 2, CARD_H - 2, 5, fill="url(#wash)", stroke=tint, stroke_width=width)
    body += rect(4, 4, CARD_W - 8, CARD_H - 8, 3, fill="none", stroke="#ffffff", stroke_opacity=0.7,
                 stroke_width=frame_width(fine, 0.8))
    return svg(CARD_W, CARD_H, body + corner_gems(tint), defs)


def empty_place(fine):
    body = rect(1.5, 1.5, CARD_W - 3, CARD_H - 3, 5, fill=LILAC_DARK, fill_opacity=0.3, stroke="#f2c444",
                stroke_opacity=0.8, stroke_width=frame_width(fine, 1.2), stroke_dasharray="2 3")
    body += path(star(CARD_W / 2, CARD_H / 2, 14, 5, points=4), fill="#f2e6ff", fill_opacity=0.3)
    return svg(CARD_W, CARD_H, body)


def knock(yes, fine):
    tint = "#2e9a48" if yes else "#c62f28"
    defs = linear("gold", 0, 24, 0, 72, GOLD)
    body = rect(1, 1, CARD_W - 2, CARD_H - 2, 5, fill=tint, fill_opacity=0.25, stroke=tint,
                stroke_width=frame_width(fine, 2))
    body += '<circle cx="35.5" cy="48" r="21" fill="#fbf6ff" fill-opacity="0.9" stroke="url(#gold)" ' \
            'stroke-width="4"/>\n'
    mark = "M25 48.5L32.5 56.5L46.5 39" if yes else "M28 40.5L43 55.5M43 40.5L28 55.5"
    body += path(mark, fill="none", stroke=tint, stroke_width=5.5, stroke_linecap="round", stroke_linejoin="round")
    return svg(CARD_W, CARD_H, body + corner_gems(tint), defs)


# ---------------------------------------------------------------- the fireworks spark (64 x 64)

def touch():
    defs = radial("glow", 32, 32, 30, 30, [(0, "#ffffff", 0.9), (0.3, "#f6d8ff", 0.5), (1, "#b596dc", 0)])
    body = '<circle cx="32" cy="32" r="30" fill="url(#glow)"/>\n'
    for k, colour in enumerate(("#f2c444", "#e84a9a", "#6fd0e0", "#ffffff")):
        rays = "".join(f"M{n(32 + 8 * math.cos(a))} {n(32 + 8 * math.sin(a))}"
                       f"L{n(32 + (28 - 4 * k) * math.cos(a))} {n(32 + (28 - 4 * k) * math.sin(a))}"
                       for a in (math.radians(j * 45 + k * 11.25) for j in range(8)))
        body += path(rays, stroke=colour, stroke_width=1.8, stroke_linecap="round")
    return svg(64, 64, body + path(star(32, 32, 9, 3.5), fill="#fff6d0"), defs)


# ----------------------------------------------------------------

def frames(out, name, draw, count):
    for frame in range(count):
        out[f"{name}-{frame + 1:02d}"] = draw(frame, count)


def pictures():
    out = {"BGLilu": cloth(), "GTouch": touch(),
           "GIcon48Opt": gear_icon(), "GIcon48History": scroll_icon(),
           "GIcon48EndG": cup_icon(), "GIcon48Count": counter_icon(),
           "GIcon48WTop": globe_icon(), "GIcon48WStat": chart_icon()}
    for stem, identifier in HEADERS.items():
        texts = row(identifier)
        for suffix in SUFFIXES:
            out[f"GForm{stem}{suffix}"] = header(texts[suffix], suffix)
    frames(out, "GifB", fan_frame, 10)
    frames(out, "GifF", fireworks_frame, 12)
    frames(out, "GifG", turning_frame, 12)
    for size, fine in (("Sm", False), ("Bg", True)):
        out["GCard0" + size] = empty_place(fine)
        out["GKnockY" + size] = knock(True, fine)
        out["GKnockN" + size] = knock(False, fine)
        for word, tint in TINTS.items():
            out[f"GCard{word}{size}"] = tinted(tint, fine)
    return out
