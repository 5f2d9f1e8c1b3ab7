/*
 * Checks that loading a resource builds a form from it: each control is created and stored in the
 * published field of its name, parented to the enclosing object's control, and its OnClick is
 * bound to the published method named. It also checks that a class, field, property, method or
 * value the resource or the form class doesn't know stops the load with an EFormResourceError that
 * names the offending line. TTestForm takes its resource text as an argument, so each case can
 * load different text against the same fields and method.
 */
#include <gtest/gtest.h>

#include <QPointer>
#include <QWidget>
#include <memory>
#include <string>

#include "ui/Forms.h"
#include "ui/StdCtrls.h"
#include "tests/support/QtTestSupport.h"

namespace {

class TTestForm : public ui::TForm {
 public:
  ui::TPanel* Box = nullptr;
  ui::TButton* Go = nullptr;
  ui::TLabel* Note = nullptr;
  int goClicks = 0;

  // The bound event passes the clicked control as Sender, so the EXPECT fails if the loader binds
  // the handler with another sender.
  void GoClick(ui::TObject* Sender) {
    EXPECT_EQ(Sender, Go);
    ++goClicks;
  }

  // The resource is a parameter so that each error case can pair its own text with the same three
  // fields and one method.
  static ui::TFormClass Info(std::string_view resource) {
    return {"TTestForm",
            resource,
            {ui::PublishedField("Box", &TTestForm::Box), ui::PublishedField("Go", &TTestForm::Go),
             ui::PublishedField("Note", &TTestForm::Note)},
            {ui::PublishedMethod("GoClick", &TTestForm::GoClick)}};
  }
};

// Go sits inside Box, so its parent is Box while its owner is still the form; Note sits directly
// under the form.
constexpr char kResource[] =
    "object TestForm: TTestForm\n"
    "  Caption = 'Test'\n"
    "  object Box: TPanel\n"
    "    Position.X = 5\n"
    "    Position.Y = 6\n"
    "    Size.Width = 200\n"
    "    Size.Height = 100\n"
    "    object Go: TButton\n"
    "      Position.X = 10\n"
    "      Position.Y = 20\n"
    "      Size.Width = 80\n"
    "      Size.Height = 22\n"
    "      Text = 'Go & see'\n"
    "      OnClick = GoClick\n"
    "    end\n"
    "  end\n"
    "  object Note: TLabel\n"
    "    Text = 'note'\n"
    "  end\n"
    "end\n";

TEST(FormLoader, CreatesTheControlsStoresThemInTheFieldsAndBindsTheEvents) {
  auto form = std::make_unique<TTestForm>();
  form->LoadFromResource(TTestForm::Info(kResource));
  EXPECT_EQ(form->Name(), "TestForm");
  ASSERT_TRUE(form->Box && form->Go && form->Note);
  EXPECT_EQ(form->Go->Name(), "Go");
  EXPECT_EQ(form->Go->Owner(), form.get());
  EXPECT_EQ(form->Go->Parent(), form->Box);
  EXPECT_EQ(form->Note->Parent(), form.get());
  // The geometry comes from Position and Size, relative to Box's widget: X 10, Y 20, width 80,
  // height 22.
  EXPECT_EQ(form->Go->Widget()->geometry(), QRect(10, 20, 80, 22));
  EXPECT_EQ(form->Go->Widget()->parentWidget(), form->Box->Widget());
  EXPECT_EQ(form->Go->Text(), u"Go & see");
  form->Go->Click();
  EXPECT_EQ(form->goClicks, 1);

  // The form owns its controls and destroys them with itself.
  const QPointer<QWidget> button = form->Go->Widget();
  // A QPointer clears itself when its QWidget is deleted, so a null pointer after the reset shows
  // that the button's widget went with the form.
  form.reset();
  EXPECT_TRUE(button.isNull());
}

TEST(FormLoader, ANameThatTheResourceOrTheFormClassDoesNotKnowIsALoadError) {
  const struct {
    const char* resource;
    const char* message;
  } cases[] = {
      {"object TestForm: TOtherForm\nend", "line 1: the resource is of class TOtherForm, not TTestForm"},
      {"object TestForm: TTestForm\n  object Box: TGrid\n  end\nend", "line 2: class TGrid not found"},
      {"object TestForm: TTestForm\n  object Pane: TPanel\n  end\nend",
       "line 2: TTestForm has no published field Pane"},
      {"object TestForm: TTestForm\n  object Box: TLabel\n  end\nend", "line 2: the field Box is not of class TLabel"},
      {"object TestForm: TTestForm\n  object Box: TPanel\n  end\n  object Box: TPanel\n  end\nend",
       "line 4: a second control named Box"},
      {"object TestForm: TTestForm\n  Colour = 3\nend", "line 2: TestForm has no property Colour"},
      {"object TestForm: TTestForm\n  object Go: TButton\n    Colour = 3\n  end\nend",
       "line 3: Go has no property Colour"},
      {"object TestForm: TTestForm\n  object Go: TButton\n    OnClick = GoClicked\n  end\nend",
       "line 3: TTestForm has no published method GoClicked"},
      {"object TestForm: TTestForm\n  object Go: TButton\n    OnClick = 'GoClick'\n  end\nend",
       "line 3: OnClick expects an identifier"},
      {"object TestForm: TTestForm\n  BorderStyle = Dialog\nend", "line 2: BorderStyle has no value Dialog"},
      {"object TestForm: TTestForm\n  BorderIcons = [biHelp]\nend", "line 2: BorderIcons has no value biHelp"},
      {"object TestForm: TTestForm\n  object Note: TLabel\n    TextSettings.HorzAlign = Middle\n  end\nend",
       "line 3: TextSettings.HorzAlign has no value Middle"},
      {"object TestForm: TTestForm\n  object Go: TButton\n    Text = 7\n  end\nend", "line 3: Text expects a string"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.resource);
    // A fresh form for each case, so that fields a partial load may have set don't carry over.
    TTestForm form;
    try {
      form.LoadFromResource(TTestForm::Info(c.resource));
      // Reached only when the load throws nothing.
      ADD_FAILURE() << "loaded";
    } catch (const ui::EFormResourceError& e) {
      // The check uses find rather than equality, so the thrown message may hold more text around
      // the expected part.
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

}  // namespace
