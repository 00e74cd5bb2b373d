#include "buslink/port_table.h"

#include <QSerialPortInfo>
#include <algorithm>
#include <optional>

#include "platform/start_state.h"

namespace port_table {

namespace {
QStringList& addedPorts() {
  static QStringList added;
  return added;
}
// Set by setComputerPorts; empty optional: ask the computer.
std::optional<QStringList>& computerPortsInPlace() {
  static std::optional<QStringList> paths;
  return paths;
}
const bool kPortsAtStart = start_state::add([] {
  addedPorts().clear();
  computerPortsInPlace().reset();
});

QStringList computerPorts() {
  if (computerPortsInPlace()) return *computerPortsInPlace();
  auto available = QSerialPortInfo::availablePorts();
  std::sort(available.begin(), available.end(),
            [](const QSerialPortInfo& a, const QSerialPortInfo& b) { return a.portName() < b.portName(); });
  QStringList paths;
  for (const auto& info : available) paths << info.systemLocation();
  return paths;
}
}  // namespace

QStringList ports() {
  QStringList paths = computerPorts();
  for (const auto& path : addedPorts())
    if (!paths.contains(path)) paths << path;
  return paths;
}

int addPort(const QString& devicePath) {
  if (!addedPorts().contains(devicePath)) addedPorts() << devicePath;
  return static_cast<int>(ports().indexOf(devicePath)) + 1;
}

void setComputerPorts(const QStringList& devicePaths) { computerPortsInPlace() = devicePaths; }

QString portPath(int number) {
  const QStringList all = ports();
  return number >= 1 && number <= all.size() ? all[number - 1] : QString();
}

bool applySettings(QSerialPort& port, const QString& settings) {
  const QStringList parts = QString(settings).remove(' ').split(',');
  if (parts.size() != 4) return false;
  bool ok = false;
  const int baud = parts[0].toInt(&ok);
  if (!ok || baud <= 0) return false;
  const QString parity = parts[1].toUpper();
  QSerialPort::Parity p;
  if (parity == "N") p = QSerialPort::NoParity;
  else if (parity == "E") p = QSerialPort::EvenParity;
  else if (parity == "O") p = QSerialPort::OddParity;
  else return false;
  const int data = parts[2].toInt(&ok);
  if (!ok || data < 5 || data > 8) return false;
  const QString stop = parts[3];
  if (stop != "1" && stop != "2") return false;
  return port.setBaudRate(baud) && port.setParity(p) && port.setDataBits(static_cast<QSerialPort::DataBits>(data)) &&
         port.setStopBits(stop == "1" ? QSerialPort::OneStop : QSerialPort::TwoStop);
}

bool open(QSerialPort& port, int number, const QString& settings) {
  const QString path = portPath(number);
  if (path.isEmpty()) return false;
  if (port.isOpen()) port.close();
  port.setPortName(path);
  if (!applySettings(port, settings)) return false;
  return port.open(QIODevice::ReadWrite);
}

}  // namespace port_table
