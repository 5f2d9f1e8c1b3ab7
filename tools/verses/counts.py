"""The figures known of the stored verse table, and how to measure them.

Each check pairs a label with the figure of the stored table and a function
that measures the same figure in a prepared table, so that a table prepared
from a public text can be compared with the stored one figure by figure.
TEXTS lists the texts (or their beginnings, ends or parts) that are known
character for character.
"""
import collections
import re
import statistics

from books import BOOKS, REF_TEXT, REFS, expand, number
from form import HYPHENATED, SPACED_FINAL_MARK

PIECE = 250


def record(n, text):
    return f'"{n}";"{REF_TEXT[n - 1]}";"{text}"'


class Table:
    """A prepared table: its 31,102 texts, records and pieces."""

    def __init__(self, texts):
        self.texts = texts
        self.records = [record(n, t) for n, t in enumerate(texts, start=1)]
        self.pieces = [[r[:PIECE], r[PIECE:2 * PIECE], r[2 * PIECE:]] for r in self.records]

    def text(self, ref):
        return self.texts[number(ref) - 1]


def refs_of(numbers):
    return ", ".join(REF_TEXT[n - 1] for n in numbers)


def where(table, test):
    return [n for n, t in enumerate(table.texts, start=1) if test(t)]


def count(table, pattern):
    return sum(len(re.findall(pattern, t)) for t in table.texts)


def texts_with(table, pattern):
    return sum(1 for t in table.texts if re.search(pattern, t))


def records_between(table, low, high):
    return sum(1 for r in table.records if low <= len(r) <= high)


def non_empty(table, k):
    return sum(1 for p in table.pieces if p[k])


def piece_characters(table, k):
    return sum(len(p[k]) for p in table.pieces)


def cuts_inside_words(table):
    return sum(1 for r in table.records for cut in (PIECE, 2 * PIECE)
               if len(r) > cut and r[cut - 1].isalpha() and r[cut].isalpha())


def extreme_record(table, pick):
    n = pick(range(1, len(table.records) + 1), key=lambda n: (len(table.records[n - 1]), -n))
    return f"{len(table.records[n - 1])} (verse {n})"


def reference_lengths(table):
    lengths = collections.Counter(len(r) for r in REF_TEXT)
    return " ".join(str(lengths[k]) for k in range(7, 12))


def tally(table, pattern):
    return f"{count(table, pattern)} in {texts_with(table, pattern)} texts"


def distinct_characters(table):
    return len(set("".join(table.texts)))


def final_character(text):
    return "letter" if text[-1].isalpha() else text[-1]


def finals(table, kind):
    return sum(1 for t in table.texts if final_character(t) == kind)


def paren_after(table, kind):
    pattern = r"[A-Za-z]\)" if kind == "letter" else re.escape(kind) + r"\)"
    return count(table, pattern)


def paren_spans(table):
    """Parentheses that open in one verse and close in a later verse of the
    same chapter, as "first-last" spans, and those never closed."""
    spans, unclosed = [], []
    opened = None
    for n, (text, (book, chapter, verse, _)) in enumerate(zip(table.texts, REFS), start=1):
        if verse == 1 and opened:
            unclosed.append(opened)
            opened = None
        if opened and ")" in text and text.find(")") < (text.find("(") if "(" in text else len(text)):
            spans.append(f"{REF_TEXT[opened - 1]}-{verse}")
            opened = None
        if "(" in text and text.rfind("(") > text.rfind(")"):
            if opened:
                unclosed.append(opened)
            opened = n
    if opened:
        unclosed.append(opened)
    return spans, unclosed


def grave_forms(table):
    """Occurrences, texts and distinct words of each form of the grave accent."""
    forms = {
        "word`s": r"\b[A-Za-z]+`s\b",
        "LORD`S": r"\bLORD`S\b",
        "s`": r"\b[A-Za-z]*s`(?![A-Za-z])",
        "cockatrice`": r"\bcockatrice`",
        "Felix`": r"\bFelix`",
    }
    result = {}
    for name, pattern in forms.items():
        words = collections.Counter(w for t in table.texts for w in re.findall(pattern, t))
        top = words.most_common(1)[0] if words else ("", 0)
        result[name] = (sum(words.values()), texts_with(table, pattern), len(words), top)
    return result


def grave_followers(table):
    after = collections.Counter(m.group(1) or "end" for t in table.texts for m in re.finditer("`(.?)", t))
    shown = ("s", "S", " ", ":", ".", ";")
    return " ".join(f"{k!r}:{after[k]}" for k in shown) + f" other:{sum(after.values()) - sum(after[k] for k in shown)}"


def mixed_case_words(table):
    words = [w for t in table.texts for w in re.findall(r"[A-Za-z]+", t)]
    return sum(1 for w in words if not (w.islower() or w.isupper() or (w[0].isupper() and w[1:].islower())))


def heading_verses():
    return {number(f"Psa 119:{8 * k + 1}") for k in range(22)}


def capital_word_texts(table):
    """Texts holding a word of two or more capitals other than LORD, GOD and
    the Psalm 119 headings."""
    headed = heading_verses()
    found = []
    for n, t in enumerate(table.texts, start=1):
        body = t.split(". ", 1)[1] if n in headed else t
        words = set(re.findall(r"\b[A-Z]{2,}\b", body.replace("LORD`S", "LORD"))) - {"LORD", "GOD"}
        if words:
            found.append(n)
    return found


def god_elsewhere(table):
    return where(table, lambda t: re.search(r"\bGOD\b", re.sub(r"\bLord GOD\b", "", t)))


def small_after_full_stop(table):
    return count(table, r"\. [a-z]")


def space_before_final(table):
    return where(table, lambda t: re.search(r"[a-z] [.,:;?!]\)?$", t))


def spaced_by_mark(table):
    marks = collections.Counter(re.search(r"([.,:;?!])\)?$", table.texts[n - 1]).group(1)
                                for n in space_before_final(table))
    return " ".join(f"{m}:{marks[m]}" for m in ".:;,?!")


def mark_followed_badly(table):
    return count(table, r"[.,:;?!][A-Za-z.,:;?!]")


def amen_endings(table):
    ends = [t for t in table.texts if t.endswith("Amen.")]
    kinds = collections.Counter(". Amen." if t.endswith(". Amen.") else ", Amen." if t.endswith(", Amen.")
                                else "and Amen." if t.endswith("and Amen.") else "word Amen." for t in ends)
    return f"{len(ends)}: " + " ".join(f"{k}:{kinds[k]}" for k in (". Amen.", ", Amen.", "and Amen.", "word Amen."))


def epistle_ends(table):
    last = {}
    for n, (_, _, _, book) in enumerate(REFS, start=1):
        last[book] = n
    epistles = range([b[0] for b in BOOKS].index("Rom"), [b[0] for b in BOOKS].index("Heb") + 1)
    return sum(1 for b in epistles if table.texts[last[b] - 1].endswith("Amen."))


def selah(table, book):
    return sum(1 for t, r in zip(table.texts, REFS) if r[0] == book and re.search(r"\bSelah\b", t))


def shortest(table):
    order = sorted(range(1, len(table.texts) + 1), key=lambda n: (len(table.texts[n - 1]), n))
    return ", ".join(f"{REF_TEXT[n - 1]} {len(table.texts[n - 1])}" for n in order[:3])


def longest(table):
    order = sorted(range(1, len(table.texts) + 1), key=lambda n: (-len(table.texts[n - 1]), n))
    return ", ".join(f"{REF_TEXT[n - 1]} {len(table.texts[n - 1])}" for n in order[:5])


def length_histogram(table):
    bins = collections.Counter(min(len(t), 549) // 50 for t in table.texts)
    return " ".join(str(bins[k]) for k in range(11))


def longest_runs(table):
    runs = sorted({(len(w), w, REF_TEXT[n - 1]) for n, t in enumerate(table.texts, start=1)
                   for w in re.split(r"[ -]", t)}, key=lambda x: (-x[0], number(x[2])))
    top = [r for r in runs if r[0] >= runs[0][0] - 1]
    return "; ".join(f"{length} {word} {ref}" for length, word, ref in top)


def source_checks():
    """(section, label, figure of the stored table, measure) for every figure."""
    C = []

    def add(section, label, expected, measure):
        C.append((section, label, str(expected), measure))

    s = "records and their storage"
    add(s, "records", 31102, lambda t: len(t.records))
    add(s, "records of at most 250 characters", 29135, lambda t: records_between(t, 0, 250))
    add(s, "records of exactly 250", 50, lambda t: records_between(t, 250, 250))
    add(s, "records of 251 to 500", 1966, lambda t: records_between(t, 251, 500))
    add(s, "records of exactly 251", 50, lambda t: records_between(t, 251, 251))
    add(s, "longest record of 251 to 500", 464,
        lambda t: max(len(r) for r in t.records if len(r) <= 500))
    add(s, "records over 500", 1, lambda t: records_between(t, 501, 10 ** 6))
    add(s, "non-empty VersePart1", 31102, lambda t: non_empty(t, 0))
    add(s, "non-empty VersePart2", 1967, lambda t: non_empty(t, 1))
    add(s, "non-empty VersePart3", 1, lambda t: non_empty(t, 2))
    add(s, "verses with a VersePart3", "12827", lambda t: " ".join(str(n) for n, p in
                                                                 enumerate(t.pieces, start=1) if p[2]))
    add(s, "characters in VersePart1", 4688089, lambda t: piece_characters(t, 0))
    add(s, "characters in VersePart2", 70432, lambda t: piece_characters(t, 1))
    add(s, "characters in VersePart3", 48, lambda t: piece_characters(t, 2))
    add(s, "characters in all records", 4758569, lambda t: sum(len(r) for r in t.records))
    add(s, "non-empty strings", 33070, lambda t: sum(non_empty(t, k) for k in range(3)))
    add(s, "cuts", 1968, lambda t: non_empty(t, 1) + non_empty(t, 2))
    add(s, "cuts between two letters of one word", 1171, cuts_inside_words)
    add(s, "shortest record", "33 (verse 26559)", lambda t: extreme_record(t, min))
    add(s, "longest record", "548 (verse 12827)", lambda t: extreme_record(t, max))
    add(s, "texts holding a semicolon", 8649, lambda t: texts_with(t, ";"))
    for n, length in ((1, 70), (2, 158), (26559, 33), (1134, 250), (1302, 251), (9979, 464),
                      (12827, 548), (31102, 79)):
        add(s, f"length of record {n}", length, lambda t, n=n: len(t.records[n - 1]))
    add(s, "record 12827: end of piece 1", "commanded unto the Jews, and to the lieutenant",
        lambda t: t.pieces[12826][0][-46:])
    add(s, "record 12827: piece 2 begins", "s, and the deputies and rulers", lambda t: t.pieces[12826][1][:30])
    add(s, "record 12827: piece 2 ends", "and to the Jews according to ", lambda t: t.pieces[12826][1][-29:])
    add(s, "record 12827: piece 3", 'their writing, and according to their language."', lambda t: t.pieces[12826][2])
    add(s, "record 9979: end of piece 1", "the burnt offering of all the peop", lambda t: t.pieces[9978][0][-34:])
    add(s, "record 9979: piece 2 begins", "le of the land, and their meat", lambda t: t.pieces[9978][1][:30])
    add(s, "record 9979: piece 2 length", 214, lambda t: len(t.pieces[9978][1]))
    add(s, "record 1302: piece 2", '"', lambda t: t.pieces[1301][1])
    add(s, "record 62: piece 2 length", 4, lambda t: len(t.pieces[61][1]))

    s = "references"
    add(s, "references of 7, 8, 9, 10, 11 characters", "3972 13540 13093 420 77", reference_lengths)
    add(s, "first reference of 11 characters", "Psa 119:100",
        lambda t: next(r for r in REF_TEXT if len(r) == 11))

    s = "characters"
    add(s, "characters in all texts", 4106341, lambda t: sum(len(x) for x in t.texts))
    add(s, "distinct characters", 65, distinct_characters)
    for character, occurrences, holders in ((" ", 758870, 31102), (",", 70092, 26930), (".", 26138, 24263),
                                            (":", 12617, 11375), (";", 10065, 8649), ("?", 3286, 2532),
                                            ("`", 1996, 1778), ("!", 312, 275), ("(", 223, 223),
                                            (")", 221, 221), ("-", 15, 14), ("9", 2, 2), ("3", 1, 1),
                                            ("6", 1, 1)):
        add(s, f"character {character!r}", f"{occurrences} in {holders} texts",
            lambda t, c=character: tally(t, re.escape(c)))
    add(s, "capitals A-Z", "115796 in 31102 texts", lambda t: tally(t, "[A-Z]"))
    add(s, "capital X", "0 in 0 texts", lambda t: tally(t, "X"))
    add(s, "small letters a-z", "3106706 in 31102 texts", lambda t: tally(t, "[a-z]"))
    add(s, "other characters", "", lambda t: "".join(sorted(set("".join(t.texts)) - set(
        " ,.:;?`!()-369ABCDEFGHIJKLMNOPQRSTUVWYZabcdefghijklmnopqrstuvwxyz"))))

    s = "spacing and marks"
    add(s, "texts beginning or ending with a space", 0, lambda t: len(where(t, lambda x: x != x.strip())))
    add(s, "texts with a doubled space", "2Co 13:5, Heb 9:3", lambda t: refs_of(where(t, lambda x: "  " in x)))
    add(s, "texts with a digit", "2Co 13:5, Heb 9:3", lambda t: refs_of(where(t, lambda x: re.search("[0-9]", x))))
    add(s, "a mark followed by a letter or a mark", 0, mark_followed_badly)
    add(s, "texts with a space before the final mark", 313, lambda t: len(space_before_final(t)))
    add(s, "... by final mark", ".:228 ::40 ;:18 ,:17 ?:9 !:1", spaced_by_mark)
    add(s, "... the listed texts exactly", "yes", lambda t: "yes" if space_before_final(t) == sorted(
        SPACED_FINAL_MARK) else "no")
    add(s, "a mark after a space, not final", 0, lambda t: count(t, r" [.,:;?!](?!\)?$)"))

    s = "final characters"
    for kind, expected in ((".", 24032), (":", 2288), (",", 1599), ("?", 1594), (";", 1332), ("!", 139),
                           (")", 111), ("letter", 7)):
        add(s, f"texts ending with {kind}", expected, lambda t, k=kind: finals(t, k))
    add(s, "texts ending with a letter", "Gen 23:17, 1Ch 21:11, 2Ch 30:18, Psa 96:12, Psa 98:8, Rom 11:7, Col 1:21",
        lambda t: refs_of(where(t, lambda x: x[-1].isalpha())))

    s = "parentheses"
    add(s, "texts with more than one ( or )", 0, lambda t: len(where(t, lambda x: x.count("(") > 1 or x.count(")") > 1)))
    add(s, "texts beginning with (", 71, lambda t: len(where(t, lambda x: x.startswith("("))))
    add(s, "( not at the start nor after a space", 0, lambda t: count(t, r"[^ ]\("))
    add(s, "( before a small letter", 140, lambda t: count(t, r"\([a-z]"))
    add(s, "( before a capital", 83, lambda t: count(t, r"\([A-Z]"))
    for kind, expected in (("letter", 21), (",", 62), (";", 53), (".", 41), (":", 40), ("?", 2), ("!", 2)):
        add(s, f") after {kind}", expected, lambda t, k=kind: paren_after(t, k))
    add(s, ") before something other than a space", 0, lambda t: count(t, r"\)[^ ]"))
    add(s, "texts opening and closing a parenthesis", 197,
        lambda t: len(where(t, lambda x: "(" in x and ")" in x)))
    add(s, "parentheses closed in a later verse", "Num 31:43-46, Deu 2:20-23, Deu 29:16-17, Jdg 9:17-18, "
        "Jdg 20:27-28, 2Sa 4:2-3, 1Ki 18:3-4, 2Ki 9:14-15, 2Ki 13:5-6, 1Ch 5:1-2, 1Ch 7:14-15, 2Ch 5:11-12, "
        "Est 1:13-14, Pro 7:11-12, Act 5:12-14, Rom 2:13-15, Rom 5:13-17, 2Co 9:9-10, Eph 3:3-4, Eph 4:9-10, "
        "Phi 3:18-19, Col 2:21-22, Heb 3:7-11, Heb 12:20-21", lambda t: ", ".join(paren_spans(t)[0]))
    add(s, "parentheses never closed", "Rom 1:13, 2Co 11:21", lambda t: refs_of(paren_spans(t)[1]))

    s = "grave accent"
    add(s, "grave accent followed by", "'s':1656 'S':108 ' ':226 ':':2 '.':2 ';':2 other:0", grave_followers)
    add(s, "grave accent not after a letter", 0, lambda t: count(t, r"(?<![A-Za-z])`"))
    expected_forms = {"word`s": "1656 in 1476 texts, 227 words, most king`s 284",
                      "LORD`S": "108 in 105 texts", "s`": "229 in 217 texts, 68 words, most sons` 26",
                      "cockatrice`": "2 in 2 texts", "Felix`": "1 in 1 texts"}
    for name, expected in expected_forms.items():
        def measure(t, name=name):
            occurrences, texts, words, (top, top_count) = grave_forms(t)[name]
            text = f"{occurrences} in {texts} texts"
            return text + f", {words} words, most {top} {top_count}" if name in ("word`s", "s`") else text
        add(s, f"form {name}", expected, measure)
    add(s, "texts of cockatrice`", "Isa 11:8, Isa 59:5", lambda t: refs_of(where(t, lambda x: "cockatrice`" in x)))
    add(s, "texts of Felix`", "Act 24:27", lambda t: refs_of(where(t, lambda x: "Felix`" in x)))

    s = "capitals"
    add(s, "texts beginning with a capital", 31031, lambda t: len(where(t, lambda x: x[0].isupper())))
    add(s, "a small letter after \". \"", 0, small_after_full_stop)
    add(s, "words of mixed case", 0, mixed_case_words)
    add(s, "LORD (without LORD`S)", 6466, lambda t: count(t, r"\bLORD\b(?!`S)"))
    add(s, "texts with LORD or LORD`S", 5554, lambda t: texts_with(t, r"\bLORD\b"))
    add(s, "Lord", 1145, lambda t: count(t, r"\bLord\b"))
    add(s, "lord", 245, lambda t: count(t, r"\blord\b"))
    add(s, "GOD", "310 in 300 texts", lambda t: tally(t, r"\bGOD\b"))
    add(s, "Lord GOD", "302 in 292 texts", lambda t: tally(t, r"\bLord GOD\b"))
    add(s, "GOD not after Lord", "Gen 6:5, Deu 28:58, 2Sa 12:22, Psa 68:20, Psa 109:21, Psa 140:7, Psa 141:8, "
        "Act 17:23", lambda t: refs_of(god_elsewhere(t)))
    add(s, "texts with other words in capitals", refs_of(expand(
        "Exo 3:14, 6:3, 28:36, 39:30; Deu 28:58; Psa 68:4, 83:18; Isa 12:2, 26:4; Jer 23:6; Dan 5:25-28; "
        "Zec 3:8, 6:12, 14:20; Mat 1:21, 1:25, 27:37; Mar 15:26; Luk 1:31, 2:21, 23:38; Joh 19:19; Act 17:23; "
        "Rev 17:5, 19:16")), lambda t: refs_of(capital_word_texts(t)))

    s = "headings and other matter"
    add(s, "texts with a Psalm 119 heading", 22, lambda t: len(where(t, lambda x: re.match(
        r"(ALEPH|BETH|GIMEL|DALETH|HE|VAU|ZAIN|CHETH|TETH|JOD|CAPH|LAMED|MEM|NUN|SAMECH|AIN|PE|TZADDI|KOPH|RESH"
        r"|SCHIN|TAU)\. [A-Z]", x))))
    add(s, "texts of the Psalms with Selah", 71, lambda t: selah(t, "Psa"))
    add(s, "texts of Habakkuk with Selah", 3, lambda t: selah(t, "Hab"))
    add(s, "last verses of Romans to Hebrews ending with Amen.", 14, epistle_ends)
    add(s, "texts ending with Amen.", "58: . Amen.:40 , Amen.:13 and Amen.:3 word Amen.:2", amen_endings)

    s = "sizes"
    add(s, "shortest texts", "Joh 11:35 11, 1Ch 1:25 17, 1Th 5:16 17", shortest)
    add(s, "longest texts", "Est 8:9 528, 2Ki 16:15 443, Jer 21:7 441, Eze 48:21 430, Est 3:12 429", longest)
    add(s, "mean length", "132.0", lambda t: f"{statistics.mean(len(x) for x in t.texts):.1f}")
    add(s, "median length", "123", lambda t: f"{statistics.median(len(x) for x in t.texts):g}")
    add(s, "texts of 11-49, 50-99, ... 500-549 characters", "836 9754 10085 6400 2851 918 215 34 8 0 1",
        length_histogram)
    add(s, "longest runs without a space or hyphen", "19 Mahershalalhashbaz. Isa 8:1; "
        "19 Mahershalalhashbaz. Isa 8:3; 18 Chushanrishathaim. Jdg 3:10", longest_runs)
    return C


# Texts known character for character: (verse, how, text); how is "is",
# "begins", "ends" or "holds".
TEXTS = [
    ("Gen 1:1", "is", "In the beginning God created the heaven and the earth."),
    ("Gen 1:2", "is", "And the earth was without form, and void; and darkness was upon the face of the deep. "
                      "And the Spirit of God moved upon the face of the waters."),
    ("Joh 11:35", "is", "Jesus wept."),
    ("Gen 38:14", "is", "And she put her widow`s garments off from her, and covered her with a vail, and wrapped "
                        "herself, and sat in an open place, which is by the way to Timnath; for she saw that "
                        "Shelah was grown, and she was not given unto him to wife."),
    ("Gen 43:11", "is", "And their father Israel said unto them, If it must be so now, do this; take of the best "
                        "fruits in the land in your vessels, and carry down the man a present, a little balm, and "
                        "a little honey, spices, and myrrh, nuts, and almonds:"),
    ("2Ki 16:15", "is", "And king Ahaz commanded Urijah the priest, saying, Upon the great altar burn the morning "
                        "burnt offering, and the evening meat offering, and the king`s burnt sacrifice, and his "
                        "meat offering, with the burnt offering of all the people of the land, and their meat "
                        "offering, and their drink offerings; and sprinkle upon it all the blood of the burnt "
                        "offering, and all the blood of the sacrifice: and the brasen altar shall be for me to "
                        "enquire by."),
    ("Est 8:9", "is", "Then were the king`s scribes called at that time in the third month, that is, the month "
                      "Sivan, on the three and twentieth day thereof; and it was written according to all that "
                      "Mordecai commanded unto the Jews, and to the lieutenants, and the deputies and rulers of "
                      "the provinces which are from India unto Ethiopia, an hundred twenty and seven provinces, "
                      "unto every province according to the writing thereof, and unto every people after their "
                      "language, and to the Jews according to their writing, and according to their language."),
    ("Rev 22:21", "is", "The grace of our Lord Jesus Christ be with you all. Amen."),
    ("Gen 1:14", "holds", "the night; and let them"),
    ("Gen 3:6", "ends", "with her; and he did eat."),
    ("Gen 8:15", "is", "And God spake unto Noah, saying,"),
    ("Ezr 2:29", "is", "The children of Nebo, fifty and two."),
    ("Isa 8:3", "ends", "Call his name Mahershalalhashbaz."),
    ("Isa 8:1", "ends", "Mahershalalhashbaz."),
    ("Jdg 3:10", "holds", "Chushanrishathaim."),
    ("Joh 7:47", "is", "Then answered them the Pharisees, Are ye also deceived ?"),
    ("3Jo 1:1", "is", "The elder unto the wellbeloved Gaius, whom I love in the truth."),
    ("2Co 13:3", "holds", "speaking in me, which to you-ward is not weak, but is mighty"),
    ("2Co 13:5", "ends", "Jesus Christ is in you, except ye be reprobates  96?"),
    ("Heb 9:3", "is", "And after the second veil, the tabernacle which is called the Holiest of all  39;"),
    ("Gen 17:2", "ends", "and will multiply thee exceedingly ."),
    ("Num 31:46", "is", "And sixteen thousand persons ;)"),
    ("Rom 2:15", "ends", "excusing one another ;)"),
    ("Job 16:21", "ends", "as a man pleadeth for his neighbour !"),
] + [(f"1Ch 25:{v}", "ends", "twelve :") for v in range(9, 31)] + [
    ("1Ch 25:31", "ends", "twelve ."),
    ("Rom 1:13", "is", "Now I would not have you ignorant, brethren, that oftentimes I purposed to come unto you, "
                       "(but was let hitherto that I might have some fruit among you also, even as among other "
                       "Gentiles."),
    ("2Co 11:21", "is", "I speak as concerning reproach, as though we had been weak. Howbeit whereinsoever any is "
                        "bold, (I speak foolishly I am bold also."),
    ("Psa 132:1", "is", "A Song of degrees. LORD, remember David, and all his afflictions:"),
    ("Psa 3:1", "begins", "LORD, how are they increased that trouble me!"),
    ("Psa 120:1", "is", "In my distress I cried unto the LORD, and he heard me."),
    ("Psa 119:1", "is", "ALEPH. Blessed are the undefiled in the way, who walk in the law of the LORD."),
    ("Psa 119:2", "begins", "Blessed are they"),
    ("Psa 119:169", "begins", "TAU. Let my cry"),
    ("2Pe 3:18", "ends", "To him be glory both now and for ever Amen."),
    ("Jud 1:25", "ends", "both now and ever Amen."),
    ("Rev 1:18", "holds", "I am alive for evermore Amen; and have the keys of hell and of death."),
    ("Rom 16:27", "is", "To God only wise, be glory through Jesus Christ for ever. Amen."),
    ("Exo 32:32", "holds", "if thou wilt forgive their sin--; and if not"),
    ("Exo 9:29", "ends", "the earth is the LORD`S."),
    ("Heb 3:7", "begins", "Wherefore (as the Holy Ghost saith,"),
    ("Heb 3:11", "ends", "rest.)"),
    ("Hab 3:1", "is", "A prayer of Habakkuk the prophet upon Shigionoth."),
    ("Hab 3:19", "ends", "To the chief singer on my stringed instruments."),
    ("1Ch 1:25", "is", "Eber, Peleg, Reu,"),
    ("1Th 5:16", "is", "Rejoice evermore."),
    ("Gen 23:17", "ends", "were made sure"),
    ("1Ch 21:11", "ends", "Choose thee"),
    ("2Ch 30:18", "ends", "The good LORD pardon every one"),
    ("Psa 96:12", "ends", "then shall all the trees of the wood rejoice"),
    ("Psa 98:8", "ends", "let the hills be joyful together"),
    ("Rom 11:7", "ends", "and the rest were blinded"),
    ("Col 1:21", "ends", "yet now hath he reconciled"),
    ("Gen 6:5", "holds", "And GOD saw"),
    ("2Sa 12:22", "holds", "whether GOD will be gracious"),
    ("Psa 68:20", "holds", "unto GOD the Lord"),
    ("Psa 109:21", "holds", "O GOD the Lord"),
    ("Psa 140:7", "holds", "O GOD the Lord"),
    ("Psa 141:8", "holds", "O GOD the Lord"),
    ("Exo 3:14", "holds", "I AM THAT I AM"),
    ("Exo 6:3", "holds", "JEHOVAH"),
    ("Exo 28:36", "holds", "HOLINESS TO THE LORD"),
    ("Exo 39:30", "holds", "HOLINESS TO THE LORD"),
    ("Deu 28:58", "holds", "THE LORD THY GOD"),
    ("Psa 68:4", "holds", "JAH"),
    ("Psa 83:18", "holds", "JEHOVAH"),
    ("Isa 12:2", "holds", "LORD JEHOVAH"),
    ("Isa 26:4", "holds", "LORD JEHOVAH"),
    ("Jer 23:6", "holds", "THE LORD OUR RIGHTEOUSNESS"),
    ("Dan 5:25", "holds", "MENE, MENE, TEKEL, UPHARSIN"),
    ("Dan 5:26", "holds", "MENE"),
    ("Dan 5:27", "holds", "TEKEL"),
    ("Dan 5:28", "holds", "PERES"),
    ("Zec 3:8", "holds", "BRANCH"),
    ("Zec 6:12", "holds", "The BRANCH"),
    ("Zec 14:20", "holds", "HOLINESS UNTO THE LORD"),
    ("Mat 1:21", "holds", "JESUS"),
    ("Mat 1:25", "holds", "JESUS"),
    ("Mat 27:37", "holds", "THIS IS JESUS THE KING OF THE JEWS"),
    ("Mar 15:26", "holds", "THE KING OF THE JEWS"),
    ("Luk 1:31", "holds", "JESUS"),
    ("Luk 2:21", "holds", "JESUS"),
    ("Luk 23:38", "holds", "THIS IS THE KING OF THE JEWS"),
    ("Joh 19:19", "holds", "JESUS OF NAZARETH THE KING OF THE JEWS"),
    ("Act 17:23", "holds", "TO THE UNKNOWN GOD"),
    ("Rev 17:5", "holds", "MYSTERY, BABYLON THE GREAT, THE MOTHER OF HARLOTS AND ABOMINATIONS OF THE EARTH"),
    ("Rev 19:16", "holds", "KING OF KINGS, AND LORD OF LORDS"),
] + [(ref, "holds", word) for ref, word in HYPHENATED]


def text_matches(text, how, expected):
    return {"is": text == expected, "begins": text.startswith(expected), "ends": text.endswith(expected),
            "holds": expected in text}[how]
