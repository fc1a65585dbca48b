"""The lamps beside the passport's and account's fields, 24 x 24: red for a text that will not do,
yellow for a valid one with Cyrillic letters, green for a valid Latin one ("LampR24", "LampY24",
"LampG24")."""
from svgkit import *  # noqa: F401,F403

SIZE = 24
CENTRE = SIZE / 2
LAMPS = {
    "LampR24": ("#ff8a7a", "#e0281c", "#7a0d07"),
    "LampY24": ("#fff3a0", "#f2c418", "#8a6a04"),
    "LampG24": ("#a8f5a0", "#2fb83a", "#0f5a16"),
}


def lamp(light, colour, dark):
    defs = radial("glass", CENTRE - 2.5, CENTRE - 3, 11, 11, [(0, light), (0.55, colour), (1, dark)])
    defs += linear("rim", 0, 1, 0, 23, [(0, "#d8d8d8"), (1, "#5a5a5a")])
    body = f'<circle cx="{n(CENTRE)}" cy="{n(CENTRE)}" r="11" fill="url(#rim)"/>\n'
    body += f'<circle cx="{n(CENTRE)}" cy="{n(CENTRE)}" r="9" fill="url(#glass)" stroke="{dark}" ' \
            f'stroke-width="0.6"/>\n'
    # A soft reflection on the upper left makes it read as glass.
    body += f'<ellipse cx="9.2" cy="8.2" rx="3.6" ry="2.3" fill="#ffffff" fill-opacity="0.55" ' \
            f'transform="rotate(-35 9.2 8.2)"/>\n'
    return svg(SIZE, SIZE, body, defs)


def pictures():
    return {name: lamp(*colours) for name, colours in LAMPS.items()}
