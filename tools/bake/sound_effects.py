"""The synthesiser of effects. The recipe language is described in content/sound/README.md."""

import re
import zlib
from dataclasses import dataclass, fields

import numpy as np

from sound_signal import RATE, SoundError, frames, gain, reverberation, wrap

# The more often a sound is heard, the quieter it is.
LOUDNESS = {"faint": -29, "rapid": -23, "normal": -19, "big": -15}
HIGHEST_PARTIAL = 7000  # Hz; partials fade out toward it, which keeps bright waves from being harsh
# Each partial is (multiple of the pitch, strength, how fast it dies over the note).
PARTIALS = {
    "sine": [(1, 1, 0)],
    "triangle": [(n, (-1) ** (n // 2) / n**2, 0) for n in range(1, 12, 2)],
    "square": [(n, 1 / n, 0) for n in range(1, 24, 2)],
    "saw": [(n, 1 / n, 0) for n in range(1, 32)],
    "pluck": [(n, 1 / n, n - 1) for n in range(1, 16)],
    "bell": [(1, 1, 0), (2, 0.4, 2), (3.01, 0.25, 4), (4.2, 0.15, 7)],
    "metal": [(1, 1, 0), (1.59, 0.7, 1), (2.14, 0.6, 2), (2.76, 0.5, 3), (3.92, 0.35, 4), (5.4, 0.2, 6)],
}
# Each filter is a function of frequency over the layer's pitch.
NOISES = {
    "hiss": lambda ratio: np.exp(-np.log2(ratio) ** 2 / 0.9),
    "whistle": lambda ratio: np.exp(-np.log2(ratio) ** 2 / 0.05),
    "rumble": lambda ratio: 1 / np.sqrt(1 + ratio**4),
}


@dataclass
class Layer:
    at: float = 0
    gain: float = 1
    attack: float = 0.003
    hold: float = 0
    decay: float = 2
    step: float = 0
    times: float = 1
    fade: float = 1
    drive: float = 0
    vibrato: tuple = (0, 0)
    tremolo: tuple = (0, 0)
    fm: tuple = (0, 0)


@dataclass
class Whole:
    room: tuple = (0, 0)
    loop: float = 0


def split_recipes(path):
    """Yields the name and the text of each recipe in a file, without comments."""
    text = re.sub(r"(?m)(^|\s)#.*$", "", path.read_text())
    before, *rest = re.split(r"(?m)^\[(\w+)\]", text)
    if before.strip():
        raise SoundError(f"{path}: text before the first recipe")
    for name, recipe in zip(rest[::2], rest[1::2]):
        yield name, recipe.strip()


def read_options(kind, words):
    defaults = {field.name: field.default for field in fields(kind)}
    options = {}
    for word in words:
        key, _, value = word.partition("=")
        numbers = tuple(map(float, value.split(":")))
        if key not in defaults or len(numbers) != np.size(defaults[key]):
            raise SoundError(f"cannot read the option {word}")
        options[key] = numbers if len(numbers) > 1 else numbers[0]
    return kind(**options)


def hertz(pitch):
    note = re.fullmatch(r"([A-G])([#b]?)(\d)", pitch)
    if not note:
        return float(pitch)
    semitone = "C D EF G A B".index(note[1]) + {"#": 1, "b": -1, "": 0}[note[2]] + 12 * int(note[3])
    return 440 * 2 ** ((semitone - 57) / 12)


def tone(partials, pitch, progress, layer):
    phase = 2 * np.pi * np.cumsum(pitch) / RATE
    ratio, depth = layer.fm
    phase += depth * (1 - 0.7 * progress) * np.sin(ratio * phase)
    return sum(
        strength * np.exp(-dying * progress) * np.clip(1 - (n * pitch / HIGHEST_PARTIAL) ** 2, 0, 1) * np.sin(n * phase)
        for n, strength, dying in partials
    )


def noise(response, pitch, random):
    """White noise through a moving filter, in overlapping windows of equal power."""
    size = 1024
    bins = np.maximum(np.fft.rfftfreq(size, 1 / RATE), 1)
    window = np.sin(np.pi * (np.arange(size) + 0.5) / size)
    result = np.zeros(len(pitch) + 2 * size)
    for start in range(0, len(pitch) + size // 2, size // 2):
        shape = response(bins / pitch[min(start, len(pitch) - 1)]) * (bins > 40) / (1 + (bins / HIGHEST_PARTIAL) ** 4)
        grain = np.fft.irfft(np.fft.rfft(random.standard_normal(size)) * shape)
        result[start : start + size] += 0.5 * window * grain / grain.std()
    return result[size // 2 :][: len(pitch)]


def note(wave, glide, seconds, layer, random):
    time = np.arange(frames(seconds)) / RATE
    progress = time / seconds
    stops = np.log2([hertz(pitch) for pitch in glide.split(">")])
    wobble = layer.vibrato[1] / 12 * np.sin(2 * np.pi * layer.vibrato[0] * time)
    pitch = 2 ** (np.interp(progress, np.linspace(0, 1, len(stops)), stops) + wobble)
    signal = noise(NOISES[wave], pitch, random) if wave in NOISES else tone(PARTIALS[wave], pitch, progress, layer)
    if layer.drive:
        signal = np.tanh(signal * layer.drive)
    release = seconds - layer.attack - layer.hold
    if release <= 0:
        raise SoundError("a layer's attack and hold leave it no time to die away")
    envelope = np.minimum(time / layer.attack, 1) * np.minimum((seconds - time) / release, 1) ** layer.decay
    return signal * envelope * (1 - layer.tremolo[1] * np.sin(np.pi * layer.tremolo[0] * time) ** 2)


def notes_of(line):
    """Yields the first frame and the samples of every note of a layer."""
    wave, pitches, seconds, *options = line.split()
    if wave not in PARTIALS and wave not in NOISES:
        raise SoundError(f"unknown wave {wave}")
    layer = read_options(Layer, options)
    random = np.random.default_rng(zlib.crc32(" ".join(line.split()).encode()))
    for index, chord in enumerate(pitches.split(",") * int(layer.times)):
        for glide in chord.split("+"):
            samples = note(wave, glide, float(seconds), layer, random)
            yield frames(layer.at + index * layer.step), samples * layer.gain * layer.fade**index


def render(recipe):
    """The samples of a recipe, and the loudness they should have."""
    header, *lines = [line for line in recipe.splitlines() if line.strip()]
    level, *options = header.split()
    if level not in LOUDNESS:
        raise SoundError(f"unknown level {level}")
    whole = read_options(Whole, options)
    notes = [played for line in lines for played in notes_of(line)]
    mix = np.zeros(max(start + len(samples) for start, samples in notes))
    for start, samples in notes:
        mix[start : start + len(samples)] += samples

    tail, wet = whole.room
    if tail:
        mix = np.pad(mix, (0, frames(tail))) + wet * reverberation(mix, tail)
    if whole.loop:
        return wrap(mix[:, None], frames(whole.loop)), LOUDNESS[level]
    audible = np.flatnonzero(np.abs(mix) >= np.abs(mix).max() * gain(-60))
    return mix[: audible[-1] + 1, None], LOUDNESS[level]
