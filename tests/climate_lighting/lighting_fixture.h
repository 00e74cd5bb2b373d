#pragma once
// A project for the lighting windows, made by the program's own code: each
// module gets the module editor's default points for its type and is stored
// by the module store; the fake programmer on a pseudo-terminal or on
// 127.0.0.1; the frames it received, as they arrived.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

#include "buslink/funzioni_calcolo.h"
#include "buslink/port_table.h"
#include "fixtures/fake_programmer.h"
#include "fixtures/project_fixture.h"
#include "fixtures/ui.h"
#include "kit/dialogs.h"
#include "kit/waits.h"
#include "module_editor/grafica.h"
#include "module_editor/punti_default.h"
#include "records/module_record_columns.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shared/variabili_bus.h"
#include "shared/variabili_links.h"
#include "shared/variabili_records.h"
#include "shell/funzioni_comuni.h"
#include "shell/mdiform1.h"

namespace lighting_fixture {

// A module of the type its code names, with the editor's default points;
// outputs 9 to 16 named "<prefix> 1" to "<prefix> 8" when a prefix is given.
inline void addModule(const QString& code, const QString& outputPrefix = QString(),
                      const QString& set4 = QString()) {
  using namespace VARIABILI;
  CODICE_MODULO = code;
  TIPO_MODULO = code.mid(4, 2);
  FUNZIONI_COMUNI::DIMENSIONA_PUNTI(255);
  for (QString& s : MODULO_SET) s.clear();
  for (QString* v : {&MODULO_MODO1, &MODULO_MODO2, &MODULO_SIC, &MODULO_MODO4, &MODULO_MODO5}) v->clear();
  module_record::clearLogicGroups();
  STATO_MODULO = "NUOVO_MODULO";
  GRAFICA::IMPOSTA_PUNTI_DEFAULT();
  MODULO_NOME = "Modulo " + code;
  MODULO_SET[4] = set4;
  if (!outputPrefix.isEmpty())
    for (int p = 9; p <= 16; ++p) PUNTI_NICK[p] = outputPrefix + " " + QString::number(p - 8);
  fixtures::mainWindow().AGGIUNGI_MODIFICA_MODULO(code, QString());
}

// A DALI interface stored as new: lamps 1 to `lamps` named by their number,
// `slaves` its name (the list of its slave modules).
inline void addDaliInterface(const QString& code, int lamps, const QString& slaves = QString()) {
  using namespace VARIABILI;
  CODICE_MODULO = code;
  FUNZIONI_COMUNI::DIMENSIONA_PUNTI(255);
  QString kind = "DALI";
  FUNZIONI_COMUNI::PUNTI_NUOVI_64(kind);
  for (int n = 1; n <= lamps; ++n) PUNTI_NICK[n] = QString::number(n);
  MODULO_NOME = slaves;
  STATO_MODULO = "NUOVO_MODULO";
  fixtures::mainWindow().AGGIUNGI_MODIFICA_MODULO(code, QString());
}

// The completed frame of a bare one: "00", the start character, the
// checksum, the rest, as the programmer receives it (without the NUL).
inline QByteArray framed(const QString& bare) {
  using namespace VARIABILI;
  STRINGA_DA_INVIARE = bare;
  FUNZIONI_CALCOLO::CALCOLA_CHECKSUM();
  const QByteArray whole = STRINGA_DA_INVIARE.toLatin1();
  return whole.left(whole.size() - 1);
}

class Lighting : public ::testing::Test {
 protected:
  FakeProgrammer fake;
  MDIForm1& main = fixtures::mainWindow();

  void SetUp() override {
    LINGUE::ITALIANO();
    ASSERT_FALSE(fixtures::newProject("Luci").isEmpty());
    VARIABILI::FINESTRA_LEFT = 600;
    VARIABILI::FINESTRA_TOP = 400;
  }

  // The programmer on a pseudo-terminal, as the connection window leaves it.
  void connectSerial() {
    const QString pty = fake.openPty();
    ASSERT_FALSE(pty.isEmpty());
    const int port = port_table::addPort(pty);
    ASSERT_TRUE(port_table::open(*main.MSComm1, port));
    VARIABILI::MODO_LAN = "N0";
    VARIABILI::PORTA_PROGRAMMATORE = port;
  }
  void connectLan() { fixtures::connectLanProgrammer(fake); }

  // A received frame handed to the reception as the programmer sends it.
  void receive(const QString& bare) {
    QByteArray f = framed(bare).mid(2);
    if (VARIABILI::MODO_LAN == "SI")
      fake.sendTcp(f);
    else
      fake.sendPty(f);
  }

  QString row(const QString& sql) { return fixtures::scalar(sql); }
};

}  // namespace lighting_fixture
