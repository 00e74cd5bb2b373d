// The main window around its only child window, the report view.
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

#include "shell/mdiform1.h"

namespace {
// Room left on the screen for the main window's title bar and border.
constexpr int kFrameRoomPx = 60;
}  // namespace

void MDIForm1::adoptChild(Form& child) {
  if (!childArea_) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    childArea_ = new QScrollArea(this);
    childArea_->setObjectName("childArea");
    childArea_->setFrameShape(QFrame::NoFrame);
    childArea_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(childArea_);
  }
  // A child unloaded before is on its way out: it is let go, not deleted
  // here (setWidget would delete it at once).
  if (childArea_->widget() != &child) childArea_->takeWidget();
  childArea_->setWidget(&child);
  // The report is taller than a screen: the main window takes the screen's
  // height and the view scrolls through the rest.
  const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
  const int room = s ? s->availableGeometry().height() - kFrameRoomPx : child.height();
  resize(width(), std::min(child.height(), room));
}
