"""The intro screen: the emblem drawn twice under the title and the four circling suit badges."""
from svgkit import *  # noqa: F401,F403

PANEL_GREY = "#c0c0c0"
GOLD_LIGHT, GOLD, GOLD_DARK = "#f6dc8c", "#c99a36", "#6e4d0f"


def card(cx, bottom, angle, suit):
    """A small card standing on (cx, bottom), turned by angle, its suit in the middle."""
    w, h = 17, 24
    colour = "#b3140f" if suit in RED_SUITS else "#161616"
    body = f'<g transform="rotate({n(angle)} {n(cx)} {n(bottom)})">\n'
    body += rect(cx - w / 2, bottom - h, w, h, 2.2, fill="#fffdf6", stroke="#3a3226",
                 stroke_width=0.7)
    body += suit_shape(suit, cx - 5.5, bottom - h / 2 - 5.5, 11, colour)
    return body + "</g>\n"


def logo():
    size, c = 65, 32.5
    defs = linear("rim", 0, 2, 0, 63, [(0, GOLD_LIGHT), (0.5, GOLD), (1, GOLD_DARK)])
    defs += radial("felt", 28, 26, 30, 30, [(0, "#3f9a5e"), (0.7, "#226b3b"), (1, "#123822")])
    body = f'<circle cx="{n(c)}" cy="{n(c)}" r="31.2" fill="url(#rim)" stroke="{GOLD_DARK}" ' \
           f'stroke-width="0.8"/>\n'
    body += f'<circle cx="{n(c)}" cy="{n(c)}" r="25.5" fill="url(#felt)" stroke="{GOLD_DARK}" ' \
            f'stroke-width="0.8"/>\n'
    body += f'<circle cx="{n(c)}" cy="{n(c)}" r="23.2" fill="none" stroke="{GOLD_LIGHT}" ' \
            f'stroke-width="0.5" stroke-opacity="0.8"/>\n'
    # Four pips on the rim, at the compass points.
    for suit, (x, y) in zip(("heart", "spade", "diamond", "club"),
                            ((c, 4.2), (60.8, c), (c, 60.8), (4.2, c))):
        body += suit_shape(suit, x - 2.6, y - 2.6, 5.2, "#8c120d" if suit in RED_SUITS else "#2a1d06")
    body += card(c - 4, 45, -16, "heart")
    body += card(c + 4, 45, 16, "spade")
    body += f'<ellipse cx="{n(c)}" cy="14" rx="17" ry="7" fill="#ffffff" fill-opacity="0.16"/>\n'
    return svg(size, size, body, defs)


def badge(suit):
    w, h, cx, cy = 60, 70, 30, 35
    defs = radial("red", 22, 25, 34, 34, [(0, "#ff7a66"), (0.45, "#d1221a"), (1, "#7a0a06")])
    defs += radial("plate", 27, 31, 22, 22, [(0, "#fffdf5"), (1, "#e6d9b8")])
    body = rect(0, 0, w, h, fill=PANEL_GREY)
    body += f'<ellipse cx="{n(cx + 1.5)}" cy="{n(cy + 2.5)}" rx="27" ry="27" fill="#000000" ' \
            f'fill-opacity="0.22"/>\n'
    body += f'<circle cx="{cx}" cy="{cy}" r="26.5" fill="url(#red)" stroke="#4d0503" ' \
            f'stroke-width="1"/>\n'
    body += f'<circle cx="{cx}" cy="{cy}" r="24" fill="none" stroke="#ffd9a0" ' \
            f'stroke-width="0.8" stroke-opacity="0.7" stroke-dasharray="2 1.6"/>\n'
    body += f'<circle cx="{cx}" cy="{cy}" r="18" fill="url(#plate)" stroke="#5a0806" ' \
            f'stroke-width="0.9"/>\n'
    red = suit in RED_SUITS
    body += suit_shape(suit, cx - 12, cy - 12, 24, "#c4150e" if red else "#141414",
                       "#5a0705" if red else "#000000", 0.6)
    body += f'<ellipse cx="{cx}" cy="{cy - 15}" rx="17" ry="7" fill="#ffffff" ' \
            f'fill-opacity="0.25"/>\n'
    return svg(w, h, body, defs)


def pictures():
    out = {"Logo": logo()}
    for name, suit in (("GIntroHeart", "heart"), ("GIntroDiamond", "diamond"),
                       ("GIntroSpade", "spade"), ("GIntroClub", "club")):
        out[name] = badge(suit)
    return out
