"""Every picture under pictures/items."""

from kit.image import write_png
from kit.studio import sitting

from . import badges, goods
from .badges import GOLD, SILVER

SIZE = (256, 256)
FROM_ABOVE, AT_AN_ANGLE, HEAD_ON = (22, 20), (10, 22), (0, 0)

# The metal, the field and the feathers in each wing.
LEAGUES = {"bronze": ("#c47a3d", "#4a2a17", 0), "silver": (SILVER, "#333c48", 1), "gold": (GOLD, "#5a3208", 2),
           "platinum": ("#8fdccf", "#17444a", 3), "diamond": ("#7cc4ff", "#2a2470", 4)}
CHESTS = {"daily": ("#8a6a3f", "#737a82"), "field": ("#56702f", SILVER), "officer": ("#25619c", SILVER),
          "elite": ("#2e3138", GOLD)}
PASSES = {"basic": SILVER, "premium": GOLD, "ultra": "#b36bff"}


def jobs():
    return {"item_pictures": write_item_pictures}


def write_item_pictures(out):
    for key, mesh, view in _subjects():
        write_png(out / f"pictures/items/{key}.png", sitting(mesh, SIZE, *view)({}))


def _subjects():
    for name, metal, piles in (("gold", GOLD, (goods.coins, goods.coin_stacks, goods.bullion, goods.crate_of)),
                               ("silver", SILVER, (goods.coins, goods.coin_stacks, goods.crate_of))):
        for size, pile in enumerate(piles, 1):
            yield f"{name}_{size}", pile(metal), FROM_ABOVE
    for name, colors in CHESTS.items():
        yield f"chest_{name}", goods.chest(*colors), FROM_ABOVE
    for name, mesh in {"grenade": goods.gear("grenade"), "medkit": goods.gear("medkit"), "armor": goods.vest(),
                       "supplies": goods.supplies(), "contract_week": goods.contract("#25619c"),
                       "contract_month": goods.contract(GOLD)}.items():
        yield name, mesh, AT_AN_ANGLE
    for grade, (name, color) in enumerate(PASSES.items(), 1):
        yield f"pass_{name}", badges.battle_pass(color, grade), AT_AN_ANGLE
    for name, look in LEAGUES.items():
        for stage in (1, 2, 3):
            yield f"league_{name}_{stage}", badges.league(*look, stage), HEAD_ON
    for step in range(1, 7):
        yield f"rank_{step}", badges.rank(step), HEAD_ON
    for name, mesh in {"xp": badges.experience(), "booster": badges.booster(), "flag": badges.pennant()}.items():
        yield name, mesh, HEAD_ON
    for days in (7, 30):
        yield f"booster_{days}", badges.booster(days), HEAD_ON
    for size, name in enumerate(("patrol", "assault"), 1):
        yield f"kit_{name}", goods.kit(size), AT_AN_ANGLE
    yield "offer_starter", goods.bundle(GOLD, goods.coin_stacks(SILVER).scaled(0.6)), FROM_ABOVE
    yield "offer_medic", goods.bundle(SILVER, goods.gear("medkit", 2.4)), AT_AN_ANGLE
