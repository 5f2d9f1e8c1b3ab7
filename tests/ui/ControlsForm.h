#pragma once
// A form of radio buttons in two panels and a push button, and a fixture
// that shows it: for the standard controls' tests.
#include <string>

#include "tests/support/QtTestSupport.h"
#include "ui/Forms.h"
#include "ui/StdCtrls.h"

// Radio buttons in two panels: Plain1 and Plain2 keep the empty group name,
// Named1 and Named2 have the same name in other letter cases, Other is alone.
// The focus order differs from the order of creation: RightBox (Other,
// Named2, Plain2), then LeftBox (Named1, then Plain1, which has no TabOrder),
// then Go.
class TControlsForm : public ui::TForm {
 public:
  ui::TPanel* LeftBox = nullptr;
  ui::TPanel* RightBox = nullptr;
  ui::TRadioButton* Plain1 = nullptr;
  ui::TRadioButton* Named1 = nullptr;
  ui::TRadioButton* Plain2 = nullptr;
  ui::TRadioButton* Named2 = nullptr;
  ui::TRadioButton* Other = nullptr;
  ui::TButton* Go = nullptr;
  int goClicks = 0;

  void GoClick(ui::TObject*) { ++goClicks; }

  static ui::TFormClass ClassInfo() {
    return {"TControlsForm",
            "object ControlsForm: TControlsForm\n"
            "  ClientWidth = 400\n"
            "  ClientHeight = 200\n"
            "  object LeftBox: TPanel\n"
            "    TabOrder = 1\n"
            "    Size.Width = 200\n"
            "    Size.Height = 100\n"
            "    object Plain1: TRadioButton\n"
            "      IsChecked = True\n"
            "    end\n"
            "    object Named1: TRadioButton\n"
            "      TabOrder = 0\n"
            "      Position.Y = 30\n"
            "      GroupName = 'Letters'\n"
            "      IsChecked = True\n"
            "    end\n"
            "  end\n"
            "  object RightBox: TPanel\n"
            "    Position.X = 200\n"
            "    TabOrder = 0\n"
            "    Size.Width = 200\n"
            "    Size.Height = 100\n"
            "    object Plain2: TRadioButton\n"
            "      Text = 'Plain'\n"
            "      TabOrder = 2\n"
            "    end\n"
            "    object Named2: TRadioButton\n"
            "      Position.Y = 30\n"
            "      GroupName = 'LETTERS'\n"
            "      TabOrder = 1\n"
            "    end\n"
            "    object Other: TRadioButton\n"
            "      Position.Y = 60\n"
            "      GroupName = 'Other'\n"
            "      TabOrder = 0\n"
            "      IsChecked = True\n"
            "    end\n"
            "  end\n"
            "  object Go: TButton\n"
            "    Position.Y = 120\n"
            "    TabOrder = 2\n"
            "    Size.Width = 80\n"
            "    Size.Height = 22\n"
            "    OnClick = GoClick\n"
            "  end\n"
            "end\n",
            {ui::PublishedField("LeftBox", &TControlsForm::LeftBox),
             ui::PublishedField("RightBox", &TControlsForm::RightBox),
             ui::PublishedField("Plain1", &TControlsForm::Plain1), ui::PublishedField("Named1", &TControlsForm::Named1),
             ui::PublishedField("Plain2", &TControlsForm::Plain2), ui::PublishedField("Named2", &TControlsForm::Named2),
             ui::PublishedField("Other", &TControlsForm::Other), ui::PublishedField("Go", &TControlsForm::Go)},
            {ui::PublishedMethod("GoClick", &TControlsForm::GoClick)}};
  }
};

// A test on the form of controls, shown.
class ControlsFormTest : public ShownFormTest<TControlsForm> {
 protected:
  // The names of the checked radio buttons.
  std::string Checked() const {
    std::string names;
    for (const ui::TRadioButton* radio : {form_->Plain1, form_->Named1, form_->Plain2, form_->Named2, form_->Other}) {
      if (radio->IsChecked()) names += (names.empty() ? "" : " ") + radio->Name();
    }
    return names;
  }
};
