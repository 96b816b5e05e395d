"""Something Below: slow, brooding rock in D minor. A creeps on bassoon, B looms on guitar."""

from studio.notation import accompany, beat, melody
from studio.sampler import Instrument
from studio.track import Track

A_CHORDS = "Dm | Dm | Bb | A | Dm | Gm | Eb A | Dm"
A_TUNE = """
    D4:2 r F4 r A4:3 G#4:1 A4:4 | F4:2 E4 D4 E4 F4:4 r    |
    D4:2 r F4 r Bb4:3 A4:1 Bb4:4 | A4:2 G4 E4 C#4 A3:4 r  |
    D4:2 r F4 r A4:3 G#4:1 A4:4 | Bb4:2 A4 G4 A4 Bb4:4 D5 |
    Bb4:2 G4 Eb4:4 E4:2 G4 C#4:4 | D4:8 r"""

B_CHORDS = "Gm | Dm | Eb | Dm | Gm | Bb | A | A7"
B_TUNE = """
    D5:8 Bb4:4 G4 | A4:6 F4:2 D4:8   | G4:6 Bb4:2 Eb5:8 | D5:6 A4:10 |
    D5:8 G5:4 D5  | F5:6 D5:2 Bb4:8  | E5:6 F5:2 E5:4 C#5 | A4:12 r:4"""


def compose():
    track = Track(tempo=96, bars=16, loudness=-15.5)
    bassoon = track.voice(Instrument.BASSOON, -0.5, reverb=0.3, hold=0.85)
    music_box = track.voice(Instrument.MUSIC_BOX, -8, pan=0.4, reverb=0.6)
    lead = track.voice(Instrument.OVERDRIVEN_GUITAR, -0.5, pan=0.15, reverb=0.45, hold=0.97)
    chug = track.voice(Instrument.OVERDRIVEN_GUITAR, -5, pan=-0.4, reverb=0.12, hold=0.55)
    strings = track.voice(Instrument.TREMOLO_STRINGS, -10, pan=0.3, reverb=0.5, hold=1)
    organ = track.voice(Instrument.ORGAN, -9, pan=0.35, reverb=0.4, hold=0.98)
    timpani = track.voice(Instrument.TIMPANI, -7, reverb=0.3)
    bass = track.voice(Instrument.FINGERED_BASS, -3, reverb=0)
    drums = track.voice(Instrument.DRUMS, -3, reverb=0.22)

    bassoon.play(melody(A_TUNE, -1), 0)
    music_box.play(melody(A_TUNE, 1), 0)
    lead.play(melody(B_TUNE), 8)
    strings.play(accompany(A_CHORDS, "c:8 c", "A3"), 0)
    organ.play(accompany(B_CHORDS, "c:16", "F3"), 8)

    chug.play(accompany(A_CHORDS, "15:3 15 r:2 15 r:4 15:2", "D2"), 0)
    chug.play(accompany(B_CHORDS, "158:2 15 15 158 15 15 158 15", "D2"), 8)
    bass.play(accompany(A_CHORDS, "1:3 1 r:2 1:6 1:2", "G1"), 0)
    bass.play(accompany(B_CHORDS, "1:2 1 1 1 1 1 8 5", "G1"), 8)
    timpani.play(melody("D2:16 | r | Bb2 | A2:8 r:4 A2:2 A2"), 0)
    timpani.play(melody("A2:8 A2:2 A2 A2:1 A2 A2 A2"), 15)

    drums.play(beat(8, kick="X..x..........x.", snare="........X.......",
                    hat="x.o.x.o.x.o.x.o."), 0)
    drums.play(beat(8, kick="X.....x.X.x.....", snare="....X.......X...",
                    ride="x.o.x.o.x.o.x.o."), 8)
    drums.play(beat(1, tom="..........xx....", low_tom="............XxXx"), 3, 7, 11)
    drums.play(beat(1, crash="x..............."), 0, 8, 12)
    return track
