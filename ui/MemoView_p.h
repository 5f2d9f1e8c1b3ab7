// Not the framework's interface: internal to ui/, it may change without notice.
#pragma once
// The view of a read-only memo. It draws from the memo's entries and keeps an
// index of display lines (an entry with line feeds gives several, an empty
// entry one). New entries are indexed and the scroll ranges recomputed once
// per turn of the event loop, however many were added; only the visible lines
// are painted. Places in the text are (display line, column), columns counted
// in UTF-16 code units; the selection runs from the anchor to the caret.
//
// When memory runs out, the view stays sound: the index never reaches past
// the entries, an entry is indexed whole or not at all, the layout is owed
// until one has run to its end (a layout nested in another, for a scroll
// bar that came or went, included), and a layout is queued exactly when one
// is waiting in the event loop. What each operation guarantees when it fails:
// - the entries' notices (EntriesChanging, EntriesCleared): strong;
// - the layout (queued, and after a resize or a change of font): basic; the
//   entries indexed so far stay indexed, the layout stays owed, and Recover
//   queues it again;
// - paint: basic (it may index new entries); Recover has the text laid out
//   and painted again, once: after a second failure in a row, the next
//   change of the entries, key or click lays the text out;
// - keys and mouse: basic; the caret and the anchor always name places in
//   the text;
// - copy: strong (only the clipboard changes).
#include <QAbstractScrollArea>
#include <array>
#include <cstdint>
#include <vector>

#include "rtl/UnicodeString.h"
#include "ui/Memo.h"
#include "ui/QtEntry_p.h"

class QFontMetricsF;

namespace ui {

class MemoView final : public QtEntry<QAbstractScrollArea>, public TMemoLinesObserver {
 public:
  static constexpr int kMargin = 3;  // between the frame and the text on each side, in pixels

  explicit MemoView(const std::vector<rtl::UnicodeString>& entries);

  void EntriesChanging() override;
  void EntriesCleared() noexcept override;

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
  void Recover(Recovery call) noexcept override;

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

  void QueueLayout();
  void EnsureLayout();
  void UpdateLayout();
  void IndexNewEntries();
  void IndexEntry(const QFontMetricsF& metrics, std::size_t entry);
  void Paint();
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
  bool layoutOwed_ = false;    // the scroll ranges and the painted text may lag behind the entries
  bool layoutQueued_ = false;  // a call to lay out waits in the event loop
  bool recovered_ = false;     // Recover queued a layout, and the text has not been laid out and painted since
  bool selecting_ = false;
};

}  // namespace ui
