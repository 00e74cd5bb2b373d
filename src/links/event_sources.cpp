// The event sources that close the command-point list: gestures of touch
// plates, messages that become active, outputs that report their state
// changes, the hardware logic groups of the modules and the one entry of
// the gateway controllers.

#include <QHash>
#include <array>
#include <vector>

#include "links/command_points.h"
#include "links/list_fillers.h"
#include "shared/variabili.h"
#include "shared/variabili_elenchi.h"
#include "shared/variabili_links.h"
#include "shell/mdiform1.h"
#include "system/values.h"

using namespace VARIABILI;
using namespace Qt::StringLiterals;
using namespace punti_comando;
using values::Val;

namespace {

// The outputs whose state changes other modules hear: the rows that
// CERCA_CHI_FA_EVENTI leaves in ELENCO_CHI_FA_EVENTI, found by receiver
// through a hash (a relay list of thousands would otherwise walk every row
// for every relay).
class UsciteConEventi {
 public:
  explicit UsciteConEventi(MDIForm1& m) {
    m.CERCA_CHI_FA_EVENTI();
    for (int64_t j = NUM_RIGHE_ELENCO; j >= 1; --j) {  // backwards: the first row of a receiver wins
      const QString rx = ELENCO_CHI_FA_EVENTI(j, 0);
      if (!rx.isEmpty()) righe_.insert(rx, j);
    }
  }
  // Row of the first event link whose receiver is `identificativo`, or 0.
  int64_t riga(const QString& identificativo) const { return righe_.value(identificativo, 0); }

 private:
  QHash<QString, int64_t> righe_;
};

// Modules offered as a whole, read with one query: the gesture plates (types
// 2A and 3A, one entry each) and the message modules (2E and 3E, "message
// active" events; those named "SLAVE" are left out). Each type in table
// order, under its header when it has modules.
void moduliInteri(MDIForm1& m) {
  struct Tipo {
    const char* tipo;
    int intestazione;
    bool messaggi;
  };
  const Tipo tipi[] = {{"2A", 518, false}, {"3A", 518, false}, {"2E", 432, true}, {"3E", 432, true}};
  QStringList modelli;
  for (const Tipo& t : tipi) modelli << elenchi::modelloTipo(t.tipo);
  const elenchi::GruppiLike g = elenchi::gruppiLike("codice", modelli);
  m.RS.Open("Select Codice, nome, " + g.gruppo + " AS gruppo From attive WHERE " + g.filtro, m.CN);
  for (int i = 0; i < int(std::size(tipi)); ++i) {
    bool annunciato = false;
    db::forEachRow(m.RS, [&] {
      if (m.RS.integer("gruppo") != i) return;
      if (!annunciato) annunciaGruppo(MSG[size_t(tipi[i].intestazione)]);
      annunciato = true;
      const QString nome = m.RS.text("nome");
      const QString codice = m.RS.text("Codice");
      if (!tipi[i].messaggi) return aggiungi(u"0"_s, nome, u"1"_s, QString(), QString(), u"GESTURE"_s, codice);
      if (nome == "SLAVE") return;
      aggiungi(u"0"_s, MSG[516] + "  " + nome, u"1"_s, u"ON"_s, u"E"_s, u"EVENTO"_s, codice);
    });
  }
}

// An output that an event link names, and the row of that link in
// ELENCO_CHI_FA_EVENTI.
struct UscitaConEvento {
  int64_t riga;
  QString id, nick, filo, tipologia, ris, codice;
};

// Relays that report their state changes: letter "A" on new-generation
// modules whose first event link sets a level, "EF" for RELEFn.
void eventoRele(const UscitaConEvento& u) {
  QString evento = somma(u.filo, 16);
  QString lettera = u"E"_s;
  if (u.ris == "N" && (Val(ELENCO_CHI_FA_EVENTI(u.riga, 1)) < 251 || Val(ELENCO_CHI_FA_EVENTI(u.riga, 2)) > 9))
    lettera = u"A"_s;
  if (u.tipologia == "RELEFn") {
    evento = somma(u.filo, 124);
    lettera = u"EF"_s;
  }
  aggiungi(u.id, MSG[123] + u.nick, evento, u"ON"_s, lettera, u"EVENTO"_s, u.codice);
}

// The outputs that report their state changes: the relays, then the dimmers
// and RGB outputs, each group by name under its header, read with one query.
// Only outputs that an event link names are offered.
void usciteConEventi(MDIForm1& m) {
  m.RS.Open("Select ID, nick, numero_filo, tipologia, Ris, codice, "
            "ifnull(codice,'') || '/' || ifnull(numero_filo,'') AS identificativo, "
            "tipologia NOT IN ('DIMMER', 'RGB') AS rele From nick "
            "WHERE (tipologia LIKE 'RELE%' OR tipologia = 'DIMMER' OR tipologia = 'RGB') AND nick <> '' "
            "ORDER BY nick ASC",
            m.CN);
  if (m.RS.isEOF()) return;  // no output
  const UsciteConEventi eventi(m);
  enum { Rele, Regolabili };
  std::array<bool, 2> presenti{};
  std::array<std::vector<UscitaConEvento>, 2> uscite;
  const auto rele = m.RS("rele"), identificativo = m.RS("identificativo"), id = m.RS("ID"), nick = m.RS("nick"),
             filo = m.RS("numero_filo"), tipologia = m.RS("tipologia"), ris = m.RS("Ris"), codice = m.RS("codice");
  db::forEachRow(m.RS, [&] {
    const size_t g = rele.integer() != 0 ? Rele : Regolabili;
    presenti[g] = true;
    const int64_t j = eventi.riga(identificativo.text());
    if (j == 0) return;
    uscite[g].push_back({j, id.text(), nick.text(), filo.text(), tipologia.text(), ris.text(), codice.text()});
  });
  if (presenti[Rele]) annunciaGruppo(MSG[432]);
  for (const UscitaConEvento& u : uscite[Rele]) eventoRele(u);
  if (presenti[Regolabili]) annunciaGruppo(MSG[433]);
  for (const UscitaConEvento& u : uscite[Regolabili])
    aggiungi(u.id, MSG[123] + u.nick, somma(u.filo, 16), u"ON"_s, u"E"_s, u"EVENTO"_s, u.codice);
}

}  // namespace

void MDIForm1::CERCA_CHI_FA_EVENTI() {
  NUM_RIGHE_ELENCO = 0;
  RS2.Open("Select identificativoRX, modo_col, vacc From associazioni "
           "WHERE substr(modo_,4,1) = '1' OR substr(modo_,5,1) = '1' ORDER BY identificativoRX",
           CN);
  const int64_t n = RS2.RecordCount();
  ELENCO_CHI_FA_EVENTI.ReDim({n + 1, 8});
  if (n > 0) {
    NUM_RIGHE_ELENCO = n;
    QString precedente;
    int64_t i = 1;
    const auto ricevente = RS2("identificativoRX"), modoCol = RS2("modo_col"), vacc = RS2("vacc");
    for (RS2.MoveFirst(); !RS2.isEOF(); RS2.MoveNext(), ++i) {
      const QString rx = ricevente.text();
      if (rx == precedente) continue;  // only the first link of each receiver
      ELENCO_CHI_FA_EVENTI.set(rx, i, 0);
      ELENCO_CHI_FA_EVENTI.set(modoCol.text(), i, 1);
      ELENCO_CHI_FA_EVENTI.set(vacc.text(), i, 2);
      precedente = rx;
    }
  }
  RS2.Close();
}

void MDIForm1::CARICA_PUNTI_TRASMITTENTI_ESTESI() {
  ING_CORRENTE = "";
  moduliInteri(*this);
  usciteConEventi(*this);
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
  RS.Open("Select Codice, NOME1, NOME2, NOME3, NOME4 From logiche_HW WHERE substr(codice,5,2) not LIKE '48' "
          "Order by ID ASC",
          CN);
  if (!RS.isEOF()) {
    annunciaGruppo(MSG[434]);
    const PuntiUno puntiUno(*this);
    db::forEachRow(RS, [&] {
      codice = RS.text("Codice");
      const QString id = puntiUno.id(codice);
      for (const Gruppo& g : gruppi) {
        const QString nome = RS.text(g.nome);
        if (nome.isEmpty()) continue;
        aggiungi(id, nome + MSG[230], QString::number(g.evento), g.almeno, u"ES"_s, u"EVENTO"_s, codice);
        aggiungi(id, nome + MSG[231], QString::number(g.evento + 1), g.tutti, u"ES"_s, u"EVENTO"_s, codice);
      }
    });
  }

  // Only the first controller in the table is offered.
  RS.Open("Select ID From nick WHERE tipologia LIKE 'QWG' LIMIT 1", CN);
  if (!RS.isEOF()) {
    annunciaGruppo(MSG[435]);
    aggiungi(RS.text("ID"), u"QWG"_s, u"0"_s, u"QWG"_s, u"C"_s, u"QWG"_s, codice);
    RS.Close();
    RS2.Close();
  }
}
