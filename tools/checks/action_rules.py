#!/usr/bin/env python3
"""Action rules: the rooms of windows and screens never change the player's money or goods
themselves. Coins, VIP time, goods, the cage and backpack levels and the stored catches change
through an action of state/GameActions, which checks, prices from the catalog, saves and answers
a result; a window only shows that answer.

In the window rooms (menu, catch, rewards, fishing, chat, services, common) a call of one of the
profile's money and goods setters of StaticInstance, or a write to the encoded balances and
levels or to the inventory and catch lists, is a broken rule. Comments and text literals do not
count, nor do calls on another object (`x.Csv(`, `p->Csv(`).

A few files may call one setter, each for the reason given in ALLOWED (a rule that is no
window's and no action's): the game clock runs the VIP time down, and the fight takes the tackle
a lost fish breaks.

Prints every broken rule as FILE:LINE: message and exits 1; exits 0 when all rules hold.
Standard library only.
"""
import argparse
import os
import re
import sys

WINDOW_ROOMS = ("menu", "catch", "rewards", "fishing", "chat", "services", "common")
SOURCE_ENDINGS = (".h", ".hpp", ".cpp", ".cc", ".inl")

# The setters of StaticInstance that move money or goods.
SETTERS = ("Csv", "AddMinusVIPTime", "SetInventoryValue", "SetCageLevel", "SetBackpackLevel", "AddCatchItem")
# Fields that hold money, levels, goods and catches; writing them is changing them.
ENCODED = ("pscCODE", "pgcCODE", "PlayerCageLevelCODE", "PlayerBackpackLevelCODE")
LISTS = ("UserBaits", "UserHooks", "UserFloats", "UserWobblers", "UserFLines", "UserReels", "UserRods",
         "UserAdditions", "FishInCage", "ItemsInBackpack")

# path under src/ -> {setter: why that file may call it}
ALLOWED = {
    "common/InstanceScript.cpp": {"AddMinusVIPTime": "the game clock runs the VIP time down, a second at a time"},
    "fishing/GamePlayFight.cpp": {"SetInventoryValue": "the fight takes the tackle a torn line or a broken reel "
                                                       "or rod loses"},
}

CALL = re.compile(r"(?<![\w.>])((?:\w+::)*)(" + "|".join(SETTERS) + r")\s*\(")
WRITE = re.compile(r"(?<![\w.>])(?:\w+::)*(" + "|".join(ENCODED + LISTS) + r")\b\s*"
                   r"(?:=(?!=)|\.(?:push_back|emplace_back|erase|clear|insert|pop_back|assign|resize|swap)\s*\(|"
                   r"\[[^\]]*\]\s*=(?!=))")
STRING = re.compile(r'"(?:\\.|[^"\\])*"|\'(?:\\.|[^\'\\])*\'')


def code_lines(path):
    """(line number, code) with comments and text literals blanked out."""
    with open(path, encoding="utf-8", errors="replace") as f:
        in_comment = False
        for number, line in enumerate(f, 1):
            out, i = [], 0
            while i < len(line):
                if in_comment:
                    end = line.find("*/", i)
                    if end < 0:
                        i = len(line)
                        continue
                    in_comment, i = False, end + 2
                    continue
                m = STRING.match(line, i)
                if m:
                    out.append('""')
                    i = m.end()
                elif line.startswith("//", i):
                    break
                elif line.startswith("/*", i):
                    in_comment, i = True, i + 2
                else:
                    out.append(line[i])
                    i += 1
            yield number, "".join(out)


def check(src, shown_root):
    faults, checked = [], 0
    for room in WINDOW_ROOMS:
        folder = os.path.join(src, room)
        if not os.path.isdir(folder):
            continue
        for here, dirs, files in os.walk(folder):
            dirs.sort()
            for file in sorted(files):
                if not file.endswith(SOURCE_ENDINGS):
                    continue
                path = os.path.join(here, file)
                rel = os.path.relpath(path, src).replace(os.sep, "/")
                where = os.path.relpath(path, shown_root).replace(os.sep, "/")
                allowed = ALLOWED.get(rel, {})
                checked += 1
                for number, code in code_lines(path):
                    for m in CALL.finditer(code):
                        name = m.group(2)
                        if name in allowed:
                            continue
                        faults.append(f"{where}:{number}: {room}/ calls {name}, a setter of the player's money "
                                      f"and goods; ask an action of state/GameActions instead")
                    for m in WRITE.finditer(code):
                        faults.append(f"{where}:{number}: {room}/ writes {m.group(1)}, the player's money or goods; "
                                      f"ask an action of state/GameActions instead")
    return faults, checked


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--src", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "src"),
                        help="the source tree whose window rooms are checked (default: the game's src/)")
    args = parser.parse_args()
    src = os.path.abspath(args.src)
    if not os.path.isdir(src):
        print(f"{src}: no such folder", file=sys.stderr)
        return 2
    faults, checked = check(src, os.path.dirname(src))
    for fault in faults:
        print(fault)
    if faults:
        print(f"action rules: {len(faults)} broken in {checked} files of the window rooms")
        return 1
    print(f"action rules: {checked} files of the window rooms leave money and goods to the actions")
    return 0


if __name__ == "__main__":
    sys.exit(main())
