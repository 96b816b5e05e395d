"""Arranges and mixes a music loop. Every stage wraps around the end, so the loop has no seam."""

from dataclasses import dataclass, field

import numpy as np

from . import RATE, meter, sampler
from .notation import BAR

CEILING = -2.0  # dB; leaves room for the encoder's overshoot
REVERB_SECONDS = 1.3


@dataclass
class Voice:
    instrument: sampler.Instrument
    level: float  # loudness against the other voices, in LU; the lead is 0
    pan: float = 0.0
    reverb: float = 0.2
    hold: float = 0.9  # the share of its length for which a note is held
    notes: list = field(default_factory=list)

    def play(self, notes, *bars):
        """Adds the notes once at each of the given bars, counted from 0."""
        self.notes += [note._replace(start=note.start + bar * BAR)
                       for bar in bars for note in notes]


class Track:
    def __init__(self, tempo, bars, loudness, swing=0.5):
        """`swing` is where in a beat its second eighth falls."""
        self.loudness = loudness
        self._beat = 60 / tempo
        self._length = round(bars * 4 * self._beat * RATE)
        self._swing = swing
        self._voices = []

    def voice(self, instrument, level, **settings):
        self._voices.append(Voice(instrument, level, **settings))
        return self._voices[-1]

    def render(self):
        dry, send = np.zeros((2, self._length, 2))
        for voice in self._voices:
            stem = self._stem(voice)
            dry += stem
            send += stem * voice.reverb
        audio = _mix_down(dry, send)
        for _ in range(2):  # limiting costs a little loudness; the second pass wins it back
            audio = _limit(audio * meter.gain(self.loudness - meter.loudness(audio)))
        return audio

    def _seconds(self, step):
        beats, within = divmod(step, 4)
        return (beats + np.interp(within, [0, 2, 4], [0, self._swing, 1])) * self._beat

    def _stem(self, voice):
        dice = np.random.RandomState(len(voice.notes))
        notes = []
        for step, steps, key, velocity in voice.notes:
            start = self._seconds(step)
            length = (self._seconds(step + steps) - start) * voice.hold
            notes.append((start, length, key, velocity + dice.randint(-4, 5)))
        stem = _fold(sampler.play(voice.instrument, notes), self._length)
        stem /= stem.std(axis=0)  # some of the font's instruments lean to one side
        stem *= np.sqrt([1 - voice.pan, 1 + voice.pan])
        return stem * meter.gain(voice.level - meter.loudness(stem))


def _fold(audio, length):
    """Lays whatever rings on past the end over the start."""
    return np.pad(audio, ((0, -len(audio) % length), (0, 0))).reshape(-1, length, 2).sum(axis=0)


def _mix_down(dry, send):
    """Adds the room by circular convolution, and cuts the rumble no phone can play."""
    length = len(dry)
    t = np.arange(round(REVERB_SECONDS * RATE))[:, None] / RATE
    room = np.random.RandomState(0).standard_normal((len(t), 2))
    room *= meter.gain(-60 * t / REVERB_SECONDS) * (t > 0.018)
    room /= np.linalg.norm(room, axis=0)

    hertz = np.fft.rfftfreq(length, 1 / RATE)[:, None]
    damping = hertz / np.hypot(hertz, 250) / np.hypot(1, hertz / 4500)
    wet = np.fft.rfft(send, axis=0) * np.fft.rfft(room, length, axis=0) * damping
    low_cut = hertz ** 2 / np.hypot(hertz ** 2, 45 ** 2)
    return np.fft.irfft((np.fft.rfft(dry, axis=0) + wet) * low_cut, length, axis=0)


def _limit(audio):
    """Ducks smoothly around each peak that would pass the ceiling."""
    cut = np.maximum(meter.decibels(np.abs(audio).max(axis=1)) - CEILING, 0)
    shifts = [1 << n for n in range(9)]  # they add up to about 12 ms
    for shift in shifts:
        cut = np.maximum(cut, np.roll(cut, shift))
    for shift in shifts:
        cut = (cut + np.roll(cut, -shift)) / 2
    return audio * meter.gain(-cut)[:, None]
