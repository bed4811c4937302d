"""The five outfits: one body in cloth, and the gear that tells them apart."""

from collections.abc import Callable
from dataclasses import dataclass, replace

import numpy as np

from kit import shapes
from kit.mesh import join
from kit.space import at, smoothstep

from .body import ANKLE, ARM, HIP, KNEE, SKELETON
from .tailoring import (BLACK, CLOTH, CLOTH_DARK, GEAR, GEAR_DARK, LEATHER, METAL, TRIM, grounded, pad, patch, pouch,
                        trunk)

FUR = "#cdbfa6"


@dataclass(frozen=True)
class Outfit:
    gear: Callable
    bulk: float = 1.0
    hem: object = CLOTH_DARK
    boots: str = LEATHER

    def mesh(self):
        return join([_torso(self.bulk), _both_sides(_arm(self) + _hand() + _leg(self.bulk) + _boot(self.boots)),
                     *self.gear()])


def _both_sides(right):
    left = right.mirrored()
    return right + replace(left, weights={bone[:-1] + "L" if bone.endswith("R") else bone: pull
                                          for bone, pull in left.weights.items()})


def _on(bone, mesh):
    """Takes a part made in a bone's own space."""
    return mesh.placed(SKELETON.rest[bone]).bound(bone)


def _on_trunk(mesh):
    heights = mesh.positions[..., 1]
    return mesh.bound("Pelvis").blended_to("Chest", smoothstep(1.0, 1.16, heights))


def _on_leg(mesh):
    heights = mesh.positions[..., 1]
    return (mesh.bound("ThighR").blended_to("ShinR", smoothstep(0.62, 0.44, heights))
            .blended_to("Pelvis", 0.7 * smoothstep(0.85, 0.97, heights)))


def _torso(bulk):
    stations = [(0.84, 0.15, -0.085, 0.075), (0.97, 0.178, -0.122, 0.105), (1.12, 0.16, -0.105, 0.108),
                (1.36, 0.195, -0.125, 0.128), (1.47, 0.2, -0.095, 0.08), (1.535, 0.075, -0.07, 0.055)]
    mesh = grounded(trunk(stations, CLOTH, (True, False)).smoothed(70), 0.8)
    under_arms = np.abs(mesh.normals[..., 0]) * smoothstep(1.45, 1.35, mesh.positions[..., 1])
    return _on_trunk(mesh.shaded(1 - 0.28 * under_arms).scaled(bulk ** 0.5, 1, bulk ** 0.5))


def _arm(outfit):
    upper, whole = ARM[0], sum(ARM)
    profile = [(0.074, 0.005), (0.072, 0.1), (0.06, upper - 0.06), (0.061, upper + 0.04), (0.048, whole - 0.06),
               (0.04, whole - 0.005)]
    rings = [shapes.ring(shapes.oval(radius * outfit.bulk, sides=6), z, "z") for radius, z in profile]
    # The top of the sleeve leans in towards the neck, which rounds the shoulder.
    rings[0] = at(z=0.005, yaw=18).point(rings[0] * (1, 1, 0))
    crown = at(0.04, 0, -0.048, yaw=18).point(shapes.ring(shapes.oval(0.05, sides=6), 0, "z"))
    mesh = shapes.loft([crown, *rings], [CLOTH] * 5 + [outfit.hem]).smoothed(75)
    along = mesh.positions[..., 2]
    sleeve = (_on("UpperArmR", mesh).blended_to("ForearmR", smoothstep(upper - 0.09, upper + 0.06, along))
              .blended_to("Chest", 0.6 * smoothstep(0.0, -0.05, along)))
    return sleeve + _on("UpperArmR", patch(0.045, 0.04, TRIM).turned(yaw=-90).moved(-0.071 * outfit.bulk, 0, 0.125))


def _hand():
    """A glove closed round a grip."""
    outline = np.array([(-0.012, 0.022), (0.088, 0.018), (0.114, -0.026), (0.085, -0.06), (0.06, -0.022),
                        (-0.012, -0.024)])
    fist = shapes.extrude(outline, 0.08, GEAR_DARK).smoothed(75)
    thumb = shapes.tube([(-0.025, -0.012, 0.015), (-0.046, -0.055, 0.085)], [0.024, 0.014], GEAR_DARK, 4,
                        caps=(False, True))
    knuckles = pad((0.07, 0.03, 0.012), BLACK, 0.6).turned(-90).moved(0, 0.018, 0.072)
    groove = shapes.extrude(shapes.inset(outline, -0.001), 0.003, BLACK)
    groove = groove.where(groove.face_normals()[:, 2] > 0.6)
    return _on("HandR", join([fist, thumb.smoothed(100), knuckles, *(groove.moved(x) for x in (-0.02, 0, 0.02))]))


def _leg(bulk):
    path = [HIP + (-0.012, 0.03, -0.005), HIP + (0.004, -0.16, 0.005), KNEE + (0, 0.06, 0.005), KNEE + (0, -0.06, 0),
            ANKLE + (0, 0.2, -0.008), ANKLE + (0, 0.13, 0)]
    radii = [radius * bulk ** 0.7 for radius in (0.1, 0.108, 0.084, 0.08, 0.079, 0.056)]
    mesh = grounded(shapes.tube(path, radii, CLOTH, 7, caps=(False, False)).smoothed(75), 0.8).shaded(0.94)
    return _on_leg(mesh)


def _boot(paint):
    def sole(y, half, heel, toe):
        return shapes.ring([(half * 0.7, heel), (half, (heel + toe * 2) / 3), (half * 0.6, toe), (-half * 0.6, toe),
                            (-half, (heel + toe * 2) / 3), (-half * 0.7, heel)], y)

    rings = [sole(0, 0.062, -0.085, 0.2), sole(0.028, 0.062, -0.085, 0.2), sole(0.075, 0.056, -0.08, 0.175),
             sole(0.125, 0.056, -0.068, 0.07), sole(0.24, 0.064, -0.07, 0.065)]
    mesh = shapes.loft(rings, [BLACK, paint, paint, paint], (True, False)).smoothed(45).moved(ANKLE[0])
    return mesh.bound("FootR").blended_to("ShinR", mesh.positions[..., 1] > 0.2)


def _vest(top=1.45, bottom=1.1, depth=0.0):
    stations = [(bottom, 0.178, -0.13 - depth, 0.138 + depth), (1.33, 0.205, -0.15 - depth, 0.155 + depth),
                (top, 0.15, -0.125 - depth, 0.125 + depth)]
    return _on_trunk(grounded(trunk(stations, GEAR, corner=0.26)).shaded(0.9))


def _straps(paint=GEAR):
    path = [(0.115, 1.4, 0.136), (0.12, 1.5, 0.066), (0.12, 1.505, -0.075), (0.115, 1.4, -0.135)]
    return shapes.tube(path, [(0.036, 0.018)] * 4, paint, 3, up=(0, 0, -1),
                       caps=(False, False)).with_mirror().bound("Chest")


def _belt(paint=GEAR_DARK):
    band = trunk([(0.965, 0.188, -0.132, 0.116), (1.02, 0.182, -0.126, 0.116)], paint)
    return (band + patch(0.055, 0.04, METAL).moved(0, 0.992, 0.116)).bound("Pelvis")


def _collar(paint, flare=1.0):
    return trunk([(1.47, 0.115 * flare, -0.1 * flare, 0.1 * flare),
                  (1.555, 0.088 * flare, -0.09 * flare, 0.072 * flare),
                  (1.56, 0.05, -0.05, 0.045)], paint).smoothed(70).bound("Chest")


def _chest_pouches(xs, y, z, size=(0.075, 0.13, 0.045)):
    return join(grounded(pouch(size)).moved(x, y, z) for x in xs).bound("Chest")


def _knee_pads(height=0.13, paint=GEAR_DARK):
    guard = pad((0.11, height, 0.045), paint, 0.6).moved(KNEE[0], 0.565 - height / 2, 0.052)
    return _both_sides(_on_leg(guard))


def _thigh_pocket(paint=CLOTH_DARK, flap=CLOTH):
    return pouch((0.11, 0.15, 0.04), paint, flap).turned(yaw=90).moved(0.19, 0.73, 0).bound("ThighR")


def recruit():
    """Fatigues under a plate carrier."""
    return [_vest(), _straps(), _belt(), _collar(CLOTH_DARK), _chest_pouches((-0.082, 0, 0.082), 1.2, 0.14),
            _knee_pads(),
            _both_sides(_thigh_pocket()), patch(0.1, 0.035, TRIM).turned(-14).moved(0, 1.385, 0.142).bound("Chest")]


def nomad():
    """A long coat, a scarf and a bandolier."""
    coat = trunk([(0.68, 0.25, -0.17, 0.15), (0.99, 0.185, -0.128, 0.112)], CLOTH).smoothed(60)
    coat = grounded(coat.where(coat.face_normals()[:, 2] < 0.9))
    hem, right = coat.positions[..., 1] < 0.8, coat.positions[..., 0] > 0
    coat = coat.bound("Pelvis").blended_to("ThighR", 0.75 * (hem & right)).blended_to("ThighL", 0.75 * (hem & ~right))
    tail = shapes.loft([[(-0.115, 1.49, 0.1), (0.115, 1.49, 0.1), (0, 1.49, 0.15)], [(0, 1.34, 0.165)] * 3], TRIM)
    sash = trunk([(-0.04, 0.29, -0.14, 0.144), (0.04, 0.29, -0.14, 0.144)], GEAR,
                 corner=0.3).turned(roll=54).moved(y=1.265)
    rounds = join(pad((0.026, 0.075, 0.02), "#d6a843").moved(x, 0, 0.142) for x in (-0.11, -0.07, -0.03, 0.01))
    return [coat, _belt(GEAR), _collar(TRIM, 1.22),
            (tail + sash + rounds.turned(roll=54).moved(y=1.265)).bound("Chest"),
            pouch((0.09, 0.11, 0.05)).moved(0.1, 0.96, 0.11).with_mirror().bound("Pelvis")]


def urban():
    """Riot armour."""
    pauldron = _on("UpperArmR", pad((0.17, 0.14, 0.06), GEAR, 0.55).turned(yaw=-90).moved(-0.04, 0, 0.035))
    bracer = _on("ForearmR", pad((0.085, 0.19, 0.03), GEAR, 0.6).turned(-90).moved(0, 0.04, 0.11))
    stripe = patch(0.2, 0.04, TRIM).turned(-14).moved(0, 1.38, 0.156).bound("Chest")
    apron = pad((0.15, 0.17, 0.025), GEAR_DARK, 0.6).moved(0, 0.91, 0.105).bound("Pelvis")
    return [_vest(1.47, 1.05, 0.012), _collar(GEAR, 1.2), _belt(BLACK), _both_sides(pauldron + bracer), stripe, apron,
            _chest_pouches((-0.065, 0.065), 1.2, 0.152, (0.11, 0.12, 0.04)), _knee_pads(0.32, GEAR)]


def polar():
    """A padded parka with a fur collar."""
    skirt = trunk([(0.82, 0.24, -0.16, 0.155), (0.87, 0.24, -0.16, 0.155), (1.14, 0.184, -0.126, 0.13)], [GEAR, CLOTH],
                  corner=0.28)
    hood = shapes.sphere(0.12, CLOTH_DARK, 6, 3).scaled(1.15, 0.8, 0.7).moved(0, 1.47,
                                                                              -0.13).smoothed(80).bound("Chest")
    zipper = patch(0.014, 0.11, TRIM).moved(0, 1.315, 0.14)
    rig = trunk([(1.14, 0.184, -0.126, 0.13), (1.25, 0.204, -0.134, 0.14)], GEAR_DARK).bound("Chest")
    return [_on_trunk(grounded(skirt.smoothed(60))), _collar(FUR, 1.45), hood, rig, _straps().scaled(1, 1, 1.14),
            _chest_pouches((-0.085, 0, 0.085), 1.21, 0.13),
            (patch(0.05, 0.17, GEAR).moved(0.11, 1.33, 0.144).with_mirror() + zipper).bound("Chest"),
            _on_trunk(pouch((0.09, 0.1, 0.025), CLOTH_DARK, GEAR).turned(-5).moved(0.095, 0.96, 0.144).with_mirror())]


def shadow():
    """A close suit with light plates and bright seams."""
    plate = pad((0.14, 0.16, 0.04), GEAR, 0.7) + patch(0.085, 0.014, TRIM).turned(roll=24).moved(z=0.04)
    plates = plate.turned(yaw=10).moved(0.074, 1.35, 0.108).with_mirror()
    ribs = join(pad((0.17 - 0.02 * row, 0.05, 0.025), GEAR).moved(0, 1.23 - 0.058 * row, 0.108) for row in range(3))
    shoulder = _on("UpperArmR", pad((0.12, 0.1, 0.04), GEAR, 0.55).turned(yaw=-90).moved(-0.045, 0, 0.01))
    return [(plates + ribs).bound("Chest"), _straps(GEAR_DARK), _belt(GEAR), _collar(GEAR_DARK), _knee_pads(0.18, GEAR),
            _both_sides(_thigh_pocket(GEAR, TRIM) + shoulder)]


OUTFITS = {"recruit": Outfit(recruit), "nomad": Outfit(nomad, 1.04, GEAR, "#6b4f36"),
           "urban": Outfit(urban, 1.03, GEAR_DARK, "#383b41"),
           "polar": Outfit(polar, 1.16, FUR, "#585d64"), "shadow": Outfit(shadow, 0.96, TRIM, "#33353b")}
