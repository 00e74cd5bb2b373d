// Printing a long link report on a real display, the installer's way in:
// the start window, a new project, the page's "Stampa comandi", the report
// made, then "STAMPA" into a PDF file as a printer to file does. The print
// goes a page at a time: meanwhile the window says which page of how many
// it prints and answers the mouse, its close box ends the print after the
// page being printed (the installer told which pages went out), and once
// the print is over the program holds no more memory than it did before
// it, give or take a few pages. A printer whose default paper is Letter
// gets Letter pages; a printer that goes away while the pages print ends
// the print, and the installer is told, with the cause.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPointer>
#include <QProcess>
#include <QScrollArea>
#include <QScrollBar>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <sys/stat.h>

#include "exchange/form18.h"
#include "fixtures/link_fixture.h"
#include "kit/dialogs.h"
#include "kit/waits.h"
#include "projectdb/database.h"
#include "shell/mdiform1.h"
#include "shell/way_in_display.h"
#include "system/printing.h"

namespace {

// 200 modules of 16 named points, 6,000 links from their inputs to their
// outputs: each of 1,600 command points drives a few outputs, a report of
// 82 pages.
void largeProject() {
  db::Transaction t(fixtures::connection());
  auto code = [](int m) { return QString("%1").arg(m, 4, 16, QChar('0')).toUpper() + "12"; };
  for (int m = 1; m <= 200; ++m)
    for (int p = 1; p <= 16; ++p) fixtures::namePoint(code(m), p, QString("Punto %1 del modulo %2").arg(p).arg(m));
  for (int id = 1; id <= 6000; ++id)
    fixtures::insertLink(id, code(id % 200 + 1) + "/" + QString::number(id % 8 + 1),
                         code((id / 8) % 200 + 1) + "/" + QString::number(id / 1200 + 1));
  t.commit();
}

int pdfPages(const QString& file) {
  QProcess p;
  p.start("pdfinfo", {file});
  if (!p.waitForFinished(30000)) return -1;
  for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split('\n'))
    if (line.startsWith("Pages:")) return line.mid(6).trimmed().toInt();
  return -1;
}

// What pdfinfo says of the first page's size ("612 x 792 pts (letter)").
QString pdfPageSize(const QString& file) {
  QProcess p;
  p.start("pdfinfo", {file});
  if (!p.waitForFinished(30000)) return {};
  for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split('\n'))
    if (line.startsWith("Page size:")) return line.mid(10).trimmed();
  return {};
}

// The first page drawn in grey levels at 50 dpi.
QImage firstPageDrawn(const QString& pdf, const QString& picture) {
  QProcess render;
  render.start("pdftoppm", {"-gray", "-r", "50", "-f", "1", "-l", "1", "-singlefile", pdf, picture});
  if (!render.waitForFinished(60000)) return {};
  return QImage(picture + ".pgm");
}

// The box around the ink of a page drawn in grey levels.
QRect inkOf(const QImage& page) {
  QRect ink;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x)
      if (qGray(page.pixel(x, y)) < 200) ink |= QRect(x, y, 1, 1);
  return ink;
}

// The program's resident memory (VmRSS) or its peak (VmHWM), in MB.
double residentMb(const char* field = "VmRSS:") {
  QFile f("/proc/self/status");
  if (!f.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : f.readAll().split('\n'))
    if (line.startsWith(field)) return line.mid(int(qstrlen(field))).trimmed().split(' ')[0].toDouble() / 1024;
  return -1;
}

// The report by command point of the large project, made and on the
// screen, printing into a file of `dir`.
class ReportPrint : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(real_display::active());
    Form3* page = way_in::newProjectsPage();
    ASSERT_NE(page, nullptr);
    largeProject();
    ASSERT_TRUE(real_display::click(page->Image31[1]));
    ASSERT_TRUE(fixtures::waitFor([] { return Forms::isLoaded<Form18>() && Forms::get<Form18>().isVisible(); }, 20000));
    report = &Forms::get<Form18>();
    ASSERT_TRUE(real_display::waitActive(&main()));
    ASSERT_TRUE(real_display::waitOn(report, [](Form18& r) { return !r.inPreparazione(); }, 120000))
        << "the report was not made";
    ASSERT_GT(report->pagine(), 20);
    printing::printToPdfFile(pdf);
  }
  void TearDown() override {
    // Whatever a failed case left going ends before the file goes.
    if (report) report->Command4_Click();
    waits::servePending();
    printing::printToPdfFile(QString());
  }

  static MDIForm1& main() { return Forms::get<MDIForm1>(); }

  // "STAMPA" clicked; whether the window then prints page `page` or later.
  bool printingFrom(int page) {
    if (!real_display::click(report->Command3)) return false;
    return real_display::waitOn(
        report, [page](Form18& r) { return !r.inStampa() || r.ProgressBar2->value() >= page; }, 60000) &&
           report->inStampa();
  }

  QTemporaryDir dir;
  const QString pdf = dir.filePath("report.pdf");
  QPointer<Form18> report;
};

}  // namespace

// A click on the main window's scroll bar, while the pages print, scrolls
// the report there and then, the print still going; the window says which
// page of how many it prints, and the file ends with that many pages.
TEST_F(ReportPrint, TheWindowAnswersAClickWhileItPrints) {
  ASSERT_TRUE(printingFrom(2)) << "the print was over before the window could be clicked";
  const int64_t pages = report->pagine();
  EXPECT_TRUE(report->ProgressBar2->isVisible());
  EXPECT_FALSE(report->Command3->isVisible());
  const QString said = report->ProgressBar2->text();
  EXPECT_TRUE(said.startsWith("Stampa della pagina ") && said.endsWith(" di " + QString::number(pages)))
      << said.toStdString();

  QScrollBar* bar = main().findChild<QScrollArea*>("childArea")->verticalScrollBar();
  ASSERT_TRUE(bar->isVisible()) << "the report fits the screen: nothing to scroll";
  const int before = bar->value();
  ASSERT_TRUE(real_display::click(bar, QPoint(bar->width() / 2, bar->height() - bar->width())));
  ASSERT_TRUE(real_display::waitOn(report, [bar, before](Form18& r) { return bar->value() > before || !r.inStampa(); }));
  EXPECT_GT(bar->value(), before);
  EXPECT_TRUE(report->inStampa()) << "the click was served only once every page had printed";

  ASSERT_TRUE(real_display::waitOn(report, [](Form18& r) { return !r.inStampa(); }, 600000));
  EXPECT_EQ(pdfPages(pdf), pages);
  EXPECT_TRUE(report->Command3->isVisible());
  EXPECT_FALSE(report->ProgressBar2->isVisible());
}

// The close box pressed while page 3 or a later one prints: the window
// goes, the page stays, and the file holds the pages printed up to then,
// a whole PDF, fewer than the report has.
TEST_F(ReportPrint, TheCloseBoxEndsThePrintAtTheNextPage) {
  ASSERT_TRUE(printingFrom(3)) << "the print was over before the close box could be pressed";
  const int64_t pages = report->pagine();
  ASSERT_TRUE(real_display::closeBox(&main())) << "the close box left the report's window on the screen";
  EXPECT_TRUE(fixtures::waitFor([this] { return !report; }, 20000)) << "the report was not unloaded";
  EXPECT_FALSE(Forms::isLoaded<Form18>());
  EXPECT_FALSE(main().isVisible());
  EXPECT_TRUE(Forms::isLoaded<Form3>() && Forms::get<Form3>().isVisible());
  const int printed = pdfPages(pdf);
  EXPECT_GE(printed, 2);
  EXPECT_LT(printed, pages) << "every page was printed before the close box was served";
  EXPECT_EQ(fixtures::messages(), QStringList{QString("La stampa è stata interrotta: sono uscite solo le pagine da 1 "
                                                      "a %1 di %2. | ATTENZIONE").arg(printed).arg(pages)});
}

// The default printer's paper is Letter (its queue says so, whatever the
// user's language): the pages are Letter, each report page drawn whole on
// it, a margin of white paper all round.
TEST_F(ReportPrint, ALetterPrinterGetsLetterPages) {
  printing::printToPdfFile(pdf, QPageSize(QPageSize::Letter));
  ASSERT_TRUE(printingFrom(2)) << "the print was over before the close box could be pressed";
  ASSERT_TRUE(real_display::closeBox(&main()));
  ASSERT_TRUE(fixtures::waitFor([this] { return !report; }, 20000));
  EXPECT_TRUE(pdfPageSize(pdf).startsWith("612 x 792 pts")) << pdfPageSize(pdf).toStdString();
  const QImage page = firstPageDrawn(pdf, dir.filePath("pagina"));
  ASSERT_FALSE(page.isNull());
  const QRect ink = inkOf(page);
  ASSERT_FALSE(ink.isEmpty()) << "an empty page";
  EXPECT_TRUE(page.rect().adjusted(4, 4, -4, -4).contains(ink))
      << "cut at the paper's edge: ink from (" << ink.left() << "," << ink.top() << ") to (" << ink.right() << ","
      << ink.bottom() << ") on " << page.width() << " x " << page.height();
}

// The printer stops taking the job part way: here the print goes through a
// pipe to another program, as to a print server, and that program ends
// while the third page or a later one prints. The print stops there, the
// window's controls come back, and the installer is told which pages went
// out and why the others did not.
TEST_F(ReportPrint, APrinterThatGoesAwayMidPrintIsTold) {
  const QString pipe = dir.filePath("stampante");
  ASSERT_EQ(mkfifo(pipe.toLocal8Bit().constData(), 0600), 0);
  QProcess server;
  server.setStandardOutputFile(dir.filePath("ricevuto.pdf"));
  server.start("cat", {pipe});
  ASSERT_TRUE(server.waitForStarted());
  printing::printToPdfFile(pipe);
  ASSERT_TRUE(printingFrom(3)) << "the print was over before the printer could go";
  const int64_t pages = report->pagine();
  server.kill();
  ASSERT_TRUE(server.waitForFinished());
  const int goneAt = report->ProgressBar2->value();
  ASSERT_TRUE(real_display::waitOn(report, [](Form18& r) { return !r.inStampa(); }, 600000));
  EXPECT_LE(report->ProgressBar2->value(), goneAt + 3) << "the print ran on after the printer went";
  EXPECT_TRUE(report->Command3->isVisible());
  ASSERT_EQ(dialogs::shown().size(), 1u) << fixtures::messages().join(" / ").toStdString();
  const QString said = dialogs::shown()[0].prompt;
  const QRegularExpressionMatch out =
      QRegularExpression("^La stampa non è finita: sono uscite solo le pagine da 1 a (\\d+) di (\\d+)\\.\r\n\r\n"
                         "\\(la stampa non arriva più alla stampante \"(.*)\": (.+)\\)$")
          .match(said);
  ASSERT_TRUE(out.hasMatch()) << said.toStdString();
  EXPECT_GE(out.captured(1).toInt(), 1);
  EXPECT_LE(out.captured(1).toInt(), goneAt);
  EXPECT_EQ(out.captured(2).toLongLong(), pages);
  EXPECT_EQ(out.captured(3), pipe);
}

// Each page's controls go once it has printed, not at the end of the
// report: the memory the print took is back, and its peak is that of a
// few pages. The bounds are far above a page's share (about half a
// megabyte) and well below what the report's 80 pages take together.
TEST_F(ReportPrint, TheMemoryIsBackAfterAPrint) {
  waits::servePending();
  const double before = residentMb();
  ASSERT_GT(before, 0);
  // The peak counts from here, where the kernel lets it be reset.
  QFile clear("/proc/self/clear_refs");
  const bool peakReset = clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
  clear.close();
  ASSERT_TRUE(real_display::click(report->Command3));
  ASSERT_TRUE(real_display::waitOn(report, [](Form18& r) { return !r.inStampa() && r.Command3->isVisible(); }, 600000));
  waits::servePending();
  EXPECT_EQ(pdfPages(pdf), report->pagine());
  EXPECT_LT(residentMb() - before, 20) << "before the print " << before << " MB";
  if (peakReset) EXPECT_LT(residentMb("VmHWM:") - before, 25) << "before the print " << before << " MB";
}
