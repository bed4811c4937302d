"""The weapons, the grenade and the medkit: their models, skins and pictures."""
