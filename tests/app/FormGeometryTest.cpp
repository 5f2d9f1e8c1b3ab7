// The copies of the form's geometry outside the program, checked against the
// form as the program builds it from its resource: the rectangles at which
// the scripts of scripts/on-display.sh click, and the places of the bare
// window that the start-up benchmark is timed beside. A change of the form
// fails here instead of a click landing beside its control.
#include <gtest/gtest.h>

#include <QPoint>
#include <QRect>
#include <QString>
#include <fstream>
#include <map>
#include <regex>
#include <string>

#include "app/Tessaloom.h"
#include "bench/app/BareWindowGeometry.h"
#include "tests/support/QtTestSupport.h"

namespace {

// A rectangle as the scripts write it, X,Y,WIDTHxHEIGHT.
std::string Text(const QRect& r) {
  return QString("%1,%2,%3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

// The rectangles that on-display.sh sets (lines NAME=X,Y,WIDTHxHEIGHT), by name.
std::map<std::string, std::string> OnDisplayRectangles() {
  std::ifstream script(KESTRANE_ON_DISPLAY_SCRIPT);
  EXPECT_TRUE(script.is_open()) << KESTRANE_ON_DISPLAY_SCRIPT;
  const std::regex assignment(R"(^(\w+)=(\d+,\d+,\d+x\d+)(\s|$))");
  std::map<std::string, std::string> rectangles;
  std::smatch match;
  for (std::string line; std::getline(script, line);) {
    if (std::regex_search(line, match, assignment)) rectangles[match[1]] = match[2];
  }
  return rectangles;
}

class FormGeometry : public ShownFormTest<Tessaloom::TForm1> {
 protected:
  // The control's rectangle within the window's inner area.
  QRect InWindow(const ui::TControl* control) const {
    return {control->Widget()->mapTo(form_->Widget(), QPoint(0, 0)), control->Widget()->size()};
  }
};

TEST_F(FormGeometry, EachRectangleOfTheScriptsIsThatOfItsControlInTheWindow) {
  const std::map<std::string, const ui::TControl*> controls = {
      {"edit_box", form_->Edit1},
      {"pi_position", form_->PiPosition},
      {"get_it", form_->Button1},
      {"memo", form_->Memo1},
  };
  const std::map<std::string, std::string> rectangles = OnDisplayRectangles();
  for (const auto& [name, control] : controls) {
    ASSERT_TRUE(rectangles.contains(name)) << "on-display.sh sets no rectangle " << name;
    EXPECT_EQ(rectangles.at(name), Text(InWindow(control))) << name << ", " << control->Name();
  }
  for (const auto& [name, rectangle] : rectangles) {
    EXPECT_TRUE(controls.contains(name)) << "on-display.sh sets " << name << ", which names no control";
  }
}

TEST_F(FormGeometry, TheBareWindowPlacesEachControlWhereTheFormHasIt) {
  EXPECT_EQ(Text(QRect(QPoint(0, 0), bare_window::Client)), Text(form_->Widget()->rect())) << "the inner area";
  // The bare window nests the edit box, the radio buttons and the button in
  // its panel, the rest in the window.
  const QPoint onPanel = bare_window::Panel1.topLeft();
  const struct {
    const ui::TControl* control;
    QRect bare;  // within the window's inner area
  } cases[] = {
      {form_->Panel1, bare_window::Panel1},
      {form_->Verse, bare_window::Verse.translated(onPanel)},
      {form_->PiPosition, bare_window::PiPosition.translated(onPanel)},
      {form_->Edit1, bare_window::Edit1.translated(onPanel)},
      {form_->Button1, bare_window::Button1.translated(onPanel)},
      {form_->Memo1, bare_window::Memo1},
      {form_->Label1, bare_window::Label1},
  };
  for (const auto& c : cases) EXPECT_EQ(Text(c.bare), Text(InWindow(c.control))) << c.control->Name();
}

}  // namespace
