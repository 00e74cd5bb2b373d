// The link editor's list of user points (the receiving side of a link):
// RGB outputs as one entry per module, dimmers, the other output kinds in a
// fixed order of groups, whole message, SMS and DMX modules, and the points
// of MODBUS modules.

#include <QComboBox>
#include <functional>

#include "link_editor/form9.h"
#include "links/list_fillers.h"
#include "platform/controls.h"
#include "platform/values.h"
#include "shared/variabili_elenchi.h"
#include "shell/mdiform1.h"

using namespace VARIABILI;
using values::Left;

namespace {

// The point query of the user list: the points of the modules at the
// addresses matching the link editor's module filter (deleted modules
// included), or every point of a live module when the filter is empty.
QString queryPunti(const QString& filtro, const QString& ordine) {
  if (!filtro.isEmpty())
    return "Select * From nick WHERE substr(codice,1,4)  LIKE " + db::sqlLike(filtro) + "  ORDER BY " + ordine +
           " ASC";
  return "Select * From nick WHERE substr(codice,5,2) not LIKE 'FF' ORDER BY " + ordine + " ASC";
}

void aggiungiPunto(const db::Recordset& rs) {
  FUNZIONI_COMUNI::AGGIUNGI_UTILIZZATORE_A_ELENCO(rs.text("ID"), rs.text("nick"), rs.text("numero_filo"),
                                                  rs.text("tipologia"), rs.text("Ris"), QString(),
                                                  rs.text("codice"), QString());
}


// Runs one step of the build; a database error skips that step only, so one
// unreadable group does not leave the user without the rest of the list.
void passoTollerante(const char* nome, const std::function<void()>& passo) {
  try {
    passo();
  } catch (const db::Error& e) {
    qWarning("CARICA_PUNTI_UTILIZZATORI: %s skipped: %s", nome, qPrintable(e.message()));
  }
}

// Three output points of an RGB module (campo 9, 10, 11) as one entry.
void passoRgb(db::Recordset& rs) {
  QString id, filo, tipo, ris, codice, testo;
  db::forEachRow(rs, [&] {
    if (rs.text("tipologia") != "RGB") return;
    const QString campo = rs.text("campo");
    if (campo == "9") {
      id = rs.text("ID");
      filo = rs.text("numero_filo");
      tipo = rs.text("tipologia");
      ris = rs.text("Ris");
      codice = rs.text("codice");
      testo = "RGB --->  " + rs.text("nick");
    } else if (campo == "10") {
      testo += "  " + rs.text("nick");
    } else if (campo == "11") {
      testo += "  " + rs.text("nick");
      FUNZIONI_COMUNI::AGGIUNGI_UTILIZZATORE_A_ELENCO(id, testo, filo, tipo, ris, QString(), codice, QString());
    }
  });
}

// Modules of one type listed as a whole (messages, SMS, DMX channels).
void passoModuli(db::Recordset& rs, const db::Connection& cn, const QString& tipo, const QString& testo,
                 const QString& genere, bool soloIlPrimo, bool escludiSlave) {
  rs.Open("Select * From attive WHERE substr(codice,5,2) LIKE " + db::sqlText(tipo), cn);
  db::forEachRow(rs, [&] {
    if (soloIlPrimo && rs.position() > 0) return;
    if (escludiSlave && rs.text("nome") == "SLAVE") return;
    FUNZIONI_COMUNI::AGGIUNGI_UTILIZZATORE_A_ELENCO(rs.text("ID"), testo + " di " + rs.text("nome"), QString(),
                                                    genere, QString(), QString(), rs.text("codice"), QString());
  });
}

}  // namespace

void MDIForm1::CARICA_PUNTI_UTILIZZATORI() {
  Form9& f = Forms::get<Form9>();
  events::clearItems(f.Combo_UTILIZZATORI);
  f.Label5->setText(QString());
  f.Label7->setText(QString());
  ELENCO_UTILIZZATORI.ReDim({5000, 7});

  RS.Open(queryPunti(f.Text17->text(), "ID"), CN);
  if (RS.RecordCount() > 0) {
    passoRgb(RS);
    passoTollerante("dimmers", [&] {
      db::forEachRow(RS, [&] {
        const QString t = RS.text("tipologia");
        if (t == "DIMMER" || t == "DIMMER_N") aggiungiPunto(RS);
      });
    });
  }

  passoTollerante("outputs by name", [&] {
    RS.Open(queryPunti(f.Text17->text(), "nick"), CN);
    // Groups in the order the installer finds them; within a group by name.
    const std::vector<std::function<bool(const QString&)>> gruppi = {
        [](const QString& t) { return values::Left(t, 4) == "RELE"; },
        [](const QString& t) { return values::Left(t, 6) == "I_VIRT"; },
        [](const QString& t) { return t == "INDICATORE"; },
        [](const QString& t) { return t == "LIMITE"; },
        [](const QString& t) { return t == "VCITOF"; },
        [](const QString& t) { return t == "SPIA"; },
        [](const QString& t) { return t == "LUMINOSITA"; },
        [](const QString& t) { return t == "B_LUCE"; },
        [](const QString& t) { return t == "MODULATORE"; },
        [](const QString& t) { return t == "REGOLATORE"; },
        [](const QString& t) { return t == "IR"; },
    };
    for (const auto& nelGruppo : gruppi)
      db::forEachRow(RS, [&] {
        if (nelGruppo(RS.text("tipologia"))) aggiungiPunto(RS);
      });
  });

  passoTollerante("1E messages", [&] { passoModuli(RS, CN, "1E", "Messaggio", "OUT_SERIALE", true, false); });
  passoTollerante("2E messages", [&] { passoModuli(RS, CN, "2E", "Messaggio", "OUT_SERIALE", false, true); });
  passoTollerante("3E messages", [&] { passoModuli(RS, CN, "3E", "Messaggio", "SMS", false, true); });
  passoTollerante("DMX", [&] { passoModuli(RS, CN, "04", "Canale DMX", "DMX", false, false); });
  passoTollerante("MODBUS", [&] {
    RS.Open("Select * From nick WHERE substr(codice,5,2) LIKE '7C'", CN);
    db::forEachRow(RS, [&] {
      if (RS.text("nick").isEmpty()) return;
      FUNZIONI_COMUNI::AGGIUNGI_UTILIZZATORE_A_ELENCO(RS.text("ID"), "MODBUS " + RS.text("nick"),
                                                      RS.text("numero_filo"), RS.text("tipologia"), RS.text("Ris"),
                                                      RS.text("Usc"), RS.text("codice"), QString());
    });
  });
}
