"""The main menu's doors to the club's service: the world top ten ("GWorldTop", a globe) and the
world statistics ("GWorldStats", a bar chart), 48 x 48, the same drawings as the header strips'
icons of those windows in the graphics pack."""
from graphics_pack import chart_icon, globe_icon


def pictures():
    return {"GWorldTop": globe_icon(), "GWorldStats": chart_icon()}
