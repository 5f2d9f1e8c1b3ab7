// The memo while the heap runs out, refused requests of its own code and of
// the Qt code it calls. When an allocation fails inside Qt, Qt leaks some of
// what it held, so these tests run without the leak check.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QImage>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/FailingHeap.h"
#include "tests/support/QtTestSupport.h"
#include "tests/ui/MemoForm.h"
#include "ui/Dispatch_p.h"

namespace {

using Entries = std::vector<rtl::UnicodeString>;

// A memo on the screen, in the active window and so with the focus (it
// paints its caret), that shows `entries`.
std::unique_ptr<TMemoForm> ShownMemo(const Entries& entries) {
  auto form = std::make_unique<TMemoForm>();
  form->LoadFromResource(TMemoForm::ClassInfo());
  form->Show();
  form->Widget()->activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(form->Widget()));
  for (const rtl::UnicodeString& entry : entries) form->Memo->Lines.Add(entry);
  Settle();
  return form;
}

const QAbstractScrollArea& ViewOf(const TMemoForm& form) {
  return *static_cast<const QAbstractScrollArea*>(form.Memo->Widget());
}

Entries EntriesOf(const ui::TMemoLines& lines) {
  Entries entries;
  for (int i = 0; i < lines.Count(); ++i) entries.push_back(lines[i]);
  return entries;
}

int DisplayLines(const Entries& entries) {
  int count = 0;
  for (const rtl::UnicodeString& entry : entries) count += 1 + static_cast<int>(std::count(entry.begin(), entry.end(), u'\n'));
  return count;
}

// A paint that fails is reported and painted again, each time it fails:
// then the screen shows what painting the memo now gives.
TEST(MemoOutOfMemory, APaintThatFailsIsPaintedAgain) {
  const auto form = ShownMemo({u"some text"});
  QWidget* viewport = ViewOf(*form).viewport();
  for (int time = 1; time <= 2; ++time) {
    SCOPED_TRACE(time);
    viewport->update();
    const failing_heap::RecoverAtEnd recoverAtEnd;
    const ModalDialogSeen seen = WatchModalDialog([] {
      failing_heap::FailOwnRequest(1);
      Settle();
    });
    EXPECT_TRUE(seen.shown);
    EXPECT_EQ(seen.message, "Out of memory.");
    const QImage shown = OnScreen(*viewport);
    viewport->repaint();
    EXPECT_EQ(shown, OnScreen(*viewport));
  }
}

// A click's handler that adds to a memo that shows an entry, or clears it
// and adds, and the layout and paint that follow, while each request that
// they make is refused in turn, once, on a fresh memo each time (its index
// and its measures of characters start empty, so that they grow inside an
// entry of many lines). A failed Clear or Add changes nothing; afterwards
// the memo shows what it holds, with a scroll range for exactly its lines.
TEST(MemoOutOfMemory, EveryRefusedRequestLeavesTheMemoShowingWhatItHolds) {
  rtl::UnicodeString lines;
  for (int i = 0; i < 40; ++i) lines += u"line " + rtl::UnicodeString(1, static_cast<char16_t>(u'A' + i % 26)) + u"\n";
  const Entries before = {u"shown before"};
  const struct {
    const char* name;
    bool clears;
    Entries added;
  } changes[] = {
      {"Add", false, {lines + u"the last"}},
      {"Clear and Add", true, {lines + u"\u0416 and the last", u"", u"after"}},
  };
  for (const auto& change : changes) {
    const auto click = [&change](ui::TMemoLines& memoLines) {
      ui::Dispatch([&] {
        if (change.clears) memoLines.Clear();
        for (const rtl::UnicodeString& entry : change.added) memoLines.Add(entry);
      });
      Settle();
    };
    // What it may leave: the entries before, or some or all of its own.
    std::vector<Entries> leaves{before};
    for (std::size_t n = change.clears ? 0 : 1; n <= change.added.size(); ++n) {
      Entries left = change.clears ? Entries() : before;
      left.insert(left.end(), change.added.begin(), change.added.begin() + static_cast<std::ptrdiff_t>(n));
      leaves.push_back(left);
    }

    click(ShownMemo(before)->Memo->Lines);  // fills Qt's caches of glyphs
    long served = 0;
    {
      const auto form = ShownMemo(before);
      failing_heap::FailOwnRequest(0);
      const long first = failing_heap::OwnRequests();
      click(form->Memo->Lines);
      served = failing_heap::OwnRequests() - first;
      failing_heap::Recover();
    }
    ASSERT_GT(served, 0);
    for (long k = 1; k <= served && !testing::Test::HasFailure(); ++k) {
      SCOPED_TRACE(std::string(change.name) + ", request " + std::to_string(k) + " of " + std::to_string(served) +
                   " refused");
      const auto form = ShownMemo(before);
      ui::TMemoLines& memoLines = form->Memo->Lines;
      ModalDialogSeen seen;
      bool reached = false;
      {
        const failing_heap::RecoverAtEnd recoverAtEnd;
        seen = WatchModalDialog([&] {
          failing_heap::FailOwnRequest(k);
          click(memoLines);
        });
        reached = !failing_heap::FailurePending();
      }
      // A paint more or less than in the counted run (as the window's
      // activation comes and goes) can leave the last requests unmade.
      if (!reached) continue;
      EXPECT_TRUE(seen.shown);
      const Entries held = EntriesOf(memoLines);
      EXPECT_NE(std::find(leaves.begin(), leaves.end(), held), leaves.end());
      const QScrollBar& vertical = *ViewOf(*form).verticalScrollBar();
      EXPECT_EQ(vertical.maximum() + vertical.pageStep(), std::max(DisplayLines(held), vertical.pageStep()));
      const QImage shown = OnScreen(*ViewOf(*form).viewport());
      memoLines.Clear();
      for (const rtl::UnicodeString& entry : held) memoLines.Add(entry);
      Settle();
      EXPECT_EQ(shown, OnScreen(*ViewOf(*form).viewport()));
    }
  }
}

}  // namespace
