#!/usr/bin/env python3
"""Writes a ZIP of one folder whose bytes depend only on the files' names and contents.

Usage: reproducible-zip.py ZIP PARENT NAME EPOCH

The ZIP holds PARENT/NAME as NAME/... : entries sorted by name, every one dated EPOCH
(seconds since 1970, UTC; ZIP keeps even seconds), folders 0755 and files 0644, no
owner, no extra fields. Names that are not ASCII are flagged as UTF-8, so that
Windows' own ZIP folders show them as written (Info-ZIP's zip leaves them unflagged,
and Windows then reads them in the system's code page).
"""

import os
import sys
import time
import zipfile


def entries(parent, name):
    """Every folder (ending in /) and file under parent/name, relative to parent, sorted."""
    found = [name + "/"]
    for folder, subfolders, files in os.walk(os.path.join(parent, name)):
        relative = os.path.relpath(folder, parent)
        found += [os.path.join(relative, sub) + "/" for sub in subfolders]
        found += [os.path.join(relative, file) for file in files]
    return sorted(found)


def main(zip_path, parent, name, epoch):
    date_time = time.gmtime(int(epoch))[:6]
    with zipfile.ZipFile(zip_path + ".part", "w") as archive:
        for entry in entries(parent, name):
            info = zipfile.ZipInfo(entry, date_time)
            info.create_system = 3  # Unix, for the permission bits
            if entry.endswith("/"):
                info.external_attr = (0o40755 << 16) | 0x10  # and MS-DOS's folder bit
                archive.writestr(info, b"")
            else:
                info.external_attr = 0o100644 << 16
                with open(os.path.join(parent, entry), "rb") as file:
                    archive.writestr(info, file.read(), zipfile.ZIP_DEFLATED, 9)
    os.replace(zip_path + ".part", zip_path)


if __name__ == "__main__":
    if len(sys.argv) != 5:
        sys.exit(__doc__.split("\n\n")[1])
    main(*sys.argv[1:])
