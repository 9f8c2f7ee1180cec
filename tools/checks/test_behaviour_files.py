#!/usr/bin/env python3
"""The behaviour files checker against the small tree of tests/fixtures/behaviours: it names the
header and line of every behaviour declared in a file of another name (also through another
behaviour, or as a second base), and keeps quiet about plain structs and a .cpp's own classes."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
CHECKER = os.path.join(HERE, "behaviour_files.py")
FIXTURE = os.path.normpath(os.path.join(HERE, "..", "..", "tests", "fixtures", "behaviours", "src"))

MISPLACED = [
    "src/game/ShopWindow.h:6: the behaviour ShopEntry belongs in a header of its own, ShopEntry.h",
    "src/ui/Toggle.h:13: the behaviour Slider belongs in a header of its own, Slider.h",
]


def run(src):
    done = subprocess.run([sys.executable, CHECKER, "--src", src], capture_output=True, text=True)
    return done.returncode, done.stdout.splitlines()


class BehaviourFiles(unittest.TestCase):
    def test_every_misplaced_behaviour_is_named(self):
        code, lines = run(FIXTURE)
        self.assertEqual(code, 1)
        self.assertEqual(lines[:-1], MISPLACED)
        self.assertIn("2 of 4 behaviours", lines[-1])

    def test_a_tree_with_a_file_per_behaviour_passes(self):
        tmp = tempfile.mkdtemp(prefix="behaviour_files_")
        try:
            src = os.path.join(tmp, "src")
            shutil.copytree(FIXTURE, src)
            for header, cls, base in (("ui/Toggle.h", "Toggle", "Behaviour"), ("ui/Slider.h", "Slider", "Toggle"),
                                      ("game/ShopWindow.h", "ShopWindow", "Behaviour"),
                                      ("game/ShopEntry.h", "ShopEntry", "Behaviour")):
                with open(os.path.join(src, header), "w", encoding="utf-8") as f:
                    f.write(f"#pragma once\nclass {cls} : public {base} {{}};\n")
            code, lines = run(src)
            self.assertEqual(code, 0, lines)
        finally:
            shutil.rmtree(tmp)


if __name__ == "__main__":
    unittest.main()
