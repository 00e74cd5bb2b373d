// Programming an infrared emitter: its records erased, then each of its
// messages sent as numbered record frames, each waiting for the
// programmer's "OK".
#include "buslink/funzioni_calcolo.h"
#include "buslink/transport.h"
#include "infrared/ir_programming.h"
#include "infrared/variabili_infrarossi.h"
#include "kit/handlers.h"
#include "kit/waits.h"
#include "programming/form4.h"
#include "shared/variabili.h"
#include "shared/variabili_bus.h"
#include "shared/variabili_records.h"
#include "shell/mdiform1.h"
#include "system/code_page.h"
#include "system/start_state.h"
#include "system/values.h"

using namespace VARIABILI;

namespace infrared {

Attese& attese() {
  static Attese a;
  return a;
}
const bool kAtteseAtStart = start_state::add([] { attese() = Attese{}; });

}  // namespace infrared

namespace {

bool vuoto(const QString& campo) { return campo.trimmed().isEmpty(); }

// The bytes of a text as two hexadecimal digits each.
QString esadecimale(const QString& testo) {
  QString out;
  for (const char b : code_page::bytes(testo)) out += values::HexByte(static_cast<uint8_t>(b));
  return out;
}

// The groups of record frames after the name, in the order they are sent:
// their first sub-code and their first field (SEQ5, SEQ9 ...). A group goes
// only when the first field of every group from 21 on up to its own is not
// blank.
struct Gruppo {
  int sottocodice;
  int primoCampo;
};
constexpr Gruppo kGruppi[] = {{11, 5}, {21, 9}, {31, 13}, {41, 17}, {51, 21}};

}  // namespace

bool MDIForm1::PROGRAMMA_IR(const QString& FILTRO) {
  if (!messaggiIrPresente()) return true;
  db::Recordset rs;
  rs.Open("Select * From  MESSAGGI_IR  WHERE CODICE = ?1 Order by ID", CN, {FILTRO});
  if (rs.isBOF() && rs.isEOF()) return true;
  // A closed link is never written.
  const bool collegato = MODO_LAN == "SI" ? Winsock1->state() == QAbstractSocket::ConnectedState : MSComm1->isOpen();
  if (!collegato) return false;

  STRINGA_DA_INVIARE = "[3" + FILTRO.left(4) + "FFCE]";
  FUNZIONI_COMUNI::SPEDISCI_STRINGA();
  waits::serveEventsFor(infrared::attese().cancellazione);
  // The window that runs the programming was closed meanwhile: nothing
  // more goes out.
  if (handlers::abandoned()) return false;
  NUMERO_RECORD_IR = "0";
  bool riuscito = true;
  for (; !rs.isEOF(); rs.MoveNext()) {
    const auto campo = [&rs](int n) { return rs.text(QStringLiteral("SEQ%1").arg(n)); };
    // How many of the groups from 21 on this message sends.
    int gruppiEstesi = 0;
    while (gruppiEstesi < 4 && !vuoto(campo(kGruppi[gruppiEstesi + 1].primoCampo))) ++gruppiEstesi;
    const int64_t numero = values::ValInt(NUMERO_RECORD_IR);
    // A number past 255 would go out as "00" and overwrite record 0: the
    // emitter is left with what it has taken so far.
    if (numero + (gruppiEstesi >= 3 ? 1 : 0) > infrared::kUltimoRecord) return false;

    programming::sendEnterBroadcast();
    waits::serveEventsFor(infrared::attese().ingresso);
    if (handlers::abandoned()) return false;
    const QString nome = (rs.text("NAME1") + QString(32, ' ')).left(32);
    CODICE_MODULO = rs.text("CODICE").trimmed().left(4);
    const auto invia = [this, &riuscito](int sottocodice, const QString& dati) {
      if (handlers::abandoned()) {
        riuscito = false;
        return;
      }
      SOTTOCODICE_IR = QStringLiteral("%1").arg(sottocodice, 2, 10, QChar('0'));
      DATI_RECORD_IR = dati;
      riuscito = INVIA2() && riuscito;
    };
    invia(1, campo(1) + campo(2));
    invia(2, campo(3) + campo(4));
    invia(3, esadecimale(nome.left(16)));
    invia(4, esadecimale(nome.mid(16)));
    for (int g = 0; g <= gruppiEstesi; ++g) {
      if (kGruppi[g].sottocodice == 41) NUMERO_RECORD_IR = QString::number(values::ValInt(NUMERO_RECORD_IR) + 1);
      for (int k = 0; k < 4; ++k) invia(kGruppi[g].sottocodice + k, campo(kGruppi[g].primoCampo + k));
    }
    NUMERO_RECORD_IR = QString::number(values::ValInt(NUMERO_RECORD_IR) + 1);
  }
  return riuscito;
}

// An "OK" that came before the frame went out is not this frame's.
bool MDIForm1::INVIA2() {
  STRINGA_DA_INVIARE = "(H" + CODICE_MODULO + SOTTOCODICE_IR + FUNZIONI_CALCOLO::DEC_A_HEX2(NUMERO_RECORD_IR) +
                       DATI_RECORD_IR + "]";
  FUNZIONI_CALCOLO::CALCOLA_CHECKSUM();
  waits::servePending();
  CONFERMA_PROGRAMMATORE = "";
  FUNZIONI_COMUNI::sendAsIs();
  return waits::serveEventsUntil([] { return CONFERMA_PROGRAMMATORE == "OK"; }, infrared::attese().conferma);
}
