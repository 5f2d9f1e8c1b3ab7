// Not the framework's interface: internal to ui/, it may change without notice.
#pragma once
// The view of a read-only memo. It draws from the memo's entries and keeps an
// index of display lines (an entry with line feeds gives several, an empty
// entry one). New entries are indexed and the scroll ranges recomputed once
// per turn of the event loop, however many were added; only the visible lines
// are painted. Places in the text are (display line, column), columns counted
// in UTF-16 code units; the selection runs from the anchor to the caret.
#include <QAbstractScrollArea>
#include <array>
#include <cstdint>
#include <vector>

#include "rtl/UnicodeString.h"
#include "ui/Memo.h"

class QFontMetricsF;

namespace ui {

class MemoView final : public QAbstractScrollArea, public TMemoLinesObserver {
 public:
  static constexpr int kMargin = 3;  // between the frame and the text on each side, in pixels

  explicit MemoView(const std::vector<rtl::UnicodeString>& entries);

  void EntriesCleared() override;
  void EntriesAdded() override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  struct Line {
    std::int32_t entry;
    std::int32_t start;
    std::int32_t length;
  };
  struct Place {
    std::int32_t line = 0;
    std::int32_t column = 0;
    auto operator<=>(const Place&) const = default;
  };
  using Motion = Place (MemoView::*)() const;

  void ScheduleLayout();
  void EnsureLayout();
  void UpdateLayout();
  void IndexNewEntries();
  std::int32_t Advance(const QFontMetricsF& metrics, char16_t c);

  std::int32_t LineCount() const { return static_cast<std::int32_t>(lines_.size()); }
  QString LineText(std::int32_t line) const;
  int LineHeight() const;
  int VisibleLines() const;
  int TextLeft() const;
  qreal XOf(Place place) const;
  Place PlaceAt(QPoint point) const;

  Place NextChar() const;
  Place PreviousChar() const;
  Place NextLine() const;
  Place PreviousLine() const;
  Place LineStart() const;
  Place LineEnd() const;
  Place DocumentStart() const;
  Place DocumentEnd() const;
  Place NextPage() const;
  Place PreviousPage() const;
  Place OnLine(std::int32_t line) const;

  void MoveCaret(Place place, bool extend);
  void EnsureCaretVisible();
  bool HasSelection() const { return anchor_ != caret_; }
  QString SelectedText() const;
  void SelectAll();
  void Copy();

  const std::vector<rtl::UnicodeString>& entries_;
  std::vector<Line> lines_;
  std::size_t indexedEntries_ = 0;
  qreal widest_ = 0;                        // the widest line so far, in pixels (approximate)
  std::array<std::int32_t, 256> advances_;  // of the Latin-1 characters, in 64ths of a pixel
  Place anchor_;
  Place caret_;
  bool layoutPending_ = false;
  bool selecting_ = false;
};

}  // namespace ui
