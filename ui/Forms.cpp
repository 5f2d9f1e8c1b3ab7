#include "ui/Forms.h"

#include <QApplication>
#include <QCloseEvent>
#include <QShortcut>
#include <QWidget>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <iterator>
#include <memory>
#include <set>

#include "ui/Edit.h"
#include "ui/Memo.h"
#include "ui/QtEntry_p.h"
#include "ui/QtText_p.h"
#include "ui/StdCtrls.h"

namespace ui {

TApplication Application;

namespace {

// The window of a form. Ctrl+Q stands for the quit command of an application
// menu: it closes the main form, which ends the application.
class FormWindow final : public QtEntry<QWidget> {
 public:
  explicit FormWindow(TForm& form) : form_(form) {
    auto* quit = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this);
    quit->setContext(Qt::ApplicationShortcut);
    Connect(quit, &QShortcut::activated, this, [] {
      if (Application.MainForm()) Application.MainForm()->Close();
    });
  }

 protected:
  void closeEvent(QCloseEvent* event) override {
    Guarded(ReportFailure::NextTurn, [this, event] {
      QWidget::closeEvent(event);
      if (&form_ == Application.MainForm()) QCoreApplication::quit();
    });
  }

 private:
  TForm& form_;
};

struct ControlClass {
  std::string_view Name;
  TControl* (*Create)(TComponent* owner);
};

template <class T>
TControl* CreateControl(TComponent* owner) {
  return new T(owner);
}

constexpr ControlClass kControlClasses[] = {
    {"TPanel", CreateControl<TPanel>}, {"TRadioButton", CreateControl<TRadioButton>},
    {"TEdit", CreateControl<TEdit>},   {"TButton", CreateControl<TButton>},
    {"TMemo", CreateControl<TMemo>},   {"TLabel", CreateControl<TLabel>},
};

// The entry of that Name in a table of control classes, published fields or
// published methods; null when there is none.
template <class Entries>
auto FindByName(const Entries& entries, std::string_view name) -> decltype(&*std::begin(entries)) {
  for (const auto& entry : entries) {
    if (entry.Name == name) return &entry;
  }
  return nullptr;
}

// Builds a form's controls from its resource objects: each control is created
// by its class name, owned by the form, stored in the form's field of the same
// name, given its properties and events, then its own controls.
class FormLoader {
 public:
  FormLoader(TForm& form, const TFormClass& formClass) : form_(form), class_(formClass) {}

  void ReadProperties(TControl& control, const TResourceObject& object) {
    for (const TResourceProperty& property : object.properties) {
      if (property.name == "OnClick") {
        control.OnClick = Method(property);
      } else {
        control.ReadProperty(property);
      }
    }
  }

  void ReadObject(TControl& parent, const TResourceObject& object) {
    const ControlClass* controlClass = FindByName(kControlClasses, object.className);
    if (!controlClass) ResourceError(object.line, "class " + object.className + " not found");
    if (!names_.insert(object.name).second) ResourceError(object.line, "a second control named " + object.name);
    TControl* control = controlClass->Create(&form_);
    control->SetName(object.name);
    control->SetParent(&parent);
    const TPublishedField* field = FindByName(class_.Fields, object.name);
    if (!field) ResourceError(object.line, std::string(class_.ClassName) + " has no published field " + object.name);
    if (!field->Store(form_, *control)) {
      ResourceError(object.line, "the field " + object.name + " is not of class " + object.className);
    }
    ReadProperties(*control, object);
    for (const TResourceObject& child : object.children) ReadObject(*control, child);
  }

 private:
  TNotifyEvent Method(const TResourceProperty& property) {
    const std::string& name = IdentifierValue(property);
    const TPublishedMethod* method = FindByName(class_.Methods, name);
    if (!method) ResourceError(property.line, std::string(class_.ClassName) + " has no published method " + name);
    return method->Bind(form_);
  }

  TForm& form_;
  const TFormClass& class_;
  std::set<std::string> names_;
};

// The focusable controls below `control`, depth first, the controls of each
// parent in the order of their TabOrder (those without one last).
void CollectFocusOrder(const TControl& control, std::vector<QWidget*>& order) {
  std::vector<TControl*> children = control.Controls();
  std::stable_sort(children.begin(), children.end(), [](const TControl* a, const TControl* b) {
    const auto key = [](const TControl* c) { return c->TabOrder() < 0 ? INT_MAX : c->TabOrder(); };
    return key(a) < key(b);
  });
  for (const TControl* child : children) {
    if (child->Widget()->focusPolicy() & Qt::TabFocus) order.push_back(child->Widget());
    CollectFocusOrder(*child, order);
  }
}

}  // namespace

TForm::TForm() : TControl(nullptr, new FormWindow(*this)) {}

void TForm::LoadFromResource(const TFormClass& formClass) {
  const TResourceObject root = ParseFormResource(formClass.Resource);
  if (root.className != formClass.ClassName) {
    ResourceError(root.line,
                  "the resource is of class " + root.className + ", not " + std::string(formClass.ClassName));
  }
  SetName(root.name);
  FormLoader loader(*this, formClass);
  loader.ReadProperties(*this, root);
  for (const TResourceObject& child : root.children) loader.ReadObject(*this, child);
  Loaded();
}

void TForm::Show() { Widget()->show(); }

void TForm::Close() { Widget()->close(); }

// FormFactor and DesignerMasterStyle are stored with the form for the
// designer; they are read and ignored.
void TForm::ReadProperty(const TResourceProperty& property) {
  const std::string& name = property.name;
  if (name == "Caption") {
    caption_ = StringValue(property);
  } else if (name == "Left") {
    left_ = IntegerValue(property);
  } else if (name == "Top") {
    top_ = IntegerValue(property);
  } else if (name == "ClientWidth") {
    clientWidth_ = IntegerValue(property);
  } else if (name == "ClientHeight") {
    clientHeight_ = IntegerValue(property);
  } else if (name == "BorderStyle") {
    const std::string& style = IdentifierValue(property);
    if (style == "Sizeable") {
      borderStyle_ = BorderStyle::Sizeable;
    } else if (style == "Single") {
      borderStyle_ = BorderStyle::Single;
    } else {
      ResourceError(property.line, "BorderStyle has no value " + style);
    }
  } else if (name == "BorderIcons") {
    for (const std::string& icon : SetValue(property)) {
      if (icon != "biSystemMenu" && icon != "biMinimize" && icon != "biMaximize") {
        ResourceError(property.line, "BorderIcons has no value " + icon);
      }
    }
    borderIcons_ = SetValue(property);
  } else if (name == "FormFactor.Width" || name == "FormFactor.Height" || name == "DesignerMasterStyle") {
    IntegerValue(property);
  } else if (name == "FormFactor.Devices") {
    SetValue(property);
  } else {
    ResourceError(property.line, Name() + " has no property " + name);
  }
}

void TForm::Loaded() {
  QWidget* window = Widget();
  const auto has = [this](std::string_view icon) {
    return std::find(borderIcons_.begin(), borderIcons_.end(), icon) != borderIcons_.end();
  };
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (has("biSystemMenu")) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (has("biMinimize")) flags |= Qt::WindowMinimizeButtonHint;
  if (has("biMaximize")) flags |= Qt::WindowMaximizeButtonHint;
  window->setWindowFlags(flags);
  window->setWindowTitle(ToQString(caption_));
  if (borderStyle_ == BorderStyle::Single) {
    window->setFixedSize(clientWidth_, clientHeight_);
  } else {
    window->resize(clientWidth_, clientHeight_);
  }
  window->move(left_, top_);

  std::vector<QWidget*> order;
  CollectFocusOrder(*this, order);
  for (std::size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

void TApplication::Initialize() {
  if (InitProc) InitProc();
}

void TApplication::Run() {
  eventLoopStarted_ = false;  // before anything of this Run can fail, the Qt application's construction too
  // The program takes no arguments: Qt is given the program's name alone.
  static int argc = 1;
  static char* argv[] = {program_invocation_name, nullptr};
  std::unique_ptr<QApplication> qt;
  if (!QApplication::instance()) qt = std::make_unique<QApplication>(argc, argv);

  std::vector<RecordedForm> recorded;
  recorded.swap(recorded_);
  // However Run ends, the forms go first: also when a construction fails, or
  // Qt's own code raises out of its event loop.
  struct FormsDestroyedAtEnd {
    TApplication& application;
    ~FormsDestroyedAtEnd() { application.DestroyForms(); }
  } formsDestroyedAtEnd{*this};
  forms_.reserve(recorded.size());  // a constructed form is always recorded for destruction
  for (RecordedForm& form : recorded) {
    TForm* created = form.construct();
    forms_.emplace_back(created, std::move(form.forget));
    if (!mainForm_) mainForm_ = created;
  }
  if (mainForm_) {
    mainForm_->Show();
    eventLoopStarted_ = true;
    QApplication::exec();
  }
}

void TApplication::DestroyForms() noexcept {
  mainForm_ = nullptr;
  for (auto& [form, forget] : forms_) {
    delete form;
    forget();
  }
  forms_ = decltype(forms_)();  // its memory too: each Run reserves its own
}

}  // namespace ui
