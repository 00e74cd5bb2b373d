// Zones and clone marks on a real project file, driven through the zone
// editor's boxes as the zone window fills them.
#include <gtest/gtest.h>

#include "fixtures/project_fixture.h"
#include "shared/variabili_liste.h"
#include "shell/mdiform1.h"
#include "wizards/zone.h"

using namespace fixtures;
using namespace VARIABILI;

namespace {

// Salva_zona and Modifica_zona take the name and number from these boxes, not from arguments. The
// text stays after a save, so a second save without typing stores the same zone again.
void typeZone(const QString& name, const QString& number) {
  Zone& z = Forms::get<Zone>();
  z.Text1->setText(name);
  z.Text2->setText(number);
}

// A question mark stands for null, so a test can tell a column never written from one holding an
// empty text.
QString zoneRow(int64_t id) {
  return scalar(QString("SELECT nome || '|' || num || '|' || ifnull(ris2,'?') || '|' || ifnull(ris3,'?') "
                        "FROM zone WHERE ID = %1")
                    .arg(id));
}

// Leaving out clone gives a null string, and the ID_clone column is then not written at all. An
// empty but non-null string would be stored.
void addModule(const QString& id, const QString& code, const QString& clone = QString()) {
  if (clone.isNull())
    insertRow("attive", {{"ID", id}, {"Codice", code}});
  else
    insertRow("attive", {{"ID", id}, {"Codice", code}, {"ID_clone", clone}});
}

}  // namespace

TEST(Zones, SavedZoneIsTrimmedNumberedAndListed) {
  newProject();
  typeZone("  Cucina ", "5");
  mainWindow().Salva_zona();
  EXPECT_EQ(zoneRow(1), "Cucina|005||");

  mainWindow().CARICA_ARRAY_ZONE();
  // Cell (0, 0) is the number of zones and the zones start at row 1. Column 8 is the number and
  // name joined for display.
  EXPECT_EQ(ELENCO_ZONE(0, 0), "1");
  EXPECT_EQ(ELENCO_ZONE(1, 0), "1");
  EXPECT_EQ(ELENCO_ZONE(1, 1), "Cucina");
  EXPECT_EQ(ELENCO_ZONE(1, 2), "005");
  EXPECT_EQ(ELENCO_ZONE(1, 8), "005 Cucina");
  EXPECT_EQ(ELENCO_ZONE.UBound(1), 8);
}

TEST(Zones, ZoneNumberHasAtLeastThreeDigits) {
  newProject();
  // The number is read from the leading digits and padded to three, so 12b gives 012 and text
  // without digits gives 000. A longer number such as 1234 is not cut.
  const std::pair<QString, QString> cases[] = {
      {"5", "005"}, {"42", "042"}, {"", "000"}, {"1234", "1234"}, {"abc", "000"}, {" 7 ", "007"}, {"12b", "012"}};
  int64_t id = 0;
  for (const auto& [typed, stored] : cases) {
    typeZone("Zona", typed);
    mainWindow().Salva_zona();
    // Each save adds a row to a new project, so the counter follows the keys from 1 to 7.
    EXPECT_EQ(scalar(QString("SELECT num FROM zone WHERE ID = %1").arg(++id)), stored) << typed.toStdString();
  }
}

TEST(Zones, NewKeysFollowTheHighestKey) {
  newProject();
  typeZone("Uno", "1");
  mainWindow().Salva_zona();
  // The same name and number are accepted twice; only the key tells the two zones apart.
  mainWindow().Salva_zona();
  EXPECT_EQ(scalar("SELECT group_concat(ID) FROM zone"), "1,2");

  // Rows whose keys are not in table order: the new key still follows the
  // highest, so no two zones share a key.
  insertRow("zone", {{"ID", "7"}, {"nome", "Sette"}, {"num", "007"}});
  // Key 6 is now in the last row. Adding one to the last row's key would give 7, which is taken,
  // while the highest key gives 8.
  insertRow("zone", {{"ID", "6"}, {"nome", "Sei"}, {"num", "006"}});
  mainWindow().Salva_zona();
  EXPECT_EQ(scalar("SELECT count(*) FROM zone WHERE ID = 8"), "1");
  EXPECT_EQ(scalar("SELECT count(*) FROM zone WHERE ID = 7"), "1");
}

TEST(Zones, NamesWithApostropheAndPatternCharactersAreKeptAndFound) {
  newProject();
  typeZone("Camera dell'ospite", "2");
  mainWindow().Salva_zona();
  typeZone("Sala", "3");
  mainWindow().Salva_zona();

  typeZone(" L'angolo 50%_ ", "4");
  // Only the zone with key 2 may change, so row 1 is checked as well. The new name is trimmed like
  // a saved one, and its percent sign and underscore are kept as plain characters.
  mainWindow().Modifica_zona(2);
  EXPECT_EQ(zoneRow(1), "Camera dell'ospite|002||");
  EXPECT_EQ(zoneRow(2), "L'angolo 50%_|004||");

  mainWindow().CARICA_ARRAY_ZONE();
  EXPECT_EQ(ELENCO_ZONE(1, 8), "002 Camera dell'ospite");
  EXPECT_EQ(ELENCO_ZONE(2, 8), "004 L'angolo 50%_");

  // A key that no zone has changes nothing.
  typeZone("Altro", "9");
  mainWindow().Modifica_zona(99);
  EXPECT_EQ(scalar("SELECT group_concat(nome, '/') FROM zone"), "Camera dell'ospite/L'angolo 50%_");
}

TEST(Zones, ZoneListFollowsTableOrderAndIsEmptyWithoutZones) {
  newProject();
  mainWindow().CARICA_ARRAY_ZONE();
  // Without zones the table is a single cell holding the count 0, so a reader must check it before
  // using the name columns.
  EXPECT_EQ(ELENCO_ZONE.UBound(0), 0);
  EXPECT_EQ(ELENCO_ZONE.UBound(1), 0);
  EXPECT_EQ(ELENCO_ZONE(0, 0), "0");

  insertRow("zone", {{"ID", "9"}, {"nome", "Nove"}, {"num", "009"}});
  insertRow("zone", {{"ID", "2"}, {"nome", "Due"}, {"num", "002"}});
  insertRow("zone", {{"ID", "5"}, {"nome", "Cinque"}, {"num", "005"}, {"ris3", "*"}});
  mainWindow().CARICA_ARRAY_ZONE();
  EXPECT_EQ(ELENCO_ZONE(0, 0), "3");
  // The keys were inserted as 9, 2, 5. Sorting by key would put 9 in the third row, so finding 5
  // there shows that table order is kept.
  EXPECT_EQ(ELENCO_ZONE(3, 0), "5");
  EXPECT_EQ(ELENCO_ZONE(3, 4), "*");
  EXPECT_EQ(ELENCO_ZONE(3, 8), "005 Cinque");
}

TEST(Zones, MarkingAZoneUsedOrFree) {
  newProject();
  insertRow("zone", {{"ID", "1"}, {"nome", "A"}, {"num", "001"}});
  insertRow("zone", {{"ID", "2"}, {"nome", "B"}, {"num", "002"}});
  // Only the exact capitals SI mark a zone as used; si, NO and an empty text all free it. The
  // repeated SI shows that a freed zone can be marked again.
  const std::pair<QString, QString> cases[] = {{"SI", "*"}, {"NO", ""}, {"", ""}, {"si", ""}, {"SI", "*"}};
  for (const auto& [asked, written] : cases) {
    // Segna_zona replaces its second argument with the mark it wrote, so each case passes a copy.
    QString usata = asked;
    mainWindow().Segna_zona(2, usata);
    EXPECT_EQ(usata, written) << asked.toStdString();
    EXPECT_EQ(scalar("SELECT ris3 FROM zone WHERE ID = 2"), written) << asked.toStdString();
  }
  // Zone 1 still has a null mark, so only the requested key was written.
  EXPECT_EQ(scalar("SELECT ifnull(ris3, '?') FROM zone WHERE ID = 1"), "?");
}

TEST(Clones, MarkedClonesAreFoundInCodeOrder) {
  newProject();
  // The identifiers 1, 12, 112 and 2 contain one another as text, so a partial match would mark
  // too many modules.
  addModule("1", "01A011");
  addModule("12", "00F711");
  addModule("112", "00B011");
  addModule("2", "000311");
  mainWindow().SEGNA_CLONE("12", "4", "BLOCCATO");
  mainWindow().SEGNA_CLONE("1", "4", "BLOCCATO");
  mainWindow().SEGNA_CLONE("77", "4", "BLOCCATO");  // no such module: nothing happens
  EXPECT_EQ(scalar("SELECT group_concat(ID || ':' || ifnull(ID_clone,'') || ':' || ifnull(MODO4,''), ' ') "
                   "FROM attive"),
            "1:4:BLOCCATO 12:4:BLOCCATO 112:: 2::");

  mainWindow().CERCA_CLONI("4");
  // Clones are listed by module code from index 1, so 00F711 comes before 01A011 although its row
  // was added later. The first empty entry ends the list.
  EXPECT_EQ(ELENCO_CLONI(1), "00F711");
  EXPECT_EQ(ELENCO_CLONI(2), "01A011");
  EXPECT_EQ(ELENCO_CLONI(3), "");

  mainWindow().CERCA_CLONI("9");
  // A search that finds nothing still rebuilds the list to its usual bound of 50, with the two
  // clones of the previous search gone.
  EXPECT_EQ(ELENCO_CLONI.UBound(), 50);
  for (int i = 0; i <= 50; ++i) EXPECT_EQ(ELENCO_CLONI(i), "") << i;
}

TEST(Clones, MoreClonesThanTheListWasMadeForAreAllListed) {
  newProject();
  connection().BeginTrans();
  // The code is the counter padded to four digits followed by 11, so module 60 becomes 006011.
  // Sixty clones go past the usual bound of 50, and the list has to grow.
  for (int i = 1; i <= 60; ++i) addModule(QString::number(i), QString("%1").arg(i, 4, 10, QChar('0')) + "11", "7");
  connection().CommitTrans();
  mainWindow().CERCA_CLONI("7");
  EXPECT_EQ(ELENCO_CLONI(60), "006011");
  EXPECT_EQ(ELENCO_CLONI(61), "");
}

TEST(Clones, ZoneKeyWithApostropheMatchesOnlyItself) {
  newProject();
  addModule("1", "000111", "3'");
  addModule("2", "000211", "3");
  // The apostrophes in the zone key and the mark must be stored as plain characters and not end
  // the SQL text.
  mainWindow().SEGNA_CLONE("2", "1'2", "BLOCC'ATO");
  EXPECT_EQ(scalar("SELECT ID_clone || MODO4 FROM attive WHERE ID = 2"), "1'2BLOCC'ATO");
  mainWindow().CERCA_CLONI("3'");
  EXPECT_EQ(ELENCO_CLONI(1), "000111");
  EXPECT_EQ(ELENCO_CLONI(2), "");
}
