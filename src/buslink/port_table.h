#pragma once
// Serial port numbers as the program counts them (COM1 to COM16) mapped to
// the ports of this computer: the available ports in name order, followed
// by any added ones (tests add a pseudo-terminal).

#include <QSerialPort>
#include <QString>
#include <QStringList>

namespace port_table {

// Device paths of the numbered ports; number n is element n - 1.
QStringList ports();
// Adds a device path at the end of the table and returns its number.
int addPort(const QString& devicePath);
// Device path of port number n, "" when the table has no such port.
QString portPath(int number);
// Puts the given device paths in place of this computer's ports, so that
// port n is element n - 1 of the list (tests that need a port on a fixed
// number); added ports still follow them.
void setComputerPorts(const QStringList& devicePaths);

// Applies line settings written as "19200,N,8,1" (blanks allowed); false
// when the text is not understood.
bool applySettings(QSerialPort& port, const QString& settings);
// Opens `port` on port number n with the given settings; false when the
// number has no port or the port cannot be opened.
bool open(QSerialPort& port, int number, const QString& settings = QStringLiteral("19200,N,8,1"));

}  // namespace port_table
