"""The workbench on which a weapon is put together once, for both its detailed and its plain model.

Measures here are centimetres from the middle of the grip; outlines are (z, y) points of the side view.
"""

from dataclasses import dataclass, field, replace

import numpy as np

from kit import shapes
from kit.mesh import Tint, join
from kit.space import vec

CENTIMETRE = 0.01
EDGE_GLINT = 1.25

# Tints stay below full strength, so that bevels have room to glint.
BODY, BODY_DARK = Tint("Primary", 0.8), Tint("Primary", 0.55)
FURNITURE, FURNITURE_DARK = Tint("Secondary", 0.8), Tint("Secondary", 0.52)
ACCENT = Tint("Accent", 0.8)
STEEL, BRIGHT_STEEL, GUNMETAL, RUBBER, HOLE = "#727881", "#b4bac0", "#474c54", "#303236", "#121315"
BRASS, RED, GLOW, LENS = "#d6a843", "#c2372b", "#8dff6a", "#2f6f8f"


@dataclass
class Bench:
    """Collects parts, and marks: the points that effects, the eye and the hands are led to."""

    detailed: bool
    bone: str = "Weapon"
    wanted: bool = True
    parts: list = field(default_factory=list)
    marks: dict = field(default_factory=dict)

    @property
    def fine(self):
        """The same bench, for parts that the plain model does without."""
        return replace(self, wanted=self.detailed)

    @property
    def magazine(self):
        return replace(self, bone="Magazine")

    @property
    def slide(self):
        return replace(self, bone="Slide")

    @property
    def telescope(self):
        return replace(self, bone="Telescope")

    def mark(self, name, z, y, x=0.0):
        self.marks[name] = vec(x, y, z) * CENTIMETRE

    def mesh(self):
        return join(self.parts).scaled(CENTIMETRE)

    def add(self, mesh):
        """Takes a part and darkens it towards its foot, which sets it off from its neighbours."""
        if self.wanted:
            heights = mesh.positions[..., 1]
            shade = 0.78 + 0.22 * (heights - heights.min()) / max(np.ptp(heights), 1e-6)
            self.parts.append(mesh.shaded(shade).bound(self.bone))

    def plate(self, outline, width, paint, x=0.0, bevel=0.4):
        """A part cut from the side view."""
        if self.wanted:
            self.add(_glinting(shapes.extrude(outline, width, paint, bevel=bevel * self.detailed)).moved(x))

    def block(self, z, y, width, paint, x=0.0, chamfer=0.0):
        """A bar between two z and two y, with its long edges chamfered."""
        section = shapes.rectangle(width, y[1] - y[0], chamfer * self.detailed, (x, sum(y) / 2))
        self.add(_glinting(shapes.loft([shapes.ring(section, end, "z") for end in z], paint)))

    def shell(self, stations, paint, chamfer=0.9):
        """A rounded housing through (z, bottom, top, width) stations."""
        rings = [shapes.ring(shapes.rectangle(width, top - bottom, chamfer * self.detailed, (0, (top + bottom) / 2)), z,
                             "z")
                 for z, bottom, top, width in stations]
        self.add(_glinting(shapes.loft(rings, paint)))

    def turned(self, y, profile, paint, x=0.0, sides=10, caps=(True, True)):
        """A round part along the barrel, through (z, radius) points."""
        sides = sides if self.detailed else 5
        mesh = shapes.lathe([(radius, z) for z, radius in profile], paint, sides, "z", caps)
        self.add(mesh.smoothed(40 if self.detailed else 80).moved(x, y))

    def rod(self, y, z, radius, paint, x=0.0, sides=8):
        self.turned(y, [(end, radius) for end in z], paint, x, sides)

    def pin(self, z, y, radius, width, paint, x=0.0, sides=6):
        """A round part across the weapon."""
        self.add(shapes.cylinder(radius, width, paint, sides, "x", (x, y, z)).smoothed(50))

    def wire(self, path, radius, paint):
        """A bent bar through (x, y, z) points."""
        self.add(shapes.tube(path, radius, paint, 6 if self.detailed else 3).smoothed(70))

    def panel(self, outline, width, paint):
        """A flat marking on both flanks of a part of that width."""
        if self.wanted:
            face = shapes.polygon(shapes.ring(outline, width / 2 + 0.04, "x"), paint)
            self.add((face if face.normals[0, 0, 0] > 0 else face.flipped()).with_mirror())

    def slots(self, z, y, count, width, paint=HOLE, slant=0.0, fill=0.55):
        """A row of vents or grooves on both flanks."""
        pitch = (z[1] - z[0]) / (count - 1 + fill)
        for start in z[0] + pitch * np.arange(count):
            end = start + pitch * fill
            self.panel([(start, y[0]), (end, y[0]), (end + slant, y[1]), (start + slant, y[1])], width, paint)


def _glinting(mesh):
    sideways, upward = np.abs(mesh.normals[..., 0]), mesh.normals[..., 1]
    return mesh.shaded(np.where((sideways > 0.35) & (sideways < 0.93) & (upward > -0.3), EDGE_GLINT, 1.0))
