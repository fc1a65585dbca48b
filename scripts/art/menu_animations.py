"""The menu's two looping animations, 160 x 200 each: cards being shuffled beneath a fan of aces
("GifMenu1", 10 frames) and a wheel of the four suits turning on its stand ("GifMenu2", 12 frames)."""
import math

from svgkit import *  # noqa: F401,F403

W, H = 160, 200
CW, CH = 36, 50
INK = "#2a2418"
GOLD = [(0, "#7a4e12"), (0.3, "#e8c45a"), (0.5, "#fff0b0"), (0.7, "#c8942c"), (1, "#6a420e")]


def placed(x, y, angle, inner):
    """A card drawn at the origin, moved so that its centre is at (x, y) and turned."""
    return (f'<g transform="translate({n(x)} {n(y)}) rotate({n(angle)}) '
            f'translate({n(-CW / 2)} {n(-CH / 2)})">\n{inner}</g>\n')


def back():
    body = rect(0.5, 0.5, CW - 1, CH - 1, 3, fill="#fdfcf8", stroke="#4a4a4a", stroke_width=0.8)
    body += rect(3, 3, CW - 6, CH - 6, 2, fill="#23427c")
    lines = []
    for k in range(-12, 13):
        o = k * 4
        lines += [(CW / 2 + o - 40, CH / 2 - 40, CW / 2 + o + 40, CH / 2 + 40),
                  (CW / 2 + o + 40, CH / 2 - 40, CW / 2 + o - 40, CH / 2 + 40)]
    body += path(segments_path(lines, (4, 4, CW - 4, CH - 4)), fill="none", stroke="#6f92d0",
                 stroke_width=0.6, stroke_opacity=0.8)
    body += path(star(CW / 2, CH / 2, 6, 2.4), fill="#f0d070", stroke=INK, stroke_width=0.4)
    return body


def ace(suit):
    colour = "#b3140e" if suit in RED_SUITS else "#1a1a1a"
    body = rect(0.5, 0.5, CW - 1, CH - 1, 3, fill="#fffdf6", stroke="#3a3024", stroke_width=0.8)
    body += rect(2.5, 2.5, CW - 5, CH - 5, 2, fill="none", stroke="#c8a050", stroke_width=0.5)
    body += suit_shape(suit, 8, 15, 20, colour)
    for x, y, turn in ((4.5, 10, 0), (CW - 4.5, CH - 10, 180)):
        body += (f'<text x="{n(x)}" y="{n(y)}" text-anchor="middle" font-family="DejaVu Serif" '
                 f'font-size="8" font-weight="bold" fill="{colour}" '
                 f'transform="rotate({turn} {n(x)} {n(y - 3)})">A</text>\n')
    return body


def pile(x, y, count):
    return "".join(placed(x - k * 0.6, y - k * 1.2, 0, back()) for k in range(count))


def shuffle_frame(frame, frames):
    t = frame / frames
    body = f'<ellipse cx="80" cy="176" rx="74" ry="14" fill="#000000" fill-opacity="0.22"/>\n'
    # The fan breathes open and shut once per loop.
    spread = 15 + 7 * math.sin(2 * math.pi * t)
    for i, suit in enumerate(("spade", "heart", "club", "diamond")):
        angle = (i - 1.5) * spread
        a = math.radians(angle)
        cx, cy = 80 + 38 * math.sin(a), 96 - 38 * math.cos(a)
        body += placed(cx, cy, angle, ace(suit))
    body += pile(30, 152, 4) + pile(130, 152, 4) + pile(80, 150, 6)
    # A card at a time leaves a side pile and drops on the middle one: left, then right.
    half = t * 2 % 1
    side = -1 if t < 0.5 else 1
    x = 80 + side * 50 * (1 - half)
    y = 147 - 44 * math.sin(math.pi * half) - 5 * half
    body += placed(x, y, side * 25 * (1 - half) * math.sin(math.pi * (1 - half) / 2), back())
    return svg(W, H, body)


def wheel_frame(frame, frames):
    turn = 360 * frame / frames
    cx, cy, r = 80, 76, 64
    defs = linear("gold", 0, 0, W, 0, GOLD)
    defs += radial("face", cx, cy, r, r, [(0, "#3a6a48"), (1, "#12301c")])
    body = f'<ellipse cx="80" cy="190" rx="44" ry="7" fill="#000000" fill-opacity="0.25"/>\n'
    # The stand.
    body += path("M74 130H86L92 184H68Z", fill="url(#gold)", stroke=INK, stroke_width=0.8)
    body += path("M48 192Q52 180 80 180Q108 180 112 192Z", fill="url(#gold)", stroke=INK, stroke_width=0.8)
    body += f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="url(#gold)" stroke="{INK}" stroke-width="1"/>\n'
    body += f'<circle cx="{cx}" cy="{cy}" r="{r - 5}" fill="url(#face)" stroke="{INK}" stroke-width="0.8"/>\n'
    wheel = ""
    for k in range(8):
        a0, a1 = math.radians(k * 45), math.radians(k * 45 + 45)
        rr = r - 6
        colour = "#8c1c1c" if k % 2 == 0 else "#1a1a1a"
        wheel += path(f"M{cx} {cy}L{n(cx + rr * math.cos(a0))} {n(cy + rr * math.sin(a0))}"
                      f"A{rr} {rr} 0 0 1 {n(cx + rr * math.cos(a1))} {n(cy + rr * math.sin(a1))}Z",
                      fill=colour, fill_opacity=0.85, stroke="#e0b450", stroke_width=0.8)
    for k, suit in enumerate(("heart", "club", "diamond", "spade")):
        a = math.radians(k * 90 + 22.5)
        mx, my = cx + 38 * math.cos(a), cy + 38 * math.sin(a)
        wheel += f'<circle cx="{n(mx)}" cy="{n(my)}" r="12" fill="#fffdf6" stroke="#c8942c" stroke-width="1.4"/>\n'
        wheel += suit_shape(suit, mx - 8, my - 8, 16, "#c0150f" if suit in RED_SUITS else "#141414")
    body += f'<g transform="rotate({n(turn)} {cx} {cy})">\n{wheel}</g>\n'
    body += f'<circle cx="{cx}" cy="{cy}" r="9" fill="url(#gold)" stroke="{INK}" stroke-width="0.8"/>\n'
    body += path(star(cx, cy, 6, 2.4), fill="#8c1c1c")
    # The pointer at the top stays still.
    body += path(f"M{cx - 7} 4H{cx + 7}L{cx} 20Z", fill="url(#gold)", stroke=INK, stroke_width=0.8,
                 stroke_linejoin="round")
    return svg(W, H, body, defs)


def pictures():
    out = {}
    for frame in range(10):
        out[f"GifMenu1-{frame + 1:02d}"] = shuffle_frame(frame, 10)
    for frame in range(12):
        out[f"GifMenu2-{frame + 1:02d}"] = wheel_frame(frame, 12)
    return out
