// A widget of the framework that connects a slot: with the framework's
// Connect it compiles; with the unqualified connect, which would be Qt's and
// run the slot unguarded, it must not (CONNECT names the one to use).
#include <QTimer>
#include <QWidget>

#include "ui/QtEntry_p.h"

namespace {

class Connecting : public ui::QtEntry<QWidget> {
 public:
  Connecting() {
    auto* timer = new QTimer(this);
    CONNECT(timer, &QTimer::timeout, this, [] {});
  }
};

}  // namespace

QWidget* MakeConnecting() { return new Connecting; }
