#pragma once
// Serial port numbers as the program counts them (COM1 to COM16) mapped to
// the ports of this computer: the available ports in name order, followed
// by any added ones (tests add a pseudo-terminal).
//
// Asking the computer for its ports takes tens of milliseconds, far more on
// a busy computer: a window lists them once (listWhileServing) and opens
// the ports of that list by path, rather than asking again for every port.

#include <QList>
#include <QSerialPort>
#include <QString>
#include <QStringList>
#include <optional>

namespace port_table {

// A port of the table: its device path and what the computer calls it (""
// when it says nothing, and for added ports).
struct Port {
  QString path;
  QString description;
};

// The table, port n at element n - 1, asking the computer now; it holds the
// thread for as long as the computer takes to answer.
QList<Port> list();
// The same, the computer asked on a thread of its own while events are
// served, so the windows keep answering; nothing when the window whose
// handler waits closes meanwhile.
std::optional<QList<Port>> listWhileServing();
// Device paths of a table.
QStringList paths(const QList<Port>& table);

// Device paths of the numbered ports (paths(list())); number n is element n - 1.
QStringList ports();
// Adds a device path at the end of the table and returns its number.
int addPort(const QString& devicePath);
// Device path of port number n, "" when the table has no such port.
QString portPath(int number);
// Puts the given device paths in place of this computer's ports, so that
// port n is element n - 1 of the list (tests that need a port on a fixed
// number); added ports still follow them. `answerMs` is how long each
// asking then takes, as the computer's own asking does on a busy machine.
void setComputerPorts(const QStringList& devicePaths, int answerMs = 0);

// Applies line settings written as "19200,N,8,1" (blanks allowed); false
// when the text is not understood.
bool applySettings(QSerialPort& port, const QString& settings);
// Opens `port` on port number n with the given settings; false when the
// number has no port or the port cannot be opened.
bool open(QSerialPort& port, int number, const QString& settings = QStringLiteral("19200,N,8,1"));
// The same for a port of a table already listed, by its device path.
bool openPath(QSerialPort& port, const QString& path, const QString& settings = QStringLiteral("19200,N,8,1"));

}  // namespace port_table
