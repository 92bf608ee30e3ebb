"""Bakes the effect recipes and the music notation into Ogg files, and lists them in manifest.txt.

usage: sound.py SOURCE_FOLDER OUTPUT_FOLDER

Clips are cached by a hash of their source and of the bakers, in $DAZEVEZ_BAKE_CACHE or the user's cache folder.
The bake fails on a clip that is silent, clips, misses its loudness or is the same as another.
"""

import hashlib
import json
import os
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path
from typing import NamedTuple

import numpy as np

import sound_effects
import sound_music
from sound_signal import RATE, SoundError, decibels, loudness, master

HIGHEST_PEAK = -0.3  # dB, after decoding
LOUDNESS_TOLERANCE = 1.5  # dB
QUALITY = {"music": 4, "effect": 9}  # Vorbis; effects are short and full of sharp attacks
BAKERS = b"".join(path.read_bytes() for path in sorted(Path(__file__).parent.glob("sound*.py")))


class Clip(NamedTuple):
    name: str
    kind: str  # "effect" or "music"
    source: str


def read_clips(folder):
    kit = (folder / "music/kit.abh").read_text()
    clips = [Clip(f"music/{path.stem}", "music", kit + path.read_text()) for path in sorted(folder.glob("music/*.abc"))]
    for path in sorted(folder.glob("effects/*.txt")):
        clips += [Clip(name, "effect", recipe) for name, recipe in sound_effects.split_recipes(path)]
    return clips


def cache_folder():
    user_cache = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache")
    folder = Path(os.environ.get("DAZEVEZ_BAKE_CACHE") or user_cache / "dazevez") / "sound"
    folder.mkdir(parents=True, exist_ok=True)
    return folder


def encode(samples, path, quality):
    """Writes an Ogg file and returns what a player will decode from it."""
    raw = ["-t", "f32", "-r", str(RATE), "-c", str(samples.shape[1]), "-"]
    subprocess.run(["sox", "-R", *raw, "-C", str(quality), path], input=samples.astype("<f4").tobytes(), check=True)
    decoded = subprocess.run(["sox", path, *raw], stdout=subprocess.PIPE, check=True).stdout
    return np.frombuffer(decoded, "<f4").reshape(-1, samples.shape[1])


def render(clip, scratch):
    """Makes scratch/clip.ogg and returns its measurements."""
    is_music = clip.kind == "music"
    samples, target = sound_music.render(clip.source, scratch) if is_music else sound_effects.render(clip.source)
    heard = encode(master(samples, target, sustained=is_music), scratch / "clip.ogg", QUALITY[clip.kind])
    peak, level = decibels(np.abs(heard).max()), loudness(heard, sustained=is_music)
    if peak > HIGHEST_PEAK:
        raise SoundError(f"clips: its peak is {peak:.1f} dB")
    if abs(level - target) > LOUDNESS_TOLERANCE:
        raise SoundError(f"its loudness is {level:.1f}, not {target}")
    if len(heard) != len(samples):
        raise SoundError("encoding changed its length, so it would not loop cleanly")
    digest = hashlib.sha256(heard.tobytes()).hexdigest()
    return {"seconds": len(heard) / RATE, "peak": peak, "loudness": level, "digest": digest}


def bake(clip, output):
    cache = cache_folder()
    key = hashlib.sha256(BAKERS + clip.source.encode()).hexdigest()[:32]
    sound, measurements = cache / f"{key}.ogg", cache / f"{key}.json"
    if not (sound.exists() and measurements.exists()):
        # Several builds may share the cache, so files enter it whole, by renaming.
        with tempfile.TemporaryDirectory(dir=cache) as name:
            scratch = Path(name)
            try:
                (scratch / "clip.json").write_text(json.dumps(render(clip, scratch)))
            except (SoundError, ValueError) as error:
                raise SoundError(f"{clip.name}: {error}") from None
            (scratch / "clip.ogg").replace(sound)
            (scratch / "clip.json").replace(measurements)
    shutil.copyfile(sound, output / f"{clip.name}.ogg")
    return json.loads(measurements.read_text())


def require_distinct(clips, values, what):
    seen = {}
    for clip, value in zip(clips, values):
        if value in seen:
            raise SoundError(f"{seen[value]} and {clip.name} have the same {what}")
        seen[value] = clip.name


def main(source, output):
    clips = read_clips(source)
    require_distinct(clips, [clip.name for clip in clips], "name")
    (output / "music").mkdir(parents=True, exist_ok=True)
    with ProcessPoolExecutor() as pool:
        results = list(pool.map(bake, clips, [output] * len(clips)))
    require_distinct(clips, [result["digest"] for result in results], "sound")

    for stale in set(output.rglob("*.ogg")) - {output / f"{clip.name}.ogg" for clip in clips}:
        stale.unlink()
    lines = ["# name, kind, seconds, peak (dB), loudness (LUFS)"]
    for clip, result in zip(clips, results):
        lines.append("{:28} {:6} {seconds:7.3f} {peak:6.1f} {loudness:6.1f}".format(clip.name, clip.kind, **result))
    (output / "manifest.txt").write_text("\n".join(lines) + "\n")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    try:
        main(Path(sys.argv[1]), Path(sys.argv[2]))
    except SoundError as failure:
        sys.exit(f"sound: {failure}")
