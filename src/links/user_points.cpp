// The link editor's list of user points (the receiving side of a link):
// RGB outputs as one entry per module, dimmers, the other output kinds in a
// fixed order of groups, whole message, SMS and DMX modules, and the points
// of MODBUS modules.
//
// Each query reads only the rows and columns the list shows and is walked
// once, its rows sorted into their groups; the groups are then added in the
// list's order.

#include <QComboBox>
#include <array>
#include <functional>
#include <vector>

#include "kit/controls.h"
#include "link_editor/form9.h"
#include "links/list_fillers.h"
#include "shared/variabili_elenchi.h"
#include "shell/mdiform1.h"
#include "system/values.h"

using namespace VARIABILI;

namespace {

// One entry of the list: the filler's columns 0 to 6 (7 is always empty).
struct Voce {
  QString id, testo, filo, tipo, ris, usc, codice;
};

void aggiungi(const Voce& v) {
  FUNZIONI_COMUNI::AGGIUNGI_UTILIZZATORE_A_ELENCO(v.id, v.testo, v.filo, v.tipo, v.ris, v.usc, v.codice, QString());
}

void aggiungi(const std::vector<Voce>& voci) {
  for (const Voce& v : voci) aggiungi(v);
}

// The fields of a point query, found once rather than on every row.
struct CampiPunto {
  explicit CampiPunto(db::Recordset& rs)
      : id(rs("ID")), nick(rs("nick")), filo(rs("numero_filo")), tipologia(rs("tipologia")), ris(rs("Ris")),
        codice(rs("codice")) {}
  // The current row as an entry showing `testo`.
  Voce voce(const QString& testo) const {
    return {id.text(), testo, filo.text(), tipologia.text(), ris.text(), QString(), codice.text()};
  }
  db::Recordset::Field id, nick, filo, tipologia, ris, codice;
};

// Runs one step of the build; a database error skips that step only, so one
// unreadable group does not leave the user without the rest of the list.
void passoTollerante(const char* nome, const std::function<void()>& passo) {
  try {
    passo();
  } catch (const db::Error& e) {
    qWarning("CARICA_PUNTI_UTILIZZATORI: %s skipped: %s", nome, qPrintable(e.message()));
  }
}

// The points that meet `tipologie` (an SQL condition on their kind, tested
// first because it keeps few rows) of the list's modules: those at the
// addresses matching the link editor's module filter (deleted modules
// included), or every point of a live module when the filter is empty; in
// `ordine`.
QString queryPunti(const QString& colonne, const QString& tipologie, const QString& filtro, const QString& ordine) {
  // The filter is typed text: it is bound to the `?`, never written into
  // the statement.
  const QString moduli = filtro.isEmpty() ? "codice NOT LIKE " + db::sqlLike(elenchi::modelloTipo("FF"))
                                          : "substr(codice,1,4)  LIKE ?";
  return "Select " + colonne + " From nick WHERE (" + tipologie + ") AND " + moduli + " ORDER BY " + ordine +
         " ASC";
}

// The value bound to queryPunti's `?`: the filter, when there is one.
db::Values filtroPunti(const QString& filtro) {
  if (filtro.isEmpty()) return {};
  return {filtro};
}

// ---- RGB outputs and dimmers, in ID order ----

struct UsciteRegolabili {
  std::vector<Voce> rgb, dimmer;
};

// The three output points of an RGB module (campo 9, 10, 11, each of kind
// "RGB") make one entry: the names after an arrow, the other values of
// point 9. Dimmers are listed one by one.
UsciteRegolabili leggiUsciteRegolabili(db::Recordset& rs) {
  UsciteRegolabili out;
  const CampiPunto p(rs);
  const auto campo = rs("campo");
  Voce rgb;
  db::forEachRow(rs, [&] {
    const QString tipo = p.tipologia.text();
    if (tipo == u"DIMMER" || tipo == u"DIMMER_N") return out.dimmer.push_back(p.voce(p.nick.text()));
    const QString c = campo.text();
    if (c == u"9") {
      rgb = p.voce("RGB --->  " + p.nick.text());
    } else if (c == u"10") {
      rgb.testo += "  " + p.nick.text();
    } else if (c == u"11") {
      rgb.testo += "  " + p.nick.text();
      out.rgb.push_back(rgb);
    }
  });
  return out;
}

// ---- the other outputs, by name ----

// The groups of outputs in the order the installer finds them: a kind that
// begins with the text, or that is exactly the text (letter case counts).
struct GruppoUscite {
  const char* tipologia;
  bool prefisso;
  bool comprende(const QString& t) const { return prefisso ? t.startsWith(QLatin1String(tipologia)) : t == tipologia; }
};
const GruppoUscite kGruppi[] = {{"RELE", true},        {"I_VIRT", true},     {"INDICATORE", false},
                                {"LIMITE", false},     {"VCITOF", false},    {"SPIA", false},
                                {"LUMINOSITA", false}, {"B_LUCE", false},    {"MODULATORE", false},
                                {"REGOLATORE", false}, {"IR", false}};
constexpr size_t kNumeroGruppi = std::size(kGruppi);

// The SQL condition that keeps the rows of the groups.
QString condizioneGruppi() {
  QString prefissi, esatti;
  for (const GruppoUscite& g : kGruppi) {
    if (g.prefisso)
      prefissi += " OR tipologia GLOB " + db::sqlText(QString(g.tipologia) + "*");
    else
      esatti += (esatti.isEmpty() ? "" : ", ") + db::sqlText(g.tipologia);
  }
  return "tipologia IN (" + esatti + ")" + prefissi;
}

std::array<std::vector<Voce>, kNumeroGruppi> leggiUscite(db::Recordset& rs) {
  std::array<std::vector<Voce>, kNumeroGruppi> out;
  const CampiPunto p(rs);
  db::forEachRow(rs, [&] {
    const QString tipo = p.tipologia.text();
    for (size_t g = 0; g < kNumeroGruppi; ++g)
      if (kGruppi[g].comprende(tipo)) return out[g].push_back(p.voce(p.nick.text()));
  });
  return out;
}

// ---- whole modules ----

// Message modules (1E: only the first in table order; 2E), SMS modules (3E)
// and DMX modules (04), one entry each, read with one query. 2E and 3E
// modules named "SLAVE" are left out.
void moduliInteri(db::Recordset& rs, const db::Connection& cn) {
  struct Tipo {
    const char* tipo;
    const char* testo;
    const char* genere;
    bool soloIlPrimo, escludiSlave;
  };
  const Tipo tipi[] = {{"1E", "Messaggio", "OUT_SERIALE", true, false},
                       {"2E", "Messaggio", "OUT_SERIALE", false, true},
                       {"3E", "Messaggio", "SMS", false, true},
                       {"04", "Canale DMX", "DMX", false, false}};
  QStringList modelli;
  for (const Tipo& t : tipi) modelli << elenchi::modelloTipo(t.tipo);
  const elenchi::GruppiLike g = elenchi::gruppiLike("codice", modelli);
  rs.Open("Select ID, codice, nome, " + g.gruppo + " AS gruppo From attive WHERE " + g.filtro, cn);
  for (int i = 0; i < int(std::size(tipi)); ++i) {
    const Tipo& t = tipi[i];
    bool primo = true;
    db::forEachRow(rs, [&] {
      if (rs.integer("gruppo") != i || (t.soloIlPrimo && !primo)) return;
      primo = false;
      const QString nome = rs.text("nome");
      if (t.escludiSlave && nome == "SLAVE") return;
      aggiungi({rs.text("ID"), QString(t.testo) + " di " + nome, QString(), t.genere, QString(), QString(),
                rs.text("codice")});
    });
  }
}

}  // namespace

void MDIForm1::CARICA_PUNTI_UTILIZZATORI() {
  Form9& f = Forms::get<Form9>();
  events::clearItems(f.Combo_UTILIZZATORI);
  f.Label5->setText(QString());
  f.Label7->setText(QString());
  ELENCO_UTILIZZATORI.ReDim({5000, 7});

  RS.Open(queryPunti("ID, nick, numero_filo, tipologia, Ris, codice, campo",
                     "tipologia IN ('RGB', 'DIMMER', 'DIMMER_N')", f.Text17->text(), "ID"),
          CN, filtroPunti(f.Text17->text()));
  const UsciteRegolabili regolabili = leggiUsciteRegolabili(RS);
  aggiungi(regolabili.rgb);
  passoTollerante("dimmers", [&] { aggiungi(regolabili.dimmer); });

  passoTollerante("outputs by name", [&] {
    RS.Open(queryPunti("ID, nick, numero_filo, tipologia, Ris, codice", "(" + condizioneGruppi() + ") AND nick <> ''",
                       f.Text17->text(), "nick"),
            CN, filtroPunti(f.Text17->text()));
    for (const std::vector<Voce>& gruppo : leggiUscite(RS)) aggiungi(gruppo);
  });

  passoTollerante("modules", [&] { moduliInteri(RS, CN); });
  passoTollerante("MODBUS", [&] {
    RS.Open("Select ID, nick, numero_filo, tipologia, Ris, Usc, codice From nick "
            "WHERE codice LIKE " + db::sqlLike(elenchi::modelloTipo("7C")) + " AND nick <> ''",
            CN);
    const CampiPunto p(RS);
    const auto usc = RS("Usc");
    db::forEachRow(RS, [&] {
      Voce v = p.voce("MODBUS " + p.nick.text());
      v.usc = usc.text();
      aggiungi(v);
    });
  });
}
