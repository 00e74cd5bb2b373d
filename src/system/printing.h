#pragma once
// Printing windows: each page is a widget drawn whole (also where it lies
// beyond the screen or a scrolled view), scaled to the printable area with
// its proportions kept and drawn at the printer's own resolution, so text
// stays text and lines stay sharp. The pages of one print job go out
// together on the system's default printer, without a dialog.
//
// Tests never reach a real printer: they either send the jobs to a PDF file
// of their choosing or make the layer behave as a system without printers.
// Those settings are not offered to the user.

#include <QString>
#include <memory>

class QWidget;

namespace printing {

// Whether the system has a default printer to print on.
bool hasDefaultPrinter();
// The default printer's name ("" without one).
QString defaultPrinterName();

// One print job on the default printer. The printer is reached at the first
// page; the job goes out when it ends (end() or the destructor). A step that
// fails is noted and the next one still runs; the first reason is kept.
class Job {
 public:
  Job();
  ~Job();
  Job(const Job&) = delete;
  Job& operator=(const Job&) = delete;

  // Adds the image of `page` as the job's next page. Whether it was drawn.
  bool printPage(QWidget& page);
  // Sends the job. Whether every page went out; when not, reason() says why
  // in the user's words.
  bool end();
  QString reason() const { return reason_; }

 private:
  struct Device;
  bool begin();
  void fail(const QString& why);

  std::unique_ptr<Device> device_;
  int pages_ = 0;
  bool ended_ = false;
  QString reason_;
};

// ---- test settings ----
// From now on every job goes to the PDF file `path` instead of a printer,
// as a printer to file does: each job writes the file anew with the job's
// pages. An empty path returns to the system's printers.
void printToPdfFile(const QString& path);
// From now on the layer behaves as a system without any printer (true), or
// as the system is (false).
void simulateNoPrinter(bool on);

}  // namespace printing
