#!/usr/bin/env python3
"""Makes every sound and piece of music of assets/Audio, the same bytes on every run.

Python's standard library writes the samples, espeak-ng speaks the announcements and quotes, and oggenc (Debian's
vorbis-tools) encodes them with a serial number derived from the file's name. It also rewrites the rows of the sound
files in assets/CREDITS.md. Run it from anywhere: tools/audio/generate.py
"""

import array
import math
import os
import random
import subprocess
import sys
import tempfile
import wave
import zlib

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
AUDIO = os.path.join(ROOT, "assets", "Audio")
CREDITS = os.path.join(ROOT, "assets", "CREDITS.md")
RATE = 44100
TAU = 2 * math.pi

# Effects peak at -3 dBFS and music at -12 dBFS, so that nothing clips when they play together.
EFFECT_PEAK = 10 ** (-3 / 20)
MUSIC_PEAK = 10 ** (-12 / 20)
# Every clip fades in and out over this long, so that no start or end clicks.
FADE_SECONDS = 0.01
EDGE_SILENCE_SECONDS = 0.01

made = []  # (path under assets, description)


# ---- Samples -------------------------------------------------------------------------------------------------------


def buffer(seconds):
    return array.array("d", bytes(8 * int(round(seconds * RATE))))


def rng_for(name):
    return random.Random(zlib.crc32(name.encode()))


def add(target, source, start=0, gain=1.0):
    start = int(start)
    end = min(len(target), start + len(source))
    for i in range(max(0, start), end):
        target[i] += source[i - start] * gain


def envelope(count, attack, release, curve=1.0):
    """A rise over `attack` seconds and a fall over the last `release` seconds, flat in between."""
    a = max(1, int(attack * RATE))
    r = max(1, int(release * RATE))
    out = array.array("d", [1.0]) * count
    for i in range(min(a, count)):
        out[i] = (i / a) ** curve
    for i in range(max(0, count - r), count):
        out[i] *= ((count - i) / r) ** curve
    return out


def decay(count, seconds):
    """An exponential fall to 1/e in `seconds`."""
    k = 1 / (seconds * RATE)
    return array.array("d", (math.exp(-i * k) for i in range(count)))


def oscillator(count, frequency, shape="sine", vibrato=0.0, vibrato_rate=5.0, glide_to=None, phase=0.0):
    out = array.array("d", bytes(8 * count))
    for i in range(count):
        f = frequency if glide_to is None else frequency + (glide_to - frequency) * i / count
        if vibrato:
            f *= 1 + vibrato * math.sin(TAU * vibrato_rate * i / RATE)
        phase += f / RATE
        p = phase % 1.0
        if shape == "sine":
            out[i] = math.sin(TAU * p)
        elif shape == "triangle":
            out[i] = 4 * abs(p - 0.5) - 1
        elif shape == "saw":
            out[i] = 2 * p - 1
        else:
            out[i] = 1.0 if p < 0.5 else -1.0
    return out


def noise(count, rng):
    return array.array("d", (rng.uniform(-1, 1) for _ in range(count)))


def lowpass(samples, cutoff):
    a = 1 - math.exp(-TAU * cutoff / RATE)
    out = array.array("d", samples)
    y = 0.0
    for i, x in enumerate(samples):
        y += a * (x - y)
        out[i] = y
    return out


def highpass(samples, cutoff):
    low = lowpass(samples, cutoff)
    return array.array("d", (x - y for x, y in zip(samples, low)))


def bandpass(samples, low, high):
    return lowpass(highpass(samples, low), high)


def multiply(a, b):
    return array.array("d", (x * y for x, y in zip(a, b)))


def note(seconds, frequency, shape="sine", attack=0.005, release=0.05, fall=None, **options):
    count = int(seconds * RATE)
    out = multiply(oscillator(count, frequency, shape, **options), envelope(count, attack, release))
    return multiply(out, decay(count, fall)) if fall else out


def midi(number):
    return 440.0 * 2 ** ((number - 69) / 12)


# ---- Finishing and writing -----------------------------------------------------------------------------------------


def fade_edges(channels, loop):
    """Fades each end. A clip that does not loop also gets a little silence around, in which the encoder's ringing at
    the edges dies away; a loop gets none, so that it dips for no longer than the fades."""
    count = len(channels[0])
    fade = envelope(count, FADE_SECONDS, FADE_SECONDS, curve=2.0)
    pad = 0 if loop else EDGE_SILENCE_SECONDS
    return [pad_silence(multiply(channel, fade), pad, pad) for channel in channels]


def scale(channels, gain):
    return [array.array("d", (x * gain for x in channel)) for channel in channels]


def peak_of(channels):
    return max(max(abs(x) for x in channel) for channel in channels) or 1.0


def encode(channels, target, quality, serial):
    """Writes the Ogg Vorbis file and returns the peak of what it decodes to."""
    frames = array.array("h", bytes(2 * len(channels) * len(channels[0])))
    for c, channel in enumerate(channels):
        for i, x in enumerate(channel):
            frames[i * len(channels) + c] = max(-32767, min(32767, int(round(x * 32767))))
    if sys.byteorder == "big":
        frames.byteswap()
    with tempfile.TemporaryDirectory() as folder:
        source = os.path.join(folder, "clip.wav")
        with wave.open(source, "wb") as file:
            file.setnchannels(len(channels))
            file.setsampwidth(2)
            file.setframerate(RATE)
            file.writeframes(frames.tobytes())
        subprocess.run(["oggenc", "--quiet", "-q", str(quality), "--serial", str(serial), "-o", target, source],
                       check=True)
        decoded = os.path.join(folder, "decoded.wav")
        subprocess.run(["oggdec", "--quiet", "-o", decoded, target], check=True)
        with wave.open(decoded, "rb") as file:
            samples = array.array("h", file.readframes(file.getnframes()))
    return max(abs(x) for x in samples) / 32768


def write(path, channels, peak, quality, description, loop=False):
    """Encodes the clip as assets/Audio/<path>.ogg, its decoded peak at most `peak` and less than a decibel below."""
    target = os.path.join(AUDIO, path + ".ogg")
    os.makedirs(os.path.dirname(target), exist_ok=True)
    serial = zlib.crc32(path.encode()) & 0x7FFFFFFF
    lowest = peak * 10 ** (-0.75 / 20)
    aim = peak * 10 ** (-0.3 / 20)
    channels = fade_edges(channels, loop)
    gain = aim / peak_of(channels)
    # The encoder's rounding moves a peak, most of all in noise, so the level is corrected from what it decodes to:
    # by proportion at first, and by halving between a gain that is too loud and one that is not once both are known.
    quiet, loud = None, None
    for _ in range(16):
        decoded = encode(scale(channels, gain), target, quality, serial)
        if lowest <= decoded <= peak:
            break
        if decoded > peak:
            loud = gain if loud is None else min(loud, gain)
        elif quiet is None or gain > quiet[0]:
            quiet = (gain, decoded)
        gain = math.sqrt(quiet[0] * loud) if quiet and loud else gain * aim / decoded
    else:
        if quiet is None:
            sys.exit("The level of %s does not settle." % path)
        encode(scale(channels, quiet[0]), target, quality, serial)
    made.append(("Audio/" + path + ".ogg", description))


def effect(path, samples, description, quality=0, loop=False):
    write(path, [samples], EFFECT_PEAK, quality, description, loop)


def music(path, channels, description, quality=-1, loop=False):
    write(path, channels, MUSIC_PEAK, quality, description, loop)


def speak(text, pitch=50, speed=150, voice="en-us"):
    """The words as spoken by espeak-ng, brought from its 22,050 Hz to ours."""
    with tempfile.TemporaryDirectory() as folder:
        target = os.path.join(folder, "speech.wav")
        subprocess.run(["espeak-ng", "-v", voice, "-p", str(pitch), "-s", str(speed), "-w", target, text], check=True)
        with wave.open(target, "rb") as file:
            rate = file.getframerate()
            raw = array.array("h", file.readframes(file.getnframes()))
    if sys.byteorder == "big":
        raw.byteswap()
    step = rate / RATE
    count = int(len(raw) / step)
    out = array.array("d", bytes(8 * count))
    for i in range(count):
        position = i * step
        j = int(position)
        k = min(j + 1, len(raw) - 1)
        out[i] = (raw[j] + (raw[k] - raw[j]) * (position - j)) / 32768
    return out


def pad_silence(samples, before, after):
    out = buffer(before + after + len(samples) / RATE)
    add(out, samples, before * RATE)
    return out


# ---- Effects -------------------------------------------------------------------------------------------------------


def paper(rng, seconds, low, high, attack, fall):
    """Card on card or on felt: a band of noise that rises and dies away."""
    count = int(seconds * RATE)
    out = bandpass(noise(count, rng), low, high)
    return multiply(multiply(out, envelope(count, attack, 0.02)), decay(count, fall))


def thump(seconds, start, end, fall):
    count = int(seconds * RATE)
    return multiply(oscillator(count, start, glide_to=end), decay(count, fall))


def click(rng, seconds=0.03, cutoff=3000):
    count = int(seconds * RATE)
    return multiply(highpass(noise(count, rng), cutoff), decay(count, seconds / 6))


def make_effects():
    for v in (1, 2):
        r = rng_for("cards%d" % v)
        effect("Effects/CardDeck_%d" % v, paper(r, 0.35, 900 + 300 * v, 5000, 0.01, 0.08), "a card dealt from the pile")
        effect("Effects/CardDiscard_%d" % v, paper(r, 0.4, 500 + 200 * v, 3500, 0.005, 0.1), "a card laid on a pile")
        effect("Effects/CardSlide_%d" % v, paper(r, 0.45, 1200 + 300 * v, 6000, 0.08, 0.15), "a card sliding")
        effect("Effects/CardSwipe_%d" % v, paper(r, 0.3, 2000 + 400 * v, 8000, 0.05, 0.06), "a quick swipe")
        effect("Effects/CardDragStart_%d" % v, paper(r, 0.25, 1500 + 500 * v, 7000, 0.01, 0.05), "a card picked up")
        effect("Effects/CardDragUpdate_%d" % v, paper(r, 0.5, 800 + 300 * v, 4000, 0.15, 0.2), "a card moved along")

        magnify = note(0.25, midi(76 + 2 * v), "sine", glide_to=midi(83 + 2 * v), fall=0.1)
        effect("Effects/MagnifyCard_%d" % v, magnify, "a rising tone")
        unmagnify = note(0.25, midi(83 + 2 * v), "sine", glide_to=midi(76 + 2 * v), fall=0.1)
        effect("Effects/UnmagnifyCard_%d" % v, unmagnify, "a falling tone")

        select = buffer(0.25)
        add(select, note(0.08, midi(79 + v), "triangle", fall=0.05))
        add(select, note(0.12, midi(86 + v), "triangle", fall=0.06), 0.07 * RATE)
        effect("Effects/ActionSelect_%d" % v, select, "two short blips")

        activate = buffer(0.6)
        for offset in (0, 4, 7):
            add(activate, note(0.6, midi(60 + 2 * v + offset), "saw", fall=0.2), 0, 0.3)
        effect("Effects/ActivateCard_%d" % v, lowpass(activate, 2500), "a chord stab")

        cell = buffer(0.3)
        add(cell, thump(0.3, 420 + 60 * v, 160, 0.04))
        add(cell, click(r, 0.02, 2000), 0, 0.5)
        effect("Effects/CellPlaced_%d" % v, cell, "a wooden token set down")

        tray_open = paper(r, 0.4, 300 + 100 * v, 3000, 0.2, 0.3)
        add(tray_open, note(0.4, midi(62 + v), "sine", attack=0.2, glide_to=midi(69 + v)), 0, 0.3)
        effect("Effects/TrayOpen_%d" % v, tray_open, "a rising whoosh")
        tray_close = paper(r, 0.35, 300 + 100 * v, 3000, 0.02, 0.1)
        add(tray_close, note(0.35, midi(69 + v), "sine", glide_to=midi(60 + v), fall=0.1), 0, 0.3)
        effect("Effects/TrayClose_%d" % v, tray_close, "a falling whoosh")

    for name, low in (("Hand", 400), ("Log", 900)):
        r = rng_for(name)
        effect("Effects/%sTrayOpen" % name, paper(r, 0.4, low, 4000, 0.2, 0.3), "a rising whoosh")
        effect("Effects/%sTrayClose" % name, paper(r, 0.35, low, 4000, 0.02, 0.1), "a falling whoosh")

    for v in (1, 2, 3):
        r = rng_for("dice%d" % v)
        dice = buffer(0.8)
        position = 0.0
        while position < 0.6:
            add(dice, click(r, 0.03, 1500 + r.uniform(0, 2500)), position * RATE, r.uniform(0.4, 1.0))
            add(dice, thump(0.04, r.uniform(700, 1100), 500, 0.01), position * RATE, 0.3)
            position += r.uniform(0.03, 0.12)
        effect("Effects/DiceRoll_%d" % v, dice, "dice rattling and settling")

    make_operations()
    make_card_sounds()


def make_operations():
    for v in (1, 2):
        r = rng_for("operations%d" % v)
        jihad = buffer(1.0)
        for beat in range(3):
            add(jihad, thump(0.5, 110 - 10 * v, 45, 0.12), beat * 0.22 * RATE, 1 - 0.2 * beat)
        add(jihad, lowpass(paper(r, 1.0, 60, 400, 0.01, 0.3), 500), 0, 0.6)
        effect("Effects/OperationJihad_%d" % v, jihad, "drums and a low rumble")

        plot = buffer(1.0)
        for tick in range(6):
            add(plot, click(r, 0.02, 4000), tick * 0.12 * RATE, 0.6)
        add(plot, note(0.5, midi(38 + v), "saw", fall=0.2), 0.72 * RATE, 0.5)
        effect("Effects/OperationPlot_%d" % v, lowpass(plot, 5000), "a ticking fuse and a low note")

        recruit = buffer(0.8)
        for step in range(4):
            add(recruit, thump(0.15, 180, 90, 0.04), step * 0.18 * RATE, 0.8)
            add(recruit, paper(r, 0.1, 1000, 4000, 0.005, 0.02), step * 0.18 * RATE, 0.3)
        effect("Effects/OperationRecruit_%d" % v, recruit, "marching steps")

        reserves = buffer(0.7)
        for coin in range(3):
            add(reserves, note(0.3, r.uniform(2500, 3500), "sine", fall=0.06), coin * 0.11 * RATE, 0.6)
            add(reserves, note(0.3, r.uniform(4000, 5200), "sine", fall=0.04), coin * 0.11 * RATE, 0.3)
        effect("Effects/OperationReserves_%d" % v, reserves, "coins stacked")

        travel = paper(r, 0.9, 200 + 200 * v, 2500, 0.35, 0.4)
        add(travel, note(0.9, midi(55 + v), "sine", attack=0.3, glide_to=midi(67 + v), release=0.3), 0, 0.2)
        effect("Effects/OperationTravel_%d" % v, travel, "a passing whoosh")

        ideas = buffer(1.2)
        for i, interval in enumerate((0, 7, 12)):
            add(ideas, note(1.0, midi(72 + v + interval), "sine", fall=0.35), i * 0.08 * RATE, 0.5)
            add(ideas, note(1.0, 2.76 * midi(72 + v + interval), "sine", fall=0.15), i * 0.08 * RATE, 0.15)
        effect("Effects/OperationWarOfIdeas_%d" % v, ideas, "a bright bell chord")


def make_card_sounds():
    # The stand-in names these sounds in its card events; the handler plays a clip whose name contains the name.
    for v in (1, 2):
        r = rng_for("blast%d" % v)
        blast = lowpass(paper(r, 1.5, 30, 3000, 0.003, 0.35), 1500 + 500 * v)
        add(blast, thump(1.0, 90, 30, 0.3), 0, 0.8)
        effect("Effects/UseCard_blast_%d" % v, blast, "an explosion")

        coins = buffer(0.9)
        for i in range(7):
            add(coins, note(0.25, r.uniform(2200, 4800), "sine", fall=0.05), r.uniform(0, 0.6) * RATE, 0.5)
        effect("Effects/UseCard_coins_%d" % v, coins, "coins poured out")

        count = int(1.4 * RATE)
        engine = multiply(oscillator(count, 48 + 8 * v, "saw", vibrato=0.03, vibrato_rate=9), envelope(count, 0.3, 0.4))
        effect("Effects/UseCard_engine_%d" % v, lowpass(engine, 600), "an engine turning over")

        radio = bandpass(noise(int(1.2 * RATE), r), 800, 3000)
        radio = multiply(radio, envelope(len(radio), 0.05, 0.2))
        for beep in range(3):
            add(radio, note(0.08, 1200 + 200 * v, "square"), (0.2 + 0.15 * beep) * RATE, 0.3)
        effect("Effects/UseCard_radio_%d" % v, radio, "radio static and beeps")

        voices = buffer(1.6)
        for i, (words, pitch) in enumerate((("hey move along now", 30 + 10 * v), ("over there quick", 70),
                                            ("wait for it", 50 + 5 * v))):
            add(voices, speak(words, pitch=pitch, speed=170), (0.1 + 0.2 * i) * RATE, 0.5)
        effect("Effects/UseCard_voices_%d" % v, lowpass(voices, 2500), "murmuring voices (espeak-ng)")


ROUNDS = {
    "RoundAnnounce_1": "Round one. Jihadist action.",
    "RoundAnnounce_2": "Round two. Jihadist action.",
    "RoundAnnounce_3": "Round three. United States action.",
    "RoundAnnounce_4": "Round four. United States action.",
    "RoundAnnounce_5": "Plot phase.",
    "RoundAnnounce_EndTurn": "End of turn.",
}


def make_announcements():
    for name, text in ROUNDS.items():
        effect("Announcements/" + name, pad_silence(speak(text, pitch=35, speed=140), 0.05, 0.1),
               'the words "%s" (espeak-ng)' % text)


def make_interface():
    start = buffer(1.0)
    for i, step in enumerate((0, 4, 7, 12)):
        add(start, note(0.5, midi(60 + step), "triangle", fall=0.2), i * 0.1 * RATE, 0.5)
    effect("UI/StartGame", start, "a rising arpeggio")
    effect("UI/Toggle", click(rng_for("toggle"), 0.04, 1500), "a click")
    effect("UI/SliderEffects", note(0.3, midi(81), "triangle", fall=0.1), "a blip")
    effect("UI/SliderAmbiance", paper(rng_for("slider"), 0.5, 300, 1500, 0.1, 0.2), "a soft rush")
    effect("UI/SliderAmbianceMusic", note(0.5, midi(69), "sine", fall=0.2), "a soft tone")


# ---- Music ---------------------------------------------------------------------------------------------------------

MINOR = (0, 2, 3, 5, 7, 8, 10)


class Piece:
    """A few bars in a minor key, from which the parts are rendered one at a time."""

    def __init__(self, name, root, tempo, bars, progression):
        self.rng = rng_for(name)
        self.root = root
        self.beat = 60 / tempo
        self.bars = bars
        self.progression = progression
        self.seconds = bars * 4 * self.beat

    def chord(self, bar, octave=0):
        degree = self.progression[bar % len(self.progression)]
        return [self.root + 12 * octave + MINOR[(degree + k) % 7] + 12 * ((degree + k) // 7) for k in (0, 2, 4)]

    def pad(self):
        out = buffer(self.seconds)
        bar_seconds = 4 * self.beat
        for bar in range(self.bars):
            for pitch in self.chord(bar):
                for detune in (0.998, 1.002):
                    add(out, note(bar_seconds + 0.2, midi(pitch) * detune, "triangle", attack=0.4, release=0.5),
                        bar * bar_seconds * RATE, 0.25)
        return lowpass(out, 1800)

    def bass(self):
        out = buffer(self.seconds)
        for beat in range(self.bars * 4):
            pitch = self.chord(beat // 4, -2)[0]
            add(out, note(self.beat * 0.9, midi(pitch), "saw", fall=self.beat * 0.6), beat * self.beat * RATE, 0.6)
        return lowpass(out, 500)

    def drums(self):
        out = buffer(self.seconds)
        for beat in range(self.bars * 4):
            start = beat * self.beat * RATE
            if beat % 2 == 0:
                add(out, thump(0.3, 120, 45, 0.08), start)
            else:
                add(out, paper(self.rng, 0.2, 1500, 6000, 0.002, 0.05), start, 0.5)
            add(out, click(self.rng, 0.05, 6000), start + self.beat / 2 * RATE, 0.25)
        return out

    def lead(self):
        out = buffer(self.seconds)
        eighth = self.beat / 2
        for step in range(self.bars * 8):
            tones = self.chord(step // 8, 1)
            if self.rng.random() < 0.7:
                pitch = tones[self.rng.randrange(3)] + (12 if self.rng.random() < 0.2 else 0)
                add(out, note(eighth * 1.5, midi(pitch), "square", fall=eighth * 0.6), step * eighth * RATE, 0.12)
        return lowpass(out, 3000)


def stereo(parts):
    """Mixes (samples, pan) parts, pan from -1 (left) to 1 (right)."""
    count = max(len(samples) for samples, _ in parts)
    left, right = buffer(count / RATE), buffer(count / RATE)
    for samples, pan in parts:
        add(left, samples, 0, math.cos((pan + 1) * math.pi / 4))
        add(right, samples, 0, math.sin((pan + 1) * math.pi / 4))
    return [left, right]


def track(name, root, tempo, bars, progression, description, parts=("pad", "bass", "drums", "lead")):
    piece = Piece(name, root, tempo, bars, progression)
    pans = {"pad": 0.0, "bass": 0.0, "drums": 0.2, "lead": -0.3}
    music("Music/" + name, stereo([(getattr(piece, part)(), pans[part]) for part in parts]), description)


def make_music():
    track("Menu_1", 57, 96, 6, (0, 5, 2, 6), "a calm theme in A minor")
    track("Menu_2", 52, 88, 6, (0, 3, 4, 0), "a slow theme in E minor", ("pad", "bass", "lead"))
    track("Menu_3", 55, 104, 7, (0, 6, 5, 4), "a steady theme in G minor")
    track("Tutorial_1", 60, 80, 5, (0, 5, 3, 4), "a gentle theme in C minor", ("pad", "lead"))
    track("Tutorial_2", 62, 84, 5, (0, 2, 5, 6), "a light theme in D minor", ("pad", "bass", "lead"))
    track("Tutorial_3", 59, 90, 5, (0, 3, 6, 4), "a patient theme in B minor", ("pad", "bass"))
    track("Win", 60, 110, 4, (2, 5, 6, 2), "a bright closing theme", ("pad", "bass", "lead"))
    track("Lose", 53, 70, 3, (0, 5, 3, 0), "a sombre closing theme", ("pad", "bass"))
    track("Victory_Jihadist", 56, 100, 3, (0, 6, 5, 0), "the Jihadist victory theme")
    track("Victory_US", 58, 112, 3, (2, 6, 2, 4), "the US victory theme")

    # Each block's stems have one length to the sample, so that they loop and switch together.
    for block, (root, tempo, progression) in enumerate(((55, 100, (0, 5, 2, 6)), (50, 92, (0, 3, 4, 0))), 1):
        piece = Piece("Block%d" % block, root, tempo, 4, progression)
        for level, part in ((5, "pad"), (4, "bass"), (3, "drums"), (2, "lead")):
            music("Music/Block%d_Defcon%d" % (block, level), [getattr(piece, part)()],
                  "layered music, block %d: the %s" % (block, part), loop=True)

    for turn in range(1, 17):
        piece = Piece("Turn_%02d" % turn, 48 + (turn * 5) % 12, 100, 1, ((turn - 1) % 7, (turn + 3) % 7))
        parts = buffer(piece.seconds)
        add(parts, piece.pad())
        add(parts, piece.bass(), 0, 0.7)
        music("Music/Turn_%02d" % turn, [parts], "the start of turn %d" % turn)

    for sting in (1, 2):
        piece = Piece("Sting_%d" % sting, 57 + 3 * sting, 120, 1, (0, 4))
        out = piece.lead()
        add(out, piece.drums(), 0, 0.8)
        music("Music/Sting_%d" % sting, [out], "a short musical sting")


def make_ambience():
    r = rng_for("ambience")
    piece = Piece("AmbientMusic", 50, 66, 4, (0, 5, 3, 6))
    music("Ambience/Music_1", [piece.pad()], "a slow pad")

    for v in (1, 2):
        battle = buffer(6.0)
        for _ in range(5 + v):
            start = r.uniform(0, 4.5)
            add(battle, lowpass(paper(r, 1.5, 20, 800, 0.01, 0.4), 400), start * RATE, r.uniform(0.3, 1.0))
            add(battle, thump(0.8, 70, 30, 0.25), start * RATE, r.uniform(0.2, 0.5))
        effect("Ambience/Battle_%d" % v, battle, "distant rumbles")

    lines = ("Every network has a weakest link. Find it.", "Patience wins more ground than force.")
    for v, line in enumerate(lines, 1):
        room = lowpass(noise(int(4.5 * RATE), r), 300)
        speech = pad_silence(speak(line, pitch=40 + 10 * v, speed=135), 0.4, 0.4)
        add(speech, room, 0, 0.05)
        effect("Ambience/Quote_%d" % v, speech, 'the words "%s" (espeak-ng)' % line)

    for v in (1, 2):
        count = int(4.0 * RATE)
        siren = multiply(oscillator(count, 600 + 100 * v, "triangle", vibrato=0.25, vibrato_rate=0.5 * v),
                         envelope(count, 0.5, 1.0))
        effect("Ambience/Alarm_%d" % v, lowpass(siren, 2000), "a distant siren")

    for v in (1, 2):
        electronics = buffer(4.0)
        add(electronics, oscillator(len(electronics), 50 * v), 0, 0.1)
        for _ in range(12):
            add(electronics, note(0.06, r.choice((1500, 1800, 2200, 2600)) * v, "square"), r.uniform(0, 3.8) * RATE,
                0.3)
        effect("Ambience/Electronics_%d" % v, lowpass(electronics, 4000), "beeps and a hum")

    wind = lowpass(bandpass(noise(int(8.0 * RATE), r), 100, 1200), 900)
    wind = multiply(wind, array.array("d", (0.6 + 0.4 * math.sin(TAU * i / (8.0 * RATE)) for i in range(len(wind)))))
    effect("Ambience/Loop_1", wind, "wind, looping", loop=True)


# ---- Credits -------------------------------------------------------------------------------------------------------

MAKER = "`tools/audio/generate.py`"


def write_credits():
    """Replaces this tool's rows of the table, which stay together at its end."""
    rows = ["| `%s` | %s | this project: %s |" % (path, MAKER, description) for path, description in sorted(made)]
    with open(CREDITS, encoding="utf-8") as file:
        lines = [line for line in file.read().splitlines() if MAKER not in line]
    last_row = max(i for i, line in enumerate(lines) if line.startswith("|"))
    lines[last_row + 1:last_row + 1] = rows
    with open(CREDITS, "w", encoding="utf-8") as file:
        file.write("\n".join(lines) + "\n")


def main():
    for folder, _, files in os.walk(AUDIO):
        for name in files:
            if name.endswith(".ogg"):
                os.remove(os.path.join(folder, name))
    make_effects()
    make_announcements()
    make_interface()
    make_music()
    make_ambience()
    write_credits()
    print("Wrote %d sound files." % len(made))


if __name__ == "__main__":
    main()
