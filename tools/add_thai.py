#!/usr/bin/python3
"""add_thai.py FONT.ttf THAI.ttf OUTPUT.ttf

Writes a copy of FONT with the Thai letters of THAI added. Wine shapes Thai with the glyphs of the font that a
window asked for, and does not look in its linked fonts as it does for other scripts, so a Tahoma without Thai
shows Thai as boxes. Both fonts must have the same units per em. Debian's fontTools is for Debian's Python.
"""
import sys

from fontTools.ttLib import TTFont
from fontTools.ttLib.tables import ttProgram

THAI = range(0x0E00, 0x0E80)


def add_thai(base_path, thai_path, output_path):
    base, thai = TTFont(base_path), TTFont(thai_path)
    if base['head'].unitsPerEm != thai['head'].unitsPerEm:
        sys.exit(f'{thai_path} and {base_path} differ in units per em')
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
        sys.exit(f'{thai_path} has no Thai letters that {base_path} lacks')
    base.setGlyphOrder(order)
    glyphs.glyphOrder = order
    for table in base['cmap'].tables:
        if table.isUnicode():
            table.cmap.update(added)
    base.save(output_path)


if __name__ == '__main__':
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    add_thai(*sys.argv[1:])
