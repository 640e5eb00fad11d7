#!/usr/bin/env python3
"""Packs files into a zip that comes out the same, byte for byte, whenever they are the same.

Usage: make_zip.py --output ZIP --folder NAME FILE...

Each FILE goes into the folder NAME inside the zip under its own base name, in the order
given. Nothing of the machine or the moment goes in: every entry carries one date (the
SOURCE_DATE_EPOCH environment variable, else the time of the source's last commit), fixed
permissions (755 for .exe files, 644 for the rest), no owner and no extra fields. The zip
is written beside ZIP first and then moved over it, so a failed run leaves no half zip.
"""
import argparse
import os
import subprocess
import sys
import time
import zipfile

# The earliest date a zip entry can hold (1980-01-01 00:00:00 UTC).
ZIP_EPOCH = 315532800


def source_date_epoch(source_dir):
    """The packing date: SOURCE_DATE_EPOCH, else the last commit's, else 1980-01-01."""
    given = os.environ.get("SOURCE_DATE_EPOCH")
    if given:
        if not given.isdigit():
            sys.exit(f"make_zip.py: SOURCE_DATE_EPOCH is not a number of seconds: {given!r}")
        return int(given)
    try:
        out = subprocess.run(["git", "-C", source_dir, "log", "-1", "--format=%ct"],
                             capture_output=True, text=True, check=True).stdout.strip()
        return int(out)
    except (OSError, subprocess.CalledProcessError, ValueError):
        print("make_zip.py: no SOURCE_DATE_EPOCH and no git commit; dating the zip 1980-01-01",
              file=sys.stderr)
        return ZIP_EPOCH


def entry(folder, path, epoch):
    name = os.path.basename(path)
    info = zipfile.ZipInfo(f"{folder}/{name}", date_time=time.gmtime(max(epoch, ZIP_EPOCH))[:6])
    mode = 0o755 if name.lower().endswith(".exe") else 0o644
    info.create_system = 3  # Unix, so that the permissions below count
    info.external_attr = (0o100000 | mode) << 16
    info.compress_type = zipfile.ZIP_DEFLATED
    return info


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--output", required=True)
    parser.add_argument("--folder", required=True)
    parser.add_argument("--source", default=os.path.dirname(os.path.abspath(__file__)),
                        help="the source folder, whose last commit dates the zip")
    parser.add_argument("files", nargs="+")
    args = parser.parse_args()

    epoch = source_date_epoch(args.source)
    partial = args.output + ".partial"
    with zipfile.ZipFile(partial, "w") as archive:
        for path in args.files:
            with open(path, "rb") as f:
                archive.writestr(entry(args.folder, path, epoch), f.read(), compresslevel=9)
    os.replace(partial, args.output)


if __name__ == "__main__":
    main()
