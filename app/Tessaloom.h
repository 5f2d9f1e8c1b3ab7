#pragma once
// Unit Tessaloom: the main form. Its layout is the form resource
// Tessaloom.form; its one piece of behaviour is `calculator`, run by the
// button "Get it!".
#include "ui/Edit.h"
#include "ui/Forms.h"
#include "ui/Memo.h"
#include "ui/StdCtrls.h"

namespace Tessaloom {

class TForm1 : public ui::TForm {
 public:
  // Published fields, each set to the control of the same name.
  ui::TPanel* Panel1 = nullptr;
  ui::TRadioButton* Verse = nullptr;
  ui::TRadioButton* PiPosition = nullptr;
  ui::TEdit* Edit1 = nullptr;
  ui::TMemo* Memo1 = nullptr;
  ui::TButton* Button1 = nullptr;
  ui::TLabel* Label1 = nullptr;

  // Published methods, bound to events by the form resource.
  void calculator(ui::TObject* Sender);
  void Label1Click(ui::TObject* Sender);

  static const ui::TFormClass& ClassInfo();
};

// The main form, set when the application constructs it.
extern TForm1* Form1;

void Initialization();
void Finalization();

}  // namespace Tessaloom
