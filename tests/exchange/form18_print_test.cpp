// Printing the report window through the printer layer's test setting: a
// PDF file of the test's choosing, written anew by each print job as a
// printer to file does. What each page holds is read back from the file
// (pdfinfo, pdftotext of poppler-utils); a file that cannot be written and a
// system without printers. No test reaches a printer.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QProcess>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <set>

#include "exchange/form18.h"
#include "exchange/report_made.h"
#include "fixtures/link_fixture.h"
#include "fixtures/module_record_builder.h"
#include "fixtures/ui.h"
#include "projectdb/database.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shared/variabili_liste.h"
#include "shared/variabili_progetto.h"
#include "shared/variabili_records.h"
#include "shell/mdiform1.h"
#include "system/printing.h"

using namespace VARIABILI;

namespace {

// An installation whose three reports take several pages: one command
// point drives 100 outputs, some links with every mark of a long row; 25
// modules have one named point each (groups of one row).
void installation() {
  LINGUE::ITALIANO();
  fixtures::newProject("Casa");
  NOME_PROGETTO = "Casa";
  fixtures::connection().Execute("DELETE FROM nick");
  fixtures::connection().Execute("DELETE FROM associazioni");
  fixtures::namePoint("012001", 1, "Pulsante generale");
  for (int i = 1; i <= 25; ++i)
    fixtures::namePoint(QString("0A14%1").arg(i, 2, 10, QChar('0')), 9, QString("Luce numero %1").arg(i));
  for (int i = 1; i <= 100; ++i) {
    const bool lunga = i % 7 == 0;
    fixtures::insertLink(i, "0A1411/" + QString::number(i), "012001/1", lunga ? "010001001" : "000100001",
                         {{"opzione", "P"}, {"Solo_se", lunga ? "00000001" : ""}});
  }
}

Form18& report(int kind) {
  Form18& r = Forms::get<Form18>();
  r.Show();
  return report_made::made(r, kind);
}

// The rows of every page of the report, from page 1 to the last, as the
// window shows them; the window is back on page 1 afterwards.
std::vector<QStringList> pagesShown(Form18& r) {
  std::vector<QStringList> pages;
  for (;;) {
    QStringList rows;
    for (auto [i, box] : r.Text1)
      if (i > 0) rows << box->toPlainText().split('\n');
    pages.push_back(rows);
    if (!r.Command2->isEnabled()) break;
    fixtures::click(r.Command2);
  }
  while (r.Command1->isEnabled()) fixtures::click(r.Command1);
  return pages;
}

QString run(const QString& program, const QStringList& args) {
  QProcess p;
  p.start(program, args);
  if (!p.waitForFinished(30000)) return QString();
  return QString::fromUtf8(p.readAllStandardOutput());
}

int pdfPages(const QString& file) {
  for (const QString& line : run("pdfinfo", {file}).split('\n'))
    if (line.startsWith("Pages:")) return line.mid(6).trimmed().toInt();
  return -1;
}

// The lines of text of page `page` of the PDF, laid out as printed, with
// every run of blanks made one.
QStringList pdfLines(const QString& file, int page) {
  const QString n = QString::number(page);
  QStringList lines;
  for (const QString& line : run("pdftotext", {"-layout", "-f", n, "-l", n, file, "-"}).split('\n'))
    lines << line.simplified();
  return lines;
}

// The images of a PDF file: one line per image drawn, its page and its
// object in the file (an image drawn again is the same object).
struct PdfImage {
  int page;
  int object;
};
std::vector<PdfImage> pdfImages(const QString& file) {
  std::vector<PdfImage> images;
  for (const QString& line : run("pdfimages", {"-list", file}).split('\n')) {
    const QStringList f = line.simplified().split(' ');
    if (f.size() > 10 && f[2] == "image") images.push_back({f[0].toInt(), f[10].toInt()});
  }
  return images;
}

}  // namespace

// Each report as one print job: one page in the file per page of the
// report, every row of each page there as text, whole (the long rows' last
// marks included), and the page label, not the buttons.
TEST(Form18Print, EveryPageAsTextInOneJob) {
  installation();
  for (int kind : {1, 2, 5}) {
    SCOPED_TRACE(kind);
    Form18& r = report(kind);
    const std::vector<QStringList> pages = pagesShown(r);
    ASSERT_GE(pages.size(), 2u);
    // Counted as the report was made, for the print to say how far it is.
    EXPECT_EQ(r.pagine(), int64_t(pages.size()));
    QTemporaryDir dir;
    const QString pdf = dir.filePath("report.pdf");
    printing::printToPdfFile(pdf);
    report_made::printed(r);
    EXPECT_TRUE(dialogs::shown().empty());
    ASSERT_EQ(pdfPages(pdf), int(pages.size()));
    for (size_t p = 0; p < pages.size(); ++p) {
      SCOPED_TRACE(p + 1);
      const QStringList lines = pdfLines(pdf, int(p) + 1);
      for (const QString& row : pages[p])
        EXPECT_TRUE(lines.contains(row.simplified())) << row.toStdString();
      const QString all = lines.join('\n');
      EXPECT_TRUE(all.contains("Pagina " + QString::number(p + 1))) << all.toStdString();
      EXPECT_FALSE(all.contains("STAMPA"));
      EXPECT_FALSE(all.contains("EXIT"));
    }
    if (kind != 5) EXPECT_TRUE(pages[0].join('\n').contains("Eseguito a condizione .."));
    // The window shows the last page, with its controls back and its row
    // numbers still not shown.
    EXPECT_EQ(r.Label4->text(), "Pagina  " + QString::number(pages.size()));
    for (QWidget* w : {r.Command1, r.Command2, r.Command3, r.Command4}) EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(r.Label2->isVisible());
    EXPECT_FALSE(r.Label3->isVisible());
    EXPECT_TRUE(r.Command1->isEnabled());
    EXPECT_FALSE(r.Command2->isEnabled());
  }
}

// Every frame of a report on paper is one picture, and the file holds the
// picture of frames alike once, however many pages show them: the pieces
// the platform draws a frame's border with went into the file as images of
// their own, nine for every frame of every page (a report of 276 pages
// was a file of 90 MB, minutes to make).
TEST(Form18Print, FramesAlikeAreOnePictureInTheFile) {
  installation();
  for (int kind : {2, 5}) {
    SCOPED_TRACE(kind);
    Form18& r = report(kind);
    std::vector<int> frames;  // on each page
    std::set<std::pair<int, int>> sizes;
    for (;;) {
      int n = 0;
      for (auto [i, frame] : r.Frame1) {
        if (i == 0) continue;
        ++n;
        sizes.insert({frame->width(), frame->height()});
      }
      frames.push_back(n);
      if (!r.Command2->isEnabled()) break;
      fixtures::click(r.Command2);
    }
    while (r.Command1->isEnabled()) fixtures::click(r.Command1);
    ASSERT_GE(frames.size(), 2u);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("report.pdf");
    printing::printToPdfFile(pdf);
    report_made::printed(r);
    ASSERT_EQ(pdfPages(pdf), int(frames.size()));
    const std::vector<PdfImage> images = pdfImages(pdf);
    std::set<int> objects;
    std::vector<int> onPage(frames.size() + 1);
    for (const PdfImage& image : images) {
      objects.insert(image.object);
      if (image.page >= 1 && size_t(image.page) <= frames.size()) ++onPage[size_t(image.page)];
    }
    for (size_t p = 0; p < frames.size(); ++p) EXPECT_EQ(onPage[p + 1], frames[p]) << "page " << p + 1;
    EXPECT_LE(objects.size(), sizes.size());
  }
}

// A link into an output of the new generation and one into an older output,
// both stored with the pair 1, 34 (what the path wizard stores for 60 s),
// side by side: on screen and on paper the first reads 60.5 s, in its
// module's extended base, as the service window reads it; the second 290 s.
// The columns after the times stay aligned.
TEST(Form18Print, EachTimeInTheBaseOfItsModule) {
  LINGUE::ITALIANO();
  fixtures::newProject("Casa");
  NOME_PROGETTO = "Casa";
  fixtures::connection().Execute("DELETE FROM associazioni");
  // Stored by the program's own save: the new module's points marked "N".
  const std::tuple<QString, QString, bool> modules[] = {
      {"5E5E70", "Camera", true}, {"012011", "Cucina", false}, {"2B2A11", "Tasto", false}};
  for (const auto& [code, prefix, nuovo] : modules) {
    record_builder::newModule(code, 32, prefix);
    for (int p = 1; p <= 32; ++p) PUNTI_RIS[p] = nuovo ? "N" : "";
    fixtures::mainWindow().AGGIUNGI_MODIFICA_MODULO(code, "");
  }
  const fixtures::Values sixty{{"opzione", "P"}, {"tempo_on1", "1"}, {"tempo_on2", "34"}};
  fixtures::insertLink(1, "5E5E70/1", "2B2A11/1", "000100001", sixty);
  fixtures::insertLink(2, "012011/1", "2B2A11/1", "000100001", sixty);

  Form18& r = report(1);
  ASSERT_EQ(r.Frame1[1]->title(), "Tasto 1  2B2A11/1   Comanda");
  const QStringList rows = r.Text1[1]->toPlainText().split('\n');
  ASSERT_EQ(rows.size(), 2);
  const QString tail = " --------- --------- SI Tempi NON RETRIG.";
  const QStringList expected{"Camera 9 5E5E70/1 Pulsante Solo ON 00h01'00,5\"" + tail,
                             "Cucina 9 012011/1 Pulsante Solo ON 00h04'50\"" + tail};
  EXPECT_EQ(rows[0].simplified(), expected[0]);
  EXPECT_EQ(rows[1].simplified(), expected[1]);
  EXPECT_EQ(rows[0].indexOf("---------"), rows[1].indexOf("---------"));

  QTemporaryDir dir;
  const QString pdf = dir.filePath("tempi.pdf");
  printing::printToPdfFile(pdf);
  report_made::printed(r);
  ASSERT_EQ(pdfPages(pdf), 1);
  const QStringList lines = pdfLines(pdf, 1);
  for (const QString& row : expected)
    EXPECT_TRUE(lines.contains(row)) << row.toStdString() << "\n" << lines.join('\n').toStdString();
}

TEST(Form18Print, AnEmptyReportPrintsOnePage) {
  LINGUE::ITALIANO();
  fixtures::newProject("Vuoto");
  fixtures::connection().Execute("DELETE FROM associazioni");
  Form18& r = report(2);
  QTemporaryDir dir;
  printing::printToPdfFile(dir.filePath("vuoto.pdf"));
  report_made::printed(r);
  EXPECT_EQ(pdfPages(dir.filePath("vuoto.pdf")), 1);
  EXPECT_TRUE(pdfLines(dir.filePath("vuoto.pdf"), 1).contains("COLLEGAMENTI ORDINATI PER UTILIZZATORE"));
  EXPECT_TRUE(r.Command1->isEnabled());
}

TEST(Form18Print, AFileThatCannotBeWrittenIsReportedOnce) {
  installation();
  Form18& r = report(1);
  QTemporaryDir dir;
  const QString pdf = dir.filePath("manca/report.pdf");
  printing::printToPdfFile(pdf);
  report_made::printed(r);
  ASSERT_EQ(dialogs::shown().size(), 1u);
  const QString message = dialogs::shown()[0].prompt;
  EXPECT_TRUE(message.startsWith("Il report non è stato stampato.\r\n\r\n(")) << message.toStdString();
  EXPECT_TRUE(message.contains(pdf)) << message.toStdString();
  EXPECT_FALSE(QFile::exists(pdf));
  for (QWidget* w : {r.Command1, r.Command2, r.Command3, r.Command4}) EXPECT_TRUE(w->isVisible());
  // The print stopped at the page the printer did not take: the window
  // shows it, not the report's last.
  EXPECT_EQ(r.Label4->text(), "Pagina  1");
}

TEST(Form18Print, WithoutAPrinterNothingChanges) {
  installation();
  Form18& r = report(1);
  fixtures::click(r.Command2);
  printing::simulateNoPrinter(true);
  const QString shownRows = r.Text1[1]->toPlainText();
  fixtures::click(r.Command3);
  ASSERT_EQ(dialogs::shown().size(), 1u);
  EXPECT_EQ(dialogs::shown()[0].prompt, "Nessuna stampante predefinita: il report non è stato stampato.");
  EXPECT_EQ(r.Label4->text(), "Pagina  2");
  EXPECT_EQ(r.Text1[1]->toPlainText(), shownRows);
  for (QWidget* w : {r.Command1, r.Command2, r.Command3, r.Command4}) EXPECT_TRUE(w->isVisible());
}

namespace {

// Whether every line of the box lies within it across, to its last
// character.
::testing::AssertionResult wholeAcross(QTextEdit* box) {
  const double inside = box->viewport()->width() + 0.01;
  for (QTextBlock b = box->document()->begin(); b.isValid(); b = b.next()) {
    const double x = box->document()->documentLayout()->blockBoundingRect(b).left();
    const QTextLine line = b.layout()->lineAt(0);
    if (x + line.x() + line.naturalTextWidth() > inside)
      return ::testing::AssertionFailure() << "cut at " << inside << " of " << x + line.x() + line.naturalTextWidth()
                                           << ": " << b.text().toStdString();
  }
  return ::testing::AssertionSuccess();
}

}  // namespace

// A report too long for the window to measure in one step (it answers
// between its steps): the rows measured in the later steps count like the
// first ones. A row with every mark, the list's last, widens the boxes and
// shows whole on the last page, and the print says the number of pages the
// report has from its first page on.
TEST(Form18Print, TheRowsMeasuredInLaterStepsCountInTheWidthAndInThePages) {
  LINGUE::ITALIANO();
  fixtures::newProject("Casa");
  NOME_PROGETTO = "Casa";
  fixtures::connection().Execute("DELETE FROM nick");
  fixtures::connection().Execute("DELETE FROM associazioni");
  fixtures::namePoint("012001", 1, "Pulsante generale");
  constexpr int kLinks = 8000;
  {
    db::Transaction t(fixtures::connection());
    for (int i = 1; i <= kLinks; ++i) {
      const QString output = QString("%1").arg(0x100 + (i - 1) / 16, 4, 16, QChar('0')).toUpper() + "12/" +
                             QString::number((i - 1) % 16 + 1);
      const bool last = i == kLinks;
      fixtures::insertLink(i, output, "012001/1", last ? "010001001" : "000100001",
                           {{"opzione", "P"}, {"Solo_se", last ? "00000001" : ""}});
    }
    t.commit();
  }
  Form18& r = Forms::get<Form18>();
  r.Show();
  // How far the making has come, as the window shows it: a value between
  // the list's end (20) and the measuring's end (90) is a step that
  // measured some of the rows and left others for the next.
  std::set<int> shown;
  QObject::connect(r.ProgressBar1, &QProgressBar::valueChanged, [&shown](int v) { shown.insert(v); });
  report_made::made(r, 1);
  ASSERT_NE(shown.upper_bound(20), shown.lower_bound(90)) << "measured in one step: the case shows nothing";

  // Paged to the last page, which shows the long row whole.
  int pages = 1;
  for (; r.Command2->isEnabled(); ++pages) fixtures::click(r.Command2);
  ASSERT_GE(pages, 2);
  QStringList last;
  for (auto [i, box] : r.Text1)
    if (i > 0) last << box->toPlainText().split('\n');
  ASSERT_TRUE(!last.isEmpty() && last.last().endsWith("Eseguito a condizione .. ")) << last.join('\n').toStdString();
  EXPECT_GT(twips::width(&r), Form18::kLarghezzaPagina) << "the page was not widened for the long row";
  for (auto [i, box] : r.Text1)
    if (i > 0) EXPECT_TRUE(wholeAcross(box));

  QTemporaryDir dir;
  printing::printToPdfFile(dir.filePath("report.pdf"));
  fixtures::click(r.Command3);
  EXPECT_EQ(r.ProgressBar2->text(), "Stampa della pagina 1 di " + QString::number(pages));
  r.close();  // the close box: the print ends after its first page
  printing::printToPdfFile(QString());
}
