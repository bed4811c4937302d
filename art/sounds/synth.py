"""Small parts that sounds are put together from. A sound is an array of samples between -1 and 1."""

import wave
import zlib

import numpy as np

RATE = 44100


def clock(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def band(sound, low, high):
    """Keeps what lies between two frequencies, falling off by 12 dB an octave outside them."""
    frequency = np.maximum(np.fft.rfftfreq(len(sound), 1 / RATE), 1e-3)
    gain = 1 / np.sqrt((1 + (low / frequency) ** 4) * (1 + (frequency / high) ** 4))
    return np.fft.irfft(np.fft.rfft(sound) * gain, len(sound))


def noise(seconds, low, high, take=0):
    """The same arguments always give the same noise; `take` tells otherwise equal ones apart."""
    random = np.random.default_rng(zlib.crc32(repr((seconds, low, high, take)).encode()))
    sound = band(random.standard_normal(round(seconds * RATE)), low, high)
    return sound / (3 * sound.std())


def struck(sound, decay, attack=0.0006):
    """Rises in `attack` seconds, then falls to a third in every `decay`."""
    time = np.arange(len(sound)) / RATE
    return sound * np.minimum(time / attack, 1) * np.exp(-time / decay)


def burst(low, high, decay, attack=0.0006, take=0):
    return struck(noise(attack + 7 * decay, low, high, take), decay, attack)


def thump(start, end, decay):
    """A tone that drops in pitch as it dies away."""
    pitch = end + (start - end) * np.exp(-clock(7 * decay) / (decay / 2))
    return struck(np.sin(2 * np.pi * np.cumsum(pitch) / RATE), decay)


def ring(frequencies, decay):
    """Something hard that was knocked: its higher partials are weaker and end sooner."""
    time = clock(7 * decay)
    return sum(struck(np.sin(2 * np.pi * pitch * time), decay / (1 + 0.4 * order)) / (1 + order)
               for order, pitch in enumerate(frequencies))


def swell(seconds, low, high, take=0):
    return noise(seconds, low, high, take) * np.sin(np.pi * clock(seconds) / seconds) ** 2


def mix(*layers):
    """Each layer is (start in seconds, gain, sound)."""
    total = np.zeros(max(round(start * RATE) + len(sound) for start, _, sound in layers))
    for start, gain, sound in layers:
        first = round(start * RATE)
        total[first:first + len(sound)] += gain * sound
    return total


def driven(sound, amount):
    """Rounds off the peaks, which makes a bang denser."""
    return np.tanh(amount * sound / np.abs(sound).max())


def write_wav(out, name, sound, peak):
    """A stereo sound has two columns."""
    path = out / "sounds" / f"{name}.wav"
    path.parent.mkdir(parents=True, exist_ok=True)
    with wave.open(str(path), "wb") as file:
        file.setnchannels(sound.ndim)
        file.setsampwidth(2)
        file.setframerate(RATE)
        file.writeframes(np.round(sound * (32767 * peak / np.abs(sound).max())).astype("<i2").tobytes())
