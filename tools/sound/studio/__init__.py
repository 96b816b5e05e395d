"""Synthesis, notation, mixing and metering, shared by the scores and the effect recipes."""

from pathlib import Path

RATE = 44100
SOUND_DIR = Path(__file__).resolve().parents[3] / "assets" / "sound"
