// The printer layer: a widget's image on one page of the default printer, or
// of the PDF file a test has chosen.

#include "platform/printing.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>

namespace printing {
namespace {

struct Settings {
  QString pdfFile;
  bool noPrinter = false;
  std::vector<QImage> pages;
};

Settings& settings() {
  static Settings s;
  return s;
}

// The widget whole, as QWidget::grab draws it, at the widget's own size.
QImage imageOf(QWidget& widget) {
  QImage image(widget.size(), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  widget.render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
  return image;
}

// Draws `image` on the page, scaled to the printable area with its
// proportions kept, from the top left corner.
void drawScaled(QPainter& painter, QPrinter& printer, const QImage& image) {
  const QRect area = printer.pageLayout().paintRectPixels(printer.resolution());
  const QSize size = image.size().scaled(area.size(), Qt::KeepAspectRatio);
  painter.drawImage(QRect(QPoint(0, 0), size), image);
}

// Writes every page kept so far into the test's PDF file.
bool writePdf(QString* reason) {
  Settings& s = settings();
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(s.pdfFile);
  QPainter painter;
  if (!painter.begin(&printer)) {
    if (reason) *reason = "il file \"" + s.pdfFile + "\" non si può scrivere";
    return false;
  }
  for (size_t i = 0; i < s.pages.size(); ++i) {
    if (i > 0) printer.newPage();
    drawScaled(painter, printer, s.pages[i]);
  }
  if (!painter.end()) {
    if (reason) *reason = "il file \"" + s.pdfFile + "\" non si può scrivere";
    return false;
  }
  return true;
}

bool printOnDefaultPrinter(const QImage& image, QString* reason) {
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (info.isNull()) {
    if (reason) *reason = "nessuna stampante predefinita";
    return false;
  }
  QPrinter printer(info, QPrinter::HighResolution);
  QPainter painter;
  if (!painter.begin(&printer)) {
    if (reason) *reason = "la stampante \"" + info.printerName() + "\" non accetta la pagina";
    return false;
  }
  drawScaled(painter, printer, image);
  if (!painter.end()) {
    if (reason) *reason = "la stampante \"" + info.printerName() + "\" non ha stampato la pagina";
    return false;
  }
  return true;
}

}  // namespace

bool hasDefaultPrinter() {
  const Settings& s = settings();
  if (s.noPrinter) return false;
  if (!s.pdfFile.isEmpty()) return true;
  return !QPrinterInfo::defaultPrinter().isNull();
}

QString defaultPrinterName() {
  const Settings& s = settings();
  if (s.noPrinter) return QString();
  if (!s.pdfFile.isEmpty()) return s.pdfFile;
  return QPrinterInfo::defaultPrinterName();
}

bool printWidget(QWidget& widget, QString* reason) {
  Settings& s = settings();
  if (s.noPrinter) {
    if (reason) *reason = "nessuna stampante predefinita";
    return false;
  }
  const QImage image = imageOf(widget);
  if (!s.pdfFile.isEmpty()) {
    s.pages.push_back(image);
    if (writePdf(reason)) return true;
    s.pages.pop_back();
    return false;
  }
  if (!printOnDefaultPrinter(image, reason)) return false;
  s.pages.push_back(image);
  return true;
}

void printToPdfFile(const QString& path) {
  Settings& s = settings();
  s.pdfFile = path;
  s.noPrinter = false;
  s.pages.clear();
}

void simulateNoPrinter(bool on) {
  Settings& s = settings();
  s.noPrinter = on;
  s.pdfFile.clear();
  s.pages.clear();
}

const std::vector<QImage>& printedPages() { return settings().pages; }

}  // namespace printing
