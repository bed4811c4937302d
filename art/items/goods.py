"""Money, chests and supplies. They stand on y = 0 and face -z; a coin has a radius of one."""

import numpy as np

from kit import shapes
from kit.mesh import join
from weapons.catalog import WEAPONS

from .badges import CHARCOAL, CREAM, GOLD, darker, plate, star

COIN_HEIGHT = 0.3


def _coin(metal):
    """Upright."""
    profile = [(0.94, 0.15), (1, 0.09), (1, -0.09), (0.94, -0.15), (0.8, -0.15), (0.74, -0.09)]
    paints = [darker(metal, 0.55), darker(metal, 0.85), metal, metal, darker(metal, 0.72)]
    return shapes.lathe(profile, paints, 16, "z") + star(0.6, metal, z=-0.09).scaled(1, 1, 0.7).moved(z=-0.03)


def _stack(metal, count, x, z):
    flat = _coin(metal).turned(pitch=90)
    return join(flat.turned(yaw=37 * level).moved(x + 0.07 * np.sin(level * 2.4), COIN_HEIGHT * (level + 0.5),
                                                  z + 0.07 * np.cos(level * 1.7)) for level in range(count))


def _leaning_coin(metal, x, z):
    return _coin(metal).turned(pitch=18, yaw=14).moved(x, 0.98, z)


def coins(metal):
    return _stack(metal, 4, -0.8, 0.5) + _leaning_coin(metal, 0.3, -1)


def coin_stacks(metal):
    stacks = [(10, 0, 1.6), (6, -1.7, 0.4), (4, 1.8, 0.4), (2, -1.3, -1.6)]
    return join(_stack(metal, *stack) for stack in stacks) + _leaning_coin(metal, 0.5, -1.3)


def _bars(metal, rows):
    sections = [(1.5, 3.2, 0), (1.2, 2.9, 0.75), (1.04, 2.74, 0.83)]
    bar = shapes.loft([shapes.ring(shapes.rectangle(width, length, 0.08), y) for width, length, y in sections], metal)
    bar = bar.shaded(0.68 + 0.36 * bar.positions[..., 1])
    return join(bar.moved(1.62 * (place - (count - 1) / 2), 0.83 * level)
                for level, count in enumerate(rows) for place in range(count))


def bullion(metal):
    return _bars(metal, (3, 2, 1)).turned(yaw=-48) + _stack(metal, 2, -2.7, -1.7) + _leaning_coin(metal, 1, -3.2)


def _crate(body, trim):
    """Six wide, three high and four deep."""
    posts = [shapes.box((0.7, 3.1, 0.7), trim, (x, 1.5, z), 0.12) for x in (-2.8, 2.8) for z in (-1.8, 1.8)]
    rails = [shapes.box((6.15, 0.45, 4.15), darker(body, 0.7), (0, y, 0), 0.08) for y in (0.25, 2.75)]
    return shapes.box((6, 2.9, 4), body, (0, 1.45, 0)) + join(posts + rails)


def crate_of(metal):
    stacks = [(7, -0.2, 0.8), (5, -1.8, 0.6), (4, 1.7, 0.7), (2, -1.1, -0.9), (3, 1, -0.9)]
    heap = join(_stack(metal, *stack) for stack in stacks).moved(y=2.9)
    spilt = _stack(metal, 3, -2.6, -3.3) + _leaning_coin(metal, 1.9, -2.9)
    return _crate("#6b4a2c", "#4a4f57") + heap + spilt + star(0.9, metal, 0, 1.45, -2.02)


def chest(body, trim):
    arch = np.array([(-2.15, 0), (2.15, 0), (2.15, 0.7), (1.4, 1.5), (-1.4, 1.5), (-2.15, 0.7)])
    lid = shapes.extrude(arch, 6.3, body, bevel=0.12)
    bands = [shapes.extrude(arch * 1.07, 0.7, trim, bevel=0.08).moved(x) for x in (-1.9, 1.9)]
    latches = [shapes.box((0.5, 1.1, 0.3), trim, (x, 2.6, -2.2), 0.08) for x in (-1.9, 1.9)]
    lock = plate(shapes.oval(1.05, sides=6), trim) + plate(shapes.oval(0.86, sides=6), CHARCOAL, -0.03, bevel=0)
    lock += star(0.66, trim, z=-0.14)
    return _crate(body, trim) + (lid + join(bands)).moved(y=3.02) + join(latches) + lock.moved(0, 2.5, -2.3)


def contract(cover):
    folder = plate(shapes.rectangle(4.4, 5.8, 0.25), cover, depth=0.3, bevel=0.1)
    page = shapes.box((3.6, 4.8, 0.1), darker(CREAM, 0.85), (0, -0.1, -0.17))
    clip = shapes.box((1.7, 0.7, 0.4), "#5a6068", (0, 2.55, -0.15), 0.1)
    lines = [shapes.box((width, 0.17, 0.1), "#70757c", (width / 2 - 1.35, 1.5 - 0.55 * row, -0.2))
             for row, width in enumerate((2.7, 2.7, 2.0, 2.4))]
    seal = plate(shapes.oval(0.55, sides=12), "#b5372b", -0.22).moved(-0.8, -1.5)
    sheet = join([folder, page, clip, seal, *lines]).turned(pitch=12).moved(y=2.9)
    return sheet + _stack(GOLD, 5, 2.4, -1.4) + _leaning_coin(GOLD, 1, -2.6)


def vest():
    """Two units high."""
    half = [(0.72, 0), (0.82, 0.15), (0.82, 1.05), (0.6, 1.3), (0.58, 1.95), (0.3, 2), (0.2, 1.62)]
    body = plate(half + [(-x, y) for x, y in reversed(half)], "#2f6f9c", depth=0.5, bevel=0.09)
    breastplate = plate(shapes.rectangle(0.95, 0.62, 0.14, (0, 1.15)), "#8794a1", -0.24)
    belt = shapes.box((1.72, 0.24, 0.56), CHARCOAL, (0, 0.36, 0), 0.04)
    pouches = [shapes.box((0.4, height, depth), color, (x, y, -0.32), 0.05) for x in (-0.46, 0, 0.46)
               for height, depth, y, color in ((0.56, 0.22, 0.42, "#24587d"), (0.2, 0.28, 0.62, "#3f88b8"))]
    return join([body, breastplate, belt, *pouches])


def gear(key, height=2.0):
    """A weapon's own model, flank on."""
    mesh = WEAPONS[key].mesh().dyed(WEAPONS[key].colors).turned(yaw=90)
    low, high = mesh.bounds()
    return mesh.moved(-(low[0] + high[0]) / 2, -low[1], -(low[2] + high[2]) / 2).scaled(height / (high[1] - low[1]))


def supplies():
    return vest().moved(-0.3, 0.15, 0.5) + gear("medkit", 1.15).moved(0.55, 0, -0.3) + gear("grenade", 0.95).moved(
        -0.75, 0, -0.4)


def kit(size):
    """A supply kit in its crate: more of everything in the larger one."""
    crate = _crate("#4f5a3a", "#3a3f47").scaled(0.42, 0.3, 0.42)
    top = 0.9
    items = [vest().scaled(0.8).moved(-0.5, top, 0.2), gear("medkit", 0.95).moved(0.75, top, -0.25),
             gear("grenade", 0.85).moved(-1.2, top, -0.55)]
    if size > 1:
        items += [vest().scaled(0.8).moved(0.6, top, 0.55), gear("medkit", 0.95).moved(-0.2, top, -0.75),
                  gear("grenade", 0.85).moved(1.45, top, 0.1)]
    return crate + join(items)


def bundle(metal, extra):
    """What an offer gives at once: a heap of the currency beside another of the goods."""
    return coin_stacks(metal).scaled(0.7).moved(-1.2, 0, 0.6) + extra.moved(1.3, 0, -0.4)
