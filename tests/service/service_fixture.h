#pragma once
// The service window against a real project and the fake programmer: a
// project made by the program's own code with a few named modules, its
// module list built as the main page builds it, and the fake programmer on
// a pseudo-terminal (or on 127.0.0.1 for the LAN link). Frames sent by the
// fake pass through the receive routine into the window.
//
// Modules of the project:
//   12AF01 "Ingressi cucina": input 1 a "J" probe, input 2 a "U" probe,
//          input 3 a "W" probe, input 5 "Luce tavolo" with letter "P",
//          point 8 "Uscita cappa"
//   3C0001 "Quadro": its points named, no letters of interest

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "buslink/funzioni_calcolo.h"
#include "buslink/port_table.h"
#include "fixtures/fake_programmer.h"
#include "fixtures/module_record_builder.h"
#include "fixtures/project_fixture.h"
#include "fixtures/ui.h"
#include "kit/dialogs.h"
#include "kit/waits.h"
#include "service/service.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shared/variabili_bus.h"
#include "shared/variabili_records.h"
#include "shared/variabili_service.h"
#include "shared/variabili_voce.h"
#include "shell/form3.h"
#include "shell/mdiform1.h"
#include "system/speech.h"
#include "system/values.h"

namespace service_fixture {

// A received frame as the fake programmer sends it: "(" + checksum + body
// + end, the checksum worked out as the program works it out.
inline QByteArray frame(const QString& body, const QString& start = "(", const QString& end = ")") {
  using namespace VARIABILI;
  STRINGA_DA_INVIARE = start + body + end;
  FUNZIONI_CALCOLO::CALCOLA_CHECKSUM();
  // "00" + start + checksum + body + end + NUL: the frame is the middle.
  return STRINGA_DA_INVIARE.mid(2, STRINGA_DA_INVIARE.size() - 3).toLatin1();
}

// The bare frame a sender built, read back from what the programmer got:
// "00(" + two checksum digits + the rest + NUL.
inline QString bare(const QByteArray& received) {
  const QByteArray f = received.mid(2, received.size() - 3);
  return QString::fromLatin1(f.left(1) + f.mid(3));
}

// The project, the programmer and the helpers; Service below is the same
// as a test fixture.
class Bench {
 public:
  FakeProgrammer fake;

  void prepare() {
    using namespace VARIABILI;
    LINGUE::ITALIANO();
    ASSERT_FALSE(fixtures::newProject("Prova").isEmpty());
    storeModules();
    Forms::get<MDIForm1>().ELENCO_MODULI();
    // Where the window fits the test screen (1600 x 900 pixels).
    FINESTRA_LEFT = 600;
    FINESTRA_TOP = 300;
    dialogs::clearShown();
  }

  static void storeModules() {
    using namespace VARIABILI;
    record_builder::newModule("12AF01", 16);
    PUNTI_ING[1] = "J";
    PUNTI_ING[2] = "U";
    PUNTI_ING[3] = "W";
    PUNTI_NICK[5] = "Luce tavolo";
    PUNTI_NICK[8] = "Uscita cappa";
    MODULO_NOME = "Ingressi cucina";
    fixtures::mainWindow().AGGIUNGI_MODIFICA_MODULO("12AF01", "");
    record_builder::newModule("3C0001", 16);
    for (int p = 1; p <= 8; ++p) PUNTI_ING[p] = "";
    MODULO_NOME = "Quadro";
    fixtures::mainWindow().AGGIUNGI_MODIFICA_MODULO("3C0001", "");
  }

  // The programmer on a pseudo-terminal, connected as the search connects it.
  void connectSerial() {
    using namespace VARIABILI;
    const QString pty = fake.openPty();
    ASSERT_FALSE(pty.isEmpty());
    ASSERT_TRUE(port_table::open(*fixtures::mainWindow().MSComm1, port_table::addPort(pty)));
    MODO_LAN = "N0";
    PORTA_PROGRAMMATORE = 1;
  }

  // The window opened with the pty programmer, as the main page opens it.
  SERVICE& open() {
    if (VARIABILI::PORTA_PROGRAMMATORE == 0) connectSerial();
    SERVICE& w = Forms::get<SERVICE>();
    w.Show();
    return w;
  }

  // Sends a frame from the pty programmer and waits until the monitor's raw
  // line shows it (every routed frame reaches it first).
  void receive(SERVICE& w, const QByteArray& f) {
    w.Label22->clear();  // so that a frame sent twice in a row is seen arriving
    fake.sendPty(f);
    ASSERT_TRUE(fixtures::waitFor([&] { return w.Label22->text() == QString::fromLatin1(f); }))
        << f.toStdString() << " never reached the window; Label22 " << w.Label22->text().toStdString();
  }
  // The same for a frame whose text the raw line does not show as sent (a
  // short message): waits for `done`.
  void receiveUntil(const QByteArray& bytes, const std::function<bool()>& done) {
    fake.sendPty(bytes);
    ASSERT_TRUE(fixtures::waitFor(done)) << bytes.toStdString();
  }

  static QStringList columns(SERVICE& w) {
    QStringList out;
    for (int i = 0; i <= 4; ++i) out << w.Label1[i]->text();
    return out;
  }

  // Every frame the pty programmer got, as bare frames.
  QStringList sentFrames() {
    waits::serveEventsFor(50);
    QStringList out;
    for (const QByteArray& f : fake.ptyReceived().split('\0'))
      if (!f.isEmpty()) out << bare(f + '\0');
    return out;
  }

  static Speech& voice() { return *fixtures::mainWindow().voce(); }
};

class Service : public ::testing::Test, public Bench {
 protected:
  void SetUp() override { prepare(); }
};

}  // namespace service_fixture
