"""The buildings and plants of the desert: plastered houses, arches, stalls and palms."""

import numpy as np

from kit.mesh import Mesh, join
from kit.shapes import box, extrude, lathe, loft, rectangle, ring, sphere, tube

from .light import Atmosphere
from .piece import (assembled, block, decal, glow, panel, shade, sides, slab, solid, span, spread, trim,
                    two_sided)
from .props import DARK_WOOD, WOOD, post

SAND = ("#e3c08a", "#d3a971")
CREAM, WHITE, OCHRE, CLAY, ROSE, STONE = "#ecd5a8", "#f0e6d2", "#e2b26c", "#cf8a5a", "#dfa585", "#c2a47c"
PAVING = "#cfae80"
TEAL, RED, SAFFRON, LEAF, RECESS = "#2f9099", "#bf4534", "#f0b231", "#5f9440", "#3b2f30"
STOREY = 3.0

NOON = Atmosphere(zenith="#2f7fd6", horizon="#dfe8e6", fog_range=(25, 240), towards_sun=(0.56, 0.76, -0.36),
                  sun=(0.50, 0.47, 0.30), sky_light=(0.70, 0.68, 0.82), ground_light=(0.86, 0.74, 0.66))


def arched(x, y, width, height, color, lift):
    """A decal with a rounded top."""
    half, spring = width / 2, y + height - width * 0.45
    left = [(-half, y), (-half, spring), (-half * 0.6, spring + width * 0.33)]
    outline = [*left, (0, y + height), *((-across, up) for across, up in reversed(left))]
    return decal([(x + across, up) for across, up in outline], color, lift)


def ledge(xs, ys, depth, color):
    """A box that sticks out of the wall z = 0."""
    return slab(xs, ys, (-depth, 0), color).without_faces((0, 0, 1))


@assembled
def window(accent, shuttered):
    yield trim(ledge((-0.6, 0.6), (-0.12, 0), 0.14, WHITE))
    if shuttered:
        yield trim(panel(0, 0, 1.62, 1.15, accent), panel(0, 0, 0.8, 1.15, RECESS, 0.035), panel(0, 1.15, 1.2, 0.14, DARK_WOOD))
    else:
        yield trim(arched(0, 0, 0.85, 1.35, RECESS, 0.02), panel(0, 0, 0.06, 1.33, accent, 0.035))


@assembled
def door(accent):
    yield trim(arched(0, 0, 1.75, 2.6, WHITE, 0.075), arched(0, 0, 1.3, 2.36, accent, 0.09),
               panel(0, 0, 0.04, 2.34, shade(accent, 0.5), 0.105),
               *(panel(0, y, 1.3, 0.06, shade(accent, 0.6), 0.105) for y in (0.5, 1.6)))


@assembled
def awning(width, depth, color, drop=0.45):
    """Striped cloth that slopes down from the wall z = 0."""
    middles = spread(width, 0.55)
    half = width / len(middles) / 2
    for index, x in enumerate(middles):
        back_left, back_right, left, right = [(x + side, y, z) for y, z in ((0, 0), (-drop, -depth)) for side in (-half, half)]
        fringe = (left, right, (x, -drop - 0.24, -depth))
        yield two_sided(Mesh.of([(left, back_left, back_right), (left, back_right, right), fringe], WHITE if index % 2 else color))


def _bricks(color, random):
    """A patch where the plaster has come off."""
    places = [(0, 0), (0.46, 0), (0.22, 0.23), (-0.24, 0.23), (0.1, 0.46)][:random.integers(3, 6)]
    return join(panel(x, y, 0.42, 0.19, shade(color, random.uniform(0.82, 0.9)), 0.012) for x, y in places)


@assembled
def facade(length, height, color, accent, random):
    bays = spread(length - 0.6, 3.0)
    entrance = random.integers(len(bays) + 1)
    for index, x in enumerate(bays):
        if index == entrance:
            yield door(accent).at(x)
            if random.random() < 0.55:
                yield awning(2.6, 1.1, accent).at(x, y=3.15)
        elif random.random() < 0.6:
            yield window(accent, random.random() < 0.5).at(x, y=1.35)
        else:
            yield trim(_bricks(color, random)).at(x, y=random.uniform(1.2, 2))
        for floor in range(1, int((height - 0.2) // STOREY)):
            if random.random() < 0.8:
                yield window(accent, random.random() < 0.4).at(x, y=floor * STOREY + 1)
    if height < 6 and random.random() < 0.7:
        yield trim(*(ledge((x - 0.08, x + 0.08), (height - 0.85, height - 0.69), 0.4, DARK_WOOD).without_faces((0, 1, 0))
                     for x in spread(length - 1, 1.4)))


def cornice(width, depth, height, color):
    layers = [(0, -0.42), (0.28, -0.28), (0.28, -0.06), (0.14, 0)]
    return loft([ring(rectangle(width + out, depth + out), height + up) for out, up in layers], color, (False, True))


@assembled
def house(xs, zs, height, color, accent, fronts="SWNE"):
    """A closed house; `fronts` names the sides that get doors and windows."""
    (width, _, depth), (x, _, z) = span(xs, (0, 0), zs)
    random = np.random.default_rng(round(abs(x * 31 + z * 17 + height * 7)))
    yield block((xs[0] - 0.05, xs[1] + 0.05), (0, 0.9), (zs[0] - 0.05, zs[1] + 0.05), shade(color, 0.84))
    yield block(xs, (0.9, height - 0.1), zs, color)
    yield cornice(width, depth, height, shade(color, 1.05)).moved(x, 0, z)
    for name, (length, place) in zip("SWNE", sides(width, depth)):
        if name in fronts:
            yield facade(length, height, color, accent, random).at(*place).at(x, z)


@assembled
def street_front(start, lots, accent):
    """A row of houses along x that faces -z from z = 0. Each lot is (width, height, colour)."""
    for index, (width, height, color) in enumerate(lots):
        yield house((start, start + width), (index % 2 * -0.3, 6), height, color, accent, "S")
        start += width


@assembled
def archway(length, opening, clearance, height, color, thickness=0.8):
    """A wall along x with an arch in its middle."""
    half, zs = opening / 2, (-thickness / 2, thickness / 2)
    spring = clearance - half * 0.6
    curve = [(-half * np.cos(angle), spring + half * 0.6 * np.sin(angle)) for angle in np.linspace(0, np.pi, 9)]
    for xs in ((-length / 2, -half), (half, length / 2)):
        yield block(xs, (0, 0.9), (zs[0] - 0.05, zs[1] + 0.05), shade(color, 0.84))
        yield block(xs, (0.9, height), zs, color)
    yield extrude([*curve, (half, height), (-half, height)], thickness, color, "z").without_faces((1, 0, 0), (-1, 0, 0))
    yield solid(*span((-half, half), (clearance - 0.1, height), zs), "Concrete")
    outer = [(x * (1 + 0.35 / half), spring + (y - spring) * (1 + 0.58 / half)) for x, y in curve]
    stones = join(decal([curve[index], outer[index], outer[index + 1], curve[index + 1]], CLAY if index % 2 else WHITE)
                  for index in range(8))
    for yaw in (0, 180):
        yield trim(stones).at(0, zs[0]).at(yaw=yaw)


@assembled
def gate(length, opening, clearance, height, color):
    yield archway(length, opening, clearance, height, color)
    yield cornice(length, 0.8, height + 0.3, shade(color, 1.05))
    for x in spread(length, 1.3):
        yield trim(lathe([(0.42, height + 0.3), (0.42, height + 0.62), (0, height + 0.9)], color, 4, caps=(False, False)).moved(x))


def dome(radius, color):
    profile = [(0.92, 0), (0.92, 0.25), (1.02, 0.3), (1.0, 0.62), (0.78, 1.0), (0.4, 1.28), (0.04, 1.44), (0, 1.85)]
    return lathe(np.multiply(profile, radius), [WHITE, WHITE, *[color] * 4, SAFFRON], 10, caps=(False, False))


@assembled
def tower(height, color, accent):
    profile = [(2.5, 0), (2.1, height - 5), (2.9, height - 4.3), (2.9, height - 3.4), (1.9, height - 3.4), (1.9, height),
               (2.4, height + 0.3), (0, height + 2.6)]
    yield lathe(profile, [color, WHITE, accent, color, color, WHITE, accent], 4, caps=(False, False))
    for _, place in sides(2.7, 2.7):
        yield trim(arched(0, height - 2.9, 1.2, 2.3, RECESS, 0.03), arched(0, height - 8, 0.6, 1.5, RECESS, 0.25)).at(*place)


@assembled
def stall(color):
    """A market stall, 2.8 m wide, whose counter is crouching cover."""
    yield block((-1.3, 1.3), (0, 0.95), (-0.5, 0.5), WOOD, "Wood")
    yield trim(*(post(x, z, top) for x in (-1.35, 1.35) for z, top in ((-0.55, 2.4), (0.7, 2.72))),
               panel(0, 0.35, 2.2, 0.6, color).moved(z=-0.5))
    yield awning(3.0, 1.9, color, 0.5).at(0, 0.8, y=2.78)
    for x, goods in zip((-0.82, 0, 0.82), ("#e8772b", "#8fb33f", "#d23f33")):
        yield trim(lathe([(0.26, 0.95), (0.37, 1.1), (0.2, 1.26), (0, 1.3)], [DARK_WOOD, goods, goods], 5, caps=(False, False)).moved(x))


@assembled
def urns():
    profile = np.array([(0.17, 0), (0.38, 0.5), (0.16, 0.84), (0.23, 0.96), (0, 0.86)])
    for x, z, scale, color in ((0, 0, 1.05, "#b8643c"), (0.62, -0.12, 0.7, TEAL)):
        yield trim(lathe(profile * scale, [color, color, color, RECESS], 6, caps=(False, False)).moved(x, 0, z))
    yield solid((0.5, 0.9, 0.5), (0, 0.45, 0))


def rug(width, length, color):
    """Hangs on the wall z = 0 from y = 0 up; turn it to lay it on the floor."""
    diamond = [(0, length * 0.2), (-width * 0.3, length / 2), (0, length * 0.8), (width * 0.3, length / 2)]
    return (panel(0, 0, width, length, color, 0.03) + panel(0, 0.14, width - 0.28, length - 0.28, shade(color, 0.68), 0.042)
            + decal(diamond, SAFFRON, 0.054))


@assembled
def palm(height, seed):
    random = np.random.default_rng(seed)
    shares = np.linspace(0, 1, 5)
    spine = np.column_stack([shares**2 * height * 0.16, shares * height, shares * 0])
    yield tube(spine, list(0.27 - shares * 0.12), ["#8d6843", "#9c764d"] * 2, 5, caps=(False, False))
    yield solid((0.42, 2.5, 0.42), (0, 1.25, 0), "Wood")
    for index in range(9):
        rib = np.array([(0, 0, 0), (0, 0.5, 1.0), (0, 0.35, 2.1), (0, -0.55, 3.0)])
        edge = rib[1:3] + [(0.48, -0.24, 0), (0.42, -0.24, 0)]
        blade = Mesh.of([(rib[0], rib[1], edge[0]), (rib[1], rib[2], edge[1]), (rib[1], edge[1], edge[0]), (rib[2], rib[3], edge[1])],
                        shade(LEAF, random.uniform(0.85, 1.2))).with_mirror()
        yield two_sided(blade).turned(pitch=(-28, 8, -8)[index % 3], yaw=index * 40 + random.uniform(-10, 10)).moved(*spine[-1])


@assembled
def scrub(seed):
    """A tuft of dry grass beside a stone."""
    random = np.random.default_rng(seed)
    for yaw in range(0, 360, 60):
        blade = Mesh.of([[(-0.07, 0, 0), (0, random.uniform(0.35, 0.7), 0.3), (0.07, 0, 0)]], "#93a04c")
        yield trim(two_sided(blade).turned(yaw=yaw + random.uniform(0, 40)))
    yield trim(sphere(0.22, STONE, 5, 3).scaled(1.3, 0.8, 1).moved(0.4, 0.03, 0.1))


@assembled
def fountain():
    yield lathe([(1.9, 0), (1.9, 0.55), (2.0, 0.62), (2.0, 0.8), (1.6, 0.8), (1.6, 0.6)], [TEAL, WHITE, WHITE, WHITE, STONE], 8,
                caps=(False, False))
    yield lathe([(0.55, 0.6), (0.36, 1.6), (1.0, 2.0), (1.0, 2.12), (0.24, 2.12), (0.18, 2.7), (0.34, 2.9), (0, 3.25)],
                [CREAM, WHITE, TEAL, WHITE, CREAM, SAFFRON, SAFFRON], 8, caps=(False, False))
    yield glow(lathe([(1.6, 0.64), (0, 0.65)], "#4fbfd0", 8, caps=(False, False)))
    for yaw in range(0, 180, 45):
        yield solid((3.66, 0.8, 1.5), (0, 0.4, 0), "Concrete").at(yaw=yaw)
    yield solid((0.7, 2.1, 0.7), (0, 1.05, 0), "Concrete")


@assembled
def parapet(xs, zs, base, color):
    yield block(xs, (base, base + 0.85), zs, color)
    size, center = span(xs, (base + 0.85, base + 1.0), zs)
    yield box(size + (0.12, 0, 0.12), WHITE, center)
    yield solid(size, center, "Concrete")


def paving(radius, color):
    """A round, patterned floor."""
    bands = [(radius, 0.02), (radius - 0.4, 0.021), (radius * 0.62, 0.022), (radius * 0.55, 0.023), (radius * 0.3, 0.024),
             (0, 0.025)]
    mesh = lathe(bands, [CLAY, color, CLAY, color, STONE], 16, caps=(False, False))
    wedge = np.arctan2(*mesh.centers()[:, ::2].T) // (np.pi / 8) % 2
    return mesh.shaded((1 - 0.06 * wedge)[:, None])
