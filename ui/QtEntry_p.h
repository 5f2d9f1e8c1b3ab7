// Not the framework's interface: internal to ui/, it may change without notice.
#pragma once
// The places where Qt calls the framework's code. Qt must never see an
// exception, so each runs what it calls through Dispatch (ui/Dispatch_p.h),
// once. There are three, and this header is the one way to each:
// - an event handler of one of the framework's widgets: the widget derives
//   from QtEntry and its override runs its body through Guarded, with
//   ReportFailure::Now for input (keys, mouse, a button's check) and
//   ReportFailure::NextTurn for what Qt calls in the middle of its own work
//   (paint, resize, a change of font or focus, close);
// - a call queued to such a widget for a later turn of the event loop:
//   QtEntry::Queue;
// - a slot connected to a signal, which Qt calls from inside its own code:
//   Connect. Inside a QtEntry widget's code, the unqualified connect names
//   QtEntry's deleted one and does not compile. The qualified
//   QObject::connect compiles anywhere, and no check keeps it out: besides
//   Connect, the framework spells it only for a slot of Qt's own, which runs
//   none of the framework's code (the error dialog's button box to the
//   dialog's accept).
// When an entry point of a widget fails, the widget's Recover puts its state
// right before the failure is reported.
#include <QMetaObject>
#include <QObject>
#include <utility>

#include "ui/Dispatch_p.h"

namespace ui {

// Which of the two calls of a widget's Recover after a failed entry point:
// the one before the failure is reported, or the one after.
enum class Recovery { BeforeReport, AfterReport };

template <class QtWidget>
class QtEntry : public QtWidget {
 public:
  using QtWidget::QtWidget;

  // The unqualified connect of a framework widget's code, which would
  // otherwise be Qt's and run the slot unguarded: Connect (below) is the way.
  template <class... Arguments>
  static void connect(Arguments&&...) = delete;

 protected:
  // Runs the body of an entry point; gives whether it ran to its end. Each
  // run tells its own two calls of Recover apart, also when another entry
  // point fails while its report's dialog is open.
  template <class Body>
  bool Guarded(ReportFailure when, Body&& body) noexcept {
    return Dispatch(std::forward<Body>(body), when, [this, call = Recovery::BeforeReport]() mutable noexcept {
      Recover(call);
      call = Recovery::AfterReport;
    });
  }

  // Queues `call` for a later turn of the event loop, when it runs through
  // Guarded; dropped should the widget go first. Raises when the call cannot
  // be queued, and then nothing is queued.
  template <class Call>
  void Queue(Call call) {
    QMetaObject::invokeMethod(
        this, [this, call = std::move(call)] { Guarded(ReportFailure::Now, call); }, Qt::QueuedConnection);
  }

  // Called after an entry point of this widget failed, before the failure is
  // reported and again after, as the argument says: puts the widget's state
  // right again, raising nothing; the second call does what the first could
  // not for want of memory, and nothing more (what Qt ran while the report's
  // dialog was open may have done the rest).
  virtual void Recover(Recovery) noexcept {}
};

// Connects `signal` of `sender` to `slot`, which takes none of the signal's
// arguments and runs through Dispatch; the connection ends with `context`.
template <class Sender, class Signal, class Slot>
void Connect(const Sender* sender, Signal signal, const QObject* context, Slot slot) {
  QObject::connect(sender, signal, context, [slot = std::move(slot)] { Dispatch(slot); });
}

}  // namespace ui
