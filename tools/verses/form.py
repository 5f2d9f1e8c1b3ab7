"""The stored form of the verse texts.

`stored_form` takes the 31,102 texts of a public King James text (as the
readers of sources.py give them) and applies the conventions of the table:
hyphens only where the table has them, "LORD`S", the letter headings of
Psalm 119, and the table's own peculiarities, each at the verses where the
table holds it. Every edit checks that the public text reads as expected at
that place, so that a source that differs there stops the tool instead of
being edited wrongly.
"""
import re

from books import expand, number

# The only hyphenated words of the table, at their verses; everywhere else a
# single hyphen is dropped and the word closes up ("Kadeshbarnea").
HYPHENATED = [
    ("Gen 33:20", "Elelohe-Israel"),
    ("Deu 32:51", "Meribah-Kadesh"),
    ("Rom 8:17", "joint-heirs"),
    ("Exo 18:19", "God-ward"),
    ("2Co 3:4", "God-ward"),
    ("1Th 1:8", "God-ward"),
    ("1Sa 19:4", "thee-ward"),
    ("Psa 40:5", "us-ward"),
    ("Eph 1:19", "us-ward"),
    ("2Pe 3:9", "us-ward"),
    ("2Co 1:12", "you-ward"),
    ("2Co 13:3", "you-ward"),
    ("Eph 3:2", "you-ward"),
]

# The letter headings of Psalm 119, before verses 1, 9, 17 ... 169.
PSALM_119_HEADINGS = ("ALEPH BETH GIMEL DALETH HE VAU ZAIN CHETH TETH JOD CAPH LAMED MEM NUN SAMECH AIN "
                      "PE TZADDI KOPH RESH SCHIN TAU").split()

# The one psalm title that the table keeps, at the start of its first verse.
KEPT_TITLE = ("Psa 132:1", "A Song of degrees. ")

# Texts with one space between the last word and the final mark.
SPACED_FINAL_MARK = expand("""
Gen 17:2, 21:20, 27:3, 35:22, 39:20, 39:21, 40:5, 44:23, 45:2, 46:22
Exo 5:14, 16:5, 28:39, 35:13, 36:30, 36:37, 39:36
Lev 10:20, 13:12, 14:30, 14:52, 21:19
Num 3:43, 7:87, 11:10, 21:11, 22:39, 24:17, 31:37, 31:38, 31:43, 31:46
Deu 1:23, 4:41, 4:47, 7:19, 10:16, 18:11, 20:19
Jos 1:15, 3:4, 8:12, 12:3, 19:34, 20:5, 23:4
Jdg 3:13, 5:6, 7:21, 11:37, 13:18, 14:3, 14:7, 17:8, 19:1, 19:2, 20:43
Rut 2:11
1Sa 4:7, 16:21, 19:7, 20:31, 26:21, 31:3
2Sa 3:15, 13:28, 13:36, 15:17, 18:19, 19:6, 22:25
1Ki 22:29
2Ki 6:12, 9:1, 9:4, 13:5, 13:19, 17:4, 24:10, 25:12, 25:27
1Ch 9:28, 12:13, 15:10, 25:9-31, 26:9, 26:11
2Ch 18:2, 18:28, 19:6, 31:6, 33:19, 34:17, 35:13
Ezr 2:6, 2:18, 2:39, 2:50, 8:18
Neh 7:11, 7:24, 7:42, 7:52, 11:35
Est 9:21, 9:27
Job 12:10, 16:21, 18:17, 18:20, 19:29, 30:22, 30:29, 33:21, 42:9
Psa 9:12, 10:12, 19:1, 19:10, 23:6, 69:12, 74:11, 77:8, 78:70, 89:17, 93:5, 104:5, 107:35, 110:1, 114:4, 114:6, 119:24, 123:4, 129:3, 132:3, 132:7
Pro 1:17, 3:34, 4:16, 6:14, 22:7, 28:24, 31:5
Sol 5:12
Isa 7:14, 8:8, 13:16, 14:21, 16:14, 25:10, 27:2, 30:30, 34:13
Jer 20:16, 22:6, 37:4, 37:18, 38:2, 41:10, 41:15, 46:23, 52:31
Eze 3:7, 4:6, 7:24, 27:36, 28:19, 34:25, 43:26
Dan 5:19, 6:10
Hos 9:1; Amo 4:2; Jon 4:10
Mic 1:8, 5:2, 5:14
Zep 2:7; Zec 14:6
Mat 4:16, 5:11, 6:4, 6:6, 6:18, 7:13, 17:1, 21:7, 22:34, 22:44, 23:20, 23:22, 24:31, 26:73
Mar 3:3, 4:22, 5:4, 5:26, 6:32, 6:55, 10:15, 12:36, 13:3, 14:59
Luk 1:18, 1:68, 2:9, 8:17, 10:30, 17:31, 18:17, 20:16, 20:21, 20:43, 21:21, 24:42
Joh 7:47, 11:4, 11:33, 11:49, 12:30, 13:7, 13:35, 15:5, 19:23, 20:7
Act 1:12, 2:35, 2:39, 4:35, 8:13, 9:16, 10:40, 12:12, 14:7, 14:15, 16:5, 17:20, 20:22, 26:24, 27:3, 27:6, 27:15, 27:18
Rom 2:15, 3:12, 6:2, 6:15, 9:14, 9:32, 16:17, 16:25
1Co 1:29, 6:15, 14:10, 15:31
2Co 3:11, 9:6, 10:15
Gal 2:17, 5:10; Eph 2:16, 4:28; Phi 1:29; Col 1:29; 1Th 3:3; 2Ti 1:9; Phm 1:14
Heb 1:13, 7:3, 8:11, 9:5, 10:13, 11:4, 12:11, 13:9
Jam 1:4, 2:17, 3:4, 3:7, 4:13
1Pe 1:11, 2:2; 2Pe 1:10
Rev 1:19, 2:25, 4:1, 4:8, 9:12, 11:1, 13:15, 17:9
""")

# Further edits of single texts: (verse, what the public text holds, what the
# table holds instead). A trailing "$" anchors the text at the end.
EDITS = [
    # digits after a doubled space before the final mark
    ("2Co 13:5", "reprobates?$", "reprobates  96?"),
    ("Heb 9:3", "Holiest of all;$", "Holiest of all  39;"),
    # a parenthesis that is never closed
    ("Rom 1:13", "(but was let hitherto,)", "(but was let hitherto"),
    ("2Co 11:21", "(I speak foolishly,)", "(I speak foolishly"),
    # "Amen" right after the word before it
    ("2Pe 3:18", "for ever. Amen.$", "for ever Amen."),
    ("Jud 1:25", "ever. Amen.$", "ever Amen."),
    ("Rev 1:18", "evermore, Amen;", "evermore Amen;"),
]

FINAL_MARKS = ".,:;?!"


def text_of(texts, ref):
    return texts[number(ref) - 1]


def set_text(texts, ref, text):
    texts[number(ref) - 1] = text


def edit(texts, ref, old, new):
    text = text_of(texts, ref)
    if old.endswith("$"):
        old = old[:-1]
        if not text.endswith(old):
            raise SystemExit(f"{ref} does not end with {old!r}: {text!r}")
        set_text(texts, ref, text[:-len(old)] + new)
    else:
        if text.count(old) != 1:
            raise SystemExit(f"{ref} holds {old!r} {text.count(old)} times: {text!r}")
        set_text(texts, ref, text.replace(old, new))


def place_hyphens(texts):
    for i, text in enumerate(texts):
        texts[i] = re.sub(r"(?<!-)-(?!-)", "", text)
    for ref, word in HYPHENATED:
        closed = re.compile(r"\b" + word.replace("-", "") + r"\b")
        text = text_of(texts, ref)
        if len(closed.findall(text)) != 1:
            raise SystemExit(f"{ref} does not hold {word.replace('-', '')!r} once: {text!r}")
        set_text(texts, ref, closed.sub(word, text))


def capital_lord_s(texts):
    for i, text in enumerate(texts):
        texts[i] = text.replace("LORD`s", "LORD`S")


def psalm_119_headings(texts):
    for k, heading in enumerate(PSALM_119_HEADINGS):
        ref = f"Psa 119:{8 * k + 1}"
        set_text(texts, ref, f"{heading}. {text_of(texts, ref)}")


def kept_title(texts):
    ref, title = KEPT_TITLE
    set_text(texts, ref, title + text_of(texts, ref))


def space_final_marks(texts):
    for n in SPACED_FINAL_MARK:
        text = texts[n - 1]
        at = len(text) - 2 if text.endswith(")") else len(text) - 1
        if text[at] not in FINAL_MARKS or not text[at - 1].isalpha():
            raise SystemExit(f"verse {n} has no final mark after a word: {text!r}")
        texts[n - 1] = text[:at] + " " + text[at:]


def stored_form(public):
    texts = list(public)
    place_hyphens(texts)
    capital_lord_s(texts)
    psalm_119_headings(texts)
    kept_title(texts)
    space_final_marks(texts)
    for ref, old, new in EDITS:
        edit(texts, ref, old, new)
    return texts
