#!/usr/bin/env python3
"""The room rules checker against the small tree of tests/fixtures/rooms: it must name the file
and line of every forbidden include, keep quiet about allowed ones, and refuse READMEs whose
"May use:" lines are missing, wrong or make a loop."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
CHECKER = os.path.join(HERE, "room_rules.py")
FIXTURE = os.path.normpath(os.path.join(HERE, "..", "..", "tests", "fixtures", "rooms", "src"))

FORBIDDEN = [
    'src/engine/core/Core.cpp:4: engine/core/ may not include "engine/ui/Button.h" (room engine/ui/); '
    "engine/core/ may use: no other room",
    'src/low/Low.cpp:6: low/ may not include "high/High.h" (room high/); low/ may use: engine/',
    "src/low/Window.cpp:2: <SDL_ttf.h> is an SDL header; only src/engine/sdl/ includes SDL",
    'src/low/Window.cpp:3: low/ may not include "engine/sdl/Backend.h" (room engine/sdl/); low/ may use: engine/',
]


def run(src):
    done = subprocess.run([sys.executable, CHECKER, "--src", src], capture_output=True, text=True)
    return done.returncode, done.stdout.splitlines()


class RoomRules(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp(prefix="room_rules_")
        self.src = os.path.join(self.tmp, "src")
        shutil.copytree(FIXTURE, self.src)

    def tearDown(self):
        shutil.rmtree(self.tmp)

    def write(self, rel, text):
        path = os.path.join(self.src, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)

    def make_clean(self):
        self.write("low/Low.cpp", '#include "low/Low.h"\n')
        self.write("low/Window.cpp", '#include "low/Low.h"\n#include <vector>\n')
        self.write("engine/core/Core.cpp", '#include "engine/core/Core.h"\n')

    def test_every_forbidden_include_is_named_with_its_file_and_line(self):
        code, lines = run(FIXTURE)
        self.assertEqual(code, 1)
        self.assertEqual(lines[:-1], FORBIDDEN)  # and nothing about the allowed includes
        self.assertIn("4 broken", lines[-1])

    def test_a_tree_that_keeps_the_rules_passes(self):
        self.make_clean()
        code, lines = run(self.src)
        self.assertEqual(code, 0, lines)

    def test_broken_rules_and_their_messages(self):
        cases = [
            ("a relative path into a room above",
             {"low/Low.cpp": '#include "low/Low.h"\n#include "../high/High.h"\n'},
             'src/low/Low.cpp:2: low/ may not include "../high/High.h" (room high/)'),
            ("SDL by its folder name, in the engine outside sdl/",
             {"engine/core/Core.cpp": "#include <SDL2/SDL.h>\n"},
             "src/engine/core/Core.cpp:1: <SDL2/SDL.h> is an SDL header; only src/engine/sdl/ includes SDL"),
            ("an engine room reaching up by a relative path",
             {"engine/core/Core.cpp": '#include "../ui/Button.h"\n'},
             'src/engine/core/Core.cpp:1: engine/core/ may not include "../ui/Button.h" (room engine/ui/)'),
            ("a folder of the engine without README",
             {"engine/extra/Extra.h": '#include "engine/core/Core.h"\n'},
             'src/engine/extra/README.md:0: the room has no README.md ending with its "May use:" line'),
            ("an engine room that names the whole engine",
             {"engine/core/README.md": "# core\n\nMay use: `engine/`.\n"},
             "the May use lines make a loop: engine/core/ -> engine/ui/ -> engine/core/"),
            ("a README whose last line is not the May use line",
             {"high/README.md": "# high\n\nMay use: `engine/`, `low/`.\n\nMore words.\n"},
             'src/high/README.md:5: README.md does not end with a "May use:" line'),
            ("a room without README",
             {"extra/Extra.cpp": '#include "high/High.h"\n'},
             'src/extra/README.md:0: the room has no README.md ending with its "May use:" line'),
            ("a May use line naming a room that does not exist",
             {"high/README.md": "# high\n\nMay use: `engine/`, `low/`, `chat/`.\n"},
             'src/high/README.md: "May use:" names `chat/`, which is no room of src/'),
            ("May use lines that make a loop",
             {"low/README.md": "# low\n\nMay use: `engine/`, `high/`.\n"},
             "the May use lines make a loop: high/ -> low/ -> high/"),
        ]
        for what, files, message in cases:
            with self.subTest(what):
                shutil.rmtree(self.src)
                shutil.copytree(FIXTURE, self.src)
                self.make_clean()
                for rel, text in files.items():
                    self.write(rel, text)
                code, lines = run(self.src)
                self.assertEqual(code, 1, lines)
                self.assertTrue(any(line.startswith(message) for line in lines), "\n".join(lines))


if __name__ == "__main__":
    unittest.main()
