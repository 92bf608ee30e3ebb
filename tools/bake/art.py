#!/usr/bin/python3
"""Bakes the SVG sheets into atlases: art.py SOURCE_FOLDER OUTPUT_FOLDER"""

import json
import os
import shutil
import subprocess
import sys
import uuid
from concurrent.futures import ProcessPoolExecutor, ThreadPoolExecutor
from pathlib import Path

from PIL import Image

import art_svg
from art_svg import ArtError, digest

CACHE = Path(os.environ.get("DAZEVEZ_BAKE_CACHE")
             or Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "dazevez") / "art"
MAX_PAGE = 4096
PADDING = 2
WHITE_BLOCK = 4  # Every page starts with a white square, so that plain colours never break a batch.


def cached(name, make):
    """The cache file `name`, made by `make(path)` when it is not there yet."""
    path = CACHE / name
    if not path.exists():
        CACHE.mkdir(parents=True, exist_ok=True)
        draft = CACHE / f"{uuid.uuid4().hex}.{name}"
        make(draft)
        draft.replace(path)
    return path


def render(name, svg):
    def make(path):
        done = subprocess.run(["rsvg-convert", "-o", path], input=svg, capture_output=True)
        if done.returncode:
            raise ArtError(f"{name}: {done.stderr.decode()}")

    return Image.open(cached(digest(svg) + ".png", make)).convert("RGBA")


class Cut:
    """One picture on its way into an atlas."""

    def __init__(self, name, symbol, svg, pivot=(0, 0)):
        self.name, self.symbol, self.svg, self.pivot = name, symbol, svg, pivot
        self.slice = art_svg.numbers(symbol.element.get("data-slice", ""))
        self.whole = bool(self.slice) or symbol.element.get("data-tile") is not None

    def draw(self):
        image = render(self.name, self.svg)
        bounds = image.getchannel("A").getbbox()
        if bounds is None:
            raise ArtError(f"{self.symbol.sheet}: {self.name} draws nothing inside its viewBox")
        # A clear texel all round lets a trimmed picture's edge fade out smoothly.
        bounds = (0, 0, *image.size) if self.whole else (bounds[0] - 1, bounds[1] - 1, bounds[2] + 1, bounds[3] + 1)
        x, y, width, height = self.symbol.box
        x, y = x - self.pivot[0], y - self.pivot[1]
        kx, ky = width / image.width, height / image.height
        self.box = [x, y, x + width, y + height]
        self.quad = [x + bounds[0] * kx, y + bounds[1] * ky, x + bounds[2] * kx, y + bounds[3] * ky]
        self.image = image.crop(bounds)
        self.key = digest(self.image.tobytes() + repr(self.image.size).encode())


def pack(sizes):
    """Shelves on as few and as small pages as will do: [(page width, page height, {key: (x, y)})]."""
    area = sum((w + 2 * PADDING) * (h + 2 * PADDING) for w, h in sizes.values())
    widest = max(w for w, _ in sizes.values()) + 2 * PADDING + WHITE_BLOCK
    width = next((w for w in (256, 512, 1024, 2048) if w * w > area * 0.8 and w >= widest), MAX_PAGE)
    pages, places, x, y, shelf = [], {}, WHITE_BLOCK, 0, WHITE_BLOCK
    for key in sorted(sizes, key=lambda k: (-sizes[k][1], k)):
        w, h = (side + 2 * PADDING for side in sizes[key])
        if x + w > width:
            x, y, shelf = 0, y + shelf, 0
        if y + h > MAX_PAGE:
            pages.append((width, y, places))
            places, x, y, shelf = {}, WHITE_BLOCK, 0, WHITE_BLOCK
        places[key] = (x + PADDING, y + PADDING)
        x, shelf = x + w, max(shelf, h)
    return pages + [(width, y + shelf, places)]


def compose(size, places, images, path):
    page = Image.new("RGBA", size)
    page.paste((255, 255, 255, 255), (0, 0, WHITE_BLOCK, WHITE_BLOCK))
    for key, (x, y) in places.items():
        # The edge is repeated outward, so that tiles and stretched panels have no seams.
        for dx, dy in ((-1, -1), (1, 1), (-1, 1), (1, -1), (-1, 0), (1, 0), (0, -1), (0, 1), (0, 0)):
            page.paste(images[key], (x + dx, y + dy))
    page.save(path, "PNG", compress_level=2)


def cut_symbol(sheets, symbol, rigs):
    drawing = sheets.flatten(symbol)
    parts = art_svg.find_parts(drawing)
    if not parts or symbol.element.get("data-flat") is not None:
        return [Cut(symbol.name, symbol, art_svg.document(symbol, drawing))]
    cuts, pivots = [], {"": (0, 0)} | {part.name: part.pivot for part in parts}
    rigs[symbol.name] = []
    for part in parts:
        x, y = (part.pivot[axis] - pivots[part.parent][axis] for axis in (0, 1))
        rigs[symbol.name].append({"name": part.name, "parent": part.parent, "x": round(x, 2), "y": round(y, 2)})
        if (own := art_svg.only_part(drawing, part.name)) is not None:
            cuts.append(Cut(f"{symbol.name}.{part.name}", symbol, art_svg.document(symbol, own), part.pivot))
    return cuts


def bake_atlas(atlas):
    """Draws one atlas into the cache, unless it is there, and returns its description."""
    rigs = {}
    cuts = [cut for symbol in SHEETS.symbols if symbol.atlas == atlas for cut in cut_symbol(SHEETS, symbol, rigs)]
    recipe = repr((rigs, [(cut.name, cut.svg, cut.pivot, cut.slice, cut.whole) for cut in cuts]))
    key = digest(recipe.encode() + Path(__file__).read_bytes())

    def make(path):
        with ThreadPoolExecutor(4) as pool:
            list(pool.map(Cut.draw, cuts))
        images = {cut.key: cut.image for cut in cuts}
        pages, sprites = [], {}
        for index, (width, height, places) in enumerate(pack({k: image.size for k, image in images.items()})):
            file = cached(f"{key}_{index}.png", lambda draft: compose((width, height), places, images, draft))
            pages.append({"file": file.name, "width": width, "height": height})
            for cut in (cut for cut in cuts if cut.key in places):
                sprites[cut.name] = [index, *places[cut.key], *cut.image.size,
                                     *(round(n, 2) for n in cut.quad + cut.box + cut.slice)]
        path.write_text(json.dumps({"pages": pages, "sprites": sprites, "rigs": rigs}))

    return json.loads(cached(key + ".json", make).read_text())


def bake(source, output):
    global SHEETS  # Read once here; the forked workers inherit it.
    SHEETS = art_svg.Sheets(source)
    atlases = sorted({symbol.atlas for symbol in SHEETS.symbols})
    with ProcessPoolExecutor() as pool:
        baked = list(pool.map(bake_atlas, atlases))

    shutil.rmtree(output, ignore_errors=True)
    output.mkdir(parents=True)
    manifest = {"pages": [], "sprites": {}, "rigs": {}}
    for atlas, content in zip(atlases, baked):
        manifest["rigs"] |= content["rigs"]
        manifest["sprites"] |= {name: [len(manifest["pages"]) + row[0], *row[1:]]
                                for name, row in content["sprites"].items()}
        for index, page in enumerate(content["pages"]):
            shutil.copyfile(CACHE / page["file"], output / f"{atlas}_{index}.png")
            manifest["pages"].append(page | {"file": f"{atlas}_{index}.png"})
    (output / "art.json").write_text(json.dumps(manifest, separators=(",", ":")))


if __name__ == "__main__":
    try:
        bake(Path(sys.argv[1]), Path(sys.argv[2]))
    except ArtError as error:
        sys.exit(f"error: {error}")
