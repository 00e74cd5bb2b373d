// Pictures of the report window on page 1 of each report kind, and of the
// pages it prints (the PDF turned into PNG pictures by pdftoppm), saved
// under screenshots/ in the build folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>

#include "exchange/form18.h"
#include "exchange/report_made.h"
#include "fixtures/link_fixture.h"
#include "fixtures/screenshots.h"
#include "fixtures/ui.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shared/variabili_progetto.h"
#include "system/printing.h"

using namespace VARIABILI;

namespace {

// A small installation: a few modules with named points and the links
// between them, a gateway channel, a DMX channel and an output of the new
// generation among them.
Form18& installation() {
  LINGUE::ITALIANO();
  fixtures::newProject("Villa Rossi");
  NOME_PROGETTO = "Villa Rossi";
  // Both tables are emptied first, so the reports show only the points and links stored below.
  fixtures::connection().Execute("DELETE FROM nick");
  fixtures::connection().Execute("DELETE FROM associazioni");
  struct Point {
    const char* module;
    int point;
    const char* name;
    const char* kind;
  };
  // An output's point number is its output number plus 8: the link to 012011/12 further down finds
  // its name at point 20, "Luce scala".
  const Point points[] = {
      {"012001", 1, "Pulsante ingresso", "INPUT"}, {"012001", 2, "Pulsante cucina", "INPUT"},
      {"012001", 3, "Pulsante scala", "INPUT"},    {"012011", 9, "Luce ingresso", "RELE"},
      {"012011", 10, "Luce sala", "RELE"},         {"012011", 11, "Luce cucina", "RELE"},
      {"012011", 20, "Luce scala", "RELE"},        {"0A1B04", 128, "Striscia DMX terrazzo", "DMX"},
      {"FFFEFF", 213, "Scenario sera", ""},        {"5E5E70", 9, "Luce camera", "RELE"},
  };
  for (const Point& p : points) {
    const int64_t id = fixtures::namePoint(p.module, p.point, p.name);
    // Points above 8 are numbered from 1 again, so 9 becomes 1 and 128 becomes 120, while 1 to 8
    // keep their number. The row is found by the id that namePoint returned.
    fixtures::connection().Execute("UPDATE nick SET tipologia = ?1, numero_filo = ?2, Ing = ?3 WHERE ID = ?4",
                                   {p.kind, QString::number(p.point > 8 ? p.point - 8 : p.point),
                                    QString(p.kind) == "INPUT" ? "P" : "", id});
  }
  int id = 0;
  // The counter is captured by reference, so the links get the ids 1, 2, 3 and on in the order of
  // the calls.
  const auto link = [&id](const char* rx, const char* tx, const char* modo, fixtures::Values more) {
    fixtures::insertLink(++id, rx, tx, modo, more);
  };
  link("012011/1", "012001/1", "000100001", {{"opzione", "P"}});
  link("012011/2", "012001/1", "000000001", {{"opzione", "P"}, {"tempo_on1", "0"}, {"tempo_on2", "90"}});
  link("012011/3", "012001/2", "000001011", {{"opzione", "t"}});
  link("012011/12", "012001/3", "000100001", {{"opzione", "T"}, {"tempo_off1", "1"}, {"tempo_off2", "44"}});
  // Character 2 of the mode is "1", character 7 is "0" and a condition is set: the row with every
  // mark, the longest kind.
  link("0A1B04/120", "012001/2", "010000001", {{"opzione", "P"}, {"Solo_se", "00000001"}});
  // This and the next link give outputs 2 and 12 a second command point, so their groups in the
  // report by user have two rows.
  link("012011/2", "FFFEFF/213", "000100001", {{"opzione", "E"}});
  link("012011/12", "FFFEFF/213", "000100001", {{"opzione", "E"}});
  // A new-generation output: its times count tenths first.
  fixtures::connection().Execute("UPDATE nick SET Ris = 'N' WHERE codice = '5E5E70'");
  // With the mark "N" the pair 1, 34 reads 60.5 s; in an older module it would read 290 s.
  link("5E5E70/1", "012001/3", "000100001", {{"opzione", "P"}, {"tempo_on1", "1"}, {"tempo_on2", "34"}});
  Form18& r = Forms::get<Form18>();
  r.Show();
  return r;
}

}  // namespace

TEST(Screenshots, ReportByCommandPoint) {
  Form18& r = installation();
  report_made::made(r, 1);
  fixtures::savePicture(r, "report_by_command.png");
}

TEST(Screenshots, ReportByUserPoint) {
  Form18& r = installation();
  report_made::made(r, 2);
  fixtures::savePicture(r, "report_by_user.png");
}

TEST(Screenshots, ReportOfModules) {
  Form18& r = installation();
  report_made::made(r, 5);
  fixtures::savePicture(r, "report_modules.png");
}

TEST(Screenshots, PrintedReportPages) {
  Form18& r = installation();
  report_made::made(r, 2);
  const QString dir = QDir::currentPath() + "/screenshots";
  QDir().mkpath(dir);
  const QString pdf = dir + "/report_printed.pdf";
  // A PDF left by an earlier run must not pass for this print.
  QFile::remove(pdf);
  printing::printToPdfFile(pdf);
  report_made::printed(r);
  // A failed print reports itself in a dialog, so the test stops here before converting anything.
  ASSERT_TRUE(dialogs::shown().empty());
  QProcess p;
  p.start("pdftoppm", {"-png", "-r", "110", pdf, dir + "/report_printed_page"});
  ASSERT_TRUE(p.waitForFinished(30000));
  EXPECT_EQ(p.exitCode(), 0);
  // pdftoppm pads page numbers to the width of the last one, so the name ends in "-1" only while
  // the report has fewer than ten pages.
  EXPECT_TRUE(QFile::exists(dir + "/report_printed_page-1.png"));
  QFile::remove(pdf);
}
