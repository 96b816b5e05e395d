"""The chicks' voices. A chick that dies sounds surprised, never hurt."""

from studio.effect import PLAIN, SOFT, effect
from studio.synth import cheep, decay, glide, hiss, mix, series, thump

# The pet asks for volume 1.5, which the mixer clamps to 1; a loose chick plays these at 0.45.
DIE = PLAIN


def _feathers():
    return 0.25 * decay(hiss(glide(0.12, 1800, 700)), attack=0.004)


@effect("sound_chick", SOFT + 2)
def chirp():
    """Heard on every jump."""
    return mix(0.7 * cheep(0.045, 1900, 2800), (0.055, cheep(0.1, 2300, 3300, 3100, 2300)))


@effect("sound_die1", DIE)
def long_sigh():
    return mix(_feathers(), cheep(0.36, 2000, 3100, 2700, 2100, 1600, 1200))


@effect("sound_die2", DIE)
def uh_oh():
    return mix(_feathers(), cheep(0.1, 2200, 2900, 2700), (0.15, cheep(0.22, 1900, 2150, 1450)))


@effect("sound_die3", DIE)
def tumble():
    peeps = [cheep(0.08, 0.8 * top, top, 0.75 * top) for top in (3100, 2650, 2250, 1850)]
    return mix(_feathers(), series(0.085, peeps))


@effect("sound_die4", DIE)
def dizzy():
    return mix(_feathers(), cheep(0.4, 2700, 2200, 2600, 1800, 2150, 1400, 1600, quaver=0.05))


@effect("sound_die5", DIE)
def squeak_and_plop():
    return mix(_feathers(), cheep(0.16, 1500, 2100, 3300), (0.19, thump(0.12, 900, 280)),
               (0.27, 0.5 * cheep(0.08, 2100, 1600)))
