#include "app/Tessaloom.h"

#include <cstddef>
#include <cstdint>

#include "rtl/StrToInt.h"

// The form resource Tessaloom.form, compiled in.
extern const char TForm1Resource[];
extern const std::size_t TForm1ResourceSize;

namespace Tessaloom {

TForm1* Form1 = nullptr;

namespace {

constexpr std::int32_t VerseCount = 31102;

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
// memo is cleared and the text converted; a text that is no integer ends the
// click with the conversion error and an empty memo.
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
  [[maybe_unused]] std::int32_t n = rtl::StrToInt(Edit1->Text());
  if (Verse->IsChecked()) n = n % VerseCount;

  // ---------------------------------------------------------------------
  // TO BE ADDED: the Pi Position lookup (when PiPosition is checked: n
  // becomes the verse number that the digits of pi give) and then the verse
  // display of n.
  // ---------------------------------------------------------------------
}

void TForm1::Label1Click(ui::TObject*) {}

void Initialization() {}
void Finalization() {}

}  // namespace Tessaloom
