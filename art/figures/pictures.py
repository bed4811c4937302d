"""Pictures of the weapons, their skins and the wardrobe, rendered from the models themselves."""

import numpy as np

from kit.image import filled, write_png
from kit.mesh import TINT_SLOTS, rgba
from kit.space import smoothstep
from kit.studio import sitting
from weapons.catalog import FIREARMS, KNIFE, SKINS, WEAPONS

from .wardrobe import ITEMS

SIDE_SIZE, CARD_SIZE, ICON_SIZE, SWATCH_SIZE = (384, 144), (480, 288), (256, 256), 96


def jobs():
    return {"weapon_pictures": write_weapon_pictures, "wardrobe_pictures": write_wardrobe_pictures}


def write_weapon_pictures(out):
    for key, weapon in WEAPONS.items():
        mesh = weapon.mesh().turned(yaw=90).turned(pitch=90) if weapon is KNIFE else weapon.mesh()
        write_png(out / f"pictures/weapons/{key}_side.png", sitting(mesh, SIDE_SIZE, yaw=-90)(weapon.colors))
        card = sitting(mesh, CARD_SIZE, pitch=14, yaw=-112, roll=-12)
        for name, colors in {"card": weapon.colors, **(SKINS if weapon in FIREARMS else {})}.items():
            write_png(out / f"pictures/weapons/{key}_{name}.png", card(colors))
    for skin, colors in SKINS.items():
        write_png(out / f"pictures/weapon_skins/{skin}.png", _swatch(colors))


def write_wardrobe_pictures(out):
    for item in ITEMS.values():
        write_png(out / f"pictures/{item.group}/{item.key}.png", _icon(item, item.colorways[0]))
        for index, colors in enumerate(item.colorways):
            write_png(out / f"pictures/{item.group}/{item.key}_{index}.png", _colorway(item, colors))


def _colorway(item, colors):
    """An outfit's colour is picked from a swatch; a helmet or a pack is shown in the colour it takes from its outfit."""
    if item.group in ("helmets", "backpacks"):
        return _icon(item, colors)
    plain = item.group in ("heads", "hair")
    return _swatch(dict.fromkeys(TINT_SLOTS, colors["Primary"]) if plain else colors)


def _icon(item, colors):
    mesh = item.mesh()
    if item.group == "backpacks":
        return sitting(mesh, ICON_SIZE, 14, 28)(colors)
    if item.group != "heads":
        mesh += _wearer(with_hair=item.group == "outfits")
    if item.group != "outfits":
        return sitting(mesh, ICON_SIZE, 6, 208)(colors)
    bust = sitting(mesh, ICON_SIZE, 6, 200, framed=mesh.where(mesh.centers()[:, 1] > 0.8))(colors)
    bust[..., 3] *= smoothstep(1, 0.88, np.linspace(0, 1, len(bust)))[:, None]
    return bust


def _wearer(with_hair):
    """What is worn on the head or the body is shown on a soldier's own face, the first one, not on a dummy's."""
    head, hair = ITEMS["light"], ITEMS["crop"]
    wearer = head.mesh().dyed(head.colorways[0])
    return wearer + hair.mesh().dyed(hair.colorways[0]) if with_hair else wearer


def _swatch(colors):
    """A rounded tile in diagonal stripes of the material's three colours."""
    y, x = np.mgrid[:SWATCH_SIZE, :SWATCH_SIZE] + 0.5
    tile = filled(SWATCH_SIZE, SWATCH_SIZE, colors["Primary"])
    for slot, start in (("Accent", 1.08), ("Secondary", 1.24)):
        cover = np.clip(x + y - start * SWATCH_SIZE, 0, 1)[..., None]
        tile += (rgba(colors[slot]) - tile) * cover
    tile[..., :3] *= (1 - 0.22 * y / SWATCH_SIZE)[..., None]
    radius = SWATCH_SIZE / 8
    beyond = (np.maximum(np.abs(axis - SWATCH_SIZE / 2) - SWATCH_SIZE / 2 + radius, 0) for axis in (x, y))
    tile[..., 3] = np.clip(radius + 0.5 - np.hypot(*beyond), 0, 1)
    return tile
