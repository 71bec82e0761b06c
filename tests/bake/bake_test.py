"""Runs the bake tool on small asset folders. usage: bake_test.py RASTERISER"""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

BAKE = Path(__file__).resolve().parents[2] / "tools" / "bake"
RASTERISER = sys.argv.pop(1)
FLAGS = """<svg size="8 4" scale="2" border="1" pivot="0.5 0">
  <variant name="red_flag" cloth="$red"/><variant name="dark_flag" cloth="$red-50"/>
  <rect width="8" height="4" fill="down($cloth, $cloth/50)" outline="1"/>
</svg>"""
# Other steps read sources that a small folder does not have.
RUN_STEPS = f"""import sys; sys.path.insert(0, {str(BAKE)!r}); import bake
bake.step_names = sys.argv.pop(1).split; bake.main()"""


class BakeTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.out = self.folder / "baked"
        self.write("art/palette.json", '{"ink": "#000000", "red": "#ff0000"}')

    def write(self, file, text):
        path = self.folder / "assets" / file
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)

    def bake(self, rasteriser=RASTERISER, steps="art effects music"):
        """Returns the error message; empty when all went well."""
        command = [sys.executable, "-B", "-c", RUN_STEPS, steps, "--assets", self.folder / "assets",
                   "--out", self.out, "--rasterise", rasteriser]
        result = subprocess.run(command, env=os.environ | {"XDG_CACHE_HOME": str(self.folder / "cache")}, text=True,
                                capture_output=True, check=False)
        self.assertEqual(result.returncode != 0, bool(result.stderr))
        return result.stderr

    def test_outputs_follow_their_sources(self):
        self.write("art/flags.svg", FLAGS)
        self.assertEqual(self.bake(), "")
        flag = json.loads((self.out / "sprites.json").read_text())["red_flag"]
        self.assertEqual((flag["width"], flag["height"], flag["border"], flag["pivot"]), (16, 8, [2] * 4, [0.5, 0]))
        picture = self.out / flag["file"]
        red = picture.read_bytes()
        self.assertNotEqual(red, (self.out / "sprites/dark_flag.png").read_bytes())

        picture.unlink()
        self.assertEqual(self.bake(rasteriser="/bin/false"), "", "a lost file comes back from the cache")
        self.assertEqual(picture.read_bytes(), red)

        self.write("art/palette.json", '{"ink": "#000000", "red": "#a00000"}\n')
        self.write("art/flags.svg", FLAGS.replace("dark_flag", "dim_flag"))
        self.assertEqual(self.bake(), "")
        self.assertNotEqual(picture.read_bytes(), red)
        self.assertFalse((self.out / "sprites/dark_flag.png").exists())

    def test_dolls_share_the_pictures_that_an_upgrade_leaves_alone(self):
        shutil.copytree(BAKE.parents[1] / "assets/art/units", self.folder / "assets/art/units")
        shutil.copy(BAKE.parents[1] / "assets/art/palette.json", self.folder / "assets/art")
        rows = ("ID,name,archetype,faction,level:int\nUnit_AD_T1_001_1_0,Skeleton,Militia,AD,1\n"
                "Unit_AD_T1_001_2_1,Tough Skeleton,Militia,AD,2\n")
        self.write("sheets/Unit.csv", rows)
        self.assertEqual(self.bake(steps="dolls"), "")
        sprites = json.loads((self.out / "sprites.json").read_text())
        shared = [part for part in ("head", "body", "arm_l", "card")
                  if sprites[f"Unit_AD_T1_001_1_0_{part}"] == sprites[f"Unit_AD_T1_001_2_1_{part}"]]
        self.assertEqual(shared, ["head", "arm_l"])

        self.write("sheets/Unit.csv", rows.replace("Tough", "Sleepy"))
        self.assertIn("Unit_AD_T1_001_2_1: the upgrade 'Sleepy' has no line", self.bake(steps="dolls"))

    def test_a_faulty_source_is_named_in_one_line(self):
        for text, expected in [("<svg", "unclosed"), ("<svg/>", "size"), (FLAGS.replace("$red", "$rde"), "$rde"),
                               ('<svg size="4 4"><text/></svg>', "<text>"),
                               ('<svg size="4 4"><use href="#lost"/></svg>', "#lost"),
                               (FLAGS.replace("dark_flag", "red_flag"), "two sources")]:
            with self.subTest(expected):
                self.write("art/broken.svg", text)
                (line,) = self.bake().splitlines()
                self.assertIn("broken.svg", line)
                self.assertIn(expected, line)

    def test_a_score_is_cut_to_its_bars_so_that_it_loops(self):
        self.write("sound/tune.abc", "X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\nCDEF|[Q:1/4=60]G4|\n")
        self.assertEqual(self.bake(), "")
        seconds = subprocess.check_output(["soxi", "-D", self.out / "sounds/tune.ogg"])
        self.assertAlmostEqual(float(seconds), 6, places=2)

    def test_a_failed_icon_fetch_says_what_npm_said_and_where_the_package_is_kept(self):
        tools = self.folder / "tools"
        tools.mkdir()
        (tools / "npm").write_text("#!/bin/sh\necho 'npm error code E404' >&2\n"
                                   "echo 'npm error 404 Not Found - GET /game-icons' >&2\nexit 1\n")
        (tools / "npm").chmod(0o755)
        fetch = f"import sys; sys.path.insert(0, {str(BAKE)!r}); import icon_library; icon_library.icons()"
        cache = self.folder / "cache"
        result = subprocess.run([sys.executable, "-B", "-c", fetch], text=True, capture_output=True, check=False,
                                env=os.environ | {"XDG_CACHE_HOME": str(cache), "PATH": f"{tools}:{os.environ['PATH']}"})
        said = result.stderr.splitlines()[-1]
        self.assertIn("@iconify-json/game-icons", said)
        self.assertIn("404 Not Found - GET /game-icons.", said)
        self.assertIn(f"kept in {cache / 'velmoor' / 'bake'}", said)


if __name__ == "__main__":
    unittest.main()
