// The printer layer: print jobs of widget pages on the default printer, or
// in the PDF file a test has chosen.

#include "system/printing.h"

#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>
#include <csignal>

#include "system/start_state.h"

namespace printing {
namespace {

struct Settings {
  QString pdfFile;
  QPageSize paper{QPageSize::A4};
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

// Draws `page` whole on the device's page: scaled to the printable area
// with its proportions kept, from the top left corner. A page laid out
// for other paper than the printer's shrinks; nothing of it is cut.
void drawPage(QPainter& painter, const QPagedPaintDevice& device, QWidget& page) {
  const QRect area = device.pageLayout().paintRectPixels(device.logicalDpiX());
  const QSize size = page.size();
  if (size.isEmpty()) return;
  const double scale = std::min(double(area.width()) / size.width(), double(area.height()) / size.height());
  painter.save();
  painter.scale(scale, scale);
  page.render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
  painter.restore();
}

}  // namespace

// The job's pages go either to the system's printer through Qt, or, as a
// printer to file does, into a PDF written through a file of the layer's
// own, so that a write that fails part way (the disk full, the other end
// of a pipe gone) is seen at the page it hits.
struct Job::Device {
  std::unique_ptr<PagePrinter> printer;
  QFile file;
  std::unique_ptr<QPdfWriter> writer;
  QPainter painter;
  QPagedPaintDevice* paged() {
    if (printer) return printer.get();
    return writer.get();
  }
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

void Job::fail(Failure what, const QString& cause) {
  if (failure_ != Failure::None) return;
  failure_ = what;
  cause_ = cause;
}

// Reaches the printer (or opens the test's file) for the job's first page.
bool Job::begin() {
  if (device_) return device_->painter.isActive();
  device_ = std::make_unique<Device>();
  const Settings& s = settings();
  if (s.noPrinter) {
    fail(Failure::NoPrinter);
    return false;
  }
  if (!s.pdfFile.isEmpty()) {
    printer_ = s.pdfFile;
    // The file may be a pipe to another program: when that one goes away,
    // the next write fails (and is told) instead of ending the program.
    std::signal(SIGPIPE, SIG_IGN);
    device_->file.setFileName(s.pdfFile);
    if (!device_->file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
      fail(Failure::Refused, device_->file.errorString());
      return false;
    }
    device_->writer = std::make_unique<QPdfWriter>(&device_->file);
    device_->writer->setResolution(1200);
    device_->writer->setPageSize(s.paper);
  } else {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
      fail(Failure::NoPrinter);
      return false;
    }
    printer_ = info.printerName();
    device_->printer = std::make_unique<PagePrinter>(info, QPrinter::HighResolution);
    // The paper the printer's queue names as its default, not the one of
    // the user's language.
    if (info.defaultPageSize().isValid()) device_->printer->setPageSize(info.defaultPageSize());
  }
  if (!device_->painter.begin(device_->paged())) {
    fail(Failure::Refused, device_->file.isOpen() ? device_->file.errorString() : QString());
    return false;
  }
  return true;
}

// Whether what the job has handed over so far reached the printer.
bool Job::stillTaking() {
  if (device_->printer) return device_->printer->printerState() != QPrinter::Error;
  return device_->file.flush() && device_->file.error() == QFileDevice::NoError;
}

bool Job::printPage(QWidget& page) {
  if (ended_ || failure_ != Failure::None || !begin()) return false;
  if (pages_ > 0) {
    // The page before goes to the printer as this one starts.
    if (!device_->paged()->newPage() || !stillTaking()) {
      fail(Failure::Lost, device_->printer ? QString() : device_->file.errorString());
      return false;
    }
    pagesOut_ = pages_;
  }
  drawPage(device_->painter, *device_->paged(), page);
  ++pages_;
  return true;
}

bool Job::end() {
  if (ended_) return failure_ == Failure::None;
  ended_ = true;
  if (device_ && device_->painter.isActive()) {
    const bool ended = device_->painter.end();
    if (failure_ == Failure::None && (!ended || !stillTaking()))
      fail(Failure::Lost, device_->printer ? QString() : device_->file.errorString());
    else if (failure_ == Failure::None)
      pagesOut_ = pages_;
  }
  if (device_ && device_->file.isOpen()) device_->file.close();
  return failure_ == Failure::None;
}

void printToPdfFile(const QString& path, const QPageSize& paper) {
  Settings& s = settings();
  s.pdfFile = path;
  s.paper = paper;
  s.noPrinter = false;
}

void simulateNoPrinter(bool on) {
  Settings& s = settings();
  s.noPrinter = on;
  s.pdfFile.clear();
}

}  // namespace printing
