// TForm1::calculator on the offscreen form with any text in the edit box, in
// either mode. Every input ends with the memo that its number gives, or with
// the one exception that its text or number explains:
//   - empty text: the instructions of the checked mode;
//   - a text that is no integer (by the reference parse): EConvertError
//     "'<text>' is not a valid integer value" and an empty memo;
//   - Verse mode: verse n mod 31102 (0 as 31102), or, for a negative
//     remainder, ERangeError "Range check error" and an empty memo;
//   - Pi Position mode, p = n mod 1000001 (0 as 1000001): the first p digits
//     of pi in lines of 32 and the verse of their value mod 31102; p in
//     -254..-1: EConvertError "Convert error" after the heading, an empty
//     entry and " "; p of -255 or below: ERangeError "Range check error" and
//     an empty memo.
// The digits and the remainders are computed here from the committed digit
// file, apart from the pi table and the big integers. The handler is called
// directly and its exception caught here, as the framework's dispatch does,
// so no dialog opens.
//
// Input: byte 0 selects the mode, odd (as '1') for Pi Position, even (as
// '0') for Verse; the rest is the text (fuzz::TextOf).
#include <QApplication>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "app/Tessaloom.h"
#include "data/pi/pi10m.h"
#include "data/verses/DataSet.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/ReferenceStrToInt.h"
#include "rtl/Exceptions.h"
#include "tests/support/MemoEntries.h"

// The committed digit file (data/pi), compiled into the pi table's library:
// blocks of digits, each line ended by a line feed.
extern const char PiDigitsText[];
extern const std::size_t PiDigitsTextSize;

namespace {

using DataSet::VerseCount;
using pi10m::PiDigitCount;
using rtl::UnicodeString;
using memo_entries::EntriesOf;
using memo_entries::MemoEntries;

const UnicodeString kHeading = u"Pi value till the requested postion is:";

struct Reference {
  UnicodeString digits;                 // the first PiDigitCount digits of pi
  std::vector<std::int32_t> remainders;  // [p]: the first p digits as a number, mod VerseCount
};

Reference* reference = nullptr;
Tessaloom::TForm1* form = nullptr;

Reference ReadReference() {
  Reference r;
  r.digits.reserve(PiDigitCount);
  for (std::size_t i = 0; i < PiDigitsTextSize; ++i) {
    if (PiDigitsText[i] != '\n') r.digits += static_cast<char16_t>(PiDigitsText[i]);
  }
  fuzz::Check(r.digits.size() == PiDigitCount, "the digit file does not hold PiDigitCount digits");
  r.remainders.resize(PiDigitCount + 1);
  for (std::size_t p = 1; p <= PiDigitCount; ++p) {
    r.remainders[p] = (r.remainders[p - 1] * 10 + (r.digits[p - 1] - u'0')) % VerseCount;
  }
  return r;
}

std::string Shown(const UnicodeString& text) { return rtl::ToUtf8(text.substr(0, 80)); }

// The five entries of the verse display, for verse number v (0 as VerseCount).
void CheckVerse(const MemoEntries& entries, std::size_t first, std::int32_t v, const UnicodeString& text) {
  fuzz::Check(entries.size() == first + 5, "not five verse entries", Shown(text));
  const std::int32_t number = v == 0 ? VerseCount : v;
  fuzz::Check(entries[first] == u"Verse number is: " + rtl::FromUtf8(std::to_string(number)), "wrong verse",
              Shown(text) + " gave " + rtl::ToUtf8(entries[first]) + ", expected " + std::to_string(number));
  fuzz::Check(entries[first + 1] == u" " && entries[first + 3] == u" ", "spacer entries", Shown(text));
  fuzz::Check(entries[first + 2].starts_with(u"Book:Verse referrence is: "), "reference entry", Shown(text));
}

// The entries of a Pi Position request for p in 1..PiDigitCount.
void CheckPiPosition(const MemoEntries& entries, std::int32_t p, const UnicodeString& text) {
  const std::size_t q = static_cast<std::size_t>(p) / 32;
  fuzz::Check(entries.size() == q + 8, "wrong number of entries", Shown(text));
  fuzz::Check(entries[0] == kHeading, "heading", Shown(text));
  UnicodeString shown;
  for (std::size_t i = 1; i <= q + 1; ++i) {
    fuzz::Check(entries[i].size() == (i <= q ? 32u : static_cast<std::size_t>(p) % 32), "digit line length",
                Shown(text));
    shown += entries[i];
  }
  fuzz::Check(shown == std::u16string_view(reference->digits).substr(0, static_cast<std::size_t>(p)),
              "wrong digits", Shown(text));
  fuzz::Check(entries[q + 2] == u" ", "spacer after the digits", Shown(text));
  CheckVerse(entries, q + 3, reference->remainders[static_cast<std::size_t>(p)], text);
}

// What one click left: the memo's entries and the exception that ended it.
struct Outcome {
  MemoEntries entries;
  std::string_view errorClass;  // empty when no exception ended the click
  UnicodeString error;          // its message
};

std::string Described(const UnicodeString& text, const Outcome& outcome) {
  return Shown(text) + " gave " + (outcome.errorClass.empty() ? "no exception" : std::string(outcome.errorClass)) +
         " " + Shown(outcome.error);
}

void ExpectError(const UnicodeString& text, const Outcome& outcome, std::string_view errorClass,
                 const UnicodeString& message) {
  fuzz::Check(outcome.errorClass == errorClass && outcome.error == message, "wrong outcome",
              Described(text, outcome) + ", expected " + std::string(errorClass) + " " + Shown(message));
}

void ExpectNoError(const UnicodeString& text, const Outcome& outcome) {
  fuzz::Check(outcome.errorClass.empty(), "an error where none is due", Described(text, outcome));
}

// The outcome that a click must have with `text` in the checked mode.
void CheckClick(bool piPosition, const UnicodeString& text, const Outcome& outcome) {
  const MemoEntries& entries = outcome.entries;
  if (text.empty()) {
    ExpectNoError(text, outcome);
    fuzz::Check(entries.size() == (piPosition ? 6u : 5u), "instructions");
    fuzz::Check(entries[0] == (piPosition ? u"Pi Position option is selected." : u"Verse option is selected."),
                "instructions of the other mode");
    return;
  }
  const std::optional<std::int32_t> n = fuzz::ReferenceStrToInt(text);
  if (!n) {
    ExpectError(text, outcome, "EConvertError", u"'" + text + u"' is not a valid integer value");
    fuzz::Check(entries.empty(), "memo not empty after the conversion error", Shown(text));
    return;
  }
  const auto expectRangeError = [&] {
    ExpectError(text, outcome, "ERangeError", u"Range check error");
    fuzz::Check(entries.empty(), "memo not empty after the range check error", Shown(text));
  };
  if (!piPosition) {
    const std::int32_t v = *n % VerseCount;
    if (v < 0) return expectRangeError();
    ExpectNoError(text, outcome);
    return CheckVerse(entries, 0, v, text);
  }
  std::int32_t p = *n % PiDigitCount;
  if (p == 0) p = PiDigitCount;
  if (p <= -255) return expectRangeError();
  if (p < 0) {
    ExpectError(text, outcome, "EConvertError", u"Convert error");
    fuzz::Check(entries == MemoEntries{kHeading, u"", u" "}, "entries before the parse error", Shown(text));
    return;
  }
  ExpectNoError(text, outcome);
  CheckPiPosition(entries, p, text);
}

std::string_view ClassOf(const rtl::Exception& e) {
  if (dynamic_cast<const rtl::EConvertError*>(&e)) return "EConvertError";
  if (dynamic_cast<const rtl::ERangeError*>(&e)) return "ERangeError";
  return "another exception";
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static int argc = 1;
  static char name[] = "fuzz_Calculator";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);  // lives as long as the process
  pi10m::Initialization();
  DataSet::Initialization();
  reference = new Reference(ReadReference());
  form = new Tessaloom::TForm1;
  form->LoadFromResource(Tessaloom::TForm1::ClassInfo());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const bool piPosition = data[0] & 1;
  const UnicodeString text = fuzz::TextOf(data + 1, size - 1);
  (piPosition ? form->PiPosition : form->Verse)->SetIsChecked(true);
  form->Edit1->SetText(text);
  fuzz::Check(form->Edit1->Text() == text, "the edit box changed the text", Shown(text));

  Outcome outcome;
  try {
    form->calculator(form->Button1);
  } catch (const rtl::Exception& e) {
    outcome.errorClass = ClassOf(e);
    outcome.error = e.Message();
  }
  outcome.entries = EntriesOf(form->Memo1->Lines);
  CheckClick(piPosition, text, outcome);
  QApplication::processEvents();  // the memo's view catches up, as after a real click
  return 0;
}
