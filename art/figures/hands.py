"""How hands take hold of things, in both views.

A hand's frame is at the wrist, with z along the fingers and y out of its back. The right thumb lies towards -x.
"""

from dataclasses import dataclass, replace

import numpy as np

from kit.space import Transform, lerp, look_rotation, vec

PALM = vec(0, -0.015, 0.065)


@dataclass(frozen=True)
class Hand:
    """A wrist and its bends: three of the index finger, three of the others, two (pitch, spread) of the thumb."""

    wrist: Transform
    bends: np.ndarray

    def blend(self, other, amount):
        return Hand(self.wrist.blend(other.wrist, amount), lerp(self.bends, other.bends, amount))

    def within(self, frame):
        return replace(self, wrist=frame @ self.wrist)

    def moved(self, x=0.0, y=0.0, z=0.0):
        return self.within(Transform(vec(x, y, z)))


TRIGGER = vec(26, 58, 42, 58, 64, 48, 52, 8, 10, -4)
FIST = vec(62, 72, 50, 64, 74, 50, 52, 12, 28, -40)
CRADLE = vec(40, 52, 40, 46, 54, 40, 46, 42, 18, 22)
CUP = vec(40, 52, 40, 42, 54, 42, 14, 36, 6, 20)
PINCH = vec(42, 48, 30, 56, 62, 44, 38, 24, 30, -8)
OPEN = vec(8, 14, 10, 16, 20, 14, 14, 44, 8, 30)


def hand(palm, fingers, back, bends):
    """A hand whose palm touches a point, given the directions of its fingers and of its back."""
    turn = Transform(rotation=look_rotation(vec(*fingers), vec(*back)))
    return Hand(Transform(vec(*palm) - turn.direction(PALM), turn.rotation), bends)


def firing_hand(weapon):
    """The right hand, in the weapon's space."""
    if weapon.grip == "knife":
        return hand((0.016, 0, 0.013), (-1, 0.2, 0.15), (0, 0, 1), FIST)
    if weapon.key == "grenade":
        return hand((0.03, -0.016, -0.008), (0.1, 0, 1), (1, 0, -0.3), CUP + vec(0, -6, 0, 0, -6, 0, 50, -14, 30, -26))
    if weapon.grip == "prop":
        return hand((0.014, 0, -0.014), (0.15, 0, 1), (1, 0, 0), FIST)
    return hand((0.014, -0.001, -0.008), (0.2, -0.1, 1), (1, 0, 0), TRIGGER)


def support_hand(weapon):
    """The left hand, in the weapon's space."""
    if weapon.grip == "pistol":
        return hand((-0.029, -0.018, 0.01), (0.12, -0.36, 1), (-1, -0.1, 0), CUP)
    return hand(weapon.marks["Support"] + (-0.013, 0.002, -0.012), (0.58, 0.12, 0.8), (-0.42, -0.88, 0.1), CRADLE)


def magazine_hand(weapon):
    grip = weapon.marks["MagazineGrip"]
    if weapon.grip == "pistol":
        return hand(grip + (-0.004, -0.008, 0), (0.5, 0.1, 0.85), (-0.3, -1, 0), CRADLE)
    if weapon.loads_shells:
        return hand(grip + (-0.012, -0.062, -0.02), (0.55, 0.25, 0.8), (-0.3, -1, 0.2), PINCH)
    return hand(grip + (-0.016, 0, -0.008), (0.05, 0.3, 1), (-1, 0, 0), CRADLE + vec(8, 8, 0, 6, 8, 0, 0, -16, 16, -28))


def slide_hand(weapon):
    """The left hand on the charging handle."""
    return hand(weapon.marks["SlideGrip"] + (-0.028, -0.022, -0.03), (0.2, 0.5, 0.85), (-1, 0.1, 0), PINCH)
