"""Everything that the soldier can wear, in each of its colours; writes the models and materials."""

import json
from collections.abc import Callable
from dataclasses import dataclass

from kit.gltf import write_glb
from weapons.catalog import colors

from . import arms, backpacks, body, headwear
from .outfits import OUTFITS


@dataclass(frozen=True)
class Item:
    group: str
    key: str
    mesh: Callable
    colorways: list


def _item(group, key, mesh, *colorways):
    return Item(group, key, mesh, [colors(*colorway.split()) for colorway in colorways])


def _outfit(key, *colorways):
    return _item("outfits", key, OUTFITS[key].mesh, *colorways)


_HAIR = ("#5a3c28 #4a382e #ffffff", "#e0b866 #8f7750 #ffffff", "#c4502a #6e4030 #ffffff")
_PACKS = ("#7c8558 #a8926a #d9c48c", "#c2a877 #7a6448 #5c4a36", "#4d535c #737b86 #ffaf00")
ITEMS = {item.key: item for item in (
    _outfit("recruit", "#7f8d5a #b09872 #ffbf3c", "#cdb586 #7d7552 #e2603c", "#6c86a3 #565e6a #f2f0e4"),
    _outfit("nomad", "#d2b584 #85603f #c8452f", "#9a6f4c #59483c #e8dcc0", "#7e8b6c #6f5a44 #2fa6a0"),
    _outfit("urban", "#5a7399 #4a505b #f0f2f4", "#8f969e #4a505b #ffaf00", "#96453f #4c494e #f0e2c4"),
    _outfit("polar", "#dbe2e8 #6f7e8e #e8542f", "#8fb8d8 #56687c #ffffff", "#ea7a32 #5a6068 #f5f2e8"),
    _outfit("shadow", "#434852 #69717f #36e0ff", "#49434a #74656b #ff4436", "#424c47 #667568 #a6ff3c"),
    _item("heads", "light", headwear.head, "#e8b48e #6a4a32 #ffffff"),
    _item("heads", "tan", headwear.head, "#cf9868 #3a2a20 #ffffff"),
    _item("heads", "dark", headwear.head, "#8c5c3e #1e1714 #ffffff"),
    _item("hair", "crop", headwear.crop, *_HAIR),
    _item("hair", "mohawk", headwear.mohawk, *_HAIR),
    _item("hair", "swept", headwear.swept, *_HAIR),
    _item("helmets", "combat", headwear.combat, "#77845a #4c5240 #ffb83c", "#cbb283 #7a6a4c #58c8f0",
          "#555c67 #343840 #ff5a3c"),
    _item("helmets", "visor", headwear.visor, "#505762 #707986 #48d0ff", "#e6ebef #7d8b99 #ffa52e",
          "#a63d34 #4c494e #ffd75a"),
    _item("helmets", "beret", headwear.beret, "#b03434 #343840 #f2c94c", "#4c7a48 #343840 #f2c94c",
          "#4a86c8 #343840 #f0f2f4"),
    _item("helmets", "cap", headwear.cap, "#c2a877 #8f7a54 #5c4a36", "#74825a #545f42 #f0e2c4",
          "#474c55 #33363c #ffaf00"),
    _item("helmets", "hood", headwear.combat, "#3c4049 #5c636f #36e0ff", "#443c43 #6a5c62 #ff4436",
          "#3a433e #5c6a5e #a6ff3c"),
    _item("backpacks", "patrol", backpacks.patrol, *_PACKS),
    _item("backpacks", "radio", backpacks.radio, "#6f7c54 #a8926a #8dff6a", "#c2a877 #7a6448 #ffaf00",
          "#565d68 #737b86 #48d0ff"),
    _item("backpacks", "medic", backpacks.medic, "#e8e6dc #7d8b80 #2faf68", "#77845a #545f42 #f2f0e4",
          "#c8503a #4c494e #f2f0e4"),
    _item("backpacks", "sled", backpacks.patrol, "#dbe2e8 #6f7e8e #e8542f", "#8fb8d8 #56687c #ffffff",
          "#ea7a32 #5a6068 #f5f2e8"),
    _item("backpacks", "raid", backpacks.radio, "#434852 #69717f #36e0ff", "#49434a #74656b #ff4436",
          "#424c47 #667568 #a6ff3c"),
)}


def jobs():
    return {"wardrobe": write_wardrobe}


def write_wardrobe(out):
    for item in ITEMS.values():
        views = {"": (body.SKELETON, item.mesh())}
        if item.key in OUTFITS:
            views = {"_tp": views[""], "_fp": (arms.SKELETON, arms.sleeves(OUTFITS[item.key]))}
        for suffix, (skeleton, mesh) in views.items():
            write_glb(out / f"models/{item.group}/{item.key}{suffix}.glb",
                      skeleton.nodes(item.key, mesh=mesh, tints=item.colorways[0]))
        materials = out / "materials" / item.group
        materials.mkdir(parents=True, exist_ok=True)
        for index, colorway in enumerate(item.colorways):
            (materials / f"{item.key}_{index}.json").write_text(json.dumps(colorway))
