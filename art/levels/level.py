"""A level: scenery baked under its atmosphere, written as a scene file or photographed."""

from dataclasses import dataclass, replace
from functools import cached_property

import numpy as np

from kit.gltf import Node, write_glb
from kit.image import over
from kit.mesh import Mesh, rgba
from kit.raster import Camera, Fragments
from kit.space import lerp, unit, vec

from .bake import bake
from .light import Atmosphere, Light
from .piece import Piece, assembled, solid, span

CEILING = 10.0
CHUNK_TRIANGLES = 1600


@dataclass(frozen=True)
class Level:
    """Players stay within `xs` and `zs`. `backdrop` is the far scenery, drawn in its own colours without fog."""

    name: str
    xs: tuple
    zs: tuple
    atmosphere: Atmosphere
    scenery: Piece
    backdrop: Mesh
    triangle_budget: int

    @property
    def viewers(self):
        """Where a player's eye can be: the bake keeps only what can be seen from there."""
        return vec(self.xs[0], 0.1, self.zs[0]), vec(self.xs[1], CEILING, self.zs[1])

    @cached_property
    def baked(self):
        low, high = self.viewers
        return bake(self.scenery, Light(self.scenery, self.atmosphere, low, high), low, high, self.triangle_budget)

    def write(self, out, gameplay):
        chunks = [Node(f"Chunk_{index}", mesh=chunk, material="baked") for index, chunk in enumerate(_chunks(self.baked))]
        solids = self.scenery.solids + _bounds(self.xs, self.zs).solids
        write_glb(out / "scenes" / f"{self.name}.glb", Node(self.name, children=[
            Node("Environment", extras={"environment": self.atmosphere.extras()}),
            Node("Geometry", children=[*chunks, Node("Backdrop", mesh=self.backdrop, material="sky")]),
            Node("Colliders", children=[_collider(index, solid) for index, solid in enumerate(solids)]),
            Node("Occluders", children=[Node(f"Occluder_{index}", box.transform, extras={"occluder": occluder})
                                        for index, (box, occluder) in enumerate(_occluders(solids, self.viewers))]),
            *gameplay]))

    def photograph(self, viewpoint, size, fov=50.0, samples=2):
        distances = np.linalg.norm(self.baked.positions - viewpoint.position, axis=-1, keepdims=True)
        fog = np.interp(distances, self.atmosphere.fog_range, (0, 1))
        mesh = replace(self.baked, colors=lerp(self.baked.colors.clip(0, 1), rgba(self.atmosphere.horizon), fog)) + self.backdrop
        fragments = Fragments(mesh, Camera(viewpoint, fov, near=0.1), size, samples)

        x, y = np.meshgrid(np.arange(size[0]) - size[0] / 2, size[1] / 2 - np.arange(size[1]))
        rays = np.stack([x, y, np.full_like(x, size[1] / 2 / np.tan(np.radians(fov / 2)))], -1)
        return over(fragments.image(fragments.interpolate(mesh.colors)), self.atmosphere.sky(unit(viewpoint.direction(rays))))[..., :3]


@assembled
def _bounds(xs, zs):
    """Invisible walls and a lid around the playing field."""
    (west, east), (south, north), ys = xs, zs, (-2, 30)
    wide, deep = (west - 2, east + 2), (south - 2, north + 2)
    for limits in (((west - 2, west), ys, deep), ((east, east + 2), ys, deep), (wide, ys, (south - 2, south)),
                   (wide, ys, (north, north + 2)), (wide, (30, 32), deep)):
        yield solid(*span(*limits), layer="Boundary")


def _collider(index, solid):
    extras = {"layer": solid.layer, "collider": {"box": solid.size.round(3)}}
    return Node(f"Solid_{index}", solid.transform, extras=extras | ({"surface": solid.surface} if solid.surface else {}))


def _occluders(solids, viewers):
    """Boxes within the drawn solids, each with the sides that the bake keeps by its own rule: those whose front some
    viewer can see, and the floors' tops. A box that stands on a wider one reaches down through it, so that no seam
    between the two lets through what lies behind both."""
    drawn = [solid for solid in solids if solid.drawn]
    for solid in drawn:
        box = next((_stacked(solid, below) for below in drawn if _stands_on(solid, below)), solid)
        if sides := _seen_sides(box, viewers):
            yield box, {"box": box.size.round(3), "sides": sides}
    for floor in (solid for solid in solids if solid.floor):
        if "+y" in _seen_sides(floor, viewers):
            yield floor, {"box": floor.size.round(3), "sides": ["+y"]}


def _stands_on(upper, lower):
    """Upright, turned alike, its floor on the lower box's top and within it."""
    upright = np.allclose(upper.transform.direction((0, 1, 0)), (0, 1, 0)) and np.allclose(
        upper.transform.rotation, lower.transform.rotation)
    half = upper.size / 2
    floor = upper.transform.point([(x, -half[1], z) for x in (-half[0], half[0]) for z in (-half[2], half[2])])
    inside = lower.depth(floor)
    return upright and (np.abs(inside[:, 1]) < 1e-3).all() and (inside[:, ::2] > -1e-3).all()


def _stacked(upper, lower):
    high, bottom = upper.bounds()[1], lower.bounds()[0][1]
    size = upper.size.copy()
    size[1] = high[1] - bottom
    center = upper.transform.position.copy()
    center[1] = (high[1] + bottom) / 2
    return replace(upper, transform=replace(upper.transform, position=center), size=size)


def _seen_sides(box, viewers):
    low, high = viewers
    sides = []
    for axis, name in enumerate("xyz"):
        for sign in (-1, 1):
            normal = box.transform.direction(np.eye(3)[axis] * sign)
            center = box.transform.position + normal * box.size[axis] / 2
            if np.dot(np.where(normal > 0, high, low) - center, normal) > 0:
                sides.append(f"{'-+'[sign > 0]}{name}")
    return sides


def _chunks(mesh):
    """Halves the mesh across its longer side until the parts are small enough to be worth culling."""
    if len(mesh) <= CHUNK_TRIANGLES:
        return [mesh]
    ground_plan = mesh.centers()[:, ::2]
    order = np.argsort(ground_plan[:, ground_plan.std(0).argmax()], kind="stable")
    return [chunk for half in np.array_split(order, 2) for chunk in _chunks(mesh.where(np.sort(half)))]
