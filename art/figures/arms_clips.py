"""The first-person clips. Each motion is a function from a share of its length (0 to 1) to a Handling."""

from dataclasses import replace
from functools import partial

from kit.gltf import write_glb
from kit.space import Transform, at, look_rotation, vec
from weapons.catalog import FIREARMS, GRENADE, INJECTOR, KNIFE

from . import hands
from .arms import SKELETON, Handling
from .rig import keyed, wave

CARRY = {"pistol": at(0.145, -0.14, 0.45, 0, -5, -3), "smg": at(0.175, -0.205, 0.41, 0, -5, -3),
         "rifle": at(0.185, -0.215, 0.42, 0, -4.5, -3)}
STILL = Transform()
LEFT_AWAY = hands.hand((-0.2, -0.42, 0.25), (0.3, 0.3, 1), (-1, 0.3, 0), hands.OPEN)


def jobs():
    return {"soldier_fp": lambda out: write_glb(out / "models/figure/soldier_fp.glb", SKELETON.nodes("soldier_fp"),
                                                clips())}


def clips():
    for weapon in FIREARMS:
        yield from _firearm_clips(weapon)
    yield SKELETON.still("fang_idle", stab(0).pose(KNIFE.marks))
    yield _clip("fang_fire", stab, KNIFE)
    yield _clip("throw", throw, GRENADE)
    yield _clip("heal", heal, INJECTOR, seconds=2)
    yield SKELETON.still("empty", throw(1).pose({}))
    yield from _sway_clips()


def _clip(name, motion, weapon, **options):
    return SKELETON.clip(name, lambda time: motion(time).pose(weapon.marks), **options)


def _firearm_clips(weapon):
    held, aimed = hold(weapon).pose(weapon.marks), aim(weapon).pose(weapon.marks)
    yield SKELETON.still(f"{weapon.key}_idle", held)
    yield SKELETON.still(f"{weapon.key}_scope", aimed)
    yield _clip(f"{weapon.key}_draw", partial(draw, weapon), weapon, rate=15)
    yield _clip(f"{weapon.key}_reload", partial(load_shell if weapon.loads_shells else change_magazine, weapon), weapon)
    yield _clip(f"{weapon.key}_fire", partial(fire, weapon, False), weapon, relative_to=held)
    yield _clip(f"{weapon.key}_scope_fire", partial(fire, weapon, True), weapon, relative_to=aimed)


def hold(weapon):
    return Handling(CARRY[weapon.grip], hands.support_hand(weapon), hands.firing_hand(weapon))


def aim(weapon):
    to_eye = Transform(-weapon.marks["Eye"])
    if "Telescope" not in weapon.marks:
        return replace(hold(weapon), weapon=to_eye)
    # A tube has no lenses to look past the barrel, so the rifle dips under it, unseen.
    dipped = at(pitch=8) @ to_eye
    return replace(hold(weapon), weapon=dipped, telescope=dipped.inverse() @ to_eye)


def draw(weapon, time):
    held = hold(weapon)
    lift = keyed(time, (0, at(0.04, -0.2, -0.1, 38, -24, 30)), (0.62, at(0, 0.008, 0.006, -3, 1, -4)), (1, STILL))
    return replace(held, weapon=held.weapon @ lift,
                   left=keyed(time, (0.1, held.left.moved(-0.06, -0.1, -0.05)), (0.7, held.left)))


def fire(weapon, scoped, time):
    climb = weapon.kick * (3.4 if weapon.grip == "pistol" else 1.3)
    if scoped:
        held, kick = aim(weapon), at(0, 0, -0.007 * weapon.kick, -0.22 * climb)
    else:
        held, kick = hold(weapon), at(0.001, 0.002, -0.022 * weapon.kick, -climb, 0.3, -1)
    # A heavy weapon's clip is stretched over a long pause between shots, so its kick takes a smaller share of it.
    peak, settled = (1 / 30, 0.36) if weapon.kick > 2 else (4 / 30, 0.9)
    held = replace(held, weapon=held.weapon @ keyed(time, (0, STILL), (peak, kick), (settled, STILL)))
    if weapon.action == "automatic":
        return replace(held, slide=at(z=keyed(time, (0, 0), (peak, -0.04), (peak * 3.5, 0))))
    if not scoped:
        tilt = keyed(time, (0.2, STILL), (0.5, at(0, 0.008, -0.012, -4, -2, 9)), (0.95, STILL))
        held = replace(held, weapon=held.weapon @ tilt)
    return _cycled_by_hand(weapon, held, time)


def _cycled_by_hand(weapon, held, time):
    stroke = keyed(time, (0.34, 0), (0.52, -0.075), (0.58, -0.075), (0.74, 0))
    if weapon.action == "pump":
        return replace(held, slide=at(z=stroke), left=held.left.moved(z=stroke))
    knob = weapon.marks["SlideGrip"] + (0.024, -0.005, -0.025 + stroke)
    on_bolt = hands.hand(knob, (0, 0.35, 1), (1, 0.2, 0), hands.PINCH)
    right = keyed(time, (0.16, held.right), (0.34, on_bolt), (0.76, on_bolt), (0.94, held.right))
    return replace(held, slide=at(z=stroke), right=right)


def _presented(weapon):
    """Raised and rolled, so that the player sees the underside being loaded."""
    if weapon.grip == "pistol":
        return at(0.085, -0.055, 0.44, -24, -22, -26)
    behind_grip = weapon.marks["MagazineGrip"][2] < 0
    return at(0.07, -0.05, 0.56, -8, -30, -38) if behind_grip else at(0.125, -0.1, 0.46, -17, -26, -28)


def change_magazine(weapon, time):
    held, shown = hold(weapon), _presented(weapon)
    tugged, slapped = shown @ at(0, -0.008, 0, 2, 0, 3), shown @ at(0, 0.016, 0, -4, 0, -3)
    canted = held.weapon @ at(-0.01, 0.025, 0.02, -7, -9, -16)
    place = keyed(time, (0, held.weapon), (0.15, shown), (0.24, tugged), (0.5, shown @ at(pitch=-2)), (0.6, shown),
                  (0.635, slapped), (0.76, canted), (0.84, canted @ at(z=-0.025, pitch=-3)), (1, held.weapon))
    free, away = at(0, -0.08, -0.008, 5), at(-0.05, -0.42, -0.14, 35, 0, -20)
    magazine = keyed(time, (0.17, STILL), (0.25, free), (0.37, away), (0.41, away), (0.54, free), (0.62, STILL))
    stroke = keyed(time, (0.77, 0), (0.84, -0.07), (0.88, 0))
    on_magazine, on_slide = hands.magazine_hand(weapon).within(magazine), hands.slide_hand(weapon).moved(z=stroke)
    if weapon.action == "bolt":
        on_slide, stroke = held.left, 0
    elif weapon.grip == "pistol":  # The slide stays open until the thumb lets it go.
        on_slide, stroke = held.left, keyed(time, (0, 0), (0.06, -0.04), (0.8, -0.04), (0.84, 0))
    left = keyed(time, (0.02, held.left), (0.16, on_magazine), (0.65, on_magazine), (0.76, on_slide), (0.85, on_slide),
                 (0.98, held.left))
    return Handling(place, left, held.right, magazine, at(z=stroke))


def load_shell(weapon, time):
    """One shell; the clip loops for as many as are needed."""
    shown, away = at(0.125, -0.115, 0.46, -15, -22, -48), at(-0.03, -0.3, -0.12, -30)
    shell = keyed(time, (0, away), (0.42, at(0, -0.045, -0.03, -22)), (0.62, STILL), (0.97, STILL), (1, away))
    reach = shell if time < 0.62 else keyed(time, (0.68, STILL), (1, away))
    place = shown @ keyed(time, (0.45, STILL), (0.64, at(0, 0.005, 0.012, -2)), (1, STILL))
    return Handling(place, hands.magazine_hand(weapon).within(reach), hands.firing_hand(weapon), shell)


def _two_handed(place, weapon, left, **parts):
    """The right hand holds the weapon; the left one is free, and given in the space of the eye."""
    return Handling(place, left.within(place.inverse()), hands.firing_hand(weapon), **parts)


def stab(time):
    def blade(position, point, edge):
        return Transform(vec(*position), look_rotation(vec(*point), vec(*edge))) @ at(pitch=90) @ at(yaw=-90)

    ready = blade((0.18, -0.14, 0.42), (-0.3, 0.85, 0.45), (-0.5, -0.5, 0.7))
    raised = blade((0.22, -0.04, 0.45), (0.25, 0.9, 0.1), (-0.6, 0, 0.7))
    cutting = blade((0.05, -0.09, 0.46), (-0.55, 0.7, 0.45), (-0.5, -0.6, 0.5))
    through = blade((-0.09, -0.17, 0.43), (-0.9, 0.1, 0.4), (0.1, -0.7, 0.7))
    place = keyed(time, (0, ready), (0.1, raised), (0.2, cutting), (0.3, through), (0.5, at(y=-0.04) @ through),
                  (1, ready))
    guard = hands.hand((-0.2, -0.17, 0.42), (0.35, 0.45, 1), (-0.7, 0.7, -0.2), hands.OPEN)
    return _two_handed(place, KNIFE, keyed(time, (0, guard), (0.2, LEFT_AWAY), (0.6, LEFT_AWAY), (1, guard)))


def throw(time):
    shown = at(0.09, -0.07, 0.38, -5, -20, -5)
    place = keyed(time, (0, at(0.14, -0.3, 0.32, 25, -20)), (0.12, shown), (0.2, shown @ at(0.012)),
                  (0.35, at(0.3, 0.03, 0.24, -55, 5, -15)),
                  (0.46, at(0.14, -0.03, 0.52, -25, -10, 40)), (0.72, at(0.02, -0.45, 0.38, 70, -20, 50)))
    pin = keyed(time, (0.15, STILL), (0.3, at(-0.3, -0.16, 0)))
    on_ring = hands.hand(GRENADE.marks["MagazineGrip"] + (-0.058, -0.012, -0.012), (0.6, 0.55, 0.55), (-0.7, 0.7, 0.1),
                         hands.PINCH)
    left = keyed(time, (0, LEFT_AWAY), (0.12, on_ring.within(place @ pin)), (0.22, on_ring.within(place @ pin)),
                 (0.36, LEFT_AWAY))
    thrown = _two_handed(place, GRENADE, left, magazine=pin if time < 0.3 else place.inverse() @ LEFT_AWAY.wrist)
    return replace(thrown, right=keyed(time, (0.42, thrown.right), (0.5, replace(thrown.right, bends=hands.OPEN))))


def heal(time):
    offered = hands.hand((0.03, -0.115, 0.52), (0.8, 0.22, 0.55), (0, 1, -0.3), hands.FIST)
    relaxed = replace(offered.moved(y=0.012), bends=hands.OPEN)
    left = keyed(time, (0, LEFT_AWAY), (0.18, offered), (0.36, offered), (0.42, offered.moved(y=-0.012)),
                 (0.66, offered), (0.8, relaxed), (1, LEFT_AWAY))
    away, raised = at(0.22, -0.4, 0.34, 20, -30, -10), at(0.08, 0.01, 0.46, 0, -40, -30)
    pressed = at(-0.01, -0.055, 0.48, 0, -40, -36)
    place = keyed(time, (0, away), (0.2, raised), (0.3, raised @ at(y=0.02)), (0.38, pressed),
                  (0.64, pressed @ at(y=-0.004)), (0.76, raised), (0.96, away))
    return _two_handed(place, INJECTOR, left, slide=at(y=keyed(time, (0.4, 0), (0.6, -0.018))))


def _sway_clips():
    """Small motions of the whole rig, added on top of whatever the hands are doing."""
    def stride(time, size):
        return at(0.007 * size * wave(time), 0.004 * size * wave(time, 2), 0, 0.4 * size * wave(time, 2, 0.2),
                  0.5 * size * wave(time), 0.8 * size * wave(time, 1, 0.1))

    def swaying(offset):
        return {"Sway": SKELETON.rest["Sway"] @ offset}

    loops = {"breathe": (3.2, lambda time: at(0.001 * wave(time), 0.002 * wave(time, 1, 0.25), 0, 0.25 * wave(time))),
             "walk": (0.66, lambda time: stride(time, 1)),
             "run": (0.5, lambda time: at(0.01, -0.025, -0.02, 7, -16, 12) @ stride(time, 2.6)),
             "land": (0.3, lambda time: keyed(time, (0, STILL), (0.3, at(0, -0.018, 0, 2.5)), (1, STILL)))}
    for name, (seconds, offset) in loops.items():
        yield SKELETON.clip(name, lambda time: swaying(offset(time)), seconds)
    leans = {"steady": STILL, "airborne": at(0, 0.012, 0, -3), "lag_left": at(0.012, 0, 0, 0, 4, 4),
             "lag_right": at(-0.012, 0, 0, 0, -4, -4),
             "lag_up": at(0, -0.008, 0, 3.5), "lag_down": at(0, 0.008, 0, -3.5)}
    for name, offset in leans.items():
        yield SKELETON.still(name, swaying(offset))
