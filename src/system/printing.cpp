// The printer layer: print jobs of widget pages on the default printer, or
// in the PDF file a test has chosen.

#include "system/printing.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>

#include "system/start_state.h"

namespace printing {
namespace {

struct Settings {
  QString pdfFile;
  bool noPrinter = false;
};

Settings& settings() {
  static Settings s;
  return s;
}
const bool kSettingsAtStart = start_state::add([] { settings() = Settings{}; });

// A printer the widgets draw on as on any other painter: in their own
// drawing, text as text, lines as lines, at the printer's pixels. Qt draws
// a widget rendered onto a device that calls itself a printer into a
// screen image first, which prints blurred and leaves no text in a PDF.
// Drawing straight on it (no recording played back per page) also keeps
// the widgets' pictures the same pictures from page to page, which the
// PDF holds once.
class PagePrinter : public QPrinter {
 public:
  using QPrinter::QPrinter;
  int devType() const override { return QInternal::UnknownDevice; }
};

// Draws `page` whole on the printer's page: scaled to the printable area
// with its proportions kept, from the top left corner.
void drawPage(QPainter& painter, const QPrinter& printer, QWidget& page) {
  const QRect area = printer.pageLayout().paintRectPixels(printer.resolution());
  const QSize size = page.size();
  if (size.isEmpty()) return;
  const double scale = std::min(double(area.width()) / size.width(), double(area.height()) / size.height());
  painter.save();
  painter.scale(scale, scale);
  page.render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
  painter.restore();
}

}  // namespace

struct Job::Device {
  std::unique_ptr<QPrinter> printer;
  QPainter painter;
  QString name;  // the printer or the file, for the user's messages
};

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

Job::Job() = default;

Job::~Job() { end(); }

void Job::fail(const QString& why) {
  if (reason_.isEmpty()) reason_ = why;
}

// Reaches the printer (or opens the test's file) for the job's first page.
bool Job::begin() {
  if (device_) return device_->painter.isActive();
  device_ = std::make_unique<Device>();
  const Settings& s = settings();
  if (s.noPrinter) {
    fail("nessuna stampante predefinita");
    return false;
  }
  if (!s.pdfFile.isEmpty()) {
    device_->printer = std::make_unique<PagePrinter>(QPrinter::HighResolution);
    device_->printer->setOutputFormat(QPrinter::PdfFormat);
    device_->printer->setOutputFileName(s.pdfFile);
    device_->name = "il file \"" + s.pdfFile + "\"";
  } else {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
      fail("nessuna stampante predefinita");
      return false;
    }
    device_->printer = std::make_unique<PagePrinter>(info, QPrinter::HighResolution);
    device_->name = "la stampante \"" + info.printerName() + "\"";
  }
  if (!device_->painter.begin(device_->printer.get())) {
    fail(device_->name + (s.pdfFile.isEmpty() ? " non accetta la stampa" : " non si può scrivere"));
    return false;
  }
  return true;
}

bool Job::printPage(QWidget& page) {
  if (ended_ || !begin()) return false;
  if (pages_ > 0 && !device_->printer->newPage()) {
    fail(device_->name + " non accetta una nuova pagina");
    return false;
  }
  drawPage(device_->painter, *device_->printer, page);
  ++pages_;
  return true;
}

bool Job::end() {
  if (ended_) return reason_.isEmpty();
  ended_ = true;
  if (device_ && device_->painter.isActive() && !device_->painter.end())
    fail(device_->name + " non ha stampato le pagine");
  return reason_.isEmpty();
}

void printToPdfFile(const QString& path) {
  Settings& s = settings();
  s.pdfFile = path;
  s.noPrinter = false;
}

void simulateNoPrinter(bool on) {
  Settings& s = settings();
  s.noPrinter = on;
  s.pdfFile.clear();
}

}  // namespace printing
