"""The statistics display's 16 x 16 icons: a desktop window, a phone, an account and a Qivs coin."""
from svgkit import *  # noqa: F401,F403

INK = "#1c2024"


def window_icon():
    defs = linear("bar", 0, 1, 0, 5, [(0, "#6aa8ff"), (1, "#2a62c8")])
    body = rect(0.5, 1.5, 15, 13, 1.5, fill="#dfe6ee", stroke=INK, stroke_width=0.8)
    body += rect(0.9, 1.9, 14.2, 3.4, 1.1, fill="url(#bar)")
    body += rect(11.2, 2.6, 2.4, 2, 0.4, fill="#e85040")
    for x in (2.2, 8.4):
        for y in (6.4, 10.4):
            body += rect(x, y, 5.4, 3.2, 0.4, fill="#8cc4ff", stroke="#3a6eb0", stroke_width=0.4)
    return svg(16, 16, body, defs)


def phone_icon():
    defs = linear("screen", 0, 3, 0, 13, [(0, "#9ff0a8"), (1, "#3cb050")])
    body = rect(3.5, 0.5, 9, 15, 2, fill="#30363c", stroke=INK, stroke_width=0.8)
    body += rect(4.8, 2.4, 6.4, 10, 0.6, fill="url(#screen)")
    body += rect(6.8, 1.2, 2.4, 0.6, 0.3, fill="#8a9096")
    body += '<circle cx="8" cy="13.9" r="0.8" fill="#8a9096"/>\n'
    return svg(16, 16, body, defs)


def account_icon():
    defs = radial("disc", 8, 6, 9, 9, [(0, "#ffd890"), (1, "#c88020")])
    body = '<circle cx="8" cy="8" r="7.4" fill="url(#disc)" stroke="#5a3608" stroke-width="0.8"/>\n'
    body += '<circle cx="8" cy="6" r="2.7" fill="#3a2408"/>\n'
    body += path("M3.4 13.2Q4 9.2 8 9.2Q12 9.2 12.6 13.2Q8 15.8 3.4 13.2Z", fill="#3a2408")
    return svg(16, 16, body, defs)


def qivs_icon():
    defs = radial("coin", 6, 5, 11, 11, [(0, "#fff4b8"), (0.6, "#f0c040"), (1, "#a06a10")])
    body = '<circle cx="8" cy="8" r="7.4" fill="url(#coin)" stroke="#6a4406" stroke-width="0.8"/>\n'
    body += '<circle cx="8" cy="8" r="5.6" fill="none" stroke="#8a5a0c" stroke-width="0.5"/>\n'
    body += path("M8 4.4A3.4 3.6 0 1 0 8 11.6A3.4 3.6 0 1 0 8 4.4ZM9.2 10.2L11.6 12.6",
                 fill="none", stroke="#6a4406", stroke_width=1.4, stroke_linecap="round")
    return svg(16, 16, body, defs)


def pictures():
    return {"Windows": window_icon(), "Android": phone_icon(), "Account48": account_icon(),
            "GQivs128": qivs_icon()}
