#include "ui/MemoView_p.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace ui {

namespace {

constexpr qreal kAdvanceUnits = 64;  // Qt's font metrics count in 64ths of a pixel

struct KeyMotion {
  QKeySequence::StandardKey move;
  QKeySequence::StandardKey select;
};

}  // namespace

MemoView::MemoView(const std::vector<rtl::UnicodeString>& entries) : entries_(entries) {
  advances_.fill(-1);
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_InputMethodEnabled, false);
  viewport()->setCursor(Qt::IBeamCursor);
  verticalScrollBar()->setSingleStep(1);
}

void MemoView::EntriesChanging() {
  QueueLayout();
  layoutOwed_ = true;
  recovered_ = false;
}

void MemoView::EntriesCleared() noexcept {
  lines_.clear();
  indexedEntries_ = 0;
  widest_ = 0;
  anchor_ = caret_ = Place{};
  selecting_ = false;
}

void MemoView::QueueLayout() {
  if (layoutQueued_) return;
  Queue([this] {
    layoutQueued_ = false;
    EnsureLayout();
  });
  layoutQueued_ = true;
}

void MemoView::EnsureLayout() {
  if (layoutOwed_) UpdateLayout();
}

// After a failed entry point: whatever part of a layout or a paint it left
// undone, the whole text is laid out and painted again a turn later. Once
// only, until the text has been laid out and painted to the end, so that a
// heap that stays short does not keep the event loop busy with failures.
// After the report, a layout is queued only where the call before it could
// not queue one: one that the dialog's loop ran to its end is paid, and one
// that failed again there waits.
void MemoView::Recover(Recovery call) noexcept {
  if (call == Recovery::BeforeReport) layoutOwed_ = true;
  if (recovered_ || !layoutOwed_) return;
  try {
    QueueLayout();
    recovered_ = true;
  } catch (const std::exception&) {
    // Nothing could be queued; the next call, change of the entries, key or
    // click lays the text out.
  }
}

void MemoView::UpdateLayout() {
  IndexNewEntries();
  const int visible = VisibleLines();
  QScrollBar* vertical = verticalScrollBar();
  vertical->setPageStep(visible);
  vertical->setRange(0, std::max(0, LineCount() - visible));
  QScrollBar* horizontal = horizontalScrollBar();
  const int textWidth = static_cast<int>(std::ceil(widest_)) + 2 * kMargin + 1;
  horizontal->setPageStep(viewport()->width());
  horizontal->setSingleStep(std::max(1, fontMetrics().averageCharWidth()));
  horizontal->setRange(0, std::max(0, textWidth - viewport()->width()));
  // The ranges fit the viewport as it is. The scroll area shows or hides its
  // scroll bars for new ranges a turn of the event loop later; a layout
  // request has it done now, so that the text and its scroll bars are
  // painted together. A scroll bar that comes or goes resizes the viewport,
  // and resizeEvent lays the text out again, nested, for the new size: the
  // layout is paid before, so that a nested one that fails leaves it owed.
  layoutOwed_ = false;
  QEvent request(QEvent::LayoutRequest);
  QCoreApplication::sendEvent(this, &request);
  viewport()->update();
}

// Splits the entries added since the last call into display lines, and
// widens the text to the widest of them. A line's width is the sum of its
// characters' advances: exact enough for the scroll range, and far cheaper
// than shaping every line of a long memo. Qt gives advances in whole 64ths of
// a pixel, so they are added up as integers in that unit, which gives the
// same sum as adding them as reals, without a chain of floating-point
// additions through a million characters.
void MemoView::IndexNewEntries() {
  if (indexedEntries_ == entries_.size()) return;
  lines_.reserve(lines_.size() + (entries_.size() - indexedEntries_));  // at least one line an entry
  const QFontMetricsF metrics(font());
  for (; indexedEntries_ < entries_.size(); ++indexedEntries_) {
    const std::size_t indexedLines = lines_.size();
    try {
      IndexEntry(metrics, indexedEntries_);
    } catch (const std::exception&) {
      lines_.resize(indexedLines);  // an entry is indexed whole or not at all
      throw;
    }
  }
}

// Appends the display lines of one entry, and widens the text to the widest.
void MemoView::IndexEntry(const QFontMetricsF& metrics, std::size_t entry) {
  const char16_t* const text = entries_[entry].data();
  const std::size_t size = entries_[entry].size();
  std::size_t start = 0;
  std::int64_t width = 0;
  std::int64_t widest = 0;
  for (std::size_t i = 0;; ++i) {
    if (i < size && text[i] != u'\n') {
      const char16_t c = text[i];
      width += c < advances_.size() && advances_[c] >= 0 ? advances_[c] : Advance(metrics, c);
      continue;
    }
    lines_.push_back(
        {static_cast<std::int32_t>(entry), static_cast<std::int32_t>(start), static_cast<std::int32_t>(i - start)});
    widest = std::max(widest, width);
    if (i == size) break;
    start = i + 1;
    width = 0;
  }
  widest_ = std::max(widest_, static_cast<qreal>(widest) / kAdvanceUnits);
}

// Measures the advance of `c` in 64ths of a pixel, and keeps that of a
// Latin-1 character for the next time.
std::int32_t MemoView::Advance(const QFontMetricsF& metrics, char16_t c) {
  const auto advance = static_cast<std::int32_t>(std::lround(metrics.horizontalAdvance(QChar(c)) * kAdvanceUnits));
  if (c < advances_.size()) advances_[c] = advance;
  return advance;
}

QString MemoView::LineText(std::int32_t line) const {
  if (line < 0 || line >= LineCount()) return {};
  const Line& l = lines_[static_cast<std::size_t>(line)];
  const rtl::UnicodeString& text = entries_[static_cast<std::size_t>(l.entry)];
  return QString::fromRawData(reinterpret_cast<const QChar*>(text.data() + l.start), l.length);
}

int MemoView::LineHeight() const { return std::max(1, fontMetrics().lineSpacing()); }

// The number of lines that fit whole into the viewport, at least one.
int MemoView::VisibleLines() const { return std::max(1, (viewport()->height() - 2 * kMargin) / LineHeight()); }

int MemoView::TextLeft() const { return kMargin - horizontalScrollBar()->value(); }

qreal MemoView::XOf(Place place) const {
  return QFontMetricsF(font()).horizontalAdvance(LineText(place.line).left(place.column));
}

MemoView::Place MemoView::PlaceAt(QPoint point) const {
  if (lines_.empty()) return {};
  const int row = static_cast<int>(std::floor(static_cast<double>(point.y() - kMargin) / LineHeight()));
  const std::int32_t line = std::clamp(verticalScrollBar()->value() + row, 0, LineCount() - 1);
  QTextLayout layout(LineText(line), font());
  layout.beginLayout();
  QTextLine textLine = layout.createLine();
  layout.endLayout();
  return {line, static_cast<std::int32_t>(textLine.xToCursor(point.x() - TextLeft()))};
}

void MemoView::paintEvent(QPaintEvent*) {
  if (Guarded(ReportFailure::NextTurn, [this] { Paint(); }) && !layoutOwed_) recovered_ = false;
}

void MemoView::Paint() {
  IndexNewEntries();
  QPainter painter(viewport());
  const QFontMetricsF metrics(font());
  const int height = LineHeight();
  const int first = verticalScrollBar()->value();
  const int last = std::min(LineCount(), first + viewport()->height() / height + 2);
  const Place from = std::min(anchor_, caret_);
  const Place to = std::max(anchor_, caret_);
  const QPalette& colours = palette();
  for (int line = first; line < last; ++line) {
    const QString text = LineText(line);
    const qreal top = kMargin + (line - first) * height;
    const QPointF origin(TextLeft(), top + metrics.ascent());
    painter.setPen(colours.color(QPalette::Text));
    painter.drawText(origin, text);
    if (line < from.line || line > to.line || from == to) continue;
    const int start = line == from.line ? from.column : 0;
    const int end = line == to.line ? to.column : static_cast<int>(text.size());
    const qreal feed = line < to.line ? metrics.horizontalAdvance(u' ') : 0;  // shows the selected line end
    const qreal left = origin.x() + metrics.horizontalAdvance(text.left(start));
    const QRectF band(left, top, metrics.horizontalAdvance(text.mid(start, end - start)) + feed, height);
    painter.save();
    painter.setClipRect(band);
    painter.fillRect(band, colours.color(QPalette::Highlight));
    painter.setPen(colours.color(QPalette::HighlightedText));
    painter.drawText(origin, text);
    painter.restore();
  }
  if (hasFocus() && caret_.line >= first && caret_.line < last) {
    const qreal x = TextLeft() + XOf(caret_);
    const qreal top = kMargin + (caret_.line - first) * height;
    painter.setPen(colours.color(QPalette::Text));
    painter.drawLine(QPointF(x, top), QPointF(x, top + height - 1));
  }
}

void MemoView::resizeEvent(QResizeEvent* event) {
  Guarded(ReportFailure::NextTurn, [this, event] {
    QAbstractScrollArea::resizeEvent(event);
    UpdateLayout();
  });
}

void MemoView::changeEvent(QEvent* event) {
  Guarded(ReportFailure::NextTurn, [this, event] {
    QAbstractScrollArea::changeEvent(event);
    if (event->type() != QEvent::FontChange) return;
    advances_.fill(-1);
    lines_.clear();
    indexedEntries_ = 0;
    widest_ = 0;
    layoutOwed_ = true;
    QueueLayout();
  });
}

MemoView::Place MemoView::OnLine(std::int32_t line) const {
  line = std::clamp(line, 0, std::max(0, LineCount() - 1));
  return {line, std::min<std::int32_t>(caret_.column, static_cast<std::int32_t>(LineText(line).size()))};
}

MemoView::Place MemoView::NextChar() const {
  if (caret_.column < LineText(caret_.line).size()) return {caret_.line, caret_.column + 1};
  if (caret_.line + 1 < LineCount()) return {caret_.line + 1, 0};
  return caret_;
}

MemoView::Place MemoView::PreviousChar() const {
  if (caret_.column > 0) return {caret_.line, caret_.column - 1};
  if (caret_.line > 0) return {caret_.line - 1, static_cast<std::int32_t>(LineText(caret_.line - 1).size())};
  return caret_;
}

MemoView::Place MemoView::NextLine() const { return OnLine(caret_.line + 1); }
MemoView::Place MemoView::PreviousLine() const { return OnLine(caret_.line - 1); }
MemoView::Place MemoView::LineStart() const { return {caret_.line, 0}; }
MemoView::Place MemoView::LineEnd() const {
  return {caret_.line, static_cast<std::int32_t>(LineText(caret_.line).size())};
}
MemoView::Place MemoView::DocumentStart() const { return {}; }
MemoView::Place MemoView::DocumentEnd() const {
  const std::int32_t line = std::max(0, LineCount() - 1);
  return {line, static_cast<std::int32_t>(LineText(line).size())};
}
MemoView::Place MemoView::NextPage() const { return OnLine(caret_.line + VisibleLines()); }
MemoView::Place MemoView::PreviousPage() const { return OnLine(caret_.line - VisibleLines()); }

// Keys move the caret and, with the platform's selecting modifier, extend the
// selection; Ctrl+A selects all and Ctrl+C copies. Typed text changes nothing.
void MemoView::keyPressEvent(QKeyEvent* event) {
  static const std::pair<KeyMotion, Motion> kMotions[] = {
      {{QKeySequence::MoveToNextChar, QKeySequence::SelectNextChar}, &MemoView::NextChar},
      {{QKeySequence::MoveToPreviousChar, QKeySequence::SelectPreviousChar}, &MemoView::PreviousChar},
      {{QKeySequence::MoveToNextLine, QKeySequence::SelectNextLine}, &MemoView::NextLine},
      {{QKeySequence::MoveToPreviousLine, QKeySequence::SelectPreviousLine}, &MemoView::PreviousLine},
      {{QKeySequence::MoveToStartOfLine, QKeySequence::SelectStartOfLine}, &MemoView::LineStart},
      {{QKeySequence::MoveToEndOfLine, QKeySequence::SelectEndOfLine}, &MemoView::LineEnd},
      {{QKeySequence::MoveToStartOfDocument, QKeySequence::SelectStartOfDocument}, &MemoView::DocumentStart},
      {{QKeySequence::MoveToEndOfDocument, QKeySequence::SelectEndOfDocument}, &MemoView::DocumentEnd},
      {{QKeySequence::MoveToNextPage, QKeySequence::SelectNextPage}, &MemoView::NextPage},
      {{QKeySequence::MoveToPreviousPage, QKeySequence::SelectPreviousPage}, &MemoView::PreviousPage},
  };
  Guarded(ReportFailure::Now, [this, event] {
    EnsureLayout();
    if (event->matches(QKeySequence::SelectAll)) {
      SelectAll();
      return;
    }
    if (event->matches(QKeySequence::Copy)) {
      Copy();
      return;
    }
    for (const auto& [keys, motion] : kMotions) {
      const bool extend = event->matches(keys.select);
      if (extend || event->matches(keys.move)) {
        MoveCaret((this->*motion)(), extend);
        return;
      }
    }
    if (!event->text().isEmpty() && event->text().front().isPrint()) return;  // read-only: typing is swallowed
    QAbstractScrollArea::keyPressEvent(event);
  });
}

void MemoView::mousePressEvent(QMouseEvent* event) {
  Guarded(ReportFailure::Now, [this, event] {
    if (event->button() != Qt::LeftButton) return;
    EnsureLayout();
    MoveCaret(PlaceAt(event->position().toPoint()), event->modifiers().testFlag(Qt::ShiftModifier));
    selecting_ = true;
  });
}

void MemoView::mouseMoveEvent(QMouseEvent* event) {
  Guarded(ReportFailure::Now, [this, event] {
    if (selecting_ && (event->buttons() & Qt::LeftButton)) MoveCaret(PlaceAt(event->position().toPoint()), true);
  });
}

void MemoView::mouseReleaseEvent(QMouseEvent* event) {
  Guarded(ReportFailure::Now, [this, event] {
    if (event->button() == Qt::LeftButton) selecting_ = false;
  });
}

void MemoView::contextMenuEvent(QContextMenuEvent* event) {
  Guarded(ReportFailure::Now, [this, event] {
    EnsureLayout();
    QMenu menu(this);
    QAction* copy = menu.addAction(QStringLiteral("Copy"));
    copy->setShortcut(QKeySequence::Copy);
    copy->setEnabled(HasSelection());
    Connect(copy, &QAction::triggered, this, [this] { Copy(); });
    QAction* selectAll = menu.addAction(QStringLiteral("Select All"));
    selectAll->setShortcut(QKeySequence::SelectAll);
    selectAll->setEnabled(!lines_.empty());
    Connect(selectAll, &QAction::triggered, this, [this] { SelectAll(); });
    menu.exec(event->globalPos());
  });
}

void MemoView::focusInEvent(QFocusEvent* event) {
  Guarded(ReportFailure::NextTurn, [this, event] {
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
  });
}

void MemoView::focusOutEvent(QFocusEvent* event) {
  Guarded(ReportFailure::NextTurn, [this, event] {
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
  });
}

void MemoView::MoveCaret(Place place, bool extend) {
  caret_ = place;
  if (!extend) anchor_ = place;
  EnsureCaretVisible();
  viewport()->update();
}

void MemoView::EnsureCaretVisible() {
  QScrollBar* vertical = verticalScrollBar();
  const int visible = VisibleLines();
  if (caret_.line < vertical->value()) {
    vertical->setValue(caret_.line);
  } else if (caret_.line >= vertical->value() + visible) {
    vertical->setValue(caret_.line - visible + 1);
  }
  QScrollBar* horizontal = horizontalScrollBar();
  const int x = static_cast<int>(XOf(caret_));
  const int width = viewport()->width() - 2 * kMargin - 1;
  if (x < horizontal->value()) {
    horizontal->setValue(x);
  } else if (x > horizontal->value() + width) {
    horizontal->setValue(x - width);
  }
}

// The selected parts of the display lines, joined by line feeds.
QString MemoView::SelectedText() const {
  const Place from = std::min(anchor_, caret_);
  const Place to = std::max(anchor_, caret_);
  QString text;
  for (std::int32_t line = from.line; line <= to.line && line < LineCount(); ++line) {
    const QString part = LineText(line);
    const int start = line == from.line ? from.column : 0;
    const int end = line == to.line ? to.column : static_cast<int>(part.size());
    if (line > from.line) text += u'\n';
    text += QStringView(part).mid(start, end - start);
  }
  return text;
}

void MemoView::SelectAll() {
  anchor_ = DocumentStart();
  caret_ = DocumentEnd();
  viewport()->update();
}

void MemoView::Copy() {
  if (HasSelection()) QApplication::clipboard()->setText(SelectedText());
}

}  // namespace ui
