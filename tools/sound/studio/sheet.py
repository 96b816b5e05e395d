"""Contact sheets of spectrograms, as PNG."""

import struct
import zlib

import numpy as np

from . import RATE, meter

HEIGHT = 200
WAVE_HEIGHT = 40
_PALETTE = np.array([(8, 4, 20), (70, 20, 110), (205, 60, 80), (255, 177, 59), (255, 255, 230)])


def tile(audio, seconds, width, window):
    """The first `seconds` from 50 Hz to 16 kHz on a log scale, above the peak envelope."""
    mono = np.pad(audio.mean(axis=1), (window // 2, round(seconds * RATE) + window))
    starts = np.linspace(0, seconds * RATE, width).astype(int)
    frames = mono[starts[:, None] + np.arange(window)] * np.hanning(window)
    spectra = np.abs(np.fft.rfft(frames, 8192)) * 4 / window
    rows = (np.geomspace(16000, 50, HEIGHT) * 8192 / RATE).astype(int)
    spectrogram = (meter.decibels(spectra[:, rows].T) + 80) / 70
    envelope = np.linspace(1, 0.001, WAVE_HEIGHT)[:, None] < np.abs(frames).max(axis=1)
    return np.pad(np.vstack([spectrogram, 0.75 * envelope]), 2, constant_values=0.3)


def write(path, tiles, columns):
    tiles = tiles + [np.zeros_like(tiles[0])] * (-len(tiles) % columns)
    image = np.block([tiles[n:n + columns] for n in range(0, len(tiles), columns)])
    stops = np.linspace(0, 1, len(_PALETTE))
    pixels = np.dstack([np.interp(image, stops, shade) for shade in _PALETTE.T]).astype(np.uint8)

    def chunk(kind, data):
        checksum = zlib.crc32(kind + data)
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", checksum)

    header = struct.pack(">IIBBBBB", image.shape[1], image.shape[0], 8, 2, 0, 0, 0)
    rows = zlib.compress(b"".join(b"\0" + row.tobytes() for row in pixels))
    path.write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", rows)
                     + chunk(b"IEND", b""))
