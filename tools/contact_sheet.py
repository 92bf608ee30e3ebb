#!/usr/bin/python3
"""Draws the symbols whose names match a pattern side by side: contact_sheet.py PATTERN OUT.png [CELL_PIXELS]"""

import re
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from PIL import Image, ImageDraw

sys.path.insert(0, str(Path(__file__).parent / "bake"))
import art
import art_svg

SHEET_WIDTH = 1600
CAPTION = 14


def main(pattern, output, cell=160):
    cell = int(cell)
    sheets = art_svg.Sheets(Path(__file__).parent.parent / "content/art")
    symbols = [symbol for symbol in sheets.symbols if re.match(pattern, symbol.name)]
    if not symbols:
        sys.exit(f"no symbol matches {pattern}")
    with ThreadPoolExecutor(4) as pool:
        images = list(pool.map(lambda s: art.render(s.name, art_svg.document(s, sheets.flatten(s))), symbols))
    for image in images:
        image.thumbnail((cell - 6, cell - 6), Image.LANCZOS)
    row = max(image.height for image in images) + 6 + CAPTION
    columns = min(len(symbols), max(1, SHEET_WIDTH // cell))
    sheet = Image.new("RGBA", (columns * cell, -(-len(symbols) // columns) * row), "#2a2f45")
    for index, (symbol, image) in enumerate(zip(symbols, images)):
        x, y = index % columns * cell, index // columns * row
        sheet.alpha_composite(image, (x + (cell - image.width) // 2, y + (row - CAPTION - image.height) // 2))
        ImageDraw.Draw(sheet).text((x + 4, y + row - CAPTION), symbol.name, fill="#a5b0d6")
    sheet.convert("RGB").save(output)


if __name__ == "__main__":
    try:
        main(*sys.argv[1:])
    except art_svg.ArtError as error:
        sys.exit(f"error: {error}")
