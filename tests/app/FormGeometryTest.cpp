// The files that the build writes from the form's resource for what copies or
// drives the form from outside the program (app/FormPlaces.h for the bare
// window of the start-up benchmark, form-places.sh for the scripts that click
// at the controls), checked against the form as the program builds it: a
// place that the generator works out otherwise than the framework (a default
// size, a nesting) fails here instead of a click landing beside its control.
#include <gtest/gtest.h>

#include <QPoint>
#include <QRect>
#include <QString>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <string>

#include "app/Tessaloom.h"
#include "tests/support/QtTestSupport.h"

namespace {

// A rectangle as the failure messages show it, X,Y,WIDTHxHEIGHT.
std::string Text(const QRect& r) {
  return QString("%1,%2,%3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

// The rectangles of the lines of the file at `path` that match `entry`, whose
// groups are a name, X, Y, width and height; by name.
std::map<std::string, std::string> Rectangles(const char* path, const std::regex& entry) {
  std::ifstream file(path);
  EXPECT_TRUE(file.is_open()) << path;
  std::map<std::string, std::string> rectangles;
  std::smatch m;
  for (std::string line; std::getline(file, line);) {
    if (!std::regex_search(line, m, entry)) continue;
    rectangles[m[1]] = Text(QRect(std::stoi(m[2]), std::stoi(m[3]), std::stoi(m[4]), std::stoi(m[5])));
  }
  return rectangles;
}

// Every control within `parent`, at any depth, by name.
void AddControls(const ui::TControl& parent, std::map<std::string, const ui::TControl*>& controls) {
  for (const ui::TControl* control : parent.Controls()) {
    controls[control->Name()] = control;
    AddControls(*control, controls);
  }
}

class FormGeometry : public ShownFormTest<Tessaloom::TForm1> {
 protected:
  // The control's rectangle within the window's inner area.
  QRect InWindow(const ui::TControl& control) const {
    return {control.Widget()->mapTo(form_->Widget(), QPoint(0, 0)), control.Widget()->size()};
  }
};

TEST_F(FormGeometry, EachGeneratedFileGivesEveryControlOfTheFormItsRectangle) {
  const struct {
    const char* path;
    std::regex entry;
    bool inWindow;  // the rectangles lie within the window's inner area, else within the parent's
  } files[] = {
      {KESTRANE_FORM_PLACES_HEADER, std::regex(R"(^inline constexpr QRect (\w+)\((\d+), (\d+), (\d+), (\d+)\);$)"),
       false},
      {KESTRANE_FORM_PLACES_SHELL_FILE, std::regex(R"(^(\w+)=(\d+),(\d+),(\d+)x(\d+)$)"), true},
  };
  std::map<std::string, const ui::TControl*> controls;
  AddControls(*form_, controls);
  for (const auto& file : files) {
    SCOPED_TRACE(file.path);
    const std::map<std::string, std::string> rectangles = Rectangles(file.path, file.entry);
    for (const auto& [name, control] : controls) {
      ASSERT_TRUE(rectangles.contains(name)) << "no rectangle for " << name;
      const QRect actual = file.inWindow ? InWindow(*control) : control->Widget()->geometry();
      EXPECT_EQ(rectangles.at(name), Text(actual)) << name;
    }
    for (const auto& [name, rectangle] : rectangles) {
      EXPECT_TRUE(controls.contains(name)) << name << " names no control of the form";
    }
  }
}

TEST_F(FormGeometry, TheHeaderGivesTheWindowsInnerSize) {
  std::ifstream header(KESTRANE_FORM_PLACES_HEADER);
  const std::string text(std::istreambuf_iterator<char>(header), {});
  std::smatch m;
  ASSERT_TRUE(std::regex_search(text, m, std::regex(R"(QSize Client\((\d+), (\d+)\);)"))) << text;
  EXPECT_EQ(Text(QRect(0, 0, std::stoi(m[1]), std::stoi(m[2]))), Text(form_->Widget()->rect()));
}

}  // namespace
