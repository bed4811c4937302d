"""What a port is built from: freight containers, sheds, cranes, lamp masts and a ship."""

import numpy as np

from kit.mesh import join
from kit.shapes import box, cylinder, extrude, lathe, loft, ring, tube

from .light import Atmosphere
from .piece import assembled, block, glow, lamp, marking, panel, shade, sides, slab, spread, trim
from .props import AMBER, CONCRETE, IRON, LAMPLIGHT, RUBBER, chevrons, hanging_lamp

BLUE, RUST, GREEN, ORANGE, STEEL, PALE, BRICK = "#3f74ad", "#b5483a", "#3f8a73", "#dd8a35", "#7d8a99", "#d9dde0", "#94574a"
WINDOW_LIGHT = "#ffd98f"
CONTAINER_HEIGHT = 2.6

DUSK = Atmosphere(zenith="#27407a", horizon="#eeb596", fog_range=(20, 210), towards_sun=(-0.8, 0.46, -0.38),
                  sun=(0.66, 0.43, 0.24), sky_light=(0.66, 0.72, 0.9), ground_light=(0.62, 0.62, 0.72))


def ribs(length, low, high, color, spacing=0.6):
    """The grooves of corrugated steel on the wall z = 0."""
    return join(panel(x, low, spacing * 0.3, high - low, shade(color, 0.78)) for x in spread(length - 0.5, spacing))


@assembled
def container(color, tier=0):
    """6 m along x and 2.4 m deep."""
    base = tier * CONTAINER_HEIGHT
    yield block((-3, 3), (base, base + CONTAINER_HEIGHT), (-1.2, 1.2), color, "Metal")
    side = ribs(6, 0.25, 2.35, color) + panel(1.9, 1.6, 1.3, 0.45, PALE, 0.035)
    doors = join([panel(0, 0.15, 0.06, 2.3, shade(color, 0.5)),
                  *(panel(x, 0.15, 0.07, 2.3, PALE) for x in (-0.75, -0.3, 0.3, 0.75))])
    for index, (_, place) in enumerate(sides(6, 2.4)):
        yield trim(doors if index % 2 else side).at(*place, y=base)


@assembled
def containers(*colors):
    for tier, color in enumerate(colors):
        yield container(color, tier).at(tier * 0.15, 0, tier * 1.5)


@assembled
def shed_wall(length, doorway, color):
    half, edge = length / 2, doorway / 2
    for xs in ((-half, -edge), (edge, half)) if doorway else ((-half, half),):
        yield block(xs, (0, 1), (-0.25, 0.25), CONCRETE)
        yield block(xs, (1, 4.6), (-0.2, 0.2), color, "Metal")
        yield trim(ribs(xs[1] - xs[0], 1.1, 4.4, color, 0.8)).at(sum(xs) / 2, -0.2)
    if doorway:
        yield block((-edge, edge), (3.2, 4.6), (-0.2, 0.2), color, "Metal")
        yield trim(chevrons(doorway, 0.4, AMBER)).at(0, -0.2, y=3.2)


@assembled
def shed(color):
    """10 m square, open to the south, the north and the east."""
    for (_, place), length, doorway in zip(sides(9.6, 9.6), (10, 9.1, 10, 9.1), (3.6, 0, 3.6, 3.6)):
        yield shed_wall(length, doorway, color).at(*place)
    yield block((-5.2, 5.2), (4.6, 4.85), (-5.2, 5.2), STEEL, "Metal")
    yield extrude([(-5.2, 4.85), (0, 6.3), (5.2, 4.85)], 10.4, shade(STEEL, 0.85), "z")
    for z in (-3, 0, 3):
        yield slab((-4.6, 4.6), (4.3, 4.6), (z - 0.12, z + 0.12), RUST)
    for z in (-1.8, 1.8):
        yield hanging_lamp(0.5, 7, 0.6).at(0, z, y=4.6)


@assembled
def warehouse(width, height, color, accent):
    """Faces -z from z = 0, with a shutter and a row of lit windows."""
    half = width / 2
    yield block((-half, half), (0, height), (0, 8), color)
    yield extrude([(-half - 0.2, height), (0, height + 2.2), (half + 0.2, height)], 8.6, shade(color, 0.8), "z").moved(z=4)
    yield trim(panel(0, 0, 5, 4.1, PALE), panel(0, 0, 4.5, 3.85, accent, 0.04),
               *(panel(0, y, 4.5, 0.06, shade(accent, 0.7), 0.06) for y in np.arange(0.5, 3.8, 0.55)))
    for x in spread(width - 1.5, 2.4):
        yield trim(panel(x, 4.9, 1.7, 1.3, RUBBER))
        yield glow(*(panel(x + dx, 5, 0.7, 1.1, WINDOW_LIGHT, 0.04) for dx in (-0.39, 0.39)))
    yield lamp((0, 4.2, -1.5), LAMPLIGHT, 8, 0.45)


@assembled
def lamp_mast(height=6.5):
    """Its arm reaches towards -z."""
    yield block((-0.12, 0.12), (0, height), (-0.12, 0.12), IRON, "Metal")
    yield trim(slab((-0.22, 0.22), (height - 0.1, height + 0.1), (-1.5, 0.12), IRON))
    yield glow(slab((-0.18, 0.18), (height - 0.18, height - 0.1), (-1.45, -0.7), "#fff1cf"))
    yield lamp((0, height - 1.5, -1.6), LAMPLIGHT, 10, 0.6)


@assembled
def gantry(span, depth, height, color):
    """A crane that straddles the origin, with a container on its hook."""
    for x in (-span / 2, span / 2):
        for z in (-depth / 2, depth / 2):
            yield block((x - 0.55, x + 0.55), (0, 1.3), (z - 0.55, z + 0.55), RUBBER, "Metal")
            yield block((x - 0.35, x + 0.35), (1.3, height), (z - 0.35, z + 0.35), color, "Metal")
        yield tube([(x, 4, -depth / 2), (x, 7.5, depth / 2), (x, height, -depth / 2)], 0.16, color, 4)
    for z in (-depth / 2, depth / 2):
        yield slab((-span / 2 - 3, span / 2 + 3), (height, height + 1.1), (z - 0.4, z + 0.4), color, 0.08)
    yield slab((-1.6, 1.6), (height - 0.6, height + 1.6), (-depth / 2, depth / 2), PALE, 0.1)
    yield trim(*(cylinder(0.04, 3, RUBBER, 3, center=(x, height - 2, 0)) for x in (-1.3, 1.3)))
    yield container(ORANGE).at(y=height - 3.5 - CONTAINER_HEIGHT, yaw=12)


@assembled
def quay_edge(length):
    """Runs along x with the water towards +z."""
    yield block((-length / 2, length / 2), (0, 0.55), (0, 0.6), CONCRETE)
    for x in spread(length, 6):
        yield lathe([(0.2, 0.55), (0.16, 0.9), (0.3, 0.98), (0, 1.08)], RUBBER, 6, caps=(False, False)).moved(x, 0, 0.3)
    yield trim(*(marking(x, -0.6, 2, 0.2, AMBER) for x in spread(length, 4)))


@assembled
def ship(color):
    """A freighter, 52 m along z."""
    deck = np.array([(-5, -26), (-5, 15), (-3, 22), (0, 27), (3, 22), (5, 15), (5, -26)])
    yield loft([ring(deck * (0.85, 0.95), -1.5), ring(deck * (0.9, 0.97), 0.6), ring(deck, 4), ring(deck, 4.6)],
               [RUST, color, PALE])
    yield box((8.4, 7, 7), PALE, (0, 8, -20), 0.2)
    yield box((11, 2, 4.5), PALE, (0, 12.4, -19), 0.2)
    yield cylinder(1.1, 5, RUST, 8, center=(0, 14, -23))
    for _, place in sides(8.4, 7):
        yield glow(*(panel(x, y, 0.8, 0.7, WINDOW_LIGHT) for x in (-2.4, -0.8, 0.8, 2.4) for y in (6.6, 9.2))).at(*place).at(0, -20)
    for z, colors in ((-11, (GREEN, RUST)), (-4.6, (ORANGE,)), (1.8, (BLUE, PALE)), (8.2, (RUST, GREEN)), (14.6, (BLUE,))):
        for x in (-2.6, 2.6):
            yield containers(*colors).at(x, z, 90, y=4.6)


@assembled
def lighthouse():
    bands = [(3.2 - step * 0.28, step * 4.0 - 1) for step in range(6)]
    yield lathe([(9, -2), (6, 1), (0, 1.5)], IRON, 7, caps=(False, False))
    yield lathe(bands, [PALE, RUST, PALE, RUST, PALE], 8)
    yield glow(cylinder(1.3, 2, WINDOW_LIGHT, 8, center=(0, 20, 0)))
    yield lathe([(2, 21), (0, 23)], RUST, 8)
