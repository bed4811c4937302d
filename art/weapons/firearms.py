"""The fourteen firearms, each drawn from the side, butt to muzzle."""

import numpy as np

from kit import shapes

from . import fittings as fit
from .bench import (ACCENT, BODY, BODY_DARK, BRASS, BRIGHT_STEEL, FURNITURE, FURNITURE_DARK, GUNMETAL, HOLE, RED,
                    RUBBER, STEEL)


def wren(gun):
    """A light service pistol."""
    gun.slide.shell([(-4.2, 5.3, 8.0, 2.6), (-3.7, 5.3, 8.4, 2.9), (13.6, 5.3, 8.4, 2.9), (15, 5.7, 8.2, 2.4)], BODY,
                    0.6)
    gun.slide.fine.slots((-3.2, 0.6), (5.7, 7.7), 5, 2.9, BODY_DARK, slant=0.4)
    gun.slide.fine.slots((10, 12.6), (5.7, 7.7), 3, 2.9, BODY_DARK, slant=0.4)
    gun.slide.slots((2, 8.8), (6.0, 6.5), 1, 2.9, ACCENT, slant=0.3)
    gun.slide.fine.block((3, 6.6), (7.2, 8.46), 1.5, BRIGHT_STEEL, x=0.4)
    gun.slide.fine.block((-4.3, -4.2), (5.8, 7.4), 1.4, RUBBER)
    gun.plate([(-5.2, 4.6), (-4, 5.3), (14.4, 5.3), (14.4, 3.9), (8.6, 3.5), (2.6, 3.4), (-2.2, 3.2)], 2.8, FURNITURE)
    gun.fine.slots((9.6, 13.6), (4.0, 4.7), 3, 2.8, FURNITURE_DARK)
    gun.fine.plate([(0.2, 4.5), (3, 4.6), (3, 5.1), (0.2, 5.2)], 3.3, STEEL, bevel=0)
    gun.rod(6.9, (6, 15.6), 0.75, STEEL)
    _pistol_frame(gun, 15.6, 6.9)
    fit.pistol_sights(gun, -3.5, 13.6, 8.4)


def mastiff(gun):
    """A heavy hand cannon with a ported barrel."""
    gun.slide.shell([(-5, 5.3, 7.8, 2.9), (-3.8, 5.3, 9.2, 3.4), (7, 5.3, 9.2, 3.4)], BODY, 0.7)
    gun.slide.fine.slots((-3.2, 1.6), (5.7, 8.3), 6, 3.4, BODY_DARK, slant=0.7)
    gun.shell([(7, 5.3, 9.2, 3.1), (17, 5.3, 9.2, 3.1), (17.3, 4.2, 9.2, 3.5), (21.5, 4.8, 9.2, 3.5)], BODY, 0.9)
    gun.slots((17.9, 20.6), (6.4, 8.1), 2, 3.5, slant=0.4)
    gun.slots((8, 16), (6.6, 7.4), 1, 3.1, ACCENT, slant=0.4)
    gun.plate([(-6.2, 4.4), (-4.6, 5.3), (17.2, 5.3), (17.2, 3.6), (8.6, 3.2), (2.6, 3.2), (-2.2, 3.0)], 3.1, BODY_DARK)
    gun.fine.plate([(-4.6, 5.6), (-4.4, 7.2), (-6.2, 8.2), (-6.5, 7.4)], 0.8, GUNMETAL, bevel=0)
    gun.slide.fine.pin(-2, 7.9, 0.5, 4.1, GUNMETAL)
    _pistol_frame(gun, 21.5, 7.3)
    fit.pistol_sights(gun, -3.6, 20.6, 9.2)


def _pistol_frame(gun, muzzle, bore):
    fit.pistol_grip(gun)
    fit.muzzle(gun, bore, muzzle, 0.55)
    gun.magazine.fine.plate([(-1.1, 3), (1.9, 3), (0.3, -6), (-3.4, -5.6)], 2.0, STEEL, bevel=0)
    gun.magazine.plate([(-4.3, -5.6), (1.3, -6.2), (1.3, -7.2), (-4.3, -6.7)], 3.2, ACCENT, bevel=0.25)
    gun.mark("Out", 4.5, bore + 1, 1.4)
    gun.mark("MagazineGrip", -1.6, -6.5)
    gun.mark("SlideGrip", -1, bore + 0.5, -1.5)


def breaker(gun):
    """A pump-action shotgun in wood."""
    gun.plate([(-1, 9.2), (-7, 6.4), (-10, 7.4), (-30, 6.4), (-30, -5.4), (-27, -5.4), (-9, 0.4), (-4.5, -3.4),
               (-0.5, -2.4), (2.4, 3), (2.4, 5)], 3.7, FURNITURE, bevel=0.9)
    fit.butt_pad(gun, -30, (-5.6, 6.6))
    fit.trigger(gun)
    gun.shell([(-1.5, 4.8, 9.2, 3.6), (3.5, 4.4, 11, 4.2), (20, 4.4, 11, 4.2)], BODY, 1.0)
    gun.slots((3.5, 18), (5.2, 5.9), 1, 4.2, ACCENT, slant=0.5)
    fit.ejection_port(gun, 13, 8.6, 4.2)
    fit.controls(gun, 4.2, [(6, 7.2), (18.3, 7.2)])
    gun.rod(9.4, (20, 66), 1.25, GUNMETAL, sides=10)
    gun.rod(6.4, (20, 58), 1.2, STEEL)
    gun.fine.block((20, 64), (10.5, 11.05), 0.8, STEEL)
    gun.block((54, 56.5), (5, 10.8), 2.9, BODY_DARK, chamfer=0.9)
    gun.slide.shell([(26, 4.4, 8.6, 4.2), (28, 3.6, 8.9, 5.2), (43, 3.6, 8.9, 5.2), (45, 4.4, 8.6, 4.2)], FURNITURE,
                    1.3)
    gun.slide.fine.slots((29, 42), (4.9, 7.6), 8, 5.2, FURNITURE_DARK, fill=0.4)
    fit.muzzle(gun, 9.4, 66, 1.0)
    fit.iron_sights(gun, (5, 11), (63, 10.6), 12.9)
    fit.shotgun_shell(gun, 13, 6.2)
    gun.mark("Support", 32, 3.6)


def squall(gun):
    """A self-loading combat shotgun with spare shells on its flank."""
    fit.telescopic_stock(gun, (-4, -29), 8)
    fit.pistol_grip(gun)
    gun.shell([(-5, 5.4, 10, 3.8), (-2, 4.8, 11.4, 4.5), (21, 4.4, 11.4, 4.5)], BODY, 1.0)
    fit.rail(gun, (2, 20), 11.4)
    fit.controls(gun, 4.5, [(-2, 8.6)])
    gun.mark("Out", 13, 9, 2.3)
    gun.block((6, 17), (6.2, 8.8), 1.2, RUBBER, x=-2.8)
    for z in np.arange(7.5, 17, 2.7):
        gun.fine.add(shapes.lathe([(1, 4.4), (1, 9.2), (1.1, 10.4)], [RED, BRASS], 6).smoothed(70).moved(-3.2, 0, z))
    gun.shell([(21, 3.8, 11, 5.4), (40, 3.8, 11, 5.4), (44, 5, 10.8, 4.4)], FURNITURE, 1.3)
    gun.slots((23, 38), (8.2, 9.4), 5, 5.4, slant=0.8)
    gun.slots((23, 39), (5.4, 6.1), 1, 5.4, ACCENT, slant=0.5)
    gun.rod(6.3, (44, 52), 1.25, STEEL)
    fit.barrel(gun, 9.3, (44, 59), 1.25, (6, 1.9))
    fit.iron_sights(gun, (0, 11.4), (42, 10.8), 14.2, eye=-19)
    fit.shotgun_shell(gun, 14, 6.2)
    gun.mark("Support", 30, 3.8)


def hornet(gun):
    """A slim submachine gun with a wire stock and a curved magazine."""
    for side in (-2, 2):
        gun.wire([(side, 8.2, -4), (side, 8.2, -24)], 0.5, STEEL)
    gun.plate([(-23, 10), (-25.5, 10), (-25, 4), (-25.5, -1), (-23.6, -1)], 4.8, RUBBER, bevel=0.5)
    fit.pistol_grip(gun)
    gun.shell([(-6.5, 6.4, 10.2, 3.4), (-5, 6, 11, 4), (19, 6, 11, 4)], BODY, 1.2)
    gun.plate([(-4.5, 6.4), (15.4, 6.4), (15.4, 2.4), (10, 2.0), (9, 4.6), (-3.4, 4.6)], 3.5, BODY_DARK)
    gun.slots((-3, 8), (7.6, 8.2), 1, 4, ACCENT, slant=0.4)
    fit.controls(gun, 3.6, [(12.5, 4.4)])
    fit.ejection_port(gun, 12, 8.8, 4)
    fit.box_magazine(gun, 10.8, 3.7, 19, 5, width=2.2)
    gun.rod(10.3, (19, 33), 1.15, BODY)
    gun.shell([(19, 4.0, 9.6, 4.8), (30, 4.8, 9.6, 4.4), (32, 5.8, 9.4, 3.6)], FURNITURE, 1.2)
    gun.slots((20.5, 28.5), (6.6, 8.1), 4, 4.75, FURNITURE_DARK, slant=0.6)
    fit.charging_handle(gun, 28, 10.4, 2.2)
    fit.barrel(gun, 7.8, (32, 39), 0.85, (3.5, 1.15))
    fit.iron_sights(gun, (-2.5, 11), (31.5, 11), 13.6, eye=-21)
    gun.mark("Support", 25, 4.4)


def viper(gun):
    """An angular, silenced submachine gun."""
    gun.plate([(-5, 10.4), (-24, 10.4), (-24, 0), (-21.5, 0), (-19.5, 7.6), (-5, 7.6)], 2.6, FURNITURE, bevel=0.5)
    fit.butt_pad(gun, -24, (-0.2, 10.6))
    fit.pistol_grip(gun)
    gun.shell([(-6, 6, 10.4, 3.8), (-4.5, 5, 11.2, 4.5), (29, 5, 11.2, 4.5), (31, 6, 10.6, 3.8)], BODY, 0.8)
    gun.plate([(8.6, 5.4), (29, 5.4), (28, 3.6), (20, 3.6), (17.5, -3.4), (10, -4.4)], 4.1, FURNITURE, bevel=0.6)
    gun.panel([(11.4, 2.6), (17.4, 2.6), (16.9, 1.2), (11.6, 1.2)], 4.1, ACCENT)
    gun.fine.slots((11.6, 15.6), (-2.6, 0), 3, 4.1, FURNITURE_DARK, slant=0.4)
    gun.slots((20.5, 27.5), (6.4, 7.9), 4, 4.5, slant=0.8)
    gun.slots((-3, 7), (9.2, 9.8), 1, 4.5, ACCENT, slant=0.4)
    fit.controls(gun, 4.5, [(-3, 7), (18, 6.4)])
    fit.ejection_port(gun, 11, 7.4, 4.5)
    fit.charging_handle(gun, 22, 9.5, 4.5)
    fit.box_magazine(gun, 11.6, 4, 16, 0.6, width=2.4, top=2)
    fit.rail(gun, (-3, 29), 11.2)
    fit.reflex_sight(gun, 4, 12)
    gun.turned(8.2, [(31, 1.2), (32.5, 2), (35, 2), (36, 2), (47, 2)], [STEEL, GUNMETAL, ACCENT, GUNMETAL], sides=12)
    fit.muzzle(gun, 8.2, 47, 0.7)
    gun.mark("Support", 25, 3.6)


def ranger(gun):
    """A rugged rifle of stamped steel and wood."""
    fit.fixed_stock(gun, (-5, -30), 9.6)
    fit.pistol_grip(gun)
    gun.plate([(-5.5, 4.8), (-5.5, 9.2), (22, 9.2), (22, 4.2), (9.5, 4.2), (9, 4.8)], 4.0, BODY, bevel=0.25)
    gun.shell([(-5.4, 7.4, 9.9, 3.0), (-2.5, 7.4, 11.4, 3.7), (17, 7.4, 11.4, 3.7)], BODY, 1.2)
    for rib in (0, 4, 8):
        gun.fine.block((rib, rib + 0.7), (8, 11.55), 3.9, BODY_DARK, chamfer=1.25)
    gun.block((17, 23), (8.6, 11.8), 3.2, BODY_DARK, chamfer=0.5)
    gun.slots((11, 17), (5.6, 6.6), 1, 4, ACCENT, slant=0.3)
    fit.controls(gun, 4, [(-3.8, 6), (6, 5.9), (8.4, 7.2), (19, 5.6), (20.6, 7.4)])
    gun.mark("Out", 12, 10, 2)
    fit.charging_handle(gun, 15, 8.4, 4)
    fit.box_magazine(gun, 10.4, 6.4, 19, 8.5)
    gun.shell([(22, 3.8, 9, 4.8), (26, 4.2, 9, 4.8), (38, 5, 9, 4.2)], FURNITURE, 1.2)
    gun.shell([(23, 9.3, 12.2, 3.7), (36, 9.3, 12, 3.5)], FURNITURE, 1.1)
    gun.fine.slots((26, 35), (6.4, 7.2), 1, 4.75, FURNITURE_DARK)
    gun.fine.block((36.5, 38.6), (4.8, 12), 4.0, GUNMETAL, chamfer=1.2)
    gun.wire([(0, 10.7, 36), (0, 10.7, 46), (0, 8.2, 49.5)], 0.95, STEEL)
    gun.fine.rod(6.1, (38, 56), 0.35, STEEL, sides=5)
    fit.barrel(gun, 7.9, (38, 63), 0.9, (4.5, 1.25))
    fit.iron_sights(gun, (18.5, 11.8), (56, 8.2), 13.9, eye=-12)
    gun.mark("Support", 29, 4.3)


def warden(gun):
    """A slab-sided battle rifle."""
    gun.plate([(-6, 11), (-13, 11), (-14, 12), (-24, 12), (-25, 10.6), (-30, 10.6), (-30, -2), (-26, -2), (-22, 4),
               (-6, 5.4)],
              4.0, FURNITURE, bevel=0.8)
    gun.fine.slots((-22, -10), (6.6, 8), 3, 4, FURNITURE_DARK, slant=0.8, fill=0.7)
    fit.butt_pad(gun, -30, (-2.2, 10.8))
    fit.pistol_grip(gun, FURNITURE_DARK)
    gun.shell([(-6.4, 6.6, 11, 4), (-5, 6.4, 11.8, 4.7), (41, 6.4, 11.8, 4.7), (43, 7, 11.2, 4)], BODY, 0.9)
    gun.plate([(-5, 6.6), (19, 6.6), (19, 1.6), (10, 0.8), (9, 4.6), (-4, 4.6)], 4.0, FURNITURE)
    gun.shell([(20, 4.2, 7, 4.2), (38, 4.2, 7, 4.2), (41, 5, 7, 3.8)], FURNITURE_DARK, 0.8)
    gun.slots((27, 39), (9.3, 10.4), 4, 4.7, slant=0.5, fill=0.7)
    gun.fine.block((27, 39), (7.3, 8.7), 5.7, GUNMETAL, chamfer=0.3)
    gun.slots((-3.5, 5), (9.4, 10.4), 3, 4.7, ACCENT, slant=0.9, fill=0.65)
    fit.controls(gun, 4.7, [(-3.6, 8), (18, 7.8), (24.5, 7.8)])
    fit.ejection_port(gun, 12, 8.2, 4.7)
    fit.charging_handle(gun, 22, 10, 4.7)
    fit.box_magazine(gun, 10.8, 7.4, 15, 1.2, BODY_DARK, 2.9)
    fit.rail(gun, (-4, 42), 11.8)
    fit.reflex_sight(gun, 5, 12.6)
    fit.barrel(gun, 8.8, (43, 62), 1.0, (6, 1.5))
    gun.mark("Support", 29, 4.2)


def bulwark(gun):
    """A belt-fed machine gun with an ammunition box."""
    fit.fixed_stock(gun, (-6, -30), 10.4, drop=0.6)
    fit.pistol_grip(gun)
    gun.block((-6.5, 23), (4.6, 11), 5.6, BODY, chamfer=0.5)
    gun.shell([(-4.5, 10.4, 12, 4.6), (-2, 10.4, 13, 5.4), (8, 10.4, 13, 5.4), (9, 10.4, 13.2, 7), (19, 10.4, 13.2, 7),
               (21, 10.4, 12, 5)], BODY_DARK, 0.7)
    gun.fine.slots((-4, 7), (8.4, 9.4), 1, 5.6, ACCENT, slant=0.5)
    fit.controls(gun, 5.6, [(-4.6, 6), (6, 6), (21, 6), (21, 9.4)])
    gun.mark("Out", 13, 7, 3)
    fit.charging_handle(gun, 7, 7.4, 5.6)
    gun.magazine.plate([(9.5, 4), (20, 4), (20, -7), (19, -8), (10.5, -8), (9.5, -7)], 12, FURNITURE, x=-1.5, bevel=0.8)
    gun.magazine.fine.block((9.2, 20.3), (1.4, 2.6), 12.5, ACCENT, x=-1.5)
    for angle in np.radians(np.linspace(-8, 88, 7)):
        gun.magazine.fine.turned(4.6 + 5.4 * np.sin(angle), [(11, 0.62), (16, 0.62), (18.6, 0.1)], BRASS,
                                 x=-3 - 3.6 * np.cos(angle), sides=5)
    gun.mark("MagazineGrip", 15, -4, -6)
    gun.shell([(23, 3.6, 9, 6), (39, 4.2, 9, 5.6), (41, 5.4, 9, 4.6)], FURNITURE, 1.2)
    gun.fine.slots((25, 38), (5.4, 7.6), 6, 5.95, FURNITURE_DARK)
    gun.block((23, 43), (9, 11.8), 3.8, BODY, chamfer=0.9)
    gun.slots((25, 41), (9.9, 10.9), 6, 3.8)
    gun.fine.wire([(1.5, 11, 25), (4, 15, 25), (4, 15.4, 27)], 0.45, STEEL)
    gun.fine.rod(15.4, (27, 36), 1.0, RUBBER, x=4)
    gun.rod(6.6, (41, 52), 0.9, STEEL)
    fit.barrel(gun, 9.6, (43, 70), 1.15, (6, 1.65))
    fit.folded_bipod(gun, 48, 5.4)
    fit.iron_sights(gun, (0, 13), (56, 10.4), 15.6, eye=-19)
    gun.mark("Support", 29, 3.8)


def anvil(gun):
    """A drum-fed machine gun with a long cooling jacket."""
    gun.plate([(-6, 10.6), (-20, 9.4), (-30, 11), (-30, -2), (-26, -2), (-20, 3.6), (-12, 3), (-6, 5)], 4.2, FURNITURE,
              bevel=0.9)
    fit.butt_pad(gun, -30, (-2.2, 11.2))
    fit.pistol_grip(gun)
    gun.shell([(-7, 5.4, 10.8, 4.4), (-4, 4.6, 12.2, 5.6), (22, 4.6, 12.2, 5.6), (25, 5.6, 11.8, 5)], BODY, 1.2)
    gun.slots((-3, 6), (9.2, 10.6), 3, 5.6, ACCENT, slant=1.1, fill=0.6)
    fit.controls(gun, 5.6, [(-3.4, 7.8), (21, 6.6)])
    fit.ejection_port(gun, 13, 7.6, 5.6)
    fit.charging_handle(gun, 19, 9.9, 5.6)
    gun.magazine.turned(-2, [(10.5, 6.2), (11.5, 7.4), (18.5, 7.4), (19.5, 6.2)], [STEEL, BODY_DARK, STEEL], sides=16)
    gun.magazine.fine.rod(-2, (10, 20), 2.4, ACCENT, sides=10)
    gun.mark("MagazineGrip", 15, -4, -5.5)
    gun.block((25, 62), (6.2, 11.6), 4.6, BODY_DARK, chamfer=1.3)
    gun.slots((27, 60), (8, 9.8), 8, 4.6, fill=0.68)
    gun.shell([(24, 3.8, 7.4, 5.4), (37, 3.8, 7.4, 5.4), (39, 5, 7.4, 4.8)], FURNITURE, 1.0)
    gun.turned(8.9, [(62, 2.1), (66, 1.3), (72, 2.2)], STEEL)
    fit.muzzle(gun, 8.9, 72, 1.7)
    fit.folded_bipod(gun, 46, 5)
    fit.rail(gun, (-2, 20), 12.2)
    fit.reflex_sight(gun, 5, 13, round_window=True)
    gun.mark("Support", 29, 3.8)


def lancer(gun):
    """A modern carbine with a free-floating handguard."""
    fit.telescopic_stock(gun, (-5, -28), 8.8)
    fit.pistol_grip(gun)
    gun.shell([(-6, 7, 10.6, 3.2), (-4, 7, 11.2, 3.9), (18, 7, 11.2, 3.9)], BODY, 0.9)
    gun.plate([(-5.6, 7.4), (17.6, 7.4), (17.6, 1.8), (10, 0.6), (9.2, 4.6), (-3, 4.6)], 3.5, BODY)
    gun.fine.block((-6.6, -4.6), (10.2, 11), 4.6, GUNMETAL, chamfer=0.25)
    gun.fine.panel([(11.4, 5.2), (16.2, 5.2), (16.2, 3.2), (11.4, 2.4)], 3.5, BODY_DARK)
    fit.controls(gun, 3.5, [(-3.8, 6.2), (16.4, 6.3), (7, 6.2)])
    fit.ejection_port(gun, 6, 8.9, 3.9)
    fit.charging_handle(gun, 17, 9.4, 3.9)
    fit.box_magazine(gun, 10.6, 6.2, 18, 3.6, FURNITURE)
    gun.fine.rod(8.6, (18, 19.4), 2.5, ACCENT, sides=10)
    gun.shell([(19, 5.4, 11.2, 4.6), (43, 5.4, 11.2, 4.6), (46, 7, 11.2, 4)], FURNITURE, 1.3)
    gun.slots((21, 42), (7.7, 8.9), 5, 4.6, fill=0.72)
    gun.fine.block((35, 42), (8.6, 11), 2.2, GUNMETAL, x=3.2, chamfer=0.4)
    fit.rail(gun, (-4, 46), 11.2)
    fit.reflex_sight(gun, 5, 12, round_window=True)
    fit.barrel(gun, 8.6, (46, 58), 0.85, (5, 1.25))
    gun.mark("Support", 28, 5.2)


def kestrel(gun):
    """A bullpup: its magazine sits behind the grip."""
    gun.plate([(-27, 11.4), (-4, 11.8), (26, 11.8), (33, 9.6), (33, 6.4), (9, 4.6), (-6, 4.6), (-8, 2.6), (-18, 2),
               (-23, -1.6), (-27, -1.6)], 5.0, BODY, bevel=1.1)
    fit.butt_pad(gun, -27, (-1.8, 11.6))
    gun.fine.block((-23, -7), (10, 12.3), 4.2, FURNITURE, chamfer=0.9)
    fit.pistol_grip(gun)
    gun.plate([(0, -5.2), (0, -6.6), (8, -6.2), (15, 5), (13, 5), (7, -4.8)], 2.0, FURNITURE, bevel=0.3)
    gun.shell([(14, 3.8, 7.8, 5.5), (30, 4.2, 7.8, 5.5), (33.5, 5.8, 7.8, 4.6)], FURNITURE, 1.0)
    gun.slots((18, 27), (8.8, 10.1), 4, 5, slant=0.9)
    gun.panel([(-22, 6), (-6, 6), (-3, 8.2), (4, 8.2), (4.8, 9), (-3.4, 9), (-6.4, 6.8), (-22, 6.8)], 5, ACCENT)
    fit.controls(gun, 5, [(-24, 3), (-24, 9), (11, 6.6)])
    fit.ejection_port(gun, -13, 8.8, 5)
    fit.charging_handle(gun, 15, 9.6, 5)
    fit.box_magazine(gun, -16.5, 6.2, 15, 2.8, top=4)
    gun.plate([(-2, 11.6), (0, 13.6), (21, 13.6), (25, 11.6)], 2.4, FURNITURE, bevel=0.3)
    gun.fine.slots((2, 20), (12.1, 12.9), 3, 2.4, fill=0.8)
    fit.reflex_sight(gun, 6, 13.6)
    fit.barrel(gun, 8.4, (33, 47), 0.95, (5.5, 1.4))
    gun.mark("Support", 25, 4)


def heron(gun):
    """A long bolt-action rifle with a one-piece stock."""
    gun.plate([(-31, 8), (-24, 8), (-23, 9.4), (-11, 9.4), (-8, 6.4), (-3, 6.6), (-1, 8), (46, 8), (45, 5), (20, 3.4),
               (9, 4.4),
               (2.8, 4.4), (0.9, -5.4), (-4.4, -5.2), (-5, 0.6), (-12, 0.4), (-25, -4.4), (-31, -4.4)], 4.2, FURNITURE,
              bevel=0.9)
    fit.butt_pad(gun, -31, (-4.6, 8.2))
    gun.fine.slots((-22, -12), (5.4, 8), 1, 4.2, FURNITURE_DARK)
    gun.fine.slots((30, 42), (5.9, 6.8), 4, 4.2, fill=0.65)
    gun.slots((4, 24), (5.9, 6.6), 1, 4.2, ACCENT, slant=0.5)
    fit.trigger(gun)
    gun.shell([(-1, 7, 10.6, 3.4), (21, 7, 10.6, 3.4), (23, 7.4, 10.2, 2.8)], BODY, 1.0)
    gun.slide.fine.rod(9.2, (-4, 8), 1.05, BRIGHT_STEEL)
    gun.slide.fine.wire([(0, 9.2, -2), (3.4, 9, -2), (5, 7.4, -2.6)], 0.4, BRIGHT_STEEL)
    gun.slide.fine.add(shapes.sphere(1.05, RUBBER, 6, 4, (5.2, 7.2, -2.6)).smoothed(80))
    gun.mark("SlideGrip", -2.6, 7.2, 5.2)
    fit.ejection_port(gun, 11, 9, 3.4)
    fit.box_magazine(gun, 10.4, 7.6, 7.5, 0.3, BODY_DARK)
    gun.turned(8.9, [(23, 1.35), (50, 1.15)], BODY)
    fit.barrel(gun, 8.9, (50, 80), 1.0, (6, 1.5))
    fit.telescope(gun, (-5, 24), 10.6)
    gun.mark("Support", 28, 3.9)


def specter(gun):
    """A heavy self-loading rifle with a huge muzzle brake."""
    gun.plate([(-6, 11), (-31, 11), (-31, -2), (-27, -2), (-24, 2), (-14, 2), (-10, 5), (-6, 5)], 4.0, FURNITURE,
              bevel=0.7)
    gun.panel([(-24, 7.6), (-12, 7.6), (-15, 4), (-23, 4)], 4, HOLE)
    fit.butt_pad(gun, -31, (-2.2, 11.2))
    fit.pistol_grip(gun)
    gun.shell([(-7, 6, 11.4, 4.4), (-5, 5.8, 11.8, 5.2), (49, 5.8, 11.8, 5.2), (53, 7, 11, 4)], BODY, 1.4)
    gun.plate([(-6, 6.6), (38, 6.6), (36, 4), (22, 4), (21, 1.6), (10, 1), (9, 4.6), (-5, 4.6)], 4.4, FURNITURE)
    gun.slots((26, 47), (8.2, 9.8), 6, 5.2, slant=0.8, fill=0.65)
    gun.slots((-4, 5), (8.6, 10), 2, 5.2, ACCENT, slant=1, fill=0.75)
    fit.controls(gun, 5.2, [(-4, 7.7), (23, 7.8)])
    fit.ejection_port(gun, 12, 8.2, 5.2)
    fit.charging_handle(gun, 21, 9.8, 5.2)
    fit.box_magazine(gun, 10.6, 9.8, 12, 1, BODY_DARK, 3.2)
    gun.rod(8.9, (53, 78), 1.3, GUNMETAL)
    gun.shell([(77, 7.4, 10.4, 3), (79, 7, 10.8, 6), (86, 7, 10.8, 5)], STEEL, 0.7)
    gun.slots((79.6, 84.6), (7.9, 9.9), 2, 5.9)
    fit.muzzle(gun, 8.9, 86, 1.0)
    fit.folded_bipod(gun, 47, 4.8)
    fit.telescope(gun, (-5, 25), 11.8)
    gun.mark("Support", 29, 4)
