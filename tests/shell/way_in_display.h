#pragma once
// The installer's way in on a real display: the start window as the
// program starts, technician mode typed into it when asked, and a new
// project made from its "New Project", which opens the page.

#include <gtest/gtest.h>

#include <QTime>

#include "fixtures/real_display.h"
#include "fixtures/ui.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shell/form1.h"
#include "shell/form3.h"
#include "shell/way_back_display.h"

namespace way_in {

// The start window shown and active, in Italian (or the language
// `language` sets); in technician mode when `technician` (the code of the
// minute typed on its background, again should the minute turn meanwhile).
inline Form1& startWindow(bool technician, void (*language)() = nullptr) {
  if (language)
    language();
  else
    LINGUE::ITALIANO();
  Form1& start = Forms::get<Form1>();
  start.Show();
  EXPECT_TRUE(real_display::waitActive(&start));
  for (int tries = 0; technician && tries < 2 && VARIABILI::MODO_SERVICE != "SI"; ++tries) {
    real_display::click(&start, way_back::freeSpot(&start));  // its background takes the code
    real_display::type(Form1::technicianCode(QTime::currentTime()));
    fixtures::waitFor([] { return VARIABILI::MODO_SERVICE == "SI"; }, 5000);
  }
  if (technician) EXPECT_EQ(VARIABILI::MODO_SERVICE, "SI");
  return start;
}

// A new project made from the start window's "New Project", its name typed
// and Enter; the page it opens on, active, or nullptr.
inline Form3* newProjectsPage(Form1& start, const QString& name = QStringLiteral("Casa")) {
  if (!real_display::click(start.Image1[1])) return nullptr;
  if (!fixtures::waitFor([&start] { return start.Text2->hasFocus(); }, 20000)) return nullptr;
  real_display::type(name);
  real_display::key("Return");
  if (!fixtures::waitFor([] { return Forms::isLoaded<Form3>() && way_back::up(&Forms::get<Form3>()); }, 20000))
    return nullptr;
  return &Forms::get<Form3>();
}

// The page of a new project, from the start window as the program starts
// (no technician mode); nullptr, the failure told, when it does not come.
inline Form3* newProjectsPage() {
  Form3* page = newProjectsPage(startWindow(false));
  if (!page) ADD_FAILURE() << "no page; on the screen: " << real_display::visibleWindows().join(", ").toStdString();
  return page;
}

// A module's code typed in the page's entry box as the installer types it,
// the box emptied first (it keeps the code typed at the last opening).
inline void typeCode(Form3& page, const QString& code) {
  page.Text3->clear();
  real_display::click(page.Image3);
  real_display::waitOn(&page, [](Form3& p) { return p.Text3->hasFocus(); }, 5000);
  real_display::type(code);
}

// The window of type T that a code typed in the page's entry box opens, up
// and active; nullptr when it does not come.
template <class T>
T* openedByCode(Form3& page, const QString& code) {
  typeCode(page, code);
  if (!fixtures::waitFor([] { return Forms::isLoaded<T>(); }, 20000)) return nullptr;
  T* w = &Forms::get<T>();
  return real_display::waitActive(w) ? w : nullptr;
}

}  // namespace way_in
