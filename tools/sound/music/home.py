"""Sunny Side Up: a swung stroll in C major. A on marimba, B on clarinet, A again on ocarina."""

from studio.notation import accompany, beat, melody
from studio.sampler import Instrument
from studio.track import Track

A_CHORDS = "C | Am | F | G | C E7 | Am F | Dm G7 | C"
A_TUNE = """
    E5:2 G5 r G5 A5 G5 E5:4   | C5:2 E5 r E5 G5 E5 C5:4  |
    A4:2 C5 F5 A5:4 G5:2 F5 E5 | D5:4 G5:2 D5:6 r:4      |
    E5:2 G5 r G5 G#5 B5 G#5:4 | A5:2 C6 r A5 F5 A5 F5:4  |
    D5:2 F5 A5:4 G5:2 F5 D5 B4 | C5:4 G4:2 C5:6 r:4"""
A_COUNTER = """
    E4:8 G4 | A4 E4 | F4 A4 | B4:4 A4 G4 F4 | E4:8 D4 | C4 A4 | F4 D4 | E4:8 r"""
A_ANSWERS = "r:16 | r | r | r:10 G5:2 A5 B5 | C6:4 r:12 | r:16 | r | r:10 G5:2 E6 C6"

B_CHORDS = "F | G | Em | Am | Dm | Em | F D7 | G7"
B_TUNE = """
    A5:6 G5:2 F5:4 A5 | B5:6 A5:2 G5:4 D5 | G5:6 F5:2 E5:4 G5 | C6:4 B5:2 A5:6 r:4 |
    F5:6 E5:2 D5:4 F5 | G5:6 F5:2 E5:4 G5 | A5:4 C6 A5 F#5    | G5:2 r G5 r G5 F5 E5 D5"""


def compose():
    track = Track(tempo=120, bars=24, loudness=-15.5, swing=0.62)
    marimba = track.voice(Instrument.MARIMBA, 0, pan=-0.1)
    ocarina = track.voice(Instrument.OCARINA, -2.5, pan=0.15, reverb=0.3, hold=0.75)
    clarinet = track.voice(Instrument.CLARINET, -0.5, pan=0.1, reverb=0.3)
    bells = track.voice(Instrument.GLOCKENSPIEL, -9, pan=0.45, reverb=0.35)
    bassoon = track.voice(Instrument.BASSOON, -9, pan=-0.35)
    plucks = track.voice(Instrument.PIZZICATO, -8, pan=-0.45, reverb=0.3)
    guitar = track.voice(Instrument.NYLON_GUITAR, -6, pan=0.35, hold=0.6)
    bass = track.voice(Instrument.UPRIGHT_BASS, -3, reverb=0.03, hold=0.8)
    drums = track.voice(Instrument.DRUMS, -6, reverb=0.1)

    marimba.play(melody(A_TUNE), 0)
    clarinet.play(melody(B_TUNE), 8)
    ocarina.play(melody(A_TUNE), 16)
    marimba.play([note._replace(velocity=76) for note in melody(A_TUNE, -1)], 16)
    bells.play(melody(A_ANSWERS), 0, 16)
    bassoon.play(melody(A_COUNTER, -1), 16)
    plucks.play(accompany(B_CHORDS, "1:2 5 8 5 3 5 8 5", "F3"), 8)

    guitar.play(accompany(A_CHORDS, "r:4 c:2 c r:4 c", "G3"), 0, 16)
    guitar.play(accompany(B_CHORDS, "r:4 c r c", "G3"), 8)
    bass.play(accompany(A_CHORDS, "1:4 r:2 5 1:4 5", "A1"), 0, 16)
    bass.play(accompany(B_CHORDS, "1:4 3 1 5", "A1"), 8)

    drums.play(beat(24, kick="x.......x.......", shaker="x.o.x.o.x.o.x.o."), 0)
    drums.play(beat(16, rim="....x.......x..."), 0)
    drums.play(beat(8, ride="o...o.o.o...o.o."), 8)
    drums.play(beat(8, clap="....x.......x...", tambourine="....o.......o..."), 16)
    drums.play(beat(1, block="........x.x.....", low_block="............x.x."), 3, 7, 15, 19, 23)
    return track
