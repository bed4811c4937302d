"""A freight pier at dusk. The two halves are the same plan turned about the crane, blue in the south and red in the north.

A wall of containers hides each spawn yard. One flank leads through a shed, the other over a loading dock or along the water,
and the middle lane runs between the stacks to the crane.
"""

from kit.image import write_png
from kit.space import looking

from . import gameplay, landscape, port, props
from .gameplay import facing_back, turned_about
from .level import Level
from .piece import assembled, block, marking, trim
from .port import BLUE, BRICK, GREEN, ORANGE, PALE, RUST, STEEL
from .props import AMBER, CONCRETE, IRON

DOCK = 2.2
TEAM_SPAWNS = [(-7, -27.5, -60), (-5, -25, -80), (-3, -28, -70), (-1.2, -26.6, -80), (1.2, -26.6, 80), (3, -28, 70), (5, -25, 80),
               (7, -27.5, 60)]
SOLO_SPAWNS = [(-3, -27, -75), (-14, -26, 10), (19, -26, -10), (-14, -13, 0), (10, -16, -5), (-19, -3, 70)]
ROUTES = [
    [(0, -25.5), (-11.5, -24.5), (-14, -18), (-14, -10), (-14, -3.4), (-18.5, -2.6), (-20, 4), (-20, 18), (-12, 24.5)],
    [(0, -25.5), (12, -24.5), (15, -19), (15, -9, DOCK), (6, -9), (-1, -8.5)],
    [(12, -24.5), (20, -18), (20, -4), (18.6, 2.7), (14.2, 3.5), (14.2, 18.2), (11.5, 24.5)],
    [(-11.5, -24.5), (-11, -18), (-1, -18), (-1, -8.5), (-2.5, -2), (-2.5, 3), (-1.1, 8.6), (-1.1, 18.1), (-11.1, 18.1),
     (-12, 24.5)],
    [(-14, -10), (-7.5, -10), (-6.5, -6), (-2.5, -2)],
    [(-12, 24.5), (0, 25.5)],
    [(20, -4), (10.5, -4), (6, -3.6), (2.5, -3)],
]


@assembled
def loading_dock():
    yield block((12, 18), (0, DOCK), (-12, -6), CONCRETE)
    yield props.stairs(3, DOCK, 5, STEEL, "Metal").at(15, -17)
    yield props.stairs(3, DOCK, 5, STEEL, "Metal").at(7, -9, 90)
    yield trim(props.chevrons(6, 0.4, AMBER)).at(15, -6, 180, y=DOCK - 0.4)
    yield props.sandbags(3.4, "#8f9478").at(14, -6.5, y=DOCK)
    yield props.crate().at(17.2, -6.8, y=DOCK)


@assembled
def half(accent, walls):
    for x, width, height, color in ((-15, 14, 7, walls), (0, 16, 8.5, BRICK), (15, 14, 7, walls)):
        yield port.warehouse(width, height, color, accent).at(x, -30, 180)
    for x, colors in ((-6, (GREEN, accent)), (0, (accent, PALE)), (6, (ORANGE,))):
        yield port.containers(*colors).at(x, -21)
    yield port.containers(accent).at(-4.2, -13.5, 90)
    yield port.containers(GREEN, ORANGE).at(4.4, -14, 90)
    yield port.containers(PALE, accent).at(-13, 0)
    yield loading_dock()

    yield port.shed(accent).at(-14, -10)
    yield port.rack(props.WOOD, PALE, GREEN).at(-18.1, -10, -90)
    yield props.crate_stack().at(-17.2, -6.4)
    yield props.crate().at(-17.3, -13.3, 10)
    yield props.barrels(RUST, BLUE).at(-11.2, -13.6)
    yield props.ammo_case().at(-11, -6.4, 15)

    yield props.truck(STEEL, accent).at(-18.5, -21.5, 8)
    yield props.road_barrier().at(5, -5.8)
    yield props.road_barrier().at(-5.4, -1.2, 90)
    yield props.crate_stack().at(20.6, -23, 80)
    yield props.crate().at(8.2, -12, 20)
    yield props.barrels(ORANGE, GREEN, RUST).at(-7.6, -15.6)
    yield props.flag(accent, 4).at(0, -21, y=2 * port.CONTAINER_HEIGHT)

    yield port.forklift().at(-7.6, -12.6, 175)
    yield port.pallets(5).at(-10.4, -29.2, 6)
    yield port.pallets(3).at(-11.9, -29.1, -8)
    yield port.pallets(6).at(12.6, -13, 4)
    yield props.barrels(BLUE, ORANGE, BLUE).at(19.6, -29.3)

    yield port.quay_edge(60).at(22, 0, 90)
    for place in ((21.7, -12, 90), (21.7, 16, 90), (-8.4, -19.3, 180)):
        yield port.lamp_mast().at(*place)
    yield trim(*(marking(0, z, 0.25, 2, PALE) for z in (-18, -14, -10, -6)))
    yield trim(*(marking(x, -26, 2, 0.25, PALE) for x in range(-14, 15, 4)))
    yield port.parking_bay(3, 5, "04").at(9.6, -17)
    yield port.parking_bay(3.4, 2.4, "12").at(-14, -17)
    yield landscape.patches((-20, 20), (-29, -6), "#747b88", 16, 2)


@assembled
def scenery():
    yield landscape.ground((-22.6, 22.6), (-32, 32), ("#969ca3", "#858c96"), "Concrete", tile=3, slab_contrast=0.07)
    yield half(BLUE, STEEL)
    yield half(RUST, "#a8927a").at(yaw=180)
    yield port.gantry(16, 4, 13, AMBER)
    yield trim(*(marking(x, 0, 0.16, 11, IRON) for x in (-8.2, -7.8, 7.8, 8.2)))
    yield props.crate_stack().at(0, 0)
    yield port.ship("#2d3f5c").at(31, 0)
    yield port.lighthouse().at(-70, 22)


def build(out):
    hills = landscape.hills(port.DUSK, "#4b5878", range(0, 360, 40), [(1, 0), (0.6, 0.5), (0.25, 0.9), (0, 1)], (35, 80), 4)
    backdrop = hills + landscape.clouds("#ffd3b0", "#8f7fa0", 9, 4, flatness=0.25) + landscape.sea("#2f5878", port.DUSK, -1.2)
    location = Level("MP_DM_Harbor_F", (-22, 22), (-30, 30), port.DUSK, scenery(), backdrop, 19500)
    location.write(out, gameplay.battle_nodes(
        team_spawns=(TEAM_SPAWNS, facing_back(TEAM_SPAWNS)),
        solo_spawns=SOLO_SPAWNS + facing_back(SOLO_SPAWNS),
        routes=ROUTES + [turned_about(route) for route in ROUTES],
        capture_point=gameplay.capture_point(0, 0, 4.6),
        default_camera=looking((-7, 3.2, 5), (20, 4.5, -6))))
    view = looking((-6.5, 3.2, -9), (12, 5, 9))
    write_png(out / "pictures/locations" / f"{location.name}.png", location.photograph(view, (1280, 720)))


def jobs():
    return {"harbor": build}
