// Messages and channels of a message (1E, 2E), SMS (3E) or DMX (04) module
// in the link editor's lists, for a new link and for an existing one whose
// choice, held in LINK_DATO13, is shown selected.

#include <QListWidget>

#include "buslink/funzioni_calcolo.h"
#include "kit/controls.h"
#include "link_editor/form9.h"
#include "shared/variabili.h"
#include "shared/variabili_links.h"
#include "shared/variabili_records.h"
#include "shell/mdiform1.h"
#include "system/values.h"

using namespace VARIABILI;
using values::Mid;
using values::Val;

namespace {

struct Messaggio {
  qlonglong numero;
  QString nome;
};

// The module's rows in numeric order of campo; empty when it has none.
std::vector<Messaggio> messaggiDelModulo(MDIForm1& m) {
  m.RS.Open("Select * From nick WHERE codice =" + db::sqlText(CODICE_MODULO) + " Order by 0+campo", m.CN);
  std::vector<Messaggio> out;
  if (m.RS.RecordCount() == 0) return out;
  for (m.RS.MoveFirst(); !m.RS.isEOF(); m.RS.MoveNext())
    out.push_back({static_cast<qint16>(m.RS.integer("numero_filo")), m.RS.text("nick")});
  return out;
}

// Number of the leading rows up to the last named one.
size_t finoAllUltimoNominato(const std::vector<Messaggio>& msg) {
  size_t n = 0;
  for (size_t i = 0; i < msg.size(); ++i)
    if (!msg[i].nome.isEmpty()) n = i + 1;
  return n;
}

QString canale(const Messaggio& m) { return QString::number(m.numero) + "  " + m.nome; }

void svuota(bool anche2) {
  Form9& f = Forms::get<Form9>();
  f.List1->clear();
  if (anche2) f.List2->clear();
}

// Selects item `indice` of `list`; a stored number without an item (the
// module lost that message since) is skipped.
void seleziona(QListWidget* list, int64_t indice) {
  if (indice >= 0 && indice < list->count()) list->item(int(indice))->setSelected(true);
}

// Selects the item whose item data is `numero`, when there is one.
void selezionaNumero(QListWidget* list, qlonglong numero) {
  for (int i = 0; i < list->count(); ++i)
    if (list->item(i)->data(Qt::UserRole).toLongLong() == numero) return list->item(i)->setSelected(true);
}

// The pairs of LINK_DATO13 at characters da, da+2 ... a-1 as numbers; empty
// and "00" pairs choose nothing.
std::vector<int64_t> coppie(int da, int a) {
  std::vector<int64_t> out;
  for (int j = da; j < a; j += 2) {
    const QString pair = Mid(LINK_DATO13, j, 2);
    if (pair.isEmpty() || pair == "00") continue;
    out.push_back(static_cast<int64_t>(Val("&H" + pair)));
  }
  return out;
}

}  // namespace

void MDIForm1::ELENCO_MESSAGGI() {
  const auto msg = messaggiDelModulo(*this);
  if (msg.empty()) return;
  Form9& f = Forms::get<Form9>();
  svuota(true);
  if (TIPO_MODULO == "2E") events::addItem(f.List1, MSG[489], 0);
  const size_t n = finoAllUltimoNominato(msg);
  for (size_t i = 0; i < n; ++i) {
    if (TIPO_MODULO == "04") {
      events::addItem(f.List1, canale(msg[i]), msg[i].numero);
    } else {
      events::addItem(f.List1, msg[i].nome.isEmpty() ? QStringLiteral("SENZA NOME") : msg[i].nome, msg[i].numero);
      events::addItem(f.List2, "--", msg[i].numero);
    }
  }
}

void MDIForm1::ELENCO_MESSAGGI_SCELTI_1E() {
  const auto msg = messaggiDelModulo(*this);
  if (msg.empty()) return;
  Form9& f = Forms::get<Form9>();
  svuota(true);
  for (const Messaggio& m : msg) {
    if (m.nome.isEmpty()) continue;
    events::addItem(f.List1, m.nome, m.numero);
    // Four messages to a hexadecimal digit, the first in its lowest bit.
    const int64_t b = m.numero % 4 == 0 ? 4 : m.numero % 4;
    const QString cifra = Mid(LINK_DATO13, int((m.numero - 1) / 4) + 1, 1);
    if (m.numero >= 1 && FUNZIONI_CALCOLO::BIT_DA_HEX(cifra, int(b)) == "1")
      f.List1->item(f.List1->count() - 1)->setSelected(true);
  }
}

void MDIForm1::ELENCO_MESSAGGI_SCELTI_2E() {
  const auto msg = messaggiDelModulo(*this);
  if (msg.empty()) return;
  Form9& f = Forms::get<Form9>();
  svuota(false);
  events::addItem(f.List1, MSG[489], 0);
  for (const Messaggio& m : msg)
    if (!m.nome.isEmpty()) events::addItem(f.List1, m.nome, m.numero);
  if (Mid(LINK_MODO, 4, 1) == "1") f.List1->item(0)->setSelected(true);
  // Only named messages are listed, so a stored number is found by the
  // message number the item carries, not by its position.
  for (int64_t v : coppie(1, 23)) selezionaNumero(f.List1, v);
}

void MDIForm1::ELENCO_MESSAGGI_SCELTI_3E() {
  const auto msg = messaggiDelModulo(*this);
  if (msg.empty()) return;
  Form9& f = Forms::get<Form9>();
  svuota(true);
  const size_t n = finoAllUltimoNominato(msg);
  for (size_t i = 0; i < n; ++i) {
    events::addItem(f.List1, msg[i].nome.isEmpty() ? QStringLiteral("SENZA NOME") : msg[i].nome, msg[i].numero);
    events::addItem(f.List2, "--", msg[i].numero);
  }
  for (int64_t v : coppie(1, 11)) seleziona(f.List1, v - 1);
  for (int64_t v : coppie(11, 21)) seleziona(f.List2, v - 1);
}

void MDIForm1::ELENCO_MESSAGGI_SCELTI_DMX() {
  const auto msg = messaggiDelModulo(*this);
  if (msg.empty()) return;
  Form9& f = Forms::get<Form9>();
  svuota(true);
  for (const Messaggio& m : msg) events::addItem(f.List1, canale(m), m.numero);
  for (int64_t v : coppie(1, 23)) seleziona(f.List1, v - 1);
}
