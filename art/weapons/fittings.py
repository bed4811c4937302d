"""The parts that many firearms share. Those that the eye, a hand or an effect must find leave a mark on the bench."""

import numpy as np

from kit import shapes

from .bench import (ACCENT, BODY_DARK, BRASS, BRIGHT_STEEL, FURNITURE, FURNITURE_DARK, GLOW, GUNMETAL, HOLE, LENS, RED,
                    RUBBER, STEEL)


def pistol_grip(gun, paint=FURNITURE):
    gun.plate([(-2.6, 5.2), (3.2, 5.2), (2.6, 1.6), (0.9, -6.2), (-4.2, -5.6), (-1.7, 2.6)], 3.1, paint, bevel=0.7)
    gun.fine.panel([(-1.1, 1.4), (1.5, 1.0), (0.2, -4.8), (-2.9, -4.5)], 3.1, RUBBER)
    trigger(gun)


def trigger(gun):
    gun.fine.plate([(2.2, 1.0), (7.6, 1.0), (8.8, 2.2), (8.8, 5.2), (8.2, 5.2), (8.2, 2.5), (7.3, 1.6), (2.2, 1.6)],
                   1.3, GUNMETAL, bevel=0)
    gun.fine.plate([(4.2, 5.2), (4.3, 3.4), (5.5, 2.2), (5.0, 3.6), (5.2, 5.2)], 0.7, BRIGHT_STEEL, bevel=0)


def barrel(gun, y, z, radius=0.95, brake=(5.0, 1.4)):
    """A barrel that ends in a muzzle device of the given length and radius."""
    start, end = z
    length, flare = brake
    gun.rod(y, (start, end - length), radius, GUNMETAL)
    gun.rod(y, (end - length, end), flare, STEEL, sides=10)
    gun.fine.slots((end - length + 0.8, end - 0.8), (y - flare * 0.3, y + flare * 0.3), 3, flare * 1.92)
    muzzle(gun, y, end, radius * 0.75)


def muzzle(gun, y, z, bore):
    gun.fine.add(shapes.polygon(shapes.ring(shapes.oval(bore, center=(0, y)), z + 0.05, "z"), HOLE))
    gun.mark("Flash", z + 1, y)


def ejection_port(gun, z, y, width):
    gun.fine.slots((z - 3, z + 3), (y - 0.8, y + 0.8), 1, width)
    gun.fine.slots((z - 2.6, z + 1.4), (y - 0.5, y + 0.5), 1, width + 0.06, STEEL)
    gun.mark("Out", z, y, width / 2)


def charging_handle(gun, z, y, width):
    """On the left flank, where the player can see it work."""
    gun.fine.slots((z - 8, z + 1), (y - 0.3, y + 0.3), 1, width)
    gun.slide.fine.pin(z, y, 0.6, 2.4, BRIGHT_STEEL, x=-width / 2 - 1.1)
    gun.mark("SlideGrip", z, y, -width / 2 - 1.5)


def controls(gun, width, rivets):
    """The fire selector and the pins that hold the receiver together."""
    gun.fine.plate([(-1.2, 6.0), (1.8, 6.3), (1.8, 6.7), (-1.2, 7.1)], width + 0.6, STEEL, bevel=0)
    gun.fine.panel(shapes.oval(0.3, sides=4, center=(2.8, 7.2)), width, RED)
    for rivet in rivets:
        gun.fine.panel(shapes.oval(0.42, sides=6, center=rivet), width, BRIGHT_STEEL)


def rail(gun, z, y):
    gun.fine.block(z, (y - 0.1, y + 0.5), 1.7, HOLE)
    for tooth in np.arange(z[0], z[1] - 1, 2.0):
        mesh = shapes.box((2.2, 0.5, 1.2), STEEL, (0, y + 0.65, tooth + 0.6))
        gun.fine.add(mesh.without_faces((0, -1, 0), (0, 0, 1)))


def box_magazine(gun, z, depth, length, curve=0.0, paint=GUNMETAL, width=2.6, top=5.5):
    """Hangs from z forwards; its foot is swept `curve` further ahead."""
    shares = np.linspace(0, 1, 5 if gun.detailed else 3)

    def edge(across, along):
        return np.column_stack([z + depth * across + curve * along ** 2,
                                top - length * along + across * along * depth * 1.3 * curve / length])

    def strip(back, front, along):
        return np.concatenate([edge(back, along), edge(front, along)[::-1]])

    magazine = gun.magazine
    magazine.plate(strip(0, 1, shares), width, paint, bevel=0.3)
    magazine.fine.plate(strip(-0.06, 1.06, np.array([0.95, 1.02])), width + 0.5, ACCENT, bevel=0)
    for groove in (0.24, 0.62):
        magazine.fine.panel(strip(groove, groove + 0.13, 0.25 + shares * 0.62), width, RUBBER)
    magazine.fine.turned(top + 0.3, [(z + 0.4, 0.5), (z + depth * 0.65, 0.5), (z + depth - 0.3, 0.1)], BRASS, sides=6)
    gun.mark("MagazineGrip", *edge(0.5, np.array([0.7]))[0])


def iron_sights(gun, rear, front, height, eye=-16.0):
    """A notch and a hooded post, standing on the (z, y) points `rear` and `front`."""
    z, base = rear
    notch = [(-1.5, base), (1.5, base), (1.3, height - 0.2), (0.9, height + 0.1), (0.5, height + 0.1),
             (0.35, height - 0.55)]
    notch += [(-x, y) for x, y in notch[:1:-1]]
    gun.fine.add(shapes.extrude(notch, 0.7, GUNMETAL, "z").moved(z=z))
    gun.fine.plate([(z - 1.5, base), (z + 4, base), (z + 0.5, height - 1), (z - 1, height - 1)], 2.0, GUNMETAL,
                   bevel=0.2)
    z, base = front
    gun.plate([(z - 2.2, base), (z + 1.4, base), (z + 0.7, height - 1.1), (z - 0.6, height - 1.1)], 1.3, GUNMETAL,
              bevel=0)
    gun.fine.block((z - 0.2, z + 0.2), (height - 1.1, height - 0.35), 0.35, GUNMETAL)
    gun.fine.block((z - 0.2, z + 0.2), (height - 0.35, height), 0.35, GLOW)
    ear = [(0.3, height - 1.3), (1.35, height - 0.9), (1.35, height + 0.5), (1.1, height + 0.5), (1.05, height - 0.7)]
    gun.fine.add(shapes.extrude(ear, 0.9, GUNMETAL, "z").moved(z=z).with_mirror())
    gun.mark("Eye", eye, height)


def pistol_sights(gun, rear, front, base):
    slide = gun.slide.fine
    for side in (-0.68, 0.68):
        slide.block((rear, rear + 0.9), (base, base + 0.75), 0.7, RUBBER, x=side)
        slide.block((rear - 0.05, rear), (base + 0.3, base + 0.56), 0.26, GLOW, x=side)
    slide.block((front - 1, front), (base, base + 0.75), 0.45, RUBBER)
    slide.block((front - 1.05, front - 1), (base + 0.35, base + 0.7), 0.34, GLOW)
    gun.mark("Eye", -36, base + 0.75)


def reflex_sight(gun, z, base, round_window=False):
    """An open window with a red dot in it."""
    height = base + 3.9
    gun.plate([(z - 3.5, base), (z + 3.5, base), (z + 3.5, base + 1.9), (z - 2, base + 1.9), (z - 3.5, base + 1.3)],
              3.2, GUNMETAL, bevel=0.3)
    window = shapes.oval(2.45, sides=14) if round_window else shapes.rectangle(5.2, 4.4, 1.0)
    if gun.detailed:
        layers = [(0.15, 0), (0, 0.3), (0, 3.2), (0.35, 3.2), (0.35, 0), (0.15, 0)]
        rings = [shapes.ring(shapes.inset(window, depth), along, "z") for depth, along in layers]
        gun.add(shapes.loft(rings, [STEEL, GUNMETAL, GUNMETAL, HOLE, STEEL], (False, False)).moved(0, height, z))
    else:
        gun.block((z, z + 3.2), (base + 1.9, height + 2), 4, GUNMETAL)
    gun.fine.pin(z - 0.5, base + 0.95, 0.65, 4.2, ACCENT)
    gun.fine.add(shapes.cylinder(0.085, 0.02, "#ff2a1a", 8, "z", (0, height, z + 3)))
    gun.mark("Eye", z - 21, height)


def telescope(gun, z, base):
    """A hollow tube. The eye goes inside it, so that its mouth frames the view and the cross hairs."""
    scope, height, (back, front) = gun.telescope, base + 4.2, z
    outside = [(back, 2.3), (back + 5, 2.3), (back + 7, 1.8), (front - 10, 1.8), (front - 6, 3.0), (front, 3.0)]
    if gun.detailed:
        inside = [(front, 2.8), (front - 1.2, 2.8), (front - 10, 1.7), (back + 1, 1.65), (back, 2.3)]
        paints = [RUBBER, GUNMETAL, BODY_DARK, GUNMETAL, GUNMETAL, STEEL, GUNMETAL, HOLE, HOLE, LENS]
        scope.turned(height, outside + inside, paints, sides=24, caps=(False, False))
    else:
        scope.turned(height, outside[:1] + outside[2:], GUNMETAL)
    for mount in (back + 8, front - 11):
        gun.block((mount - 1, mount + 1), (base, height - 1.8), 2.4, STEEL)
    dial = shapes.cylinder(1.15, 1.7, ACCENT, 8, center=(0, 2.62, (back + front) / 2 - 1.5)).smoothed(50)
    for roll in (0, 90, -90):
        scope.fine.add(dial.turned(roll=roll).moved(y=height))
    for roll in range(0, 360, 90):
        hair = shapes.polygon([(-0.009, 0, 0), (-0.009, 2.9, 0), (0.009, 2.9, 0), (0.009, 0, 0)], HOLE)
        post = shapes.polygon([(0, 1.1, 0), (-0.045, 1.3, 0), (-0.045, 2.9, 0), (0.045, 2.9, 0), (0.045, 1.3, 0)], HOLE)
        scope.fine.add((hair + post).turned(roll=roll).moved(0, height, front - 1))
    gun.mark("Eye", front - 23, height)
    gun.mark("Telescope", front - 23, height)


def fixed_stock(gun, z, top, paint=FURNITURE, drop=1.5):
    front, back = z
    gun.plate([(front, top), (front - 7, top - drop), (back, top - drop), (back, top - 13), (back + 3, top - 13),
               (front - 6, top - 6.2), (front, top - 5)], 3.8, paint, bevel=0.8)
    butt_pad(gun, back, (top - 13.2, top - drop + 0.2))


def telescopic_stock(gun, z, y, paint=FURNITURE):
    front, back = z
    gun.rod(y, (back + 2, front), 1.5, GUNMETAL)
    gun.plate([(back + 15, y + 2), (back, y + 2), (back, y - 10), (back + 3, y - 10), (back + 7, y - 4),
               (back + 15, y - 2)],
              3.9, paint, bevel=0.8)
    gun.fine.panel([(back + 1.6, y - 2.5), (back + 5.6, y - 2.5), (back + 2.4, y - 7.4), (back + 1.6, y - 7.4)], 3.9,
                   HOLE)
    gun.fine.slots((back + 3, back + 13), (y - 0.4, y + 0.4), 1, 3.9, FURNITURE_DARK)
    butt_pad(gun, back, (y - 10.2, y + 2.2))


def butt_pad(gun, z, y):
    gun.fine.block((z - 1.6, z), y, 4.2, RUBBER, chamfer=0.9)


def folded_bipod(gun, z, y):
    gun.fine.block((z - 1.2, z + 1.2), (y - 1, y + 2), 3.4, GUNMETAL)
    for side in (-1, 1):
        gun.wire([(side * 1.5, y, z), (side * 2.6, y - 2.6, z + 17)], 0.55, STEEL)
        gun.fine.block((z + 16, z + 18), (y - 3.5, y - 1.9), 1.5, RUBBER, x=side * 2.6)


def shotgun_shell(gun, z, y):
    """The cartridge that the hand loads; between reloads it lies hidden in the receiver."""
    gun.magazine.fine.turned(y, [(z - 3, 1.15), (z - 1.6, 1.05), (z + 3, 1.05)], [BRASS, RED], sides=8)
    gun.mark("MagazineGrip", z, y)
