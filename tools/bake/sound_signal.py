"""Measuring and shaping sound. A signal is an array with a row for each frame and a column for each channel."""

import numpy as np
from numpy.lib.stride_tricks import sliding_window_view

RATE = 44100
CEILING = 0.75  # leaves room for the encoder's overshoot
SILENCE = -70


class SoundError(Exception):
    pass


def frames(seconds):
    return round(seconds * RATE)


def decibels(amplitude):
    return float(20 * np.log10(max(amplitude, 1e-9)))


def gain(db):
    return 10 ** (db / 20)


def loudness(samples, sustained):
    """LUFS by a close fit of the K curve: over all that is not a pause if sustained, else over the loudest 0.2 s."""
    size = 2048
    padded = np.pad(samples, ((size, 5 * size), (0, 0)))
    hop = size if sustained else size // 4
    window = np.hanning(size)
    spectra = np.fft.rfft(sliding_window_view(padded, size, axis=0)[::hop] * window)
    hertz = np.fft.rfftfreq(size, 1 / RATE)
    k_curve = (hertz**2 / (hertz**2 + 38**2)) ** 2 * (1 + 1.5 * hertz**4 / (hertz**4 + 1700**4))
    power = (np.abs(spectra) ** 2 * k_curve).sum(axis=2).mean(axis=1) * 4 / (size * (window**2).sum())
    span = frames(0.2) // hop
    power = np.convolve(power, np.ones(span) / span)
    level = power[power >= power.mean() / 10].mean() if sustained else power.max()
    return decibels(np.sqrt(level)) - 0.691


def limit(samples):
    """Turns peaks down to the ceiling, smoothly. The ends are treated as joined, so a loop stays seamless."""
    block, reach = 64, 4
    peaks = np.pad(np.abs(samples).max(axis=1), (0, -len(samples) % block)).reshape(-1, block).max(axis=1)
    needed = CEILING / np.maximum(peaks, CEILING)
    held = np.min([np.roll(needed, shift) for shift in range(-reach - 1, reach + 2)], axis=0)
    eased = np.mean([np.roll(held, shift) for shift in range(-reach, reach + 1)], axis=0)
    return samples * np.interp(np.arange(len(samples)) / block, np.arange(len(eased)) + 0.5, eased)[:, None]


def at_loudness(samples, target, sustained):
    level = loudness(samples, sustained)
    if not level > SILENCE:
        raise SoundError("is silent")
    return samples * gain(target - level)


def master(samples, target, sustained):
    """Brings a signal to a loudness without letting it clip. The second pass wins back what limiting took."""
    for _ in range(2):
        samples = limit(at_loudness(samples, target, sustained))
    return samples


def reverberation(mono, seconds, seed=0):
    """The echo of a room whose tail dies away in `seconds`, about as loud as the signal and that much longer."""
    time = np.arange(frames(seconds)) / RATE
    response = np.random.default_rng(seed).standard_normal(len(time)) * gain(-60 * time / seconds) * (time > 0.015)
    length = len(mono) + len(time)
    size = 1 << length.bit_length()
    hertz = np.fft.rfftfreq(size, 1 / RATE)
    colour = hertz / np.hypot(hertz, 250) / np.hypot(1, hertz / 3500)
    spectrum = np.fft.rfft(mono, size) * np.fft.rfft(response / np.linalg.norm(response), size) * colour
    return np.fft.irfft(spectrum)[:length]


def wrap(samples, length):
    """Folds whatever rings on past `length` back onto the start, which makes a loop with no seam."""
    padded = np.pad(samples, ((0, -len(samples) % length), (0, 0)))
    return padded.reshape(-1, length, samples.shape[1]).sum(axis=0)
