#pragma once
// A project to program and a fake programmer to program it with: modules
// and links put into a fresh project, the programmer on a pseudo-terminal
// (or on 127.0.0.1), the programming window opened from the main page, and
// the frames as the programmer saw them.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

#include "buslink/port_table.h"
#include "fixtures/fake_programmer.h"
#include "fixtures/project_fixture.h"
#include "fixtures/ui.h"
#include "programming/form4.h"
#include "shared/lingue.h"
#include "shared/variabili_bus.h"
#include "shell/form3.h"
#include "shell/mdiform1.h"

namespace programming_fixture {

// The completed frame of a bare one, as the programmer receives it without
// its NUL: "00", the start character, the checksum (1 + the codes of every
// character after the first, modulo 256, two upper-case hex digits), the
// rest.
inline QByteArray framed(const QByteArray& bare) {
  int sum = 1;
  for (char c : bare.mid(1)) sum += static_cast<unsigned char>(c);
  return "00" + bare.left(1) + QByteArray::number(sum % 256, 16).toUpper().rightJustified(2, '0') + bare.mid(1);
}
inline const QByteArray kEnter = "00(1E600000055]";
inline const QByteArray kLeave = "00(366000000AA]";
inline QByteArray reset(const QByteArray& address, const QByteArray& value = "68") {
  return framed("(3" + address + "6F" + value + "]");
}
// A standard link programming string for a receiver address (35 characters).
inline QString prog1(const QString& address) { return (address + "8109").leftJustified(35, '0'); }

// The programming of the changed parts as the user starts it from the main
// page, on the fake programmer connected on 127.0.0.1 (by the first run);
// returns when the run is over.
inline void programChangedParts(FakeProgrammer& fake) {
  programming::attese() = {60000, 20, 50};
  if (!fake.tcpClientConnected()) fixtures::connectLanProgrammer(fake);
  Form3& page = Forms::get<Form3>();
  page.Show();
  fixtures::click(page.Image8);
  Form4& run = Forms::get<Form4>();
  fixtures::click(run.Image2);
  fixtures::click(run.Command4);
}

class Programmazione : public ::testing::Test {
 protected:
  FakeProgrammer fake;

  void SetUp() override {
    LINGUE::ITALIANO();
    fixtures::newProject("Casa");
    // Short waits, and a keep-alive that does not come within a test run.
    programming::attese() = {60000, 20, 50};
  }

  void module(int id, const QString& code, const QString& name, const QString& mark = QString()) {
    fixtures::insertRow("attive", {{"ID", QString::number(id)}, {"Codice", code}, {"nome", name}, {"Modificato", mark}});
  }
  void link(int id, const QString& receiver, const QString& p1, const QString& mark = QString(),
            const QString& p2 = QString()) {
    fixtures::insertRow("associazioni", {{"ID", QString::number(id)},
                                         {"identificativoRX", receiver},
                                         {"identificativoTX", "0090AB/1"},
                                         {"PROG", mark},
                                         {"PROG1", p1},
                                         {"PROG2", p2}});
  }

  void connectSerial() {
    const QString pty = fake.openPty();
    ASSERT_FALSE(pty.isEmpty());
    const int port = port_table::addPort(pty);
    ASSERT_TRUE(port_table::open(*fixtures::mainWindow().MSComm1, port));
    VARIABILI::MODO_LAN = "N0";
    VARIABILI::PORTA_PROGRAMMATORE = port;
    // A port the program has just opened hands over its first answer only
    // at the next write; the connection window's probe has always been
    // answered before a run. One character from the programmer does the
    // same here.
    fake.sendPty("x");
    ASSERT_TRUE(fixtures::waitFor([] { return VARIABILI::FINESTRA_RICEZIONE[99] == 'x'; }));
  }

  // The programming window, opened from the main page as the user does.
  Form4& open() {
    Form3& page = Forms::get<Form3>();
    page.Show();
    fixtures::click(page.Image8);
    return Forms::get<Form4>();
  }

  QList<QByteArray> frames() const { return fake.frameTexts(); }
  QString mark(const QString& code) {
    return fixtures::scalar("SELECT Modificato FROM attive WHERE Codice = " + db::sqlText(code));
  }
  QString linkMark(int id) { return fixtures::scalar("SELECT PROG FROM associazioni WHERE ID = " + QString::number(id)); }
};

}  // namespace programming_fixture
