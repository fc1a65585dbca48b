"""The main menu's doors to the club's service: the world top ten ("GWorldTop", a globe) and the
world statistics ("GWorldStats", a bar chart), the same drawings as the header strips' icons of
those windows in the graphics pack, and the online tournament ("GTournament", a cup); the tables
window's server state ("GTourOn", "GTourOff", a lamp). All 48 x 48."""
from graphics_pack import INK, chart_icon, globe_icon, medallion
from svgkit import attributes, n, path, rect


def circle(cx, cy, r, **attrs):
    return f'<circle cx="{n(cx)}" cy="{n(cy)}" r="{n(r)}"{attributes(attrs)}/>\n'


def cup_icon():
    inner = path("M15 12H33V19C33 25 29 29 24 29C19 29 15 25 15 19Z", fill="url(#gold)", stroke=INK, stroke_width=0.8)
    inner += path("M15 14H11C11 20 13 22 16 22M33 14H37C37 20 35 22 32 22", fill="none", stroke="url(#gold)",
                  stroke_width=1.8)
    inner += rect(22, 29, 4, 5, fill="url(#gold)", stroke=INK, stroke_width=0.6)
    inner += rect(17, 34, 14, 4, 1, fill="url(#gold)", stroke=INK, stroke_width=0.8)
    return medallion(inner)


def state_lamp(colour):
    inner = circle(24, 24, 11, fill=colour, stroke=INK, stroke_width=1.2)
    inner += circle(20, 20, 3.5, fill="#ffffff", fill_opacity=0.6)
    return medallion(inner)


def pictures():
    return {"GWorldTop": globe_icon(), "GWorldStats": chart_icon(), "GTournament": cup_icon(),
            "GTourOn": state_lamp("#4fd05a"), "GTourOff": state_lamp("#d83a3a")}
