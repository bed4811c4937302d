"""The light of a level, as functions that can be asked at any surface point: sun, sky with occlusion, and lamps."""

from dataclasses import dataclass

import numpy as np

from kit.mesh import rgba
from kit.raster import Camera, Fragments
from kit.space import length, lerp, looking, smoothstep, unit, vec

CELL = 0.25
SHADOW_MAP_SIZE = 2048
MARGIN = vec(6, 3, 6)


@dataclass(frozen=True)
class Atmosphere:
    zenith: str
    horizon: str
    fog_range: tuple
    towards_sun: tuple
    sun: tuple
    sky_light: tuple
    ground_light: tuple

    def sunlight(self, normals):
        return np.maximum(normals @ unit(self.towards_sun), 0)[..., None] * self.sun

    def ambient(self, normals):
        """Sky above and ground below, with a little sun thrown back so that shaded walls still differ."""
        bounce = np.maximum(normals @ unit(vec(*self.towards_sun) * (-1, 0, -0.3)), 0)[..., None] * self.sun * 0.16
        return lerp(vec(*self.ground_light), vec(*self.sky_light), normals[..., 1:2] / 2 + 0.5) + bounce

    def sky(self, directions):
        return lerp(rgba(self.horizon), rgba(self.zenith), np.sqrt(np.clip(directions[..., 1:2] * 1.6, 0, 1)))

    def extras(self):
        return {"sky": {"zenith": self.zenith, "horizon": self.horizon, "ground": self.horizon},
                "fog": {"color": self.horizon, "start": self.fog_range[0], "end": self.fog_range[1]},
                "sun": {"direction": unit(self.towards_sun).round(4), "color": self.sun},
                "ambient": {"sky": self.sky_light, "ground": self.ground_light}}


class ShadowMap:
    """The scene's depth as the sun sees it."""

    def __init__(self, casters, towards_sun, low, high):
        center = (low + high) / 2
        eye = looking(center + unit(towards_sun) * 200, center)
        self.view = eye.inverse()
        self.texel = length(high - low) / SHADOW_MAP_SIZE
        camera = Camera(eye, height=self.texel * SHADOW_MAP_SIZE)
        fragments = Fragments(casters, camera, (SHADOW_MAP_SIZE, SHADOW_MAP_SIZE), samples=1)
        depths = np.full(SHADOW_MAP_SIZE**2, np.inf, dtype=np.float32)
        depths[fragments.pixels] = fragments.interpolate(self.view.point(casters.positions)[..., 2:])[:, 0]
        self.depths = np.pad(depths.reshape(SHADOW_MAP_SIZE, -1), 1, constant_values=np.inf)

    def lit(self, points, normals):
        x, y, depth = np.moveaxis(self.view.point(points + normals * self.texel * 1.2), -1, 0)
        row, column = (np.clip(offset / self.texel + SHADOW_MAP_SIZE / 2 + 1, 0, SHADOW_MAP_SIZE + 1).astype(int)
                       for offset in (-y, x))
        return depth < self.depths[row, column] + self.texel * 0.5


class Volume:
    """How much of each cell of a grid the colliders fill. Blurred, it tells how enclosed a place is."""

    def __init__(self, solids, low, high):
        self.low = low
        self.filled = np.zeros(np.ceil((high - low) / CELL).astype(int), dtype=np.float32)
        for solid in solids:
            first, last = (np.clip((corner - low) / CELL + pad, 0, self.filled.shape).astype(int)
                           for corner, pad in zip(solid.bounds(), (0, 1)))
            region = tuple(map(slice, first, last))
            centers = (np.moveaxis(np.mgrid[region], 0, -1) + 0.5) * CELL + low
            self.filled[region] += np.clip(solid.depth(centers) / CELL + 0.5, 0, 1).prod(-1)
        self.filled = np.minimum(self.filled, 1)
        self.near, self.far = _blurred(self.filled, 5), _blurred(self.filled, 15)
        self.roofed = _blurred(np.maximum.accumulate(self.filled[:, ::-1], axis=1)[:, ::-1] * (1 - self.filled), 9)

    def openness(self, points, normals):
        near = self.sample(self.near, points + normals * 2.5 * CELL)
        far = self.sample(self.far, points + normals * 7.5 * CELL)
        roofed = self.sample(self.roofed, points + normals * 4 * CELL)
        return (1 - 0.42 * np.minimum(near, 0.6)) * (1 - 0.36 * np.minimum(far, 0.7)) * (1 - 0.3 * roofed)

    def sample(self, grid, points):
        """Trilinear, and zero outside the grid."""
        place = (points - self.low) / CELL - 0.5
        cell = np.clip(place, 0, np.subtract(grid.shape, 2)).astype(int)
        share = np.float32(place - cell)
        strides = np.array(grid.strides) // grid.itemsize

        def along(axis, index):
            if axis == 3:
                return grid.ravel()[index]
            return lerp(along(axis + 1, index), along(axis + 1, index + strides[axis]), share[..., axis])

        return along(0, cell @ strides) * (np.abs(share - 0.5) <= 0.5).all(-1)


class Light:
    def __init__(self, scenery, atmosphere, low, high):
        self.atmosphere = atmosphere
        self.lamps = scenery.lamps
        self.shadows = ShadowMap(scenery.mesh, atmosphere.towards_sun, low - MARGIN, high + MARGIN)
        self.volume = Volume([solid for solid in scenery.solids if solid.layer == "Default"], low - MARGIN, high + MARGIN)

    def soft(self, points, normals):
        """All the light that changes gradually: everything but the direct sun."""
        total = self.atmosphere.ambient(normals) * self.volume.openness(points, normals)[..., None]
        for lamp in self.lamps:
            near = ((points - lamp.transform.position) ** 2).sum(-1) < lamp.reach**2
            total[near] += self._lamplight(lamp, points[near], normals[near])[:, None] * lamp.color
        return total

    def _lamplight(self, lamp, points, normals):
        offsets = lamp.transform.position - points
        falloff = smoothstep(lamp.reach, 0, np.linalg.norm(offsets, axis=-1))
        facing = np.clip((unit(offsets) * normals).sum(-1) * 0.85 + 0.15, 0, 1)
        path = (points + normals * 0.3)[:, None] + offsets[:, None] * np.linspace(0.05, 0.8, 10)[:, None]
        return falloff * facing * np.exp(-1.5 * self.volume.sample(self.volume.filled, path).sum(1))


def _blurred(grid, width):
    for axis in range(3):
        sums = np.cumsum(np.pad(np.moveaxis(grid, axis, 0), [(width // 2 + 1, width // 2), (0, 0), (0, 0)], "edge"), 0)
        grid = np.moveaxis((sums[width:] - sums[:-width]) / width, 0, axis)
    return np.ascontiguousarray(grid)
