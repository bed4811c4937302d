"""Writes the weapons' models and the materials of their skins."""

import json
from dataclasses import replace

from kit.gltf import Node, write_glb
from kit.space import Transform, length, vec

from .catalog import GRENADE, INJECTOR, MEDKIT, SKINS, WEAPONS

BONES = ("Weapon", "Magazine", "Slide", "Telescope")


def jobs():
    return {"weapon_models": write_models}


def write_models(out):
    for key, weapon in WEAPONS.items():
        write_glb(out / f"models/weapons/{key}_fp.glb", model(INJECTOR if weapon is MEDKIT else weapon, detailed=True))
        write_glb(out / f"models/weapons/{key}_tp.glb", model(weapon, detailed=False))
    for prop in (GRENADE, MEDKIT):
        write_glb(out / f"models/props/{prop.key}.glb", model(prop, detailed=False))
    (out / "materials/weapon_skins").mkdir(parents=True)
    for skin, colors in SKINS.items():
        (out / f"materials/weapon_skins/{skin}.json").write_text(json.dumps(colors))
    # Each weapon's own paint, so that a preview can be given back its standard look.
    for key, weapon in WEAPONS.items():
        if weapon not in (GRENADE, MEDKIT):
            (out / f"materials/weapon_skins/{key}_standard.json").write_text(json.dumps(weapon.colors))


def model(weapon, detailed):
    mesh = weapon.mesh(detailed)
    low, high = mesh.bounds()
    center = (low + high) / 2
    markers = {"Flash": weapon.marks.get("Flash", center), "Out": weapon.marks.get("Out", center),
               "CenterAnchor": center, "BoundaryAnchor": center + vec(0, 0, length(high - center))}
    children = [Node(name, Transform(position)) for name, position in markers.items()]
    if detailed:
        return Node(weapon.key, mesh=mesh, tints=weapon.colors, children=children + [Node(bone) for bone in BONES])
    return Node(weapon.key, mesh=replace(mesh, weights={}), tints=weapon.colors, children=children)
