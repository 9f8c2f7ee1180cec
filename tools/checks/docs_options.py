#!/usr/bin/env python3
"""Keeps a document's list of a program's options equal to the program's --help (ctest
docs_options_*).

    docs_options.py --doc FILE --section HEADING -- PROGRAM [ARGS...]
    docs_options.py --doc FILE --config-file -- PROGRAM [ARGS...]

The options of the program are every `--name` that `PROGRAM --help` prints at the start of an
option line, and those of each of its subcommands (`PROGRAM SUB --help`, and so on down), except
--help itself. The options of the document are every `--name` written in the section under the
markdown heading HEADING (up to the next heading of the same or a higher level). Exits 1 naming
each option that the document lacks and each that the program no longer has.

With --config-file the document is a configuration file of the program's --config: its options
are the `name = value` lines (set or commented out), and they are held to the program's own
options, not its subcommands', less --config itself.
"""
import argparse
import re
import subprocess
import sys

OPTION_LINE = re.compile(r"^\s+(?:-\w,)?(--[a-z][a-z0-9-]*)")
SUBCOMMANDS = re.compile(r"^Subcommands:\s*$")
SUBCOMMAND_LINE = re.compile(r"^\s+([a-z][a-z0-9-]*)\s")
DOC_OPTION = re.compile(r"(?<![\w-])(--[a-z][a-z0-9-]*)")
CONFIG_KEY = re.compile(r"^#?\s*([a-z][a-z0-9-]*)\s*=", re.M)


def help_options(program, path=(), depth=0, subcommands=True):
    run = subprocess.run([*program, *path, "--help"], capture_output=True, text=True, timeout=60)
    if run.returncode != 0:
        raise RuntimeError(f"{' '.join([*program, *path, '--help'])} exited with {run.returncode}: {run.stderr.strip()}")
    options, subs, in_subs = set(), [], False
    for line in run.stdout.splitlines():
        if SUBCOMMANDS.match(line):
            in_subs = True
            continue
        if in_subs:
            m = SUBCOMMAND_LINE.match(line)
            if m:
                subs.append(m.group(1))
                continue
            if line.strip():
                in_subs = False
        m = OPTION_LINE.match(line)
        if m and m.group(1) != "--help":
            options.add(m.group(1))
    if depth < 4 and subcommands:
        for sub in subs:
            options |= help_options(program, (*path, sub), depth + 1)
    return options


def section_text(doc, heading):
    lines = open(doc, encoding="utf-8").read().splitlines()
    for i, line in enumerate(lines):
        m = re.match(r"^(#+)\s+(.*?)\s*$", line)
        if m and m.group(2) == heading:
            level = len(m.group(1))
            body = []
            for rest in lines[i + 1:]:
                n = re.match(r"^(#+)\s", rest)
                if n and len(n.group(1)) <= level:
                    break
                body.append(rest)
            return "\n".join(body)
    return None


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--doc", required=True)
    where = parser.add_mutually_exclusive_group(required=True)
    where.add_argument("--section", help="the markdown heading whose section lists the options")
    where.add_argument("--config-file", action="store_true", help="the document is a --config file")
    parser.add_argument("program", nargs="+")
    args = parser.parse_args()

    if args.config_file:
        with open(args.doc, encoding="utf-8") as f:
            documented = {"--" + key for key in CONFIG_KEY.findall(f.read())}
        where = "the configuration file"
    else:
        text = section_text(args.doc, args.section)
        if text is None:
            print(f"docs_options: {args.doc} has no section \"{args.section}\"")
            return 1
        documented = set(DOC_OPTION.findall(text)) - {"--help"}
        where = f"section \"{args.section}\""
    try:
        offered = help_options(args.program, subcommands=not args.config_file)
    except (OSError, RuntimeError, subprocess.TimeoutExpired) as e:
        print(f"docs_options: cannot read the options of {args.program[0]}: {e}")
        return 1
    if args.config_file:
        offered.discard("--config")
    if not offered:
        print(f"docs_options: {args.program[0]} --help lists no options; is the help format still CLI11's?")
        return 1
    missing = sorted(offered - documented)
    stale = sorted(documented - offered)
    for option in missing:
        print(f"{args.doc}: {where} does not describe {option}, which {args.program[0]} --help lists")
    for option in stale:
        print(f"{args.doc}: {where} names {option}, which {args.program[0]} no longer has")
    if missing or stale:
        return 1
    print(f"docs_options: {args.doc} ({where}) names the {len(offered)} options of {args.program[0]}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
