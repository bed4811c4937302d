"""Prints battle values as packed by python3-msgpack, one "name hex" to a line."""

import msgpack

WEAPON = [2, None, {0: 25.0, 20: 0.5}, "w" * 40]
SAMPLES = {
    "movement": [[0.0, 1.0, 0.0], 7, [1.5, 0.0, -2.0]],
    "shots": [[[1.0, 2.0, 3.0], [1.0, 0.0, 0.5, 0.0], 1]] * 16,
    "hit": [12.5, [0.0, 0.0, 1.0], [4.0, 5.0, 6.0], 2, 3, "gun"],
    "spawn": [{"coat": 1}, ["coat"], True, -1, [-33, -129, -40000], 9, 50, 100, 3, 1, "id", "Стрелок", [WEAPON]],
    "snapshot": [True, 80, False, True, [[0.0] * 3, 4, [1.0] * 3], 4, [4, [1.0, 0.0, 0.0, 0.0]], [120, 1, 2, 30], 1, [None]],
    "self": [[[9, 5, 1]], 2, 3, 4],
    "room": ["l", None, "r"],
    "drop": [1, "g", [1.0, 2.0, 3.0], "w", "s"],
    # Forms that are read but never written.
    "unsigned": [200, 40000, 2**31 - 1, 0],
    "by_name": {"PlayerId": 7, "playerid": 8, None: 9, "Other": [1, [2]], "Position": {"z": 5}},
    "short": [[0.0, 1.0], 7],
    "long": [[0.0, 1.0, 0.0, 9.0], 7, [0.0, 0.0, 0.0], {"surplus": []}],
    "nils": [1, None, None, None],
}

for name, value in SAMPLES.items():
    print(name, msgpack.packb(value, use_single_float=True).hex())
