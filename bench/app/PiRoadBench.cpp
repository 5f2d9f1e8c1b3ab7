// Requests on the main form, from the click on "Get it!" to the painted memo:
// Pi Position for all 1,000,001 digits and a Verse request. Then the memo's
// share of the Pi Position request alone (its 31,258 entries added in one
// go, laid out and painted), select all + copy, and scrolling to the end and
// back. Runs on Qt's offscreen platform.
#include <benchmark/benchmark.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <memory>

#include "app/Tessaloom.h"
#include "data/pi/pi10m.h"
#include "data/verses/DataSet.h"
#include "tests/support/MemoEntries.h"

namespace {

using memo_entries::EntriesOf;
using memo_entries::MemoEntries;

std::unique_ptr<Tessaloom::TForm1> form;
MemoEntries entries;

QAbstractScrollArea* Memo() { return static_cast<QAbstractScrollArea*>(form->Memo1->Widget()); }

void Fill() {
  form->Memo1->Lines.Clear();
  for (const rtl::UnicodeString& entry : entries) form->Memo1->Lines.Add(entry);
  QApplication::processEvents();
  Memo()->viewport()->repaint();
}

// A click on "Get it!" with `text` in the edit box, up to the painted memo.
void ClickGetIt(ui::TRadioButton* mode, const rtl::UnicodeString& text) {
  mode->SetIsChecked(true);
  form->Edit1->SetText(text);
  QTest::mouseClick(form->Button1->Widget(), Qt::LeftButton);
  QApplication::processEvents();
  Memo()->viewport()->repaint();
}

// The entries of the request for all the digits (the heading, 31,250 lines of
// 32 digits, the last digit, a spacer and the entries of the verse), as the
// program adds them for a click.
void PrepareEntries() {
  ClickGetIt(form->PiPosition, u"0");
  entries = EntriesOf(form->Memo1->Lines);
}

void BM_PiPositionRequestForAllDigits(benchmark::State& state) {
  for (auto _ : state) ClickGetIt(form->PiPosition, u"0");
  state.counters["entries"] = static_cast<double>(form->Memo1->Lines.Count());
}
BENCHMARK(BM_PiPositionRequestForAllDigits)->Unit(benchmark::kMillisecond);

void BM_VerseRequest(benchmark::State& state) {
  for (auto _ : state) ClickGetIt(form->Verse, u"12827");
}
BENCHMARK(BM_VerseRequest)->Unit(benchmark::kMillisecond);

void BM_AddLayOutAndPaintThePiRoad(benchmark::State& state) {
  for (auto _ : state) Fill();
  state.counters["entries"] = static_cast<double>(form->Memo1->Lines.Count());
}
BENCHMARK(BM_AddLayOutAndPaintThePiRoad)->Unit(benchmark::kMillisecond);

void BM_SelectAllAndCopy(benchmark::State& state) {
  Fill();
  for (auto _ : state) {
    QTest::keyClick(Memo(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(Memo(), Qt::Key_C, Qt::ControlModifier);
  }
  state.counters["copied"] = static_cast<double>(QApplication::clipboard()->text().size());
}
BENCHMARK(BM_SelectAllAndCopy)->Unit(benchmark::kMillisecond);

void BM_ScrollToTheEndAndBack(benchmark::State& state) {
  Fill();
  for (auto _ : state) {
    QTest::keyClick(Memo(), Qt::Key_End, Qt::ControlModifier);
    Memo()->viewport()->repaint();
    QTest::keyClick(Memo(), Qt::Key_Home, Qt::ControlModifier);
    Memo()->viewport()->repaint();
  }
}
BENCHMARK(BM_ScrollToTheEndAndBack)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  pi10m::Initialization();
  DataSet::Initialization();
  form = std::make_unique<Tessaloom::TForm1>();
  form->LoadFromResource(Tessaloom::TForm1::ClassInfo());
  form->Show();
  if (!QTest::qWaitForWindowExposed(form->Widget())) return 1;
  PrepareEntries();

  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  form.reset();
  DataSet::Finalization();
  pi10m::Finalization();
}
