"""The menu's title plate, the product caption and the club headings in every picture language,
with their texts from the localisation table."""
import math
import pathlib

from svgkit import *  # noqa: F401,F403

WORDS = pathlib.Path(__file__).resolve().parent.parent.parent / "data" / "words.tsv"

# Picture suffixes and their columns; Japanese and Korean show the English pictures.
SUFFIXES = ("Eng", "Rus", "Deu", "Fra", "Spa", "Chi", "Ita", "Cze")

# Qt SVG takes one family name, not a list.
SERIF = "DejaVu Serif"
CJK_SERIF = "Noto Serif CJK SC"


def row(identifier):
    """The row's texts by picture suffix."""
    for line in WORDS.read_text(encoding="utf-8").splitlines():
        cells = line.split("\t")
        if cells[0] == identifier:
            return dict(zip(SUFFIXES, cells[1:]))
    raise KeyError(identifier)


def family(suffix):
    return CJK_SERIF if suffix == "Chi" else SERIF


def fitting_size(text, width, largest, em_width=0.62):
    """A font size at which the text takes about `width` or less; CJK glyphs are a full em."""
    ems = sum(1.0 if ord(c) > 0x2E80 else em_width for c in text)
    return min(largest, width / max(ems, 1))


GOLD_STOPS = [(0, "#fff6c8"), (0.45, "#f0c860"), (0.55, "#c8922c"), (1, "#7a4e12")]
TEXT_GOLD_STOPS = [(0, "#fff8d0"), (0.5, "#f2c444"), (1, "#9a6412")]


def text_gold(gid):
    """A gradient over the text's own box: Qt SVG places user-space gradients on text wrongly."""
    return f'<linearGradient id="{gid}" x1="0" y1="0" x2="0" y2="1">{stop_list(TEXT_GOLD_STOPS)}</linearGradient>\n'


OUTLINE = "#2a1604"


def outlined_text(x, y, text, size, font, fill, outline=OUTLINE, width=1.2, weight="bold",
                  style="normal", shadow=0.45):
    """Text with a dark rim made of offset copies (Qt SVG does not stroke text) and a soft shadow."""
    attrs = (f'text-anchor="middle" font-family="{font}" font-size="{n(size)}" '
             f'font-weight="{weight}" font-style="{style}"')
    out = f'<text x="{n(x + width * 1.4)}" y="{n(y + width * 1.8)}" {attrs} fill="#000000" ' \
          f'fill-opacity="{n(shadow)}">{text}</text>\n'
    for k in range(8):
        a = k * math.pi / 4
        out += f'<text x="{n(x + width * math.cos(a))}" y="{n(y + width * math.sin(a))}" {attrs} ' \
               f'fill="{outline}">{text}</text>\n'
    return out + f'<text x="{n(x)}" y="{n(y)}" {attrs} fill="{fill}">{text}</text>\n'


def escape(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


# ---------------------------------------------------------------- caption (400 x 70)

def caption(subtitle, suffix):
    width, height = 400, 70
    defs = linear("gold", 0, 6, 0, 50, GOLD_STOPS) + text_gold("textgold")
    defs += linear("rule", 40, 0, 360, 0, [(0, "#f0c860", 0), (0.5, "#f0c860", 1), (1, "#f0c860", 0)])
    body = outlined_text(200, 47, "Kirra", 48, SERIF, "url(#textgold)", style="italic",
                         width=1.5)
    body += rect(40, 53, 320, 1, fill="url(#rule)")
    size = fitting_size(subtitle, 260, 13)
    body += outlined_text(200, 66, escape(subtitle), size, family(suffix), "#f6e7b4", width=0.8,
                          weight="normal", shadow=0.3)
    for x in (60, 340):
        body += path(star(x, 27, 7, 2.4, points=4), fill="url(#gold)", stroke=OUTLINE, stroke_width=0.6)
    return svg(width, height, body, defs)


def subtitle(product_name):
    """"Kirra — Card Game" gives "Card Game"."""
    return product_name.split("—", 1)[-1].strip()


# ---------------------------------------------------------------- heading ribbon (350 x 40)

def heading(text, suffix, colour, middle, dark):
    width, height = 350, 40
    defs = linear("cloth", 0, 4, 0, 36, [(0, colour), (0.5, middle),
                                           (1, dark)])
    defs += linear("gold", 0, 8, 0, 30, GOLD_STOPS) + text_gold("textgold")
    # Folded ends behind the band, then the band with a gold hem.
    body = path("M2 10H40V38H2L12 24Z", fill=dark, stroke=OUTLINE, stroke_width=0.8, stroke_linejoin="round")
    body += path("M348 10H310V38H348L338 24Z", fill=dark, stroke=OUTLINE, stroke_width=0.8,
                 stroke_linejoin="round")
    body += path("M28 3Q175 -2 322 3V33Q175 28 28 33Z", fill="url(#cloth)", stroke=OUTLINE,
                 stroke_width=0.9)
    body += path("M30 6Q175 1 320 6M30 30Q175 25 320 30", fill="none", stroke="#e0b450",
                 stroke_width=0.8, stroke_opacity=0.9)
    size = fitting_size(text, 250, 20)
    body += outlined_text(175, 17 + size * 0.36, escape(text), size, family(suffix), "url(#textgold)",
                          width=0.9)
    return svg(width, height, body, defs)


# ---------------------------------------------------------------- title plate (300 x 90)

def small_card(x, y, angle, suit):
    red = suit in RED_SUITS
    g = f'<g transform="rotate({n(angle)} {n(x + 17)} {n(y + 48)})">\n'
    g += rect(x, y, 34, 48, 3, fill="#fffdf6", stroke="#3a3024", stroke_width=0.8)
    g += rect(x + 2.5, y + 2.5, 29, 43, 2, fill="none", stroke="#c8a050", stroke_width=0.5)
    g += suit_shape(suit, x + 7, y + 14, 20, "#b3140e" if red else "#1a1a1a")
    g += f'<text x="{n(x + 4)}" y="{n(y + 10)}" font-family="{SERIF}" font-size="8" ' \
         f'font-weight="bold" fill="{"#b3140e" if red else "#1a1a1a"}">A</text>\n'
    return g + "</g>\n"


def title_plate():
    width, height = 300, 90
    defs = linear("plate", 0, 20, 0, 80, [(0, "#3b1410"), (0.5, "#6d2418"), (1, "#2c0d0a")])
    defs += linear("gold", 0, 18, 0, 82, GOLD_STOPS)
    defs += radial("glow", 150, 52, 110, 36, [(0, "#ffe9a0", 0.35), (1, "#ffe9a0", 0)])
    # A curved plate with scroll ends.
    outline = "M24 30Q150 14 276 30L282 72Q150 60 18 72Z"
    body = path(outline, fill="url(#plate)", stroke="url(#gold)", stroke_width=3, stroke_linejoin="round")
    body += path("M27 34Q150 19 273 34L278 68Q150 57 22 68Z", fill="none", stroke="#f0c860",
                 stroke_width=0.7, stroke_opacity=0.8)
    for side in (1, -1):
        cx = 150 - side * 136
        body += f'<circle cx="{n(cx)}" cy="51" r="11" fill="url(#plate)" stroke="url(#gold)" ' \
                f'stroke-width="2.4"/>\n'
        body += suit_shape("heart" if side > 0 else "spade", cx - 6, 45, 12,
                           "#e84a3a" if side > 0 else "#f0e6d0")
    body += f'<ellipse cx="150" cy="52" rx="110" ry="30" fill="url(#glow)"/>\n'
    for i, suit in enumerate(("spade", "heart", "club", "diamond", "heart")):
        body += small_card(133, 24, -36 + i * 18, suit)
    for i, x in enumerate((58, 86, 214, 242)):
        body += path(star(x, 51 + (i % 2) * 0, 5, 1.8, points=4), fill="url(#gold)")
    return svg(width, height, body, defs)


def pictures():
    products, elite, net = row("ProductName"), row("EliteClub"), row("Multiplayer")
    out = {"GTitle": title_plate()}
    for suffix in SUFFIXES:
        out["Cap" + suffix] = caption(subtitle(products[suffix]), suffix)
        out["Elite" + suffix] = heading(elite[suffix], suffix, "#8c1c1c", "#771818", "#4a0a0a")
        out["Net__" + suffix] = heading(net[suffix], suffix, "#1c3c8c", "#183377", "#0a1a4a")
    return out
