"""The chat and news markers of the main menu and the chat board's badge. Small windows show a
turning siren, blue for news ("GSirenaB-01" to "-08") and red for the chat ("GSirenaR-01" to
"-08"), 32 x 32; large windows a shelf ("GPolkaNw", 88 x 168, two 80 x 80 niches) holding a
newspaper ("GNews072") and speech bubbles ("GChat072"), 72 x 72 each. "GNew" (30 x 14) marks the
board's unseen messages."""
import math

from svgkit import *  # noqa: F401,F403

SIREN_FRAMES = 8
SIRENS = {  # name: light, body, dark
    "GSirenaB": ("#bfe4ff", "#1f7ae0", "#0b2f6a"),
    "GSirenaR": ("#ffc4b8", "#e4261a", "#6a0b05"),
}
INK = "#2b2418"


def siren(light, colour, dark, frame):
    """A beacon whose lamp turns once in SIREN_FRAMES frames, throwing rays to the side it faces."""
    angle = 2 * math.pi * frame / SIREN_FRAMES
    facing = math.cos(angle)      # 1 towards the viewer, -1 away
    spot_x = 16 + 5.5 * math.sin(angle)
    defs = radial("dome", 13, 14, 12, 12, [(0, light), (0.55, colour), (1, dark)])
    defs += linear("base", 0, 24, 0, 30, [(0, "#8a8f96"), (1, "#34383d")])
    body = ""
    if facing > -0.2:
        strength = min(1.0, facing + 0.2)
        side = 1 if math.sin(angle) >= 0 else -1
        for tilt in (-0.45, 0, 0.45):
            x0 = spot_x + side * 2
            x1, y1 = x0 + side * 14 * math.cos(tilt), 18 + 14 * math.sin(tilt)
            body += path(f"M{n(x0)} 18L{n(x1)} {n(y1)}", stroke=light, stroke_width=2.0 if tilt == 0 else 1.4,
                         stroke_linecap="round", stroke_opacity=n(0.75 * strength))
    body += path("M8 24V16A8 8 0 0 1 24 16V24Z", fill="url(#dome)", stroke=dark, stroke_width=1,
                 stroke_linejoin="round")
    # The lamp inside the glass: bright when it faces the viewer, dim behind.
    glow = 0.35 + 0.6 * max(facing, 0)
    body += (f'<ellipse cx="{n(spot_x)}" cy="18" rx="{n(2.2 + 1.4 * max(facing, 0))}" ry="4" '
             f'fill="#ffffff" fill-opacity="{n(glow)}"/>\n')
    body += path("M11 14.5Q12.5 10.5 16 9.8", fill="none", stroke="#ffffff", stroke_width=1.1,
                 stroke_linecap="round", stroke_opacity=0.7)
    body += rect(5.5, 24, 21, 6, 1.5, fill="url(#base)", stroke=INK, stroke_width=0.8)
    return svg(32, 32, body, defs)


def newspaper():
    defs = linear("paper", 0, 8, 0, 66, [(0, "#ffffff"), (1, "#e6e0d0")])
    body = rect(14, 10, 48, 56, 3, fill="#c9c1ad", stroke=INK, stroke_width=1)  # the page beneath
    body += rect(8, 6, 50, 58, 3, fill="url(#paper)", stroke=INK, stroke_width=1.2)
    body += rect(13, 11, 40, 8, 1, fill="#1f4f9a")
    body += path("M17 15H49", stroke="#ffffff", stroke_width=2.4, stroke_dasharray="5 2")
    body += rect(13, 23, 17, 14, 1, fill="#9cc3e8", stroke="#3a5f8a", stroke_width=0.8)
    body += path("M14 35L19 28L23 32L26 29L29 35Z", fill="#3a6f3a")
    lines = "".join(f"M33 {y}H53" for y in (25, 29, 33, 37))
    lines += "".join(f"M13 {y}H53" for y in (42, 46, 50, 54, 58))
    body += path(lines, stroke="#5a5a5a", stroke_width=1.6, stroke_linecap="round")
    # A red corner ribbon: something new to read.
    body += path("M44 6H58V20Z", fill="#d8261a", stroke=INK, stroke_width=0.8, stroke_linejoin="round")
    return svg(72, 72, body, defs)


def speech_bubbles():
    defs = linear("left", 0, 8, 0, 44, [(0, "#fff2c0"), (1, "#f0a830")])
    defs += linear("right", 0, 28, 0, 66, [(0, "#cfe6ff"), (1, "#3b82d8")])
    body = path("M8 10H46Q52 10 52 16V34Q52 40 46 40H24L14 49L16 40H8Q4 40 4 34V16Q4 10 8 10Z",
                fill="url(#left)", stroke=INK, stroke_width=1.2, stroke_linejoin="round")
    body += path("M28 30H62Q68 30 68 36V52Q68 58 62 58H58L60 66L50 58H28Q22 58 22 52V36Q22 30 28 30Z",
                 fill="url(#right)", stroke=INK, stroke_width=1.2, stroke_linejoin="round")
    for x in (35, 45, 55):
        body += f'<circle cx="{x}" cy="44" r="3" fill="#ffffff" stroke="#1d4f94" stroke-width="0.8"/>\n'
    body += path("M11 19H40M11 26H32", stroke="#8a5a10", stroke_width=2.2, stroke_linecap="round")
    return svg(72, 72, body, defs)


def shelf():
    width, height = 88, 168
    defs = linear("wood", 0, 0, width, 0, [(0, "#5a3414"), (0.5, "#8a5628"), (1, "#4a2a10")])
    defs += linear("niche", 0, 0, 0, 80, [(0, "#1e1208"), (1, "#4a3018")])
    body = rect(0.75, 0.75, width - 1.5, height - 1.5, 8, fill="url(#wood)", stroke="#2a1606", stroke_width=1.5)
    grain = "".join(f"M{x} 6Q{x + 3} 84 {x} 162" for x in (10, 30, 58, 78))
    body += path(grain, fill="none", stroke="#3a200a", stroke_width=0.6, stroke_opacity=0.5)
    for top in (4, 84):
        body += rect(4, top, 80, 80, 6, fill="url(#niche)", stroke="#c8a040", stroke_width=1.2)
    return svg(width, height, body, defs)


def new_badge():
    defs = linear("badge", 0, 0, 0, 14, [(0, "#ff7a3a"), (1, "#c8160c")])
    body = rect(0.5, 0.5, 29, 13, 4, fill="url(#badge)", stroke="#6a0b05", stroke_width=1)
    letters = "M4.5 11V3L10 11V3M17 3H12V11H17M12 7H16M19 3L21 11L23 5.5L25 11L27 3"
    body += path(letters, fill="none", stroke="#ffffff", stroke_width=1.5, stroke_linecap="round",
                 stroke_linejoin="round")
    return svg(30, 14, body, defs)


def pictures():
    pictures = {"GPolkaNw": shelf(), "GNews072": newspaper(), "GChat072": speech_bubbles(), "GNew": new_badge()}
    for name, colours in SIRENS.items():
        for frame in range(SIREN_FRAMES):
            pictures[f"{name}-{frame + 1:02d}"] = siren(*colours, frame)
    return pictures
