"""The nodes of a level that the game's rules read: spawn points, the capture point, the bots' paths and waypoints."""

from dataclasses import replace

import numpy as np

from kit.gltf import Node
from kit.shapes import lathe
from kit.space import at

from .piece import two_sided

TEAM_A, TEAM_B, NO_TEAM = 0, 1, 255
PATH_HEIGHT = 1.0

# A fighting bot sidesteps along the movement curves and lets its aim wander along the aim curves.
BOT_CURVES = {
    "aimXCurve": [(0, 0), (0.25, 0.3), (0.75, -0.3), (1, 0)],
    "aimYCurve": [(0, 0), (0.2, 0.15), (0.5, -0.1), (0.8, 0.1), (1, 0)],
    "aimZCurve": [(0, 0), (0.3, -0.2), (0.7, 0.2), (1, 0)],
    "movementXCurve": [(0, 0), (0.06, 0.9), (0.2, 0.9), (0.28, -0.8), (0.44, -0.8), (0.5, 0), (0.58, 0), (0.64, 0.7),
                       (0.74, 0.7), (0.8, -0.9), (0.94, -0.9), (1, 0)],
    "movementYCurve": [(0, 0.3), (0.2, 0.6), (0.4, 0), (0.6, -0.4), (0.8, 0.1), (1, 0.3)],
    "movementZCurve": [(0, 0), (1, 0)],
}


def turned_about(places):
    """The same places in the other half."""
    return [(-x, -z, *rest) for x, z, *rest in places]


def facing_back(spawns):
    return [(x, z, yaw + 180) for x, z, yaw in turned_about(spawns)]


def battle_nodes(team_spawns, solo_spawns, routes, capture_point, default_camera):
    """Spawns are (x, z, yaw), with one list for each team."""
    teams = [(spawn, team) for team, spawns in zip((TEAM_A, TEAM_B), team_spawns) for spawn in spawns]
    containers = [container("SoloDM", [(spawn, NO_TEAM) for spawn in solo_spawns], default_camera),
                  container("TeamDM", teams, default_camera),
                  container("CTP", teams, default_camera, capture_point)]
    for node in containers:
        node.extras["active"] = False
    return [Node("Containers", children=containers), _bot_paths(routes)]


def container(mode, spawns, default_camera, *others):
    points = [Node(f"SpawnPoint_{index}", at(x, 0.05, z, yaw=yaw), extras={"team": team, **_zone(1.2, 2.0)})
              for index, ((x, z, yaw), team) in enumerate(spawns)]
    return Node(mode, children=[Node("DefaultCamera", default_camera), Node("SpawnPoints", children=points), *others])


def capture_point(x, z, radius):
    return Node("CapturePoint", at(x, 0, z), extras=_zone(radius * 1.8, 3.0), children=[
        Node("PointRenderer", mesh=_light_ring(radius, 0.7, "#ffffff", 32), material="blended"),
        Node("UiAnchor", at(0, 3.4, 0))])


def waypoint(index, x, z):
    return Node(f"WayPoint_{index}", at(x, 0, z), extras=_zone(2.6, 2.0),
                children=[Node("Ring", mesh=_light_ring(1.1, 1.0, "#3eb5f1", 20), material="blended")])


def _zone(width, height):
    return {"layer": "Trigger", "collider": {"box": [width, height, width], "center": [0, height / 2, 0], "trigger": True}}


def _light_ring(radius, height, color, sides):
    """A band on the floor with a curtain of light that fades upwards."""
    profile = [(radius - 0.2, 0.07), (radius, 0.07), (radius, height)]
    ring = two_sided(lathe(profile, color, sides, caps=(False, False)))
    colors = ring.colors.copy()
    colors[..., 3] = np.interp(ring.positions[..., 1], (0.07, height), (0.65, 0))
    return replace(ring, colors=colors)


def _bot_paths(routes):
    """A route is a one-way list of (x, z) or (x, z, floor height). Routes join where they share a point."""
    links = {}
    for route in routes:
        for point, following in zip(route, route[1:]):
            links.setdefault(point, []).append(following)
    numbers = {point: number for number, point in enumerate(links)}
    return Node("BotPaths", extras=BOT_CURVES, children=[
        Node(f"PathPoint_{numbers[point]}", at(point[0], PATH_HEIGHT + sum(point[2:]), point[1]),
             extras={"next": sorted({numbers[target] for target in targets})}) for point, targets in links.items()])
