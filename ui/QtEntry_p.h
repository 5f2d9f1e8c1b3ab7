// Not the framework's interface: internal to ui/, it may change without notice.
#pragma once
// The places where Qt calls the framework's code. Qt must never see an
// exception, so each runs what it calls through TApplication::Dispatch, which
// reports a failure as it reports a failed click (the "Error" dialog, or the
// standard error line) and lets nothing further. There are three, and this
// header is the one way to each:
// - an event handler of one of the framework's widgets: the widget derives
//   from QtEntry and its override runs its body through Guarded (input: keys,
//   mouse, a button's check) or GuardedInQtsWork (what Qt calls in the middle
//   of its own work, where no dialog may open: paint, resize, a change of
//   font or focus, close; the report comes a turn of the event loop later);
// - a call queued to such a widget for a later turn of the event loop:
//   QtEntry::Queue;
// - a slot connected to a signal, which Qt calls from inside its own code:
//   Connect.
// After a failure the widget's Recover runs, so that it puts its state right.
#include <QMetaObject>
#include <QObject>
#include <utility>

#include "ui/Forms.h"

namespace ui {

template <class QtWidget>
class QtEntry : public QtWidget {
 public:
  using QtWidget::QtWidget;

 protected:
  // Run the body of an entry point; give whether it ran to its end.
  template <class Body>
  bool Guarded(Body&& body) noexcept {
    if (Application.Dispatch(std::forward<Body>(body))) return true;
    Recover();
    return false;
  }
  template <class Body>
  bool GuardedInQtsWork(Body&& body) noexcept {
    if (Application.DispatchReportingLater(std::forward<Body>(body))) return true;
    Recover();
    return false;
  }

  // Queues `call` for a later turn of the event loop, when it runs through
  // Guarded; dropped should the widget go first. Raises when the call cannot
  // be queued, and then nothing is queued.
  template <class Call>
  void Queue(Call call) {
    QMetaObject::invokeMethod(
        this, [this, call = std::move(call)] { Guarded(call); }, Qt::QueuedConnection);
  }

  // Called after an entry point of this widget failed and the failure was
  // reported: puts the widget's state right again, raising nothing.
  virtual void Recover() noexcept {}
};

// Connects `signal` of `sender` to `slot`, which takes none of the signal's
// arguments and runs through Dispatch; the connection ends with `context`.
template <class Sender, class Signal, class Slot>
void Connect(const Sender* sender, Signal signal, const QObject* context, Slot slot) {
  QObject::connect(sender, signal, context, [slot = std::move(slot)] { Application.Dispatch(slot); });
}

}  // namespace ui
