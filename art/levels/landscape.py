"""The ground underfoot and the far scenery."""

from dataclasses import replace

import numpy as np

from kit.mesh import Mesh, join, rgba
from kit.shapes import lathe, loft, oval, polygon, ring, sphere
from kit.space import at, lerp, smoothstep, vec

from .piece import Piece, Solid, marking, shade, span


def tiles(xs, zs, color, tile, y=0.0):
    """A level sheet of squares, each of two triangles, with diagonals that alternate."""
    columns, rows = (np.linspace(*limits, max(1, round((limits[1] - limits[0]) / tile)) + 1) for limits in (xs, zs))
    triangles = []
    for column, (west, east) in enumerate(zip(columns, columns[1:])):
        for row, (south, north) in enumerate(zip(rows, rows[1:])):
            a, b, c, d = np.roll([(west, y, south), (west, y, north), (east, y, north), (east, y, south)], (row + column) % 2, 0)
            triangles += [(a, b, c), (a, c, d)]
    return Mesh.of(triangles, color)


def ground(xs, zs, colors, surface, tile=4.0, slab_contrast=0.0):
    """A floor at height zero that drifts between two colours; `slab_contrast` makes each tile a slab of its own shade."""
    mesh = tiles(xs, zs, colors[0], tile)
    x, z = mesh.positions[..., :1], mesh.positions[..., 2:]
    drift = np.sin(x * 0.41 + np.sin(z * 0.33) * 2) * np.sin(z * 0.37 + np.sin(x * 0.29) * 2) / 2 + 0.5
    slabs = np.random.default_rng(len(mesh)).uniform(-1, 1, len(mesh) // 2).repeat(2)
    mesh = replace(mesh, colors=lerp(rgba(colors[0]), rgba(colors[1]), drift)).shaded(1 + slabs[:, None] * slab_contrast)
    size, center = span(xs, (-3, 0), zs)
    return Piece(trim=mesh, solids=(Solid(at(*center), size, surface, opaque=True, floor=True),))


def flagstones(xs, zs, color, count, seed, size=0.8):
    """Clusters of old paving that show through the ground."""
    random = np.random.default_rng(seed)
    cells = set()
    for x, z in random.uniform((xs[0], zs[0]), (xs[1], zs[1]), (count, 2)):
        steps = np.array([(1, 0), (-1, 0), (0, 1), (0, -1)])[random.integers(4, size=9)]
        cells.update(map(tuple, np.cumsum(steps, 0) + (int(x / size), int(z / size * 1.5))))
    return Piece(trim=join(
        marking((column + row % 2 / 2) * size, row * size / 1.5, size - 0.07, size / 1.5 - 0.07,
                shade(color, random.uniform(0.88, 1.08))) for column, row in sorted(cells)))


def patches(xs, zs, color, count, seed, radii=(0.4, 1.0), lift=0.012):
    """Ragged spots on the floor: drifts, stains or puddles."""
    random = np.random.default_rng(seed)
    spots = []
    for x, z in random.uniform((xs[0], zs[0]), (xs[1], zs[1]), (count, 2)):
        outline = oval(random.uniform(*radii) * 1.5, random.uniform(*radii), 7) * random.uniform(0.75, 1.1, (7, 1))
        spots.append(polygon(ring(outline[::-1], lift), color).turned(yaw=random.uniform(0, 180)).moved(x, 0, z))
    return Piece(trim=join(spots))


def pebbles(xs, zs, color, count, seed):
    random = np.random.default_rng(seed)
    return Piece(trim=join(
        lathe([(size, 0), (0, size * 0.6)], color, 4, caps=(False, False)).scaled(1.4, 1, 1).turned(yaw=yaw).moved(x, 0, z)
        for x, z, size, yaw in random.uniform((xs[0], zs[0], 0.06, 0), (xs[1], zs[1], 0.16, 180), (count, 4))))


def hills(atmosphere, color, bearings, profile, heights, seed, haze=0.45):
    """Far landforms, one on each compass bearing. `profile` is their outline as (radius, height), both from 0 to 1."""
    random = np.random.default_rng(seed)
    forms = []
    for bearing in bearings:
        outline = oval(random.uniform(60, 100), random.uniform(40, 60), 7) * random.uniform(0.8, 1.2, (7, 1))
        height = random.uniform(*heights)
        rings = [ring(outline * radius * random.uniform(0.9, 1.1, (7, 1)), level * height - 2) for radius, level in profile]
        forms.append(loft(rings, color, (False, False)).moved(z=random.uniform(260, 340)).turned(yaw=bearing))
    mesh = _facing_the_middle(join(forms))
    mesh = mesh.shaded(atmosphere.ambient(mesh.normals) + atmosphere.sunlight(mesh.normals))
    mist = lerp(0.9, haze, smoothstep(0, heights[0], mesh.positions[..., 1:2]))
    return replace(mesh, colors=lerp(mesh.colors, rgba(atmosphere.horizon), mist))


def clouds(top, underside, count, seed, flatness=0.42):
    random = np.random.default_rng(seed)
    puffs = []
    for bearing in (np.arange(count) + random.uniform(0, 0.7, count)) * 360 / count:
        altitude, size = random.uniform(110, 270), random.uniform(30, 48)
        for offset, scale in ((-1.0, random.uniform(0.5, 0.8)), (0, 1), (1.1, random.uniform(0.5, 0.8))):
            puff = sphere(size * scale, top, 6, 4).scaled(1.3, flatness, 0.8)
            height = puff.positions[..., 1:2] / (size * flatness)
            puff = replace(puff, positions=np.maximum(puff.positions, (-np.inf, -size * flatness * 0.3, -np.inf)),
                           colors=lerp(rgba(underside), rgba(top), smoothstep(-0.4, 0.4, height)))
            puffs.append(puff.moved(offset * size, altitude, 520).turned(yaw=bearing))
    return _facing_the_middle(join(puffs))


def sea(color, atmosphere, height):
    """Water out to the horizon, in facets that catch more of the sky the farther they are."""
    radii = (500, 250, 140, 90, 62, 45, 33, 20)
    mesh = lathe([(radius, height) for radius in radii], color, 20, caps=(False, False))
    mesh = mesh if mesh.face_normals()[0, 1] > 0 else mesh.flipped()
    ripples = np.random.default_rng(1).uniform(0.93, 1.07, (len(mesh), 1))
    mist = smoothstep(0, 380, np.linalg.norm(mesh.positions, axis=-1, keepdims=True))
    return replace(mesh, colors=lerp(mesh.shaded(ripples).colors, rgba(atmosphere.horizon), mist))


def mesas(atmosphere, seed):
    profile = [(1, 0), (0.62, 0.42), (0.56, 0.72), (0.47, 0.76), (0.44, 1), (0, 1.02)]
    return hills(atmosphere, "#c47a4e", range(10, 360, 40), profile, (55, 100), seed, haze=0.35)


def _facing_the_middle(mesh):
    return mesh.where((mesh.face_normals() * (vec(0, 2, 0) - mesh.centers())).sum(1) > -35)
