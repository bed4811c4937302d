"""Cover and clutter that every location uses."""

import math

import numpy as np

from kit.mesh import Mesh, join
from kit.shapes import box, cylinder, extrude, lathe, loft, rectangle, ring, tube
from kit.space import lerp, vec

from .piece import assembled, block, decal, glow, lamp, panel, shade, sides, slab, solid, span, spread, trim, two_sided

WOOD, DARK_WOOD, IRON, RUBBER = "#b9854e", "#6f4a2e", "#4a4f57", "#2c2d31"
OLIVE, AMBER, CONCRETE, LAMPLIGHT = "#6d7a4a", "#e8a62a", "#b5b0a6", "#ffc878"


@assembled
def crate(size=1.15, color=WOOD):
    half, inner = size / 2, size * 0.38
    yield block((-half, half), (0, size), (-half, half), color, "Wood")
    low, high, brace = half - inner, half + inner, size * 0.1
    boards = shade(color, 0.72)
    face = (decal([(-inner, low + brace), (-inner, high), (inner - brace, high)], boards, 0.012)
            + decal([(brace - inner, low), (inner, high - brace), (inner, low)], boards, 0.012))
    for _, place in sides(size, size):
        yield trim(face).at(*place)
    yield trim(face.moved(y=-half).turned(pitch=90).moved(y=size))


@assembled
def crate_stack(color=WOOD):
    """Standing cover, two crates wide."""
    yield crate(1.15, color).at(-0.6, 0)
    yield crate(1.15, shade(color, 0.92)).at(0.62, 0.08, 5)
    yield crate(1.0, shade(color, 1.06)).at(-0.3, 0, -12, y=1.15)


@assembled
def ammo_case(color=OLIVE):
    yield box((1.3, 0.5, 0.65), color, (0, 0.25, 0), 0.04)
    yield solid((1.3, 0.5, 0.65), (0, 0.25, 0), "Metal")
    face = [panel(0, 0.35, 1.22, 0.025, shade(color, 0.5), 0.006), panel(0, 0.14, 0.4, 0.1, "#e2d9ae", 0.006)]
    face += [panel(x, 0.27, 0.08, 0.16, RUBBER, 0.012) for x in (-0.42, 0.42)]
    for yaw in (0, 180):
        yield trim(*face).at(0, -0.325).at(yaw=yaw)


@assembled
def barrel(color):
    yield lathe([(0.36, 0), (0.36, 0.36), (0.36, 0.64), (0.36, 1.0)], [color, "#ddd6c2", color], 8, caps=(False, False))
    yield lathe([(0.36, 1.0), (0, 0.96)], shade(color, 0.75), 8, caps=(False, False))
    yield solid((0.62, 1.0, 0.62), (0, 0.5, 0), "Metal")


@assembled
def barrels(*colors):
    for color, place in zip(colors, ((0, 0), (0.76, 0.12, 20), (0.3, 0.74, 10))):
        yield barrel(color).at(*place)


@assembled
def sandbags(length, color="#b7a273"):
    """Crouching cover."""
    random = np.random.default_rng(round(length * 10))
    for row in range(3):
        row_length = length - row % 2 * 0.9
        middles = spread(row_length, 0.9)
        for x in middles:
            width, depth = row_length / len(middles), 0.7 - row * 0.06
            layers = [(rectangle(width, depth - 0.1), -0.04), (rectangle(width + 0.04, depth), 0.22),
                      (rectangle(width - 0.1, depth - 0.16), 0.37)]
            bag = loft([ring(*layer) for layer in layers], shade(color, random.uniform(0.88, 1.06)), (False, True))
            yield bag.turned(yaw=random.uniform(-5, 5)).moved(x, row * 0.34)
    yield solid((length - 0.1, 1.03, 0.6), (0, 0.515, 0), "Dirt")


@assembled
def road_barrier(stripe=AMBER):
    outline = [(-0.38, 0), (-0.38, 0.2), (-0.17, 0.48), (-0.17, 1.0), (-0.1, 1.07), (0.1, 1.07), (0.17, 1.0), (0.17, 0.48),
               (0.38, 0.2), (0.38, 0)]
    yield extrude(outline, 2.6, CONCRETE)
    yield solid((2.6, 1.07, 0.45), (0, 0.535, 0), "Concrete")
    for yaw in (0, 180):
        yield trim(chevrons(2.3, 0.3, stripe).moved(0, 0.6, -0.17)).at(yaw=yaw)


def chevrons(width, height, color):
    """A band of warning stripes on the wall z = 0."""
    mesh = panel(0, 0, width, height, color, 0.01)
    for x in spread(width - height, height * 2.2):
        mesh += decal([(x - height, 0), (x, height), (x + height, height), (x, 0)], RUBBER, 0.022)
    return mesh


def stencil(number, height, color, lift=0.035):
    """Figures painted on the wall z = 0, centred on x = 0."""
    strokes = {"t": (0, 6, 4, 1), "m": (0, 3, 4, 1), "b": (0, 0, 4, 1), "L": (-1.5, 3, 1, 4), "R": (1.5, 3, 1, 4),
               "l": (-1.5, 0, 1, 4), "r": (1.5, 0, 1, 4)}
    figures = ("tbLRlr", "Rr", "tmbRl", "tmbRr", "mLRr", "tmbLr", "tmbLlr", "tRr", "tmbLRlr", "tmbLRr")
    mesh = join(panel(*strokes[stroke], color, 0).moved(x)
                for x, figure in zip(spread(len(number) * 5.4, 5.4), number) for stroke in figures[int(figure)])
    return mesh.scaled(height / 7).moved(z=-lift)


@assembled
def stairs(width, rise, run, color, surface="Concrete"):
    """Climbs from z = 0 to z = run. Walkers glide up an invisible ramp; shots hit the steps."""
    count = round(rise / 0.26)
    tread = run / count
    for step in range(1, count + 1):
        front, top = step * tread, step * rise / count
        if step < count:
            yield block((-width / 2, width / 2), (0, top), (front, front + tread), color, surface)
        yield trim(panel(0, top - 0.06, width, 0.06, shade(color, 1.15), 0.012).moved(z=front))
    slope, thickness = math.atan2(rise, run), 0.3
    center = (0, rise / 2 - math.cos(slope) * thickness / 2, run / 2 + math.sin(slope) * thickness / 2)
    yield solid((width, thickness, math.hypot(rise, run)), center, surface, "Boundary", -math.degrees(slope))


@assembled
def truck(color, canvas):
    """A covered lorry, 2.2 m by 5.6 m."""
    cab = [(-2.8, 0.65), (-2.8, 1.4), (-2.65, 1.55), (-1.7, 1.62), (-1.45, 2.4), (-0.45, 2.4), (-0.45, 0.65)]
    yield extrude(cab, 2.0, color, bevel=0.07)
    yield slab((-1.1, 1.1), (0.85, 1.6), (-0.35, 2.8), shade(color, 0.9))
    yield extrude([(-1.06, 1.6), (-1.06, 2.45), (-0.7, 2.8), (0.7, 2.8), (1.06, 2.45), (1.06, 1.6)], 3.05, canvas, "z").moved(z=1.22)
    yield slab((-0.8, 0.8), (0.3, 0.85), (-2.6, 2.7), RUBBER)
    yield slab((-1.1, 1.1), (0.52, 0.76), (-2.98, -2.75), IRON)
    wheel = lathe([(0.52, 0.74), (0.52, 1.08), (0.3, 1.14), (0, 1.06)], [RUBBER, RUBBER, shade(color, 0.8)], 8, "x", (False, False))
    for z in (-1.85, 0.85, 1.98):
        yield wheel.moved(0, 0.48, z).with_mirror()
    glass = "#2f4654"
    side = decal([(0.62, 1.68), (0.62, 2.24), (1.36, 2.24), (1.54, 1.68)], glass).turned(yaw=90).moved(-1.0)
    straps = [panel(z, 1.35, 0.07, 1.1, shade(canvas, 0.65), 0.012).turned(yaw=90).moved(-1.1) for z in (-0.2, -1.2, -2.2)]
    yield trim(*(part.with_mirror() for part in (side, *straps)),
               panel(0.44, 0.1, 0.8, 0.58, glass).turned(pitch=17.8).moved(0, 1.62, -1.7).with_mirror(),
               panel(0, 0.86, 0.95, 0.48, RUBBER).moved(z=-2.8),
               panel(0.72, 1.04, 0.24, 0.24, "#fff2c4").moved(z=-2.8).with_mirror(),
               panel(0, 1.65, 1.6, 0.85, shade(canvas, 0.35)).turned(yaw=180).moved(z=2.75))
    for limits in (((-1.05, 1.05), (0, 1.6), (-2.9, 2.8)), ((-1, 1), (1.6, 2.4), (-1.55, -0.3)), ((-1, 1), (1.6, 2.75), (-0.3, 2.75))):
        yield solid(*span(*limits), "Metal")


@assembled
def bunting(start, end, colors, sag=0.7):
    """A line of pennants between two points."""
    start, end = vec(*start), vec(*end)

    def along(share):
        return lerp(start, end, share) - (0, sag * 4 * share * (1 - share), 0)

    shares = np.linspace(0, 1, round(np.linalg.norm(end - start) / 0.7) + 1)
    yield trim(tube([along(share) for share in np.linspace(0, 1, 6)], 0.018, DARK_WOOD, 3, caps=(False, False)))
    for index, (first, last) in enumerate(zip(shares, shares[1:])):
        corners = [along(first), along(lerp(first, last, 0.7)), along(lerp(first, last, 0.35)) - (0, 0.52, 0)]
        yield trim(two_sided(Mesh.of([corners], colors[index % len(colors)])))


@assembled
def hanging_lamp(drop, reach, strength=1.0, color=LAMPLIGHT):
    """Hangs from the origin."""
    yield trim(cylinder(0.02, drop, RUBBER, 3, center=(0, -drop / 2, 0)),
               lathe([(0.42, -drop - 0.25), (0, -drop + 0.05)], IRON, 6, caps=(False, False)))
    yield glow(lathe([(0, -drop - 0.36), (0.38, -drop - 0.25)], "#fff1cf", 6, caps=(False, False)))
    yield lamp((0, -drop - 0.6, 0), color, reach, strength)


@assembled
def flag(color, height):
    yield trim(lathe([(0.06, 0), (0.04, height)], "#d8d4c8", 4, caps=(False, False)))
    folds = [(x, height - 0.1 - x * 0.08, math.sin(x * 3.4) * 0.2) for x in np.linspace(0, 2, 5)]
    for left, right in zip(folds, folds[1:]):
        lower_left, lower_right = vec(*left) - (0, 1.15, 0), vec(*right) - (0, 1.15, 0)
        yield trim(two_sided(Mesh.of([(left, right, lower_right), (left, lower_right, lower_left)], color)))


def post(x, z, height, color=DARK_WOOD, thickness=0.12):
    return box((thickness, height, thickness), color, (x, height / 2, z)).without_faces((0, 1, 0), (0, -1, 0))
