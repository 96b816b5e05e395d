"""Turns a recipe into a finished effect: trimmed, faded and levelled."""

from typing import Callable, NamedTuple

import numpy as np

from . import meter, sampler, synth
from .notation import key_of

# Loudness as heard in the game (meter.burst_loudness). Music is heard at about -21.
SWARM = -28  # a dozen may start on the same frame, and their peaks add up
SOFT = -23  # heard several times a second
PLAIN = -18
BIG = -15

CEILING = -3.0  # dB


class Effect(NamedTuple):
    recipe: Callable
    loudness: float

    def render(self):
        signal = self.recipe()
        audible = np.flatnonzero(np.abs(signal) > np.abs(signal).max() * meter.gain(-50))
        audio = synth.swell(signal[audible[0]:audible[-1]], 0.0005, 0.01)[:, None]
        boost = min(self.loudness - meter.burst_loudness(audio), CEILING - meter.peak(audio))
        return audio * meter.gain(boost)


EFFECTS = {}


def effect(name, heard, volume=1.0):
    """Registers a recipe, levelled to be as loud as `heard` when the game plays it at `volume`."""
    def register(recipe):
        EFFECTS[name] = Effect(recipe, heard - meter.decibels(volume))
        return recipe
    return register


def phrase(instrument, text, interval, last, seconds):
    """Evenly spaced notes or chords ("C5+E5") on the sound font, faded out by `seconds`.

    The final one is held for `last` seconds.
    """
    chords = text.split()
    notes = [(n * interval, last if n == len(chords) - 1 else interval * 0.8, key_of(name), 112)
             for n, chord in enumerate(chords) for name in chord.split("+")]
    signal = sampler.play(instrument, notes).mean(axis=1)[:len(synth.clock(seconds))]
    return synth.swell(signal / np.abs(signal).max(), 0.001, seconds * 0.4)
