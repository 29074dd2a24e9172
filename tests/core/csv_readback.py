#!/usr/bin/env python3
"""Reads the squadron table's CSV exports with Python's csv module, as a spreadsheet would."""
import csv
import json
import os
import subprocess
import sys
import tempfile

STYLES = {"fr.csv": (";", ","), "en.csv": (",", ".")}


def main():
    helper = sys.argv[1]
    with tempfile.TemporaryDirectory() as folder:
        subprocess.run([helper, folder], check=True)
        with open(os.path.join(folder, "expected.json"), encoding="utf-8") as f:
            expected = json.load(f)
        for name, (delimiter, decimal) in STYLES.items():
            with open(os.path.join(folder, name), "rb") as f:
                raw = f.read()
            assert raw.startswith(b"\xef\xbb\xbf"), f"{name}: no byte order mark"
            with open(os.path.join(folder, name), encoding="utf-8-sig", newline="") as f:
                table = list(csv.reader(f, delimiter=delimiter, strict=True))
            header, rows = table[0], table[1:]
            assert len(header) == expected["columns"], f"{name}: {header}"
            assert len(rows) == len(expected["rows"]), f"{name}: {len(rows)} rows"
            for got, want in zip(rows, expected["rows"]):
                assert len(got) == expected["columns"], f"{name}: {got}"
                assert got[1] == want["last_name"], f"{name}: {got[1]!r} != {want['last_name']!r}"
                assert got[2] == want["first_name"], f"{name}: {got[2]!r} != {want['first_name']!r}"
                assert int(got[5]) == want["confirmed"], f"{name}: {got}"
                other = "." if decimal == "," else ","
                assert other not in got[8], f"{name}: {got[8]}"
                assert float(got[8].replace(decimal, ".")) == want["flying_time"], f"{name}: {got[8]}"
                assert got[9] == want["enlistment"], f"{name}: {got[9]}"
            print(f"{name}: {len(rows)} rows read back")


if __name__ == "__main__":
    main()
