#!/usr/bin/env python3
"""convert_svg.py DRAWING.svg OUTPUT.bmp|ico|cur

A bitmap has the drawing's own size and premultiplied alpha, as AlphaBlend wants it. An icon has several
sizes. A cursor has the drawing's size and the hot spot of its data-hotspot="x y" attribute.
"""
import os
import struct
import subprocess
import sys
import zlib

ICON_SIZES = (16, 20, 24, 32, 48, 64)


def paeth(left, above, corner):
    return min((left, above, corner), key=lambda value: abs(left + above - corner - value))


PNG_PREDICTORS = {
    1: lambda left, above, corner: left,
    2: lambda left, above, corner: above,
    3: lambda left, above, corner: (left + above) // 2,
    4: paeth,
}


def decode_png(png):
    """The rows of an 8-bit RGB or RGBA picture, from the top, as lists of (r, g, b, a)."""
    width, height, depth, colour_type = struct.unpack_from(">IIBB", png, 16)
    if depth != 8 or colour_type not in (2, 6):
        sys.exit("rsvg-convert wrote an unexpected kind of PNG")
    packed, position = b"", 8
    while position < len(png):
        length, kind = struct.unpack_from(">I4s", png, position)
        if kind == b"IDAT":
            packed += png[position + 8 : position + 8 + length]
        position += length + 12

    data = zlib.decompress(packed)
    step = 4 if colour_type == 6 else 3
    stride = width * step + 1
    rows, above = [], bytes(step + width * step)
    for start in range(0, height * stride, stride):
        line = bytearray(step) + data[start + 1 : start + stride]
        if predict := PNG_PREDICTORS.get(data[start]):
            for i in range(step, len(line)):
                line[i] = (line[i] + predict(line[i - step], above[i], above[i - step])) & 255
        rows.append([(*line[i : i + step], 255)[:4] for i in range(step, len(line), step)])
        above = line
    return rows


def render(drawing, size=None):
    options = [f"--width={size}", f"--height={size}"] if size else []
    return decode_png(subprocess.check_output(["rsvg-convert", *options, drawing]))


def dib(rows, header_height):
    pixels = b"".join(bytes((b, g, r, a)) for row in reversed(rows) for r, g, b, a in row)
    return struct.pack("<IiiHHII16x", 40, len(rows[0]), header_height, 1, 32, 0, len(pixels)) + pixels


def bitmap_file(rows):
    rows = [[(*((value * a + 127) // 255 for value in rgb), a) for *rgb, a in row] for row in rows]
    body = dib(rows, len(rows))
    return struct.pack("<2sI4xI", b"BM", 14 + len(body), 14 + 40) + body


def transparency_mask(rows):
    bits = (len(rows[0]) + 31) // 32 * 32
    lines = (sum(1 << (bits - 1 - x) for x, pixel in enumerate(row) if pixel[3] == 0) for row in rows[::-1])
    return b"".join(line.to_bytes(bits // 8, "big") for line in lines)


def icon_file(pictures, hot_spot=None):
    """A cursor is an icon with its hot spot in place of the planes and the bit count."""
    directory, bodies = struct.pack("<HHH", 0, 2 if hot_spot else 1, len(pictures)), b""
    for rows in pictures:
        body = dib(rows, 2 * len(rows)) + transparency_mask(rows)
        offset = 6 + 16 * len(pictures) + len(bodies)
        directory += struct.pack("<BB2xHHII", len(rows[0]), len(rows), *(hot_spot or (1, 32)), len(body), offset)
        bodies += body
    return directory + bodies


def read_hot_spot(drawing):
    with open(drawing, encoding="utf-8") as file:
        _, found, rest = file.read().partition('data-hotspot="')
    if not found:
        sys.exit(f'{drawing}: a cursor needs data-hotspot="x y"')
    return tuple(int(value) for value in rest.partition('"')[0].split())


def main(drawing, output):
    if output.endswith(".ico"):
        data = icon_file([render(drawing, size) for size in ICON_SIZES])
    elif output.endswith(".cur"):
        data = icon_file([render(drawing)], read_hot_spot(drawing))
    else:
        data = bitmap_file(render(drawing))
    os.makedirs(os.path.dirname(os.path.abspath(output)), exist_ok=True)
    with open(output, "wb") as file:
        file.write(data)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(*sys.argv[1:])
