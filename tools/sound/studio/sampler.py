"""Plays notes on the General MIDI sound font, through FluidSynth."""

import struct
import subprocess
import tempfile
from enum import IntEnum
from pathlib import Path

import numpy as np

from . import RATE

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
RING_OUT = 4  # seconds rendered after the last note
TICKS_PER_SECOND = 1000


class Instrument(IntEnum):
    DRUMS = -1
    PIANO = 1
    GLOCKENSPIEL = 9
    MUSIC_BOX = 10
    MARIMBA = 12
    XYLOPHONE = 13
    ORGAN = 16
    NYLON_GUITAR = 24
    CLEAN_GUITAR = 27
    OVERDRIVEN_GUITAR = 29
    UPRIGHT_BASS = 32
    FINGERED_BASS = 33
    PICKED_BASS = 34
    SYNTH_BASS = 38
    TREMOLO_STRINGS = 44
    PIZZICATO = 45
    TIMPANI = 47
    STRINGS = 48
    TRUMPET = 56
    BRASS = 61
    BASSOON = 70
    CLARINET = 71
    OCARINA = 79
    SQUARE_LEAD = 80


def _variable_length(number):
    groups = [number & 0x7F]
    while number := number >> 7:
        groups.insert(0, number & 0x7F | 0x80)
    return bytes(groups)


def _midi_file(instrument, notes):
    channel, program = (9, 0) if instrument == Instrument.DRUMS else (0, instrument)
    events = []
    for start, length, key, velocity in notes:
        events.append((start, bytes([0x90 | channel, key, velocity])))
        events.append((start + length, bytes([0x80 | channel, key, 0])))
    events.append((max(events)[0] + RING_OUT, b"\xff\x2f\x00"))

    track, now = bytearray([0, 0xC0 | channel, program]), 0
    for tick, message in sorted((round(t * TICKS_PER_SECOND), message) for t, message in events):
        track += _variable_length(tick - now) + message
        now = tick
    ticks_per_beat = TICKS_PER_SECOND // 2  # a file without a tempo plays two beats a second
    header = struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, ticks_per_beat, b"MTrk", len(track))
    return header + track


def play(instrument, notes):
    """Dry stereo audio of notes timed in seconds."""
    with tempfile.TemporaryDirectory() as folder:
        midi, raw = Path(folder, "notes.mid"), Path(folder, "audio.raw")
        midi.write_bytes(_midi_file(instrument, notes))
        subprocess.run(["fluidsynth", "-niq", "--reverb=0", "--chorus=0", f"--sample-rate={RATE}",
                        "-o", "synth.dynamic-sample-loading=1", "-T", "raw", "-O", "float",
                        "-F", raw, SOUND_FONT, midi], check=True, capture_output=True)
        return np.fromfile(raw, np.float32).reshape(-1, 2).astype(float)
