#include "app/Tessaloom.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "data/pi/pi10m.h"
#include "data/verses/DataSet.h"
#include "numeric/ScopedRecord.h"
#include "numeric/cHugeIntIOS.h"
#include "rtl/StrToInt.h"
#include "rtl/WrapText.h"

// The form resource Tessaloom.form, compiled in.
extern const char TForm1Resource[];
extern const std::size_t TForm1ResourceSize;

namespace Tessaloom {

TForm1* Form1 = nullptr;

namespace {

using cHugeIntIOS::HugeInt;
using cHugeIntIOS::ScopedRecord;
using DataSet::VerseCount;
using pi10m::PiBlockLength;
using pi10m::PiDigitBlocks;
using pi10m::PiDigitCount;
using rtl::UnicodeString;

constexpr std::int32_t PiLineLength = 32;
constexpr int VerseTextWidth = 32;

// The first p digits of pi: blocks 1..b whole and k digits of block b + 1.
// Block b + 1 is looked up even when no digit of it is taken, so a count
// that names no block (p of -255 or below) fails the table's index check.
UnicodeString PiDigitText(std::int32_t p) {
  const std::int32_t b = p / PiBlockLength;
  const std::int32_t k = p % PiBlockLength;
  UnicodeString digits;
  if (p > 0) digits.reserve(static_cast<std::size_t>(p));
  for (std::int32_t i = 1; i <= b; ++i) digits += PiDigitBlocks[i];
  const UnicodeString& next = PiDigitBlocks[b + 1];
  if (k > 0) digits.append(next, 0, static_cast<std::size_t>(k));
  return digits;
}

// Adds the first p digits of pi in lines of 32 and gives their number modulo
// VerseCount, 0..VerseCount - 1.
std::int32_t PiPositionLookup(ui::TMemoLines& Lines, std::int32_t n) {
  std::int32_t p = n % PiDigitCount;
  if (p == 0) p = PiDigitCount;
  const UnicodeString digits = PiDigitText(p);

  Lines.Add(u"Pi value till the requested postion is:");
  const std::int32_t q = p / PiLineLength;
  const std::int32_t r = p % PiLineLength;
  for (std::int32_t i = 1; i <= q; ++i) {
    Lines.Add(digits.substr(static_cast<std::size_t>(i - 1) * PiLineLength, PiLineLength));
  }
  Lines.Add(r > 0 ? digits.substr(static_cast<std::size_t>(p - r)) : UnicodeString());
  Lines.Add(u" ");

  // Released on every way out, an exception included.
  ScopedRecord<HugeInt> number;
  ScopedRecord<HugeInt> remainder;
  const ScopedRecord<HugeInt> modulus(VerseCount);
  cHugeIntIOS::StrToHugeInt(digits, number);
  cHugeIntIOS::HugeIntMod(number, modulus, remainder);
  return cHugeIntIOS::HugeIntToInt32(remainder);
}

// The fields of a VerseRecord, "<number>";"<reference>";"<text>", cut at its
// first two semicolons; the text may hold further semicolons.
struct VerseFields {
  UnicodeString VerseNumber;
  UnicodeString VerseReference;
  UnicodeString VerseText;
};

VerseFields ParseVerseRecord(const UnicodeString& record) {
  const std::size_t p1 = record.find(u';');
  const std::size_t p2 = record.find(u';', p1 + 2);
  return {record.substr(1, p1 - 2), record.substr(p1 + 2, p2 - p1 - 3), record.substr(p2 + 2, record.size() - p2 - 3)};
}

// Adds verse n (0..VerseCount, 0 reading as VerseCount): its number, its
// reference and its text wrapped at 32 columns. A negative n names no record
// and fails the table's index check before anything is added.
void VerseDisplay(ui::TMemoLines& Lines, std::int32_t n) {
  if (n == 0) n = VerseCount;
  const UnicodeString record = DataSet::VersePart1[n] + DataSet::VersePart2[n] + DataSet::VersePart3[n];
  VerseFields fields = ParseVerseRecord(record);
  std::replace(fields.VerseText.begin(), fields.VerseText.end(), u'\'', u'`');
  Lines.Add(u"Verse number is: " + fields.VerseNumber);
  Lines.Add(u" ");
  Lines.Add(u"Book:Verse referrence is: " + fields.VerseReference);
  Lines.Add(u" ");
  Lines.Add(rtl::WrapText(fields.VerseText, VerseTextWidth));
}

}  // namespace

const ui::TFormClass& TForm1::ClassInfo() {
  static const ui::TFormClass info{
      "TForm1",
      {TForm1Resource, TForm1ResourceSize},
      {
          ui::PublishedField("Panel1", &TForm1::Panel1),
          ui::PublishedField("Verse", &TForm1::Verse),
          ui::PublishedField("PiPosition", &TForm1::PiPosition),
          ui::PublishedField("Edit1", &TForm1::Edit1),
          ui::PublishedField("Memo1", &TForm1::Memo1),
          ui::PublishedField("Button1", &TForm1::Button1),
          ui::PublishedField("Label1", &TForm1::Label1),
      },
      {
          ui::PublishedMethod("calculator", &TForm1::calculator),
          ui::PublishedMethod("Label1Click", &TForm1::Label1Click),
      },
  };
  return info;
}

// With an empty edit box: the instructions of the checked mode. Otherwise the
// memo is cleared and the text converted (a text that is no integer ends the
// click with the conversion error and an empty memo); the number selects a
// verse directly in Verse mode, or through its digits of pi in Pi Position
// mode, and the verse is shown.
void TForm1::calculator(ui::TObject*) {
  if (Edit1->Text().empty()) {
    if (Verse->IsChecked()) {
      Memo1->Lines.Clear();
      Memo1->Lines.Add(u"Verse option is selected.");
      Memo1->Lines.Add(u"Please provide any number between 1 and 31102");
      Memo1->Lines.Add(u"and press \"Get it!\" button in order");
      Memo1->Lines.Add(u"to display corresponding verse from");
      Memo1->Lines.Add(u"King James version of the Holy Bible.");
    }
    if (PiPosition->IsChecked()) {
      Memo1->Lines.Clear();
      Memo1->Lines.Add(u"Pi Position option is selected.");
      Memo1->Lines.Add(u"Please provide any number between 1 and 10 million");
      Memo1->Lines.Add(u"and press \"Get it!\" button in order");
      Memo1->Lines.Add(u"to display corresponding to the reminder");
      Memo1->Lines.Add(u"of pi position value modulo 31102 verse from");
      Memo1->Lines.Add(u"King James version of the Holy Bible.");
    }
    return;
  }

  Memo1->Lines.Clear();
  std::int32_t n = rtl::StrToInt(Edit1->Text());
  if (Verse->IsChecked()) n = n % VerseCount;
  if (PiPosition->IsChecked()) n = PiPositionLookup(Memo1->Lines, n);
  VerseDisplay(Memo1->Lines, n);
}

void TForm1::Label1Click(ui::TObject*) {}

void Initialization() {}
void Finalization() {}

}  // namespace Tessaloom
