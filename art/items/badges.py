"""Flat insignia, about two units across. They face -z, towards the camera."""

import numpy as np

from kit import shapes
from kit.mesh import join, rgba

GOLD, SILVER, CHARCOAL, CREAM = "#f2a60d", "#a9b3bf", "#2b2f36", "#f4f0dc"
SHIELD = [(0, -1.15), (0.62, -0.7), (0.9, -0.05), (0.9, 0.8), (0.45, 0.85), (0, 1.05), (-0.45, 0.85), (-0.9, 0.8),
          (-0.9, -0.05), (-0.62, -0.7)]


def darker(color, share=0.6):
    return rgba(color)[:3] * share


def plate(outline, color, z=0.0, depth=0.2, bevel=0.06):
    return shapes.extrude(np.asarray(outline, dtype=float), depth, color, "z", bevel).moved(z=z)


def framed(outline, rim, field, width=0.15):
    return plate(outline, rim) + plate(shapes.inset(outline, width), field, -0.02, bevel=0)


def star(radius, color, x=0.0, y=0.0, z=-0.12):
    """Ten facets that rise to the middle."""
    angles = np.arange(10) * np.pi / 5
    outline = np.column_stack([np.sin(angles), np.cos(angles)]) * np.tile([radius, radius * 0.46], 5)[:, None]
    rings = [shapes.ring(outline, 0, "z"), shapes.ring(outline * 0.01, -radius * 0.32, "z")]
    return shapes.loft(rings, color).moved(x, y, z)


def stars(count, color, y=0.0):
    """One, two side by side, or three in a triangle."""
    radius, places = [(0.56, [(0, 0)]), (0.35, [(-0.34, 0.05), (0.34, 0.05)]),
                      (0.33, [(-0.35, 0.28), (0.35, 0.28), (0, -0.3)])][count - 1]
    return join(star(radius, color, x, y + rise) for x, rise in places)


def chevrons(count, color, y=0.0):
    outline = [(-0.55, -0.3), (0, 0.02), (0.55, -0.3), (0.55, -0.02), (0, 0.3), (-0.55, -0.02)]
    return join(plate(outline, color, -0.14, 0.14, 0.04).moved(y=y + 0.4 * (row - (count - 1) / 2))
                for row in range(count))


def wings(color, feathers):
    feather = [(0, -0.13), (0.5, -0.02), (0.66, 0.26), (0, 0.15)]
    return join(plate(feather, color, 0.1, 0.12, 0.035).scaled(1 - 0.14 * row, 1, 1).moved(0.78 - 0.05 * row ** 2,
                                                                                           0.42 - 0.34 * row)
                for row in range(feathers)).with_mirror()


def league(metal, field, feathers, stage):
    return framed(SHIELD, metal, field, 0.17) + stars(stage, metal, 0.05) + wings(metal, feathers)


def rank(step):
    """Steps 1 to 3 wear chevrons, 4 to 6 stars."""
    patch = [(0, -1.1), (0.88, -0.7), (0.88, 0.7), (0, 1.1), (-0.88, 0.7), (-0.88, -0.7)]
    if step <= 3:
        return framed(patch, SILVER, "#39462f", 0.12) + chevrons(step, GOLD)
    return framed(patch, GOLD, CHARCOAL, 0.12) + stars(step - 3, GOLD)


def _stroke(points):
    return shapes.tube([(x, y, -0.16) for x, y in points], 0.09, CREAM, 4, up=(0, 0, 1))


def experience():
    letters = [[(-0.56, 0.36), (-0.08, -0.36)], [(-0.08, 0.36), (-0.56, -0.36)], [(0.16, -0.38), (0.16, 0.38)],
               [(0.16, 0.32), (0.42, 0.32), (0.56, 0.2), (0.56, 0.07), (0.42, -0.05), (0.16, -0.05)]]
    hexagon = shapes.oval(1.1, sides=6)[:, ::-1]
    return framed(hexagon, "#3eb5f1", "#15639b") + join(_stroke(letter) for letter in letters)


BOOSTER_RIMS = {1: ("#a45cf0", "#3d2066"), 7: ("#3a8ee6", "#15305a"), 30: (GOLD, "#5a3208")}


def booster(days=1):
    """The longer it lasts, the richer its rim, and a star for each step up."""
    bolt = [(-0.3, -1.1), (0.58, 0.22), (0.1, 0.22), (0.34, 1.1), (-0.58, -0.18), (-0.1, -0.18)]
    rim, field = BOOSTER_RIMS[days]
    badge = framed(shapes.oval(0.95, sides=16), rim, field) + plate(bolt, GOLD, -0.2)
    steps = list(BOOSTER_RIMS).index(days)
    return badge + stars(steps, CREAM, -1.25).scaled(0.8) if steps else badge


def battle_pass(color, grade):
    card = framed(shapes.rectangle(1.7, 2.3, 0.2), color, darker(color, 0.28), 0.1)
    lines = [shapes.box((width, 0.1, 0.1), color, (0, y, -0.1)) for width, y in ((1.1, -0.62), (0.7, -0.83))]
    return (card + stars(grade, color, 0.25) + join(lines)).turned(roll=-7)


def pennant():
    cloth = plate([(-0.7, 0), (1, 0), (0.65, 0.5), (1, 1), (-0.7, 1)], "#2a8fce", depth=0.08, bevel=0.02)
    pole = shapes.cylinder(0.06, 2, SILVER, center=(-0.74, 0.08, 0)) + shapes.sphere(0.11, GOLD, center=(-0.74, 1.12, 0))
    return cloth + pole + star(0.32, CREAM, -0.05, 0.48, -0.05)
