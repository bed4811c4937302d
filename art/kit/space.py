"""Vectors, quaternions (x, y, z, w) and rigid transforms, with the game's conventions for turning."""

import math
from dataclasses import dataclass, field

import numpy as np

RIGHT, UP, FORWARD = np.eye(3)
IDENTITY = np.array([0.0, 0.0, 0.0, 1.0])


def vec(*values):
    return np.array(values, dtype=float)


def length(vector):
    return math.sqrt(np.dot(vector, vector))


def unit(vectors):
    """Normalises along the last axis; zero stays zero."""
    vectors = np.asarray(vectors, dtype=float)
    return vectors / np.maximum(np.sqrt((vectors * vectors).sum(-1, keepdims=True)), 1e-12)


def cross(a, b):
    """The cross product of two single vectors, many times faster than numpy's general one."""
    return vec(a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def lerp(a, b, amount):
    return a + (b - a) * amount


def smoothstep(low, high, value):
    amount = np.clip((value - low) / (high - low), 0.0, 1.0)
    return amount * amount * (3 - 2 * amount)


def axis_angle(axis, degrees):
    half = math.radians(degrees) / 2
    return vec(*(unit(axis) * math.sin(half)), math.cos(half))


def multiply(a, b):
    """The rotation that applies b, then a."""
    ax, ay, az, aw = a.tolist()
    bx, by, bz, bw = b.tolist()
    return vec(aw * bx + ax * bw + ay * bz - az * by, aw * by - ax * bz + ay * bw + az * bx,
               aw * bz + ax * by - ay * bx + az * bw, aw * bw - ax * bx - ay * by - az * bz)


def conjugate(rotation):
    return rotation * (-1, -1, -1, 1)


def euler(pitch=0.0, yaw=0.0, roll=0.0):
    """Positive pitch looks down, positive yaw turns right, positive roll leans left; roll applies first, yaw last."""
    (sx, cx), (sy, cy), (sz, cz) = ((math.sin(half), math.cos(half))
                                    for half in (math.radians(angle) / 2 for angle in (pitch, yaw, roll)))
    return vec(cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz,
               cy * cx * sz - sy * sx * cz, cy * cx * cz + sy * sx * sz)


def to_matrix(rotation):
    x, y, z, w = rotation.tolist()
    return np.array([[1 - 2 * (y * y + z * z), 2 * (x * y - z * w), 2 * (x * z + y * w)],
                     [2 * (x * y + z * w), 1 - 2 * (x * x + z * z), 2 * (y * z - x * w)],
                     [2 * (x * z - y * w), 2 * (y * z + x * w), 1 - 2 * (x * x + y * y)]])


def from_axes(right, up, forward):
    """The rotation that carries x, y and z onto three orthonormal axes."""
    (xx, xy, xz), (yx, yy, yz), (zx, zy, zz) = right, up, forward
    candidates = np.array([[1 + xx - yy - zz, xy + yx, zx + xz, yz - zy], [xy + yx, 1 - xx + yy - zz, yz + zy, zx - xz],
                           [zx + xz, yz + zy, 1 - xx - yy + zz, xy - yx],
                           [yz - zy, zx - xz, xy - yx, 1 + xx + yy + zz]])
    return unit(candidates[candidates.diagonal().argmax()])


def look_rotation(forward, up=UP):
    forward = unit(forward)
    right = cross(up, forward)
    right = unit(right) if length(right) > 1e-6 else unit(cross(np.roll(up, 1), forward))
    return from_axes(right, cross(forward, right), forward)


def slerp(a, b, amount):
    cosine = float(np.dot(a, b))
    if cosine < 0:
        b, cosine = -b, -cosine
    if cosine > 0.9995:
        return unit(lerp(a, b, amount))
    angle = math.acos(cosine)
    return (a * math.sin((1 - amount) * angle) + b * math.sin(amount * angle)) / math.sin(angle)


@dataclass(frozen=True)
class Transform:
    """A rotation followed by a move. `parent @ child` composes two."""

    position: np.ndarray = field(default_factory=lambda: np.zeros(3))
    rotation: np.ndarray = field(default_factory=IDENTITY.copy)

    def __matmul__(self, child):
        return Transform(self.point(child.position), multiply(self.rotation, child.rotation))

    def point(self, points):
        return self.direction(points) + self.position

    def direction(self, directions):
        return np.asarray(directions, dtype=float) @ to_matrix(self.rotation).T

    def inverse(self):
        rotation = conjugate(self.rotation)
        return Transform(-(to_matrix(rotation) @ self.position), rotation)

    def blend(self, other, amount):
        return Transform(lerp(self.position, other.position, amount), slerp(self.rotation, other.rotation, amount))

    def matrix(self):
        matrix = np.eye(4)
        matrix[:3, :3], matrix[:3, 3] = to_matrix(self.rotation), self.position
        return matrix


def at(x=0.0, y=0.0, z=0.0, pitch=0.0, yaw=0.0, roll=0.0):
    return Transform(vec(x, y, z), euler(pitch, yaw, roll))


def looking(eye, target, up=UP):
    return Transform(vec(*eye), look_rotation(vec(*target) - eye, up))
