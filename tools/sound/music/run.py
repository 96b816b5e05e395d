"""Down We Go: a driving tune in E minor. A, A with brass, a soaring B, then a break that builds."""

from studio.notation import accompany, beat, melody
from studio.sampler import Instrument
from studio.track import Track

A_CHORDS = "Em | C | G | D | Em | C | Am B7 | Em"
A_TUNE = """
    E5:3 E5 G5:2 B5:4 A5:2 G5    | E5:3 E5 G5:2 C6:4 B5:2 G5 |
    D5:3 D5 G5:2 B5 A5 G5 B5     | A5:6 F#5:2 D5:4 r:2 D5    |
    E5:3 E5 G5:2 B5:4 A5:2 G5    | E5:3 E5 G5:2 C6:4 D6:2 E6 |
    C6:2 B5 A5 C6 B5 A5 F#5 D#5  | E5:3 G5 E5:6 r:4"""

B_CHORDS = "C | D | Bm | Em | C | D | G | B7"
B_TUNE = """
    E5:6 G5 C6:4 | A5:6 F#5 D5:4 | D5:6 F#5 B5:4 | G5:4 A5:2 G5:4 F#5:2 E5:4 |
    E5:6 G5 C6:4 | D6:6 C6 A5:4  | B5:6 G5 D6:4  | B5:8 A5:2 G5 F#5:4"""

BREAK_CHORDS = "Am | Em | Am | Em | C | D | B7 | B7"
BREAK_CALL = """
    A4:2 C5 E5 A5 r E5 G5 A5  | r:16 | A4:2 C5 E5 A5 r E5 G5 A5 | r:16 |
    C5:2 E5 G5 C6 r G5 E5 G5  | D5:2 F#5 A5 D6 r A5 F#5 A5 |
    B5:3 B5 B5:2 A5:3 A5 A5:2 | F#5:2 D#5 B4 r r:8"""
BREAK_ANSWER = "r:16 | B4:3 G4 E4:2 r G4 E4:4 | r:16 | B4:3 D5 E5:2 r D5 B4:4"


def compose():
    track = Track(tempo=160, bars=32, loudness=-15)
    lead = track.voice(Instrument.SQUARE_LEAD, -1, hold=0.72)
    trumpet = track.voice(Instrument.TRUMPET, 0, reverb=0.3)
    xylophone = track.voice(Instrument.XYLOPHONE, -4, pan=0.25)
    marimba = track.voice(Instrument.MARIMBA, -8, pan=-0.45)
    brass = track.voice(Instrument.BRASS, -6, pan=-0.25, hold=0.75)
    guitar = track.voice(Instrument.CLEAN_GUITAR, -8, pan=0.45, hold=0.5)
    strings = track.voice(Instrument.STRINGS, -9, reverb=0.35, hold=1)
    bass = track.voice(Instrument.PICKED_BASS, -2, reverb=0, hold=0.75)
    drums = track.voice(Instrument.DRUMS, -2, reverb=0.08)

    lead.play(melody(A_TUNE), 0, 8)
    xylophone.play(melody(A_TUNE), 8)
    trumpet.play(melody(B_TUNE, -1), 16)
    lead.play([note._replace(velocity=72) for note in melody(B_TUNE)], 16)
    xylophone.play(melody(BREAK_CALL), 24)
    lead.play(melody(BREAK_CALL, -1), 24)
    brass.play(melody(BREAK_ANSWER), 24)
    brass.play(accompany("C | D | B7 | B7", "c:3 c r:10", "A3"), 28)

    brass.play(accompany(A_CHORDS, "c:2 r:4 c:2 r:8", "G3"), 8)
    marimba.play(accompany(B_CHORDS, "1:1 5 8 5 3 5 8 5 1 5 8 5 3 5 8 5", "B3"), 16)
    strings.play(accompany(f"{B_CHORDS} | {BREAK_CHORDS}", "c:16", "G3"), 16)
    for chords, bars in (A_CHORDS, (0, 8)), (B_CHORDS, (16,)), (BREAK_CHORDS, (24,)):
        guitar.play(accompany(chords, "r:2 c r c r c r c", "B3"), *bars)
        bass.play(accompany(chords, "1:2 1 8 1 1 8 1 5", "A1"), *bars)

    drums.play(beat(32, kick="X.....x.X......."), 0)
    drums.play(beat(7, snare="....X.......X...", hat="x.o.x.o.x.o.x.o."), 0, 8)
    drums.play(beat(7, snare="....X.......X...", open_hat="..o...o...o...o."), 16)
    drums.play(beat(15, tambourine="o.o.x.o.o.o.x.o."), 8)
    drums.play(beat(6, clap="....X.......X...", cowbell="o..o..o...o.o..."), 24)
    drums.play(beat(1, snare="o.o.o.o.x.x.x.x."), 30)
    drums.play(beat(1, snare="....X...xx......", tom="..........xx....",
                    low_tom="............X.x."), 7, 15, 23, 31)
    drums.play(beat(1, crash="x..............."), 0, 8, 16, 24)
    return track
