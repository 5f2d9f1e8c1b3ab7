// The anchor of bench/app/startup.sh: a bare Qt Widgets window with the
// controls of the program's form at their places (a group box holding an
// edit box, two radio buttons and a button; a read-only text view; a label),
// built directly with Qt and nothing else: no tables, no framework layer.
// The places are the form's rectangles, written by the build from its
// resource (app/FormPlaces.h).
// Its title is "Bare Qt window"; Ctrl+Q quits it.
#include <QApplication>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QWidget>

#include "app/FormPlaces.h"

namespace {

template <class Control>
Control* Place(Control* control, const QRect& rectangle) {
  control->setGeometry(rectangle);
  return control;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Bare Qt window"));
  window.setFixedSize(form_places::Client);
  QGroupBox* panel = Place(new QGroupBox(&window), form_places::Panel1);
  Place(new QLineEdit(panel), form_places::Edit1);
  Place(new QRadioButton(QStringLiteral("Verse"), panel), form_places::Verse)->setChecked(true);
  Place(new QRadioButton(QStringLiteral("Pi Position"), panel), form_places::PiPosition);
  Place(new QPushButton(QStringLiteral("Get it!"), panel), form_places::Button1);
  Place(new QPlainTextEdit(&window), form_places::Memo1)->setReadOnly(true);
  Place(new QLabel(QStringLiteral("King James Bible verses, by number or by pi"), &window), form_places::Label1)
      ->setAlignment(Qt::AlignCenter);
  new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), &window, [&window] { window.close(); });
  window.show();
  return QApplication::exec();
}
