// The sender's name shown for a received frame: point name and module name
// looked up by the module address.
#include <gtest/gtest.h>

#include "fixtures/project_fixture.h"
#include "shared/variabili_liste.h"
#include "shell/mdiform1.h"

using namespace fixtures;
using namespace VARIABILI;

TEST(SenderName, PointAndModuleNamesOfTheAddress) {
  newProject();
  insertRow("attive", {{"ID", "1"}, {"Codice", "00A011"}, {"nome", "Cucina"}});
  insertRow("attive", {{"ID", "2"}, {"Codice", "00A0FF"}, {"nome", "Vecchio"}});
  auto point = [](const char* id, const char* code, const char* campo, const char* nick) {
    insertRow("nick", {{"ID", id}, {"codice", code}, {"campo", campo}, {"nick", nick}});
  };
  point("1", "00A011", "9", "Luce");
  point("2", "00A011", "3", "BADGE ingresso");
  point("3", "00A011", "4", "");
  point("4", "00A0FF", "5", "Vecchia");
  point("5", "00A011", "5", "Nuova");  // same point, higher ID: the later row wins
  point("6", "00B011", "9", "Altro modulo");

  struct Case {
    QString address, camp, code, preset, expected;
  };
  const Case cases[] = {
      {"00A0", "9", "F0", "", "Luce   Cucina"},
      {"00A0", "09", "F0", "", "Luce   Cucina"},
      {"00A0", "5", "F0", "", "Nuova   Cucina"},
      {"00A0", "3", "FB", "", "INSERITO  BADGE ingresso   Cucina"},
      {"00A0", "3", "FC", "", "TOLTO  BADGE ingresso   Cucina"},
      {"00A0", "4", "F0", "", "4   Senza nick-name   Cucina"},
      {"00A0", "0A", "F0", "x", "x   Cucina"},        // reads as point 0: no point, name kept
      {"00C0", "9", "F0", "prima", "prima"},           // unknown module: nothing changes
      {"00'0", "9", "F0", "prima", "prima"},           // an apostrophe is only a character
  };
  for (const Case& c : cases) {
    NOME_MITTENTE = c.preset;
    mainWindow().CERCA_NICK(c.address, c.camp, c.code);
    EXPECT_EQ(NOME_MITTENTE, c.expected) << c.address.toStdString() << " " << c.camp.toStdString();
  }
}
