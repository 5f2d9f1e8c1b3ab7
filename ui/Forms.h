#pragma once
// Forms and the application object.
//
// A form class lists what its form resource may name: its published fields
// (each receives the control of the same name) and its published methods
// (each may be bound to an event by name). The form's window is built from
// the resource when the application constructs the form.
#include <cstdint>
#include <functional>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "rtl/UnicodeString.h"
#include "ui/Controls.h"

namespace ui {

class TForm;

struct TPublishedField {
  std::string_view Name;
  // Stores the control in the field; false when it is not of the field's class.
  std::function<bool(TForm& form, TControl& control)> Store;
};

struct TPublishedMethod {
  std::string_view Name;
  std::function<TNotifyEvent(TForm& form)> Bind;
};

struct TFormClass {
  std::string_view ClassName;
  std::string_view Resource;
  std::vector<TPublishedField> Fields;
  std::vector<TPublishedMethod> Methods;
};

template <class Form, class Control>
TPublishedField PublishedField(std::string_view name, Control* Form::*field) {
  return {name, [field](TForm& form, TControl& control) {
            auto* typed = dynamic_cast<Control*>(&control);
            if (typed) static_cast<Form&>(form).*field = typed;
            return typed != nullptr;
          }};
}

template <class Form>
TPublishedMethod PublishedMethod(std::string_view name, void (Form::*method)(TObject* Sender)) {
  return {name, [method](TForm& form) -> TNotifyEvent {
            Form* self = &static_cast<Form&>(form);
            return [self, method](TObject* Sender) { (self->*method)(Sender); };
          }};
}

// A top-level window. As the resource sets it: Caption (the title), Left and
// Top (the window's first position), ClientWidth and ClientHeight (its inner
// size), BorderStyle (Sizeable, or Single: the size is fixed) and BorderIcons
// (biSystemMenu: a close button; biMinimize, biMaximize). Closing the
// application's main form ends the application.
class TForm : public TControl {
 public:
  TForm();

  // Creates the controls of the resource, stores them in the fields and binds
  // their events; raises EFormResourceError for a syntax error or a name that
  // the resource or the form class does not know.
  void LoadFromResource(const TFormClass& formClass);

  void Show();
  void Close();

  void ReadProperty(const TResourceProperty& property) override;

 private:
  enum class BorderStyle { Sizeable, Single };

  // Applies the window settings and the focus order once the resource is read.
  void Loaded();

  rtl::UnicodeString caption_;
  int left_ = 0;
  int top_ = 0;
  int clientWidth_ = 640;
  int clientHeight_ = 480;
  BorderStyle borderStyle_ = BorderStyle::Sizeable;
  std::vector<std::string> borderIcons_{"biSystemMenu", "biMinimize", "biMaximize"};
};

// The runtime's initialisation hook, run by TApplication::Initialize when set.
inline void (*InitProc)() = nullptr;

class TApplication {
 public:
  void Initialize();

  // Records the form class and the variable that will hold the form; the form
  // is built when Run starts.
  template <class T>
  void CreateForm(T*& variable) {
    recorded_.push_back({[&variable] { return Construct(variable); }, [&variable] { variable = nullptr; }});
  }

  // Creates the Qt application if there is none, constructs the recorded
  // forms (the first becomes the main form and is shown) and runs the event
  // loop. When the loop ends, the forms are destroyed, the main form first,
  // and their variables emptied. A form whose construction fails ends Run
  // with that exception after the forms built so far are destroyed, as does
  // an exception that Qt's own code raises out of the event loop. The
  // framework's code that Qt calls reports its failures itself
  // (ui/Dispatch_p.h).
  void Run();

  TForm* MainForm() const { return mainForm_; }

  // Whether the last Run got as far as its event loop: a failure that ends
  // Run after that is not one of the start.
  bool EventLoopStarted() const { return eventLoopStarted_; }

 private:
  struct RecordedForm {
    std::function<TForm*()> construct;
    std::function<void()> forget;
  };

  // The variable holds the new object before its constructor runs, and is
  // emptied again should the construction fail.
  template <class T>
  static T* Construct(T*& variable) {
    void* memory = ::operator new(sizeof(T));
    variable = static_cast<T*>(memory);
    T* form;
    try {
      form = ::new (memory) T();
    } catch (...) {
      ::operator delete(memory);
      variable = nullptr;
      throw;
    }
    try {
      form->LoadFromResource(T::ClassInfo());
    } catch (...) {
      delete form;
      variable = nullptr;
      throw;
    }
    return form;
  }

  void DestroyForms() noexcept;

  bool eventLoopStarted_ = false;
  std::vector<RecordedForm> recorded_;
  std::vector<std::pair<TForm*, std::function<void()>>> forms_;  // with what empties their variables
  TForm* mainForm_ = nullptr;
};

// The application object, there before the program's main routine runs.
extern TApplication Application;

}  // namespace ui
