"""The backpacks. They are modelled facing the viewer, with the wearer's back at z = 0."""

from kit import shapes
from kit.mesh import join
from kit.space import at

from .tailoring import BLACK, CLOTH, CLOTH_DARK, GEAR, GEAR_DARK, METAL, TRIM, grounded, pad, patch, pouch, trunk

BACK = at(0, 1.28, -0.115, yaw=180)


def _worn(*parts):
    return join(parts).placed(BACK).bound("Chest")


def patrol():
    sack = trunk([(-0.19, 0.14, 0, 0.16), (0.08, 0.155, 0, 0.18), (0.18, 0.12, 0, 0.13)], [CLOTH, CLOTH_DARK],
                 (True, True), 0.25)
    roll = shapes.cylinder(0.058, 0.38, GEAR, 6, "x", (0, -0.24, 0.085)).smoothed(70)
    strap = patch(0.024, 0.11, TRIM).moved(0.065, 0.03, 0.181)
    return _worn(grounded(sack), roll, pouch((0.18, 0.14, 0.05), CLOTH, GEAR_DARK).moved(0, -0.1, 0.162),
                 strap.with_mirror())


def radio():
    case = grounded(pad((0.28, 0.36, 0.16), CLOTH, 0.86))
    face = pad((0.19, 0.13, 0.015), BLACK, 0.92).moved(0, 0.07, 0.16) + patch(0.1, 0.04, TRIM).moved(-0.025, 0.09,
                                                                                                     0.175)
    dials = join(patch(0.024, 0.024, METAL).moved(x, 0.04, 0.175) for x in (-0.06, -0.01, 0.04))
    aerial = shapes.tube([(0.1, 0.16, 0.08), (0.1, 0.27, 0.08), (0.11, 0.5, 0.1)], [0.018, 0.008, 0.005], BLACK, 3)
    side = pouch((0.1, 0.2, 0.05)).turned(yaw=90).moved(0.128, -0.05, 0.075)
    return _worn(case, face, dials, aerial, side.with_mirror(), pouch((0.2, 0.11, 0.035)).moved(0, -0.09, 0.16))


def medic():
    bag = trunk([(-0.18, 0.13, 0, 0.12), (-0.13, 0.16, 0, 0.16), (0.12, 0.16, 0, 0.16), (0.17, 0.13, 0, 0.12)],
                [GEAR, CLOTH, GEAR], (True, True), 0.22)
    cross = (patch(0.17, 0.056, TRIM) + patch(0.056, 0.17, TRIM)).moved(z=0.16)
    return _worn(grounded(bag, 0.85), cross, pouch((0.08, 0.16, 0.04)).turned(yaw=90).moved(0.158, -0.03,
                                                                                            0.08).with_mirror())
