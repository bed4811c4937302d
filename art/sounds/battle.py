"""The sounds of a battle: weapons, bodies and the ground."""

from sounds.synth import burst, driven, mix, ring, swell, thump, write_wav

# For each kind: the pitch of its report, how long the report rings, how bright it is, how loud, and about how many
# seconds its reload takes.
FIREARMS = {
    "pistol": (190, 0.035, 5200, 0.70, 1.3),
    "smg": (165, 0.028, 4400, 0.62, 1.7),
    "ar": (135, 0.040, 4800, 0.72, 2.0),
    "mg": (105, 0.048, 3400, 0.78, 3.9),
    "rifle": (120, 0.065, 5600, 0.88, 2.1),
    "shotgun": (85, 0.090, 2800, 0.95, 0.42),
    "sniper": (75, 0.110, 6000, 1.00, 2.8),
}


def clack(pitch):
    return mix((0, 1, burst(pitch, 7000, 0.005)), (0, 0.35, ring([pitch, pitch * 1.83, pitch * 3.1], 0.016)),
               (0, 0.4, thump(pitch / 3, pitch / 6, 0.012)))


def shot(pitch, decay, brightness):
    report = mix((0, 1.0, burst(1500, 11000, 0.006)), (0, 1.1, burst(pitch * 2, brightness, decay * 0.6)),
                 (0, 0.9, burst(pitch / 2, pitch * 6, decay)), (0, 0.75, thump(pitch * 1.8, pitch * 0.45, decay)))
    return mix((0, 1, driven(report, 3.5)), (0.045, 0.12, clack(1900)),
               (0.02, 0.16, burst(180, brightness / 3, decay * 2.6, attack=0.02)))


def magazine_change(pitch, seconds):
    """The magazine comes out, another goes in, and the bolt is run."""
    return mix((0.10 * seconds, 0.6, clack(pitch * 13)), (0.13 * seconds, 0.22, swell(0.16, 900, 4500)),
               (0.30 * seconds, 0.08, swell(0.3, 300, 2000)), (0.55 * seconds - 0.1, 0.22, swell(0.12, 900, 4500)),
               (0.55 * seconds, 1.0, clack(pitch * 7)), (0.78 * seconds, 0.6, clack(pitch * 15)),
               (0.78 * seconds + 0.02, 0.2, swell(0.09, 1500, 6000)), (0.78 * seconds + 0.11, 1.0, clack(pitch * 10)))


def cartridge_in(seconds):
    return mix((0.2 * seconds, 0.25, swell(0.1, 700, 3500)), (0.5 * seconds, 1, clack(900)),
               (0.5 * seconds + 0.04, 0.4, clack(1700)))


def explosion():
    blast = mix((0, 0.9, burst(600, 9000, 0.03)), (0, 1.3, burst(60, 1200, 0.16)), (0, 1.0, thump(120, 32, 0.22)))
    debris = [(0.35 + 0.083 * piece + 0.03 * (piece % 3), 0.05 / (1 + piece / 4), burst(1200, 6000, 0.012, take=piece))
              for piece in range(12)]
    return mix((0, 1, driven(blast, 4)), (0.05, 0.5, burst(35, 320, 0.42, attack=0.06)), *debris)


def footfall(surface, take, weight=1.0):
    """A heel and then a sole; each take is a little different."""
    pitch = 1 + 0.07 * ((take * 5) % 4 - 1.5)
    heel = {
        "concrete": lambda: burst(500 * pitch, 3800, 0.012 * weight, take=take),
        "dirt": lambda: 0.7 * burst(500, 3000 * pitch, 0.035 * weight, attack=0.012, take=take),
        "metal": lambda: mix((0, 0.7, burst(900, 6000, 0.008, take=take)),
                             (0, 0.3, ring([310 * pitch, 745 * pitch, 1290 * pitch, 2170], 0.06 * weight))),
        "wood": lambda: mix((0, 0.5, burst(300, 2200, 0.012, take=take)),
                            (0, 0.55, ring([170 * pitch, 395 * pitch, 640], 0.028 * weight))),
    }[surface]()
    return mix((0, 1, heel), (0, 0.4 * weight, thump(130 * pitch, 65, 0.02 * weight)), (0.055 / weight, 0.45, heel))


def weapons(out):
    for kind, (pitch, decay, brightness, peak, seconds) in FIREARMS.items():
        write_wav(out, f"shot_{kind}", shot(pitch, decay, brightness), peak)
        reload = cartridge_in(seconds) if kind == "shotgun" else magazine_change(pitch, seconds)
        write_wav(out, f"reload_{kind}", reload, 0.45)
    echoes = [(0.09 + 0.17 * echo, 0.55**echo, burst(110, 1400 / (1 + echo), 0.16, attack=0.03)) for echo in range(4)]
    write_wav(out, "shot_tail", mix(*echoes), 0.22)
    bounces = [(start, gain, ring([4300, 6650, 9100], 0.022)) for start, gain in ((0.3, 1), (0.41, 0.5), (0.48, 0.25))]
    write_wav(out, "shell", mix(*bounces), 0.07)
    write_wav(out, "melee_swing", mix((0, 1, swell(0.2, 500, 1800)), (0.06, 0.5, swell(0.12, 2000, 6000))), 0.5)
    write_wav(out, "explosion", explosion(), 1)


def bodies(out):
    write_wav(out, "hit_body", mix((0, 1, thump(420, 170, 0.022)), (0, 0.7, burst(1400, 4200, 0.01))), 0.6)
    write_wav(out, "hit_head", mix((0, 1, ring([1760, 2650, 4180], 0.075)), (0, 0.7, burst(2000, 8000, 0.007))), 0.6)
    for surface in ("concrete", "dirt", "metal", "wood"):
        for take in range(1, 5):
            write_wav(out, f"step_{surface}_{take}", footfall(surface, take), 0.26)
        write_wav(out, f"land_{surface}", footfall(surface, 0, weight=2.0), 0.45)


def event_chime(out):
    notes = [(0.075 * order, 1, ring([pitch, 2 * pitch, 3 * pitch], 0.11)) for order, pitch in enumerate((880, 1318.5))]
    write_wav(out, "battle_event", mix(*notes), 0.4)


def jobs():
    return {"weapon_sounds": weapons, "body_sounds": bodies, "event_sound": event_chime}
