#!/usr/bin/env python3
"""Checks the Windows downloads of two runs of scripts/package-windows.sh on one commit.

Usage: check-downloads.py FIRST SECOND VERSION EPOCH GUIDE LICENCE

FIRST and SECOND are the two runs' output folders, EPOCH the time the downloads must
carry, GUIDE the user's guide they ship (data/guide.txt), LICENCE the program's licence
(LICENSE). Both runs' ZIPs and installers must be the same bytes; the ZIP's entries
sorted, dated EPOCH, with fixed permissions and UTF-8 names; every program and DLL in it
stamped EPOCH; the installer stamped as makensis's own stub is, with the licence in
paragraphs for its licence page; the guide shipped for Notepad with the page it shows and
how to remove the program, the developers' README not at all.
"""

import lzma
import os
import struct
import sys
import time
import zipfile

# The stub Debian's makensis puts in front of an amd64-unicode installer with solid LZMA.
NSIS_STUB = "/usr/share/nsis/Stubs/lzma_solid-amd64-unicode"
GUIDE_NAME = "はじめにお読みください.txt"
PICTURE_NAME = "business-days.png"

# What each part of the guide (Japanese, then English, split by its rule of dashes) must
# say under its heading on removing the program: the installed copy through Windows'
# 設定 → アプリ, the ZIP's by deleting its folder.
GUIDE_REMOVAL = (
    ("Japanese", "■ プログラムの削除", ("設定 → アプリ", "「アンインストール」", "フォルダーごと削除")),
    ("English", "■ Removing it", ("設定 → アプリ", "アンインストール (Uninstall)", "delete the folder")),
)

failures = []


def fail(message):
    failures.append(message)


def pe_time_stamp(data):
    """The TimeDateStamp of a PE file's COFF header."""
    if data[:2] != b"MZ":
        raise ValueError("no MZ header")
    header = struct.unpack_from("<I", data, 0x3C)[0]
    if data[header : header + 4] != b"PE\0\0":
        raise ValueError("no PE header")
    return struct.unpack_from("<I", data, header + 8)[0]


def differing_entries(first, second):
    """The names of the entries that two ZIPs hold differently (or only one holds)."""
    with zipfile.ZipFile(first) as a, zipfile.ZipFile(second) as b:
        infos_a = {info.filename: info for info in a.infolist()}
        infos_b = {info.filename: info for info in b.infolist()}
        names = sorted(set(infos_a) | set(infos_b))

        def same(name):
            x, y = infos_a.get(name), infos_b.get(name)
            return (x and y and (x.date_time, x.external_attr, x.extra) ==
                    (y.date_time, y.external_attr, y.extra) and a.read(name) == b.read(name))

        return [name for name in names if not same(name)]


def check_same_bytes(first, second, zip_name, setup_name):
    for name in (zip_name, setup_name):
        with open(os.path.join(first, name), "rb") as a, open(os.path.join(second, name), "rb") as b:
            if a.read() == b.read():
                continue
        fail(f"two runs on one commit gave different {name}")
        if name == zip_name:
            entries = differing_entries(os.path.join(first, name), os.path.join(second, name))
            fail("  entries that differ: " + (", ".join(entries) or "none (the ZIP's own records)"))


def check_zip(path, folder, epoch, guide):
    # ZIP keeps local times in even seconds; the downloads' local time is UTC.
    date_time = time.gmtime(epoch - epoch % 2)[:6]
    with zipfile.ZipFile(path) as archive:
        infos = archive.infolist()
        names = [info.filename for info in infos]
        if names != sorted(names):
            fail("the ZIP's entries are not sorted by name")
        for info in infos:
            where = info.filename
            if info.date_time != date_time:
                fail(f"{where} is dated {info.date_time}, not {date_time}")
            mode = info.external_attr >> 16
            wanted = 0o40755 if where.endswith("/") else 0o100644
            if mode != wanted:
                fail(f"{where} has mode {mode:o}, not {wanted:o}")
            if not where.isascii() and not info.flag_bits & 0x800:
                fail(f"{where} is not marked as a UTF-8 name")
            if where.lower().endswith((".exe", ".dll")):
                try:
                    stamp = pe_time_stamp(archive.read(info))
                except ValueError as error:
                    fail(f"{where}: {error}")
                    continue
                if stamp != epoch:
                    fail(f"{where} has the PE time stamp {stamp}, not {epoch}")
        if folder + "/README.md" in names:
            fail("the ZIP ships the developers' README.md")
        picture_entry = f"{folder}/{PICTURE_NAME}"
        picture = archive.read(picture_entry) if picture_entry in names else b""
        if not picture.startswith(b"\x89PNG\r\n\x1a\n"):
            fail(f"the ZIP has no {PICTURE_NAME}, the page the guide shows")
        guide_entry = f"{folder}/{GUIDE_NAME}"
        if guide_entry not in names:
            fail(f"the ZIP has no {guide_entry}")
        else:
            shipped = archive.read(guide_entry)
            with open(guide, "rb") as file:
                lines = file.read().split(b"\n")
            if lines[-1] == b"":
                lines.pop()
            expected = b"\xef\xbb\xbf" + b"".join(line.rstrip(b"\r") + b"\r\n" for line in lines)
            if shipped != expected:
                fail(f"{guide_entry} is not the guide in UTF-8 with a byte order mark and CR LF")


def check_guide_tells_removal(guide):
    """Each part of the guide has a section on removing the program, with both ways."""
    with open(guide, encoding="utf-8") as file:
        parts = [part for part in file.read().split("\n-----") if part.strip()]
    if len(parts) != len(GUIDE_REMOVAL):
        fail(f"the guide has {len(parts)} parts, not {len(GUIDE_REMOVAL)}")
        return
    for part, (language, heading, phrases) in zip(parts, GUIDE_REMOVAL):
        lines = part.split("\n")
        if heading not in lines:
            fail(f"the guide's {language} part has no section \"{heading}\"")
            continue
        section = lines[lines.index(heading) + 1 :]
        ends = [at for at, line in enumerate(section) if line.startswith("■ ")]
        # Lines are wrapped: a phrase may run over a line's end and the next one's indent.
        text = " ".join(line.strip() for line in section[: ends[0] if ends else None])
        for phrase in phrases:
            if phrase not in text:
                fail(f"the guide's {language} section \"{heading}\" does not say \"{phrase}\"")


def check_setup(path):
    with open(path, "rb") as setup, open(NSIS_STUB, "rb") as stub:
        stamp, stub_stamp = pe_time_stamp(setup.read()), pe_time_stamp(stub.read())
    if stamp != stub_stamp:
        fail(f"the installer has the PE time stamp {stamp}, not its stub's {stub_stamp}")


def installer_data(path):
    """What an NSIS installer with solid LZMA holds, unpacked: its header and its files."""
    with open(path, "rb") as setup:
        data = setup.read()
    first_header = data.find(b"\xef\xbe\xad\xdeNullsoftInst") - 4
    if first_header < 0:
        raise ValueError("no NSIS header")
    # After the first header (flags, signature, two lengths): LZMA's properties, raw data.
    packed = data[first_header + 28 :]
    properties, dictionary = packed[0], struct.unpack_from("<I", packed, 1)[0]
    lzma1 = {"id": lzma.FILTER_LZMA1, "dict_size": dictionary, "lc": properties % 9,
             "lp": properties // 9 % 5, "pb": properties // 45}
    return lzma.LZMADecompressor(format=lzma.FORMAT_RAW, filters=[lzma1]).decompress(packed[5:])


def check_licence_page(path, licence):
    """The licence page wraps lines itself: it must get each paragraph as one line."""
    with open(licence, encoding="utf-8") as file:
        paragraphs = [" ".join(part.split("\n")).strip() for part in file.read().split("\n\n")]
    try:
        data = installer_data(path)
    except (ValueError, lzma.LZMAError) as error:
        fail(f"the installer cannot be unpacked: {error}")
        return
    for paragraph in filter(None, paragraphs):
        # Unicode installers hold the page's text in UTF-16.
        if (paragraph + "\r\n").encode("utf-16-le") not in data:
            fail(f"the installer's licence page breaks the paragraph \"{paragraph[:40]}...\"")


def main(first, second, version, epoch, guide, licence):
    epoch = int(epoch)
    folder = f"makesorvane-{version}-win64"
    zip_name, setup_name = f"{folder}.zip", f"makesorvane-{version}-setup.exe"
    check_same_bytes(first, second, zip_name, setup_name)
    check_zip(os.path.join(first, zip_name), folder, epoch, guide)
    check_setup(os.path.join(first, setup_name))
    check_licence_page(os.path.join(first, setup_name), licence)
    check_guide_tells_removal(guide)
    for message in failures:
        print(f"downloads: {message}", file=sys.stderr)
    if failures:
        sys.exit(1)
    print(f"downloads: two runs gave the same {zip_name} and {setup_name}, dated {epoch}")


if __name__ == "__main__":
    if len(sys.argv) != 7:
        sys.exit(__doc__.split("\n\n")[1])
    main(*sys.argv[1:])
