"""Bakes light into vertex colours within a budget of triangles.

Soft light is interpolated between vertices. The sun's shadows are cut into the mesh: a triangle with lit and shaded corners is
split along the shadow's edge, so a straight edge is sharp however large the triangle. Triangles are halved, worst first,
only where those two still give a wrong picture: in creases and at the corners of shadows.
"""

from dataclasses import replace

import numpy as np

from kit.mesh import join, unique_rows
from kit.space import lerp, unit

ROUNDS = 28
SMALLEST_ERROR = 0.002
SMALLEST_CUT_AREA = 0.02
FLOOR_WEIGHT = 3  # A floor is plain and always in view, so a broken shadow shows most there.

# Where a triangle's error is measured, as shares of its corners: the middles of an even lattice.
_SAMPLES = (np.array([(a, b, 4 - a - b) for a in range(5) for b in range(5 - a)]) + 1 / 3) / 5


def bake(scenery, light, low, high, budget):
    """The scenery as one lit mesh, for a viewer who stays between `low` and `high`."""
    mesh = _visible(scenery.mesh + scenery.trim, scenery.solids, low, high)
    mesh = _visible(_refined(mesh, light, low, high, budget - len(scenery.glow)), scenery.solids, low, high)
    return _lit(mesh, light) + scenery.glow


def _visible(mesh, solids, low, high):
    normals, centers = mesh.face_normals(), mesh.centers()
    best_viewpoints = np.where(normals > 0, high, low)
    shown = ((best_viewpoints - centers) * normals).sum(1) > 0
    corners = lerp(mesh.positions, centers[:, None], 0.001) + normals[:, None] * 0.005
    for solid in solids:
        if solid.opaque:
            first, last = solid.bounds()
            close = np.flatnonzero(((centers > first - 0.01) & (centers < last + 0.01)).all(1))
            shown[close] &= ~(solid.depth(corners[close]) > 0).all((1, 2))
    return mesh.where(shown)


def _refined(mesh, light, low, high, budget):
    errors, costs = _appraise(mesh, light, low, high)
    for rounds_left in range(ROUNDS, 0, -1):
        # Halving a triangle also halves its neighbour, and often adds a cut.
        affordable = int(budget - costs.sum()) // (3 * min(rounds_left, 12))
        worst = np.argsort(-errors, kind="stable")[:max(affordable, 0)]
        worst = worst[errors[worst] > SMALLEST_ERROR]
        if not len(worst):
            break
        untouched, halves = _halved(mesh, worst)
        mesh = mesh.where(untouched) + halves
        errors, costs = (np.concatenate([old[untouched], new])
                         for old, new in zip((errors, costs), _appraise(halves, light, low, high)))
    return mesh


def _appraise(mesh, light, low, high):
    """For each triangle: how wrong its baked light would look, and how many triangles it will end as."""
    points, normals = _SAMPLES @ mesh.positions, _SAMPLES @ mesh.normals
    soft_error = np.abs(light.soft(points, normals) - _SAMPLES @ light.soft(mesh.positions, mesh.normals)).mean(-1)

    lit, cut, order, crossings = _shadow_edges(mesh, light)
    expected = np.float64(lit) @ _SAMPLES.T
    shares = _SAMPLES.T[order]
    beside_lone_corner = shares[:, 1] / crossings[:, :1] + shares[:, 2] / crossings[:, 1:] < 1
    expected[cut] = beside_lone_corner == np.take_along_axis(lit[cut], order[:, :1], 1)
    sun_error = np.abs(expected - light.shadows.lit(points, normals)) * light.atmosphere.sunlight(normals).mean(-1)

    exposed = light.volume.sample(light.volume.filled, points + normals * 0.15) < 0.9
    distance = np.linalg.norm(points - np.clip(points, low, high * (1, 0.4, 1)), axis=-1)
    errors = ((soft_error + sun_error) * exposed / (1 + distance * 0.5) ** 2).mean(1) * _areas(mesh)
    errors *= np.where(mesh.normals[:, 0, 1] > 0.9, FLOOR_WEIGHT, 1)
    return errors, 1 + 2 * cut


def _shadow_edges(mesh, light):
    """Which corners are lit and which triangles need a cut. For those: the corners in order from the one that differs from
    the other two, and how far along its two edges the shadow's edge lies."""
    lit = light.shadows.lit(mesh.positions, mesh.normals) & light.atmosphere.sunlight(mesh.normals).any(-1)
    cut = lit.any(1) & ~lit.all(1) & (_areas(mesh) > SMALLEST_CUT_AREA)
    lone = (lit[cut] != (lit[cut].sum(1, keepdims=True) == 2)).argmax(1)
    order = (lone[:, None] + np.arange(3)) % 3
    corners = np.take_along_axis(mesh.positions[cut], order[..., None], 1)
    lone_is_lit = np.take_along_axis(lit[cut], order[:, :1], 1)
    crossings = np.full((len(order), 2), 0.5)
    for step in 0.5 ** np.arange(2, 10):
        points = lerp(corners[:, :1], corners[:, 1:], crossings[..., None])
        crossings += np.where(light.shadows.lit(points, mesh.normals[cut, :1]) == lone_is_lit, step, -step)
    return lit, cut, order, crossings


def _halved(mesh, chosen):
    """Splits the longest edge of the chosen triangles, on both of its sides. Returns a mask of the rest, and the parts."""
    midpoints = (mesh.positions + np.roll(mesh.positions, -1, 1)) / 2
    keys = np.concatenate([midpoints * 2000, mesh.normals * 20], -1) + 0.137  # Keeps round numbers off the rounding edge.
    edges = unique_rows(np.floor(keys).astype(np.int64).reshape(-1, 6))[1].reshape(-1, 3)
    marked = np.isin(edges, edges[chosen, _edge_lengths(mesh)[chosen].argmax(1)])
    untouched = ~marked.any(1)

    a, b, c = np.eye(3)
    parts, pending, marked = [], mesh.where(~untouched), marked[~untouched]
    while len(pending):
        order = ((_edge_lengths(pending) * marked).argmax(1)[:, None] + np.arange(3)) % 3
        turned, marked = _reshaped(pending, np.eye(3)[order]), np.take_along_axis(marked, order, 1)
        pending = _reshaped(turned, np.array([a, (a + b) / 2, c])) + _reshaped(turned, np.array([(a + b) / 2, b, c]))
        marked = np.concatenate([marked & (False, False, True), marked & (False, True, False)])
        parts.append(pending.where(~marked.any(1)))
        pending, marked = pending.where(marked.any(1)), marked[marked.any(1)]
    return untouched, join(parts)


def _lit(mesh, light):
    lit, cut, order, crossings = _shadow_edges(mesh, light)
    soft, sun = light.soft(mesh.positions, mesh.normals), light.atmosphere.sunlight(mesh.normals)
    parts = [mesh.shaded(soft + sun * lit[..., None]).where(~cut)]

    a, b, c = np.moveaxis(np.eye(3)[order], 1, 0)
    on_ab, on_ac = lerp(a, b, crossings[:, :1]), lerp(a, c, crossings[:, 1:])
    lone_is_lit = np.take_along_axis(lit[cut], order[:, :1], 1)[..., None]
    for corners, in_sun in (((a, on_ab, on_ac), lone_is_lit), ((on_ab, b, c), ~lone_is_lit), ((on_ab, c, on_ac), ~lone_is_lit)):
        part = _reshaped(mesh.shaded(soft).where(cut), np.stack(corners, 1))
        sunny = _reshaped(mesh.shaded(soft + sun).where(cut), np.stack(corners, 1))
        parts.append(replace(part, colors=np.where(in_sun, sunny.colors, part.colors)))
    baked = join(parts)
    return baked.where(_areas(baked) > 1e-5)


def _reshaped(mesh, blends):
    """Triangles whose corners are blends [corner, old corner] of the old ones."""
    return replace(mesh, positions=blends @ mesh.positions, normals=unit(blends @ mesh.normals), colors=blends @ mesh.colors)


def _edge_lengths(mesh):
    return np.linalg.norm(np.roll(mesh.positions, -1, 1) - mesh.positions, axis=-1)


def _areas(mesh):
    a, b, c = np.moveaxis(mesh.positions, 1, 0)
    return np.linalg.norm(np.cross(b - a, c - a), axis=-1) / 2
