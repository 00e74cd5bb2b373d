// The links of a PID channel as the climate window shows and edits them:
// what the channel drives (links from its event number) and what drives it
// (links into its points), one link per row of a shared table, each with
// the name of the point at the other end. Row 0, field 0 holds the row
// count, which is what the window goes by; the tables grow for a channel
// with more links than their nominal twelve rows.

#include "projectdb/database.h"
#include "shared/text_array.h"
#include "shared/variabili.h"
#include "shared/variabili_elenchi.h"
#include "shared/variabili_links.h"
#include "shared/variabili_records.h"
#include "shell/mdiform1.h"
#include "system/values.h"

using namespace VARIABILI;
using values::Mid;
using values::Val;

namespace {

// Receivers 35 to 42: the PID channel points themselves.
bool versoCanalePid(const QString& outRx) {
  const double v = Val(outRx);
  return v > 34 && v < 43;
}

// Fields 3 to 21 of a link row, the same in the three tables (field 20, the
// `Ris` of the other end, is the caller's).
void scriviCampiDelLink(TextArray<2>& t, int64_t r, const db::Recordset& rs) {
  t.set(rs.text("identificativoRX"), r, 3);
  t.set(rs.text("OUT_RX"), r, 4);
  t.set(rs.text("on_"), r, 5);
  t.set(rs.text("off_"), r, 6);
  t.set(rs.text("modo_"), r, 7);
  t.set(rs.text("Solo_se"), r, 8);
  t.set(QString(), r, 9);
  t.set(rs.text("tempo_on1"), r, 10);
  t.set(rs.text("tempo_on2"), r, 11);
  t.set(rs.text("tempo_off1"), r, 12);
  t.set(rs.text("tempo_off2"), r, 13);
  t.set(rs.text("tempo_asp1"), r, 14);
  t.set(rs.text("tempo_asp2"), r, 15);
  t.set(rs.text("settimana"), r, 16);
  t.set(rs.text("giorno"), r, 17);
  t.set(rs.text("modo_col"), r, 18);
  t.set(rs.text("vacc"), r, 19);
  t.set(rs.text("ora"), r, 21);
}

// Opens the links whose `column` matches the pattern COD_COM into RS, by ID;
// false (ESITO_LETTURA_LINK "NUOVO") when there is none.
bool apriLink(MDIForm1& m, const char* column, const QString& COD_COM) {
  m.RS.Open(QStringLiteral("Select * From associazioni WHERE ") + column + " LIKE  " + db::sqlLike(COD_COM) +
                " Order by ID",
            m.CN);
  ESITO_LETTURA_LINK = m.RS.RecordCount() == 0 ? "NUOVO" : "ESISTE_GIA";
  return m.RS.RecordCount() > 0;
}

// The command point's name as the climate window lists it: marked when the
// input is inverted, when the command is a held push-button ("T") and when
// it is an output event ("E").
QString nomeComando(const QString& nome, const QString& opzione, const QString& modo) {
  QString testo = nome;
  if (Mid(modo, 6, 1) == "1") testo += "  (INVERTITO)";
  if (opzione == "T") testo += "   " + MSG[76];
  if (opzione == "E") testo = MSG[123] + testo;
  return testo;
}

// The links into COD_COM into `t`; field 20 is "N" unless `risDelComando`.
void leggiLinkVerso(MDIForm1& m, const QString& COD_COM, TextArray<2>& t, bool risDelComando) {
  if (!apriLink(m, "identificativoRX", COD_COM)) return;
  t.set(QString::number(m.RS.RecordCount()), 0, 0);
  int64_t k = 0;
  db::forEachRow(m.RS, [&] {
    ++k;
    const QString opzione = m.RS.text("opzione");
    // Held push-buttons and output events report under the point number + 8.
    double punto = Val(m.RS.text("IN_TX"));
    if (opzione == "T" || opzione == "E") punto -= 8;
    QString campo = QString::number(punto);
    m.LEGGI_NICK(m.RS.text("identificativoTX"), campo);  // on RS2: the walk of RS goes on
    NICK_TROVATO = nomeComando(NICK_TROVATO, opzione, m.RS.text("modo_"));
    t.set(ID_NICK_TROVATO, k, 1);
    t.set(NICK_TROVATO, k, 2);
    scriviCampiDelLink(t, k, m.RS);
    t.set(risDelComando ? RIS_NICK_TROVATO : QStringLiteral("N"), k, 20);
    t.set(m.RS.text("identificativoTX"), k, 22);
    t.set(opzione, k, 23);
    t.set(m.RS.text("notee"), k, 24);
    t.set(m.RS.text("NOME_VOCALE"), k, 25);
  });
}

}  // namespace

void MDIForm1::LEGGI_COLLEGAMENTI_PID(const QString& COD_COM) {
  if (!apriLink(*this, "identificativoTX", COD_COM)) return;
  TextArray<2>& t = COLLEGAMENTI_PID;
  int64_t n = 0;
  db::forEachRow(RS, [&] {
    if (versoCanalePid(RS.text("OUT_RX"))) return;
    ++n;
    QString campo = QString::number(Val(RS.text("OUT_RX")) + 8);
    LEGGI_NICK(RS.text("identificativoRX"), campo);  // on RS2: the walk of RS goes on
    t.set(ID_NICK_TROVATO, n, 1);
    t.set(NICK_TROVATO, n, 2);
    scriviCampiDelLink(t, n, RS);
    t.set(RIS_NICK_TROVATO, n, 20);
  });
  t.set(QString::number(n), 0, 0);
}

void MDIForm1::LEGGI_COLLEGAMENTI_PID2(const QString& COD_COM) {
  leggiLinkVerso(*this, COD_COM, COLLEGAMENTI_PID2, false);
}

void MDIForm1::LEGGI_COLLEGAMENTI_PID3(const QString& COD_COM) {
  leggiLinkVerso(*this, COD_COM, COLLEGAMENTI_PID3, true);
}
