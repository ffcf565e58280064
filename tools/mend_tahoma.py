#!/usr/bin/python3
"""mend_tahoma.py FONT.ttf THAI.ttf OUTPUT.ttf

Writes a copy of Wine's Tahoma, the dialog font, that Wine draws as it measures:

- Wine measures text by the font's outlines, but draws it from the embedded bitmaps where the font has a strike
  for the size and its `gasp` table asks for no smoothing there, as Tahoma's does up to 16 pixels. The bitmaps
  are narrower than the outlines, so a mnemonic's underline lands a letter or two right of its key; and some of
  them are wrong (u with ring and u with double acute are closed boxes at 10 and 11 pixels). Outlines drawn
  without smoothing are hinted apart from the measured ones and come out wider. So the copy has no bitmaps, and
  its `gasp` table asks for smoothed outlines at every size: drawn and measured glyphs are then the same ones.
  Smoothed, the bold Arabic letters also keep the dots that the unsmoothed hinting loses.
- Wine shapes Thai with the glyphs of the font that a window asked for, and does not look in its linked fonts
  as it does for other scripts, so the copy gets the Thai letters of THAI. Both fonts must have the same units
  per em.

Debian's fontTools is for Debian's Python.
"""
import sys

from fontTools.ttLib import TTFont, newTable
from fontTools.ttLib.tables import ttProgram

THAI = range(0x0E00, 0x0E80)
BITMAP_TABLES = ('EBDT', 'EBLC', 'EBSC', 'BDF ')
GASP_GRIDFIT, GASP_DOGRAY, GASP_SYMMETRIC_GRIDFIT, GASP_SYMMETRIC_SMOOTHING = 1, 2, 4, 8


def add_thai(base, thai, thai_path):
    if base['head'].unitsPerEm != thai['head'].unitsPerEm:
        sys.exit(f'{thai_path} and the font differ in units per em')
    order = list(base.getGlyphOrder())
    glyphs, metrics = base['glyf'], base['hmtx']
    taken = {}

    def take(name):
        """The name in the copy of a glyph of THAI, with the glyphs that it is made of."""
        if name not in taken:
            taken[name] = new = 'thai.' + name
            glyph = thai['glyf'][name]
            glyph.expand(thai['glyf'])
            for component in glyph.components if glyph.isComposite() else []:
                component.glyphName = take(component.glyphName)
            if hasattr(glyph, 'program'):
                # Its hints call functions of the other font.
                glyph.program = ttProgram.Program()
                glyph.program.fromBytecode(b'')
            order.append(new)
            glyphs.glyphs[new] = glyph
            metrics.metrics[new] = thai['hmtx'][name]
        return taken[name]

    present = base.getBestCmap()
    added = {code: take(name) for code, name in thai.getBestCmap().items() if code in THAI and code not in present}
    if not added:
        sys.exit(f'{thai_path} has no Thai letters that the font lacks')
    base.setGlyphOrder(order)
    glyphs.glyphOrder = order
    for table in base['cmap'].tables:
        if table.isUnicode():
            table.cmap.update(added)


def draw_outlines_smoothed(font):
    for tag in BITMAP_TABLES:
        if tag in font:
            del font[tag]
    gasp = font['gasp'] if 'gasp' in font else newTable('gasp')
    gasp.version = 1
    gasp.gaspRange = {0xFFFF: GASP_GRIDFIT | GASP_DOGRAY | GASP_SYMMETRIC_GRIDFIT | GASP_SYMMETRIC_SMOOTHING}
    font['gasp'] = gasp


def mend(base_path, thai_path, output_path):
    base = TTFont(base_path)
    add_thai(base, TTFont(thai_path), thai_path)
    draw_outlines_smoothed(base)
    base.save(output_path)


if __name__ == '__main__':
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    mend(*sys.argv[1:])
