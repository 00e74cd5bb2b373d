// Printing the report window through the printer layer's test settings: a
// PDF file of the test's choosing (its pages counted by pdfinfo, what each
// page shows read from the page images the layer kept), a file that cannot
// be written, and a system without printers. No test reaches a printer.
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include "exchange/form18.h"
#include "fixtures/link_fixture.h"
#include "fixtures/ui.h"
#include "platform/printing.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shared/variabili_progetto.h"
#include "shared/variabili_liste.h"

using namespace VARIABILI;

namespace {

// A link report of two pages: one command point driving 100 outputs.
Form18& twoPages() {
  LINGUE::ITALIANO();
  fixtures::newProject("Casa");
  NOME_PROGETTO = "Casa";
  fixtures::connection().Execute("DELETE FROM associazioni");
  fixtures::namePoint("012001", 1, "Pulsante generale");
  for (int i = 1; i <= 100; ++i)
    fixtures::insertLink(i, "0A1411/" + QString::number(i), "012001/1", "000100001", {{"opzione", "P"}});
  Form18& r = Forms::get<Form18>();
  r.Show();
  r.STAMPA_1();
  return r;
}

int pdfPages(const QString& file) {
  QProcess p;
  p.start("pdfinfo", {file});
  if (!p.waitForFinished(20000)) return -1;
  for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split('\n'))
    if (line.startsWith("Pages:")) return line.mid(6).trimmed().toInt();
  return -1;
}

// The place of `w` in the report's image.
QRect placeOf(const QWidget* w, const Form18& r) { return QRect(w->mapTo(&r, QPoint(0, 0)), w->size()); }

// Whether `place` in `image` shows one colour only: the background, no
// control, no text.
bool plain(const QImage& image, const QRect& place) {
  const QRgb first = image.pixel(place.topLeft());
  for (int y = place.top(); y <= place.bottom(); ++y)
    for (int x = place.left(); x <= place.right(); ++x)
      if (image.pixel(x, y) != first) return false;
  return true;
}

std::vector<QWidget*> hiddenWhilePrinting(const Form18& r) {
  return {r.Command1, r.Command2, r.Command3, r.Command4, r.Label2, r.Label3};
}

}  // namespace

TEST(Form18Print, EveryPageIntoThePdfWithoutTheControls) {
  Form18& r = twoPages();
  QTemporaryDir dir;
  const QString pdf = dir.filePath("report.pdf");
  printing::printToPdfFile(pdf);
  fixtures::click(r.Command3);

  EXPECT_TRUE(dialogs::shown().empty());
  EXPECT_EQ(pdfPages(pdf), 2);
  ASSERT_EQ(printing::printedPages().size(), 2u);
  for (const QImage& page : printing::printedPages()) {
    for (QWidget* w : hiddenWhilePrinting(r))
      EXPECT_TRUE(plain(page, placeOf(w, r))) << w->objectName().toStdString();
    for (QWidget* w : {static_cast<QWidget*>(r.Label1), static_cast<QWidget*>(r.Label4)})
      EXPECT_FALSE(plain(page, placeOf(w, r))) << w->objectName().toStdString();
  }
  // The second page shows its own rows: the place of the first group's
  // fourth row is empty on it.
  EXPECT_NE(printing::printedPages()[0], printing::printedPages()[1]);

  for (QWidget* w : hiddenWhilePrinting(r)) EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
  EXPECT_EQ(r.Label4->text(), "Pagina  2");
  EXPECT_TRUE(r.Command1->isEnabled());
  EXPECT_FALSE(r.Command2->isEnabled());
}

TEST(Form18Print, AnEmptyReportPrintsOnePage) {
  LINGUE::ITALIANO();
  fixtures::newProject("Vuoto");
  fixtures::connection().Execute("DELETE FROM associazioni");
  Form18& r = Forms::get<Form18>();
  r.Show();
  r.STAMPA_2();
  QTemporaryDir dir;
  printing::printToPdfFile(dir.filePath("vuoto.pdf"));
  fixtures::click(r.Command3);
  EXPECT_EQ(printing::printedPages().size(), 1u);
  EXPECT_EQ(pdfPages(dir.filePath("vuoto.pdf")), 1);
  EXPECT_TRUE(r.Command1->isEnabled());
}

TEST(Form18Print, AFileThatCannotBeWrittenIsReportedOnce) {
  Form18& r = twoPages();
  QTemporaryDir dir;
  const QString pdf = dir.filePath("manca/report.pdf");
  printing::printToPdfFile(pdf);
  fixtures::click(r.Command3);
  ASSERT_EQ(dialogs::shown().size(), 1u);
  const QString message = dialogs::shown()[0].prompt;
  EXPECT_TRUE(message.startsWith("Il report non è stato stampato.\r\n\r\n(")) << message.toStdString();
  EXPECT_TRUE(message.contains(pdf)) << message.toStdString();
  EXPECT_TRUE(printing::printedPages().empty());
  for (QWidget* w : hiddenWhilePrinting(r)) EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
  EXPECT_EQ(r.Label4->text(), "Pagina  2");
}

TEST(Form18Print, WithoutAPrinterNothingChanges) {
  Form18& r = twoPages();
  fixtures::click(r.Command2);
  printing::simulateNoPrinter(true);
  const QString shownRows = r.Text1[1]->toPlainText();
  fixtures::click(r.Command3);
  ASSERT_EQ(dialogs::shown().size(), 1u);
  EXPECT_EQ(dialogs::shown()[0].prompt, "Nessuna stampante predefinita: il report non è stato stampato.");
  EXPECT_TRUE(printing::printedPages().empty());
  EXPECT_EQ(r.Label4->text(), "Pagina  2");
  EXPECT_EQ(r.Text1[1]->toPlainText(), shownRows);
  for (QWidget* w : hiddenWhilePrinting(r)) EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
}
