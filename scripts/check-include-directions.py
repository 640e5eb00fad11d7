#!/usr/bin/env python3
"""Checks that every #include in src/ and in the command-line tool runs down the floors
of the system, and that only platform/ includes the window system's headers.

Each folder may include its own files and those of the folders its row lists; a folder
not in the table takes the row of the nearest folder above it that is. The tables
themselves must have no cycle, so no folder includes one that includes it back. Prints
every include that runs the wrong way and exits 1 if there is one.

Usage: scripts/check-include-directions.py [SOURCE_ROOT]   (default: this checkout)
"""
import pathlib
import re
import sys

# folder -> the folders it may include (besides itself and its own subfolders)
ALLOWED = {
    "platform": set(),
    "util": {"platform"},
    "text": {"util"},
    "chatlink": {"platform", "util"},
    "fade": {"platform", "util", "chatlink"},
    "fade/library": {"fade", "util", "text"},
    "fade/library/win32": {"fade/library", "fade", "chatlink", "platform", "util"},
    # The client library, one folder for each thing the user drives.
    "client/shared": {"platform", "util", "text", "chatlink", "fade"},
    "client/menus": {"client/shared", "platform", "util", "text", "chatlink", "fade"},
    "client/room": {"client/shared", "platform", "util", "text", "chatlink", "fade"},
    "client/mailbox": {"client/shared", "platform", "util", "text", "chatlink", "fade"},
    "client/im": {"client/menus", "client/shared", "platform", "util", "text", "chatlink", "fade"},
    "client/mail": {"client/menus", "client/shared", "platform", "util", "text", "chatlink", "fade"},
    "client/account": {"client/menus", "client/shared", "platform", "util", "text", "chatlink", "fade"},
    "client/tree": {"client/shared", "client/menus", "client/room", "client/im", "client/mail",
                    "client/mailbox", "client/account", "platform", "util", "text", "chatlink", "fade"},
    "app": {"platform", "util", "text", "chatlink", "fade"},
}

# The command-line tool (tools/lumivex-cli), above every folder of src/ but the program's:
# one folder per group of commands, the pieces they share in common/, and at the top (the
# tool's own folder, "") the table of command words, the parse and the program.
CLI = "tools/lumivex-cli"
CLI_GROUPS = ("fades", "room", "menus", "im", "mail", "mailbox", "account", "tree")
CLI_ALLOWED = {"": {"common", *CLI_GROUPS}, "common": set()}
CLI_ALLOWED.update({group: {"common"} for group in CLI_GROUPS})
CLI_MAY_NOT_USE = {"app"}  # the program is a peer, not a floor below

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)

# The window system's headers: platform/ alone includes them, besides the program's entry
# point, which the window system calls with its own types.
WINDOW_SYSTEM = re.compile(r'^\s*#\s*include\s+<(windows|winuser|commctrl|richedit|mmsystem|'
                           r'psapi|shellapi|tlhelp32|objbase|winbase|wingdi)\.h>', re.MULTILINE)
WINDOW_SYSTEM_ALSO_IN = {"app/winmain.cpp"}


def row_of(folder):
    """The table's row that governs a folder: its own, or its nearest listed parent's."""
    parts = folder.split("/")
    for length in range(len(parts), 0, -1):
        candidate = "/".join(parts[:length])
        if candidate in ALLOWED:
            return candidate
    return None


def cycle_in_table(table):
    """A cycle among the table's arrows, as a list of folders, or None."""
    def visit(folder, path):
        if folder in path:
            return path[path.index(folder):] + [folder]
        for target in table.get(folder, ()):
            found = visit(target, path + [folder])
            if found:
                return found
        return None
    for folder in table:
        found = visit(folder, [])
        if found:
            return found
    return None


def check_command_line_tool(root, src):
    """The problems of the command-line tool's includes: its folders by their table, and
    of src/ every folder but those it may not use."""
    problems = []
    tool = root / CLI
    for path in sorted(tool.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        folder = path.parent.relative_to(tool).as_posix()
        folder = "" if folder == "." else folder
        if folder not in CLI_ALLOWED:
            problems.append(f"{path.relative_to(root)}: folder {folder} is not in the table")
            continue
        text = path.read_text(encoding="latin-1")
        for header in WINDOW_SYSTEM.findall(text):
            problems.append(f"{path.relative_to(root)}: only platform/ includes <{header}.h>")
        for included in INCLUDE.findall(text):
            first = included.split("/")[0] if "/" in included else ""
            if first == "" and not (tool / included).exists():
                continue  # a generated header or the system's
            if first in CLI_ALLOWED:
                if first != folder and first not in CLI_ALLOWED[folder]:
                    shown = folder or "the tool's own folder"
                    problems.append(f"{path.relative_to(root)}: {shown} may not include {included}")
                continue
            src_row = row_of(pathlib.PurePosixPath(included).parent.as_posix())
            if (src / included).exists() and src_row in CLI_MAY_NOT_USE:
                problems.append(f"{path.relative_to(root)}: the tool may not include {included}")
    return problems


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parent.parent)
    src = root / "src"
    problems = []
    for table in (ALLOWED, CLI_ALLOWED):
        cycle = cycle_in_table(table)
        if cycle:
            problems.append("a table runs in a circle: " + " -> ".join(cycle))
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        folder = path.parent.relative_to(src).as_posix()
        row = row_of(folder)
        if row is None:
            problems.append(f"{path.relative_to(root)}: folder {folder} is not in the table")
            continue
        text = path.read_text(encoding="latin-1")
        relative = path.relative_to(src).as_posix()
        if row != "platform" and relative not in WINDOW_SYSTEM_ALSO_IN:
            for header in WINDOW_SYSTEM.findall(text):
                problems.append(f"{path.relative_to(root)}: only platform/ includes <{header}.h>")
        for included in INCLUDE.findall(text):
            if "/" not in included:
                continue  # a file beside it
            target = row_of(pathlib.PurePosixPath(included).parent.as_posix())
            if target is None:
                if (src / included).exists():
                    problems.append(f"{path.relative_to(root)}: {included}: its folder is not in the table")
                continue  # a tool's or the system's header, not the project's
            if target == row or target in ALLOWED[row]:
                continue
            problems.append(f"{path.relative_to(root)}: {folder} may not include {included}")
    problems += check_command_line_tool(root, src)
    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} include(s) against the floors; see the table in {pathlib.Path(__file__).name}")
        return 1
    print(f"every include runs down the floors ({len(ALLOWED)} folders of src/, "
          f"{len(CLI_ALLOWED)} of the command-line tool)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
