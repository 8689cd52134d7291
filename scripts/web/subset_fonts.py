#!/usr/bin/python3
"""Cuts the page's fonts down to the characters the game can show (the web build's data file carries them).

    subset_fonts.py OUT_DIR SOURCE_DIR... -- FONT...

Keeps printable ASCII, Latin-1, the common punctuation (dashes, quotes, ellipsis, bullet), and every other
character that appears anywhere in the given source folders (the game's code and content), so a text added to
the game keeps its glyphs without a list to update. Outlines, hinting, metrics and the kerning table are kept as
they are, so what is drawn is pixel for pixel what the whole font draws; only the glyphs no text reaches go (and the math and
font-editor tables). Uses Debian's fonttools.
"""

import os
import sys

from fontTools import subset

SOURCE_SUFFIXES = ('.cpp', '.hpp', '.h', '.json', '.txt', '.levels')
BASE_RANGES = [(0x20, 0x7E), (0xA0, 0xFF), (0x2010, 0x2027), (0x2030, 0x203A), (0x2212, 0x2212), (0xFFFD, 0xFFFD)]


def characters(folders):
    chars = set()
    for lo, hi in BASE_RANGES:
        chars.update(range(lo, hi + 1))
    for folder in folders:
        for root, _, files in os.walk(folder):
            for name in files:
                if not name.endswith(SOURCE_SUFFIXES):
                    continue
                with open(os.path.join(root, name), encoding='utf-8', errors='ignore') as handle:
                    chars.update(ord(ch) for ch in handle.read() if ord(ch) > 0x7E)
    return chars


def main(argv):
    if '--' not in argv or argv.index('--') < 2 or argv.index('--') == len(argv) - 1:
        print(__doc__.strip().splitlines()[2].strip(), file=sys.stderr)
        return 2
    split = argv.index('--')
    out_dir, folders, fonts = argv[0], argv[1:split], argv[split + 1:]
    unicodes = characters(folders)
    options = subset.Options()
    options.legacy_kern = True  # the renderer kerns from this table
    options.notdef_outline = True
    options.name_IDs = ['*']
    options.name_legacy = True
    options.name_languages = ['*']
    options.layout_features = ['*']  # a renderer with a shaper kerns from these instead
    options.drop_tables += ['MATH', 'FFTM']
    os.makedirs(out_dir, exist_ok=True)
    for font_path in fonts:
        font = subset.load_font(font_path, options)
        subsetter = subset.Subsetter(options)
        subsetter.populate(unicodes=unicodes)
        subsetter.subset(font)
        target = os.path.join(out_dir, os.path.basename(font_path))
        partial = target + '.partial'
        subset.save_font(font, partial, options)
        os.replace(partial, target)
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
