"""Writes a tree of nodes, with its meshes, skins and clips, as a binary glTF file.

glTF is right-handed, so x is mirrored on the way out and the game's loader mirrors it back. Extras are not mirrored.
"""

import json
import struct
from dataclasses import dataclass, field
from pathlib import Path

import numpy as np

from .mesh import Mesh, unique_rows
from .space import Transform

_MIRROR = np.array([-1, 1, 1])
_MIRROR_BY_CHANNEL = {"translation": _MIRROR, "rotation": np.array([1, -1, -1, 1]), "scale": np.ones(3)}
_COMPONENT_TYPES = {"uint8": 5121, "uint16": 5123, "uint32": 5125, "float32": 5126}
_ELEMENT_TYPES = {1: "SCALAR", 3: "VEC3", 4: "VEC4", 16: "MAT4"}
_VERTEX_BUFFER, _INDEX_BUFFER = 34962, 34963


@dataclass(eq=False)
class Node:
    """`material` names the shader and `tints` are its default colours by slot.

    A mesh with weights is skinned to the nodes of those names, as they stand.
    """

    name: str
    transform: Transform = field(default_factory=Transform)
    mesh: Mesh | None = None
    material: str = "lit"
    extras: dict = field(default_factory=dict)
    children: list = field(default_factory=list)
    tints: dict = field(default_factory=dict)

    def add(self, child):
        self.children.append(child)
        return child

    def walk(self, parent=Transform()):
        """Yields this node and all below it, each with its transform in the model's space."""
        world = parent @ self.transform
        yield self, world
        for child in self.children:
            yield from child.walk(world)

    def find(self, name):
        return next(node for node, _ in self.walk() if node.name == name)


@dataclass
class Clip:
    """`tracks` maps (node name, "translation" | "rotation" | "scale") to one value for each of `times`."""

    name: str
    times: np.ndarray
    tracks: dict
    extras: dict = field(default_factory=dict)


def write_glb(path, root, clips=()):
    path = Path(path)
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(_Document(root, clips).encode())


class _Document:
    def __init__(self, root, clips):
        self.tables = {}
        self.binary = bytearray()
        self.shared = {}
        self.placed = list(root.walk())
        self.numbers = {node: number for number, (node, _) in enumerate(self.placed)}
        self.named = {node.name: node for node, _ in reversed(self.placed)}
        for node, world in self.placed:
            self._append("nodes", self._node(node, world))
        for clip in clips:
            self._append("animations", self._animation(clip))

    def encode(self):
        document = {"asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": [0]}], **self.tables}
        if self.binary:
            document["buffers"] = [{"byteLength": len(self.binary)}]
        text = json.dumps(document, separators=(",", ":"), default=lambda array: array.tolist()).encode()
        chunks = [(b"JSON", text + b" " * (-len(text) % 4)), (b"BIN\0", self.binary)]
        body = b"".join(struct.pack("<I4s", len(data), kind) + data for kind, data in chunks if data)
        return struct.pack("<4sII", b"glTF", 2, 12 + len(body)) + body

    def _append(self, table, entry):
        self.tables.setdefault(table, []).append(entry)
        return len(self.tables[table]) - 1

    def _once(self, table, key, make):
        if (table, key) not in self.shared:
            self.shared[table, key] = self._append(table, make())
        return self.shared[table, key]

    def _node(self, node, world):
        entry = {"name": node.name}
        if node.transform.position.any():
            entry["translation"] = (node.transform.position * _MIRROR).round(6)
        if node.transform.rotation[:3].any():
            entry["rotation"] = (node.transform.rotation * _MIRROR_BY_CHANNEL["rotation"]).round(7)
        if node.children:
            entry["children"] = [self.numbers[child] for child in node.children]
        if node.extras:
            entry["extras"] = node.extras
        if node.mesh:
            entry["mesh"] = self._once("meshes", (id(node.mesh), node.material), lambda: self._mesh(node))
            if node.mesh.weights:
                entry["skin"] = self._append("skins", self._skin(node.mesh, world))
        return entry

    def _mesh(self, node):
        columns = _vertex_columns(node.mesh)
        kept, indices = unique_rows(np.hstack([values.view(np.uint8) for values in columns.values()]))
        # Vertices are stored in order of first use, which is kindest to the vertex cache.
        order = np.argsort(kept)
        kept, indices = kept[order], np.argsort(order)[indices]
        attributes = {name: self._accessor(values[kept], _VERTEX_BUFFER, name == "COLOR_0", name == "POSITION")
                      for name, values in columns.items()}
        indices = indices.reshape(-1, 3)[:, ::-1].reshape(-1, 1).astype(np.uint16 if len(kept) < 65535 else np.uint32)
        settings = {"name": node.material, **({"extras": node.tints} if node.tints else {})}
        material = self._once("materials", repr(settings), lambda: settings)
        primitive = {"attributes": attributes, "indices": self._accessor(indices, _INDEX_BUFFER), "material": material}
        return {"name": node.name, "primitives": [primitive]}

    def _skin(self, mesh, world):
        joints = [self.numbers[self.named[bone]] for bone in mesh.weights]
        mirror = np.diag([*_MIRROR, 1])
        binds = [(mirror @ (self.placed[joint][1].inverse() @ world).matrix() @ mirror).T.ravel() for joint in joints]
        return {"joints": joints, "inverseBindMatrices": self._accessor(np.float32(binds))}

    def _animation(self, clip):
        samplers, channels = [], []
        for (name, channel), values in clip.tracks.items():
            times, values = np.float32(clip.times), np.array(values, dtype=float) * _MIRROR_BY_CHANNEL[channel]
            if channel == "rotation":
                values[1:] *= np.cumprod(np.where((values[1:] * values[:-1]).sum(1) < 0, -1, 1))[:, None]
            if np.ptp(values, axis=0).max() < 1e-6:
                times, values = times[[0, -1]], values[[0, -1]]
            channels.append({"sampler": len(samplers),
                             "target": {"node": self.numbers[self.named[name]], "path": channel}})
            samplers.append({"input": self._accessor(times[:, None], bounded=True),
                             "output": self._accessor(np.float32(values))})
        return {"name": clip.name, "samplers": samplers, "channels": channels, "extras": clip.extras}

    def _accessor(self, values, target=None, normalized=False, bounded=False):
        def make():
            entry = {"bufferView": self._view(values, target), "componentType": _COMPONENT_TYPES[values.dtype.name],
                     "count": len(values), "type": _ELEMENT_TYPES[values.shape[1]]}
            if normalized:
                entry["normalized"] = True
            if bounded:
                entry.update(min=values.min(0), max=values.max(0))
            return entry

        return self._once("accessors", (values.tobytes(), values.shape, target, normalized, bounded), make)

    def _view(self, values, target):
        view = {"buffer": 0, "byteOffset": len(self.binary)}
        if target:
            view["target"] = target
        if target == _VERTEX_BUFFER and values[0].nbytes == 1:
            values = np.pad(values, ((0, 0), (0, 3)))  # glTF wants every vertex element on a four-byte boundary
            view["byteStride"] = 4
        self.binary += values.tobytes() + bytes(-values.nbytes % 4)
        return self._append("bufferViews", {**view, "byteLength": values.nbytes})


def _vertex_columns(mesh):
    columns = {"POSITION": np.float32((mesh.positions * _MIRROR).round(5) + 0.0),
               "NORMAL": np.float32((mesh.normals * _MIRROR).round(4) + 0.0),
               "COLOR_0": np.uint8(np.clip(mesh.colors, 0, 1) * 255 + 0.5)}
    if mesh.tints.any():
        columns["_TINT"] = mesh.tints
    if mesh.weights:
        pulls = np.stack([*mesh.weights.values()] + [np.zeros(mesh.tints.shape)] * 3, -1)
        joints = np.argsort(-pulls, axis=-1, kind="stable")[..., :4]
        pulls = np.take_along_axis(pulls, joints, -1)
        columns["JOINTS_0"] = np.uint8(joints * (pulls > 0))
        columns["WEIGHTS_0"] = np.float32(pulls / pulls.sum(-1, keepdims=True))
    return {name: np.ascontiguousarray(values.reshape(3 * len(mesh), -1)) for name, values in columns.items()}
