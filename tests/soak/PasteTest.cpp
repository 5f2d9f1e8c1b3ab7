// Texts a user can paste into the edit box, a megabyte each: digits, spaces,
// code units outside ASCII, lone surrogates. Each is kept whole by the edit
// box, ends the click with the conversion error whose message quotes the
// whole text, shows the error dialog with its start and its end only, and
// leaves a window on which the next request works.
#include <gtest/gtest.h>

#include <QTest>
#include <memory>

#include "app/Tessaloom.h"
#include "rtl/Exceptions.h"
#include "tests/support/QtTestSupport.h"

namespace {

using rtl::UnicodeString;
using Tessaloom::TForm1;

constexpr std::size_t kMegabyte = 1 << 20;

// A megabyte of text, `first` and `second` in turn.
UnicodeString Pasted(char16_t first, char16_t second) {
  UnicodeString text(kMegabyte, first);
  for (std::size_t i = 1; i < text.size(); i += 2) text[i] = second;
  return text;
}

class Paste : public ShownFormTest<TForm1, WindowReady::Active> {
 protected:
  void ClickGetIt() { QTest::mouseClick(form_->Button1->Widget(), Qt::LeftButton); }
};

TEST_F(Paste, AMegabyteOfTextGivesTheConversionErrorAndTheWindowGoesOn) {
  const struct {
    const char* what;
    UnicodeString text;
  } cases[] = {
      {"digits", Pasted(u'7', u'3')},
      {"spaces", Pasted(u' ', u' ')},
      {"code units outside ASCII", Pasted(u'\u00e9', u'\u4e2d')},
      {"full-width digits", Pasted(u'\uff11', u'\uff10')},
      {"lone high surrogates", Pasted(u'\xD800', u'\xDBFF')},
      {"lone low surrogates, each before a high one", Pasted(u'\xDC00', u'\xD800')},
  };
  // The texts take the modes in turn; after each, a valid request of that mode.
  const struct {
    ui::TRadioButton* TForm1::*button;
    const char16_t* valid;
    const char16_t* verseShown;
  } modes[] = {
      {&TForm1::Verse, u"26559", u"Verse number is: 26559"},
      {&TForm1::PiPosition, u"5", u"Verse number is: 313"},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const auto& c = cases[i];
    const auto& mode = modes[i % 2];
    (form_.get()->*mode.button)->SetIsChecked(true);
    SCOPED_TRACE(c.what);
    form_->Edit1->SetText(c.text);
    ASSERT_EQ(form_->Edit1->Text(), c.text);
    try {
      form_->calculator(form_->Button1);
      ADD_FAILURE() << "no conversion error";
    } catch (const rtl::EConvertError& e) {
      EXPECT_TRUE(e.Message() == u"'" + c.text + u"' is not a valid integer value");
    }
    EXPECT_EQ(form_->Memo1->Lines.Count(), 0);

    // Through the button: the dialog shows the message's start and end.
    const ModalDialogSeen seen = WatchModalDialog([this] { ClickGetIt(); });
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.title, "Error");
    const UnicodeString message = seen.message.toStdU16String();  // every code unit as it is
    EXPECT_LT(message.size(), 1000);
    EXPECT_TRUE(message.starts_with(u'\'' + c.text.substr(0, 100)));
    EXPECT_TRUE(message.ends_with(c.text.substr(kMegabyte - 100) + u"' is not a valid integer value."));
    EXPECT_TRUE(seen.closedByReturn);
    EXPECT_EQ(form_->Memo1->Lines.Count(), 0);

    form_->Edit1->SetText(mode.valid);
    ClickGetIt();
    ASSERT_GE(form_->Memo1->Lines.Count(), 5);
    EXPECT_EQ(form_->Memo1->Lines[form_->Memo1->Lines.Count() - 5], mode.verseShown);
  }
}

// U+FEFF and U+FFFE are characters like any other to the edit box and the
// dialog, never a byte-order mark to strip or to swap the text by.
TEST_F(Paste, ALeadingByteOrderMarkIsKeptAsTyped) {
  for (const UnicodeString text : {u"\uFEFF42", u"\uFFFE42"}) {
    SCOPED_TRACE(rtl::ToUtf8(text));
    form_->Edit1->SetText(text);
    EXPECT_EQ(form_->Edit1->Text(), text);
    const ModalDialogSeen seen = WatchModalDialog([this] { ClickGetIt(); });
    EXPECT_EQ(seen.message.toStdU16String(), u"'" + text + u"' is not a valid integer value.");
    EXPECT_EQ(seen.message.size(), 35);  // the quotes, the three units, the rest
  }
}

}  // namespace
