"""The solids that models are put together from. All are flat shaded; `paint` is a colour or a Tint."""

import numpy as np

from .mesh import Mesh, join
from .space import FORWARD, UP, Transform, look_rotation, unit, vec

# Where the two coordinates of an outline and its depth go, for each axis a shape can run along.
_AXIS_ORDER = {"x": (2, 1, 0), "y": (0, 2, 1), "z": (0, 1, 2)}


def polygon(points, paint):
    """One flat face, convex or not, seen from the side on which its points run clockwise."""
    points = np.asarray(points, dtype=float)
    normal = np.cross(points, np.roll(points, -1, axis=0)).sum(0)
    facing = np.abs(normal).argmax()
    return Mesh.of(points[_triangulate(np.delete(points, facing, axis=1))], paint)


def loft(rings, paint, caps=(True, True)):
    """A skin over rings of equally many points. `paint` may be a list, with one entry for each band between rings."""
    rings = np.asarray(rings, dtype=float)
    if _enclosed_volume(rings) < 0:
        rings = rings[:, ::-1]
    paints = paint if isinstance(paint, list) else [paint] * (len(rings) - 1)
    parts = [Mesh.of(band, band_paint) for band, band_paint in zip(_bands(rings), paints, strict=True)]
    ends = ((rings[0, ::-1], paints[0]), (rings[-1], paints[-1]))
    return join(parts + [polygon(*end) for end, wanted in zip(ends, caps) if wanted])


def ring(outline, offset, axis="y"):
    """Lifts a flat outline into space: its points are (z, y) for axis x, (x, z) for axis y and (x, y) for axis z."""
    outline = np.asarray(outline, dtype=float)
    return np.column_stack([outline, np.full(len(outline), offset)])[:, _AXIS_ORDER[axis]]


def oval(width_radius, height_radius=None, sides=8, center=(0, 0)):
    """A regular outline that rests on a flat side."""
    angles = (np.arange(sides) + 0.5) * 2 * np.pi / sides
    radii = (width_radius, width_radius if height_radius is None else height_radius)
    return np.column_stack([np.sin(angles), -np.cos(angles)]) * radii + center


def rectangle(width, height, chamfer=0.0, center=(0, 0)):
    x, y = width / 2, height / 2
    half = [(x - chamfer, -y), (x, chamfer - y), (x, y - chamfer), (x - chamfer, y)] if chamfer else [(x, -y), (x, y)]
    return np.concatenate([half, np.negative(half)]) + center


def inset(outline, distance):
    """Moves every edge of an outline inwards."""
    outline = np.asarray(outline, dtype=float)
    edges = unit(np.roll(outline, -1, axis=0) - outline)
    inward = edges[:, ::-1] * (-1, 1) * np.sign(_signed_area(outline))
    before = np.roll(inward, 1, axis=0)
    return outline + distance * (inward + before) / np.maximum(1 + (inward * before).sum(1, keepdims=True), 0.4)


def extrude(outline, depth, paint, axis="x", bevel=0.0):
    """A prism centred on its axis; see `ring` for how the outline is read."""
    half = depth / 2
    layers = [(outline, -half), (outline, half)]
    if bevel:
        face = inset(outline, bevel)
        layers = [(face, -half), (outline, bevel - half), (outline, half - bevel), (face, half)]
    return loft([ring(points, offset, axis) for points, offset in layers], paint)


def box(size, paint, center=(0, 0, 0), bevel=0.0):
    """12 triangles, or 44 with every edge bevelled."""
    width, height, depth = size
    if not bevel:
        return extrude(rectangle(width, depth), height, paint, "y").moved(*center)
    waist = rectangle(width, depth, bevel)
    lid = np.repeat(rectangle(width - 2 * bevel, depth - 2 * bevel), 2, axis=0)
    layers = [(lid, -height / 2), (waist, bevel - height / 2), (waist, height / 2 - bevel), (lid, height / 2)]
    return loft([ring(*layer) for layer in layers], paint).moved(*center)


def lathe(profile, paint, sides=8, axis="y", caps=(True, True)):
    """Turns (radius, offset along the axis) pairs about an axis."""
    return loft([ring(oval(radius, sides=sides), offset, axis) for radius, offset in profile], paint, caps)


def cylinder(radius, height, paint, sides=8, axis="y", center=(0, 0, 0)):
    return lathe([(radius, -height / 2), (radius, height / 2)], paint, sides, axis).moved(*center)


def sphere(radius, paint, sides=8, bands=5, center=(0, 0, 0)):
    angles = np.linspace(0, np.pi, bands + 1)
    profile = np.column_stack([np.sin(angles), -np.cos(angles)]).round(9) * radius
    return lathe(profile, paint, sides, caps=(False, False)).moved(*center)


def tube(path, radii, paint, sides=6, up=None, caps=(True, True)):
    """A limb, pipe or cable along a path. `radii` is one number, or per point a number or a (sideways, up) pair."""
    path = np.asarray(path, dtype=float)
    steps = unit(np.diff(path, axis=0))
    tangents = np.concatenate([steps[:1], steps[:-1] + steps[1:], steps[-1:]])
    if up is None:
        up = FORWARD if abs(steps[0, 1]) > 0.9 else UP
    rings = []
    for point, tangent, radius in zip(path, tangents, [radii] * len(path)
                                      if np.isscalar(radii) else radii, strict=True):
        frame = Transform(point, look_rotation(tangent, vec(*up)))
        rings.append(frame.point(ring(oval(*np.broadcast_to(radius, 2), sides), 0, "z")))
        up = frame.direction(UP)
    return loft(rings, paint, caps)


def _bands(rings):
    a, d = rings[:-1], rings[1:]
    b, c = np.roll(a, -1, axis=1), np.roll(d, -1, axis=1)
    return np.concatenate([np.stack([a, b, c], 2), np.stack([a, c, d], 2)], 1)


def _enclosed_volume(rings):
    ends = [np.broadcast_to(end.mean(0), end.shape)[None] for end in (rings[0], rings[-1])]
    return np.linalg.det(_bands(np.concatenate([ends[0], rings, ends[1]]))).sum()


def _signed_area(outline):
    following = np.roll(outline, -1, axis=0)
    return (outline[:, 0] * following[:, 1] - outline[:, 1] * following[:, 0]).sum() / 2


def _triangulate(outline):
    """Clips ears; the triangles keep the outline's direction of travel."""
    sign = np.sign(_signed_area(outline))
    points = outline.tolist()

    def turn(a, b, c):
        (ax, ay), (bx, by), (cx, cy) = points[a], points[b], points[c]
        return sign * ((bx - ax) * (cy - ay) - (by - ay) * (cx - ax))

    def is_ear(a, b, c):
        others = (other for other in left if other not in (a, b, c))
        return turn(a, b, c) > 1e-14 and not any(
            min(turn(a, b, other), turn(b, c, other), turn(c, a, other)) > -1e-14 for other in others)

    left = [index for index, point in enumerate(points) if point != points[index - 1]]
    triangles = []
    while len(left) >= 3:
        corners = [(left[index - 2], left[index - 1], left[index]) for index in range(len(left))]
        triangles.append(next((corner for corner in corners if is_ear(*corner)), corners[0]))
        left.remove(triangles[-1][1])
    return np.array(triangles, dtype=int).reshape(-1, 3)
