#pragma once
// The windows of the main page's menu and where they must open: what the
// offscreen test and its twin on a real display share.

#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

#include "fixtures/project_fixture.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shared/variabili_progetto.h"
#include "shell/form3.h"

namespace window_places {

// A menu entry of the page and the window it opens.
struct Case {
  const char* entry;
  std::function<QWidget*(Form3&)> picture;
  QString window;  // the window the entry opens
  QString frame;   // the window of the screen that holds it
};

// The windows of the menu that place themselves nowhere of their own: the
// program opens them over the page.
inline std::vector<Case> overThePage() {
  return {
      {"Clona", [](Form3& f) { return f.ImageA9; }, "CLONA", "CLONA"},
      {"Clima", [](Form3& f) { return f.ImageA7; }, "Z_CLIMA", "Z_CLIMA"},
      {"Controllo vocale", [](Form3& f) { return f.Image16; }, "VOCALE", "VOCALE"},
  };
}

// A fresh project, and the page's place where it fits on the screen with
// its frame (FINESTRA_LEFT 600, FINESTRA_TOP 300).
inline void freshProjectWithThePagePlaced() {
  LINGUE::ITALIANO();
  fixtures::newProject("Prova");
  VARIABILI::NOME_PROGETTO = "Prova";
  VARIABILI::FINESTRA_LEFT = 600;
  VARIABILI::FINESTRA_TOP = 300;
}

}  // namespace window_places
