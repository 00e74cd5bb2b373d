// A picture of the voice-command editor with a cell being edited, saved as
// screenshots/voice_commands.png in the build folder.
#include <gtest/gtest.h>

#include <QTest>

#include "fixtures/project_fixture.h"
#include "fixtures/screenshots.h"
#include "shared/lingue.h"
#include "voice/vocale.h"

TEST(Screenshots, VoiceCommandEditor) {
  LINGUE::ITALIANO();
  fixtures::newProject("Casa");
  // Empties the table first, so the grid shows just the points below and their IDs can start from
  // 1.
  fixtures::connection().Execute("DELETE FROM nick");
  struct Point {
    const char* code;
    int campo;
    const char* kind;
    const char* name;
    const char* voice;
    const char* on;
    const char* off;
    const char* time;
  };
  // Between them the rows show filled and empty voice commands, events and times, over several
  // kinds of point.
  const Point points[] = {
      {"000111", 9, "RELE", "Luce sala", "accendi luce sala", "1", "2", ""},
      {"000111", 10, "RELE", "Luce cucina", "luce cucina", "", "", ""},
      {"000214", 9, "DIMMER", "Abat-jour camera", "", "", "", ""},
      {"000315", 9, "RGB", "Striscia terrazzo", "luce terrazzo", "", "", "120"},
      {"000411", 9, "RELEV", "Ventola bagno", "ventola bagno", "3", "", "600"},
      {"000552", 1, "SONDA", "Zona giorno", "temperatura giorno", "", "", ""},
  };
  int id = 0;
  for (const Point& p : points)
    fixtures::insertRow("nick", {{"ID", QString::number(++id)}, {"codice", p.code}, {"campo", QString::number(p.campo)},
                                 {"tipologia", p.kind}, {"nick", p.name}, {"nome_vocale", p.voice},
                                 {"eventi_on", p.on}, {"eventi_off", p.off}, {"tempi", p.time}});
  VOCALE& w = Forms::get<VOCALE>();
  w.Show();
  // The installer is typing the voice command of the dimmer.
  const QModelIndex name = w.MSFlexGrid1->model()->index(1, 1);
  QTest::mouseClick(w.MSFlexGrid1->viewport(), Qt::LeftButton, {}, w.MSFlexGrid1->visualRect(name).center());
  // Replaces the name that the click offered as the command. Nothing stores it afterwards, so the
  // picture catches the cell still being edited.
  w.Text1->setText("luce camera");
  fixtures::savePicture(w, "voice_commands.png");
}
