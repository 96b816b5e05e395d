"""Building blocks of the effects. Signals are mono arrays; times are seconds, pitches hertz."""

import numpy as np

from . import RATE

# Timbres: the strengths of a tone's harmonics.
SINE = (1,)
ROUND = (1, 0.3, 0.1)
HOLLOW = (1, 0, 0.33, 0, 0.16, 0, 0.08)
BUZZ = tuple(1 / n for n in range(1, 17))

# Struck bodies: (frequency ratio, strength) of each mode.
WOOD = ((1, 1), (2.4, 0.45), (4.1, 0.2))
GLASS = ((1, 1), (2, 0.25), (3.01, 0.12), (4.2, 0.05))
METAL = ((1, 1), (1.51, 0.6), (2.32, 0.5), (2.76, 0.4), (4.07, 0.25))


def clock(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def glide(seconds, *pitches):
    """A curve through evenly spaced frequencies, straight to the ear."""
    stops = np.linspace(0, seconds, len(pitches))
    return np.exp(np.interp(clock(seconds), stops, np.log(pitches)))


def wobble(signal, rate, depth):
    """Vibrato on a pitch curve, tremolo on a sound."""
    return signal * (1 + depth * np.sin(2 * np.pi * rate * np.arange(len(signal)) / RATE))


def tone(pitch, timbre=SINE):
    phase = 2 * np.pi * np.cumsum(pitch) / RATE
    return sum(strength * np.sin(n * phase) * (n * pitch < RATE / 2)
               for n, strength in enumerate(timbre, 1))


def hiss(centre, q=1.0, seed=0):
    """Noise through a band-pass filter that follows a pitch curve, about as strong as a tone."""
    noise = np.random.RandomState(seed).standard_normal(len(centre))
    band = low = 0.0
    out = []
    for sample, g in zip(noise.tolist(), np.tan(np.pi * centre / RATE).tolist()):
        passed = (band + g * (sample - low)) / (1 + g * (g + 1 / q))
        band = 2 * passed - band
        low += 2 * g * passed
        out.append(passed)
    return 0.5 * np.array(out) / np.std(out)


def swell(signal, attack=0.005, release=0.03):
    """Fades both ends, so that neither clicks."""
    t = np.arange(len(signal)) / RATE
    return signal * np.minimum(t / attack, 1) * np.minimum(t[::-1] / release, 1)


def decay(signal, fall=40, attack=0.001):
    """Lets a sound die away by `fall` dB over its length."""
    return swell(signal * np.logspace(0, -fall / 20, len(signal)), attack, 0.008)


def mix(*layers):
    """Sums layers, each a signal or a (start time, signal) pair."""
    timed = [layer if isinstance(layer, tuple) else (0, layer) for layer in layers]
    placed = [(round(start * RATE), signal) for start, signal in timed]
    out = np.zeros(max(start + len(signal) for start, signal in placed))
    for start, signal in placed:
        out[start:start + len(signal)] += signal
    return out


def series(interval, signals):
    return mix(*((n * interval, signal) for n, signal in enumerate(signals)))


def echo(signal, delay, feedback=0.3, repeats=2):
    return series(delay, [signal * feedback ** n for n in range(repeats + 1)])


def saturate(signal, drive):
    """Adds overtones, which lets low sounds carry on a phone's speaker."""
    return np.tanh(drive * signal / np.abs(signal).max())


def strike(pitch, seconds, body):
    """A struck object; its higher modes die first."""
    return sum(strength * decay(tone(glide(seconds, pitch * ratio)), 32 + 12 * ratio)
               for ratio, strength in body)


def thump(seconds, high, low):
    return decay(tone(low + (high - low) * np.exp(-6 * clock(seconds) / seconds), ROUND))


def cheep(seconds, *pitches, quaver=0.012):
    """The chicks' voice: a bent whistle with a flutter in the throat."""
    voice = tone(wobble(glide(seconds, *pitches), 34, quaver), (1, 0.2, 0.05))
    return swell(wobble(voice, 95, 0.12), 0.008, seconds * 0.45)


def rubble(seconds, count, low, high, seed):
    """Pebbles that scatter, thinning out."""
    dice = np.random.RandomState(seed)
    return mix(*((seconds * when,
                  (1 - 0.85 * when) * strike(dice.uniform(low, high), 0.04, WOOD))
                 for when in dice.random_sample(count) ** 1.5))
