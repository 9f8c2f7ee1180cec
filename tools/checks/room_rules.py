#!/usr/bin/env python3
"""Room rules: every folder of src/ is a room whose README.md ends with a "May use:" line, and
no source file includes a header of a room its own room may not use.

A room is a folder directly under src/, or a deeper folder with a README.md of its own
(engine/core, engine/ui, engine/sdl: the engine is a room of rooms). Once a room has rooms
inside it, every folder directly in it is a room and needs its README. A file belongs to the
deepest room holding it. The "May use:" line names rooms in backticks, e.g. "May use: `engine/`,
`state/`."; a room always uses itself, and naming a room names the rooms inside it too, except
engine/sdl, which a room must name on its own. SDL headers are allowed in src/engine/sdl
alone, whatever a README says.

Prints every broken rule as FILE:LINE: message and exits 1; exits 0 when all rules hold.
Standard library only.
"""
import argparse
import os
import re
import sys

SOURCE_ENDINGS = (".h", ".hpp", ".cpp", ".cc", ".inl")
SDL_ROOM = "engine/sdl"
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]')
ROOM_NAME = re.compile(r"`([A-Za-z0-9_]+(?:/[A-Za-z0-9_]+)*)/?`")


def is_sdl_header(path):
    first = path.split("/")[0]
    return first in ("SDL2", "SDL") or re.fullmatch(r"SDL(_\w+)?\.h", first) is not None


def find_rooms(src):
    """Room name ("menu", "engine/sdl") -> folder."""
    rooms = {}
    for entry in sorted(os.listdir(src)):
        folder = os.path.join(src, entry)
        if os.path.isdir(folder) and not entry.startswith("."):
            rooms[entry] = folder
            for deeper, dirs, files in os.walk(folder):
                dirs.sort()
                if deeper != folder and "README.md" in files:
                    rooms[os.path.relpath(deeper, src).replace(os.sep, "/")] = deeper
    # In a room of rooms every folder is a room: one without a README is reported as such
    # rather than lumped in with its outer room.
    for name, folder in list(rooms.items()):
        if any(other.startswith(name + "/") for other in rooms):
            for entry in sorted(os.listdir(folder)):
                if os.path.isdir(os.path.join(folder, entry)) and not entry.startswith("."):
                    rooms.setdefault(name + "/" + entry, os.path.join(folder, entry))
    return rooms


def covers(named, room):
    """Whether a May use line naming `named` lets a file use `room`: a name covers the rooms
    inside it, except the SDL backend, which only its own name reaches."""
    return room == named or (room.startswith(named + "/") and room != SDL_ROOM)


def read_may_use(readme):
    """(rooms named, in their order, None) or (None, (line, fault))."""
    try:
        with open(readme, encoding="utf-8") as f:
            lines = f.read().splitlines()
    except OSError:
        return None, (0, "the room has no README.md ending with its \"May use:\" line")
    while lines and not lines[-1].strip():
        lines.pop()
    # The last paragraph must be the "May use:" line (it may wrap onto more lines).
    start = len(lines)
    while start > 0 and lines[start - 1].strip():
        start -= 1
    if start == len(lines) or not lines[start].startswith("May use:"):
        return None, (len(lines), "README.md does not end with a \"May use:\" line")
    text = " ".join(lines[start:])
    return list(dict.fromkeys(ROOM_NAME.findall(text))), None


def room_of(relpath, rooms):
    """The deepest room holding relpath (a path relative to src/, with slashes)."""
    best = None
    for name in rooms:
        if relpath == name or relpath.startswith(name + "/"):
            if best is None or len(name) > len(best):
                best = name
    return best


def source_lines(path):
    """(line number, text) of the lines outside block comments."""
    with open(path, encoding="utf-8", errors="replace") as f:
        in_comment = False
        for number, line in enumerate(f, 1):
            if in_comment:
                end = line.find("*/")
                if end < 0:
                    continue
                line = line[end + 2:]
                in_comment = False
            opened = line.find("/*")
            if opened >= 0 and line.find("*/", opened + 2) < 0 and "//" not in line[:opened]:
                in_comment = True
                line = line[:opened]
            yield number, line


def find_loops(may_use):
    """Each loop among the May use lines, as a list of rooms."""
    loops, state = [], {}

    def visit(room, trail):
        state[room] = "open"
        for other in sorted(r for r in may_use if any(covers(n, r) for n in may_use[room])):
            if other == room:
                continue
            if state.get(other) == "open":
                loops.append(trail[trail.index(other):] + [other])
            elif other not in state:
                visit(other, trail + [other])
        state[room] = "done"

    for room in sorted(may_use):
        if room not in state:
            visit(room, [room])
    return loops


def check(src, shown_root):
    src = os.path.abspath(src)
    faults = []

    def shown(path):
        return os.path.relpath(path, shown_root).replace(os.sep, "/")

    rooms = find_rooms(src)
    may_use, broken = {}, set()
    for name, folder in rooms.items():
        readme = os.path.join(folder, "README.md")
        named, fault = read_may_use(readme)
        if fault:
            faults.append(f"{shown(readme)}:{fault[0]}: {fault[1]}")
            broken.add(name)
            named = []
        for other in named:
            if other not in rooms:
                faults.append(f"{shown(readme)}: \"May use:\" names `{other}/`, which is no room of src/")
        may_use[name] = [r for r in named if r in rooms]
    for loop in find_loops(may_use):
        faults.append("the May use lines make a loop: " + " -> ".join(r + "/" for r in loop))

    checked = 0
    for folder, dirs, files in os.walk(src):
        dirs.sort()
        for file in sorted(files):
            if not file.endswith(SOURCE_ENDINGS):
                continue
            path = os.path.join(folder, file)
            rel = os.path.relpath(path, src).replace(os.sep, "/")
            own = room_of(rel, rooms)
            checked += 1
            if own in broken:  # its README is reported already
                continue
            for number, line in source_lines(path):
                m = INCLUDE.match(line)
                if not m:
                    continue
                kind, target = m.group(1), m.group(2)
                where = f"{shown(path)}:{number}"
                if is_sdl_header(target):
                    if own != SDL_ROOM:
                        faults.append(f"{where}: {kind}{target}{'>' if kind == '<' else kind} is an SDL header; "
                                      f"only src/{SDL_ROOM}/ includes SDL")
                    continue
                if kind == "<":
                    continue
                target_room = room_of(target, rooms)
                if target_room is None:
                    # A path relative to the including file, when it names a file of src/.
                    near = os.path.normpath(os.path.join(folder, target))
                    if os.path.isfile(near) and near.startswith(src + os.sep):
                        target_room = room_of(os.path.relpath(near, src).replace(os.sep, "/"), rooms)
                if target_room is None or target_room == own:
                    continue
                if own is None:
                    faults.append(f"{where}: the file lies in no room of src/")
                elif not any(covers(named, target_room) for named in may_use.get(own, ())):
                    allowed = ", ".join(f"{r}/" for r in may_use.get(own, ())) or "no other room"
                    faults.append(f"{where}: {own}/ may not include \"{target}\" (room {target_room}/); "
                                  f"{own}/ may use: {allowed}")
    return faults, checked, len(rooms)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--src", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "src"),
                        help="the source tree whose rooms are checked (default: the game's src/)")
    args = parser.parse_args()
    src = os.path.abspath(args.src)
    if not os.path.isdir(src):
        print(f"{src}: no such folder", file=sys.stderr)
        return 2
    faults, checked, rooms = check(src, os.path.dirname(src))
    for fault in faults:
        print(fault)
    if faults:
        print(f"room rules: {len(faults)} broken in {checked} files of {rooms} rooms")
        return 1
    print(f"room rules: {checked} files of {rooms} rooms include only what their rooms may use")
    return 0


if __name__ == "__main__":
    sys.exit(main())
