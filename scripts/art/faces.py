"""The sex icons of the world top ten rows and the passport, 16 x 16: a man with short dark hair in a
blue shirt ("FaceMan16") and a woman with long fair hair in a red dress ("FaceWoman16")."""
from svgkit import *  # noqa: F401,F403

INK = "#3a2410"
SKIN = [(0, "#ffe2c4"), (1, "#e8a878")]


def face(hair_back, hair_front, clothes, clothes_dark, lips):
    defs = radial("skin", 7, 6, 6, 6, SKIN)
    defs += linear("cloth", 0, 11, 0, 16, [(0, clothes), (1, clothes_dark)])
    body = hair_back
    body += path("M1.6 16Q1.8 11.6 8 11.4Q14.2 11.6 14.4 16Z", fill="url(#cloth)", stroke=INK, stroke_width=0.5)
    body += rect(6.6, 9.6, 2.8, 2.4, 0.8, fill="#e8a878")
    body += '<ellipse cx="8" cy="6.8" rx="4" ry="4.4" fill="url(#skin)" stroke="#a86a3a" stroke-width="0.4"/>\n'
    body += hair_front
    for x in (6.4, 9.6):
        body += f'<circle cx="{x}" cy="6.8" r="0.55" fill="{INK}"/>\n'
    body += path("M6.7 8.9Q8 9.8 9.3 8.9", fill="none", stroke=lips, stroke_width=0.6, stroke_linecap="round")
    return svg(16, 16, body, defs)


def man():
    hair = path("M3.9 6.4Q3.6 1.8 8 1.8Q12.4 1.8 12.1 6.4Q11.2 4.2 8 4.2Q5 4.2 3.9 6.4Z", fill="#4a2c14",
                stroke=INK, stroke_width=0.4)
    return face("", hair, "#4a8ae8", "#1c4ea8", "#9a4a2a")


def woman():
    back = path("M3.4 7Q2.8 1.4 8 1.4Q13.2 1.4 12.6 7L13.2 12.2Q8 13.4 2.8 12.2Z", fill="#e8b840",
                stroke="#8a6010", stroke_width=0.4)
    fringe = path("M4 6.2Q4.2 2.6 8 2.6Q11.8 2.6 12 6.2Q10.4 3.8 7.2 4.4Q5.2 4.8 4 6.2Z", fill="#f2c850",
                  stroke="#8a6010", stroke_width=0.3)
    return face(back, fringe, "#e84860", "#a81830", "#d02040")


def pictures():
    return {"FaceMan16": man(), "FaceWoman16": woman()}
