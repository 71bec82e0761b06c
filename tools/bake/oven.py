"""What a bake step works with: its sources, its outputs and the cache that all checkouts share."""

import hashlib
import itertools
import json
import os
import subprocess
import tempfile
import threading
from concurrent.futures import ThreadPoolExecutor
from contextlib import closing, contextmanager, suppress
from pathlib import Path

TOOL_FOLDER = Path(__file__).resolve().parent
CACHE_FOLDER = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "velmoor" / "bake"


class BakeError(Exception):
    """A fault in a source or a missing program; shown as one line."""


@contextmanager
def blame(source):
    """Puts the name of the source in front of whatever goes wrong while it is read."""
    try:
        yield
    except (BakeError, ValueError, SyntaxError) as error:
        raise BakeError(f"{source}: {error}") from error


def digest(*texts):
    return hashlib.sha256("\0".join(texts).encode()).hexdigest()


def write_if_changed(path, content):
    content = content.encode() if isinstance(content, str) else content
    if not path.exists() or path.read_bytes() != content:
        path.parent.mkdir(parents=True, exist_ok=True)
        partial = path.with_name(path.name + ".part")
        partial.write_bytes(content)
        partial.replace(path)


def run(*command, stdin="", folder=None):
    """Runs a program and returns all that it printed."""
    try:
        result = subprocess.run([str(word) for word in command], input=stdin, cwd=folder, text=True,
                                stdout=subprocess.PIPE, stderr=subprocess.STDOUT, check=False)
    except FileNotFoundError as error:
        raise BakeError(f"{command[0]} is not installed") from error
    if result.returncode != 0:
        raise BakeError(f"{Path(command[0]).name} failed: {' '.join(result.stdout.split())}")
    return result.stdout


def cached(key, suffix, produce):
    """The cached file for `key`. On a miss produce(path) writes it, in a scratch folder that is its own."""
    path = CACHE_FOLDER / (digest(key) + suffix)
    if not path.exists():
        CACHE_FOLDER.mkdir(parents=True, exist_ok=True)
        with tempfile.TemporaryDirectory(dir=CACHE_FOLDER) as scratch:
            fresh = Path(scratch) / ("result" + suffix)
            produce(fresh)
            fresh.replace(path)
    return path


class Rasteriser:
    """Keeps one velmoor-rasterise running for each thread that draws, until close()."""

    def __init__(self, program):
        self._program = program
        self._processes = {}

    def draw(self, path, width, height, layers):
        thread = threading.get_ident()
        if thread not in self._processes:
            self._processes[thread] = subprocess.Popen([self._program], text=True, stdin=subprocess.PIPE,
                                                       stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        process = self._processes[thread]
        with suppress(BrokenPipeError):
            print(f"{width} {height} {path}", *layers.splitlines(), "", sep="\n", file=process.stdin, flush=True)
        said = "".join(itertools.takewhile(lambda line: line != "done\n", process.stdout))
        if not Path(path).exists():
            self._processes.pop(thread).communicate()
            raise BakeError(f"{self._program.name} failed: {said.strip()}")

    def close(self):
        while self._processes:
            self._processes.popitem()[1].communicate()


class Oven:
    """Collects the outputs of one step. Output paths are relative to the baked folder."""

    def __init__(self, assets, out, rasteriser):
        self.assets = assets
        self.files = set()
        self.sprites = {}
        self.earlier_files = {}  # for a step that runs last: the others' outputs with their paths, and their sprites
        self.earlier_sprites = {}
        self._out = out
        self._rasteriser = Rasteriser(rasteriser)
        self._rasteriser_version = digest((TOOL_FOLDER / "rasterise.cpp").read_text())
        self._jobs = []

    def sources(self, pattern):
        """Matching files under assets/, in order. Names that start with '_' are only for others to refer to."""
        return sorted(path for path in self.assets.glob(pattern) if not path.name.startswith("_"))

    def write(self, file, content):
        self._claim(file)
        write_if_changed(self._out / file, content)

    def write_json(self, file, value):
        self.write(file, json.dumps(value, ensure_ascii=False, indent=1))

    def make(self, file, key, produce):
        """Slow work, run in parallel and cached: `key` holds everything that the result of produce(path) depends on."""
        self._claim(file)
        self._jobs.append((file, key, produce))

    def add_picture(self, picture):
        """Rasterises an `svg.Picture` and lists it as a sprite."""
        size = picture.sprite["width"], picture.sprite["height"]
        file = f"sprites/{picture.name}.png"
        self.make(file, f"{self._rasteriser_version} {size} {picture.layers}",
                  lambda path: self._rasteriser.draw(path, *size, picture.layers))
        self.sprites[picture.name] = {"file": file, **picture.sprite}

    def add_png(self, name, png, sprite):
        """Lists a picture whose PNG bytes the step made itself; `sprite` comes from `svg.sprite_entry`."""
        file = f"sprites/{name}.png"
        self.write(file, png)
        self.sprites[name] = {"file": file, **sprite}

    def finish(self):
        with closing(self._rasteriser), ThreadPoolExecutor(os.cpu_count()) as pool:
            list(pool.map(lambda job: self._run_job(*job), self._jobs))

    def _run_job(self, file, key, produce):
        with blame(file):
            write_if_changed(self._out / file, cached(key, Path(file).suffix, produce).read_bytes())

    def _claim(self, file):
        if file in self.files:
            raise BakeError(f"two sources make {file}")
        self.files.add(file)
