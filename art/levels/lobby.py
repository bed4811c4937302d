"""The lobby's backdrop, a corner of the desert town in the evening, and the rig that shows a weapon by itself.

It is only ever seen from one place behind the origin, where the player's figure stands.
"""

from dataclasses import replace

from kit.gltf import Node, write_glb
from kit.space import at

from . import landscape, props, town
from .level import Level
from .piece import assembled, block, lamp, trim
from .town import CLAY, CREAM, OCHRE, RED, ROSE, SAFFRON, SAND, STONE, TEAL, WHITE

EVENING = replace(town.NOON, zenith="#3a6fbf", horizon="#f5d9ae", fog_range=(8, 120), towards_sun=(-0.55, 0.5, -0.67),
                  sun=(0.66, 0.5, 0.28), sky_light=(0.62, 0.6, 0.74), ground_light=(0.68, 0.56, 0.5))


@assembled
def scenery():
    yield landscape.ground((-18, 18), (-4, 44), SAND, "Dirt", tile=3)
    yield trim(town.paving(3.4, "#d9c5a0"))
    yield lamp((0, 0.4, 0), "#ffffff", 1.3, strength=-0.38)  # Darkens the floor under the figure, which casts no shadow.
    yield town.street_front(2, [(8, 4.6, WHITE), (9, 6.8, OCHRE)], TEAL).at(-9, 0, -90)
    yield town.street_front(-19, [(9, 6.4, ROSE), (8, 4.4, CREAM)], RED).at(9, 0, 90)
    yield town.gate(18, 5.4, 4.2, 5.0, CREAM).at(0, 19)
    yield town.house((-9, 5), (30, 38), 6.4, CLAY, TEAL, "S")
    yield town.tower(16, CREAM, RED).at(-8, 41)
    yield block((5, 15), (0, 6), (32, 42), WHITE)
    yield town.dome(4.2, TEAL).moved(10, 6, 37)

    yield props.truck(props.OLIVE, "#c9b583").at(5.4, 12.5, 55)
    yield town.stall(TEAL).at(-7.6, 11, -70)
    yield props.crate_stack().at(-3.6, 6.4, -20)
    yield props.ammo_case().at(-2.3, 4.9, 15)
    yield props.sandbags(2.8).at(3.1, 5.2, -20)
    yield props.barrels(TEAL, props.OLIVE, RED).at(4.6, 6.2)
    yield town.urns().at(-4.2, 17.6)
    for seed, (x, z, height) in enumerate(((-5.6, 15.5, 6), (7.4, 16.5, 7), (3.4, 25, 7.6))):
        yield town.palm(height, seed).at(x, z, seed * 130 + 40)
    yield props.bunting((-9, 4.5, 9), (9, 4.3, 11), (TEAL, WHITE, SAFFRON), 0.9)
    yield landscape.flagstones((-3, 3), (6, 26), town.PAVING, 12, 1)
    yield landscape.pebbles((-7, 7), (5, 18), STONE, 50, 1)


def build_lobby(out):
    backdrop = landscape.mesas(EVENING, 3) + landscape.clouds("#fff3df", "#e5c2b0", 10, 3)
    camera = Node("DollCamera", at(0, 1.33, -2.435), extras={"fieldOfView": 40})
    Level("Meta", (-8, 8), (-5, 20), EVENING, scenery(), backdrop, 11000).write(
        out, [Node("DollSpot", at(yaw=180)), Node("DollCameraRig", children=[camera])])


def build_preview_rig(out):
    write_glb(out / "models/props/preview_rig.glb",
              Node("PreviewRig", children=[Node("weaponAnchor"), Node("weaponCamera", extras={"fieldOfView": 20})]))


def jobs():
    return {"lobby": build_lobby, "preview_rig": build_preview_rig}
