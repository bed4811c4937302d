"""The tutorial's yard on the edge of the desert town, and the pop-up target that stands in it.

The way leads from the origin round a barrier to the firing line, so that the recruit has to look and steer.
"""

import numpy as np

from kit.gltf import Clip, Node, write_glb
from kit.mesh import join
from kit.shapes import box, cylinder, extrude, lathe, oval
from kit.space import at, euler, looking

from . import gameplay, landscape, props, town
from .level import Level
from .piece import assembled, block, marking, trim
from .town import CLAY, CREAM, OCHRE, RED, ROSE, SAFFRON, SAND, STONE, TEAL, WHITE

WAYPOINTS = [(0, 6), (5, 11), (0, 16)]
TARGETS = [(-4.5, 25), (0.5, 27.5), (5, 24)]
FIRING_LINE = 18.5
FALLEN_PITCH = -88


@assembled
def scenery():
    yield landscape.ground((-14, 14), (-10, 36), SAND, "Dirt", tile=3)
    yield town.street_front(-6, [(9, 4.6, WHITE), (9, 6.8, OCHRE), (10, 4.4, CREAM), (10, 5.6, ROSE)], TEAL).at(-10, 0, -90)
    yield town.street_front(-32, [(10, 4.6, CREAM), (9, 6.6, CLAY), (10, 4.4, WHITE), (9, 6, OCHRE)], RED).at(10, 0, 90)
    yield town.street_front(-10, [(10, 5, ROSE), (10, 6.6, CREAM)], TEAL).at(0, -6, 180)
    yield block((-10, 10), (0, 4), (32, 33), STONE)
    yield trim(props.chevrons(20, 0.5, props.AMBER)).at(0, 32, y=3.2)
    yield town.tower(18, CREAM, TEAL).at(-6, 40)
    yield town.dome(4.5, RED).moved(6, 5, 42)
    yield block((0, 12), (0, 5), (37, 47), WHITE)

    yield trim(marking(0, FIRING_LINE - 1, 19, 0.25, WHITE))
    for lane, x in enumerate((-6, 0, 6), 1):
        yield trim(props.stencil(f"0{lane}", 1.3, WHITE)).at(x, 32, y=1.5)
    for x in (-7.6, 7.6):
        yield props.sandbags(3.6).at(x, FIRING_LINE)
    for x in (-7, -2.4, 2.4, 7):
        yield props.sandbags(4.2).at(x, 30.5)
    for x in (-2.6, -0.2):
        yield props.road_barrier().at(x, 11)
    yield props.truck(props.OLIVE, "#c9b583").at(-7.6, 9)
    yield town.stall(TEAL).at(8.9, 3, 90)
    yield props.crate_stack().at(8.4, 15, 90)
    yield props.crate().at(-8.6, 15.5, 12)
    yield props.ammo_case().at(-4.6, FIRING_LINE, 8)
    yield props.ammo_case().at(4.4, FIRING_LINE, -10)
    yield props.barrels(TEAL, props.OLIVE, RED).at(-8.8, 1)
    yield town.urns().at(8.6, -4.6)
    for seed, (x, z, height) in enumerate(((-8.8, 21.5, 7), (8.8, 8.5, 6.4), (-8.6, -4.4, 6), (8.6, 28, 7.4))):
        yield town.palm(height, seed).at(x, z, seed * 110)
    for z in (7, FIRING_LINE):
        yield props.bunting((-10, 4.4, z), (10, 4.4, z + 1), (TEAL, WHITE, SAFFRON), 0.8)
    yield landscape.flagstones((-3, 6), (-2, 16), town.PAVING, 12, 1)
    yield landscape.pebbles((-9, 9), (-5, 30), STONE, 90, 1)


def build_range(out):
    backdrop = landscape.mesas(town.NOON, 2) + landscape.clouds("#ffffff", "#cfdcec", 8, 2)
    location = Level("MP_Tutorial_F", (-10, 10), (-6, 32), town.NOON, scenery(), backdrop, 14000)
    container = gameplay.container(
        "Tutorial", [((0, 0, 0), gameplay.TEAM_A)], looking((0, 3, 4), (0, 2, 20)),
        Node("WayPoints", children=[gameplay.waypoint(index, *place) for index, place in enumerate(WAYPOINTS)]),
        Node("Targets", children=[Node(f"Target_{index}", at(x, 0, z, yaw=180)) for index, (x, z) in enumerate(TARGETS)]))
    location.write(out, [Node("Containers", children=[container])])


def _board():
    """A soldier's outline with a bull's eye, facing +z."""
    half = [(0.24, 0.62), (0.33, 1.28), (0.27, 1.42), (0.1, 1.48)]
    body = extrude(half + [(-x, y) for x, y in reversed(half)], 0.06, "#46564a", "z")
    head = extrude(oval(0.15, 0.17, 10, (0, 1.63)), 0.06, "#46564a", "z")
    rings = [cylinder(radius, 0.07 + step * 0.012, color, 14, "z", (0, 1.08, 0))
             for step, (radius, color) in enumerate(((0.23, WHITE), (0.16, RED), (0.09, WHITE), (0.045, RED)))]
    return join([body, head, *rings, cylinder(0.07, 0.08, RED, 10, "z", (0, 1.63, 0)),
                 box((0.09, 0.7, 0.05), props.WOOD, (0, 0.35, -0.03))])


def _hit_zone(zone, size, height):
    return Node(f"HitZone_{zone}", at(0, height, 0), extras={
        "tag": "HitZone", "layer": "HitZone", "zone": zone, "collider": {"box": size, "trigger": True}})


def _swing(name, pitches):
    return Clip(name, np.linspace(0, 0.35, len(pitches)), {("Pivot", "rotation"): np.array([euler(p) for p in pitches])})


def build_target(out):
    pivot = Node("Pivot", at(0, 0.1, 0, pitch=FALLEN_PITCH), _board(),
                 children=[_hit_zone("Head", [0.34, 0.36, 0.2], 1.63), _hit_zone("Body", [0.68, 0.86, 0.2], 1.04)])
    arrow = lathe([(0, 0), (0.16, 0.26), (0.06, 0.26), (0.06, 0.46)], props.AMBER, 4)
    target = Node("TargetDummy", mesh=box((0.8, 0.12, 0.5), props.OLIVE, (0, 0.06, 0), 0.03), children=[
        pivot, Node("AimTrigger", at(0, 1.25, 0)), Node("UiAnchor", at(0, 2.75, 0)),
        Node("Arrow", at(0, 2.0, 0), arrow, "baked")])
    write_glb(out / "models/props/target_dummy.glb", target,
              [_swing("Stand", (FALLEN_PITCH, -45, 6, -3, 0)), _swing("Fall", (0, -25, FALLEN_PITCH, -80, FALLEN_PITCH)),
               _swing("Down", (FALLEN_PITCH, FALLEN_PITCH))])


def jobs():
    return {"shooting_range": build_range, "target_dummy": build_target}
