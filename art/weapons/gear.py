"""The knife, the grenade and the medkit. What the fist closes round stands upright through the origin, like a grip."""

from kit import shapes

from .bench import ACCENT, BODY, BRIGHT_STEEL, FURNITURE, FURNITURE_DARK, GUNMETAL, RUBBER, STEEL

MEDICAL_WHITE = "#eceae2"


def fang(bench):
    """A fighting knife; its edge faces -x, so that a quarter roll lays it flat before the viewer."""
    stations = [(6.5, 1.5, -1.5), (8, 1.5, -2.0), (17, 1.5, -2.2), (21.5, 0.7, -1.5), (26, 0.55, 0.45)]
    rings = [[(spine, y, 0.28 * taper), ((spine + edge * 1.4) / 2.4, y, 0.28 * taper), (edge, y, 0),
              ((spine + edge * 1.4) / 2.4, y, -0.28 * taper), (spine, y, -0.28 * taper)]
             for (y, spine, edge), taper in zip(stations, (1, 1, 1, 0.8, 0.1))]
    blade = shapes.loft(rings, BODY)
    bench.add(blade.painted("#eef2f5", where=blade.face_normals()[:, 0] < -0.1))
    for y in range(9, 16):
        bench.fine.add(shapes.extrude([(1.4, y), (2.0, y), (1.4, y + 0.9)], 0.4, STEEL, "z"))
    bench.fine.add(shapes.box((0.45, 9, 0.62), GUNMETAL, (0.55, 13, 0)))
    guard = [(-3.3, 6.9), (-2.6, 5.4), (2.4, 5.4), (2.9, 6.9), (1.6, 6.5), (-1.8, 6.5)]
    bench.add(shapes.extrude(guard, 2.0, ACCENT, "z", bevel=0.25 * bench.detailed))
    ribs = [(1.35, -5.4), (1.6, -3.2), (1.5, -2.7), (1.75, -0.3), (1.6, 0.2), (1.7, 2.6), (1.5, 3.1), (1.45, 5.4)]
    bench.add(shapes.lathe(ribs, [FURNITURE, FURNITURE_DARK] * 3 + [FURNITURE]).scaled(1.15, 1, 0.85).smoothed(50))
    bench.add(shapes.lathe([(0.5, -7.2), (1.7, -6.3), (1.7, -5.4)], STEEL, 6))
    bench.mark("Flash", 0, 26)


def grenade(bench):
    """The pin and its ring are the bench's magazine, so that the other hand can pull them."""
    body = [(1.6, -4.2), (3.1, -2.7), (3.6, -0.6), (3.5, 0.8), (3.25, 1.7), (2.6, 3), (1.3, 3.9)]
    bench.add(shapes.lathe(body, [BODY, BODY, BODY, ACCENT, BODY, BODY], 12 if bench.detailed else 8).smoothed(30))
    bench.add(shapes.lathe([(1.2, 3.8), (1.2, 6.2), (0.8, 6.8)], STEEL, 6))
    bench.plate([(1.3, 6.4), (1.0, 7.1), (-1.8, 7), (-3.7, 3.4), (-4.2, -1.6), (-3.8, -1.6), (-3.2, 3.2), (-1.4, 6.3)],
                1.4, BRIGHT_STEEL, bevel=0)
    loop = [(x, y, 0) for x, y in shapes.oval(1.5, sides=8, center=(-2.9, 5.2))]
    bench.magazine.fine.add(shapes.tube(loop + loop[:1], 0.17, BRIGHT_STEEL, 4, up=(0, 0, 1)).smoothed(100))
    bench.magazine.fine.pin(0, 5.4, 0.18, 3.2, BRIGHT_STEEL)
    bench.mark("MagazineGrip", 0, 5.2, -3.6)


def injector(bench):
    """What the first-person hand takes from the medkit. Its plunger is the bench's slide."""
    body = [(0.6, -9.4), (1.3, -8), (1.7, -7.4), (1.7, -5), (1.7, 4.6), (1.7, 6.2), (1.9, 6.2), (1.9, 7.2)]
    bench.add(shapes.lathe(body, [STEEL, STEEL, ACCENT, MEDICAL_WHITE, ACCENT, BODY, BODY], 10).smoothed(40))
    bench.add(shapes.cylinder(0.1, 3, BRIGHT_STEEL, 4, center=(0, -10.8, 0)))
    bench.slide.add(shapes.lathe([(0.7, 7), (0.7, 9), (1.4, 9), (1.4, 9.7)],
                                 [BRIGHT_STEEL, ACCENT, ACCENT]).smoothed(50))


def medkit(bench):
    """A first-aid case, carried by its handle."""
    bench.plate(shapes.rectangle(22, 15, 2, (0, -11)), 7.5, BODY, bevel=1.1)
    bench.plate(shapes.rectangle(22.5, 15.5, 2.1, (0, -11)), 0.9, RUBBER, bevel=0)
    bench.wire([(0, -3.6, -5.5), (0, -0.6, -4.6), (0, 0, -3), (0, 0, 3), (0, -0.6, 4.6), (0, -3.6, 5.5)], 0.8, RUBBER)
    for size in ((9, 3), (3, 9)):
        bench.panel(shapes.rectangle(*size, center=(0, -11)), 7.5, MEDICAL_WHITE)
    for z in (-7.6, 7.6):
        bench.fine.block((z - 1, z + 1), (-5.4, -3.1), 7.9, BRIGHT_STEEL, chamfer=0.9)
