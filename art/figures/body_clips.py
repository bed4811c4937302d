"""The third-person clips: those of the legs, those of the upper body, and the lobby's, which move both."""

import math
from dataclasses import dataclass
from functools import partial

from kit.gltf import write_glb
from kit.space import FORWARD, Transform, at, lerp, smoothstep, vec
from weapons.catalog import FIREARMS, GRENADE, KNIFE, MEDKIT, WEAPONS

from . import hands
from .body import ANKLE, ARM, LEG, SKELETON, add_hit_zones
from .rig import SIDES, keyed, reach, wave

STILL = Transform()
HEADINGS = {"forward": 0, "forward_right": 45, "right": 90, "back_right": 135, "back": 180, "back_left": -135,
            "left": -90, "forward_left": -45}
AIM_PITCHES = {"up": -60, "high": -30, "level": 0, "low": 30, "down": 60}
# One weapon stands for all that are held alike.
GRIPS = {"knife": KNIFE, "pistol": WEAPONS["wren"], "smg": WEAPONS["hornet"], "rifle": WEAPONS["ranger"]}


def jobs():
    return {"soldier_tp": write_soldier}


def write_soldier(out):
    root = SKELETON.nodes("soldier_tp")
    add_hit_zones(root)
    write_glb(out / "models/figure/soldier_tp.glb", root, [*_leg_clips(), *_upper_clips(), *_lobby_clips()])


@dataclass(frozen=True)
class Gait:
    speed: float
    seconds: float  # of two steps
    contact: float  # the share of that time for which each foot is on the ground
    hips: float
    lift: float
    bounce: float


WALK = Gait(1.6, 0.8, 0.52, 0.9, 0.1, -0.012)
JOG = Gait(4.0, 0.66, 0.3, 0.89, 0.25, 0.028)
SPRINT = Gait(6.0, 0.56, 0.25, 0.86, 0.36, 0.034)
SNEAK = Gait(2.0, 0.66, 0.48, 0.56, 0.08, 0.008)


def legs(hips, feet, turn=0.0):
    """`feet` holds each side's ankle; the knees follow the toes."""
    pose = {"Hips": Transform(vec(*hips)), "Pelvis": at(*hips, yaw=turn)}
    for side, foot in zip(SIDES, feet):
        bend = foot.direction(FORWARD) * (1, 0, 1) + (0, 0.3, 0.3)
        thigh, shin, ankle = reach(SKELETON.follow(pose, f"Thigh{side}").position, foot.position, LEG, bend)
        pose |= {f"Thigh{side}": thigh, f"Shin{side}": shin, f"Foot{side}": Transform(ankle, foot.rotation)}
    return pose


def stand():
    return legs((0, 0.925, 0), (at(-0.15, 0.09, 0.14, yaw=4), at(0.17, 0.09, -0.14, yaw=38)), 20)


def kneel():
    return legs((0, 0.48, -0.08), (at(-0.16, 0.09, 0.26), at(0.13, 0.17, -0.36, 55, 15)), 15)


def leap():
    return legs((0, 0.96, 0), (at(-0.12, 0.42, 0.16, 20), at(0.13, 0.26, -0.2, 45, 10)), 10)


def stride(gait, heading, time):
    """The planted foot moves back exactly as fast as the body travels."""
    travel = at(yaw=heading)
    facing = heading if abs(heading) <= 90 else heading - math.copysign(180, heading)
    turn = facing * 0.6
    sweep = gait.speed * gait.seconds * gait.contact
    feet = []
    for sign, phase in ((-1, time % 1), (1, (time + 0.5) % 1)):
        if phase < gait.contact:
            share = phase / gait.contact
            ahead, height, toe = 0.45 - share, 0.0, 30 * smoothstep(0.6, 1, share)
        else:
            share = (phase - gait.contact) / (1 - gait.contact)
            ahead = keyed(share, (0, -0.55), (0.12, -0.6), (0.9, 0.5), (1, 0.45))
            height, toe = gait.lift * math.sin(math.pi * share ** 0.75), keyed(share, (0, 30), (0.25, 55), (0.85, -12),
                                                                               (1, 0))
        toe *= 1 if abs(heading) <= 90 else 0.4
        spot = at(yaw=turn).point((0.1 * sign, ANKLE[1] + height + max(toe, 0) * 0.0022,
                                   0)) + travel.point((0, 0, ahead * sweep))
        feet.append(at(*spot, toe, turn))
    hips = gait.hips - gait.bounce * wave(time, 2, 0.25 - gait.contact)
    return legs((0, hips, 0), feet, turn + 7 * wave(time, 1, 0.25))


def _leg_clips():
    yield SKELETON.still("stand", stand())
    yield SKELETON.still("kneel", kneel())
    yield SKELETON.still("leap", leap())
    yield SKELETON.clip("sprint", partial(stride, SPRINT, 0), SPRINT.seconds)
    for name, gait in (("walk", WALK), ("jog", JOG), ("sneak", SNEAK)):
        for direction, heading in HEADINGS.items():
            if gait is JOG or heading % 90 == 0:
                yield SKELETON.clip(f"{name}_{direction}", partial(stride, gait, heading), gait.seconds)


@dataclass(frozen=True)
class Posture:
    """The upper body over hips at rest. The hands and what they hold are in the model's space."""

    item: Transform
    right: hands.Hand
    left: hands.Hand
    lean: float = 6.0
    twist: float = 0.0
    gaze: Transform = STILL

    def blend(self, other, amount):
        return Posture(self.item.blend(other.item, amount), self.right.blend(other.right, amount),
                       self.left.blend(other.left, amount),
                       lerp(self.lean, other.lean, amount), lerp(self.twist, other.twist, amount),
                       self.gaze.blend(other.gaze, amount))

    def pose(self):
        waist = Transform(SKELETON.rest["Spine"].position)
        pose = {"Spine": waist @ at(pitch=self.lean * 0.5) @ at(yaw=self.twist * 0.4) @ at(roll=-90)}
        pose["Chest"] = Transform(SKELETON.follow(pose, "Chest").position) @ at(pitch=self.lean) @ at(yaw=self.twist)
        pose["Head"] = Transform(SKELETON.follow(pose, "Head").position, self.gaze.rotation)
        for (side, sign), hand in zip(SIDES.items(), (self.left, self.right)):
            shoulder = SKELETON.follow(pose, f"UpperArm{side}").position
            upper_arm, forearm, wrist = reach(shoulder, hand.wrist.position, ARM, vec(0.55 * sign, -1, -0.35))
            pose |= {f"UpperArm{side}": upper_arm, f"Forearm{side}": forearm,
                     f"Hand{side}": Transform(wrist, hand.wrist.rotation)}
        return pose | {"WeaponR": pose["HandR"] @ self.right.wrist.inverse() @ self.item}


LEFT_HANGING = hands.hand((-0.27, 0.86, 0.06), (0, -1, 0.25), (-1, 0, 0), hands.OPEN)
LEFT_GUARDING = hands.hand((-0.14, 1.3, 0.34), (0.3, 0.5, 1), (-1, 0.4, 0), hands.OPEN)


def holding(weapon, place, left=None, **body):
    return Posture(place, hands.firing_hand(weapon).within(place), left or hands.support_hand(weapon).within(place),
                   **body)


def aim(weapon, pitch=0.0):
    swing = at(0, 1.42, 0.04 + pitch * 0.0022, pitch) @ at(0, -1.42, 0)
    body = {"lean": 8 + pitch * 0.5, "gaze": at(pitch=4 + pitch * 0.8)}
    if weapon.grip == "knife":
        return holding(weapon, swing @ at(0.24, 1.2, 0.32, 45) @ at(yaw=90), LEFT_GUARDING, twist=10, **body)
    if weapon.grip == "pistol":
        return holding(weapon, swing @ at(0.04, 1.45, 0.5), twist=10, **body)
    body["gaze"] @= at(roll=-8)
    return holding(weapon, swing @ at(0.115, 1.385, 0.27), twist=44, **body)


def draw(weapon, time):
    lowered = at(0.16, 1.05, 0.22, 45, -35)
    start = holding(weapon, lowered, LEFT_HANGING, twist=20, gaze=at(pitch=12))
    return start.blend(aim(weapon), float(smoothstep(0, 1, time)))


def reload(weapon, time):
    ready = aim(weapon)
    place = at(0.08, 1.25, 0.3, -22, -28, -22)
    on_magazine = hands.magazine_hand(weapon).within(place)
    at_belt = hands.hand((-0.15, 1.03, 0.17), (0.3, -1, 0.1), (-0.6, 0, 1), hands.PINCH)
    left = keyed(time, (0.2, on_magazine), (0.38, at_belt), (0.46, at_belt), (0.62, on_magazine.moved(y=-0.07)),
                 (0.68, on_magazine), (0.8, hands.slide_hand(weapon).within(place)))
    busy = holding(weapon, place, left, twist=22, gaze=at(pitch=24, yaw=-6))
    return keyed(time, (0, ready), (0.16, busy), (0.82, busy), (1, ready))


def stab(time):
    drawn_back = holding(KNIFE, at(0.34, 1.5, 0.1, -10) @ at(yaw=90), LEFT_GUARDING, twist=35)
    struck = holding(KNIFE, at(-0.05, 1.28, 0.62, 80, -25) @ at(yaw=90), LEFT_HANGING, lean=18, twist=-30)
    return keyed(time, (0, aim(KNIFE)), (0.1, drawn_back), (0.3, struck), (0.45, struck), (1, aim(KNIFE)))


def throw(time):
    ready = holding(GRENADE, at(0.08, 1.3, 0.3, 0, -30), LEFT_GUARDING, twist=15)
    wound = holding(GRENADE, at(0.32, 1.68, -0.24, -85), LEFT_GUARDING.moved(0.05, 0.15, 0.12), lean=-8, twist=50)
    released = holding(GRENADE, at(0.16, 1.68, 0.44, -25), LEFT_HANGING, lean=14, twist=-20)
    spent = holding(GRENADE, at(0, 1.12, 0.42, 50, -30), LEFT_HANGING, lean=20, twist=-30)
    return keyed(time, (0, ready), (0.3, wound), (0.46, released), (0.64, spent), (1, ready))


def heal(time):
    carrying = hands.hand((-0.12, 1.24, 0.33), (0.7, 0, 0.7), (-0.2, 1, 0), hands.FIST)
    place = keyed(time, (0, at(0.2, 1.1, 0.25)), (0.2, at(0.02, 1.14, 0.33, 10, -60)),
                  (0.4, at(0.05, 1.42, 0.3, 0, -60)),
                  (0.5, at(-0.13, 1.33, 0.2, 0, -75)), (0.75, at(-0.13, 1.32, 0.2, 0, -75)), (1, at(0.2, 1.15, 0.25)))
    pose = holding(MEDKIT, place, carrying, lean=10, gaze=at(pitch=28, yaw=-12)).pose()
    return pose | {"WeaponL": Transform(pose["HandL"].point((0, -0.03, 0.075))) @ at(yaw=110)}


def _upper_clips():
    for grip, weapon in GRIPS.items():
        for name, pitch in AIM_PITCHES.items():
            yield SKELETON.still(f"{grip}_{name}", aim(weapon, pitch).pose())
        yield SKELETON.clip(f"{grip}_draw", lambda time: draw(weapon, time).pose(), rate=10)
        if weapon in FIREARMS:
            yield SKELETON.clip(f"{grip}_reload", lambda time: reload(weapon, time).pose())
    yield SKELETON.clip("knife_fire", lambda time: stab(time).pose())
    yield SKELETON.clip("throw", lambda time: throw(time).pose())
    yield SKELETON.clip("heal", heal, 2, rate=15)
    yield SKELETON.clip("recoil", lambda time: _chest_moved(keyed(time, (0, STILL), (0.2, at(0, 0, -0.018, -3.5, 1.5)),
                                                                  (1, STILL))))
    yield SKELETON.clip("breathe", lambda time: _chest_moved(at(pitch=0.8 * wave(time))), 2.4, rate=5)


def _chest_moved(offset):
    return {"Chest": SKELETON.rest["Chest"] @ offset}


def at_ease(weapon, time):
    """The lobby's pose: the weapon carried low across the body, a slow breath and a look around."""
    breath = wave(time, 2)
    gaze = at(pitch=1 - breath, yaw=keyed(time, (0.2, 0), (0.32, -16), (0.5, -16), (0.62, 7), (0.8, 7), (0.92, 0)))
    body = {"lean": -1 - 0.8 * breath, "gaze": gaze}
    if weapon.grip in ("knife", "pistol"):
        place = at(0.29, 1.36, 0.24, -64, -62) if weapon.grip == "pistol" else at(0.16, 1.12, 0.3, 0, -25,
                                                                                  50) @ at(yaw=60)
        posture = holding(weapon, place, LEFT_HANGING, twist=4, **body)
    else:
        posture = holding(weapon, at(0.1, 1.17 + 0.004 * breath, 0.235, 24 - 0.6 * breath, -74, 4), twist=8, **body)
    stance = legs((0.008 * wave(time), 0.948, 0), (at(-0.17, 0.09, 0.05, yaw=-14), at(0.16, 0.09, -0.03, yaw=18)), 5)
    shift = Transform(stance["Hips"].position - SKELETON.rest["Hips"].position)
    return stance | {bone: shift @ place for bone, place in posture.pose().items()}


def _lobby_clips():
    for grip, weapon in GRIPS.items():
        yield SKELETON.clip(f"{grip}_at_ease", partial(at_ease, weapon), 8, rate=8)
