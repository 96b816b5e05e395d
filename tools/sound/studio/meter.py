"""Measurements of (samples, channels) arrays. Levels are in dB relative to full scale."""

import numpy as np

from . import RATE

# The two K-weighting stages of ITU-R BS.1770, as (numerator, denominator) at 48 kHz.
_K_WEIGHTING = [
    ([1.53512486, -2.69169619, 1.19839281], [1, -1.69065929, 0.73248077]),
    ([1, -2, 1], [1, -1.99004745, 0.99007225]),
]


def decibels(amplitude):
    return 20 * np.log10(np.maximum(amplitude, 1e-9))


def gain(level):
    return 10 ** (level / 20)


def _window_powers(audio, seconds):
    """K-weighted power in a sliding window. Mono counts twice: it plays on both speakers."""
    window = round(seconds * RATE)
    size = 1 << (len(audio) + window).bit_length()
    z = np.exp(2j * np.pi * np.fft.rfftfreq(size, 1 / RATE) / 48000)
    response = np.prod([np.polyval(b, z) / np.polyval(a, z) for b, a in _K_WEIGHTING], axis=0)
    weighted = np.fft.irfft(np.fft.rfft(audio, size, axis=0) * response[:, None], axis=0)
    energy = np.cumsum(np.append(0, 2 * np.mean(weighted ** 2, axis=1)))
    return (energy[window:] - energy[:-window])[:len(audio):64] / window


def _lufs(power):
    return 10 * np.log10(power) - 0.691


def loudness(audio):
    """Integrated loudness in LUFS. Gated, so a part that rests is judged by what it plays."""
    powers = _window_powers(audio, 0.4)
    return _lufs(powers[powers > powers.mean() / 10].mean())


def burst_loudness(audio):
    """Loudness of the loudest tenth of a second: most effects are too short to integrate."""
    return _lufs(_window_powers(audio, 0.1).max())


def peak(audio):
    return decibels(np.abs(audio).max())


def leading_silence(audio):
    """Seconds until the sound comes within 30 dB of its peak."""
    level = np.abs(audio).max(axis=1)
    return np.argmax(level > level.max() * gain(-30)) / RATE


def loop_step(audio):
    """The jump from last sample to first, and the largest step in the 5 ms on either side."""
    reach = RATE // 200
    nearby = max(np.abs(np.diff(side, axis=0)).max() for side in (audio[:reach], audio[-reach:]))
    return np.abs(audio[0] - audio[-1]).max(), nearby
