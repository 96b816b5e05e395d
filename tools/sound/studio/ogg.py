"""Ogg Vorbis files as float arrays of shape (samples, channels)."""

import io
import subprocess
import wave
import zlib

import numpy as np

from . import RATE

FULL_SCALE = 32767


def write(path, audio):
    pcm = np.round(np.clip(audio, -1, 1) * FULL_SCALE).astype("<i2")
    serial = zlib.crc32(path.stem.encode()) >> 1  # the default is random, and would alter the file
    subprocess.run(["oggenc", "--quiet", "--quality=5", f"--serial={serial}", "--raw",
                    f"--raw-rate={RATE}", f"--raw-chan={audio.shape[1]}", f"--output={path}", "-"],
                   input=pcm.tobytes(), check=True)


def read(path):
    decoded = subprocess.run(["oggdec", "--quiet", "--output=-", path],
                             capture_output=True, check=True).stdout
    with wave.open(io.BytesIO(decoded)) as wav:
        if wav.getframerate() != RATE:
            raise ValueError(f"{path} is not sampled at {RATE} Hz")
        pcm = np.frombuffer(wav.readframes(wav.getnframes()), "<i2")
        return pcm.reshape(-1, wav.getnchannels()) / FULL_SCALE
