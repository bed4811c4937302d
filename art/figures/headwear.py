"""The head, and the hair and helmets that go on it. They are modelled round the middle of the skull, at eye level."""

import numpy as np

from kit import shapes
from kit.mesh import Tint, join
from kit.space import at

from .tailoring import BLACK, CLOTH, CLOTH_DARK, GEAR, GEAR_DARK, METAL, TRIM, decal, grounded, pad, patch

SKULL = at(0, 1.672, 0.014)
# The right half of every ring round the head, from the nose to the nape, as shares of its radii.
_HALF_RING = np.array([(0.17, 1), (0.76, 0.78), (1, 0.1), (0.86, -0.6), (0.36, -1)])


def _ring(heights, half_width, back, front):
    """`heights` is one number, or one for each point of the half ring."""
    x, z = _HALF_RING.T
    half = np.column_stack([x * half_width, np.broadcast_to(heights, 5), z * np.where(z > 0, front, back)])
    return np.concatenate([half, half[::-1] * (-1, 1, 1)])


def _dome(rings, paint, crease=60):
    return shapes.loft([_ring(*ring) for ring in rings], paint, (False, True)).smoothed(crease)


def _worn(*parts):
    return join(parts).scaled(1.1, 1.06, 1.08).placed(SKULL).bound("Head")


def head():
    skin, stubble, hair = Tint("Primary"), Tint("Primary", 0.86), Tint("Secondary")
    rings = [((-0.122, -0.112, -0.085, -0.075, -0.075), 0.052, 0.055, 0.082),
             ((-0.062, -0.06, -0.045, -0.05, -0.05), 0.071, 0.072, 0.094),
             (-0.018, 0.078, 0.09, 0.092), (0.05, 0.078, 0.096, 0.094), (0.1, 0.052, 0.066, 0.062)]
    skull = shapes.loft([_ring(*ring) for ring in rings], [stubble, skin, skin, skin]).smoothed(62)
    neck = shapes.lathe([(0.058, -0.175), (0.052, -0.06)], Tint("Primary", 0.78), 6,
                        caps=(False, False)).smoothed(80).moved(z=-0.014)
    nose = shapes.loft([[(0, 0.012, 0.092)] * 3, [(-0.017, -0.04, 0.091), (0.017, -0.04, 0.091), (0, -0.034, 0.115)]],
                       Tint("Primary", 0.95))
    ear = pad((0.028, 0.046, 0.014), stubble, 0.6).turned(yaw=105).moved(0.073, -0.012, -0.004)
    features = [([(0.018, -0.003), (0.026, 0.005), (0.044, 0.005), (0.051, -0.002), (0.036, -0.007)], "#f2eee6", 0.001),
                (shapes.rectangle(0.012, 0.011, center=(0.034, -0.0005)), "#2a211d", 0.002),
                ([(0.014, 0.009), (0.015, 0.018), (0.046, 0.023), (0.056, 0.014), (0.044, 0.015)], hair, 0.002),
                ([(0, -0.065), (0.013, -0.065), (0.025, -0.068), (0.013, -0.07), (0, -0.07)], Tint("Primary", 0.52),
                 0.0015)]
    return _worn(skull, neck, nose, join([ear, *(decal(skull, *feature) for feature in features)]).with_mirror())


def _scalp(paint, crown=0.0):
    return grounded(_dome([((0.056, 0.052, -0.012, -0.04, -0.058), 0.082, 0.094, 0.097),
                           ((0.08, 0.078, 0.06, 0.05, 0.05), 0.084, 0.104, 0.098),
                           (0.11 + crown, 0.056, 0.072, 0.072)], paint, 40))


def crop():
    return _worn(_scalp(CLOTH, 0.006))


def mohawk():
    crest = [(0.092, 0.062), (0.112, 0.125), (0.07, 0.122), (0.06, 0.165), (0.02, 0.138), (-0.01, 0.172),
             (-0.04, 0.134), (-0.085, 0.148), (-0.09, 0.1), (-0.135, 0.085), (-0.1, 0.01), (0, 0.08)]
    return _worn(_scalp(GEAR, -0.006), grounded(shapes.extrude(crest, 0.036, CLOTH), 0.65))


def swept():
    locks = [shapes.tube([(x, 0.066, 0.1), (x + 0.012, 0.112 - abs(x) * 0.3, 0.07),
                          (x + 0.015, 0.112 - abs(x) * 0.4, -0.02), (x, 0.06, -0.115)],
                         [0.014, 0.034, 0.032, 0.008], CLOTH, 4) for x in (-0.045, -0.002, 0.04)]
    return _worn(_scalp(CLOTH_DARK), grounded(join(locks)))


def _shell():
    rim = np.array((0.036, 0.034, -0.012, -0.035, -0.04))
    rings = [(rim, 0.08, 0.095, 0.092), (rim, 0.103, 0.124, 0.122),
             ((0.08, 0.078, 0.066, 0.06, 0.06), 0.1, 0.12, 0.112),
             (0.122, 0.072, 0.088, 0.08), (0.138, 0.03, 0.04, 0.036)]
    return grounded(_dome(rings, [BLACK, CLOTH, CLOTH, CLOTH], 50), 0.8)


def combat():
    strap = shapes.polygon([(0.083, -0.005, 0.006), (0.083, -0.005, 0.022), (0.047, -0.114, 0.068),
                            (0.051, -0.11, 0.052)], BLACK)
    goggle = (pad((0.07, 0.046, 0.02), BLACK, 0.85) + patch(0.052, 0.028, TRIM).moved(z=0.02)).turned(-18,
                                                                                                      20).moved(0.036,
                                                                                                                0.076,
                                                                                                                0.104)
    rail = pad((0.11, 0.024, 0.012), GEAR).turned(yaw=93).moved(0.099, 0.04, -0.01)
    return _worn(_shell(), join([strap, strap.flipped(), goggle, rail]).with_mirror())


def visor():
    def front_band(rings, paint):
        band = shapes.loft([_ring(*ring) for ring in rings], paint, (False, False))
        return band.where(band.centers()[:, 2] > 0.01).smoothed(50)

    glass = grounded(front_band([(-0.032, 0.094, 0.1, 0.124), (0.04, 0.101, 0.1, 0.121)], TRIM), 0.55)
    jaw = front_band([((-0.135, -0.125, -0.085, 0, 0), 0.066, 0.1, 0.102), (-0.032, 0.096, 0.1, 0.128)], GEAR)
    ear = shapes.lathe([(0.044, 0.07), (0.034, 0.116)], GEAR_DARK, 6, "x", (False, True)).moved(0, -0.016, -0.004)
    return _worn(_shell(), glass, grounded(jaw), ear.with_mirror())


def beret():
    band = shapes.loft([_ring((0.05, 0.048, 0.035, 0.02, 0.016), 0.083, 0.101, 0.099),
                        _ring((0.066, 0.064, 0.052, 0.04, 0.036), 0.083, 0.102, 0.099)],
                       BLACK, (False, False)).smoothed()
    slouch = at(0.018, 0.092, 0, -8, 0, -15)
    crown = shapes.loft([_ring((0.066, 0.064, 0.052, 0.04, 0.036), 0.083, 0.102, 0.099),
                         slouch.point(_ring(0, 0.115, 0.115, 0.112)),
                         slouch.point(_ring(0.032, 0.07, 0.075, 0.075))], CLOTH, (False, True)).smoothed(60)
    return _worn(band, grounded(crown), pad((0.028, 0.034, 0.008), TRIM, 0.5).turned(10, -22).moved(-0.036, 0.092,
                                                                                                    0.098))


def cap():
    crown = _dome([((0.042, 0.04, 0.026, 0.014, 0.012), 0.085, 0.102, 0.1), (0.088, 0.078, 0.094, 0.095),
                   (0.118, 0.044, 0.055, 0.056)], CLOTH)
    peak = shapes.extrude([(-0.074, 0.06), (0.074, 0.06), (0.066, 0.15), (0.036, 0.178), (-0.036, 0.178),
                           (-0.066, 0.15)], 0.008, GEAR, "y")
    cup = shapes.lathe([(0.038, 0.072), (0.03, 0.108)], BLACK, 6, "x", (False, True)).moved(0, -0.012, -0.004)
    boom = shapes.tube([(-0.098, -0.025, 0.01), (-0.078, -0.06, 0.085), (-0.03, -0.068, 0.112)], [0.004, 0.004, 0.009],
                       METAL, 3)
    return _worn(grounded(crown), peak.turned(7).moved(y=0.054), cup.with_mirror(), boom,
                 patch(0.03, 0.024, TRIM).turned(-6).moved(0, 0.07, 0.098))
