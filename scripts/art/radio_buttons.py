"""The menu's radio and music pictures. The radio (48 x 48): "GRadioG" off, "GRadioR" unusable (a
red bar across it), "GRadioA" and "GRadioB" the two frames of a playing radio (its waves
alternate). The music buttons (61 x 61): "GMusicPlay", "GMusicPause", "GMusicNext" and "GMusicVol"
(minus on its left part, plus on its right part, where clicks lower and raise the volume)."""
from svgkit import linear, path, radial, rect, svg

INK = "#1d1a16"
CASE_TOP, CASE_BOTTOM = "#8a5a2e", "#4a2a12"


def radio(waves, red_bar=False, dial="#f2d68a"):
    defs = linear("case", 0, 12, 0, 44, [(0, CASE_TOP), (1, CASE_BOTTOM)])
    body = path("M14 14L34 4", stroke=INK, stroke_width=2, stroke_linecap="round")
    body += rect(4, 14, 40, 30, 6, fill="url(#case)", stroke=INK, stroke_width=1.4)
    holes = "".join(f'<circle cx="{x}" cy="{y}" r="1.6"/>' for x in (11, 16, 21) for y in (22, 28, 34))
    body += f'<g fill="#000000" fill-opacity="0.5">{holes}</g>\n'
    body += rect(26, 20, 14, 8, 2, fill=dial, stroke=INK, stroke_width=0.8)
    body += f'<circle cx="33" cy="36" r="4" fill="#d8b07a" stroke="{INK}" stroke-width="0.8"/>\n'
    for radius, shown in ((5, waves in (1, 2)), (9, waves == 2)):
        if shown:
            body += path(f"M{38 + radius * 0.3} {8 - radius * 0.9}A{radius} {radius} 0 0 1 {38 + radius} 8",
                         fill="none", stroke="#39d353", stroke_width=2, stroke_linecap="round")
    if red_bar:
        body += path("M6 42L42 8", stroke="#e0342c", stroke_width=4.5, stroke_linecap="round")
    return svg(48, 48, body, defs)


def button(symbol):
    defs = radial("face", 24, 20, 40, 40, [(0, "#6a6a6a"), (1, "#1e1e1e")])
    body = rect(1.5, 1.5, 58, 58, 12, fill="url(#face)", stroke="#d8b07a", stroke_width=2)
    return svg(61, 61, body + symbol, defs)


SYMBOL = "#ffe6b0"


def pictures():
    return {
        "GRadioG": radio(0, dial="#8a8a8a"),
        "GRadioR": radio(0, red_bar=True, dial="#8a8a8a"),
        "GRadioA": radio(1),
        "GRadioB": radio(2),
        "GMusicPlay": button(path("M23 17L44 30.5L23 44Z", fill=SYMBOL)),
        "GMusicPause": button(rect(20, 18, 8, 25, 2, fill=SYMBOL) + rect(33, 18, 8, 25, 2, fill=SYMBOL)),
        "GMusicNext": button(path("M15 18L31 30.5L15 43ZM31 18L45 30.5L31 43Z", fill=SYMBOL)
                             + rect(45, 18, 4, 25, 1, fill=SYMBOL)),
        "GMusicVol": button(path("M8 30.5H20", stroke=SYMBOL, stroke_width=3.5, stroke_linecap="round")
                            + path("M41 30.5H53M47 24.5V36.5", stroke=SYMBOL, stroke_width=3.5, stroke_linecap="round")
                            + path("M25 27H29L34 22V39L29 34H25Z", fill=SYMBOL)),
    }
