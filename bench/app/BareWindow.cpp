// The anchor of bench/app/startup.sh: a bare Qt Widgets window with the
// controls of the program's form at their places (a group box holding an
// edit box, two radio buttons and a button; a read-only text view; a label),
// built directly with Qt and nothing else: no tables, no framework layer.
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

namespace {

template <class Control>
Control* Place(Control* control, int x, int y, int width, int height) {
  control->setGeometry(x, y, width, height);
  return control;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Bare Qt window"));
  window.setFixedSize(334, 485);
  QGroupBox* panel = Place(new QGroupBox(&window), 16, 16, 305, 113);
  Place(new QLineEdit(panel), 16, 24, 273, 30);
  Place(new QRadioButton(QStringLiteral("Verse"), panel), 16, 64, 64, 22)->setChecked(true);
  Place(new QRadioButton(QStringLiteral("Pi Position"), panel), 80, 64, 100, 22);
  Place(new QPushButton(QStringLiteral("Get it!"), panel), 184, 64, 105, 22);
  Place(new QPlainTextEdit(&window), 16, 144, 305, 297)->setReadOnly(true);
  Place(new QLabel(QStringLiteral("King James Bible verses, by number or by pi"), &window), 16, 448, 305, 25)
      ->setAlignment(Qt::AlignCenter);
  new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), &window, [&window] { window.close(); });
  window.show();
  return QApplication::exec();
}
