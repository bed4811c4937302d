"""What a port is built from: freight containers, sheds, cranes, lamp masts and a ship."""

import numpy as np

from kit.mesh import join
from kit.shapes import box, cylinder, extrude, lathe, loft, ring, tube

from .light import Atmosphere
from .piece import assembled, block, glow, lamp, marking, panel, shade, sides, slab, solid, span, spread, trim
from .props import AMBER, CONCRETE, IRON, LAMPLIGHT, RUBBER, WOOD, chevrons, crate, hanging_lamp, stencil

BLUE, RUST, GREEN, ORANGE, STEEL, PALE, BRICK = "#3f74ad", "#b5483a", "#3f8a73", "#dd8a35", "#7d8a99", "#d9dde0", "#94574a"
WINDOW_LIGHT = "#ffd98f"
CONTAINER_HEIGHT = 2.6

DUSK = Atmosphere(zenith="#27407a", horizon="#eeb596", fog_range=(20, 210), towards_sun=(-0.8, 0.46, -0.38),
                  sun=(0.80, 0.48, 0.18), sky_light=(0.60, 0.71, 0.92), ground_light=(0.60, 0.64, 0.76))


def ribs(length, low, high, color, spacing=0.6):
    """The grooves of corrugated steel on the wall z = 0."""
    return join(panel(x, low, spacing * 0.3, high - low, shade(color, 0.78)) for x in spread(length - 0.5, spacing))


@assembled
def container(color, tier=0):
    """6 m along x and 2.4 m deep."""
    base = tier * CONTAINER_HEIGHT
    yield block((-3, 3), (base, base + CONTAINER_HEIGHT), (-1.2, 1.2), color, "Metal")
    number = f"{int(color[1:], 16) % 89 + 10 + tier}"
    side = join([ribs(6, 0.25, 2.35, color), panel(0, 0, 6, 0.14, shade(color, 0.6)), panel(0, 2.48, 6, 0.12, shade(color, 1.15)),
                 stencil(number, 0.6, RUBBER if color == PALE else PALE).moved(1.9, 1.5)])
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
        yield trim(panel(0, 1, xs[1] - xs[0], 3.2, "#b9bcb8")).at(sum(xs) / 2, 0.2, 180)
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
    yield glow(*(panel(x, 3.1, 1.1, 0.7, "#a9b4dd") for x in spread(8, 1.3))).at(-4.57, 0, -90)
    yield trim(stencil("07", 1.1, color).moved(3.2, 2.0, 4.57), *(marking(x, 0, 0.14, 9, AMBER) for x in (-1.9, 1.9)))
    for z in (-1.8, 1.8):
        yield hanging_lamp(0.5, 7.5, 0.8).at(0, z, y=4.6)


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
    yield lamp((0, 4.2, -1.5), LAMPLIGHT, 9, 0.9)


@assembled
def lamp_mast(height=6.5):
    """Its arm reaches towards -z."""
    yield block((-0.12, 0.12), (0, height), (-0.12, 0.12), IRON, "Metal")
    yield trim(slab((-0.22, 0.22), (height - 0.1, height + 0.1), (-1.5, 0.12), IRON))
    yield glow(slab((-0.18, 0.18), (height - 0.18, height - 0.1), (-1.45, -0.7), "#fff1cf"))
    yield lamp((0, height - 3, -1.6), "#ffb85c", 9, 1.3)


@assembled
def gantry(width, depth, height, color):
    """A crane that straddles the origin, with a container on its hook."""
    for x in (-width / 2, width / 2):
        for z in (-depth / 2, depth / 2):
            yield block((x - 0.55, x + 0.55), (0, 1.3), (z - 0.55, z + 0.55), RUBBER, "Metal")
            yield block((x - 0.35, x + 0.35), (1.3, height), (z - 0.35, z + 0.35), color, "Metal")
        yield tube([(x, 4, -depth / 2), (x, 7.5, depth / 2), (x, height, -depth / 2)], 0.16, color, 4)
    for z in (-depth / 2, depth / 2):
        yield slab((-width / 2 - 3, width / 2 + 3), (height, height + 1.1), (z - 0.4, z + 0.4), color, 0.08)
    yield slab((-1.6, 1.6), (height - 0.6, height + 1.6), (-depth / 2, depth / 2), PALE, 0.1)
    yield trim(*(cylinder(0.04, 3, RUBBER, 3, center=(x, height - 2, 0)) for x in (-1.3, 1.3)))
    yield lamp((0, 4, 0), "#ffdca0", 9, 0.8)
    yield container(ORANGE).at(y=height - 3.5 - CONTAINER_HEIGHT, yaw=12)


@assembled
def pallets(count):
    for level in range(count):
        base = level * 0.18
        yield slab((-0.6, 0.6), (base + 0.12, base + 0.18), (-0.6, 0.6), shade(WOOD, 1 - level % 2 * 0.1)).turned(yaw=level * 7 % 12)
    yield block((-0.5, 0.5), (0, count * 0.18 - 0.02), (-0.5, 0.5), shade(WOOD, 0.45), "Wood")


@assembled
def rack(*goods):
    """Shelves 3 m wide, with a carton of each colour on every one."""
    yield trim(*(slab((x - 0.05, x + 0.05), (0, 2.7), (z - 0.05, z + 0.05), BLUE) for x in (-1.5, 1.5) for z in (-0.4, 0.4)))
    for shelf, y in enumerate((0.15, 1.05, 1.95)):
        yield slab((-1.5, 1.5), (y, y + 0.1), (-0.42, 0.42), ORANGE)
        for x, color in zip(spread(2.8, 2.8 / len(goods)), np.roll(goods, shelf)):
            yield box((0.66, 0.55, 0.6), color, (x, y + 0.375, 0)).without_faces((0, -1, 0))
    yield solid((3.1, 2.6, 0.85), (0, 1.3, 0), "Metal")


@assembled
def forklift():
    """Carries a crate on its front."""
    yield extrude([(-0.8, 0.25), (-0.8, 1.0), (0.3, 0.9), (0.45, 1.3), (1.2, 1.25), (1.2, 0.25)], 1.15, AMBER, bevel=0.07)
    yield slab((-0.58, 0.58), (2.1, 2.2), (-0.7, 0.8), AMBER)
    for size, center in (((0.08, 1.2, 0.08), (0.5, 1.5, -0.6)), ((0.08, 0.9, 0.08), (0.5, 1.65, 0.7)),
                         ((0.12, 2.5, 0.14), (0.33, 1.35, -0.9)), ((0.14, 0.06, 1.1), (0.33, 0.42, -1.45))):
        yield box(size, RUBBER, center).with_mirror()
    for z in (-0.45, 0.8):
        yield cylinder(0.34, 0.26, RUBBER, 8, "x", (0.55, 0.31, z)).with_mirror()
    yield crate(1.0).at(0, -1.5, y=0.45)
    yield solid(*span((-0.62, 0.62), (0, 1.25), (-1, 1.2)), "Metal")


def parking_bay(width, length, number):
    """Painted on the floor, to be read from the south."""
    lines = [marking(x, 0, 0.14, length, AMBER) for x in (-width / 2, width / 2)]
    return trim(*lines, marking(0, length / 2 + 0.07, width + 0.14, 0.14, AMBER),
                stencil(number, 1.3, PALE, 0.02).moved(y=-length / 2).turned(pitch=90))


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
    for _, place in sides(11, 4.5):
        yield glow(panel(0, 12.2, 3.8, 0.7, WINDOW_LIGHT)).at(*place).at(0, -19)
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
