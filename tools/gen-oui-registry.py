#!/usr/bin/env python3
"""Generates resources/oui-registry.tsv from the IEEE registries that Debian's ieee-data package ships.

Usage: tools/gen-oui-registry.py [--source /usr/share/ieee-data] [--output resources/oui-registry.tsv]

Reads oui.csv (MA-L, 6 hex digits), mam.csv (MA-M, 7), oui36.csv (MA-S, 9) and iab.csv (IAB, 9) and
writes one "PREFIX<TAB>Vendor" line per assignment, sorted by prefix, under a header comment that names
the source. Vendor names are shortened to the form people read in Wi-Fi tools. The output depends only on
the input files and the package version, so running it twice gives the same bytes.
"""

import argparse
import csv
import datetime
import pathlib
import re
import subprocess
import sys
import unicodedata

# (file, registry name, key length, priority): when two registries give the same key, the higher priority
# wins. MA-S replaced IAB, so its rows win over IAB rows (no key is shared today).
SOURCES = [
    ("oui.csv", "MA-L", 6, 1),
    ("mam.csv", "MA-M", 7, 1),
    ("oui36.csv", "MA-S", 9, 2),
    ("iab.csv", "IAB", 9, 1),
]

# Makers whose names the user interface keys on (vendor badges) get exactly these names.
WELL_KNOWN = [
    (r"apple\b", "Apple"),
    (r"cisco (systems|meraki|spvtg)\b", "Cisco"),
    (r"tp-?link\b", "TP-Link"),
    (r"netgear\b", "Netgear"),
    (r"ubiquiti\b", "Ubiquiti"),
    (r"google\b", "Google"),
    (r"eero\b", "eero"),
    (r"belkin\b", "Belkin"),
    (r"arcadyan\b", "Arcadyan"),
    # Technicolor's connected-home business has been called Vantiva since 2022.
    (r"(vantiva|technicolor (ch|delivery technologies|connected home))\b", "Vantiva"),
    (r"(wistron neweb|wnc)\b", "WNC"),
]
WELL_KNOWN = [(re.compile(pattern, re.IGNORECASE), name) for pattern, name in WELL_KNOWN]

# Legal forms removed from the end of a name, repeatedly ("Co.,Ltd." is two of them). Dots are optional.
LEGAL_SUFFIXES = [
    "Inc", "Incorporated", "Corp", "Corporation", "Corporate", "Co", "Company", "Ltd", "Ltda", "Limited", "LLC", "LLP",
    "LP", "PLC", "GmbH", "mbH", "AG", "KG", "GmbH & Co KG", "SE", "S A", "SA", "S A S", "SAS", "S L", "SL",
    "S p A", "SpA", "S r l", "Srl", "S A de C V", "de C V", "B V", "BV", "N V", "NV", "Oy", "Oyj", "AB",
    "A S", "AS", "ApS", "A/S", "Pty", "Pte", "Pvt", "Private Limited", "K K", "KK", "Sdn Bhd", "Bhd",
    "s r o", "a s", "Sp z o o", "Kft", "Zrt", "S de RL", "SARL", "EURL", "GesmbH", "spol s r o",
]


def suffix_pattern(suffix):
    parts = [re.escape(part) for part in suffix.split(" ")]
    body = r"\.?\s*".join(parts)
    return re.compile(r"(?:^|(?<=[\s,.(]))" + body + r"\.?$", re.IGNORECASE)


SUFFIX_PATTERNS = sorted((suffix_pattern(s) for s in LEGAL_SUFFIXES), key=lambda p: -len(p.pattern))

# Short words of an ALL-CAPS name that are words, not abbreviations.
SMALL_WORDS = {"AND", "THE", "FOR", "OF", "DE", "DU", "DA", "DO", "LA", "LE", "DES", "DEL", "VON", "UND", "ET"}
TITLE_SHORT = {"NEW", "ONE", "BIG", "RED", "SUN", "TOP", "SKY", "AIR", "NET", "ART", "BAY", "CAR", "WAY"}


def clean_blanks(text):
    text = "".join(" " if unicodedata.category(c)[0] in "CZ" else c for c in text)
    return re.sub(r" +", " ", text).strip()


def strip_legal_suffixes(name):
    while True:
        trimmed = name.rstrip(" ,.;-&")
        for pattern in SUFFIX_PATTERNS:
            shorter = pattern.sub("", trimmed).rstrip(" ,.;-&")
            if shorter != trimmed and sum(c.isalnum() for c in shorter) >= 2:
                trimmed = shorter
                break
        else:
            return trimmed if trimmed else name
        name = trimmed


def tidy_word(word, first):
    letters = [c for c in word if c.isalpha()]
    if not letters or any(c.isdigit() for c in word):
        return word
    core = "".join(letters)
    if core in SMALL_WORDS and not first:
        return word.lower()
    if len(core) <= 3 and core not in TITLE_SHORT and core not in SMALL_WORDS:
        return word  # most likely an abbreviation: ZTE, NEC, AVM
    # Capitalise each part of "ABC-DEF" or "O'NEIL" separately.
    return re.sub(r"[^\W\d_]+", lambda m: m.group(0)[0] + m.group(0)[1:].lower(), word)


def tidy_capitals(name):
    words = name.split(" ")
    if any(c.islower() for word in words if word.upper() not in SMALL_WORDS for c in word):
        return name
    if len(words) == 1 and sum(c.isalpha() for c in name) <= 4:
        return name  # a lone short word is most likely an abbreviation: ASML, IGT
    return " ".join(tidy_word(word, index == 0) for index, word in enumerate(words))


def short_name(raw):
    # NFKC turns full-width punctuation ("，") into its ASCII form.
    name = clean_blanks(unicodedata.normalize("NFKC", raw))
    for pattern, fixed in WELL_KNOWN:
        if pattern.match(name):
            return fixed
    # "Aruba, a Hewlett Packard Enterprise Company": the part before the parent company is the name.
    name = re.sub(r",\s+an?\s+.*$", "", name, flags=re.IGNORECASE) or name
    name = strip_legal_suffixes(name)
    name = tidy_capitals(name)
    return clean_blanks(name.strip(" ,;"))


def package_version(source):
    try:
        result = subprocess.run(["dpkg-query", "-W", "-f=${Version}", "ieee-data"], capture_output=True,
                                text=True, check=True)
        if result.stdout.strip():
            return result.stdout.strip()
    except (OSError, subprocess.CalledProcessError):
        pass
    return "unknown version"


def source_date(source):
    stamp = source / ".lastupdate"
    try:
        seconds = int(stamp.read_text().strip())
    except (OSError, ValueError):
        return "unknown date"
    return datetime.datetime.fromtimestamp(seconds, datetime.timezone.utc).strftime("%Y-%m-%d")


def read_assignments(source):
    # key -> (priority, name); ties within one priority go to the name that sorts first, so the result does
    # not depend on the order of the rows in the files.
    table = {}
    counts = {}
    for file_name, registry, length, priority in SOURCES:
        with open(source / file_name, newline="", encoding="utf-8") as handle:
            reader = csv.DictReader(handle)
            count = 0
            for row in reader:
                key = (row.get("Assignment") or "").strip().upper()
                if len(key) != length or not re.fullmatch(r"[0-9A-F]+", key):
                    continue
                name = short_name(row.get("Organization Name") or "")
                if not name:
                    continue
                count += 1
                candidate = (priority, name)
                current = table.get(key)
                if current is None or candidate[0] > current[0] or (candidate[0] == current[0] and candidate[1] < current[1]):
                    table[key] = candidate
            counts[registry] = count
    return table, counts


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    here = pathlib.Path(__file__).resolve().parent
    parser.add_argument("--source", type=pathlib.Path, default=pathlib.Path("/usr/share/ieee-data"))
    parser.add_argument("--output", type=pathlib.Path, default=here.parent / "resources" / "oui-registry.tsv")
    args = parser.parse_args()

    table, counts = read_assignments(args.source)
    lines = [
        "# Orvanescope vendor registry: IEEE assignment prefix <TAB> vendor name.",
        f"# Source: Debian package ieee-data {package_version(args.source)}, IEEE registries as of "
        f"{source_date(args.source)} ({', '.join(f'{r} {counts[r]}' for _, r, _, _ in SOURCES)} rows).",
        "# Generated by tools/gen-oui-registry.py; do not edit by hand. Names are shortened (legal forms",
        "# removed, capitals tidied); a key listed twice keeps the name that sorts first.",
        f"# {len(table)} entries.",
    ]
    lines += [f"{key}\t{name}" for key, (_, name) in sorted(table.items())]
    args.output.write_text("\n".join(lines) + "\n", encoding="utf-8")
    print(f"wrote {len(table)} entries to {args.output}", file=sys.stderr)


if __name__ == "__main__":
    main()
