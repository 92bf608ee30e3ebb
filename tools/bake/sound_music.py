"""Renders a tune in ABC notation as a seamless loop. The conventions are described in content/sound/README.md.

Each voice is played alone and brought to the level of its role, so the balance of a tune does not depend on how
loud its instruments happen to be in the sound font.
"""

import re
import subprocess
from fractions import Fraction
from itertools import cycle, islice
from typing import NamedTuple

import numpy as np

from sound_signal import RATE, SoundError, at_loudness, frames, reverberation, wrap

SOUND_FONT = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3"
LOUDNESS = -17
SHORTEST_LOOP = 45  # seconds
ROOM_SECONDS = 1.6


class Role(NamedTuple):
    level: float  # dB beside the melody
    pan: float  # -1 is left
    wet: float
    percussion: bool = False


ROLES = {
    "melody": Role(0, 0, 0.4),
    "counter": Role(-7.5, 0.45, 0.6),
    "harmony": Role(-6, -0.45, 0.4),
    "bass": Role(-3, 0, 0),
    "drums": Role(-3, 0, 0.12, percussion=True),
    "cymbals": Role(-14, 0.3, 0.15, percussion=True),
}
REQUIRED_VOICES = ("melody", "harmony", "bass", "drums")


class Phrase(NamedTuple):
    """What a voice plays in one part."""

    settings: dict
    bars: list


class Tune:
    def __init__(self, text):
        self.fields, self.kit, self.parts = {}, [], {}
        voices = {}
        for line in text.splitlines():
            if line.startswith("%%MIDI"):
                self.kit.append(line)
            elif voice := re.fullmatch(r"\[V:(\w+)(.*?)\](.*)", line):
                name, settings, notes = voice.groups()
                if name not in ROLES:
                    raise SoundError(f"unknown voice {name}")
                before = voices.get(name, Phrase({}, []))
                bars = [bar for bar in notes.split("|") if bar.strip()]
                voices[name] = Phrase(before.settings | dict(re.findall(r"(\w+)=(\S+)", settings)), bars or before.bars)
            elif line.startswith("P:") and "K" in self.fields:
                voices = self.parts[line[2]] = dict(voices)
            elif re.match(r"[A-Z]:", line):
                self.fields[line[0]] = line[2:].strip()
            elif line.strip() and not line.startswith("%"):
                raise SoundError(f"cannot read the line {line}")
        self.voices = list(voices)
        missing = [name for name in "MLQPK" if name not in self.fields]
        missing += [name for name in REQUIRED_VOICES if name not in voices]
        missing += [name for name in self.fields.get("P", "") if name not in self.parts]
        if missing:
            raise SoundError(f"lacks {', '.join(missing)}")
        self.form = [self.parts[name] for name in self.fields["P"]]

    def seconds(self):
        beat, tempo = self.fields["Q"].split("=")
        bars = sum(len(part["melody"].bars) for part in self.form)
        return float(bars * Fraction(self.fields["M"]) / Fraction(beat) * 60 / int(tempo))

    def score(self, voice):
        """One voice from start to end, as a tune of its own."""
        percussion = ROLES[voice].percussion
        rest = f"z{Fraction(self.fields['M']) / Fraction(self.fields['L'])}"
        lines = ["X:1", f"T:{voice}", *(f"{name}:{self.fields[name]}" for name in "MLQ")]
        lines += ["K:C", "%%MIDI channel 10", *self.kit] if percussion else [f"K:{self.fields['K']}"]
        lines.append("%%MIDI beat 105 95 82 2")
        for part in self.form:
            settings, bars = part.get(voice, Phrase({}, [rest]))
            program, octave = settings.get("program", 0), int(settings.get("octave", 0))
            if "pattern" in settings:
                lines += [f"%%MIDI chordprog {program} octave={octave}", f"%%MIDI gchord {settings['pattern']}"]
            elif settings:
                lines += [f"%%MIDI program {program}", f"%%MIDI transpose {12 * octave}"]
            lines.append("|".join(islice(cycle(bars), len(part["melody"].bars))) + "|")
        # Two empty bars let the last notes ring out.
        return "\n".join([*lines, "%%MIDI gchordoff", f"{rest}|{rest}|", ""])


def play(score, scratch):
    abc, midi, raw = (scratch / f"voice.{suffix}" for suffix in ("abc", "mid", "raw"))
    abc.write_text(score)
    report = subprocess.run(["abc2midi", abc, "-o", midi], capture_output=True, text=True).stdout
    if complaint := re.search(r"(Error|Warning).*", report):
        raise SoundError(complaint[0])
    options = f"-niq -R0 -C0 -r {RATE} -T raw -O float -o synth.dynamic-sample-loading=1".split()
    subprocess.run(["fluidsynth", *options, "-F", raw, SOUND_FONT, midi], capture_output=True, check=True)
    return np.fromfile(raw, np.float32).reshape(-1, 2).sum(axis=1, keepdims=True)


def render(text, scratch):
    """The samples of one round of a tune, and the loudness they should have."""
    tune = Tune(text)
    if tune.seconds() < SHORTEST_LOOP:
        raise SoundError(f"lasts {tune.seconds():.0f} s, less than {SHORTEST_LOOP}")
    length = frames(tune.seconds())
    mix, send = np.zeros((length, 2)), np.zeros(length)
    for voice in tune.voices:
        role = ROLES[voice]
        try:
            stem = at_loudness(wrap(play(tune.score(voice), scratch), length), LOUDNESS + role.level, sustained=True)
        except SoundError as error:
            raise SoundError(f"{voice}: {error}") from None
        mix += stem * np.sqrt([1 - role.pan, 1 + role.pan])
        send += stem[:, 0] * role.wet
    room = np.stack([reverberation(send, ROOM_SECONDS, seed) for seed in (1, 2)], axis=1)
    return mix + wrap(room, length), LOUDNESS
