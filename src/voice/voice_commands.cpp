// The voice command table VOCALI, rebuilt before every programming run: one
// row per point with a voice name, holding the link from a virtual voice
// transmitter to the point's output with its programming strings, then one
// row per named thermal probe. Also the output names copied into the links
// that drive the output.

#include <QVector>
#include <algorithm>
#include <cmath>

#include "buslink/funzioni_calcolo.h"
#include "kit/progress.h"
#include "links/stringhe_prog.h"
#include "shared/variabili_links.h"
#include "shared/variabili_voce.h"
#include "shell/mdiform1.h"
#include "system/values.h"

using namespace VARIABILI;

namespace {

// A virtual voice module carries 200 inputs.
constexpr int kIngressiVirtuali = 200;
// "Preparazione: comandi vocali, %1 di %2" (points walked of the named ones).
constexpr int kFraseComandiVocali = 2300;
constexpr int kUnitaMassime = 65535;

struct PuntoVocale {
  QString codice, campo, filo, nome, eventiOn, eventiOff;
  double tempo = 0;
};

// The high and low byte of a count of time units, as the link's two time
// fields; the count is kept within what two bytes hold.
void coppiaTempo(int64_t unita, QString& alto, QString& basso) {
  unita = std::clamp<int64_t>(unita, 0, kUnitaMassime);
  alto = QString::number(unita / 256);
  basso = QString::number(unita % 256);
}

// The maximum time in the extended time base: tenths of a second up to 255
// units (25.5 s), then whole seconds, 256 being 26 s. A time past 25.5 s
// takes the nearest second, never less than 26 s.
int64_t unitaEstese(double secondi) {
  if (secondi <= 0) return 0;
  const int64_t decimi = std::llround(secondi * 10);
  if (decimi <= 255) return decimi;
  return 256 + std::max<int64_t>(0, std::llround(secondi) - 26);
}

// The mode string `modo` with the flag of the point's on-event at position
// pOn and that of its off-event at pOff (from 1), each set when its event
// number is not 0.
QString modoConEventi(QString modo, int pOn, int pOff, const PuntoVocale& p) {
  if (values::Val(p.eventiOn) != 0) modo[pOn - 1] = QChar('1');
  if (values::Val(p.eventiOff) != 0) modo[pOff - 1] = QChar('1');
  return modo;
}

void campiComuni(const PuntoVocale& p) {
  LINK_IDENTIFICATIVO_RX = p.codice;
  LINK_OUT_RX = p.filo;
  LINK_TEMPO_OFF1 = LINK_TEMPO_OFF2 = QString();
  LINK_SOLO_SE = QString();
  LINK_ON = "251";
  LINK_OFF = "9";
  LINK_TEMPO_ASP1 = LINK_TEMPO_ASP2 = QString();
  LINK_GIORNO = QString();
}

// Dimmer-like receivers: both standard strings.
void linkDimmer(const PuntoVocale& p) {
  campiComuni(p);
  coppiaTempo(int64_t(std::floor(p.tempo)), LINK_TEMPO_ON1, LINK_TEMPO_ON2);
  LINK_MODO = modoConEventi("00100010", 4, 5, p);
  LINK_SETTIMANA = QString();
  LINK_STGIU = LINK_STSU = LINK_TGIU = LINK_TSU = "0";
  LINK_MODO_COL = "00000010";
  LINK_VACC = LINK_VSPE = LINK_VPART = "0";
  FUNZIONI_CALCOLO::COMPONI_PROG1();
  STRINGHE_PROG::COMPONI_PROG2();
}

// Relay receivers: the first standard string only.
void linkRele(const PuntoVocale& p) {
  campiComuni(p);
  coppiaTempo(int64_t(std::floor(p.tempo)), LINK_TEMPO_ON1, LINK_TEMPO_ON2);
  LINK_MODO = modoConEventi("00000000", 5, 4, p);
  LINK_SETTIMANA = QString();
  FUNZIONI_CALCOLO::COMPONI_PROG1();
}

// Receivers programmed in the extended form, with their extended time base.
void linkEsteso(const PuntoVocale& p) {
  campiComuni(p);
  coppiaTempo(unitaEstese(p.tempo), LINK_TEMPO_ON1, LINK_TEMPO_ON2);
  LINK_MODO = modoConEventi("00000000", 5, 4, p);
  LINK_ORA = QString();
  LINK_SETTIMANA = "11100000";
  LINK_STGIU = LINK_STSU = LINK_TGIU = LINK_TSU = QString();
  LINK_MODO_COL = QString::number(values::Val(p.eventiOn));
  LINK_VACC = QString::number(values::Val(p.eventiOff));
  LINK_VSPE = LINK_VPART = QString();
  PROG_TEMPO_ON1 = LINK_TEMPO_ON1;
  PROG_TEMPO_ON2 = LINK_TEMPO_ON2;
  PROG_TEMPO_OFF1 = PROG_TEMPO_OFF2 = PROG_TEMPO_ASP1 = PROG_TEMPO_ASP2 = QString();
  LINK_SPEC_9 = LINK_SPEC_10 = QString();
  STRINGHE_PROG::COMPONI_PROG_MASCHERA();
}

// Fills the link record and builds the strings for a point of this module
// type; false for a type that takes no voice command.
bool componiLink(const QString& tipo, const PuntoVocale& p) {
  static const QStringList dimmer = {"05", "16", "17"};
  static const QStringList rele = {"11", "12", "15"};
  static const QStringList estesi = {"2B", "71", "73", "75", "7B", "99"};
  if (dimmer.contains(tipo)) linkDimmer(p);
  else if (rele.contains(tipo)) linkRele(p);
  else if (estesi.contains(tipo)) linkEsteso(p);
  else return false;
  return true;
}

// The points with a voice name, in ID order. Only the columns used are
// read, as they come, telling how far the read is: on a large installation
// the point table alone takes tens of milliseconds.
QVector<PuntoVocale> puntiConNome(db::Connection& cn) {
  const int64_t righe = cn.Scalar("SELECT count(*) FROM nick").toLongLong();
  QVector<PuntoVocale> punti;
  db::Recordset rs;
  rs.Open("Select codice, campo, numero_filo, nome_vocale, eventi_on, eventi_off, tempi From nick "
          "WHERE substr(codice,5) NOT LIKE 'FF' AND nome_vocale <> '' order by ID",
          cn);
  const auto codice = rs("codice"), campo = rs("campo"), filo = rs("numero_filo"), nome = rs("nome_vocale"),
             on = rs("eventi_on"), off = rs("eventi_off"), tempi = rs("tempi");
  db::forEachRow(rs, [&] {
    progress::tell(kFraseComandiVocali, 0, righe);
    punti << PuntoVocale{codice.text(), campo.text(), filo.text(), nome.text(),
                         on.text(),     off.text(),   values::Val(tempi.text())};
  });
  return punti;
}

QString identificativoVirtuale(int m, int n) {
  return "00" + FUNZIONI_CALCOLO::DEC_A_HEX2(QString::number(m)) + "/" +
         FUNZIONI_CALCOLO::DEC_A_HEX2(QString::number(n));
}

}  // namespace

void MDIForm1::CANCELLA_ASSOCIAZIONI_VOCALI() {
  // Older project files lack the column; where it exists this fails harmlessly.
  CN.TryExecute("Alter TABLE  VOCALI  ADD COLUMN nick_vocale text(60)");
  CN.Execute("DELETE FROM VOCALI");
}

void MDIForm1::AGGIUNTE_ASSOCIAZIONI_VOCALI_NEW() {
  const QVector<PuntoVocale> punti = puntiConNome(CN);
  const int64_t totale = punti.size();
  // Every named point takes the next virtual input, whether or not its
  // module takes voice commands, so the numbering depends only on the names.
  int m = 1, n = 0;
  int64_t fatti = 0;
  for (const PuntoVocale& p : punti) {
    progress::tell(kFraseComandiVocali, fatti++, totale);
    if (++n > kIngressiVirtuali) {
      m += 1;
      n = 1;
    }
    LINK_IN_TX = QString::number(n);
    LINK_IDENTIFICATIVO_TX = identificativoVirtuale(m, n);
    LINK_PROG1 = LINK_PROG2 = QString();
    if (componiLink(p.codice.mid(4, 2), p)) AGGIUNGI_VOCALE(p.nome, LINK_IDENTIFICATIVO_TX);
  }
  // The thermal probes follow every output row.
  LINK_PROG1 = LINK_PROG2 = QString();
  for (const PuntoVocale& p : punti)
    if (p.codice.mid(4, 2) == "52" && p.campo == "1") AGGIUNGI_VOCALE(p.nome, p.codice.left(4) + "/01");
  progress::tell(kFraseComandiVocali, totale, totale);
}

void MDIForm1::AGGIUNGI_VOCALE(const QString& nome, const QString& codice) {
  const QString minuscolo = nome.toLower();
  const int64_t id = values::ValInt(CN.Scalar("SELECT ID FROM VOCALI ORDER BY rowid DESC LIMIT 1")) + 1;
  CN.Execute(
      "INSERT INTO VOCALI (ID, Codice, PROG1, PROG2, Funzione, QWG_VOCALE, nick_vocale) "
      "VALUES (?1, ?2, ?3, ?4, '', ?5, ?6)",
      {QString::number(id), codice, LINK_PROG1, LINK_PROG2, minuscolo, minuscolo});
  STATO_COMANDI_VOCALI = "Tabella comandi vocali é caricata  ";
}

void MDIForm1::AGGIORNA_NOME_VOCALE(const QString& SER_E_IN, const QString& NOME) {
  CN.Execute("UPDATE associazioni SET NOME_VOCALE = ?1 WHERE identificativoRX = ?2", {NOME, SER_E_IN});
}
