"""A coloured triangle mesh. Meshes are values: every method returns a new one, and `a + b` joins two."""

from dataclasses import dataclass, field, replace

import numpy as np

from .space import Transform, at, unit

TINT_SLOTS = ("Primary", "Secondary", "Accent")


def rgba(color):
    """Reads "#rrggbb", "#rrggbbaa", or three or four numbers from 0 to 1."""
    if isinstance(color, str):
        color = [channel / 255 for channel in bytes.fromhex(color.lstrip("#"))]
    return np.array([*color, 1.0][:4], dtype=float)


@dataclass(frozen=True)
class Tint:
    """A paint that takes its colour from one of the material's TINT_SLOTS, darkened by `shade`."""

    slot: str
    shade: float = 1.0


@dataclass(frozen=True)
class Mesh:
    """Every array is indexed [triangle, corner]. cross(b - a, c - a) points out of the front of a triangle."""

    positions: np.ndarray
    normals: np.ndarray
    colors: np.ndarray
    tints: np.ndarray
    weights: dict = field(default_factory=dict)  # bone name -> its pull on every corner

    @staticmethod
    def of(triangles, paint="#ffffff"):
        """A flat-shaded mesh; triangles without area are dropped."""
        positions = np.asarray(triangles, dtype=float).reshape(-1, 3, 3)
        areas = _area_vectors(positions)
        solid = (areas * areas).sum(-1) > 1e-20
        normals = np.repeat(unit(areas[solid])[:, None], 3, axis=1)
        return Mesh(positions[solid], normals, *_painted(len(normals), paint))

    def __len__(self):
        return len(self.positions)

    def __add__(self, other):
        return join([self, other])

    def bounds(self):
        return self.positions.min((0, 1)), self.positions.max((0, 1))

    def centers(self):
        return self.positions.mean(1)

    def face_normals(self):
        return unit(_area_vectors(self.positions))

    def where(self, triangles):
        """The triangles chosen by a mask or by indices."""
        return self._each(lambda values: values[triangles])

    def without_faces(self, *directions):
        """Drops the faces that look along any of the directions, such as a crate's underside."""
        return self.where((self.face_normals() @ unit(directions).T < 0.99).all(1))

    def placed(self, transform: Transform):
        return replace(self, positions=transform.point(self.positions), normals=transform.direction(self.normals))

    def moved(self, x=0.0, y=0.0, z=0.0):
        return replace(self, positions=self.positions + (x, y, z))

    def turned(self, pitch=0.0, yaw=0.0, roll=0.0):
        return self.placed(at(0, 0, 0, pitch, yaw, roll))

    def scaled(self, x, y=None, z=None):
        factors = np.array([x, x if y is None else y, x if z is None else z], dtype=float)
        mesh = replace(self, positions=self.positions * factors, normals=unit(self.normals / factors))
        return mesh if factors.prod() > 0 else mesh._rewound()

    def mirrored(self):
        return self.scaled(-1, 1, 1)

    def with_mirror(self):
        return self + self.mirrored()

    def flipped(self):
        """Inside out."""
        return replace(self._rewound(), normals=-self.normals[:, ::-1])

    def smoothed(self, crease=60.0):
        """Blends the normals of faces that meet at less than `crease` degrees."""
        _, vertex = unique_rows(np.round(self.positions.reshape(-1, 3) * 1e5).astype(np.int64))
        order = np.argsort(vertex, kind="stable")
        counts = np.bincount(vertex)
        corner, offset = expand(counts[vertex])
        neighbour = order[(np.cumsum(counts) - counts)[vertex][corner] + offset]
        faces = np.repeat(self.face_normals(), 3, axis=0)
        pull = _corner_angles(self.positions).ravel()[neighbour]
        pull = pull * ((faces[corner] * faces[neighbour]).sum(1) > np.cos(np.radians(crease)))
        normals = np.stack([np.bincount(corner, faces[neighbour, axis] * pull) for axis in range(3)], -1)
        return replace(self, normals=unit(normals).reshape(-1, 3, 3))

    def painted(self, paint, where=None):
        """Gives all triangles, or those of a mask, a colour or a Tint."""
        colors, tints = _painted(len(self), paint)
        if where is not None:
            colors[~where], tints[~where] = self.colors[~where], self.tints[~where]
        return replace(self, colors=colors, tints=tints)

    def shaded(self, light):
        """Multiplies the colours by a number, a number per corner or an RGB triple per corner."""
        light = np.asarray(light, dtype=float)
        colors = self.colors.copy()
        colors[..., :3] *= light[..., None] if light.ndim == 2 else light
        return replace(self, colors=colors)

    def dyed(self, material):
        """Resolves the tint slots with a material's named colours, as the game's shader does."""
        table = np.array([rgba("#ffffff")] + [rgba(material.get(slot, "#ffffff")) for slot in TINT_SLOTS])
        return replace(self, colors=self.colors * table[self.tints], tints=np.zeros_like(self.tints))

    def bound(self, bone):
        """Follows one bone rigidly."""
        return replace(self, weights={bone: np.ones(self.tints.shape)})

    def blended_to(self, bone, share):
        """Hands a share (0 to 1, per corner) of the existing weights over to another bone."""
        weights = {name: pull * (1 - share) for name, pull in self.weights.items()}
        weights[bone] = weights.get(bone, 0) + share
        return replace(self, weights=weights)

    def skinned(self, moves):
        """Deforms the mesh; `moves` maps each bone to the transform from its rest pose to its present one."""
        pulls = [(moves[bone], pull[..., None]) for bone, pull in self.weights.items()]
        return replace(self, positions=sum(move.point(self.positions) * pull for move, pull in pulls),
                       normals=unit(sum(move.direction(self.normals) * pull for move, pull in pulls)))

    def _rewound(self):
        return self._each(lambda values: values[:, ::-1])

    def _each(self, change):
        return Mesh(change(self.positions), change(self.normals), change(self.colors), change(self.tints),
                    {bone: change(pull) for bone, pull in self.weights.items()})


def join(meshes):
    meshes = list(meshes) or [Mesh.of([])]
    bones = dict.fromkeys(bone for mesh in meshes for bone in mesh.weights)
    arrays = (np.concatenate([getattr(mesh, name) for mesh in meshes])
              for name in ("positions", "normals", "colors", "tints"))
    return Mesh(*arrays, {bone: np.concatenate([mesh.weights.get(bone, np.zeros(mesh.tints.shape)) for mesh in meshes])
                          for bone in bones})


def expand(counts):
    """For counts (2, 3) gives owners (0, 0, 1, 1, 1) and offsets (0, 1, 0, 1, 2): a nested loop as two arrays."""
    owners = np.repeat(np.arange(len(counts)), counts)
    return owners, np.arange(len(owners)) - (np.cumsum(counts) - counts)[owners]


def unique_rows(rows):
    """The index of one row of each kind, and for every row the number of its kind."""
    rows = np.ascontiguousarray(rows)
    keys = rows.view(np.dtype((np.void, rows.dtype.itemsize * rows.shape[1]))).ravel()
    return np.unique(keys, return_index=True, return_inverse=True)[1:]


def _painted(count, paint):
    tinted = isinstance(paint, Tint)
    color = rgba([paint.shade] * 3 if tinted else paint)
    slot = TINT_SLOTS.index(paint.slot) + 1 if tinted else 0
    return np.tile(color, (count, 3, 1)), np.full((count, 3), slot, dtype=np.uint8)


def _area_vectors(positions):
    return np.cross(positions[:, 1] - positions[:, 0], positions[:, 2] - positions[:, 0])


def _corner_angles(positions):
    onward, back = (unit(np.roll(positions, shift, axis=1) - positions) for shift in (-1, 1))
    return np.arccos(np.clip((onward * back).sum(-1), -1, 1))
