// The command-point list (the commanding side of a link) for the link
// editor and the climate window: the physical inputs grouped by input
// letter, the virtual inputs, the internal dimmers, the calculation points
// and the module-presence events. The extended and special event sources
// are appended by event_sources.cpp.
//
// Each group is announced as the pending header; the filler shows it right
// above the group's first entry that it really adds, so a group whose
// entries are all filtered out shows no header.

#include <QComboBox>
#include <functional>

#include "climate_lighting/z_clima.h"
#include "link_editor/form9.h"
#include "links/command_points.h"
#include "links/list_fillers.h"
#include "platform/controls.h"
#include "platform/values.h"
#include "shared/variabili.h"
#include "shared/variabili_elenchi.h"
#include "shell/mdiform1.h"

using namespace VARIABILI;
using values::Left;
using values::Mid;
using values::Val;

namespace punti_comando {

void annunciaGruppo(const QString& intestazione) {
  VOCE_INIZIALE_IN_ATTESA = "SI";
  TESTO_VOCE_INIZIALE = intestazione;
}

QString somma(const QString& numero, int piu) {
  return QString::number(static_cast<qlonglong>(Val(numero)) + piu);
}

void aggiungi(const QString& id, const QString& testo, const QString& evento, const QString& tag,
              const QString& lettera, const QString& genere, const QString& codice) {
  FUNZIONI_COMUNI::AGGIUNGI_TRASMITTENTE_A_ELENCO(id, testo, evento, tag, lettera, genere, codice, QString());
}

void perOgniRiga(db::Recordset& rs, const std::function<void()>& f) {
  if (rs.RecordCount() == 0) return;
  for (rs.MoveFirst(); !rs.isEOF(); rs.MoveNext()) f();
}

QString idPuntoUno(MDIForm1& m, const QString& codice) {
  m.RS2.Open("Select * From nick WHERE CODICE LIKE  " + db::sqlText(codice) + " AND campo LIKE '1' ", m.CN);
  if (m.RS2.RecordCount() == 0) return QString();  // a module without point 1: no identifier
  m.RS2.MoveFirst();
  return m.RS2.text("ID");
}

}  // namespace punti_comando

using namespace punti_comando;

namespace {

QString tipoModulo(const db::Recordset& rs) { return Mid(rs.text("codice"), 5, 2); }

// Points of one kind for the command list, by name, limited to the module
// addresses of FILTRO_CODICE_COMANDI when it is set.
QString queryTipologia(const QString& tipologia) {
  QString q = "Select * From nick WHERE tipologia LIKE " + db::sqlText(tipologia);
  if (!FILTRO_CODICE_COMANDI.isEmpty())
    q += "  AND substr(codice,1,4)  LIKE " + db::sqlLike(FILTRO_CODICE_COMANDI) + " ";
  return q + " ORDER BY nick ASC";
}

// Entries of one contact input (first group).
void contatto(const db::Recordset& rs) {
  const QString nick = rs.text("nick");
  const QString filo = rs.text("numero_filo");
  const QString tipo = tipoModulo(rs);
  const QString id = rs.text("ID");
  const QString codice = rs.text("codice");
  if (tipo == "1F" && Val(rs.text("campo")) == 8) return;
  const QString base = (Left(nick, 5) == "SLAVE" || Left(nick, 5) == "slave") ? QStringLiteral("200") : filo;
  const QString tag = tipo == "1A" ? QStringLiteral("TAG") : QString();
  const QString l = ING_CORRENTE;
  if (l == "I" || l == "P" || l == "i" || l == "p" || l == "N") {
    if (tipo == "1A")
      aggiungi(id, nick, base, tag, "TG", "INPUT", codice);
    else if (tipo == "0C")
      aggiungi(id, nick, somma(base, 200), QString(), "TA", "TASTIERA", codice);
    else
      aggiungi(id, nick, base, QString(), l, "INPUT", codice);
  } else if (l == "T") {
    aggiungi(id, nick, base, tag, tipo == "1A" ? QStringLiteral("TG") : QStringLiteral("t"), "INPUT", codice);
    aggiungi(id, nick + "   " + MSG[76], somma(filo, 8), tag, "T", "INPUT", codice);
  } else if (l == "n") {
    aggiungi(id, nick + "   " + MSG[485], filo, QString(), "n", "INPUT", codice);
    aggiungi(id, nick + "   " + MSG[486], somma(filo, 56), QString(), "n", "INPUT", codice);
    aggiungi(id, nick + "   " + MSG[487], somma(filo, 64), QString(), "n", "INPUT", codice);
    aggiungi(id, nick + "   " + MSG[488], somma(filo, 72), QString(), "n", "INPUT", codice);
  } else if (l == "Q") {
    aggiungi(id, nick + "   " + MSG[485], filo, QString(), "Q", "INPUT", codice);
    aggiungi(id, nick + "   " + MSG[537], somma(filo, 8), QString(), "T", "INPUT", codice);
    aggiungi(id, nick + "   " + MSG[486], somma(filo, 56), QString(), "Q", "INPUT", codice);
    aggiungi(id, nick + "   " + MSG[487], somma(filo, 64), QString(), "Q", "INPUT", codice);
    aggiungi(id, nick + "   " + MSG[488], somma(filo, 72), QString(), "Q", "INPUT", codice);
  }
}

// The five passes over the input points: contacts, remotes, analog inputs,
// sensors, thermostats. The rows are fetched once and walked five times.
void passiIngressi(db::Recordset& rs) {
  if (rs.RecordCount() == 0) return;
  struct Passo {
    int intestazione;
    QString lettere;
  };
  const Passo passi[] = {{425, "IPipNTnQ"}, {427, "R"}, {428, "VAD"}, {429, "GbLMKU"}, {430, "JWX"}};
  for (const Passo& p : passi) {
    annunciaGruppo(MSG[size_t(p.intestazione)]);
    perOgniRiga(rs, [&] {
      const QString nick = rs.text("nick");
      if (nick.isEmpty()) return;
      ING_CORRENTE = Left(rs.text("Ing"), 1);
      if (ING_CORRENTE.isEmpty() || !p.lettere.contains(ING_CORRENTE)) return;
      if (p.intestazione == 425) return contatto(rs);
      const QString evento = ING_CORRENTE == "W" ? QStringLiteral("2") : rs.text("numero_filo");
      aggiungi(rs.text("ID"), nick, evento, QString(), ING_CORRENTE, "INPUT", rs.text("codice"));
    });
  }
}

}  // namespace

void MDIForm1::CARICA_PUNTI_TRASMITTENTI(const QString& perFinestra) {
  FINESTRA_COMANDI = perFinestra == "Z_CLIMA" ? perFinestra : QStringLiteral("Form9");
  // Each window keeps its own items and rows, so a rebuild for one window
  // never shifts or duplicates the other's list.
  if (FINESTRA_COMANDI == "Z_CLIMA") {
    events::clearItems(Forms::get<Z_CLIMA>().Combo_COMANDI);
    ELENCO_COMANDI_CLIMA.ReDim({5000, 7});
  } else {
    events::clearItems(Forms::get<Form9>().Combo_COMANDI);
    ELENCO_COMANDI.ReDim({5000, 7});
  }

  RS.Open(queryTipologia("INPUT"), CN);
  passiIngressi(RS);

  RS.Open(queryTipologia("I_VIRT"), CN);
  if (RS.RecordCount() > 0) annunciaGruppo(MSG[464]);
  perOgniRiga(RS, [&] {
    aggiungi(RS.text("ID"), RS.text("nick"), somma(RS.text("numero_filo"), 124), QString(), "V", "INPUT",
             RS.text("codice"));
  });

  // Internal dimmers follow under the header still pending.
  RS.Open(queryTipologia("DIMMER_N"), CN);
  perOgniRiga(RS, [&] {
    if (RS.text("nick").isEmpty() || tipoModulo(RS) != "65") return;
    aggiungi(RS.text("ID"), "Variatore interno " + RS.text("nick"), RS.text("numero_filo"), QString(), "V",
             "INPUT", RS.text("codice"));
  });

  RS.Open(queryTipologia("CALCOLO"), CN);
  if (RS.RecordCount() > 0) annunciaGruppo(QString(41, ' ') + "-------FUNZIONE DI CALCOLO--------");
  perOgniRiga(RS, [&] {
    aggiungi(RS.text("ID"), RS.text("nick"), somma(RS.text("numero_filo"), 124), QString(), "A", "INPUT",
             RS.text("codice"));
  });

  RS.Open("Select * From attive WHERE SET1 <> '000'  AND SET1 <> '' ORDER BY ID", CN);
  if (RS.RecordCount() > 0) annunciaGruppo(MSG[431]);
  perOgniRiga(RS, [&] {
    const QString codice = RS.text("Codice");
    aggiungi(idPuntoUno(*this, codice), MSG[122] + RS.text("nome") + "  cod. " + codice, "252", "PRESENZA", "EP",
             "PRESENZA", codice);
  });
}
