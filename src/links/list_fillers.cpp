// Fillers of the user-point and command-point pick-lists.

#include "links/list_fillers.h"

#include <QComboBox>

#include "climate_lighting/z_clima.h"
#include "kit/controls.h"
#include "link_editor/form9.h"
#include "projectdb/database.h"
#include "shared/variabili_elenchi.h"
#include "system/values.h"

using namespace VARIABILI;

namespace {

// The command list being built: the climate window's when FINESTRA_COMANDI
// names it, else the link editor's (whose text filters apply).
struct ElencoComandi {
  const Form9* editor;  // nullptr for the climate window
  QComboBox* combo;
  TextArray<2>& righe;
};

// The window is looked up again on each call, so FINESTRA_COMANDI has to stay the same while one
// list is being built.
ElencoComandi elencoComandi() {
  if (FINESTRA_COMANDI == u"Z_CLIMA") return {nullptr, Forms::get<Z_CLIMA>().Combo_COMANDI, ELENCO_COMANDI_CLIMA};
  const Form9& f = Forms::get<Form9>();
  return {&f, f.Combo_COMANDI, ELENCO_COMANDI};
}

// The columns are passed by address: a list of thousands of entries would
// otherwise copy every value once more on its way in.
void scriviRiga(TextArray<2>& righe, int64_t r, const std::array<const QString*, 8>& c) {
  for (int k = 0; k < 8; ++k) righe.set(*c[size_t(k)], r, k);
}

}  // namespace

namespace FUNZIONI_COMUNI {

bool passaFiltri(const QString& text, const QString& cerca, const QString& escludi) {
  if (cerca.isEmpty() && escludi.isEmpty()) return true;
  const QString t = text.toLower();
  if (!cerca.isEmpty() && !t.contains(cerca.toLower())) return false;
  if (!escludi.isEmpty() && t.contains(escludi.toLower())) return false;
  return true;
}

// The header takes a combo index but writes no array row: with the header at index 0, the first
// point goes to index 1 and row 1, so the two stay aligned.
void AGGIUNGI_VOCE_INIZIALE() {
  events::addItem(elencoComandi().combo, TESTO_VOCE_INIZIALE, kVoceIntestazione);
  VOCE_INIZIALE_IN_ATTESA = "NO";
}

void AGGIUNGI_UTILIZZATORE_A_ELENCO(const QString& c0, const QString& c1, const QString& c2,
                                    const QString& c3, const QString& c4, const QString& c5,
                                    const QString& c6, const QString& c7) {
  if (c1.isEmpty()) return;
  Form9& f = Forms::get<Form9>();
  if (!passaFiltri(c1, f.Text16->text(), f.Text160->text())) return;
  events::addItem(f.Combo_UTILIZZATORI, c1);
  // The row is the index of the item just added, so this has to follow addItem; an entry dropped
  // by the filters uses up neither.
  scriviRiga(ELENCO_UTILIZZATORI, f.Combo_UTILIZZATORI->count() - 1, {&c0, &c1, &c2, &c3, &c4, &c5, &c6, &c7});
}

void AGGIUNGI_TRASMITTENTE_A_ELENCO(const QString& c0, const QString& c1, const QString& c2,
                                    const QString& c3, const QString& c4, const QString& c5,
                                    const QString& c6, const QString& c7) {
  if (c1.isEmpty()) return;
  const ElencoComandi elenco = elencoComandi();
  if (elenco.editor && !passaFiltri(c1, elenco.editor->Text8->text(), elenco.editor->Text80->text())) return;
  // Waiting until an entry has passed the filters keeps a group with no surviving entries from
  // leaving a bare header.
  if (VOCE_INIZIALE_IN_ATTESA == u"SI") AGGIUNGI_VOCE_INIZIALE();
  events::addItem(elenco.combo, c1, elenchi::intero(c0));
  scriviRiga(elenco.righe, elenco.combo->count() - 1, {&c0, &c1, &c2, &c3, &c4, &c5, &c6, &c7});
}

}  // namespace FUNZIONI_COMUNI

namespace elenchi {

qlonglong intero(const QString& testo) {
  bool ok = false;
  const qlonglong n = testo.toLongLong(&ok);
  // Text that is not a plain integer takes the slower path: "12.7" fails toLongLong, Val reads
  // 12.7 and the cast gives 12.
  return ok ? n : static_cast<qlonglong>(values::Val(testo));
}

QString modelloTipo(const QString& tipo) { return "____" + tipo + "%"; }

// For two patterns, `gruppo` becomes "CASE WHEN e LIKE p0 THEN 0 WHEN e LIKE p1 THEN 1 END" and
// `filtro` "(e LIKE p0 OR e LIKE p1)". CASE stops at its first match, so a row that fits both
// patterns counts under 0 only. At least one pattern is required, because the opening parenthesis
// is written with the first.
GruppiLike gruppiLike(const QString& expr, const QStringList& patterns) {
  GruppiLike g{"CASE", QString()};
  for (qsizetype i = 0; i < patterns.size(); ++i) {
    const QString like = expr + " LIKE " + db::sqlLike(patterns[i]);
    g.gruppo += " WHEN " + like + " THEN " + QString::number(i);
    g.filtro += (i == 0 ? "(" : " OR ") + like;
  }
  g.gruppo += " END";
  g.filtro += ")";
  return g;
}

}  // namespace elenchi
