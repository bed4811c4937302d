"""Cheap shapes for dressing the soldier: ten of him, each drawn twice for the outline, share one frame's triangles."""

import numpy as np

from kit import shapes
from kit.mesh import Tint

CLOTH, CLOTH_DARK = Tint("Primary"), Tint("Primary", 0.76)
GEAR, GEAR_DARK = Tint("Secondary"), Tint("Secondary", 0.7)
TRIM = Tint("Accent")
BLACK, LEATHER, METAL = "#2b2d31", "#4a4038", "#9aa0a6"


def trunk(stations, paint, caps=(False, False), corner=0.36):
    """An upright eight-sided shell through (y, half width, back, front) stations."""
    rings = [shapes.ring(shapes.rectangle(2 * half, front - back, corner * min(2 * half, front - back),
                                          (0, (front + back) / 2)), y)
             for y, half, back, front in stations]
    return shapes.loft(rings, paint, caps)


def pad(size, paint, taper=0.75):
    """A pouch or plate of (width, height, depth) that stands out of z = 0 towards +z: ten triangles."""
    width, height, depth = size
    shrink = min(width, height) * (1 - taper)
    return shapes.loft([shapes.ring(shapes.rectangle(width, height), 0, "z"),
                        shapes.ring(shapes.rectangle(width - shrink, height - shrink), depth, "z")], paint,
                       (False, True))


def pouch(size, paint=GEAR, flap=GEAR_DARK):
    width, height, depth = size
    return pad(size, paint, 0.85) + patch(width * 0.85, height * 0.3, flap).moved(0, height * 0.28, depth)


def patch(width, height, paint):
    """A flat marking just in front of z = 0."""
    return shapes.polygon(shapes.ring(shapes.rectangle(width, height), 0.002, "z"), paint)


def decal(surface, outline, paint, lift=0.0015):
    """Lays an (x, y) outline on the front of a mesh."""
    flat = surface.where(surface.face_normals()[:, 2] > 0.05).positions
    planes = np.linalg.inv(np.concatenate([flat[..., :2], np.ones_like(flat[..., :1])], -1).transpose(0, 2, 1))
    points = []
    for x, y in outline:
        shares = planes @ (x, y, 1)
        points.append((x, y, (shares * flat[..., 2]).sum(1)[shares.min(1) > -1e-6].max() + lift))
    mesh = shapes.polygon(points, paint)
    return mesh if mesh.normals[0, 0, 2] > 0 else mesh.flipped()


def grounded(mesh, darkest=0.78):
    """Darkens a part towards its lower end."""
    heights = mesh.positions[..., 1]
    return mesh.shaded(darkest + (1 - darkest) * (heights - heights.min()) / np.ptp(heights))
