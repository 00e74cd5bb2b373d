// The event sources that close the command-point list: gestures of touch
// plates, messages that become active, outputs that report their state
// changes, the hardware logic groups of the modules and the one entry of
// the gateway controllers.

#include "links/command_points.h"
#include "platform/values.h"
#include "shared/variabili.h"
#include "shared/variabili_elenchi.h"
#include "shared/variabili_links.h"
#include "shell/mdiform1.h"

using namespace VARIABILI;
using namespace punti_comando;
using values::Val;

namespace {

// Row of ELENCO_CHI_FA_EVENTI whose receiver is `identificativo`, or 0.
int64_t rigaEvento(const QString& identificativo) {
  for (int64_t j = 1; j <= NUM_RIGHE_ELENCO; ++j)
    if (ELENCO_CHI_FA_EVENTI(j, 0) == identificativo) return j;
  return 0;
}

QString identificativo(const db::Recordset& rs) { return rs.text("codice") + "/" + rs.text("numero_filo"); }

// Modules of one type, each as one entry of the whole module.
void passoModuli(MDIForm1& m, const QString& tipo, const QString& intestazione, bool messaggi) {
  m.RS.Open("Select * From attive WHERE substr(codice,5,2) LIKE " + db::sqlText(tipo), m.CN);
  if (m.RS.RecordCount() == 0) return;
  annunciaGruppo(intestazione);
  perOgniRiga(m.RS, [&] {
    const QString nome = m.RS.text("nome");
    if (!messaggi) return aggiungi("0", nome, "1", QString(), QString(), "GESTURE", m.RS.text("Codice"));
    if (nome == "SLAVE") return;
    aggiungi("0", MSG[516] + "  " + nome, "1", "ON", "E", "EVENTO", m.RS.text("Codice"));
  });
}

}  // namespace

void MDIForm1::CERCA_CHI_FA_EVENTI() {
  NUM_RIGHE_ELENCO = 0;
  RS2.Open("Select * From associazioni WHERE substr(modo_,4,1) LIKE '1' OR substr(modo_,5,1) LIKE '1' "
           "ORDER BY identificativoRX",
           CN);
  const int64_t n = RS2.RecordCount();
  ELENCO_CHI_FA_EVENTI.ReDim({n + 1, 8});
  if (n > 0) {
    NUM_RIGHE_ELENCO = n;
    QString precedente;
    int64_t i = 1;
    for (RS2.MoveFirst(); !RS2.isEOF(); RS2.MoveNext(), ++i) {
      const QString rx = RS2.text("identificativoRX");
      if (rx == precedente) continue;  // only the first link of each receiver
      ELENCO_CHI_FA_EVENTI.set(rx, i, 0);
      ELENCO_CHI_FA_EVENTI.set(RS2.text("modo_col"), i, 1);
      ELENCO_CHI_FA_EVENTI.set(RS2.text("vacc"), i, 2);
      precedente = rx;
    }
  }
  RS2.Close();
}

void MDIForm1::CARICA_PUNTI_TRASMITTENTI_ESTESI() {
  ING_CORRENTE = "";
  passoModuli(*this, "2A", MSG[518], false);
  passoModuli(*this, "3A", MSG[518], false);
  passoModuli(*this, "2E", MSG[432], true);
  passoModuli(*this, "3E", MSG[432], true);

  // Relays that report their state changes: letter "A" on new-generation
  // modules whose first event link sets a level, "EF" for RELEFn.
  RS.Open("Select * From nick WHERE tipologia LIKE 'RELE%' AND nick <> '' ORDER BY nick ASC", CN);
  if (RS.RecordCount() > 0) {
    annunciaGruppo(MSG[432]);
    CERCA_CHI_FA_EVENTI();
    perOgniRiga(RS, [&] {
      const int64_t j = rigaEvento(identificativo(RS));
      if (j == 0) return;
      QString evento = somma(RS.text("numero_filo"), 16);
      QString lettera = "E";
      if (RS.text("Ris") == "N" && (Val(ELENCO_CHI_FA_EVENTI(j, 1)) < 251 || Val(ELENCO_CHI_FA_EVENTI(j, 2)) > 9))
        lettera = "A";
      if (RS.text("tipologia") == "RELEFn") {
        evento = somma(RS.text("numero_filo"), 124);
        lettera = "EF";
      }
      aggiungi(RS.text("ID"), MSG[123] + RS.text("nick"), evento, "ON", lettera, "EVENTO", RS.text("codice"));
    });
  }

  RS.Open("Select * From nick WHERE (tipologia = 'DIMMER' OR tipologia = 'RGB') AND nick <> '' ORDER BY nick ASC",
          CN);
  if (RS.RecordCount() > 0) {
    annunciaGruppo(MSG[433]);
    CERCA_CHI_FA_EVENTI();
    perOgniRiga(RS, [&] {
      if (rigaEvento(identificativo(RS)) == 0) return;
      aggiungi(RS.text("ID"), MSG[123] + RS.text("nick"), somma(RS.text("numero_filo"), 16), "ON", "E", "EVENTO",
               RS.text("codice"));
    });
  }
}

void MDIForm1::EVENTI_SPECIALI() {
  // Up to four logic groups per module: "at least one true" and "all true".
  struct Gruppo {
    const char* nome;
    int evento;
    const char* almeno;
    const char* tutti;
  };
  static const Gruppo gruppi[] = {{"NOME1", 26, "ALMENO1a", "TUTTIa"},
                                  {"NOME2", 28, "ALMENO1b", "TUTTIb"},
                                  {"NOME3", 30, "ALMENO1c", "TUTTIc"},
                                  {"NOME4", 32, "ALMENO1d", "TUTTId"}};
  QString codice;
  RS.Open("Select * From logiche_HW WHERE substr(codice,5,2) not LIKE '48' Order by ID ASC", CN);
  if (RS.RecordCount() > 0) {
    annunciaGruppo(MSG[434]);
    perOgniRiga(RS, [&] {
      codice = RS.text("Codice");
      const QString id = idPuntoUno(*this, codice);
      for (const Gruppo& g : gruppi) {
        const QString nome = RS.text(g.nome);
        if (nome.isEmpty()) continue;
        aggiungi(id, nome + MSG[230], QString::number(g.evento), g.almeno, "ES", "EVENTO", codice);
        aggiungi(id, nome + MSG[231], QString::number(g.evento + 1), g.tutti, "ES", "EVENTO", codice);
      }
    });
  }

  RS.Open("Select * From nick WHERE tipologia LIKE 'QWG'  ", CN);
  if (RS.RecordCount() > 0) {
    RS.MoveFirst();
    annunciaGruppo(MSG[435]);
    aggiungi(RS.text("ID"), "QWG", "0", "QWG", "C", "QWG", codice);
    RS.Close();
    RS2.Close();
  }
}
