"""ABC scores become Ogg files. A score loops without a seam unless it has the line "%%velmoor once"."""

import functools
import re
from pathlib import Path

from oven import BakeError, run

INPUTS = ["sound/**/*.abc"]

SOUND_FONT = Path("/usr/share/sounds/sf3/MuseScore_General_Lite.sf3")
RATE = 44100
PEAK_DECIBELS = -3
DEFAULT_TEMPO = 500_000  # Microseconds per beat, as MIDI has it.


def bake(oven):
    version = Path(__file__).read_text()
    for path in oven.sources("sound/**/*.abc"):
        score = path.read_text()
        oven.make(f"sounds/{path.stem}.ogg", version + score, functools.partial(render, score))


def render(score, result):
    folder = result.parent
    (folder / "score.abc").write_text(score)
    report = run("abc2midi", "score.abc", "-o", "score.mid", folder=folder)
    if errors := re.findall(r"^Error.*", report, re.MULTILINE):
        raise BakeError(errors[0])
    if not SOUND_FONT.exists():
        raise BakeError(f"{SOUND_FONT} is not installed")
    run("fluidsynth", "-niq", "-o", "synth.dynamic-sample-loading=1", "-O", "float", "-r", RATE, "-F", "played.wav",
        SOUND_FONT, "score.mid", folder=folder)
    if re.search(r"^%%velmoor once", score, re.MULTILINE):
        run("sox", "-R", "played.wav", result, "norm", PEAK_DECIBELS, "reverse", "silence", 1, 0.01, "0.05%", "reverse",
            folder=folder)
        return
    # What rings on after the last bar is laid under the first, so the end runs into the beginning.
    length = f"{round(score_seconds(folder) * RATE)}s"
    run("sox", "played.wav", "tail.wav", "trim", length, folder=folder)
    run("sox", "-R", "-m", "played.wav", "tail.wav", result, "trim", 0, length, "norm", PEAK_DECIBELS, folder=folder)


def score_seconds(folder):
    """From the start to the end of the last whole beat, through all changes of tempo."""
    listing = run("mftext", "score.mid", folder=folder)
    ticks_per_beat = int(re.search(r"division=(\d+)", listing)[1])
    # abc2midi closes each track a few ticks late.
    end = round(max(map(int, re.findall(r"Time=(\d+)", listing))) / ticks_per_beat * 2) * ticks_per_beat / 2
    changes = sorted((int(tick), int(tempo)) for tick, tempo in re.findall(r"Time=(\d+)\s+Tempo.*=(\d+)", listing))
    changes = [(0, DEFAULT_TEMPO), *changes, (end, 0)]
    microseconds = sum((until - tick) * tempo for (tick, tempo), (until, _) in zip(changes, changes[1:]))
    return microseconds / ticks_per_beat / 1e6
