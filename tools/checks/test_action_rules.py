#!/usr/bin/env python3
"""The action rules checker against the small tree of tests/fixtures/actions: it must name the
file and line of every setter call and money or goods write in a window room, and keep quiet
about comments, text, reads, other objects' calls, the actions' own room and the allowed
setter of the game clock."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
CHECKER = os.path.join(HERE, "action_rules.py")
FIXTURE = os.path.normpath(os.path.join(HERE, "..", "..", "tests", "fixtures", "actions", "src"))
ADVICE = "ask an action of state/GameActions instead"

BROKEN = [
    f"src/common/InstanceScript.cpp:4: common/ calls Csv, a setter of the player's money and goods; {ADVICE}",
    f"src/menu/ShopWindow.cpp:5: menu/ calls Csv, a setter of the player's money and goods; {ADVICE}",
    f"src/menu/ShopWindow.cpp:6: menu/ writes pscCODE, the player's money or goods; {ADVICE}",
    f"src/menu/ShopWindow.cpp:7: menu/ writes UserBaits, the player's money or goods; {ADVICE}",
    f"src/menu/ShopWindow.cpp:8: menu/ writes FishInCage, the player's money or goods; {ADVICE}",
]


def run(src):
    done = subprocess.run([sys.executable, CHECKER, "--src", src], capture_output=True, text=True)
    return done.returncode, done.stdout.splitlines()


class ActionRules(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp(prefix="action_rules_")
        self.src = os.path.join(self.tmp, "src")
        shutil.copytree(FIXTURE, self.src)

    def tearDown(self):
        shutil.rmtree(self.tmp)

    def write(self, rel, text):
        path = os.path.join(self.src, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)

    def test_every_broken_rule_is_named_with_its_file_and_line(self):
        code, lines = run(FIXTURE)
        self.assertEqual(code, 1)
        self.assertEqual(sorted(lines[:-1]), sorted(BROKEN))  # and nothing about the rest
        self.assertIn("5 broken", lines[-1])

    def test_a_tree_that_keeps_the_rules_passes(self):
        os.remove(os.path.join(self.src, "menu", "ShopWindow.cpp"))
        self.write("common/InstanceScript.cpp", "void Tick() { StaticInstance::AddMinusVIPTime(false, 1, false); }\n")
        code, lines = run(self.src)
        self.assertEqual(code, 0, lines)

    def test_each_setter_and_write_in_each_window_room(self):
        cases = [
            ("rewards", "StaticInstance::AddMinusVIPTime(true, 3600, false);", "calls AddMinusVIPTime"),
            ("catch", "SI::SetInventoryValue(K::Additions, T::Amount, id, false, 1, true);", "calls SetInventoryValue"),
            ("menu", "StaticInstance::SetCageLevel(level + 1);", "calls SetCageLevel"),
            ("services", "StaticInstance::SetBackpackLevel(2);", "calls SetBackpackLevel"),
            ("fishing", "StaticInstance::AddCatchItem(CatchTypeEnums::Fish, id, w, c);", "calls AddCatchItem"),
            ("chat", "StaticInstance::Csv (CurrencyType::GoldCoins, 100, true);", "calls Csv"),
            ("common", "StaticInstance::PlayerBackpackLevelCODE = code;", "writes PlayerBackpackLevelCODE"),
            ("menu", "SI::UserAdditions.erase(SI::UserAdditions.begin());", "writes UserAdditions"),
            ("catch", "StaticInstance::ItemsInBackpack.clear();", "writes ItemsInBackpack"),
            ("fishing", "Csv(CurrencyType::SilverCoins, 1, true);  // through a using", "calls Csv"),
            # The fight may take tackle, but not pay.
            ("fishing", "StaticInstance::Csv(CurrencyType::SilverCoins, 1, true);", "calls Csv"),
        ]
        for room, line, message in cases:
            with self.subTest(line):
                shutil.rmtree(self.src)
                shutil.copytree(FIXTURE, self.src)
                os.remove(os.path.join(self.src, "menu", "ShopWindow.cpp"))
                self.write("common/InstanceScript.cpp", "// quiet\n")
                name = "GamePlayFight.cpp" if room == "fishing" else "Window.cpp"
                self.write(f"{room}/{name}", f"void F() {{\n    {line}\n}}\n")
                code, lines = run(self.src)
                self.assertEqual(code, 1, lines)
                self.assertTrue(lines[0].startswith(f"src/{room}/{name}:2: {room}/ {message}"), "\n".join(lines))

    def test_the_fights_tackle_losses_are_allowed(self):
        os.remove(os.path.join(self.src, "menu", "ShopWindow.cpp"))
        self.write("common/InstanceScript.cpp", "// quiet\n")
        self.write("fishing/GamePlayFight.cpp", "void Lose() { SI::SetInventoryValue(kind, type, id, false, 1, true); }\n")
        code, lines = run(self.src)
        self.assertEqual(code, 0, lines)


if __name__ == "__main__":
    unittest.main()
