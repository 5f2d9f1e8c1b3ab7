#!/usr/bin/env python3
"""Writes data/verses/verses.txt, the verse table of Kestrane, and
tools/verses/report.txt, how it compares with the stored table.

The texts come from two King James texts of Debian's packages: the SWORD
module of sword-text-kjv, read with diatheke, and bible-kjv-text, read with the
bible program of bible-kjv. Both are brought into the stored form (form.py),
both are measured against every known figure of the stored table (counts.py),
and the one that matches more figures is written; the other serves as a
cross-check, and the verses where the two disagree are listed in the report.

The table holds one record a line, 31,102 lines, each ended by a line feed:
"<verse number>";"<reference>";"<text>".

Run by hand: tools/verses/make_verses.py (needs diatheke, sword-text-kjv,
bible-kjv and bible-kjv-text installed).
"""
import difflib
import pathlib

from books import REF_TEXT
from counts import TEXTS, Table, source_checks, text_matches
from form import stored_form
from sources import SWORD_MODULE, read_bible, read_sword

ROOT = pathlib.Path(__file__).resolve().parents[2]
DATA = ROOT / "data" / "verses" / "verses.txt"
REPORT = ROOT / "tools" / "verses" / "report.txt"

SOURCES = {
    "sword": (f"SWORD module {SWORD_MODULE} (sword-text-kjv), read with diatheke", read_sword),
    "bible": ("bible-kjv-text, read with the bible program of bible-kjv", read_bible),
}


WIDTH = 28  # of a value column; longer values follow the row in full


def figures_report(checks, results, lines):
    names = list(results)
    section = None
    for i, (sec, label, expected, _) in enumerate(checks):
        if sec != section:
            section = sec
            lines += ["", f"== {sec}", f"{'':44} {'stored table':{WIDTH}}" + "".join(f" {n:{WIDTH}}" for n in names)]
        values = [expected] + [results[n][i] for n in names]
        marks = "".join("." if results[n][i] == expected else "*" for n in names)
        if max(len(v) for v in values) <= WIDTH:
            lines.append(f"{label:44} " + " ".join(f"{v:{WIDTH}}" for v in values) + f"  {marks}")
            continue
        lines.append(f"{label:{44 + (WIDTH + 1) * len(values)}}  {marks}")
        lines.append(f"    stored table: {expected}")
        lines += [f"    {n}: {'the same' if results[n][i] == expected else results[n][i]}" for n in names]


def texts_report(tables, lines):
    lines += ["", "== texts known character for character (* where a source differs)"]
    for ref, how, expected in TEXTS:
        differing = [n for n, t in tables.items() if not text_matches(t.text(ref), how, expected)]
        lines.append(f"{'*' if differing else ' '} {ref} {how} {expected!r}")
        for n in differing:
            lines.append(f"      {n}: {tables[n].text(ref)!r}")


def cross_check(tables, chosen, other, lines):
    lines += ["", f"== verses where the prepared texts differ: {chosen} [...] against {other} {{...}}"]
    differing = []
    for ref, a, b in zip(REF_TEXT, tables[chosen].texts, tables[other].texts):
        if a == b:
            continue
        wa, wb = a.split(" "), b.split(" ")
        parts = [f"[{' '.join(wa[i1:i2])}] {{{' '.join(wb[j1:j2])}}}"
                 for op, i1, i2, j1, j2 in difflib.SequenceMatcher(None, wa, wb, autojunk=False).get_opcodes()
                 if op != "equal"]
        differing.append(f"{ref}: " + "; ".join(parts))
    lines.append(f"{len(differing)} of {len(REF_TEXT)} texts differ")
    lines += differing


def main():
    tables = {name: Table(stored_form(read())) for name, (_, read) in SOURCES.items()}
    checks = source_checks()
    results = {name: [str(measure(t)) for *_, measure in checks] for name, t in tables.items()}
    score = {name: sum(r == c[2] for r, c in zip(results[name], checks)) +
             sum(text_matches(t.text(ref), how, text) for ref, how, text in TEXTS)
             for name, t in tables.items()}
    chosen = max(score, key=score.get)
    other = next(n for n in tables if n != chosen)

    lines = ["Verse table: the figures of the stored table beside those of the table prepared from each source",
             "(at the end of each row a mark for each source in turn: . matches, * differs).", ""]
    lines += [f"{name}: {description}" for name, (description, _) in SOURCES.items()]
    total = len(checks) + len(TEXTS)
    lines += [""] + [f"{name} matches {score[name]} of {total} figures and texts" for name in tables]
    lines.append(f"written from: {chosen}")
    figures_report(checks, results, lines)
    texts_report(tables, lines)
    cross_check(tables, chosen, other, lines)
    REPORT.write_text("".join(line.rstrip() + "\n" for line in lines))
    DATA.write_text("".join(r + "\n" for r in tables[chosen].records), encoding="ascii")
    print(f"wrote {DATA.relative_to(ROOT)} from {chosen} and {REPORT.relative_to(ROOT)}")


if __name__ == "__main__":
    main()
