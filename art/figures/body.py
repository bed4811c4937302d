"""The third-person skeleton, standing with its arms a little out, and the hit zones on it."""

from kit.gltf import Node
from kit.space import FORWARD, RIGHT, Transform, at, length, look_rotation, vec

from .rig import SIDES, Skeleton, limb

# The joints of the right side.
HIP, KNEE, ANKLE = vec(0.1, 0.93, 0), vec(0.11, 0.51, 0), vec(0.12, 0.09, 0)
SHOULDER, ELBOW, WRIST = vec(0.2, 1.43, 0), vec(0.3, 1.15, 0), vec(0.39, 0.895, 0)
LEG = (length(KNEE - HIP), length(ANKLE - KNEE))
ARM = (length(ELBOW - SHOULDER), length(WRIST - ELBOW))


def _skeleton():
    skeleton = Skeleton()
    skeleton.add("Hips", None, at(y=0.96))
    skeleton.attach("Pelvis", "Hips")
    skeleton.add("Spine", "Hips", at(y=1.04, roll=-90))
    skeleton.add("Chest", "Spine", at(y=1.17))
    skeleton.add("Head", "Chest", at(y=1.55))
    skeleton.add("HeadTop", "Head", at(y=1.88))
    for side, sign in SIDES.items():
        hip, knee, ankle, shoulder, elbow, wrist = (joint * (sign, 1, 1)
                                                    for joint in (HIP, KNEE, ANKLE, SHOULDER, ELBOW, WRIST))
        skeleton.add(f"Thigh{side}", "Pelvis", limb(hip, knee, FORWARD))
        skeleton.add(f"Shin{side}", f"Thigh{side}", limb(knee, ankle, FORWARD))
        skeleton.add(f"Foot{side}", f"Shin{side}", Transform(ankle))
        skeleton.add(f"UpperArm{side}", "Chest", limb(shoulder, elbow, -FORWARD))
        skeleton.add(f"Forearm{side}", f"UpperArm{side}", limb(elbow, wrist, -FORWARD))
        skeleton.add(f"Hand{side}", f"Forearm{side}", Transform(wrist, look_rotation(wrist - elbow, RIGHT * sign)))
        skeleton.attach(f"Weapon{side}", f"Hand{side}", at(0, -0.03, 0.075, roll=90 * sign))
    return skeleton


SKELETON = _skeleton()


def add_hit_zones(root):
    zones = {"Hips": ("Body", at(y=0.01), {"box": [0.38, 0.28, 0.27]}),
             "Chest": ("Body", at(y=0.15), {"box": [0.42, 0.4, 0.32]}),
             "Head": ("Head", at(0, 0.125, 0.01), {"sphere": 0.15})}
    limbs = {"UpperArm": (0.07, ARM[0]), "Forearm": (0.06, ARM[1] + 0.08), "Thigh": (0.1, LEG[0]),
             "Shin": (0.08, LEG[1] + 0.06)}
    for side in SIDES:
        for bone, (radius, span) in limbs.items():
            zones[bone + side] = ("Other", at(z=span / 2, pitch=90), {"capsule": [radius, round(span + radius / 2, 3)]})
    for bone, (zone, place, shape) in zones.items():
        extras = {"tag": "HitZone", "layer": "HitZone", "zone": zone, "collider": {**shape, "trigger": True}}
        root.find(bone).add(Node(f"HitZone_{bone}", place, extras=extras))
