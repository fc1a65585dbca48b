"""The end-of-game window: a trophy, a waving flag and a rain cloud as looping animations, and
the medal with the place plates that stand on it."""
import math

from svgkit import *  # noqa: F401,F403

FRAMES = 8
WIDTH, HEIGHT = 150, 120
GOLD_LIGHT, GOLD, GOLD_DARK, GOLD_INK = "#fff0b0", "#e0b040", "#9a6a12", "#5a3d06"


def pulse(frame, offset):
    """0..1, once round the loop, starting at offset (a share of the loop)."""
    return 0.5 + 0.5 * math.cos(2 * math.pi * (frame / FRAMES + offset))


def sparkle(cx, cy, size, opacity, colour="#fffbe0"):
    if size < 0.5:
        return ""
    return path(star(cx, cy, size, size * 0.22, points=4, turn=-90), fill=colour,
                fill_opacity=opacity) + \
        f'<circle cx="{n(cx)}" cy="{n(cy)}" r="{n(size * 0.22)}" fill="#ffffff" ' \
        f'fill-opacity="{n(opacity)}"/>\n'


# ---------------------------------------------------------------- the best result: a trophy

SPARKLES = [(28, 24, 9, 0), (122, 16, 8, 0.25), (130, 62, 7, 0.5), (20, 68, 7, 0.75),
            (100, 8, 5, 0.4), (52, 6, 5, 0.85), (112, 92, 6, 0.15), (38, 96, 5, 0.6)]


def trophy(frame):
    defs = linear("gold", 46, 0, 104, 0, [(0, GOLD_DARK), (0.3, GOLD_LIGHT), (0.55, GOLD),
                                          (1, GOLD_DARK)])
    defs += linear("wood", 0, 96, 0, 110, [(0, "#7a4a1c"), (1, "#3e2209")])
    defs += radial("glow", 75, 42, 62, 50, [(0, "#fff3b0", 0.55), (1, "#fff3b0", 0)])
    ink = dict(stroke=GOLD_INK, stroke_width=1, stroke_linejoin="round")
    body = f'<ellipse cx="75" cy="44" rx="62" ry="50" fill="url(#glow)" ' \
           f'fill-opacity="{n(0.6 + 0.4 * pulse(frame, 0))}"/>\n'
    handles = "M50 28C33 27 33 54 57 57M100 28C117 27 117 54 93 57"
    body += path(handles, fill="none", stroke=GOLD_INK, stroke_width=6, stroke_linecap="round")
    body += path(handles, fill="none", stroke=GOLD, stroke_width=3.6, stroke_linecap="round")
    body += path("M48 20H102Q103 58 75 71Q47 58 48 20Z", fill="url(#gold)", **ink)
    body += '<ellipse cx="75" cy="20" rx="27" ry="4" fill="#c89a30" stroke="#5a3d06" ' \
            'stroke-width="1"/>\n'
    body += path("M70 70H80L78.5 84H71.5Z", fill="url(#gold)", **ink)
    body += '<ellipse cx="75" cy="78" rx="7" ry="2.6" fill="#e8bd50" stroke="#5a3d06" ' \
            'stroke-width="0.8"/>\n'
    body += path("M63 85H87L92 96H58Z", fill="url(#gold)", **ink)
    body += rect(54, 96, 42, 13, 2, fill="url(#wood)", stroke="#2b1604", stroke_width=1)
    body += rect(64, 99.5, 22, 6, 1, fill=GOLD, stroke=GOLD_INK, stroke_width=0.6)
    body += path(star(75, 41, 10, 4.2, points=5), fill=GOLD_LIGHT, stroke=GOLD_DARK,
                 stroke_width=0.8, stroke_linejoin="round")
    body += path("M55 25Q56 46 66 58", fill="none", stroke="#ffffff", stroke_width=2.4,
                 stroke_opacity=0.45, stroke_linecap="round")
    for x, y, size, offset in SPARKLES:
        p = pulse(frame, offset)
        body += sparkle(x, y, size * (0.25 + 0.75 * p), 0.35 + 0.65 * p)
    return svg(WIDTH, HEIGHT, body, defs)


# ---------------------------------------------------------------- a good result: a waving flag

FLAG_LEFT, FLAG_RIGHT, FLAG_TOP, FLAG_HEIGHT = 37, 138, 18, 52
STRIPS = 24


def wave(x, frame):
    """The flag's sag at x: none at the pole, growing towards the free end."""
    t = (x - FLAG_LEFT) / (FLAG_RIGHT - FLAG_LEFT)
    return 7 * t * math.sin(2 * math.pi * (1.3 * t - frame / FRAMES))


def flag(frame):
    defs = linear("cloth", FLAG_LEFT, 0, FLAG_RIGHT, 0, [(0, "#1f8a3c"), (1, "#157030")])
    defs += linear("pole", 28, 0, 36, 0, [(0, "#6b4a1e"), (0.45, "#d9b26a"), (1, "#5a3a12")])
    xs = [FLAG_LEFT + (FLAG_RIGHT - FLAG_LEFT) * i / STRIPS for i in range(STRIPS + 1)]
    top = [(x, FLAG_TOP + wave(x, frame)) for x in xs]
    outline = "M" + "L".join(f"{n(x)} {n(y)}" for x, y in top)
    outline += "L" + "L".join(f"{n(x)} {n(y + FLAG_HEIGHT)}" for x, y in reversed(top)) + "Z"
    body = rect(29.5, 8, 6, 108, 3, fill="url(#pole)", stroke="#3a2408", stroke_width=0.8)
    body += f'<circle cx="32.5" cy="8" r="5" fill="{GOLD}" stroke="{GOLD_INK}" stroke-width="0.8"/>\n'
    body += path(outline, fill="url(#cloth)")
    # Gold bands near the edges and light or shade by the slope of each strip.
    for band in (6, FLAG_HEIGHT - 9):
        d = "M" + "L".join(f"{n(x)} {n(y + band)}" for x, y in top)
        d += "L" + "L".join(f"{n(x)} {n(y + band + 3)}" for x, y in reversed(top)) + "Z"
        body += path(d, fill=GOLD)
    for (x1, y1), (x2, y2) in zip(top, top[1:]):
        slope = (y2 - y1) / (x2 - x1)
        colour = "#000000" if slope > 0 else "#ffffff"
        opacity = min(0.35, abs(slope) * 0.9)
        if opacity < 0.02:
            continue
        quad = f"M{n(x1)} {n(y1)}L{n(x2)} {n(y2)}L{n(x2)} {n(y2 + FLAG_HEIGHT)}" \
               f"L{n(x1)} {n(y1 + FLAG_HEIGHT)}Z"
        body += path(quad, fill=colour, fill_opacity=n(opacity))
    cx = 88
    cy = FLAG_TOP + FLAG_HEIGHT / 2 + wave(cx, frame)
    body += path(star(cx, cy, 14, 6, points=5), fill=GOLD_LIGHT, stroke=GOLD_DARK,
                 stroke_width=1, stroke_linejoin="round")
    body += path(outline, fill="none", stroke="#0b3d18", stroke_width=1, stroke_linejoin="round")
    for x, y, size, offset in ((60, 92, 7, 0), (92, 104, 6, 0.33), (124, 88, 7, 0.66),
                               (140, 10, 5, 0.5), (14, 40, 5, 0.15)):
        p = pulse(frame, offset)
        body += path(star(x, y, size * (0.55 + 0.45 * p), size * 0.42 * (0.55 + 0.45 * p),
                          points=5), fill="#ffd84a", fill_opacity=n(0.45 + 0.55 * p),
                     stroke="#a0700c", stroke_width=0.7)
    return svg(WIDTH, HEIGHT, body, defs)


# ---------------------------------------------------------------- no place: a rain cloud

CLOUD = [(50, 40, 18), (74, 30, 22), (100, 40, 17), (36, 52, 13), (62, 52, 16), (88, 52, 16),
         (112, 53, 12)]
DROP_COLUMNS = [(40, 0), (56, 0.55), (72, 0.2), (88, 0.75), (104, 0.4), (118, 0.9)]
RAIN_TOP, RAIN_BOTTOM = 64, 112


def drop(x, y, opacity):
    return path(f"M{n(x)} {n(y - 8)}Q{n(x + 4.6)} {n(y - 0.5)} {n(x)} {n(y + 3.2)}"
                f"Q{n(x - 4.6)} {n(y - 0.5)} {n(x)} {n(y - 8)}Z", fill="#4a8fd8",
                fill_opacity=n(opacity), stroke="#1f4f8a", stroke_width=0.6,
                stroke_opacity=n(opacity))


def rain_cloud(frame):
    defs = linear("cloud", 0, 8, 0, 68, [(0, "#c9d0da"), (0.6, "#8a94a3"), (1, "#5d6673")])
    body = '<ellipse cx="76" cy="113" rx="44" ry="4" fill="#4a8fd8" fill-opacity="0.35"/>\n'
    fall = RAIN_BOTTOM - RAIN_TOP
    for x, offset in DROP_COLUMNS:
        for k in range(2):
            y = RAIN_TOP + ((frame / FRAMES + offset + k / 2) % 1) * fall
            body += drop(x, y, 1 - 0.7 * (y - RAIN_TOP) / fall)
    for cx, cy, r in CLOUD:
        body += f'<circle cx="{cx}" cy="{cy}" r="{r + 1}" fill="#3f4652"/>\n'
    for cx, cy, r in CLOUD:
        body += f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="url(#cloud)"/>\n'
    body += path("M58 24Q68 14 82 17", fill="none", stroke="#ffffff", stroke_width=2.5,
                 stroke_opacity=0.5, stroke_linecap="round")
    # A sad face that sinks a little as the loop goes on.
    droop = 0.8 * pulse(frame, 0)
    body += f'<circle cx="64" cy="{n(44 + droop)}" r="2.2" fill="#2b303a"/>\n'
    body += f'<circle cx="84" cy="{n(44 + droop)}" r="2.2" fill="#2b303a"/>\n'
    body += path(f"M66 {n(56 + droop)}Q74 {n(50 + droop)} 82 {n(56 + droop)}", fill="none",
                 stroke="#2b303a", stroke_width=1.8, stroke_linecap="round")
    return svg(WIDTH, HEIGHT, body, defs)


# ---------------------------------------------------------------- medal and place plates

def medal():
    w, h = 90, 120
    defs = radial("disc", 36, 70, 44, 44, [(0, GOLD_LIGHT), (0.55, GOLD), (1, GOLD_DARK)])
    defs += linear("inner", 0, 52, 0, 110, [(0, "#f2cf6a"), (1, "#b7831f")])
    body = path("M54 0H74L52 55L38 49Z", fill="#1f3a8a", stroke="#0f1d45", stroke_width=0.8)
    body += path("M61 0H67L46 52L42 50Z", fill="#ffffff", fill_opacity=0.85)
    body += path("M16 0H36L52 49L38 55Z", fill="#b3202a", stroke="#5a0d12", stroke_width=0.8)
    body += path("M23 0H29L46 51L42 53Z", fill="#ffffff", fill_opacity=0.85)
    body += '<circle cx="45" cy="81" r="36" fill="url(#disc)" stroke="#5a3d06" stroke-width="1.2"/>\n'
    body += '<circle cx="45" cy="81" r="30" fill="url(#inner)" stroke="#8a5e10" stroke-width="0.8"/>\n'
    # Laurel leaves along the lower rim, below the plate.
    for side in (-1, 1):
        for i in range(5):
            a = math.radians(90 + side * (30 + i * 15))
            x, y = 45 + 25 * math.cos(a), 81 + 25 * math.sin(a)
            angle = math.degrees(a) + side * 70
            body += f'<ellipse cx="{n(x)}" cy="{n(y)}" rx="4" ry="1.7" fill="#6e8f2a" ' \
                    f'stroke="#34480f" stroke-width="0.5" transform="rotate({n(angle)} {n(x)} {n(y)})"/>\n'
    body += '<ellipse cx="36" cy="62" rx="14" ry="6" fill="#ffffff" fill-opacity="0.3" ' \
            'transform="rotate(-25 36 62)"/>\n'
    return svg(w, h, body, defs)


def place_plate(place):
    w, h = 52, 34
    defs = linear("enamel", 0, 2, 0, 32, [(0, "#d2362e"), (1, "#7a0f0a")])
    body = rect(1, 1, w - 2, h - 2, 6, fill="url(#enamel)", stroke=GOLD_INK, stroke_width=1)
    body += rect(3, 3, w - 6, h - 6, 4.5, fill="none", stroke=GOLD, stroke_width=1.2)
    body += rect(5, 4.5, w - 10, 9, 4, fill="#ffffff", fill_opacity=0.18)
    text = (f'<text x="26" y="{{y}}" font-family="Liberation Serif" font-weight="bold" '
            f'font-size="24" text-anchor="middle" fill="{{fill}}">{place}</text>\n')
    body += text.format(y="26.2", fill="#3a0604")
    body += text.format(y="25.2", fill="#ffe38a")
    return svg(w, h, body, defs)


def frames(name, draw):
    return {f"{name}-{frame + 1:02d}": draw(frame) for frame in range(FRAMES)}


def pictures():
    out = {"GMedal": medal()}
    out.update(frames("GEndBest", trophy))
    out.update(frames("GEndGood", flag))
    out.update(frames("GEndBads", rain_cloud))
    for place in range(1, 11):
        out[f"GPlace{place:02d}"] = place_plate(place)
    return out
