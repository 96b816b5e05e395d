"""Buttons, carousels and refusals."""

from studio.effect import PLAIN, SOFT, effect
from studio.synth import (HOLLOW, METAL, ROUND, WOOD, decay, glide, hiss, mix, strike, swell,
                          thump, tone)


@effect("sound_btn2", SOFT - 1, volume=0.66)
def button_pressed():
    return decay(tone(glide(0.06, 620, 440), ROUND), 26, 0.002)


@effect("sound_btn1", SOFT + 1, volume=0.66)
def button_released():
    return decay(tone(glide(0.09, 600, 1000, 1080), ROUND), 28, 0.002)


@effect("sound_s1", SOFT - 2)
def carousel_tick():
    return mix(strike(1320, 0.05, WOOD), 0.25 * decay(hiss(glide(0.015, 4000))))


@effect("sound_hit", PLAIN)
def drill_equipped():
    return mix(thump(0.1, 420, 160), 0.5 * decay(hiss(glide(0.04, 3000))),
               (0.045, 0.7 * strike(990, 0.3, METAL)))


@effect("sound_cannot", PLAIN - 1)
def refusal():
    def grumble(seconds, *pitches):
        return swell(tone(glide(seconds, *pitches), HOLLOW)
                     + 0.5 * tone(1.02 * glide(seconds, *pitches), ROUND))

    return mix(grumble(0.1, 330, 311), (0.13, grumble(0.19, 262, 247, 220)))
