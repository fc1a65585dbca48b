"""The club account's pictures: the state star (red logged out, yellow logged in, green playing for
the global rating: "StarR0", "StarY0", "StarG0", 32 x 32), the gilt frame of a member's photo
("GAcFrame", 160 x 200 with a 120 x 160 window at (20, 20)). The sex icons of the top lists are
drawn by faces.py."""
from svgkit import *  # noqa: F401,F403

STARS = {
    "StarR0": ("#ffb0a0", "#e8301e", "#7a0c04"),
    "StarY0": ("#fff6b0", "#f4c41a", "#8a6204"),
    "StarG0": ("#b8f8b0", "#30b83c", "#0c5414"),
}


def state_star(light, colour, dark):
    defs = radial("glow", 13, 12, 16, 16, [(0, light), (0.6, colour), (1, dark)])
    body = path(star(16, 17, 15, 6.2, points=5), fill="url(#glow)", stroke=dark, stroke_width=1,
                stroke_linejoin="round")
    # A glint on the upper left arm makes the star read as glass.
    body += f'<ellipse cx="12.5" cy="12.5" rx="3.2" ry="1.8" fill="#ffffff" fill-opacity="0.6" ' \
            f'transform="rotate(-30 12.5 12.5)"/>\n'
    return svg(32, 32, body, defs)


FRAME_W, FRAME_H, WINDOW = 160, 200, (20, 20, 120, 160)


def photo_frame():
    x, y, w, h = WINDOW
    defs = linear("gilt", 0, 0, FRAME_W, FRAME_H,
                  [(0, "#fff0b0"), (0.3, "#d8a838"), (0.55, "#8a5c10"), (0.8, "#e0b848"), (1, "#6a4408")])
    defs += linear("bevel", 0, 0, 0, FRAME_H, [(0, "#5a3a06"), (1, "#f6dc8c")])
    outer = f"M0 0H{FRAME_W}V{FRAME_H}H0Z"
    hole = f"M{x} {y}V{y + h}H{x + w}V{y}Z"
    body = path(outer + hole, fill="url(#gilt)", fill_rule="evenodd")
    # Two thin mouldings: one along the outer edge, one around the window.
    body += rect(3, 3, FRAME_W - 6, FRAME_H - 6, fill="none", stroke="#5a3a06", stroke_width=1.2)
    body += rect(x - 4, y - 4, w + 8, h + 8, fill="none", stroke="url(#bevel)", stroke_width=3)
    body += rect(x - 0.5, y - 0.5, w + 1, h + 1, fill="none", stroke="#3a2604", stroke_width=1)
    for cx, cy in ((10, 10), (FRAME_W - 10, 10), (10, FRAME_H - 10), (FRAME_W - 10, FRAME_H - 10)):
        body += f'<circle cx="{cx}" cy="{cy}" r="3.2" fill="#fff0b0" stroke="#6a4408" stroke-width="0.8"/>\n'
    return svg(FRAME_W, FRAME_H, body, defs)


def pictures():
    pictures = {name: state_star(*colours) for name, colours in STARS.items()}
    pictures["GAcFrame"] = photo_frame()
    return pictures
