"""Skeletons and the means to pose them. A pose maps bone names to transforms in the model's space."""

import math
from dataclasses import dataclass, field

import numpy as np

from kit.gltf import Clip, Node
from kit.space import Transform, cross, length, lerp, look_rotation, smoothstep, unit

SIDES = {"L": -1, "R": 1}
KEYS_PER_SECOND = 30


@dataclass
class Skeleton:
    parents: dict = field(default_factory=dict)
    rest: dict = field(default_factory=dict)
    offsets: dict = field(default_factory=dict)  # each bone's rest transform within its parent

    def add(self, name, parent, rest):
        self.parents[name], self.rest[name] = parent, rest
        self.offsets[name] = self.rest[parent].inverse() @ rest if parent else rest

    def attach(self, name, parent, offset=Transform()):
        self.add(name, parent, self.rest[parent] @ offset)

    def nodes(self, name, **root_fields):
        nodes = {None: Node(name, **root_fields)}
        for bone, parent in self.parents.items():
            nodes[bone] = nodes[parent].add(Node(bone, self.offsets[bone]))
        return nodes[None]

    def follow(self, pose, bone):
        """Where the bone is if it keeps its rest offset from the nearest posed bone above it."""
        if bone in pose:
            return pose[bone]
        parent = self.parents[bone]
        return self.follow(pose, parent) @ self.offsets[bone] if parent else self.offsets[bone]

    def deform(self, mesh, pose):
        return mesh.skinned({bone: self.follow(pose, bone) @ self.rest[bone].inverse() for bone in mesh.weights})

    def local(self, pose, bone):
        parent = self.parents[bone]
        return self.follow(pose, parent).inverse() @ pose[bone] if parent else pose[bone]

    def clip(self, name, pose_at, seconds=1.0, rate=KEYS_PER_SECOND, relative_to=None):
        """Samples `pose_at(0..1)` for the bones it poses. `relative_to` a pose makes a clip for an additive layer."""
        shares = np.linspace(0, 1, round(seconds * rate) + 1)
        poses = [pose_at(share) for share in shares]
        tracks = {}
        for bone in poses[0]:
            keys, rest = [self.local(pose, bone) for pose in poses], self.offsets[bone]
            if relative_to:
                base = self.local(relative_to, bone)
                keys = [Transform(rest.position + key.position - base.position, (rest @ base.inverse() @ key).rotation)
                        for key in keys]
            positions, rotations = np.array([key.position for key in keys]), np.array([key.rotation for key in keys])
            if np.abs(positions - rest.position).max() > 1e-5:
                tracks[bone, "translation"] = positions
            if np.abs(rotations @ rest.rotation).min() < 1 - 1e-9 or not relative_to:
                tracks[bone, "rotation"] = rotations
        return Clip(name, shares * seconds, tracks)

    def still(self, name, pose):
        return self.clip(name, lambda _: pose, seconds=0)


def keyed(time, *keys):
    """Eases through (time, value) keys. Values are numbers, arrays, or anything with a `blend` method."""
    for (start, before), (end, after) in zip(keys, keys[1:]):
        if time <= end or end == keys[-1][0]:
            amount = float(smoothstep(start, end, time))
            return before.blend(after, amount) if hasattr(before, "blend") else lerp(before, after, amount)


def wave(time, cycles=1, phase=0.0):
    return math.sin(2 * math.pi * (time * cycles + phase))


def limb(start, end, bend):
    """The frames of a limb's bone: z runs along it and y towards the side on which its joint sticks out."""
    return Transform(start, look_rotation(end - start, bend))


def reach(root, target, lengths, bend):
    """Two-bone inverse kinematics: the upper and lower bones' frames, and the point that the limb gets to."""
    upper, lower = lengths
    along = unit(target - root)
    distance = min(length(target - root), (upper + lower) * 0.999)
    hinge = unit(cross(bend, along))
    ahead = (upper ** 2 - lower ** 2 + distance ** 2) / (2 * distance)
    joint = root + along * ahead + cross(along, hinge) * math.sqrt(max(upper ** 2 - ahead ** 2, 0))
    end = root + along * distance
    return limb(root, joint, cross(joint - root, hinge)), limb(joint, end, cross(end - joint, hinge)), end
