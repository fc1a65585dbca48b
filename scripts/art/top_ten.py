"""The top-ten window: its parchment board, the "TOP 10" plaque and the two club emblems (a
computer for games against it, a globe for network games), the last three as looping animations."""
import math

from svgkit import *  # noqa: F401,F403

FRAMES = 8
GOLD_LIGHT, GOLD, GOLD_DARK, GOLD_INK = "#fff0b0", "#e0b040", "#9a6a12", "#5a3d06"
PAPER_TOP, PAPER_BOTTOM, FRAME_GREEN = "#fcf7e8", "#efe2bf", "#24452f"
SUITS = ("heart", "diamond", "club", "spade")


def suit_colour(suit):
    return "#b3140f" if suit in RED_SUITS else "#1a1a1a"


def frames(name, draw):
    return {f"{name}-{frame + 1:02d}": draw(frame) for frame in range(FRAMES)}


def pulse(frame, offset=0):
    return 0.5 + 0.5 * math.cos(2 * math.pi * (frame / FRAMES + offset))


def sparkle(cx, cy, size, opacity):
    return path(star(cx, cy, size, size * 0.22, points=4), fill="#fffbe0",
                fill_opacity=n(opacity))


# ---------------------------------------------------------------- the board

ROW_TOP, ROW_STEP = 144, 33


def crown(cx, cy):
    d = (f"M{n(cx - 22)} {n(cy + 12)}L{n(cx - 26)} {n(cy - 10)}L{n(cx - 12)} {n(cy)}"
         f"L{n(cx)} {n(cy - 16)}L{n(cx + 12)} {n(cy)}L{n(cx + 26)} {n(cy - 10)}"
         f"L{n(cx + 22)} {n(cy + 12)}Z")
    body = path(d, fill="url(#gold)", stroke=GOLD_INK, stroke_width=1, stroke_linejoin="round")
    body += rect(cx - 23, cy + 12, 46, 6, 1.5, fill="url(#gold)", stroke=GOLD_INK, stroke_width=1)
    for x, y in ((cx - 26, cy - 10), (cx, cy - 16), (cx + 26, cy - 10)):
        body += f'<circle cx="{n(x)}" cy="{n(y)}" r="2.6" fill="#d1221a" stroke="{GOLD_INK}" ' \
                f'stroke-width="0.6"/>\n'
    return body


def board():
    w, h = 450, 570
    defs = linear("paper", 0, 0, 0, h, [(0, PAPER_TOP), (1, PAPER_BOTTOM)])
    defs += linear("gold", 0, 20, 0, 60, [(0, GOLD_LIGHT), (0.5, GOLD), (1, GOLD_DARK)])
    body = rect(1, 1, w - 2, h - 2, 12, fill="url(#paper)", stroke=FRAME_GREEN, stroke_width=2)
    body += rect(6.5, 6.5, w - 13, h - 13, 8, fill="none", stroke=GOLD, stroke_width=1.2)
    body += rect(10.5, 10.5, w - 21, h - 21, 6, fill="none", stroke=FRAME_GREEN,
                 stroke_width=0.6, stroke_opacity=0.5)
    body += crown(225, 42)
    for i, suit in enumerate(SUITS):
        x = (120, 160, 290, 330)[i]
        body += suit_shape(suit, x - 8, 36, 16, suit_colour(suit))
    body += path("M40 68H190M260 68H410", fill="none", stroke=GOLD, stroke_width=1)
    body += path("M60 143.5H390M60 146.5H390", fill="none", stroke=GOLD_DARK, stroke_width=0.8)
    for row in range(10):
        if row % 2 == 0:
            body += rect(55, ROW_TOP + 4 + ROW_STEP * row, 340, ROW_STEP - 2, 5, fill=GOLD,
                         fill_opacity=0.12)
    bottom = ROW_TOP + 4 + ROW_STEP * 10 + 6
    body += path(f"M60 {bottom}H390", fill="none", stroke=GOLD_DARK, stroke_width=0.8)
    for i, suit in enumerate(SUITS):
        body += suit_shape(suit, 189 + 20 * i, bottom + 30, 12, suit_colour(suit))
    return svg(w, h, body, defs)


# ---------------------------------------------------------------- the "TOP 10" plaque

def laurel(side, frame):
    """A branch curving up beside the plaque; side -1 left, 1 right."""
    cx = 120 + side * 100
    body = path(f"M{n(cx - side * 6)} 108Q{n(cx + side * 14)} 64 {n(cx - side * 2)} 18",
                fill="none", stroke="#4a5d16", stroke_width=2, stroke_linecap="round")
    for i in range(8):
        t = i / 7
        y = 104 - 82 * t
        x = cx - side * 6 + side * 20 * math.sin(math.pi * t) * 0.6 + side * 4 * t
        sway = 4 * math.sin(2 * math.pi * (frame / FRAMES + t / 2))
        for leaf_side in (-1, 1):
            angle = -90 + leaf_side * 40 + sway
            lx = x + leaf_side * 5 * math.cos(math.radians(angle + 90))
            body += f'<ellipse cx="{n(lx)}" cy="{n(y)}" rx="7" ry="2.8" fill="#7fa336" ' \
                    f'stroke="#3a4d10" stroke-width="0.6" ' \
                    f'transform="rotate({n(angle)} {n(lx)} {n(y)})"/>\n'
    return body


def top_ten(frame):
    w, h = 240, 120
    defs = linear("rim", 0, 28, 0, 94, [(0, GOLD_LIGHT), (0.5, GOLD), (1, GOLD_DARK)])
    defs += linear("enamel", 0, 34, 0, 88, [(0, "#d2362e"), (1, "#6e0c08")])
    body = laurel(-1, frame) + laurel(1, frame)
    body += rect(44, 28, 152, 66, 12, fill="url(#rim)", stroke=GOLD_INK, stroke_width=1.2)
    body += rect(50, 34, 140, 54, 8, fill="url(#enamel)", stroke=GOLD_INK, stroke_width=0.8)
    body += rect(54, 37, 132, 16, 6, fill="#ffffff", fill_opacity=0.15)
    text = ('<text x="120" y="{y}" font-family="Liberation Serif" font-weight="bold" '
            'font-size="36" text-anchor="middle" fill="{fill}">TOP 10</text>\n')
    body += text.format(y="75.5", fill="#3a0604") + text.format(y="74", fill="#ffe38a")
    # A glint runs along the plaque's rim.
    x = 52 + 136 * frame / (FRAMES - 1)
    body += sparkle(x, 29, 7, 0.95)
    body += sparkle(240 - x, 93, 5, 0.8)
    for (sx, sy, size, offset) in ((30, 10, 6, 0), (210, 12, 6, 0.5), (120, 10, 5, 0.25),
                                   (120, 108, 5, 0.75)):
        p = pulse(frame, offset)
        body += sparkle(sx, sy, size * (0.3 + 0.7 * p), 0.3 + 0.7 * p)
    return svg(w, h, body, defs)


# ---------------------------------------------------------------- club emblems

def computer(frame):
    w, h = 60, 75
    defs = linear("case", 0, 6, 0, 52, [(0, "#e4e7ec"), (1, "#9aa1ad")])
    defs += radial("screen", 30, 26, 26, 22, [(0, "#3f6fc0"), (1, "#0f2350")])
    body = path("M25 50H35L37 61H23Z", fill="#8a919c", stroke="#3a3f48", stroke_width=0.8)
    body += f'<ellipse cx="30" cy="64" rx="17" ry="4.5" fill="url(#case)" stroke="#3a3f48" ' \
            f'stroke-width="0.8"/>\n'
    body += rect(3, 6, 54, 45, 4, fill="url(#case)", stroke="#3a3f48", stroke_width=1)
    body += rect(7, 10, 46, 34, 2, fill="url(#screen)", stroke="#20252d", stroke_width=0.8)
    suit = SUITS[frame // 2]
    lift = 1.5 * math.sin(math.pi * (frame % 2))
    body += rect(21, 13.5 - lift, 18, 26, 2.5, fill="#fffdf6", stroke="#3a3226", stroke_width=0.6)
    body += suit_shape(suit, 23.5, 19 - lift, 13, suit_colour(suit))
    body += path("M9 12L26 12L9 30Z", fill="#ffffff", fill_opacity=n(0.08 + 0.1 * pulse(frame)))
    body += f'<circle cx="50" cy="47.5" r="1.3" fill="#35d04a" ' \
            f'fill-opacity="{n(0.4 + 0.6 * pulse(frame, 0.25))}"/>\n'
    return svg(w, h, body, defs)


def globe(frame):
    w, h, cx, cy, r = 60, 75, 30, 31, 22
    defs = radial("sea", 24, 24, 30, 30, [(0, "#7cc4ff"), (0.6, "#2a78c8"), (1, "#0f3c78")])
    defs += linear("brass", 0, 0, 60, 0, [(0, GOLD_DARK), (0.45, GOLD_LIGHT), (1, GOLD_DARK)])
    body = path(f"M{cx - 27} {cy}A27 27 0 0 0 {cx + 27} {cy}", fill="none", stroke=GOLD_INK,
                stroke_width=4.2)
    body += path(f"M{cx - 27} {cy}A27 27 0 0 0 {cx + 27} {cy}", fill="none", stroke="url(#brass)",
                 stroke_width=2.6)
    body += f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="url(#sea)" stroke="#0b2a55" ' \
            f'stroke-width="1"/>\n'
    lines = ""
    for k in range(4):
        longitude = math.radians(k * 45 + frame * 45 / FRAMES)
        rx = abs(r * math.cos(longitude))
        lines += f'<ellipse cx="{cx}" cy="{cy}" rx="{n(rx)}" ry="{r}" fill="none"/>\n'
    for lat in (-12, 0, 12):
        half = math.sqrt(r * r - lat * lat)
        lines += f"<path d=\"M{n(cx - half)} {n(cy + lat)}H{n(cx + half)}\"/>\n"
    body += f'<g stroke="#d8f0ff" stroke-width="0.7" stroke-opacity="0.75" fill="none">\n' \
            f'{lines}</g>\n'
    body += suit_shape("club", cx - 8, cy - 8, 16, "#ffffff", "#0b2a55", 0.6)
    body += f'<ellipse cx="{cx - 8}" cy="{cy - 11}" rx="8" ry="4.5" fill="#ffffff" ' \
            f'fill-opacity="0.3" transform="rotate(-30 {cx - 8} {cy - 11})"/>\n'
    body += rect(cx - 2.5, cy + 27, 5, 7, fill="url(#brass)", stroke=GOLD_INK, stroke_width=0.6)
    body += f'<ellipse cx="{cx}" cy="{cy + 36}" rx="15" ry="4" fill="url(#brass)" ' \
            f'stroke="{GOLD_INK}" stroke-width="0.8"/>\n'
    return svg(w, h, body, defs)


def pictures():
    out = {"GTopTenBoard": board()}
    out.update(frames("GTopTen", top_ten))
    out.update(frames("GClubF", computer))
    out.update(frames("GClubG", globe))
    return out
