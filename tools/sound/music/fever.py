"""Gold Rush: a headlong galop in D major. A on xylophone, B on brass, A with everybody."""

from studio.notation import accompany, beat, melody
from studio.sampler import Instrument
from studio.track import Track

A_CHORDS = "D | G | D | A7 | D | G E7 | D A7 | D"
A_TUNE = """
    A5:1 B5 A5:2 F#5 A5 D6:4 A5  | B5:1 C#6 B5:2 G5 B5 D6:4 B5 |
    A5:1 B5 A5:2 F#5 D5 F#5 A5 D6 F#6 | E6:2 C#6 A5 C#6 E6:4 r |
    A5:1 B5 A5:2 F#5 A5 D6:4 A5  | B5:1 C#6 B5:2 G5 B5 E6:4 D6:2 B5 |
    A5:2 D6 F#6 D6 E6 C#6 A5 C#6 | D6:2 r A5 r D6:4 r"""

B_CHORDS = "G | A | F#m | Bm | G | A | Bb C | A7"
B_TUNE = """
    B4:6 D5 G5:4 | E5:2 E5 r E5 C#5:4 A4 | A4:6 C#5 F#5:4 | D5:2 D5 r D5 B4:4 F#4 |
    B4:6 D5 G5:4 | A5:2 A5 r A5 E5:4 C#5 | D5:2 F5 Bb5:4 E5:2 G5 C6:4 | A5:8 G5:2 E5 C#5 A4"""


def compose():
    # The game plays this track at full volume and the others at half.
    track = Track(tempo=180, bars=24, loudness=-20)
    xylophone = track.voice(Instrument.XYLOPHONE, -1, pan=0.15)
    lead = track.voice(Instrument.SQUARE_LEAD, -4, pan=-0.15, hold=0.65)
    ocarina = track.voice(Instrument.OCARINA, -5, pan=-0.3, hold=0.8)
    brass = track.voice(Instrument.BRASS, 0, reverb=0.25, hold=0.85)
    bells = track.voice(Instrument.GLOCKENSPIEL, -10, pan=0.5, reverb=0.3)
    piano = track.voice(Instrument.PIANO, -6, pan=-0.35, hold=0.55)
    bass = track.voice(Instrument.SYNTH_BASS, -3, reverb=0, hold=0.7)
    drums = track.voice(Instrument.DRUMS, -1.5, reverb=0.08)

    xylophone.play(melody(A_TUNE), 0, 16)
    lead.play(melody(A_TUNE, -1), 0, 16)
    ocarina.play(melody(A_TUNE), 16)
    brass.play(melody(B_TUNE), 8)
    bells.play(accompany(B_CHORDS, "8:2 5 3 1 8 5 3 1", "E5"), 8)
    for chords, bars in (A_CHORDS, (0, 16)), (B_CHORDS, (8,)):
        piano.play(accompany(chords, "r:2 c r c r c r c", "A3"), *bars)
        bass.play(accompany(chords, "1:2 8 1 8 1 8 1 8", "G1"), *bars)

    drums.play(beat(24, kick="X...X...X...X...", open_hat="..o...o...o...o."), 0)
    drums.play(beat(7, snare="....X.......X...", shaker="xoxoxoxoxoxoxoxo"), 0, 8, 16)
    drums.play(beat(7, block="o.ooo.ooo.ooo.oo", clap="....x.......x..."), 16)
    drums.play(beat(1, snare="x.x.x.x.ooxxxxXX"), 7, 15, 23)
    drums.play(beat(1, crash="x..............."), 0, 8, 12, 16, 20)
    return track
