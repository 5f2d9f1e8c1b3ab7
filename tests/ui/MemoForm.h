#pragma once
// A form that holds one memo, 300 by 300 pixels: for the memo's tests.
#include "ui/Forms.h"
#include "ui/Memo.h"

class TMemoForm : public ui::TForm {
 public:
  ui::TMemo* Memo = nullptr;

  static ui::TFormClass ClassInfo() {
    return {"TMemoForm",
            "object MemoForm: TMemoForm\n"
            "  ClientWidth = 320\n"
            "  ClientHeight = 320\n"
            "  object Memo: TMemo\n"
            "    ReadOnly = True\n"
            "    Size.Width = 300\n"
            "    Size.Height = 300\n"
            "  end\n"
            "end\n",
            {ui::PublishedField("Memo", &TMemoForm::Memo)},
            {}};
  }
};
