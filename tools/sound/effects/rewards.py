"""Pick-ups and fanfares, on white keys so that they agree with the home and run tunes."""

import numpy as np

from studio.effect import BIG, PLAIN, SOFT, effect, phrase
from studio.notation import hertz
from studio.sampler import Instrument
from studio.synth import (GLASS, HOLLOW, METAL, ROUND, WOOD, cheep, decay, echo, glide, hiss, mix,
                          rubble, series, strike, swell, thump, tone, wobble)


def _chimes(names, interval, ring):
    return series(interval, [strike(hertz(name), ring, GLASS) for name in names.split()])


@effect("sound_gem", SOFT - 2)
def chick_caught():
    return mix(0.6 * strike(hertz("D6"), 0.07, GLASS), (0.035, strike(hertz("B6"), 0.16, GLASS)))


@effect("sound_gem2", SOFT + 1)
def gem_caught():
    return echo(_chimes("G6 D7 B6 G7", 0.035, 0.26), 0.09, 0.25)


@effect("sound_item", PLAIN)
def power_up():
    notes = [decay(tone(glide(0.11, hertz(name)), HOLLOW), 16) for name in "D5 A5 G5 D6 G6".split()]
    return echo(series(0.055, notes), 0.11)


@effect("sound_grow", PLAIN - 1)
def bubbles():
    return series(0.07, [decay(tone(glide(0.13, low, low * 1.6, low * 2), ROUND), 22, 0.005)
                         for low in map(hertz, ("G4", "B4", "E5"))])


@effect("sound_healing", PLAIN)
def shimmer():
    glow = sum(tone(wobble(glide(1.1, hertz(name)), 6, 0.004)) for name in ("G4", "D5", "B5"))
    return mix(echo(_chimes("G5 B5 D6 E6 A6 B6 D7", 0.075, 0.6), 0.17),
               0.16 * swell(glow, 0.25, 0.7))


@effect("sound_levelup", BIG - 1)
def stage_fanfare():
    return mix(phrase(Instrument.TRUMPET, "D5 G5 A5 G5+B5 B5+D6", 0.09, 0.4, 1.0),
               (0.36, 0.35 * _chimes("G6 B6 D7", 0.04, 0.55)))


@effect("sound_zip5", PLAIN - 3)
def stage_banner_whoosh():
    """Plays under the stage fanfare."""
    sweep = glide(0.32, 500, 1300, 4800)
    return swell(mix(hiss(sweep, 4), 0.3 * wobble(tone(sweep), 45, 0.7)), 0.02, 0.12)


@effect("sound_start", BIG - 1)
def ready_go():
    """Lands on the run tune's first chord."""
    rev = swell(wobble(tone(glide(0.3, 160, 480), HOLLOW), 40, 0.5), 0.01, 0.08)
    return mix(phrase(Instrument.BRASS, "B4 B4 D5 E4+B4+E5+G5", 0.094, 0.3, 0.85), 0.12 * rev,
               (0.3, 0.2 * cheep(0.14, 2000, 3000, 3200)))


@effect("sound_cashreg", PLAIN)
def till():
    drawer = mix(strike(620, 0.06, WOOD), 0.7 * decay(hiss(glide(0.08, 2800), 1.5), 25))
    bell = strike(hertz("C7"), 0.7, METAL) + 0.6 * strike(hertz("E7"), 0.7, GLASS)
    return mix(series(0.055, [drawer, 0.7 * drawer]), (0.12, 0.7 * bell),
               (0.16, 0.25 * rubble(0.25, 9, 3000, 4600, seed=6)))


@effect("sound_key", PLAIN - 1)
def jingle():
    clinks = [strike(pitch, 0.16, METAL) for pitch in (2350, 2950, 2600, 3150)]
    return mix(0.5 * series(0.045, clinks), (0.19, _chimes("A6 E7", 0.05, 0.4)))


@effect("sound_box", PLAIN + 1)
def box_lands():
    bump = mix(thump(0.16, 280, 100), 0.8 * strike(330, 0.13, WOOD))
    return mix(bump, (0.12, 0.5 * bump), (0.2, 0.45 * _chimes("C6 E6 A6 G6 C7", 0.06, 0.45)))


@effect("soun_canOpen", PLAIN)
def can_opens():
    fizz = decay(hiss(glide(0.42, 3800, 6500), 2, seed=7), 30, 0.01)
    return mix(strike(1400, 0.05, METAL), (0.06, decay(tone(glide(0.07, 350, 950)), 20)),
               (0.07, 0.5 * fizz))


@effect("sound_applause", PLAIN)
def applause():
    """Fourteen pairs of hands, each at its own pitch and pace, and a few chicks cheering."""
    dice = np.random.RandomState(8)
    claps = []
    for person in range(14):
        pitch, pace = dice.uniform(800, 2300), dice.uniform(0.15, 0.24)
        for n, start in enumerate(np.arange(person * 0.013, 2.1, pace)):
            clap = decay(hiss(glide(0.06, pitch), 2.2, seed=100 * person + n), 50)
            claps.append((start + dice.uniform(0, 0.025), dice.uniform(0.5, 1) * clap))
    cheers = [(start, 0.22 * cheep(0.2, top * 0.7, top, top * 0.9))
              for start, top in ((0.15, 2900), (0.42, 2400), (0.6, 3200), (1.05, 2700))]
    return swell(echo(mix(*claps, *cheers), 0.037, 0.4), 0.001, 1.2)
