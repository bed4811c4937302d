"""A piece of scenery: what is drawn, what is collided with and what gives light, placed together as one value."""

import functools
from dataclasses import dataclass, field, replace

import numpy as np

from kit.mesh import Mesh, join, rgba
from kit.shapes import box
from kit.space import Transform, at, vec

_MESH_FIELDS = ("mesh", "trim", "glow")


@dataclass(frozen=True)
class Solid:
    """A box collider. `opaque` promises that the scenery fills the box, so that faces inside it need not be drawn;
    `drawn`, that the box's own sides are drawn too, so that it hides whatever lies behind them; `floor`, that its top
    alone is, as the ground's is, so that it hides whatever lies below."""

    transform: Transform
    size: np.ndarray
    surface: str | None = None
    layer: str = "Default"
    opaque: bool = False
    drawn: bool = False
    floor: bool = False

    def depth(self, points):
        """How far inside the box the points are along each of its axes; negative outside."""
        return self.size / 2 - np.abs(self.transform.inverse().point(points))

    def bounds(self):
        reach = np.abs(self.transform.direction(np.diag(self.size / 2))).sum(0)
        return self.transform.position - reach, self.transform.position + reach


@dataclass(frozen=True)
class Lamp:
    transform: Transform
    color: np.ndarray
    reach: float


@dataclass(frozen=True)
class Piece:
    """`mesh` casts shadows; `trim` is too thin or too flat to; `glow` keeps its own colour whatever the light."""

    mesh: Mesh = field(default_factory=lambda: Mesh.of([]))
    trim: Mesh = field(default_factory=lambda: Mesh.of([]))
    glow: Mesh = field(default_factory=lambda: Mesh.of([]))
    solids: tuple = ()
    lamps: tuple = ()

    def at(self, x=0.0, z=0.0, yaw=0.0, y=0.0):
        """Stands the piece on the map. Pieces are modelled with their front towards -z."""
        move = at(x, y, z, yaw=yaw)

        def moved(items):
            return tuple(replace(item, transform=move @ item.transform) for item in items)

        meshes = (getattr(self, name) for name in _MESH_FIELDS)
        return Piece(*(mesh.placed(move) for mesh in meshes), moved(self.solids), moved(self.lamps))


def assembled(build):
    """Turns a generator of pieces and meshes into a function that returns them as one piece."""

    @functools.wraps(build)
    def assemble(*args, **options):
        parts = [Piece(part) if isinstance(part, Mesh) else part for part in build(*args, **options)]
        meshes = (join(getattr(part, name) for part in parts) for name in _MESH_FIELDS)
        return Piece(*meshes, sum((part.solids for part in parts), ()), sum((part.lamps for part in parts), ()))

    return assemble


def trim(*meshes):
    return Piece(trim=join(meshes))


def glow(*meshes):
    return Piece(glow=join(meshes))


def lamp(position, color, reach, strength=1.0):
    return Piece(lamps=(Lamp(at(*position), rgba(color)[:3] * strength, reach),))


def solid(size, center, surface=None, layer="Default", pitch=0.0):
    return Piece(solids=(Solid(at(*center, pitch=pitch), vec(*size), surface, layer),))


def span(xs, ys, zs):
    """The size and centre of the box between two x, two y and two z."""
    limits = np.array([xs, ys, zs], dtype=float)
    return np.ptp(limits, axis=1), limits.mean(1)


def slab(xs, ys, zs, color, bevel=0.0):
    size, center = span(xs, ys, zs)
    return box(size, color, center, bevel)


def block(xs, ys, zs, color, surface="Concrete"):
    """A plain box that is both drawn and collided with."""
    size, center = span(xs, ys, zs)
    return Piece(box(size, color, center), solids=(Solid(at(*center), size, surface, opaque=True, drawn=True),))


def decal(outline, color, lift=0.02):
    """A convex, clockwise outline of (x, y) painted on the wall z = 0."""
    points = [(x, y, -lift) for x, y in outline]
    return Mesh.of([(points[0], *pair) for pair in zip(points[1:], points[2:])], color)


def panel(x, y, width, height, color, lift=0.02):
    """A rectangular decal, given by the middle of its lower edge."""
    left, right = x - width / 2, x + width / 2
    return decal([(left, y), (left, y + height), (right, y + height), (right, y)], color, lift)


def marking(x, z, width, length, color, lift=0.02):
    """A rectangle painted on the floor, given by its centre."""
    return panel(x, z - length / 2, width, length, color, lift).turned(pitch=90)


def two_sided(mesh):
    return mesh + mesh.flipped()


def shade(color, factor):
    return tuple(rgba(color)[:3] * factor)


def sides(width, depth):
    """For each side of a footprint: its length, and the arguments of `at` that put a piece on it, facing out."""
    return [(width, (0, -depth / 2, 0)), (depth, (-width / 2, 0, 90)),
            (width, (0, depth / 2, 180)), (depth, (width / 2, 0, 270))]


def spread(length, spacing):
    """The middles of the equal bays, about `spacing` wide, that fill a length centred on zero."""
    count = max(1, round(length / spacing))
    return (np.arange(count) + 0.5) * length / count - length / 2
