#include "buslink/port_table.h"

#include <QCoreApplication>
#include <QSerialPortInfo>
#include <QThread>
#include <algorithm>
#include <chrono>
#include <functional>
#include <future>
#include <thread>

#include "kit/handlers.h"
#include "kit/waits.h"
#include "system/start_state.h"

namespace port_table {

namespace {
QStringList& addedPorts() {
  static QStringList added;
  return added;
}
// Set by setComputerPorts; empty optional: ask the computer.
struct InPlace {
  QStringList paths;
  int answerMs = 0;
};
std::optional<InPlace>& computerPortsInPlace() {
  static std::optional<InPlace> inPlace;
  return inPlace;
}
const bool kPortsAtStart = start_state::add([] {
  addedPorts().clear();
  computerPortsInPlace().reset();
});

// How long the windows keep being served while the computer answers; past
// it (a computer that never answers) they wait for the answer unserved.
constexpr double kLongestAnswerMs = 30000;

QList<Port> askComputer() {
  auto available = QSerialPortInfo::availablePorts();
  std::sort(available.begin(), available.end(),
            [](const QSerialPortInfo& a, const QSerialPortInfo& b) { return a.portName() < b.portName(); });
  QList<Port> found;
  for (const auto& info : available) found.append({info.systemLocation(), info.description()});
  return found;
}

// How to ask for the computer's ports: a call that reads nothing of the
// table, so that it may run on another thread.
std::function<QList<Port>()> computerQuery() {
  if (!computerPortsInPlace()) return askComputer;
  return [inPlace = *computerPortsInPlace()] {
    if (inPlace.answerMs > 0) QThread::msleep(static_cast<unsigned long>(inPlace.answerMs));
    QList<Port> found;
    for (const auto& path : inPlace.paths) found.append({path, QString()});
    return found;
  };
}

// The computer's ports followed by the added ones.
QList<Port> withAdded(QList<Port> table) {
  const QStringList known = paths(table);
  for (const auto& path : addedPorts())
    if (!known.contains(path)) table.append({path, QString()});
  return table;
}
}  // namespace

QList<Port> list() { return withAdded(computerQuery()()); }

std::optional<QList<Port>> listWhileServing() {
  std::promise<QList<Port>> promise;
  std::future<QList<Port>> answer = promise.get_future();
  QObject* const application = QCoreApplication::instance();
  // Joined on leaving, however the wait ends: with the window already off
  // the screen, leaving waits for the computer's answer.
  const std::jthread asking([&promise, query = computerQuery(), application] {
    promise.set_value(query());
    // The wait sleeps until an event comes: this one says the answer is in.
    QMetaObject::invokeMethod(application, [] {}, Qt::QueuedConnection);
  });
  const bool answered = waits::serveEventsUntil(
      [&answer] { return answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }, kLongestAnswerMs);
  if (answered) return withAdded(answer.get());
  if (handlers::abandoned()) return std::nullopt;
  return withAdded({});
}

QStringList paths(const QList<Port>& table) {
  QStringList out;
  for (const auto& port : table) out << port.path;
  return out;
}

QStringList ports() { return paths(list()); }

int addPort(const QString& devicePath) {
  if (!addedPorts().contains(devicePath)) addedPorts() << devicePath;
  return static_cast<int>(ports().indexOf(devicePath)) + 1;
}

void setComputerPorts(const QStringList& devicePaths, int answerMs) {
  computerPortsInPlace() = InPlace{devicePaths, answerMs};
}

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
  return openPath(port, portPath(number), settings);
}

bool openPath(QSerialPort& port, const QString& path, const QString& settings) {
  if (path.isEmpty()) return false;
  if (port.isOpen()) port.close();
  port.setPortName(path);
  if (!applySettings(port, settings)) return false;
  return port.open(QIODevice::ReadWrite);
}

}  // namespace port_table
