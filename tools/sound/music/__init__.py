"""The scores, by sound name."""

from . import fever, home, intro, run

TRACKS = {
    "sound_bgm": run.compose(),
    "sound_bgm_fever": fever.compose(),
    "sound_bgm_happy": home.compose(),
    "sound_rock": intro.compose(),
}
