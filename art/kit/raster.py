"""A small software renderer for the pictures of models."""

import math
from dataclasses import dataclass

import numpy as np

from .image import shrunk
from .mesh import expand
from .space import Transform, at, unit, vec


@dataclass(frozen=True)
class Camera:
    """Looks along its z axis. Perspective with a vertical `fov`, or orthographic when given a `height` in metres."""

    transform: Transform
    fov: float = 50.0
    height: float | None = None
    near: float = 0.02

    @staticmethod
    def framing(mesh, size, pitch=0.0, yaw=0.0, roll=0.0, margin=0.06):
        """The orthographic camera that fits a mesh into a picture, looking in the given direction."""
        turn = at(0, 0, 0, pitch, yaw, roll)
        low, high = mesh.placed(turn.inverse()).bounds()
        height = max(high[1] - low[1], (high[0] - low[0]) * size[1] / size[0]) / (1 - 2 * margin)
        return Camera(turn @ at(*(low + high)[:2] / 2, low[2] - 1), height=height)


class Fragments:
    """The front-most surface at each covered sample. Finding it is the slow part, so it can be coloured many times."""

    def __init__(self, mesh, camera, size, samples=2):
        self.samples = samples
        self.width, self.height = size[0] * samples, size[1] * samples
        view = camera.transform.inverse().point(mesh.positions)
        source, blend = _clip_near(view[..., 2], camera.near)
        screen, nearness = self._project(blend @ view[source], camera)
        shown = self._front_faces(screen, nearness)
        source, blend, screen, nearness = source[shown], blend[shown], screen[shown], nearness[shown]

        # Row k of a triangle's planes gives corner k's share at the screen point (x, y, 1).
        planes = np.linalg.inv(np.concatenate([screen, np.ones_like(screen[..., :1])], -1).transpose(0, 2, 1))
        self.pixels, winner = self._nearest(screen, planes, np.einsum("tk,tkc->tc", nearness, planes))
        if camera.height is None:
            planes = planes * nearness[..., None]
        planes = (blend.transpose(0, 2, 1) @ planes)[winner]
        rows, columns = np.divmod(self.pixels, self.width)
        shares = planes[..., 0] * (columns[:, None] + 0.5) + planes[..., 1] * (rows[:, None] + 0.5) + planes[..., 2]
        self.shares = np.float32(shares / shares.sum(1, keepdims=True))
        self.triangles = source[winner]

    def interpolate(self, corners):
        """Turns values [triangle, corner, channel] into values [sample, channel]."""
        return np.einsum("sk,skc->sc", self.shares, np.float32(corners)[self.triangles])

    def image(self, colors):
        """The anti-aliased picture of RGB or RGBA colours [sample, channel], clear where nothing was drawn."""
        canvas = np.zeros((self.height * self.width, 4), dtype=np.float32)
        canvas[self.pixels, 3] = 1
        canvas[self.pixels, :colors.shape[1]] = np.clip(colors, 0, 1)
        return shrunk(canvas.reshape(self.height, self.width, 4), self.samples)

    def _project(self, view, camera):
        if camera.height is None:
            nearness = 1 / view[..., 2]
            flat = view[..., :2] * nearness[..., None] / (2 * math.tan(math.radians(camera.fov) / 2))
        else:
            nearness, flat = -view[..., 2], view[..., :2] / camera.height
        return flat * (self.height, -self.height) + (self.width / 2, self.height / 2), nearness

    def _front_faces(self, screen, nearness):
        """The triangles worth drawing, far ones first."""
        first, second = screen[:, 1] - screen[:, 0], screen[:, 2] - screen[:, 0]
        facing = first[:, 0] * second[:, 1] - first[:, 1] * second[:, 0] > 1e-6
        inside = (screen.max(1) > 0).all(1) & (screen.min(1) < (self.width, self.height)).all(1)
        shown = np.flatnonzero(facing & inside)
        return shown[np.argsort(nearness[shown].sum(1), kind="stable")]

    def _nearest(self, screen, planes, nearness_planes):
        top, bottom = (np.ceil(edge - 0.5).clip(0, self.height).astype(int)
                       for edge in (screen[..., 1].min(1), screen[..., 1].max(1)))
        triangle, row = expand(bottom - top)
        row += top[triangle]
        slope = planes[triangle, :, 0]
        crossing = -(planes[triangle, :, 1] * (row[:, None] + 0.5) + planes[triangle, :, 2]) / np.where(slope, slope, 1)
        left, right = (np.ceil(edge - 0.5).clip(0, self.width).astype(int) for edge in (
            np.where(slope > 1e-12, crossing, 0).max(1), np.where(slope < -1e-12, crossing, self.width).min(1)))
        span, step = expand(np.maximum(right - left, 0))
        across, down, base = nearness_planes[triangle].T
        nearness = (across * (left + 0.5) + down * (row + 0.5) + base)[span] + across[span] * step
        pixel, triangle = (row * self.width + left)[span] + step, triangle[span]

        best = np.full(self.width * self.height, -np.inf)
        winner = np.full(self.width * self.height, -1)
        while len(pixel):  # Of several writes to a pixel the last stays; those that should have won go round again.
            best[pixel], winner[pixel] = nearness, triangle
            nearer = nearness > best[pixel]
            pixel, nearness, triangle = pixel[nearer], nearness[nearer], triangle[nearer]
        covered = np.flatnonzero(winner >= 0)
        return covered, winner[covered]


def studio_light(normals, camera):
    """RGB light for each normal: a warm key from the camera's upper left, a cool fill and a rim."""
    local = unit(camera.transform.inverse().direction(normals))
    lamps = [((-0.45, 0.75, -0.5), (0.72, 0.68, 0.60), 1), ((0.7, -0.1, -0.7), (0.14, 0.17, 0.22), 1),
             ((0.6, 0.65, 0.45), (0.50, 0.56, 0.66), 3)]
    return vec(0.56, 0.57, 0.60) + sum(np.maximum(local @ unit(toward), 0)[..., None] ** focus * color
                                       for toward, color, focus in lamps)


def render(mesh, camera, size, samples=2, light=studio_light):
    """A picture of (width, height) pixels on a clear background. Pass `light=None` when it is baked into the mesh."""
    if light:
        mesh = mesh.shaded(light(mesh.normals, camera))
    fragments = Fragments(mesh, camera, size, samples)
    return fragments.image(fragments.interpolate(mesh.colors))


def _clip_near(depths, near):
    """Cuts triangles at the near plane: each piece's source triangle, and its corners as blends of the source's."""
    visible = depths >= near
    whole = np.flatnonzero(visible.all(1))
    sources, blends, corners = [], [], np.eye(3)
    for triangle in np.flatnonzero(visible.any(1) & ~visible.all(1)):
        outline = []
        for a, b in ((0, 1), (1, 2), (2, 0)):
            if visible[triangle, a]:
                outline.append(corners[a])
            if visible[triangle, a] != visible[triangle, b]:
                share = (near - depths[triangle, a]) / (depths[triangle, b] - depths[triangle, a])
                outline.append(corners[a] * (1 - share) + corners[b] * share)
        for last in range(2, len(outline)):
            sources.append(triangle)
            blends.append([outline[0], outline[last - 1], outline[last]])
    return (np.concatenate([whole, np.array(sources, dtype=int)]),
            np.concatenate([np.broadcast_to(corners, (len(whole), 3, 3)), np.reshape(blends, (-1, 3, 3))]))
