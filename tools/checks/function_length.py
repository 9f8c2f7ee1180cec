#!/usr/bin/env python3
"""Function length: no function of src/ runs over 150 lines.

A function's length counts from the line with its name to the line of its closing brace. Free
functions, member functions (inside or outside their class) and lambdas given to a variable at
namespace or class scope count; a lambda inside a function is part of that function. The scan
matches braces after blanking comments, string and character literals (raw strings too) and
preprocessor lines, so a brace in any of those never counts.

Prints FILE:LINE:FUNCTION: N lines for each one too long and exits 1; exits 0 when none is.
Standard library only.
"""
import argparse
import os
import re
import sys

SOURCE_ENDINGS = (".h", ".hpp", ".cpp", ".cc", ".inl")


def blank(text):
    """The text with comments, literals and preprocessor lines turned into spaces; every
    newline stays where it was, so line numbers hold."""
    out = []
    i, n = 0, len(text)
    line_start = True
    while i < n:
        c = text[i]
        if line_start and c in " \t":
            out.append(c)
            i += 1
            continue
        if line_start and c == "#":
            # A preprocessor line, with its continuations.
            while i < n and text[i] != "\n":
                if text[i] == "\\" and i + 1 < n and text[i + 1] == "\n":
                    out.append(" \n")
                    i += 2
                    continue
                out.append(" ")
                i += 1
            continue
        line_start = c == "\n"
        if c == "/" and text.startswith("//", i):
            while i < n and text[i] != "\n":
                out.append(" ")
                i += 1
            continue
        if c == "/" and text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
            out.append(re.sub(r"[^\n]", " ", text[i:end]))
            i = end
            continue
        raw = re.match(r'(?:u8|u|U|L)?R"([^()\\\s]{0,16})\(', text[i:i + 24])
        if raw and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            close = ")" + raw.group(1) + '"'
            end = text.find(close, i + raw.end())
            end = n if end < 0 else end + len(close)
            out.append('""' + re.sub(r"[^\n]", " ", text[i + 2:end]))
            i = end
            continue
        if c == "'" and i > 0 and text[i - 1].isalnum() and in_number(text, i):
            out.append(" ")  # a digit separator: 1'000'000
            i += 1
            continue
        if c in "\"'":
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            j = min(j + 1, n)
            out.append(c + " " * (j - i - 2) + c if j - i >= 2 else c)
            i = j
            continue
        out.append(c)
        i += 1
    return "".join(out)


def in_number(text, i):
    """Whether the quote at i sits inside a number literal (a digit separator)."""
    j = i - 1
    while j >= 0 and (text[j].isalnum() or text[j] in "'._"):
        j -= 1
    token = text[j + 1:i]
    return bool(token) and token[0].isdigit()


QUALIFIERS = r"(?:\s*(?:const|volatile|noexcept(?:\s*\([^()]*\))?|override|final|mutable|constexpr|try|&&|&|->\s*[\w:<>,*&\s]+?))*\s*$"
FUNCTION_END = re.compile(r"\)" + QUALIFIERS)
CTOR_INIT = re.compile(r"\)(?:\s*(?:noexcept(?:\s*\([^()]*\))?|try))*\s*:(?!:)")
LAMBDA_END = re.compile(r"\](?:\s*\((?:[^()]|\([^()]*\))*\))?" + QUALIFIERS)
NAME = re.compile(r"((?:[A-Za-z_]\w*\s*(?:<[^<>;{}()]*>)?\s*::\s*)*(?:operator\s*\(\s*\)|operator\s*[^\s\w(]+|~?[A-Za-z_]\w*))\s*\(")
NOT_NAMES = {"if", "for", "while", "switch", "catch", "return", "sizeof", "alignof", "alignas",
             "decltype", "noexcept", "requires", "static_assert", "__attribute__"}
SCOPE_HEAD = re.compile(r"^(?:(?:export|inline)\s+)*(?:namespace\b|extern\s*\"\"|(?:class|struct|union|enum)\b)")


def strip_head(head):
    """The head of a declaration without leading access labels and template parameters."""
    head = head.strip()
    while True:
        m = re.match(r"(?:public|private|protected)\s*:(?!:)\s*", head)
        if m:
            head = head[m.end():]
            continue
        if head.startswith("template") and re.match(r"template\s*<", head):
            depth, j = 0, head.index("<")
            while j < len(head):
                depth += {"<": 1, ">": -1}.get(head[j], 0)
                j += 1
                if depth == 0:
                    break
            head = head[j:].lstrip()
            continue
        return head


def depth0(head):
    """The head with everything inside parentheses, brackets and braces blanked."""
    out, depth = [], 0
    for c in head:
        if c in "([{":
            depth += 1
            out.append(c if depth == 1 else " ")
        elif c in ")]}":
            depth -= 1
            out.append(c if depth == 0 else " ")
        else:
            out.append(c if depth == 0 else " ")
    return "".join(out)


def function_name(head):
    flat = depth0(head)
    for m in NAME.finditer(head):
        if flat[m.end() - 1] != "(":  # a call inside the parameters or a default value
            continue
        name = re.sub(r"\s+", "", m.group(1))
        if name.split("::")[-1] not in NOT_NAMES:
            return name
    m = re.search(r"(\w+)\s*=\s*\[", flat)
    return m.group(1) if m else "lambda"


def classify(head):
    """What a brace opens at namespace or class scope: "scope", "function" or "other"."""
    head = strip_head(head)
    if SCOPE_HEAD.match(head):
        return "scope"
    flat = depth0(head)
    if re.search(r"=\s*\[", flat) and LAMBDA_END.search(flat):
        return "function"
    if FUNCTION_END.search(flat):
        return "function"
    if CTOR_INIT.search(flat) and flat.rstrip().endswith("}"):
        return "function"  # a constructor whose last member is initialised with braces
    return "other"  # also the braces of a member initialiser: a_{a}


def functions(text):
    """(name, first line, last line) of every function of a source text."""
    text = blank(text)
    found = []
    stack = []  # (kind, start line, name, head start) per open brace
    head_start = 0
    paren = 0
    line = 1
    for i, c in enumerate(text):
        if c == "\n":
            line += 1
        elif c in "([":
            paren += 1
        elif c in ")]":
            paren = max(paren - 1, 0)
        elif c == ";" and paren == 0 and (not stack or stack[-1][0] == "scope"):
            head_start = i + 1
        elif c == "{":
            inside_function = any(kind == "function" for kind, *_ in stack)
            if inside_function:
                stack.append(("block", line, "", head_start))
                continue
            if stack and stack[-1][0] == "other":
                # Inside a brace initializer: only a lambda opens a function here.
                tail = text[max(0, i - 400):i]
                if LAMBDA_END.search(depth0(tail)) and re.search(r"\]", tail):
                    stack.append(("function", line, "lambda", head_start))
                else:
                    stack.append(("other", line, "", head_start))
                continue
            head = text[head_start:i]
            kind = classify(head)
            name, first = "", line
            if kind == "function":
                name = function_name(strip_head(head))
                at = head.find(name.split("::")[0]) if name != "lambda" else -1
                first = line - head[at if at >= 0 else len(head):].count("\n")
            stack.append((kind, first, name, head_start))
            if kind == "scope":
                head_start = i + 1
            paren = 0
        elif c == "}":
            if not stack:
                continue
            kind, first, name, _ = stack.pop()
            if kind == "function":
                found.append((name, first, line))
            if kind in ("function", "scope"):
                head_start = i + 1
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("paths", nargs="*", help="files or folders (default: the game's src/)")
    parser.add_argument("--max", type=int, default=150, help="the longest a function may be (lines)")
    args = parser.parse_args()
    root = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
    paths = args.paths or [os.path.join(root, "src")]
    files = []
    for p in paths:
        if os.path.isdir(p):
            for folder, dirs, names in os.walk(p):
                dirs.sort()
                files += [os.path.join(folder, f) for f in sorted(names) if f.endswith(SOURCE_ENDINGS)]
        elif os.path.isfile(p):
            files.append(p)
        else:
            print(f"{p}: no such file or folder", file=sys.stderr)
            return 2
    too_long = 0
    for path in files:
        with open(path, encoding="utf-8", errors="replace") as f:
            text = f.read()
        shown = os.path.relpath(path, root) if os.path.abspath(path).startswith(root + os.sep) else path
        for name, first, last in functions(text):
            length = last - first + 1
            if length > args.max:
                too_long += 1
                print(f"{shown}:{first}:{name}: {length} lines (at most {args.max})")
    if too_long:
        print(f"function length: {too_long} functions over {args.max} lines in {len(files)} files")
        return 1
    print(f"function length: every function of {len(files)} files is at most {args.max} lines")
    return 0


if __name__ == "__main__":
    sys.exit(main())
