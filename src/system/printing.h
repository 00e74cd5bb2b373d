#pragma once
// Printing windows: each page is a widget drawn whole (also where it lies
// beyond the screen or a scrolled view), scaled to the printable area with
// its proportions kept and drawn at the printer's own resolution, so text
// stays text and lines stay sharp. The pages of one print job go out
// together on the system's default printer, without a dialog, on the paper
// that printer takes by default (a Letter printer gets Letter pages).
//
// Tests never reach a real printer: they either send the jobs to a PDF file
// of their choosing or make the layer behave as a system without printers.
// Those settings are not offered to the user.

#include <QPageSize>
#include <QString>
#include <memory>

class QWidget;

namespace printing {

// Whether the system has a default printer to print on.
bool hasDefaultPrinter();
// The default printer's name ("" without one).
QString defaultPrinterName();

// What kept a job's pages from the printer.
enum class Failure {
  None,
  NoPrinter,  // there was no default printer to reach
  Refused,    // the printer (the file) did not take the job at its first page
  Lost,       // the printer stopped taking the job's pages part way
};

// One print job on the default printer. The printer is reached at the first
// page; the job goes out when it ends (end() or the destructor). Once a step
// fails no more pages go: what failed, where, and how many pages had reached
// the printer whole by then are kept for the user's message.
class Job {
 public:
  Job();
  ~Job();
  Job(const Job&) = delete;
  Job& operator=(const Job&) = delete;

  // Adds the image of `page` as the job's next page. Whether it was drawn
  // (never after a failure).
  bool printPage(QWidget& page);
  // Sends the job. Whether every page went out.
  bool end();

  Failure failure() const { return failure_; }
  // The printer (or the file) the job went to.
  QString printer() const { return printer_; }
  // The system's own words for what failed, where it gives them ("Broken
  // pipe", "No space left on device"); else empty.
  QString cause() const { return cause_; }
  // The pages that reached the printer whole, from page 1.
  int pagesOut() const { return pagesOut_; }

 private:
  struct Device;
  bool begin();
  bool stillTaking();
  void fail(Failure what, const QString& cause = QString());

  std::unique_ptr<Device> device_;
  int pages_ = 0;
  int pagesOut_ = 0;
  bool ended_ = false;
  Failure failure_ = Failure::None;
  QString printer_;
  QString cause_;
};

// ---- test settings ----
// From now on every job goes to the PDF file `path` instead of a printer,
// as a printer to file whose paper is `paper` does: each job writes the file
// anew with the job's pages. An empty path returns to the system's printers.
void printToPdfFile(const QString& path, const QPageSize& paper = QPageSize(QPageSize::A4));
// From now on the layer behaves as a system without any printer (true), or
// as the system is (false).
void simulateNoPrinter(bool on);

}  // namespace printing
