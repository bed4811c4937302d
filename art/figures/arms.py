"""The first-person skeleton, and the sleeves and gloves on it. Poses are in the space of the eye.

The chain runs backwards, from the weapon through the hand to the shoulder, so that no blend can loosen the grip.
"""

from dataclasses import dataclass

import numpy as np

from kit import shapes
from kit.mesh import Tint, join
from kit.space import FORWARD, UP, Transform, at, euler, smoothstep, unit, vec

from .hands import Hand
from .rig import SIDES, Skeleton, limb

EYE = at(y=1.65)
FOREARM = 0.29
KNUCKLES = 0.088
PHALANGES = (0.042, 0.027, 0.023)
THUMB_BASE, THUMB = vec(-0.024, -0.008, 0.022), (0.052, 0.052)
SHOULDER, ELBOW = vec(0.24, -0.5, -0.1), vec(0.25, -0.62, 0.18)

GLOVE, GLOVE_PALM, ARMOUR = Tint("Secondary", 0.8), Tint("Secondary", 0.5), "#34363b"


def _skeleton():
    skeleton = Skeleton()
    skeleton.add("Main", None, EYE)
    skeleton.attach("CameraPoint", "Main")
    skeleton.attach("WeaponRoot", "Main", at(0.1, -0.08, 0.25))
    skeleton.attach("Sway", "WeaponRoot")
    skeleton.attach("Weapon", "Sway")
    for part in ("Magazine", "Slide", "Telescope", "Flash", "Out"):
        skeleton.attach(part, "Weapon")
    for side, sign in SIDES.items():
        skeleton.attach(f"Hand{side}", "Weapon", at(0.12 * sign))
        skeleton.attach(f"Forearm{side}", f"Hand{side}")
        skeleton.attach(f"UpperArm{side}", f"Forearm{side}", at(z=-FOREARM))
        for finger in ("Index", "Fingers"):
            parent = f"Hand{side}"
            for joint, offset in enumerate((KNUCKLES, *PHALANGES[:2]), 1):
                skeleton.attach(f"{finger}{joint}{side}", parent, at(z=offset))
                parent = f"{finger}{joint}{side}"
        skeleton.attach(f"Thumb1{side}", f"Hand{side}", at(*THUMB_BASE * (sign, 1, 1)))
        skeleton.attach(f"Thumb2{side}", f"Thumb1{side}", at(z=THUMB[0]))
    return skeleton


SKELETON = _skeleton()


@dataclass(frozen=True)
class Handling:
    """One moment in first person. Everything but `weapon` is in the weapon's space."""

    weapon: Transform
    left: Hand
    right: Hand
    magazine: Transform = Transform()
    slide: Transform = Transform()
    telescope: Transform = Transform()

    def pose(self, marks):
        weapon = EYE @ self.weapon
        pose = {"Weapon": weapon, "Magazine": weapon @ self.magazine, "Slide": weapon @ self.slide,
                "Telescope": weapon @ self.telescope}
        pose |= {mark: weapon @ Transform(marks[mark]) for mark in ("Flash", "Out") if mark in marks}
        return pose | _arm("L", self.left.within(weapon)) | _arm("R", self.right.within(weapon))


def _arm(side, hand):
    mirror, wrist = (SIDES[side], 1, 1), hand.wrist
    # The forearm takes a middle way between carrying on from the hand and pointing at where an elbow is comfortable.
    backwards = unit(unit(EYE.point(ELBOW * mirror) - wrist.position) - 0.42 * wrist.direction(FORWARD))
    elbow = wrist.position + backwards * FOREARM
    forearm = Transform(wrist.position, limb(elbow, wrist.position, wrist.direction(UP)).rotation)
    upper_arm = Transform(elbow, limb(EYE.point(SHOULDER * mirror), elbow, forearm.direction(UP)).rotation)
    pose = {f"Hand{side}": wrist, f"Forearm{side}": forearm, f"UpperArm{side}": upper_arm}
    for finger, bends in (("Index", hand.bends[:3]), ("Fingers", hand.bends[3:6])):
        for joint, bend in enumerate(bends, 1):
            bone = f"{finger}{joint}{side}"
            pose[bone] = SKELETON.follow(pose, bone) @ at(pitch=bend)
    for joint, (pitch, spread) in enumerate(hand.bends[6:].reshape(2, 2), 1):
        bone = f"Thumb{joint}{side}"
        turn = wrist @ Transform(rotation=euler(pitch, -spread * SIDES[side], 60 * SIDES[side]))
        pose[bone] = Transform(SKELETON.follow(pose, bone).position, turn.rotation)
    return pose


def sleeves(outfit):
    """Both arms of an outfit, on the skeleton at rest."""
    meshes = []
    for side, sign in SIDES.items():
        arm = _glove(side) + _sleeve(side, outfit)
        meshes.append(arm.scaled(sign, 1, 1).placed(SKELETON.rest[f"Hand{side}"]))
    return join(meshes)


def _lit_from_back(mesh):
    """Darkens the palm's side, which is nearly always closed round something."""
    return mesh.shaded(0.86 + 0.14 * mesh.normals[..., 1])


def _glove(side):
    stations = [(-0.012, 0.058, 0.044), (0.012, 0.064, 0.04), (0.045, 0.084, 0.036), (0.082, 0.088, 0.028),
                (0.096, 0.08, 0.018)]
    palm = shapes.loft([shapes.ring(shapes.rectangle(width, height, height * 0.32), z, "z")
                        for z, width, height in stations],
                       GLOVE).smoothed(70)
    palm = palm.painted(GLOVE_PALM, where=(palm.face_normals()[:, 1] < -0.5) & (palm.centers()[:, 2] > 0.045))
    guard = shapes.box((0.074, 0.012, 0.024), ARMOUR, (0, 0.014, 0.078), 0.004)
    pad = shapes.box((0.05, 0.008, 0.034), GLOVE_PALM, (0, 0.018, 0.04), 0.003)
    fingers = [_finger("Index", side, -0.032, 0.0108, 1.0)]
    fingers += [_finger("Fingers", side, *finger)
                for finger in ((-0.0105, 0.011, 1.1), (0.011, 0.0106, 1), (0.0315, 0.0098, 0.6))]
    return _lit_from_back(join([(palm + guard + pad).bound(f"Hand{side}"), *fingers, _thumb(side)]))


def _finger(name, side, x, radius, tip):
    root, middle, last = (f"{name}{joint}{side}" for joint in (1, 2, 3))
    first, second, third = KNUCKLES + np.cumsum((0, *PHALANGES[:2]))
    end = third + PHALANGES[2] * tip
    profile = [(0.9, first - 0.008), (1.08, first + 0.004), (1, second - 0.006), (1.02, second + 0.005),
               (0.95, third + 0.002), (0.85, end - 0.005), (0.45, end)]
    mesh = shapes.lathe([(radius * share, z) for share, z in profile], [GLOVE] * 4 + [GLOVE_PALM] * 2, 6,
                        "z").smoothed(80)
    along = mesh.positions[..., 2]
    mesh = mesh.bound(root).blended_to(middle, along > second).blended_to(last, along > third)
    pad = shapes.box((radius * 1.3, 0.005, 0.02), ARMOUR, (0, radius * 0.9, first + 0.022)).without_faces((0, -1, 0))
    return (mesh.shaded(1 - 0.2 * np.abs(mesh.normals[..., 0])) + pad.bound(root)).moved(x)


def _thumb(side):
    joint, end = np.cumsum(THUMB)
    profile = [(0.012, -0.014), (0.02, 0.008), (0.0148, joint - 0.005), (0.0138, joint + 0.005),
               (0.0128, joint + 0.024), (0.0108, end - 0.006), (0.005, end)]
    mesh = shapes.lathe(profile, [GLOVE, GLOVE, ARMOUR, GLOVE, GLOVE_PALM, GLOVE_PALM], 8, "z").smoothed(80)
    return mesh.bound(f"Thumb1{side}").blended_to(f"Thumb2{side}", mesh.positions[..., 2] > joint).moved(*THUMB_BASE)


def _watch():
    case = shapes.lathe([(0.016, 0.026), (0.015, 0.038), (0.012, 0.039), (0.011, 0.0375)],
                        [ARMOUR, "#8b9097", "#17191c"], 10)
    pointers = [shapes.box((0.0016, 0.001, span), Tint("Accent"), (0, 0.038, span / 2)).turned(yaw=yaw)
                for span, yaw in ((0.01, 50), (0.007, -60))]
    return join([case, *pointers])


def _sleeve(side, outfit):
    def band(profile, paint):
        return shapes.lathe(profile, paint, 10, "z", (False, False)).scaled(1.08, 0.92, 1)

    cuff = band([(0.026, 0.004), (0.029, -0.008), (0.0325, -0.018), (0.033, -0.036), (0.03, -0.038), (0.032, -0.06)],
                [GLOVE, GLOVE, ARMOUR, ARMOUR, GLOVE_PALM]).smoothed(50)
    hem = band([(0.03, -0.05), (0.04 * outfit.bulk, -0.052), (0.043 * outfit.bulk, -0.078), (0.03, -0.082)], outfit.hem)
    folds = [(0.033, -0.07), (0.048, -0.108), (0.045, -0.13), (0.052, -0.162), (0.05, -0.19), (0.056, -0.23),
             (0.057, -0.3), (0.062, -0.36), (0.066, -0.62)]
    # Each ring is tipped a little, and every other band shaded, to read as creased cloth.
    rings = [at(z=z, pitch=10 * np.sin(2.4 * index), yaw=9 * np.sin(1.7 * index)).point(
        shapes.ring(shapes.oval(radius * outfit.bulk, sides=10), 0, "z")) for index, (radius, z) in enumerate(folds)]
    shades = (0.8, 0.95, 0.8, 0.95, 0.84, 0.95, 0.86, 0.92)
    cloth = shapes.loft(rings, [Tint("Primary", shade) for shade in shades], (False, False)).smoothed(60)
    parts = [cuff, hem.smoothed(50), cloth]
    if side == "L":
        parts.append(_watch().turned(roll=55).moved(z=-0.028))
    mesh = join(parts)
    along = mesh.positions[..., 2]
    return (mesh.bound(f"Forearm{side}").blended_to(f"Hand{side}", smoothstep(-0.03, 0.004, along))
            .blended_to(f"UpperArm{side}", smoothstep(-0.24, -0.36, along)))
