"""The calendar pack: the tear-off page "R_BASE" (60 x 100), the signs of the zodiac "R_01".."R_12"
(26 x 26, drawn on the page at (17, 65)), the animals of the Eastern years and the holiday pictures
(54 x 70, drawn on the page at (3, 27)).

A pack is never compiled in, so these go to res/packs/calendar, not res/pictures.
"""
import math

from svgkit import *  # noqa: F401,F403

PACK = "calendar"
INK = "#2a2218"
W, H = 54, 70  # year and holiday pictures


def base_page():
    defs = linear("paper", 0, 0, 0, 100, [(0, "#ffffff"), (1, "#efe9dc")])
    defs += linear("band", 0, 0, 0, 12, [(0, "#b3261e"), (1, "#6e120c")])
    body = rect(0.5, 4.5, 59, 95, 2, fill="url(#paper)", stroke="#8a7f6a", stroke_width=1)
    body += rect(0, 0, 60, 12, 2, fill="url(#band)")
    for x in (12, 30, 48):  # the rings the pages hang on
        body += f'<circle cx="{x}" cy="6" r="2.4" fill="#3a0805"/>\n'
        body += path(f"M{x} 2V8", stroke="#d8d8d8", stroke_width=1.4, stroke_linecap="round")
    body += path("M6 58.5H54", stroke="#c9bfa8", stroke_width=0.6)
    body += path("M52 99.5L59.5 92V99.5Z", fill="#d9cfb8")
    return svg(60, 100, body, defs)


# ---------------------------------------------------------------- zodiac

ZODIAC = [  # stroke paths in a 26 x 26 box
    "M13 21V11C13 5 7 4 6.5 8C6 11 9 11.5 10 10M13 11C13 5 19 4 19.5 8C20 11 17 11.5 16 10",
    "M6 6Q8 11 13 11Q18 11 20 6M18 16A5 5 0 1 1 8 16A5 5 0 1 1 18 16",
    "M6 6Q13 9 20 6M6 20Q13 17 20 20M10 7.5V18.5M16 7.5V18.5",
    "M6 11Q7 6 13 6Q18 6 20 9M20 15Q19 20 13 20Q8 20 6 17M11 11A2.5 2.5 0 1 1 6 11A2.5 2.5 0 1 1 11 11"
    "M20 15A2.5 2.5 0 1 1 15 15A2.5 2.5 0 1 1 20 15",
    "M11 16A3 3 0 1 1 5 16A3 3 0 1 1 11 16M11 16C10 9 14 5 17 7C20 9 15 14 16 18Q17 21 20 19",
    "M5 9Q7 7 8 9V20M8 10Q10 7 12 9V20M12 10Q14 7 16 9V17Q16 21 20 20M16 13Q22 12 18 19",
    "M5 21H21M5 17H9.5A4 4 0 1 1 16.5 17H21",
    "M5 9Q7 7 8 9V20M8 10Q10 7 12 9V20M12 10Q14 7 16 9V18Q16 20 19 20M17 18L20 20L17 22",
    "M6 20L20 6M13 6H20V13M8.5 12.5L13.5 17.5",
    "M5 8L8 18L11 8V17Q11 21 15 20Q19 19 18 15Q17 12 14 14Q11 17 13 20",
    "M5 11L8 8L11 11L14 8L17 11L20 8M5 17L8 14L11 17L14 14L17 17L20 14",
    "M7 5Q12 13 7 21M19 5Q14 13 19 21M8.5 13H17.5",
]


def zodiac(k):
    defs = radial("disc", 13, 10, 14, 14, [(0, "#fff6d8"), (1, "#e0b64e")])
    body = f'<circle cx="13" cy="13" r="12.3" fill="url(#disc)" stroke="#8a5a12" stroke-width="0.9"/>\n'
    body += path(ZODIAC[k], fill="none", stroke="#5a1e7a", stroke_width=1.6, stroke_linecap="round",
                 stroke_linejoin="round")
    return svg(26, 26, body, defs)


# ---------------------------------------------------------------- the picture frame

def framed(top, bottom, body):
    defs = linear("sky", 0, 0, 0, H, [(0, top), (1, bottom)])
    frame = rect(0.5, 0.5, W - 1, H - 1, 4, fill="url(#sky)", stroke=INK, stroke_width=1)
    return svg(W, H, frame + body + rect(2.5, 2.5, W - 5, H - 5, 3, fill="none", stroke="#ffffff",
                                         stroke_opacity=0.5, stroke_width=0.8), defs)


def ellipse(cx, cy, rx, ry, **attrs):
    return f'<ellipse cx="{n(cx)}" cy="{n(cy)}" rx="{n(rx)}" ry="{n(ry)}"{attributes(attrs)}/>\n'


def circle(cx, cy, r, **attrs):
    return f'<circle cx="{n(cx)}" cy="{n(cy)}" r="{n(r)}"{attributes(attrs)}/>\n'


def eyes(y, dx=6, cx=27, r=1.8):
    return circle(cx - dx, y, r, fill="#111111") + circle(cx + dx, y, r, fill="#111111")


def head(colour, rx=15, ry=14, cy=38):
    return ellipse(27, cy, rx, ry, fill=colour, stroke=INK, stroke_width=1)


# ---------------------------------------------------------------- the twelve animals

def rat():
    body = circle(14, 24, 7, fill="#9a9aa4", stroke=INK, stroke_width=1) + circle(40, 24, 7, fill="#9a9aa4",
                                                                                    stroke=INK, stroke_width=1)
    body += circle(14, 24, 4, fill="#e8b0b8") + circle(40, 24, 4, fill="#e8b0b8")
    body += path("M13 36Q27 20 41 36L29 56Q27 58 25 56Z", fill="#a8a8b2", stroke=INK, stroke_width=1)
    body += eyes(37, 5) + circle(27, 56, 2.2, fill="#e06070")
    body += path("M22 52L10 50M22 54L10 56M32 52L44 50M32 54L44 56", stroke=INK, stroke_width=0.6)
    return body


def ox():
    body = path("M12 28Q3 26 5 14Q9 22 16 24M42 28Q51 26 49 14Q45 22 38 24", fill="#f2ead2", stroke=INK,
                stroke_width=1)
    body += head("#8a5a2e", 15, 15, 36) + ellipse(27, 49, 11, 7, fill="#d9a67a", stroke=INK, stroke_width=1)
    body += eyes(33, 6) + ellipse(23, 49, 1.6, 2.2, fill="#3a2010") + ellipse(31, 49, 1.6, 2.2, fill="#3a2010")
    return body


def tiger():
    body = circle(14, 25, 5, fill="#f08a1c", stroke=INK, stroke_width=1) + circle(40, 25, 5, fill="#f08a1c",
                                                                                    stroke=INK, stroke_width=1)
    body += head("#f39a2a", 16, 15, 39) + ellipse(27, 47, 8, 6, fill="#fff4e0")
    body += path("M27 25V31M20 26L22 31M34 26L32 31M11 37H16M11 42H16M43 37H38M43 42H38", stroke="#1a1a1a",
                 stroke_width=1.6, stroke_linecap="round")
    body += eyes(37, 6) + path("M24 45H30L27 48Z", fill="#1a1a1a")
    return body


def rabbit():
    body = ellipse(20, 18, 4.5, 13, fill="#f4f4f4", stroke=INK, stroke_width=1)
    body += ellipse(34, 18, 4.5, 13, fill="#f4f4f4", stroke=INK, stroke_width=1)
    body += ellipse(20, 18, 2, 9, fill="#f2b8c6") + ellipse(34, 18, 2, 9, fill="#f2b8c6")
    body += head("#fafafa", 14, 13, 42) + eyes(40, 5) + path("M25 46H29L27 48Z", fill="#e06a8a")
    body += path("M27 48V51M27 51Q24 53 22 51M27 51Q30 53 32 51", fill="none", stroke=INK, stroke_width=0.8)
    return body


def dragon():
    body = path("M18 26L12 12L20 22M36 26L42 12L34 22", fill="#f2d16a", stroke=INK, stroke_width=1)
    body += head("#3a9a4a", 15, 14, 38) + ellipse(27, 48, 10, 6, fill="#8ad07a", stroke=INK, stroke_width=0.8)
    body += path("M17 48Q6 50 8 60M37 48Q48 50 46 60", fill="none", stroke="#e0b030", stroke_width=1.6,
                 stroke_linecap="round")
    body += circle(21, 35, 3, fill="#fff36a", stroke=INK, stroke_width=0.6) + circle(33, 35, 3, fill="#fff36a",
                                                                                         stroke=INK, stroke_width=0.6)
    body += circle(21, 35, 1.2, fill="#111111") + circle(33, 35, 1.2, fill="#111111")
    body += path("M20 28L23 31M34 28L31 31", stroke=INK, stroke_width=1)
    return body


def snake():
    body = path("M10 60Q4 48 18 46Q34 44 32 34Q30 26 22 28", fill="none", stroke=INK, stroke_width=9,
                stroke_linecap="round")
    body += path("M10 60Q4 48 18 46Q34 44 32 34Q30 26 22 28", fill="none", stroke="#5aa83a", stroke_width=7,
                 stroke_linecap="round")
    body += ellipse(22, 22, 9, 7, fill="#6cba48", stroke=INK, stroke_width=1) + eyes(20, 3.5, 22, 1.4)
    body += path("M14 24L9 26M9 26L6 24M9 26L6 28", stroke="#d02020", stroke_width=0.9, stroke_linecap="round")
    return body


def horse():
    body = path("M18 14L22 22M34 22L36 14", stroke=INK, stroke_width=3, stroke_linecap="round")
    body += path("M17 24Q27 16 37 24L34 58Q27 62 20 58Z", fill="#8a4a20", stroke=INK, stroke_width=1)
    body += path("M23 18Q27 12 31 18L31 30Q27 27 23 30Z", fill="#2a1a10")
    body += ellipse(27, 55, 7, 5, fill="#a8683a") + ellipse(24, 56, 1.2, 1.6, fill="#111111")
    body += ellipse(30, 56, 1.2, 1.6, fill="#111111") + eyes(33, 6)
    return body


def goat():
    body = path("M20 26Q8 18 14 10Q12 20 22 23M34 26Q46 18 40 10Q42 20 32 23", fill="#c8b48a", stroke=INK,
                stroke_width=1)
    body += head("#f4f0e4", 12, 15, 38) + path("M23 50L27 62L31 50", fill="#e8e2d2", stroke=INK, stroke_width=1)
    body += eyes(35, 5) + path("M25 46Q27 48 29 46", fill="none", stroke=INK, stroke_width=0.9)
    return body


def monkey():
    body = circle(11, 38, 6, fill="#8a5a30", stroke=INK, stroke_width=1) + circle(43, 38, 6, fill="#8a5a30",
                                                                                    stroke=INK, stroke_width=1)
    body += circle(11, 38, 3.5, fill="#e8c09a") + head("#8a5a30", 15, 16, 38)
    body += path("M16 36Q16 28 27 30Q38 28 38 36Q40 50 27 52Q14 50 16 36Z", fill="#f0caa0")
    body += eyes(36, 5) + path("M22 45Q27 49 32 45", fill="none", stroke=INK, stroke_width=1)
    return body


def rooster():
    body = path("M20 22Q19 12 24 16Q25 8 29 14Q32 8 33 17Q38 14 35 24Z", fill="#d8201a", stroke=INK,
                stroke_width=0.9)
    body += head("#fbf4e0", 12, 13, 36) + path("M38 34L48 37L38 40Z", fill="#f2b01c", stroke=INK, stroke_width=0.8)
    body += path("M34 42Q38 52 32 52Q29 48 32 42Z", fill="#d8201a") + circle(31, 33, 2, fill="#111111")
    body += path("M18 48Q14 60 24 62Q34 64 34 54", fill="#e8862a", stroke=INK, stroke_width=0.9)
    return body


def dog():
    body = head("#d8a868", 14, 15, 38)
    body += path("M14 28Q6 34 9 50Q14 48 16 36Z", fill="#8a5a30", stroke=INK, stroke_width=1)
    body += path("M40 28Q48 34 45 50Q40 48 38 36Z", fill="#8a5a30", stroke=INK, stroke_width=1)
    body += ellipse(27, 47, 7, 5, fill="#f4dcb0") + ellipse(27, 44, 3, 2.2, fill="#111111") + eyes(35, 5.5)
    body += path("M27 47V50Q24 52 22 50M27 50Q30 52 32 50", fill="none", stroke=INK, stroke_width=0.8)
    return body


def pig():
    body = path("M14 30L12 18L22 26M40 30L42 18L32 26", fill="#f2a0b0", stroke=INK, stroke_width=1)
    body += head("#f7b8c4", 16, 15, 39) + ellipse(27, 44, 7, 5, fill="#ee8ea2", stroke=INK, stroke_width=0.9)
    body += ellipse(24.5, 44, 1.3, 2, fill="#7a3040") + ellipse(29.5, 44, 1.3, 2, fill="#7a3040") + eyes(35, 6)
    return body


ANIMALS = {
    "R_VOSKRIS": rat, "R_VOSBULL": ox, "R_VOSTIGR": tiger, "R_VOSRABB": rabbit, "R_VOSDRAG": dragon,
    "R_VOSSNAK": snake, "R_VOSHORS": horse, "R_VOSKOZA": goat, "R_VOSMONK": monkey, "R_VOSPETU": rooster,
    "R_VOSDOG0": dog, "R_VOSPIG0": pig,
}


def animal(draw):
    # The animals stand on a red medallion, as on a New Year's lantern.
    disc = circle(27, 40, 24, fill="#c8281e", stroke="#f2c43a", stroke_width=2)
    return framed("#fbe7b0", "#e0a84a", disc + draw())


# ---------------------------------------------------------------- holidays

def flag(stripes, vertical=False, extra=""):
    body = path("M8 8V64", stroke="#5a4a30", stroke_width=2.4, stroke_linecap="round")
    x0, y0, fw, fh = 9, 12, 38, 26
    for i, colour in enumerate(stripes):
        if vertical:
            body += rect(x0 + i * fw / len(stripes), y0, fw / len(stripes), fh, fill=colour)
        else:
            body += rect(x0, y0 + i * fh / len(stripes), fw, fh / len(stripes), fill=colour)
    body += extra + rect(x0, y0, fw, fh, fill="none", stroke=INK, stroke_width=0.6)
    return framed("#d8ecff", "#8ab8e8", body)


def usa_extra():
    body = "".join(rect(9, 12 + (2 * i + 1) * 26 / 13, 38, 26 / 13, fill="#ffffff") for i in range(6))
    body += rect(9, 12, 16, 14, fill="#1f3f8f")
    for j in range(3):
        for i in range(4):
            body += circle(11.5 + i * 3.7, 14.5 + j * 4.2, 0.8, fill="#ffffff")
    return body


def uk_extra():
    body = path("M9 12L47 38M47 12L9 38", stroke="#ffffff", stroke_width=4)
    body += path("M9 12L47 38M47 12L9 38", stroke="#c8202f", stroke_width=1.4)
    body += path("M28 12V38M9 25H47", stroke="#ffffff", stroke_width=6)
    return body + path("M28 12V38M9 25H47", stroke="#c8202f", stroke_width=3.4)


def tree():
    body = path("M27 10L14 30H21L10 46H20L8 60H46L34 46H44L33 30H40Z", fill="#2e8a3e", stroke="#16502a",
                stroke_width=1)
    body += rect(24, 60, 6, 6, fill="#6a3a1a") + path(star(27, 10, 5, 2, 5), fill="#ffd83a")
    for x, y, c in ((22, 38, "#e83a3a"), (32, 50, "#3a8ae8"), (18, 54, "#ffd83a"), (31, 28, "#e8e83a")):
        body += circle(x, y, 2, fill=c)
    return framed("#1a2a5a", "#3a5a9a", body)


def candle_star():
    body = path(star(27, 16, 9, 3.5, 8), fill="#fff2a0", stroke="#d8a020", stroke_width=0.6)
    body += rect(22, 36, 10, 24, 1.5, fill="#f4f0e4", stroke=INK, stroke_width=0.8)
    body += path("M27 26Q31 31 27 35Q23 31 27 26Z", fill="#ffb020") + path("M27 35V37", stroke=INK, stroke_width=1)
    body += path("M12 62Q27 56 42 62", fill="none", stroke="#2e8a3e", stroke_width=4, stroke_linecap="round")
    return framed("#0e1a40", "#2a3a78", body)


def dove():
    body = path("M10 38Q18 30 30 34L44 24Q42 36 34 40Q30 48 18 46L8 52Q10 44 14 42Z", fill="#ffffff",
                stroke="#5a6a8a", stroke_width=1, stroke_linejoin="round")
    body += path("M20 36Q26 22 36 18Q32 30 28 36", fill="#f0f4ff", stroke="#5a6a8a", stroke_width=1)
    body += circle(13, 37, 1, fill="#111111") + path("M9 38L5 39L9 40", fill="#f2b01c")
    body += path("M40 30Q46 34 44 40", fill="none", stroke="#3a8a3a", stroke_width=1.6)
    return framed("#cfe6ff", "#7aaee8", body)


def heart():
    shape = "M27 60C10 46 6 36 10 28C14 20 24 20 27 28C30 20 40 20 44 28C48 36 44 46 27 60Z"
    body = path(shape, fill="#e0202a", stroke="#7a0a10", stroke_width=1.2)
    body += ellipse(18, 30, 3.5, 2, fill="#ffffff", fill_opacity=0.5, transform="rotate(-30 18 30)")
    return framed("#ffe4ec", "#f4a8be", body)


def shield():
    body = path("M27 8L46 16V34Q46 52 27 62Q8 52 8 34V16Z", fill="#2a5a2e", stroke="#f2c43a", stroke_width=2)
    body += path(star(27, 34, 11, 4.4, 5), fill="#e0202a", stroke="#f2c43a", stroke_width=0.8)
    return framed("#e8f0e0", "#a8c090", body)


def tulip(x, y, colour):
    body = path(f"M{x} {y}V{y + 30}", stroke="#2e8a3e", stroke_width=1.8)
    return body + path(f"M{x - 6} {y - 10}L{x - 3} {y - 4}L{x} {y - 11}L{x + 3} {y - 4}L{x + 6} {y - 10}"
                       f"Q{x + 7} {y + 2} {x} {y + 2}Q{x - 7} {y + 2} {x - 6} {y - 10}Z", fill=colour,
                       stroke=INK, stroke_width=0.6)


def flowers():
    body = tulip(17, 30, "#e8305a") + tulip(27, 22, "#f2c43a") + tulip(37, 30, "#e8305a")
    body += path("M12 60Q27 50 42 60L38 66H16Z", fill="#6a3a9a", stroke=INK, stroke_width=0.8)
    return framed("#fff4f8", "#f4c8dc", body)


def shamrock():
    body = "".join(circle(27 + 8 * math.cos(a), 30 + 8 * math.sin(a), 8, fill="#2e9a3e", stroke="#14602a",
                          stroke_width=1) for a in (math.radians(-90), math.radians(30), math.radians(150)))
    return framed("#e4f8e0", "#9ad88a", body + path("M27 34Q28 50 36 62", fill="none", stroke="#14602a",
                                                    stroke_width=2.4, stroke_linecap="round"))


def smile():
    body = circle(27, 36, 18, fill="#ffd83a", stroke="#a87a10", stroke_width=1.2) + eyes(31, 6, r=2.2)
    body += path("M17 40Q27 52 37 40", fill="none", stroke="#5a3a10", stroke_width=2, stroke_linecap="round")
    return framed("#f0e4ff", "#b8a0e8", body)


def rocket():
    body = path("M27 6Q38 18 36 44H18Q16 18 27 6Z", fill="#e8ecf2", stroke=INK, stroke_width=1)
    body += path("M18 36L10 50L18 46ZM36 36L44 50L36 46Z", fill="#d8201a", stroke=INK, stroke_width=0.8)
    body += circle(27, 24, 4, fill="#6ab0f0", stroke=INK, stroke_width=0.8)
    body += path("M21 46Q27 66 33 46Z", fill="#ffa020")
    for x, y in ((8, 12), (46, 20), (12, 30), (44, 60), (10, 62)):
        body += circle(x, y, 0.9, fill="#ffffff")
    return framed("#0a1030", "#2a3a80", body)


def palm():
    body = path("M27 64V24", stroke="#6a4a2a", stroke_width=1.6)
    for side in (-1, 1):
        for k in range(5):
            y = 26 + k * 7
            body += ellipse(27 + side * 6, y, 6, 2.2, fill="#d8d0c0", stroke="#8a7a60", stroke_width=0.5,
                            transform=f"rotate({side * -30} {27 + side * 6} {y})")
    return framed("#f0f4e4", "#c0d0a0", body + ellipse(27, 20, 2.5, 4, fill="#e8e0d0", stroke="#8a7a60",
                                                       stroke_width=0.5))


def egg():
    shape = "M27 10C40 10 46 34 46 44C46 56 38 62 27 62C16 62 8 56 8 44C8 34 14 10 27 10Z"
    body = path(shape, fill="#d8201a", stroke="#6a0a08", stroke_width=1.2)
    body += path("M9 36Q18 32 27 36Q36 40 45 36M8 46H46", fill="none", stroke="#ffd83a", stroke_width=2)
    body += path("M14 52L18 48L22 52L26 48L30 52L34 48L38 52", fill="none", stroke="#ffffff", stroke_width=1)
    body += path(star(27, 24, 5, 2, 6), fill="#ffd83a")
    return framed("#f4fce4", "#c8e4a0", body)


def ascension():
    body = "".join(path(f"M27 30L{n(27 + 30 * math.cos(math.radians(a)))} {n(30 + 30 * math.sin(math.radians(a)))}",
                        stroke="#ffe07a", stroke_width=2) for a in range(200, 345, 18))
    body += circle(27, 30, 7, fill="#fff4b0")
    body += path("M6 52Q6 42 16 44Q18 36 27 38Q36 34 40 42Q50 40 48 52Z", fill="#ffffff", stroke="#8aa8d0",
                 stroke_width=1)
    return framed("#6a8ad8", "#c8dcff", body)


def mask():
    body = path("M6 28Q27 20 48 28Q48 44 36 44Q30 44 27 38Q24 44 18 44Q6 44 6 28Z", fill="#7a2a9a",
                stroke="#f2c43a", stroke_width=1.4)
    body += ellipse(17, 33, 5, 3, fill="#1a1a2a") + ellipse(37, 33, 5, 3, fill="#1a1a2a")
    body += path("M27 38V62", stroke="#6a4a2a", stroke_width=1.6)
    body += path("M40 24Q44 10 52 8M42 25Q48 16 50 16", fill="none", stroke="#2eaa4a", stroke_width=2)
    return framed("#fff0c8", "#f0b04a", body)


def earth():
    body = circle(27, 36, 20, fill="#2a6ad8", stroke="#0a2a6a", stroke_width=1)
    body += path("M14 26Q20 20 26 24Q24 32 18 34Q14 40 12 34Z", fill="#3aa84a")
    body += path("M30 20Q40 22 44 30Q40 36 34 34Q30 44 34 52Q26 54 28 44Q24 36 30 32Z", fill="#3aa84a")
    return framed("#0a0a2a", "#2a2a5a", body)


def victory():
    body = path("M18 42L12 64L20 58L24 66L27 44M36 42L42 64L34 58L30 66L27 44", fill="#f08a1c",
                stroke="#1a1a1a", stroke_width=1)
    body += path("M17 50L15 57M38 50L40 57", stroke="#1a1a1a", stroke_width=2)
    body += path(star(27, 28, 18, 7.5, 5), fill="#d8201a", stroke="#7a0a08", stroke_width=1)
    return framed("#fff4dc", "#f0d090", body)


def balloons():
    body = ""
    for x, y, c in ((17, 22, "#e8305a"), (33, 18, "#3a8ae8"), (28, 32, "#f2c43a")):
        body += path(f"M{x} {y + 10}Q{x + 4} {y + 24} 27 62", fill="none", stroke="#5a5a5a", stroke_width=0.6)
        body += ellipse(x, y, 8, 10, fill=c, stroke=INK, stroke_width=0.7)
        body += ellipse(x - 3, y - 4, 2, 3, fill="#ffffff", fill_opacity=0.5)
    return framed("#e8f8ff", "#a8d8f8", body)


def tie():
    body = path("M20 14H34L31 20H23Z", fill="#1f3f8f", stroke=INK, stroke_width=0.9)
    body += path("M23 20H31L36 50L27 62L18 50Z", fill="#2a5ad8", stroke=INK, stroke_width=0.9)
    body += path("M22 30L33 26M21 40L34 35M20 50L35 44", stroke="#f2c43a", stroke_width=1.6)
    return framed("#f4f4f4", "#c8ccd4", body)


def church():
    body = path("M14 64V34L27 22L40 34V64Z", fill="#f4ecd8", stroke=INK, stroke_width=1)
    body += path("M24 64V50Q27 46 30 50V64Z", fill="#6a3a1a")
    body += path("M21 24Q27 8 33 24Z", fill="#f2c43a", stroke=INK, stroke_width=0.8)
    body += path("M27 3V11M24 6H30", stroke="#c89a20", stroke_width=1.4)
    return framed("#cfe6ff", "#f0f4ff", body + rect(25, 34, 4, 7, 2, fill="#6ab0f0"))


def book():
    body = path("M27 22Q18 16 7 20V58Q18 54 27 60Q36 54 47 58V20Q36 16 27 22Z", fill="#ffffff", stroke=INK,
                stroke_width=1)
    body += path("M27 22V60", stroke=INK, stroke_width=0.8)
    body += path("M11 28Q18 26 23 29M11 34Q18 32 23 35M11 40Q18 38 23 41M31 29Q36 26 43 28M31 35Q36 32 43 34",
                 fill="none", stroke="#8a8a9a", stroke_width=0.8)
    return framed("#e8f0ff", "#a8b8e8", body + path("M40 18V40L43 36L46 40V19", fill="#d8201a"))


def computer():
    body = rect(7, 12, 40, 30, 2, fill="#2a2a2a", stroke=INK, stroke_width=1)
    body += rect(10, 15, 34, 24, fill="#0a3a1a")
    body += path("M13 20L17 23L13 26M19 27H25", fill="none", stroke="#5af07a", stroke_width=1.2)
    body += path("M13 33H21M23 33H30M13 30H34", stroke="#5af07a", stroke_width=1, stroke_opacity=0.7)
    body += path("M22 42H32L34 48H20Z", fill="#8a8a8a") + rect(8, 52, 38, 10, 1.5, fill="#d0d0d8", stroke=INK,
                                                                   stroke_width=0.8)
    keys = "".join(f"M{11 + i * 4.2} 55h2.4M{11 + i * 4.2} 59h2.4" for i in range(8))
    return framed("#e0e8f0", "#a0b0c8", body + path(keys, stroke="#6a6a7a", stroke_width=1.4))


def pumpkin():
    body = path("M26 20Q26 12 32 10", fill="none", stroke="#3a6a1a", stroke_width=2.4, stroke_linecap="round")
    for x, rx in ((18, 10), (36, 10), (27, 11)):
        body += ellipse(x, 42, rx, 20, fill="#f07a1c", stroke="#8a3a0a", stroke_width=1)
    body += path("M18 36L22 32L24 38ZM36 36L32 32L30 38ZM17 48Q27 56 37 48L33 50L30 47L27 51L24 47L21 50Z",
                 fill="#2a1a0a")
    return framed("#1a1030", "#4a2a6a", body)


def turkey():
    fan = "".join(ellipse(27 + 16 * math.cos(math.radians(a)), 40 + 16 * math.sin(math.radians(a)), 5, 11,
                          fill=c, stroke=INK, stroke_width=0.6,
                          transform=f"rotate({a + 90} {n(27 + 16 * math.cos(math.radians(a)))} "
                                    f"{n(40 + 16 * math.sin(math.radians(a)))})")
                  for a, c in ((-160, "#d8201a"), (-130, "#f08a1c"), (-90, "#f2c43a"), (-50, "#f08a1c"),
                               (-20, "#d8201a")))
    body = fan + ellipse(27, 46, 11, 13, fill="#8a4a20", stroke=INK, stroke_width=1)
    body += circle(27, 30, 6, fill="#a8683a", stroke=INK, stroke_width=0.8) + circle(29, 29, 1.2, fill="#111111")
    body += path("M32 30L36 31L32 33Z", fill="#f2b01c") + path("M31 33Q33 38 30 38", fill="#d8201a")
    return framed("#fff0d0", "#e8b870", body + path("M22 58V64M32 58V64", stroke="#f2b01c", stroke_width=1.6))


def fireworks():
    body = ""
    for cx, cy, r, c in ((18, 22, 12, "#f2c43a"), (38, 34, 10, "#e8305a"), (22, 50, 9, "#5af0f0")):
        body += "".join(path(f"M{n(cx + 3 * math.cos(a))} {n(cy + 3 * math.sin(a))}"
                             f"L{n(cx + r * math.cos(a))} {n(cy + r * math.sin(a))}", stroke=c, stroke_width=1.2,
                             stroke_linecap="round") for a in (math.radians(k * 30) for k in range(12)))
    return framed("#0a0a2a", "#1a1a4a", body)


def gift():
    body = rect(10, 32, 34, 28, fill="#d8201a", stroke=INK, stroke_width=1)
    body += rect(8, 26, 38, 8, fill="#e83a2a", stroke=INK, stroke_width=1)
    body += path("M27 26V60", stroke="#f2c43a", stroke_width=4)
    body += path("M27 26Q14 12 16 22Q18 26 27 26Q36 12 38 22Q36 26 27 26Z", fill="#f2c43a", stroke=INK,
                 stroke_width=0.8)
    return framed("#e4f4e8", "#9ad0a8", body)


def crown():
    body = path("M10 50L8 22L18 36L27 16L36 36L46 22L44 50Z", fill="#f2c43a", stroke="#8a5a10", stroke_width=1.2)
    body += rect(10, 50, 34, 8, fill="#e0a820", stroke="#8a5a10", stroke_width=1)
    for x, c in ((18, "#d8201a"), (27, "#2a6ad8"), (36, "#2e9a3e")):
        body += circle(x, 54, 2.2, fill=c)
    return framed("#3a1a6a", "#7a4aaa", body + path(star(27, 8, 4, 1.6, 5), fill="#ffffff"))


HOLIDAYS = {
    "R_NEWYEAR": tree, "R_CHRISTM": candle_star, "R_DOVE000": dove, "R_HEART00": heart, "R_SHIELD0": shield,
    "R_FLOWER0": flowers, "R_SHAMROC": shamrock, "R_SMILE00": smile, "R_ROCKET0": rocket, "R_PALMSUN": palm,
    "R_EASTER0": egg, "R_ASCENSN": ascension, "R_MASK000": mask, "R_EARTH00": earth, "R_VICTORY": victory,
    "R_CHILD00": balloons, "R_FATHERS": tie, "R_CHURCH0": church, "R_BOOK000": book, "R_PROGRAM": computer,
    "R_PUMPKIN": pumpkin, "R_TURKEY0": turkey, "R_FIREWRK": fireworks, "R_GIFT000": gift, "R_CROWN00": crown,
    "R_FLAGUSA": lambda: flag(["#c8202f"], extra=usa_extra()),
    "R_FLAGRUS": lambda: flag(["#ffffff", "#0039a6", "#d52b1e"]),
    "R_FLAGFRA": lambda: flag(["#0055a4", "#ffffff", "#ef4135"], vertical=True),
    "R_FLAGDEU": lambda: flag(["#000000", "#dd0000", "#ffce00"]),
    "R_FLAGESP": lambda: flag(["#c60b1e", "#ffc400", "#ffc400", "#c60b1e"]),
    "R_FLAGUK0": lambda: flag(["#1f3f8f"], extra=uk_extra()),
}


def pictures():
    result = {"R_BASE": base_page()}
    result.update({f"R_{k + 1:02d}": zodiac(k) for k in range(12)})
    result.update({name: animal(draw) for name, draw in ANIMALS.items()})
    result.update({name: draw() for name, draw in HOLIDAYS.items()})
    return result
