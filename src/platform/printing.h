#pragma once
// Printing a window's image: the whole widget as drawn (also where it lies
// beyond the screen or a scrolled view), scaled to the page, one page per
// call, on the system's default printer, without a dialog.
//
// Tests never reach a real printer: they either send the pages to a PDF file
// of their choosing or make the layer behave as a system without printers.
// Those settings are not offered to the user.

#include <QImage>
#include <QString>
#include <vector>

class QWidget;

namespace printing {

// Whether the system has a default printer to print on.
bool hasDefaultPrinter();
// The default printer's name ("" without one).
QString defaultPrinterName();

// Prints the image of `widget` as one page. Returns whether the page went
// out; when not, `reason` (if given) says why in the user's words.
bool printWidget(QWidget& widget, QString* reason = nullptr);

// ---- test settings ----
// From now on every page goes to the PDF file `path` instead of a printer:
// each printed page is added to the pages printed since this call and the
// file is written again with all of them. An empty path returns to the
// system's printers.
void printToPdfFile(const QString& path);
// From now on the layer behaves as a system without any printer (true), or
// as the system is (false).
void simulateNoPrinter(bool on);
// The images of the pages printed since the last test setting, in order.
const std::vector<QImage>& printedPages();

}  // namespace printing
