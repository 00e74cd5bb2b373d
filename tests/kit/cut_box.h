#pragma once
// A window with a number box its frame cuts: laid out past the frame's left
// or top edge (or both), as a box can lie on a window drawn smaller. What
// the tests of the refusal tip's place share.

#include <QWidget>

#include "kit/layout.h"
#include "kit/text_limit.h"

namespace cut_box {

struct Window : QWidget {
  Frame* Frame1 = nullptr;
  QLineEdit* Text1 = nullptr;

  // The box at `left`, `top` in its frame, twips.
  Window(double left, double top) {
    layout::build(this, {
                            layout::frame(Frame1, "Frame1", 1500, 1200, 3600, 2400).back(0xC0C0C0),
                            layout::textBox(Text1, "Text1", left, top, 2400, 360).in("Frame1"),
                        });
    text_limit::setForm(Text1, text_limit::Form::Digits);
    twips::setWidth(this, 7500);
    twips::setHeight(this, 6000);
  }
};

inline QRect onScreen(const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

// The part of the box the installer sees: what its frame leaves of it.
inline QRect seenPart(const Window& w) { return onScreen(w.Text1) & onScreen(w.Frame1); }

}  // namespace cut_box
