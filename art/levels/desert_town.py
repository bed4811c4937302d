"""A sunny desert town. The two halves are the same plan turned about the fountain, teal in the south and red in the north.

From each spawn yard a market street runs straight ahead, and a back street leads to the middle lane and to the far flank.
A roofed bazaar and a raised terrace face each other across each end of the square.
"""

from kit.image import write_png
from kit.space import looking

from . import gameplay, landscape, props, town
from .gameplay import facing_back, turned_about
from .level import Level
from .piece import assembled, block, sides, slab, trim
from .town import CLAY, CREAM, OCHRE, PAVING, RED, ROSE, SAFFRON, SAND, STONE, TEAL, WHITE

TERRACE = 2.4
TEAM_SPAWNS = [(-17.5, -27, 0), (-15.5, -29.5, -5), (-19.5, -29.5, 5), (-13, -27.5, -15), (-10.5, -29.5, 10), (-8, -27, 50),
               (-12.5, -24.5, -30), (-6.5, -29.5, 30)]
SOLO_SPAWNS = [(-17.5, -27, 0), (18.5, -23, 0), (-9, -15, 0), (1, -23.5, -10), (-18, -4, 0), (7, -4.5, -70)]
ROUTES = [
    [(-14, -24.5), (-17.5, -21), (-17, -13), (-17.5, -7), (-17, 3), (-19, 8), (-18.5, 18), (-18, 23.5), (-10, 23), (1, 23.5)],
    [(-14, -24.5), (-9, -23.5), (-9, -15), (-9, -6.5), (-4.5, -3.5)],
    [(-9, -23.5), (-1, -23.5), (-1.2, -14), (-1.5, -7.5), (-4.5, -3.5), (-4.5, 3), (-1.2, 8), (-1.2, 15), (1, 23.5)],
    [(-1, -23.5), (10, -24.5), (17, -23.5), (19.5, -17), (19.5, -8), (19, -3), (9, -3), (4.5, -3)],
    [(10, -24.5), (16.4, -22.5), (15.4, -17.5), (15.4, -8.4, TERRACE), (9.5, -10.4, TERRACE), (1.2, -10.4), (-1.5, -7.5)],
    [(-17.5, -7), (-12, -8), (-7, -7.5), (-4.5, -3.5)],
    [(17, -3), (9, -3)],
    [(19.5, -8), (18.5, 4), (18.5, 12), (18, 23), (14, 24.5)],
    [(-4.5, 3), (0, 3.8), (4.5, 3.5)],
]


@assembled
def bazaar(accent):
    """A roofed hall, 10 m square, with an arch in each wall and a skylight."""
    for index, (_, place) in enumerate(sides(9.4, 9.4)):
        yield town.archway(8.8 if index % 2 else 10, 3.2, 3.3, 4.5, CREAM, 0.6).at(*place)
        yield trim(town.rug(1.5, 2.0, (accent, CLAY)[index % 2]).moved(3.2, 1.3, -0.3)).at(*place)
        yield town.window(accent, True).at(-3.2, -0.3, y=1.5).at(*place)
        yield trim(town.rug(1.6, 2.2, (CLAY, accent)[index % 2]).moved(3, 1.2, -0.3)).at(yaw=180).at(*place)
        yield block((-5.15, 1.6), (4.5, 4.9), (-5.15, -1.6), WHITE).at(yaw=index * 90)
    for x in (-3, -0.8, 0.8, 3):
        yield slab((x - 0.12, x + 0.12), (4.25, 4.5), (-4.4, 4.4), props.DARK_WOOD)
    yield trim(town.rug(2.6, 4.2, accent).moved(y=-2.1).turned(pitch=90))
    yield props.crate_stack().at(-3.1, 3.6)
    yield props.crate().at(3.5, -3.4, 8)
    yield town.urns().at(3.2, 3.7)
    yield props.barrels(accent, props.OLIVE).at(-3.8, -3.7)
    yield props.hanging_lamp(0.6, 6.5, 0.45).at(0, 2.6, y=4.5)


@assembled
def terrace(accent):
    yield block((9, 16.8), (0, TERRACE), (-12, -7), STONE)
    yield props.stairs(2.8, TERRACE, 5, STONE).at(15.4, -17)
    yield props.stairs(3.2, TERRACE, 5, STONE).at(4, -10.4, 90)
    yield town.parapet((9, 16.8), (-7.3, -7), TERRACE, CREAM)
    yield town.parapet((16.5, 16.8), (-12, -7.42), TERRACE, CREAM)
    yield town.awning(4.4, 2.2, accent).at(11.6, -12, 180, y=5.6)
    yield trim(town.rug(1.4, 1.9, accent)).at(10.6, -7, 180, y=1.2)
    yield trim(town.arched(0, 0, 1.5, 2, town.RECESS, 0.02)).at(16.8, -9.5, 270)


@assembled
def buildings(accent, walls):
    first, second, third = walls
    yield town.street_front(-32, [(8, 4.6, first), (7, 7, second), (9, 4.2, third), (8, 6.6, first)], accent).at(-22, 0, -90)
    yield town.street_front(0, [(9, 4.4, third), (9, 6.8, second), (9, 4.8, first)], accent).at(22, 0, 90)
    yield town.street_front(4, [(9, 6.6, second), (9, 4.6, first)], accent).at(0, -32, 180)
    yield town.house((-4, 5), (-33, -27), 7, third, accent, "WN")
    yield town.street_front(-22, [(9, 4.4, second), (8, 5, first)], accent).at(0, -27, 180)
    yield bazaar(accent).at(-9, -15)
    yield town.house((4, 14), (-20, -12), 6.8, second, accent, "SW")
    for x in (6, 11.6):
        yield town.window(accent, True).at(x, -12, 180, y=3.9)
    for z in (-18, -14.5):
        yield town.window(accent, True).at(14, z, 270, y=4)
    yield terrace(accent)
    yield town.house((-14.5, -10), (-5.5, -1), 6.4, first, accent)
    yield town.dome(1.9, accent).moved(-12.25, 6.4, -3.25)
    yield town.gate(8, 4.6, 3.8, 4.6, CREAM).at(12.6, -3, 90)
    yield town.gate(8, 5.6, 4.3, 5.2, third).at(0, -18.6)
    yield town.gate(8, 5.4, 4.2, 5.0, WHITE).at(-18, -11)


@assembled
def furnishings(accent):
    yield town.stall(accent).at(-20.9, -17.5, -90)
    yield town.stall(SAFFRON).at(-20.9, -5.5, -90)
    yield town.stall(accent).at(-8.9, -2.8, -90)
    yield props.truck(props.OLIVE, "#c9b583").at(8, -21.4, 90)
    for place in ((-5.5, -21), (3, -14.5, 90), (-20.6, 0, 80), (20.6, -25.6, 10)):
        yield props.crate_stack().at(*place)
    for place in ((-15, -19, 10), (-3.2, -11.6), (21.1, -13, 15), (-21, -24, 20), (10.9, -6.2, 5)):
        yield props.crate().at(*place)
    yield props.sandbags(2.8).at(2.9, -6.2, -15)
    yield props.sandbags(2.8).at(-7, 0.2, 90)
    yield props.barrels(accent, props.OLIVE, accent).at(-21.2, -13.2)
    yield props.barrels(props.OLIVE, accent).at(-3, -26.3)
    for place in ((-14.6, -12.4, 90), (-12.6, -9.4), (-11, -31.2)):
        yield town.urns().at(*place)
    for seed, (x, z, height) in enumerate(((7.6, -7.6, 6.4), (-21, -21.5, 6.8), (-24, 3, 9))):
        yield town.palm(height, seed).at(x, z, seed * 130 + 170)
    for seed, place in enumerate(((-14.8, -6), (7, -8.2), (-21.2, -9.8), (17.4, -12), (3.4, -20.4), (-5.5, -9.4))):
        yield town.scrub(seed).at(*place)
    pennants = (accent, WHITE, SAFFRON)
    yield props.bunting((-22, 5.6, -20), (-14, 4.8, -17), pennants, 0.5)
    yield props.bunting((-10, 6, -1.5), (4.2, 6.4, -12), pennants, 1.0)
    yield props.flag(accent, 3.5).at(-13.5, -19.5, y=4.9)
    yield landscape.flagstones((-20, -16), (-27, -2), PAVING, 8, 1)
    yield landscape.flagstones((-2, 20), (-25, -22), PAVING, 3, 2)
    yield landscape.flagstones((-2, 2), (-20, -9), PAVING, 3, 3)
    yield landscape.pebbles((-21, 21), (-30, -5), STONE, 60, 1)
    yield landscape.flagstones((8, 20), (-5, -1), PAVING, 3, 4)


@assembled
def scenery():
    yield landscape.ground((-24, 24), (-36, 36), SAND, "Dirt", tile=3)
    for yaw, accent, walls in ((0, TEAL, (WHITE, OCHRE, CREAM)), (180, RED, (ROSE, CREAM, CLAY))):
        yield buildings(accent, walls).at(yaw=yaw)
        yield furnishings(accent).at(yaw=yaw)
    yield trim(town.paving(5.6, "#d9c5a0"))
    yield town.fountain()
    yield town.tower(20, CREAM, RED).at(-13, 31.5)
    yield block((-4, 12), (0, 9), (-50, -38), WHITE)
    yield town.dome(6, TEAL).moved(4, 9, -44)


def level():
    backdrop = landscape.mesas(town.NOON, 1) + landscape.clouds("#ffffff", "#cfdcec", 8, 1)
    return Level("MP_DM_DeredEzizarav_F", (-22, 22), (-32, 32), town.NOON, scenery(), backdrop, 21000)


def build(out):
    location = level()
    location.write(out, gameplay.battle_nodes(
        team_spawns=(TEAM_SPAWNS, facing_back(TEAM_SPAWNS)),
        solo_spawns=SOLO_SPAWNS + facing_back(SOLO_SPAWNS),
        routes=ROUTES + [turned_about(route) for route in ROUTES],
        capture_point=gameplay.capture_point(0, 0, 4.6),
        default_camera=looking((8, 4, -2.5), (-20, 3, 4))))
    view = looking((3.4, 2.6, -9.5), (-5, 3.6, 12))
    write_png(out / "pictures/locations" / f"{location.name}.png", location.photograph(view, (1280, 720)))
    write_png(out / "pictures/loading.png", location.photograph(view, (1440, 720)))


def jobs():
    return {"desert_town": build}
