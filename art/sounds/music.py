"""The lobby's music: sixteen bars in D minor, whose end runs into their beginning."""

import numpy as np

from sounds.synth import RATE, band, burst, clock, mix, ring, struck, thump, write_wav

BEAT = 60 / 96
BAR = 4 * BEAT
# MIDI notes. Each chord lasts two bars.
CHORDS = [(50, 57, 62, 65), (46, 53, 62, 65), (41, 57, 60, 65), (48, 55, 60, 64)] * 2
# The tune of the second half, as (beat, note).
TUNE = [(0, 74), (3, 77), (4, 76), (6, 69), (8, 74), (11, 77), (12, 79), (14, 77),
        (16, 81), (19, 79), (20, 77), (22, 72), (24, 76), (27, 77), (28, 76), (30, 72)]
LENGTH = round(2 * len(CHORDS) * BAR * RATE)


def hertz(note):
    return 440 * 2 ** ((note - 69) / 12)


def saw(pitch, seconds, partials):
    time = clock(seconds)
    return sum(np.sin(2 * np.pi * pitch * order * time) / order for order in range(1, partials + 1))


def pad(chord, detune):
    seconds = 2 * BAR + 1.2
    time = clock(seconds)
    envelope = np.minimum(np.minimum(time, seconds - time) / 1.2, 1)
    return envelope * sum(saw(hertz(note + detune), seconds, 4) for note in chord)


def looped(sound):
    """Folds what rings on past the end back onto the start."""
    return np.pad(sound, (0, -len(sound) % LENGTH)).reshape(-1, LENGTH).sum(axis=0)


def channel(side):
    """`side` is -1 for the left and 1 for the right."""
    kick, snare, hat = thump(120, 44, 0.09), burst(250, 4500, 0.06), burst(6500, 13000, 0.014, take=side)
    layers = []
    for index, chord in enumerate(CHORDS):
        start = 2 * BAR * index
        bass = struck(saw(hertz(chord[0] - 12), 0.8, 5), 0.13, attack=0.006)
        layers.append((start, 0.045, pad(chord, 0.06 * side)))
        for eighth in range(16):
            at = start + eighth * BEAT / 2
            layers.append((at, 0.26 if eighth % 8 in (0, 3, 6) else 0.12, bass))
            layers.append((at, 0.07 if eighth % 2 else 0.03, hat))
            if eighth % 8 in (0, 3, 4):
                layers.append((at, 0.42, kick))
            if eighth % 8 == 6 and index >= 2:
                layers.append((at, 0.2, snare))
    for beat, note in TUNE:
        pluck = ring([hertz(note) * order for order in (1, 2, 3, 4)], 0.4)
        at = 8 * BAR + beat * BEAT
        layers += [(at, 0.13, pluck), (at + (1.125 + 0.375 * side) * BEAT, 0.045, pluck)]
    return band(looped(mix(*layers)), 30, 9000)


def lobby_music(out):
    write_wav(out, "lobby_music", np.stack([channel(-1), channel(1)], axis=1), 0.8)


def jobs():
    return {"lobby_music": lobby_music}
