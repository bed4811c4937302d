"""Every weapon with its colours and the way it is handled, in the order of the content's `animatorIdKey`."""

import functools
from collections.abc import Callable
from dataclasses import dataclass

from kit.mesh import TINT_SLOTS

from . import firearms, gear
from .bench import Bench


def colors(*values):
    return dict(zip(TINT_SLOTS, values))


@dataclass(frozen=True, eq=False)
class Weapon:
    build: Callable
    colors: dict
    grip: str = "rifle"  # knife, pistol, smg, rifle; or prop
    action: str = "automatic"  # what cycles it: automatic, pump or bolt
    loads_shells: bool = False
    kick: float = 1.0

    @property
    def key(self):
        return self.build.__name__

    @functools.cache
    def assembled(self, detailed=True):
        bench = Bench(detailed)
        self.build(bench)
        return bench

    def mesh(self, detailed=True):
        return self.assembled(detailed).mesh()

    @property
    def marks(self):
        return self.assembled().marks


KNIFE = Weapon(gear.fang, colors("#8b949e", "#59634a", "#6b7078"), "knife")
FIREARMS = [
    Weapon(firearms.wren, colors("#737b86", "#b49f78", "#ffb02e"), "pistol", kick=1.3),
    Weapon(firearms.mastiff, colors("#dfe3e8", "#8f5430", "#e8b646"), "pistol", kick=2.6),
    Weapon(firearms.breaker, colors("#68707b", "#a56c40", "#dcb45a"), action="pump", loads_shells=True, kick=3.0),
    Weapon(firearms.squall, colors("#8794a1", "#50565f", "#ff6a33"), loads_shells=True, kick=2.4),
    Weapon(firearms.hornet, colors("#69727f", "#4b5058", "#ffcb2e"), "smg", kick=0.6),
    Weapon(firearms.viper, colors("#5d656f", "#7f9160", "#b9f04a"), "smg", kick=0.5),
    Weapon(firearms.ranger, colors("#6a717b", "#a8653a", "#d99a45")),
    Weapon(firearms.warden, colors("#d8bc88", "#a38a60", "#5b626b"), kick=1.2),
    Weapon(firearms.bulwark, colors("#6f7782", "#7c8a58", "#e8c252")),
    Weapon(firearms.anvil, colors("#7d848c", "#8e5a3a", "#e6503a"), kick=1.1),
    Weapon(firearms.lancer, colors("#666e79", "#c4ab7e", "#ff9b2e"), kick=0.8),
    Weapon(firearms.kestrel, colors("#c9d0d4", "#565e69", "#35b5ff"), kick=0.8),
    Weapon(firearms.heron, colors("#69717b", "#7e9260", "#e0cf96"), action="bolt", kick=3.0),
    Weapon(firearms.specter, colors("#8493a6", "#4c535e", "#ff4b3e"), kick=2.8),
]
GRENADE = Weapon(gear.grenade, colors("#788a4e", "#50565f", "#ffd23e"), "prop")
MEDKIT = Weapon(gear.medkit, colors("#3fbf78", "#50565f", "#4fe08f"), "prop")
INJECTOR = Weapon(gear.injector, MEDKIT.colors, "prop")
WEAPONS = {weapon.key: weapon for weapon in (KNIFE, *FIREARMS, GRENADE, MEDKIT)}

SKINS = {
    "dune": colors("#f0cf92", "#a9784a", "#3fc9bd"),
    "frost": colors("#f6fbff", "#86b4dc", "#2a72e8"),
    "ember": colors("#4a4548", "#d83c26", "#ffc02e"),
}
