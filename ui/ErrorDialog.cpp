#include "ui/ErrorDialog_p.h"

#include <QAbstractTextDocumentLayout>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTextEdit>
#include <QVBoxLayout>
#include <cmath>

#include "ui/QtText_p.h"

namespace ui {

namespace {

constexpr qsizetype kShownHead = 400;  // characters shown from the start of a long text
constexpr qsizetype kShownTail = 200;  // and from its end
constexpr int kTextWidth = 360;        // pixels

QString Elided(const QString& text) {
  if (text.size() <= kShownHead + kShownTail) return text;
  qsizetype head = kShownHead;
  if (text[head - 1].isHighSurrogate()) --head;
  qsizetype tail = kShownTail;
  if (text[text.size() - tail].isLowSurrogate()) --tail;
  return text.left(head) + QChar(0x2026) + text.right(tail);
}

// Plain text (nothing the user typed is read as markup), wrapped anywhere a
// line must break, and selectable for copying.
QTextEdit* MessageView(const QString& text) {
  auto* view = new QTextEdit;
  view->setReadOnly(true);
  view->setFocusPolicy(Qt::NoFocus);
  view->setFrameShape(QFrame::NoFrame);
  view->viewport()->setAutoFillBackground(false);
  view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  view->setFixedWidth(kTextWidth);
  // The view is as high as its text, once the text is laid out at its width.
  QObject::connect(view->document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, view,
                   [view](const QSizeF& size) { view->setFixedHeight(static_cast<int>(std::ceil(size.height()))); });
  view->setPlainText(text);
  return view;
}

}  // namespace

QString ErrorDialogText(std::u16string_view message) {
  QString text = ToQString(message);
  if (!text.isEmpty() && text.back() > u'.') text += u'.';
  return Elided(text);
}

void ShowErrorDialog(QWidget* parent, std::u16string_view message) {
  QDialog dialog(parent);
  dialog.setWindowTitle(QStringLiteral("Error"));

  auto* icon = new QLabel;
  const int iconSize = dialog.style()->pixelMetric(QStyle::PM_MessageBoxIconSize);
  icon->setPixmap(dialog.style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(iconSize));
  icon->setAlignment(Qt::AlignTop);

  auto* heading = new QLabel(QStringLiteral("Error"));
  QFont bold = heading->font();
  bold.setBold(true);
  heading->setFont(bold);

  auto* buttons = new QDialogButtonBox;
  QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
  ok->setDefault(true);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);

  auto* texts = new QVBoxLayout;
  texts->addWidget(heading);
  texts->addWidget(MessageView(ErrorDialogText(message)));
  auto* body = new QHBoxLayout;
  body->addWidget(icon);
  body->addLayout(texts);
  auto* layout = new QVBoxLayout(&dialog);
  layout->addLayout(body);
  layout->addWidget(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  ok->setFocus();
  dialog.exec();
}

}  // namespace ui
