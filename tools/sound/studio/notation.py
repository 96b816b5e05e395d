"""The text notation of the scores; see the README. Times are in steps, sixteen to a bar."""

import re
from typing import NamedTuple

BAR = 16

_SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11, "#": 1, "b": -1}
_CHORDS = {"": (4, 7, 12), "m": (3, 7, 12), "7": (4, 7, 10), "m7": (3, 7, 10)}
_DRUM_VELOCITIES = {"X": 116, "x": 92, "o": 62}
_DRUM_KEYS = {
    "kick": 36, "rim": 37, "snare": 38, "clap": 39, "hat": 42, "low_tom": 43, "open_hat": 46,
    "tom": 47, "crash": 49, "ride": 51, "tambourine": 54, "cowbell": 56, "shaker": 70,
    "block": 76, "low_block": 77,
}


class Note(NamedTuple):
    start: float
    length: float
    key: int
    velocity: int


def key_of(name):
    """The MIDI key of a name such as "F#4"."""
    return sum(_SEMITONES[sign] for sign in name[:-1]) + 12 * (int(name[-1]) + 1)


def hertz(name):
    return 440 * 2 ** ((key_of(name) - 69) / 12)


def _sounds(text):
    """Yields (start, length, name) for everything but the rests, and checks the bar lengths."""
    step, length = 0, 4
    for number, bar in enumerate(text.split("|"), 1):
        for token in bar.split():
            name, _, new_length = token.partition(":")
            length = int(new_length or length)
            if name != "r":
                yield step, length, name
            step += length
        if step != number * BAR:
            raise ValueError(f"bar {number} is not {BAR} steps long: {bar.strip()}")


def _accent(step):
    return 104 if step % 8 == 0 else 98 if step % 4 == 0 else 91


def melody(text, octave=0):
    return [Note(start, length, key_of(name) + 12 * octave, _accent(start))
            for start, length, name in _sounds(text)]


def _chord_keys(symbol, degrees, lowest):
    root_name, kind = re.fullmatch(r"([A-G][#b]?)(.*)", symbol).groups()
    root = lowest + (key_of(root_name + "0") - lowest) % 12
    third, fifth, top = (root + interval for interval in _CHORDS[kind])
    if degrees == "c":  # the inversion just above `lowest`, so that the voices barely move
        return sorted({lowest + (key - lowest) % 12 for key in (root, third, fifth, top)})
    return [{"1": root, "3": third, "5": fifth, "8": root + 12}[degree] for degree in degrees]


def accompany(chords, pattern, lowest):
    """Plays a one-bar pattern of chord degrees over each bar of `chords`."""
    notes = []
    for number, bar in enumerate(chords.split("|")):
        symbols = bar.split()
        for start, length, degrees in _sounds(pattern):
            symbol = symbols[start * len(symbols) // BAR]
            notes += [Note(number * BAR + start, length, key, _accent(start))
                      for key in _chord_keys(symbol, degrees, key_of(lowest))]
    return notes


def beat(bars, **grids):
    """Repeats a one-bar grid for each named drum."""
    return [Note(bar * BAR + step, 2, _DRUM_KEYS[drum], _DRUM_VELOCITIES[mark])
            for bar in range(bars) for drum, grid in grids.items()
            for step, mark in enumerate(grid) if mark != "."]
