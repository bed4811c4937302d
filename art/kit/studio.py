"""Takes the pictures that the interface shows of a model."""

from functools import partial

import numpy as np

from .image import filled, over
from .raster import Camera, Fragments, studio_light

GAMMA = 0.8  # Lifts the shadows, since the pictures lie on charcoal panels.
RIM = "#e4e4d370"


def sitting(mesh, size, pitch=0.0, yaw=0.0, roll=0.0, framed=None):
    """Sets up the camera once; gives a function that takes the picture in a material's colours."""
    camera = Camera.framing(framed or mesh, size, pitch, yaw, roll, margin=0.04)
    lit = mesh.shaded(studio_light(mesh.normals, camera))
    return partial(_develop, lit, Fragments(mesh, camera, size))


def _develop(mesh, fragments, colors):
    picture = fragments.image(fragments.interpolate(mesh.dyed(colors).colors ** GAMMA))
    # A faint light rim keeps a black barrel from vanishing into the panel behind it.
    rim = filled(*picture.shape[1::-1], RIM)
    cover = np.pad(picture[..., 3], 1)
    rim[..., 3] *= np.max([cover[:-2, 1:-1], cover[2:, 1:-1], cover[1:-1, :-2], cover[1:-1, 2:]], axis=0)
    return over(picture, rim)
