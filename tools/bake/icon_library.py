"""The game-icons.net collection (CC BY 3.0), fetched once and checked against its known checksum."""

import functools
import hashlib
import json
import subprocess
import tarfile

from oven import CACHE_FOLDER, BakeError, cached

PACKAGE = "@iconify-json/game-icons@1.2.4"
SHA256 = "f5758efb34d91c4f50b941f355f16ee73938625e5996fabc25171288404460a4"
ICON_SIZE = 512


def _npm_reason(said):
    """The line of npm's error output that says what went wrong, without its bookkeeping."""
    lines = [line.removeprefix("npm error").strip() for line in said.splitlines() if line.startswith("npm error")]
    told = [line for line in lines if line and not line.split(" ")[0] in ("code", "errno", "syscall")]
    return told[0] if told else " ".join(said.split()) or "it gave no reason"


def _fetch(path):
    try:
        result = subprocess.run(["npm", "pack", "--loglevel=error", "--ignore-scripts", PACKAGE], cwd=path.parent,
                                text=True, capture_output=True, check=False)
    except FileNotFoundError as error:
        raise BakeError(f"npm is not installed; it fetches the icon package {PACKAGE}") from error
    if result.returncode != 0:
        raise BakeError(f"npm could not fetch the icon package {PACKAGE}: {_npm_reason(result.stderr)}. "
                        f"Only the first build needs the npm registry: the package is then kept in {CACHE_FOLDER}")
    archive = next(path.parent.glob("*.tgz"))
    if hashlib.sha256(archive.read_bytes()).hexdigest() != SHA256:
        raise BakeError(f"the download of {PACKAGE} has the wrong checksum")
    with tarfile.open(archive) as package:
        path.write_bytes(package.extractfile("package/icons.json").read())


@functools.cache
def icons():
    """SVG markup by icon name, without a fill of its own."""
    entries = json.loads(cached(SHA256, ".json", _fetch).read_text())["icons"]
    return {name: entry["body"].replace(' fill="currentColor"', "") for name, entry in entries.items()}


def markup(name):
    if name not in icons():
        near = [other for other in icons() if any(word in other.split("-") for word in name.split("-"))]
        raise BakeError(f"no library icon '{name}' (near it: {', '.join(near[:12]) or 'nothing'})")
    return icons()[name]
