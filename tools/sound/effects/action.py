"""Drilling, falling blocks, meteors and the pet's changes of size."""

from studio.effect import BIG, PLAIN, SOFT, SWARM, effect
from studio.notation import hertz
from studio.synth import (BUZZ, HOLLOW, METAL, ROUND, WOOD, decay, glide, hiss, mix, rubble,
                          saturate, series, strike, swell, thump, tone, wobble)


def _blast(seconds, high, low, seed):
    roar = decay(hiss(glide(seconds, high, (high * low) ** 0.5 / 1.5, low), 1.2, seed))
    return saturate(mix(roar, thump(seconds * 0.8, 190, 55)), 2.5)


@effect("sound_knock", SOFT - 1)
def knock():
    """A peck, and a block that lands."""
    return mix(strike(480, 0.08, WOOD), 0.6 * thump(0.09, 260, 140),
               0.3 * decay(hiss(glide(0.02, 2200))))


@effect("sound_hit2", SOFT)
def power_drill():
    motor = wobble(tone(glide(0.15, 210, 330, 290), BUZZ), 55, 0.6)
    return mix(decay(motor, 14), 0.4 * decay(hiss(glide(0.13, 2600, 1500), 2), 20),
               0.4 * strike(1250, 0.07, METAL))


@effect("sound_jumphit", SOFT + 1, volume=0.5)
def crumble():
    return mix(thump(0.11, 420, 130), 0.7 * decay(hiss(glide(0.16, 1900, 600), seed=1)),
               (0.02, 0.4 * rubble(0.16, 8, 600, 1600, seed=1)))


@effect("sound_attack", BIG - 1)
def bonk():
    spring = tone(wobble(glide(0.32, 620, 330, 240), 21, 0.1), HOLLOW)
    blow = mix(thump(0.14, 380, 90), decay(hiss(glide(0.07, 2600, 900), seed=2)))
    return mix(saturate(blow, 2), (0.02, 0.7 * decay(spring, 26)))


@effect("sound_jump", PLAIN - 1)
def boing():
    return decay(tone(wobble(glide(0.22, 240, 520, 700, 780), 26, 0.05), ROUND), 20, 0.004)


@effect("sound_alert", SOFT + 1)
def falling_blocks_warning():
    """Comes before every wave of blocks, so it must not nag."""
    beep = swell(tone(glide(0.075, hertz("A5"), hertz("B5"), hertz("B5")), HOLLOW[:5]))
    return series(0.11, [beep, beep])


@effect("sound_boom", BIG + 1)
def cave_in():
    return mix(_blast(1.6, 1700, 90, seed=3), (0.15, 0.16 * rubble(1.0, 26, 300, 1100, seed=3)))


@effect("sound_meteor", PLAIN - 2)
def meteor_falls():
    whistle = tone(wobble(glide(0.8, 1900, 1300, 560), 11, 0.012))
    wind = wobble(hiss(glide(0.8, 2600, 450), 2.5), 17, 0.25)
    return swell(mix(0.7 * whistle, wind), 0.03, 0.4)


@effect("sound_meteor_hit", PLAIN - 2)
def meteor_lands():
    """Played once for each block the meteor takes with it."""
    return mix(_blast(0.42, 2400, 240, seed=4), (0.04, 0.25 * rubble(0.26, 9, 500, 1500, seed=4)))


@effect("sound_giant", BIG)  # asked for at volume 2, which the mixer clamps to 1
def swell_up():
    """Three gulps of air and a stomp, in step with the pet's half second of growth."""
    gulps = [swell(tone(wobble(glide(0.15, low, low * 1.9), 28, 0.04), BUZZ[:7]))
             for low in (130, 175, 235)]
    return mix(0.5 * series(0.14, gulps), (0.44, _blast(0.5, 900, 120, seed=5)))


@effect("sound_small", PLAIN - 1)
def deflate():
    slides = [swell(tone(glide(0.11, high, high * 0.55), ROUND)) for high in (1500, 1150, 880)]
    return mix(series(0.1, slides), (0.32, 0.7 * decay(tone(glide(0.06, 600, 1300)), 24)))


@effect("sound_coin", SWARM)
def chick_pops_out():
    return mix(decay(tone(glide(0.05, 650, 1500), ROUND), 14, 0.003),
               (0.035, 0.7 * decay(tone(glide(0.09, hertz("G6"))))))
