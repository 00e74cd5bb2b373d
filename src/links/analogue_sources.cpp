// The pick-lists of the points that can give an analogue value (a measured
// or a set value) to a link: the link editor's comparator source, the
// climate window's set-point and measuring sources and the DMX window's
// analogue command points. Every entry keeps the ID of the point's nick row
// as item data. The lists are built again from the project at every call.

#include <QComboBox>
#include <QSet>
#include <functional>
#include <optional>

#include "climate_lighting/dmx.h"
#include "climate_lighting/z_clima.h"
#include "kit/controls.h"
#include "link_editor/form9.h"
#include "shared/variabili.h"
#include "shared/variabili_links.h"
#include "shared/variabili_records.h"
#include "shell/mdiform1.h"
#include "system/values.h"

using namespace VARIABILI;

namespace {

// One entry into the list (or lists) being built.
using Aggiungi = std::function<void(const QString& testo, qlonglong id)>;

// What distinguishes the three lists.
struct Lista {
  bool editor;                 // the link editor's list
  QStringList rele;            // output kinds of the third pass (none: pass skipped)
  Aggiungi aggiungi;           // passes 1 to 4
  Aggiungi aggiungiCanale;     // pass 5 (gateway channels)
};

// Text in front of the name of an analogue input; none when the input is
// not an analogue source of this list. Letters are case-sensitive.
std::optional<QString> prefissoIngresso(const QString& ing, bool editor) {
  static const QStringList temperatura = {"J", "W", "X"};
  static const QStringList soloClimaDmx = {"G", "S", "L", "b", "U"};
  if (editor) {
    if (ing == "A") return MSG[77];
    if (ing == "B") return MSG[79];
    if (temperatura.contains(ing)) return QStringLiteral("Sensore t° ");
    return std::nullopt;
  }
  if (ing == "A" || ing == "B" || temperatura.contains(ing) || soloClimaDmx.contains(ing)) return QString();
  return std::nullopt;
}

// Pass 1: analogue inputs of modules that are not deleted, by name.
void ingressiAnalogici(MDIForm1& m, const Lista& l) {
  m.RS.Open("Select * From nick WHERE substr(codice,5,2) not LIKE 'FF' AND tipologia LIKE 'INPUT' ORDER BY nick ASC",
            m.CN);
  db::forEachRow(m.RS, [&] {
    const QString nick = m.RS.text("nick");
    if (nick.isEmpty()) return;
    const auto prefisso = prefissoIngresso(m.RS.text("Ing"), l.editor);
    if (!prefisso) return;
    // The chosen command point is never its own analogue source.
    if (l.editor && m.RS.text("ID") == ID_COMANDO_SCELTO) return;
    l.aggiungi(*prefisso + nick, m.RS.integer("ID"));
  });
}

// Pass 2: every point that is not an input and sends an analogue event.
void eventiAnalogici(MDIForm1& m, const Lista& l) {
  m.RS.Open("Select * From nick WHERE tipologia  NOT LIKE 'INPUT' ORDER BY n_ins", m.CN);
  db::forEachRow(m.RS, [&] {
    if (m.RS.text("S4").isEmpty()) return;
    const QString testo = (l.editor ? QStringLiteral("Evento  analogico  ") : QString()) + m.RS.text("nick");
    l.aggiungi(testo, m.RS.integer("ID"));
  });
}

// A link setting that carries an analogue value (10 to 250).
bool valoreAnalogico(const QString& campo) {
  const double v = values::Val(campo);
  return v > 9 && v < 251;
}

// The receivers (module code and output) that some link drives with an
// analogue value, read from the links in one pass.
QSet<QString> pilotateInAnalogico(MDIForm1& m) {
  QSet<QString> uscite;
  db::Recordset rs;
  rs.Open("Select identificativoRX, modo_col, vacc From associazioni", m.CN);
  db::forEachRow(rs, [&] {
    if (valoreAnalogico(rs.text("modo_col")) || valoreAnalogico(rs.text("vacc")))
      uscite.insert(rs.text("identificativoRX"));
  });
  return uscite;
}

// Pass 3: relay outputs (points 9 to 16) that a link drives with a value.
void usciteAnalogiche(MDIForm1& m, const Lista& l) {
  const QSet<QString> pilotate = pilotateInAnalogico(m);
  m.RS.Open("Select * From nick  ORDER BY ID", m.CN);
  db::forEachRow(m.RS, [&] {
    const double campo = m.RS.num("campo");
    if (campo < 9 || campo > 16) return;
    if (m.RS.text("nick").isEmpty() || !l.rele.contains(m.RS.text("tipologia"))) return;
    const QString uscita = m.RS.text("codice") + "/" + QString::number(static_cast<int64_t>(campo) - 8);
    if (pilotate.contains(uscita)) l.aggiungi(m.RS.text("nick"), m.RS.integer("ID"));
  });
}

// Pass 4: calculation points of modules that are not deleted, by name.
void puntiDiCalcolo(MDIForm1& m, const Lista& l) {
  m.RS.Open("Select * From nick WHERE substr(codice,5,2) not LIKE 'FF' ORDER BY nick ASC", m.CN);
  db::forEachRow(m.RS, [&] {
    if (!m.RS.text("nick").isEmpty() && m.RS.text("tipologia").startsWith("CALCOLO"))
      l.aggiungi(m.RS.text("nick"), m.RS.integer("ID"));
  });
}

// Pass 5: the gateway channels, the n-th row standing for channel n. The
// channels above 200 carry a fixed value, shown with the name; a channel
// that a link uses as its command point is marked. The walk runs on RS2:
// the presence test may use RS.
void canaliGateway(MDIForm1& m, const Lista& l) {
  m.RS2.Open("Select * From nick WHERE tipologia LIKE 'QWG'", m.CN);
  int64_t canale = 0;
  db::forEachRow(m.RS2, [&] {
    ++canale;
    COLLEGATO.clear();
    m.CERCA_IN_SE_COLLEGATO("FFFEFF/" + QString::number(canale));
    const QString marca = COLLEGATO == "SI" ? QStringLiteral("     IN USO") : QString();
    QString testo = m.RS2.text("nick");
    if (canale > 200) testo += " ! Valore fisso " + m.RS2.text("Spec");
    l.aggiungiCanale(testo + marca, m.RS2.integer("ID"));
  });
}

void costruisci(MDIForm1& m, const Lista& l) {
  ingressiAnalogici(m, l);
  eventiAnalogici(m, l);
  if (l.editor) return;
  usciteAnalogiche(m, l);
  puntiDiCalcolo(m, l);
  canaliGateway(m, l);
}

Aggiungi in(QComboBox* box) {
  return [box](const QString& testo, qlonglong id) { events::addItem(box, testo, id); };
}

}  // namespace

void MDIForm1::ELENCO_ANALOGICI() {
  QComboBox* box = Forms::get<Form9>().Combo2;
  events::clearItems(box);
  costruisci(*this, {true, {}, in(box), in(box)});
}

void MDIForm1::ELENCO_ANALOGICI_PER_PID() {
  Z_CLIMA& clima = Forms::get<Z_CLIMA>();
  events::clearItems(clima.Combo_impostatori);
  events::clearItems(clima.Combo_misuratori);
  const Aggiungi impostatori = in(clima.Combo_impostatori);
  const Aggiungi misuratori = in(clima.Combo_misuratori);
  const Aggiungi entrambi = [&](const QString& testo, qlonglong id) {
    impostatori(testo, id);
    misuratori(testo, id);
  };
  costruisci(*this, {false, {"RELE", "RELEF", "RELEV"}, entrambi, impostatori});
}

void MDIForm1::ELENCO_ANALOGICI_PER_DMX() {
  QComboBox* box = Forms::get<DMX>().Combo_ANALOGICI;
  events::clearItems(box);
  costruisci(*this, {false, {"RELE", "RELEF"}, in(box), in(box)});
}

void MDIForm1::LEGGI_TIPO_radio() {
  RS.Open("Select * From nick WHERE substr(codice,5,2)  LIKE '4A'  Order by ID ", CN);
  if (RS.RecordCount() > 0) NUM_PUNTI_MODULO = static_cast<int>(RS.RecordCount());
}
