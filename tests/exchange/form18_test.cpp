// The report window inside the real main window on a real project: the
// three reports laid out in captioned groups, the page cuts and the paging,
// and closing it.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QFontDatabase>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include "exchange/form18.h"
#include "exchange/report_made.h"
#include "exchange/report_lists.h"
#include "fixtures/fit.h"
#include "fixtures/link_fixture.h"
#include "fixtures/ui.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shared/variabili_progetto.h"
#include "shared/variabili_links.h"
#include "shared/variabili_liste.h"
#include "shared/variabili_pagina.h"
#include "shell/form3.h"
#include "shell/mdiform1.h"

using namespace VARIABILI;
using fixtures::insertLink;
using fixtures::namePoint;

namespace {

void emptyProject(const QString& name = QStringLiteral("Casa")) {
  LINGUE::ITALIANO();
  fixtures::newProject(name);
  NOME_PROGETTO = name;
  fixtures::connection().Execute("DELETE FROM nick");
  fixtures::connection().Execute("DELETE FROM associazioni");
}

// The report window shown as the main page shows it, with report `kind`.
Form18& report(int kind) {
  Form18& r = Forms::get<Form18>();
  r.Show();
  return report_made::made(r, kind);
}

struct Group {
  QString caption;
  QStringList rows;
};

// The groups of the page shown, in order.
std::vector<Group> groups(const Form18& r) {
  std::vector<Group> out;
  for (auto [i, frame] : r.Frame1) {
    if (i == 0) continue;
    out.push_back({frame->title(), r.Text1[i]->toPlainText().split('\n')});
  }
  return out;
}

QString named(const QString& name, const QString& row) { return name.leftJustified(50, ' ') + " " + row; }

}  // namespace

TEST(Form18, LinksByCommandPoint) {
  emptyProject();
  namePoint("012001", 1, "Pulsante dell'ingresso");
  namePoint("012011", 10, "Luce sala");
  namePoint("012011", 20, "Luce scala");
  namePoint("FFFEFF", 213, "Canale gateway");
  namePoint("FFFEFF", 217, "Canale gateway");
  insertLink(1, "012011/2", "012001/1", "000100001", {{"opzione", "P"}});
  insertLink(2, "012011/12", "012001/1", "000100001", {{"opzione", "P"}});
  insertLink(3, "012011/2", "FFFEFF/213", "000100001", {{"opzione", "P"}});
  insertLink(4, "012011/12", "FFFEFF/217", "000100001", {{"opzione", "P"}});

  Form18& r = report(1);
  EXPECT_TRUE(fixtures::mainWindow().isVisible());
  EXPECT_EQ(r.Label4->text(), "Pagina   1");
  EXPECT_EQ(r.Label1->text(), "COLLEGAMENTI    ORDINATI PER COMANDO");
  EXPECT_EQ(r.Label6->text(), "Project   =  Casa");
  EXPECT_EQ(r.Label2->text(), "1");
  EXPECT_FALSE(r.Command1->isEnabled());
  EXPECT_FALSE(r.Command2->isEnabled());
  ASSERT_EQ(r.Text2->text().size(), 132);
  ASSERT_EQ(r.Text3->text().size(), 132);
  EXPECT_EQ(r.Text2->text().indexOf("T max"), 84);
  EXPECT_EQ(r.Text3->text().indexOf("Tipo"), 65);

  const auto g = groups(r);
  ASSERT_EQ(g.size(), 3u);
  // The gateway channels share a name, each with a frame of its own under
  // its whole identifier.
  EXPECT_EQ(g[0].caption, "Canale gateway  FFFEFF/213  Comanda");
  EXPECT_EQ(g[1].caption, "Canale gateway  FFFEFF/217  Comanda");
  EXPECT_EQ(g[2].caption, "Pulsante dell'ingresso  012001/1   Comanda");
  EXPECT_EQ(g[2].rows, QStringList({named("Luce sala", STAMPA_RIGA[3]), named("Luce scala", STAMPA_RIGA[4])}));
  EXPECT_TRUE(g[2].rows[0].startsWith(named("Luce sala", "012011/2  Pulsante")));
  // Frame and box grow by a row each.
  EXPECT_EQ(twips::top(r.Frame1[1]), 1650);
  EXPECT_EQ(twips::top(r.Frame1[3]), 1650 + 500 + 500);
  EXPECT_EQ(twips::height(r.Frame1[1]), 344);
  EXPECT_EQ(twips::height(r.Frame1[3]), 2 * 144 + 210);
  // The box holds its two rows of 144 twips in whole pixels.
  EXPECT_EQ(r.Text1[3]->height(), 20);
  EXPECT_TRUE(r.Text1[3]->isReadOnly());
  EXPECT_EQ(r.Label3->text(), "4");
}

TEST(Form18, LinksByUserPointCaptionTheWholeOutputNumber) {
  emptyProject();
  namePoint("012001", 1, "Pulsante");
  namePoint("012011", 10, "Luce sala");
  namePoint("012011", 20, "Luce scala");
  namePoint("0A1B04", 128, "Canale DMX");
  insertLink(1, "012011/2", "012001/1", "000100001", {{"opzione", "P"}});
  insertLink(2, "012011/12", "012001/1", "000100001", {{"opzione", "P"}});
  insertLink(3, "0A1B04/120", "012001/1", "000100001", {{"opzione", "P"}});
  insertLink(4, "0A1B04/12", "012001/1", "000100001", {{"opzione", "P"}});

  Form18& r = report(2);
  EXPECT_EQ(r.Label1->text(), "COLLEGAMENTI      ORDINATI PER UTILIZZATORE");
  QStringList captions;
  for (const Group& g : groups(r)) captions << g.caption;
  EXPECT_EQ(captions, QStringList({"  Cod. 0A1B04 Out 12  viene comandata da : ",
                                   "Canale DMX  Cod. 0A1B04 Out 120  viene comandata da : ",
                                   "Luce sala  Cod. 012011 Out 2   viene comandata da : ",
                                   "Luce scala  Cod. 012011 Out 12  viene comandata da : "}));
  EXPECT_EQ(groups(r)[2].rows, QStringList({named("Pulsante", STAMPA_RIGA[3])}));
}

TEST(Form18, ModulesAndTheirNamedPoints) {
  emptyProject();
  namePoint("000111", 9, "Luce sala");
  namePoint("000111", 10, "Luce scala");
  namePoint("000214", 9, "Abat-jour");
  Form18& r = report(5);
  EXPECT_EQ(r.Label1->text(), "MODULI  e  NOMI ASSEGNATI");
  EXPECT_EQ(r.Text2->text(), "");
  EXPECT_EQ(r.Text3->text(), QString(19, ' ') + "Num  Tipo         Modo              Nome        ");
  const auto g = groups(r);
  ASSERT_EQ(g.size(), 2u);
  EXPECT_EQ(g[0].caption, "Modulo   000111    ");
  EXPECT_EQ(g[1].caption, "Modulo   000214    ");
  EXPECT_EQ(g[0].rows, QStringList({STAMPA_RIGA[1], STAMPA_RIGA[2]}));
  EXPECT_EQ(twips::top(r.Frame1[1]), 1630);
  EXPECT_EQ(twips::height(r.Frame1[1]), 2 * 210 + 210);
  EXPECT_EQ(twips::height(r.Text1[1]), 2 * 210);
  // A module with one named point keeps the template frame; its box holds
  // its one row of 210 twips whole.
  EXPECT_EQ(twips::top(r.Frame1[2]), 7 * 210 + 1000);  // lines 1, 2 + 2, 3 + 2
  EXPECT_EQ(twips::height(r.Frame1[2]), 435);
  EXPECT_EQ(twips::height(r.Text1[2]), 210);
}

// Groups of one row and of several in every report, and link rows that
// carry every mark ("Tempi NON RETRIG.", "Imposta un valore", "Eseguito a
// condizione .. "): no row loses a line or a character on the page.
TEST(Form18, EveryRowOfEveryGroupShowsWhole) {
  emptyProject();
  namePoint("012001", 1, "Pulsante ingresso");
  namePoint("012001", 2, "Pulsante cucina");
  namePoint("012011", 9, "Luce ingresso");
  namePoint("012011", 10, "Luce sala");
  namePoint("0A1B04", 128, "Striscia DMX terrazzo");
  insertLink(1, "012011/1", "012001/1", "000100001", {{"opzione", "P"}});
  insertLink(2, "012011/2", "012001/1", "000100001", {{"opzione", "P"}});
  // Every mark: character 2 of the mode "1", character 7 "0", a condition.
  insertLink(3, "0A1B04/120", "012001/2", "010001001", {{"opzione", "T"}, {"Solo_se", "00000001"}});

  for (int kind : {1, 2, 5}) {
    SCOPED_TRACE(kind);
    Form18& r = report(kind);
    QStringList rows;
    for (int64_t k = 1; k <= NUM_RIGHE_ELENCO; ++k) rows << STAMPA_RIGA[k];
    QStringList shown;
    for (auto [i, frame] : r.Frame1) {
      if (i == 0) continue;
      SCOPED_TRACE(frame->title().toStdString());
      QTextEdit* box = r.Text1[i];
      EXPECT_TRUE(frame->geometry().contains(QRect(frame->mapTo(&r, box->geometry().topLeft()), box->size())));
      EXPECT_TRUE(r.rect().contains(frame->geometry()));
      // Nothing of the rows lies outside the box: no line reaches below it,
      // no character right of it, not even by a part of a pixel.
      const QSize inside = box->viewport()->size();
      for (QTextBlock b = box->document()->begin(); b.isValid(); b = b.next()) {
        const QPointF at = box->document()->documentLayout()->blockBoundingRect(b).topLeft();
        const QTextLine line = b.layout()->lineAt(0);
        EXPECT_GE(at.y() + line.y(), 0) << b.text().toStdString();
        EXPECT_LE(at.y() + line.y() + line.height(), inside.height() + 0.01) << b.text().toStdString();
        EXPECT_LE(at.x() + line.x() + line.naturalTextWidth(), inside.width() + 0.01) << b.text().toStdString();
      }
      EXPECT_EQ(box->verticalScrollBar()->maximum(), 0);
      EXPECT_EQ(box->horizontalScrollBar()->maximum(), 0);
      for (const QString& row : box->toPlainText().split('\n')) shown << row;
    }
    ASSERT_EQ(shown.size(), rows.size());
    for (int k = 0; k < rows.size(); ++k) EXPECT_TRUE(shown[k].endsWith(rows[k])) << shown[k].toStdString();
  }
}

// Every group's frame reaches at least the bottom of its rows box, so no
// row is cut below the frame: a module with one named point (its row of 210
// twips makes the box taller than the template's 144) and a command point
// with many links (its box grows a row at a time). With the platform's
// fixed font, which the window sizes to the rows' pitch, and with one whose
// lines are taller than the pitch, as a platform without small sizes of its
// fixed font draws them: the boxes grow to their last line, and the frames
// with them.
TEST(Form18, EveryGroupsFrameReachesBelowItsRows) {
  emptyProject();
  namePoint("012001", 1, "Pulsante ingresso");
  namePoint("000214", 9, "Abat-jour");
  const QString receivers[] = {"012011", "012111", "012211"};
  for (int n = 1; n <= 40; ++n)
    insertLink(n, receivers[(n - 1) / 16] + "/" + QString::number((n - 1) % 16 + 1), "012001/1", "000100001",
               {{"opzione", "P"}});
  struct Case {
    int kind;
    QString group;
    int rows;
  };
  QFont tall = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  tall.setPixelSize(24);
  for (const bool tallLines : {false, true}) {
    SCOPED_TRACE(tallLines ? "lines taller than the pitch" : "the platform's fixed font");
    for (const Case& c : {Case{5, "Modulo   000214    ", 1}, Case{1, "Pulsante ingresso  012001/1   Comanda", 40}}) {
      SCOPED_TRACE(c.group.toStdString());
      Form18& r = Forms::get<Form18>();
      r.Show();
      if (tallLines) r.Text1[0]->setFont(tall);
      report_made::made(r, c.kind);
      int found = 0;
      for (auto [i, frame] : r.Frame1) {
        if (i == 0) continue;
        const QTextEdit* box = r.Text1[i];
        SCOPED_TRACE(frame->title().toStdString());
        if (frame->title() == c.group) {
          ++found;
          EXPECT_EQ(box->toPlainText().split('\n').size(), c.rows);
        }
        EXPECT_GE(twips::height(frame), twips::top(box) + twips::height(box));
        EXPECT_GE(frame->height(), box->geometry().bottom() + 1);
      }
      EXPECT_EQ(found, 1);
    }
  }
}

// The page of a report with rows longer than the layout's boxes is wider,
// and the main window's view scrolls across it to the rows' ends. The rows
// can be selected with the keyboard too.
TEST(Form18, LongRowsAreReachedAndSelected) {
  emptyProject();
  namePoint("012001", 1, "Pulsante ingresso");
  namePoint("012011", 9, "Luce ingresso");
  insertLink(1, "012011/1", "012001/1", "010001001", {{"opzione", "P"}, {"Solo_se", "00000001"}});
  Form18& r = report(1);
  const QString row = r.Text1[1]->toPlainText();
  ASSERT_TRUE(row.endsWith("Tempi NON RETRIG. Imposta un valore   Eseguito a condizione .. ")) << row.toStdString();
  EXPECT_GT(twips::width(&r), Form18::kLarghezzaPagina);
  EXPECT_EQ(twips::width(r.Frame1[1]) - twips::width(r.Text1[1]), 11256 - 10992);

  auto* view = fixtures::mainWindow().findChild<QScrollArea*>("childArea");
  ASSERT_NE(view, nullptr);
  view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->maximum());
  QTest::qWait(20);
  const QPoint end = r.Text1[1]->mapTo(view->viewport(), QPoint(r.Text1[1]->width() - 1, 0));
  EXPECT_TRUE(view->viewport()->rect().contains(end)) << end.x() << " " << view->viewport()->width();

  // Another report in place is as wide as its own rows need.
  report_made::made(r, 5);
  EXPECT_EQ(twips::width(&r), Form18::kLarghezzaPagina);
  EXPECT_EQ(twips::width(r.Text1[1]), 10992);

  report_made::made(r, 2);
  QTextEdit* box = r.Text1[1];
  QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, QPoint(1, 2));
  QTest::keyClick(box, Qt::Key_End, Qt::ShiftModifier);
  EXPECT_EQ(box->textCursor().selectedText(), box->toPlainText());
  EXPECT_TRUE(box->isReadOnly());
  QTest::keyClicks(box, "x");
  EXPECT_FALSE(box->toPlainText().contains('x'));
}

TEST(Form18, PagesOfALinkReport) {
  emptyProject();
  namePoint("012001", 1, "Pulsante generale");
  for (int i = 1; i <= 100; ++i) insertLink(i, "0A1411/" + QString::number(i), "012001/1", "000100001", {{"opzione", "P"}});

  Form18& r = report(1);
  auto g = groups(r);
  ASSERT_EQ(g.size(), 1u);
  EXPECT_EQ(g[0].rows.size(), 96);
  EXPECT_EQ(r.Label3->text(), "96");
  EXPECT_TRUE(r.Command2->isEnabled());
  EXPECT_EQ(FINE_ELENCO, "");

  fixtures::click(r.Command2);
  EXPECT_EQ(r.Label4->text(), "Pagina  2");
  EXPECT_EQ(r.Label2->text(), "97");
  EXPECT_EQ(r.Label3->text(), "100");
  g = groups(r);
  ASSERT_EQ(g.size(), 1u);
  EXPECT_EQ(g[0].caption, "Pulsante generale  012001/1   Comanda");
  EXPECT_EQ(g[0].rows, QStringList({named("", STAMPA_RIGA[97]), named("", STAMPA_RIGA[98]),
                                    named("", STAMPA_RIGA[99]), named("", STAMPA_RIGA[100])}));
  EXPECT_FALSE(r.Command2->isEnabled());
  EXPECT_TRUE(r.Command1->isEnabled());
  EXPECT_EQ(FINE_ELENCO, "TUTTO");

  fixtures::click(r.Command1);
  EXPECT_EQ(r.Label4->text(), "Pagina  1");
  EXPECT_FALSE(r.Command1->isEnabled());
  EXPECT_EQ(groups(r)[0].rows.size(), 96);
  // Previous on page 1 stays there.
  r.Command1_Click();
  EXPECT_EQ(r.Label4->text(), "Pagina  1");
  EXPECT_EQ(r.Label2->text(), "1");
}

// The first and last row numbers of a page are the paging's bookkeeping:
// the header shows nothing in the strip at its left edge, beside the title
// and the project line, on a first page, a later page and a last page, of
// a link report and of the modules report.
TEST(Form18, TheHeaderShowsNoRowNumbersAtItsLeftEdge) {
  emptyProject();
  namePoint("012001", 1, "Pulsante generale");
  for (int i = 1; i <= 100; ++i) insertLink(i, "0A1411/" + QString::number(i), "012001/1", "000100001", {{"opzione", "P"}});
  for (const char* code : {"000111", "000211", "000311", "000411"})
    for (int p = 1; p <= 20; ++p) namePoint(code, p, QString("Punto %1").arg(p));
  for (int kind : {1, 5}) {
    Form18& r = report(kind);
    for (bool later : {false, true}) {
      SCOPED_TRACE(testing::Message() << "report " << kind << (later ? ", page 2" : ", page 1"));
      if (later) {
        ASSERT_TRUE(r.Command2->isEnabled());
        fixtures::click(r.Command2);
      }
      ASSERT_FALSE(r.Label3->text().isEmpty());  // the numbers are kept
      EXPECT_FALSE(r.Label2->isVisible());
      EXPECT_FALSE(r.Label3->isVisible());
      // The strip from the header's left edge to the title and the project
      // line, down to the heading lines: white page only.
      const QRect header = fit::onWindow(r.Frame3);
      const int right = std::min(fit::onWindow(r.Label1).left(), fit::onWindow(r.Label6).left());
      const QRect strip(header.left(), header.top(), right - header.left(), fit::onWindow(r.Text2).top() - header.top());
      ASSERT_GT(strip.width(), 20);
      const QImage seen = r.grab(strip).toImage();
      int ink = 0;
      for (int y = 0; y < seen.height(); ++y)
        for (int x = 0; x < seen.width(); ++x) ink += seen.pixelColor(x, y) != Qt::white;
      EXPECT_EQ(ink, 0);
    }
  }
}

TEST(Form18, ModulesReportCutAtSixtyFiveLines) {
  emptyProject();
  // Each module: 3 lines for its first point, 1 for each of the 19 others.
  for (const char* code : {"000111", "000211", "000311"})
    for (int p = 1; p <= 20; ++p) namePoint(code, p, QString("%1 punto %2").arg(code).arg(p));
  Form18& r = report(5);
  EXPECT_EQ(r.Label3->text(), "59");
  auto g = groups(r);
  ASSERT_EQ(g.size(), 3u);
  EXPECT_EQ(g[2].rows.size(), 19);
  fixtures::click(r.Command2);
  g = groups(r);
  ASSERT_EQ(g.size(), 1u);
  EXPECT_EQ(g[0].caption, "Modulo   000311    ");
  EXPECT_EQ(g[0].rows.size(), 1);
  EXPECT_EQ(twips::top(r.Frame1[1]), 1630);
}

TEST(Form18, AnEmptyListShowsTheHeaderOnly) {
  emptyProject();
  Form18& r = report(1);
  EXPECT_TRUE(groups(r).empty());
  EXPECT_EQ(FINE_ELENCO, "TUTTO");
  EXPECT_TRUE(r.Frame3->isVisible());
  EXPECT_FALSE(r.Frame1[0]->isVisible());
  // Another report in place: page 1 of the new list.
  namePoint("000111", 9, "Luce");
  report_made::made(r, 5);
  EXPECT_EQ(groups(r).size(), 1u);
  EXPECT_EQ(r.Label4->text(), "Pagina   1");
}

TEST(Form18, ExitAndTheMainWindowsCloseBoxLeaveNoMainWindow) {
  emptyProject();
  Form18& r = report(1);
  ASSERT_TRUE(fixtures::mainWindow().isVisible());
  fixtures::click(r.Command4);
  EXPECT_FALSE(Forms::isLoaded<Form18>());
  EXPECT_FALSE(fixtures::mainWindow().isVisible());

  // With the main page loaded, the main window's close box closes the
  // report and hides the main window, which stays loaded.
  Forms::get<Form3>().Show();
  report(2);
  EXPECT_TRUE(fixtures::mainWindow().isVisible());
  fixtures::mainWindow().close();
  EXPECT_FALSE(Forms::isLoaded<Form18>());
  EXPECT_TRUE(Forms::isLoaded<MDIForm1>());
  EXPECT_FALSE(fixtures::mainWindow().isVisible());

  // Any unload of the report hides the main window too.
  report(5).Unload();
  EXPECT_FALSE(fixtures::mainWindow().isVisible());
}
