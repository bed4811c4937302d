"""Images are float arrays [row, column, RGBA] from 0 to 1, top row first, with straight alpha."""

import struct
import zlib
from pathlib import Path

import numpy as np

from .mesh import rgba


def filled(width, height, color="#00000000"):
    return np.tile(np.float32(rgba(color)), (height, width, 1))


def over(top, bottom):
    """Lays one image over another of the same size."""
    below = bottom[..., 3:] * (1 - top[..., 3:])
    alpha = top[..., 3:] + below
    return np.concatenate([(top[..., :3] * top[..., 3:] + bottom[..., :3] * below) / np.maximum(alpha, 1e-6), alpha],
                          -1)


def shrunk(image, factor):
    """Averages squares of factor by factor pixels."""
    weighted = image * image[..., 3:]
    weighted[..., 3] = image[..., 3]
    total = sum(weighted[row::factor, column::factor] for row in range(factor) for column in range(factor))
    total[..., :3] /= np.maximum(total[..., 3:], 1e-6)
    total[..., 3] /= factor * factor
    return total


def contact_sheet(images, columns, background="#3a4048"):
    """Equally sized images in a grid."""
    height, width = images[0].shape[:2]
    cells = [*images] + [filled(width, height)] * (-len(images) % columns)
    sheet = np.vstack([np.hstack(cells[start:start + columns]) for start in range(0, len(cells), columns)])
    return over(sheet, filled(sheet.shape[1], sheet.shape[0], background))


def write_png(path, image):
    pixels = np.uint8(np.clip(image, 0, 1) * 255 + 0.5)
    height, width, channels = pixels.shape
    rows = pixels.reshape(height, -1)
    # Filter 2 stores each row as its difference from the one above.
    filtered = np.hstack([np.full((height, 1), 2, np.uint8), np.diff(rows, axis=0, prepend=np.uint8(0))])
    header = struct.pack(">IIBBBBB", width, height, 8, {3: 2, 4: 6}[channels], 0, 0, 0)
    chunks = [b"IHDR" + header, b"IDAT" + zlib.compress(filtered.tobytes(), 4), b"IEND"]
    path = Path(path)
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(b"\x89PNG\r\n\x1a\n" + b"".join(
        struct.pack(">I", len(chunk) - 4) + chunk + struct.pack(">I", zlib.crc32(chunk)) for chunk in chunks))
