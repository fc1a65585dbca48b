"""The wait dialog's looping animation, 48 x 48 ("GWait", 8 frames): the four suits on a dial,
a glow running round them while the program waits for the other player."""
import math

from svgkit import *  # noqa: F401,F403

SIZE = 48
CENTRE = SIZE / 2
SUITS = ("spade", "heart", "club", "diamond")
FRAMES = 8


def suit_place(k):
    a = math.radians(k * 90 - 90)
    return CENTRE + 14 * math.cos(a), CENTRE + 14 * math.sin(a)


def frame(index):
    defs = radial("dial", CENTRE, CENTRE, 23, 23, [(0, "#3a6a48"), (1, "#14331e")])
    body = f'<circle cx="{n(CENTRE)}" cy="{n(CENTRE)}" r="22.5" fill="url(#dial)" ' \
           f'stroke="#b8943e" stroke-width="1.5"/>\n'
    # The glow turns in half steps, so it lies on a suit every second frame.
    a = math.radians(index * 360 / FRAMES - 90)
    gx, gy = CENTRE + 14 * math.cos(a), CENTRE + 14 * math.sin(a)
    body += f'<circle cx="{n(gx)}" cy="{n(gy)}" r="9.5" fill="#fff3c0" fill-opacity="0.55"/>\n'
    lit = index // 2 if index % 2 == 0 else None
    for k, suit in enumerate(SUITS):
        x, y = suit_place(k)
        size = 15 if k == lit else 11
        colour = "#d0201a" if suit in RED_SUITS else "#101010"
        body += suit_shape(suit, x - size / 2, y - size / 2, size, colour, "#fffdf6", 0.8)
    body += f'<circle cx="{n(CENTRE)}" cy="{n(CENTRE)}" r="3" fill="#b8943e"/>\n'
    return svg(SIZE, SIZE, body, defs)


def pictures():
    return {f"GWait-{k + 1:02d}": frame(k) for k in range(FRAMES)}
