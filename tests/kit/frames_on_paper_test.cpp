// Frames printed: the program's style draws each frame's border once into
// a picture of its look and keeps it, so that a print holds the picture of
// frames alike once. What it keeps stays within a bound however many
// frames of other sizes a print draws, and a frame is never printed with
// the picture of another that is alike in size only.
#include <gtest/gtest.h>
#include <malloc.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPalette>
#include <QProcess>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <memory>

#include "kit/controls.h"
#include "system/printing.h"

namespace {

// The bytes the program holds on its heap now.
int64_t heldBytes() {
  const struct mallinfo2 m = ::mallinfo2();
  return int64_t(m.uordblks) + int64_t(m.hblkhd);
}

QString run(const QString& program, const QStringList& args) {
  QProcess p;
  p.start(program, args);
  if (!p.waitForFinished(60000) || p.exitCode() != 0) return QString();
  return QString::fromUtf8(p.readAllStandardOutput());
}

// The pictures a PDF file's pages draw, in their order (without the masks
// of their transparent parts, which the file keeps as pictures of their
// own).
QList<QImage> printedPictures(const QString& pdf, const QTemporaryDir& dir) {
  // "page num type width height ...": the extracted files are numbered in
  // the order of this list, masks included.
  QList<int> pictures;
  int n = 0;
  for (const QString& line : run("pdfimages", {"-list", pdf}).split('\n')) {
    const QStringList f = line.simplified().split(' ');
    if (f.size() < 3 || !f[0].front().isDigit()) continue;
    if (f[2] == "image") pictures << n;
    ++n;
  }
  run("pdfimages", {"-png", pdf, dir.filePath("picture")});
  QList<QImage> out;
  for (int i : pictures)
    out << QImage(dir.filePath(QString("picture-%1.png").arg(i, 3, 10, QChar('0')))).convertToFormat(QImage::Format_RGB32);
  return out;
}

// How many of the picture's pixels are drawn in a colour close to `colour`.
int pixelsNear(const QImage& picture, const QColor& colour) {
  int n = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) {
      const QColor c = picture.pixelColor(x, y);
      n += std::abs(c.red() - colour.red()) < 40 && std::abs(c.green() - colour.green()) < 40 &&
           std::abs(c.blue() - colour.blue()) < 40;
    }
  return n;
}

}  // namespace

// A print of many frames, each of a size of its own (a long report whose
// groups take every height): what the style keeps of them comes to no more
// than a few pages' worth, where each picture kept would add up to
// hundreds of megabytes.
TEST(FramesOnPaper, ThePicturesKeptStayWithinABoundWhateverThePrintDraws) {
  QTemporaryDir dir;
  printing::printToPdfFile(dir.filePath("frames.pdf"));
  QWidget page;
  page.resize(1100, 1500);
  Frame* frame = new Frame("Gruppo", &page);
  constexpr int kPages = 60;
  int64_t drawn = 0;
  const int64_t before = heldBytes();
  {
    printing::Job job;
    for (int i = 0; i < kPages; ++i) {
      frame->setGeometry(20, 20, 1000, 900 + 5 * i);
      drawn += int64_t(frame->width()) * frame->height() * 4;
      ASSERT_TRUE(job.printPage(page));
    }
    ASSERT_TRUE(job.end()) << job.cause().toStdString();
  }
  const int64_t kept = heldBytes() - before;
  ASSERT_GT(drawn, 200LL << 20);
  EXPECT_LT(kept, 40LL << 20) << "of " << (drawn >> 20) << " MB of pictures drawn, " << (kept >> 20)
                             << " MB are still held";
  printing::printToPdfFile(QString());
}

// Two frames of one size in two colours on one page, drawn by a platform
// style that draws a frame's border in its colours: each prints in its own.
TEST(FramesOnPaper, FramesOfOneSizeInTwoColoursPrintEachInItsOwn) {
  auto* programs = qobject_cast<QProxyStyle*>(QApplication::style());
  ASSERT_NE(programs, nullptr);
  QStyle* drawsInColours = QStyleFactory::create("Windows");
  ASSERT_NE(drawsInColours, nullptr);
  programs->setBaseStyle(drawsInColours);

  QWidget page;
  page.resize(800, 600);
  page.setPalette(QPalette(Qt::white));
  const QColor red(200, 0, 0), blue(0, 0, 200);
  Frame* first = new Frame("Uno", &page);
  Frame* second = new Frame("Due", &page);
  first->setGeometry(20, 20, 300, 200);
  second->setGeometry(20, 300, 300, 200);
  first->setPalette(QPalette(red));
  second->setPalette(QPalette(blue));

  QTemporaryDir dir;
  const QString pdf = dir.filePath("frames.pdf");
  printing::printToPdfFile(pdf);
  {
    printing::Job job;
    ASSERT_TRUE(job.printPage(page));
    ASSERT_TRUE(job.end()) << job.cause().toStdString();
  }
  printing::printToPdfFile(QString());
  const QList<QImage> pictures = printedPictures(pdf, dir);
  ASSERT_EQ(pictures.size(), 2) << "a picture for each frame";
  // Each frame's border is drawn in shades of its own colour, and in none
  // of the other frame's.
  const auto shades = [](const QImage& picture, const QColor& colour) {
    return pixelsNear(picture, colour.lighter(150)) + pixelsNear(picture, colour.darker(200));
  };
  EXPECT_GT(shades(pictures[0], red), 0);
  EXPECT_EQ(shades(pictures[0], blue), 0);
  EXPECT_GT(shades(pictures[1], blue), 0);
  EXPECT_EQ(shades(pictures[1], red), 0);
}
