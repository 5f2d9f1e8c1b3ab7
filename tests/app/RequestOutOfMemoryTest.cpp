// Requests on the real form while the heap runs out: each request made from
// the heap, counted from the start of the click's handler to the painted
// memo, is refused in turn, once or from then on until the error is
// reported. The program goes on, the error reported is the runtime's
// out-of-memory error, the memo shows what it holds, and the next request
// paints what it paints in a clean run. When an allocation fails inside Qt,
// Qt leaks some of what it held, so these tests run without the leak check.
#include <gtest/gtest.h>

#include <QImage>
#include <QPushButton>
#include <functional>
#include <string>
#include <utility>

#include "app/Tessaloom.h"
#include "tests/support/FailingHeap.h"
#include "tests/support/MemoEntries.h"
#include "tests/support/QtTestSupport.h"
#include "tests/support/RefusedRequests.h"

namespace {

using Tessaloom::TForm1;
using memo_entries::EntriesOf;
using memo_entries::MemoEntries;

class RequestOutOfMemory : public ShownFormTest<TForm1, WindowReady::Active> {
 protected:
  // Runs the request with a click on the button, `arm` first thing in its
  // handler, and lets the event loop lay out and paint the memo.
  void Request(ui::TRadioButton* mode, const rtl::UnicodeString& text, const std::function<void()>& arm = {}) {
    mode->SetIsChecked(true);
    form_->Edit1->SetText(text);
    ui::TNotifyEvent handler = std::move(form_->Button1->OnClick);
    form_->Button1->OnClick = [&arm, &handler](ui::TObject* Sender) {
      if (arm) arm();
      handler(Sender);
    };
    static_cast<QPushButton*>(form_->Button1->Widget())->click();  // through the framework's guard, as a user's click
    form_->Button1->OnClick = std::move(handler);                  // takes nothing from the heap
    Settle();
  }

  QImage Shown() const { return OnScreen(*form_->Memo1->Widget()); }

  // The memo's pixels for these entries when nothing fails.
  QImage CleanlyShown(const MemoEntries& entries) {
    form_->Memo1->Lines.Clear();
    for (const rtl::UnicodeString& entry : entries) form_->Memo1->Lines.Add(entry);
    Settle();
    return Shown();
  }
};

TEST_F(RequestOutOfMemory, EveryRefusedRequestIsReportedAndTheMemoShowsWhatItHolds) {
  const std::string line = ReportLine("Out of memory");
  const struct {
    const char* name;
    ui::TRadioButton* TForm1::*mode;
    const char16_t* text;
  } requests[] = {
      {"Verse 12827", &TForm1::Verse, u"12827"},
      {"Pi Position 1000", &TForm1::PiPosition, u"1000"},
  };
  for (const auto& request : requests) {
    SCOPED_TRACE(request.name);
    ui::TRadioButton* const mode = form_.get()->*request.mode;
    // After one that fills the caches (of glyphs, say), what the next
    // request shows when nothing fails.
    Request(mode, request.text);
    Request(form_->Verse, u"14");
    const QImage next = Shown();

    ModalDialogSeen seen;
    refused_requests::ForEach(
        failing_heap::Requests::Own, {refused_requests::Refused::Once, refused_requests::Refused::UntilReplenished},
        [&](const std::function<void()>& arm) {
          Request(form_->Verse, u"1");
          seen = WatchModalDialog([&] { Request(mode, request.text, arm); });
        },
        [&](const refused_requests::Refusal& refusal) {
          // Reported once, as the runtime's out-of-memory error: in the
          // dialog, or on the standard error stream where the dialog could
          // not be built.
          if (refusal.reached && refusal.how == refused_requests::Refused::UntilReplenished) {
            EXPECT_FALSE(seen.shown);
            EXPECT_EQ(refusal.written, line);
          } else if (refusal.reached) {
            EXPECT_TRUE(seen.shown);
            EXPECT_EQ(seen.message, "Out of memory.");
            EXPECT_FALSE(seen.openedInAPaint);
            EXPECT_EQ(refusal.written.find(line), std::string::npos) << refusal.written;
          }
          // The memo shows what it holds: the earlier verse when nothing had
          // changed, or the entries that the request added before it failed.
          const QImage shown = Shown();
          EXPECT_EQ(shown, CleanlyShown(EntriesOf(form_->Memo1->Lines)));
          Request(form_->Verse, u"14");
          EXPECT_EQ(Shown(), next);
        });
  }
}

}  // namespace
