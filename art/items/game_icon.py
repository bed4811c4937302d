"""The game's own icon, for the window and the desktop: a soldier in the combat helmet on a shield of the interface's
amber."""

import numpy as np

from figures.wardrobe import ITEMS
from kit.image import over, shrunk, write_png
from kit.space import smoothstep
from kit.studio import sitting

from .badges import CHARCOAL, SHIELD, framed

AMBER = "#ffaf00"
SKIN = {"Primary": "#5c6067", "Secondary": CHARCOAL}
WHOLE, SOLDIER = 1024, 600
SIZES = (256, 128, 64, 32)


def jobs():
    return {"game_icon": write_game_icon}


def write_game_icon(out):
    picture = over(_soldier(), sitting(framed(SHIELD, AMBER, CHARCOAL, 0.14), (WHOLE, WHOLE))({}))
    for size in SIZES:
        write_png(out / f"pictures/icon/ostra_{size}.png", shrunk(picture, WHOLE // size))


def _soldier():
    """The head and helmet, turned a little, faded out at the neck and set in the middle of the shield."""
    helmet = ITEMS["combat"]
    head = sitting(helmet.mesh() + ITEMS["light"].mesh().dyed(SKIN), (SOLDIER, SOLDIER), 6, 200)(helmet.colorways[0])
    head[..., 3] *= smoothstep(1, 0.85, np.linspace(0, 1, SOLDIER))[:, None]
    canvas = np.zeros((WHOLE, WHOLE, 4), np.float32)
    top, left = (WHOLE - SOLDIER) // 2 - 40, (WHOLE - SOLDIER) // 2
    canvas[top:top + SOLDIER, left:left + SOLDIER] = head
    return canvas
