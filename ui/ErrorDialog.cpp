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

#include "ui/QtEntry_p.h"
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
QTextEdit* MessageView(const QString& text, QWidget* parent) {
  auto* view = new QTextEdit(parent);
  view->setReadOnly(true);
  view->setFocusPolicy(Qt::NoFocus);
  view->setFrameShape(QFrame::NoFrame);
  view->viewport()->setAutoFillBackground(false);
  view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  view->setFixedWidth(kTextWidth);
  // The view is as high as its text, once the text is laid out at its width.
  Connect(view->document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, view,
          [view] { view->setFixedHeight(static_cast<int>(std::ceil(view->document()->size().height()))); });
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

  // Each part belongs to the dialog from the start, so that none is left
  // behind should the memory run out while the dialog is built.
  auto* icon = new QLabel(&dialog);
  const int iconSize = dialog.style()->pixelMetric(QStyle::PM_MessageBoxIconSize);
  icon->setPixmap(dialog.style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(iconSize));
  icon->setAlignment(Qt::AlignTop);

  auto* heading = new QLabel(QStringLiteral("Error"), &dialog);
  QFont bold = heading->font();
  bold.setBold(true);
  heading->setFont(bold);

  auto* buttons = new QDialogButtonBox(&dialog);
  QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
  ok->setDefault(true);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);

  auto* layout = new QVBoxLayout(&dialog);
  auto* body = new QHBoxLayout;
  layout->addLayout(body);
  body->addWidget(icon);
  auto* texts = new QVBoxLayout;
  body->addLayout(texts);
  texts->addWidget(heading);
  texts->addWidget(MessageView(ErrorDialogText(message), &dialog));
  layout->addWidget(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  ok->setFocus();
  dialog.exec();
}

}  // namespace ui
