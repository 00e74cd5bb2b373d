// The received-frame history: four windows that each follow one of the ten
// history lists of the receive routine, filtered by up to five module codes,
// with the module address of every line in red; the class lists, their
// drop-down, the 300 ms refresh and the viewer's set-up at load. A window
// keeps which entries it shows (HistoryRows) and reads a line from its list
// only when the line is drawn.
#include <algorithm>

#include "kit/handlers.h"
#include "kit/waits.h"
#include "service/service.h"
#include "shared/variabili_bus.h"
#include "system/values.h"

using namespace VARIABILI;

namespace {

// The class lists' entries, in the order of the history lists.
const QStringList kClasses = {"Messaggio normale", "Scrittura Eprom", "Richiesta stato", "Risposta stato",
                              "Lettura Eprom",     "Risposta Lettura Eprom", "6", "7", "Errori",
                              "Messaggio breve"};
constexpr int kShortMessages = 9;
// The classes windows 1 to 4 show when the window opens.
constexpr int kDefaultClasses[4] = {0, 9, 2, 1};
constexpr int kRunLength = 4;  // characters of the red run: a module address
const QColor kRed(255, 0, 0);

}  // namespace

LineList* SERVICE::historyWindow(int Index) const {
  switch (Index) {
    case 0: return RichTextBox1;
    case 1: return RichTextBox2;
    case 2: return RichTextBox3;
    default: return RichTextBox4;
  }
}

// At load: the class lists, every window from its first entry, the default
// classes (each choice replays its list) and the refresh.
void SERVICE::PREPARA_STORICO() {
  for (int w = 0; w < 4; ++w) {
    events::clearItems(Combo2[w]);
    for (const QString& c : kClasses) events::addItem(Combo2[w], c);
  }
  PROSSIMA_RIGA_STORICO.fill(1);
  for (int w = 0; w < 4; ++w) Combo2[w]->setCurrentIndex(kDefaultClasses[w]);
  Timer5->setEnabled(true);
}

// Shows the chosen class in window Index + 1 from its next entry on; the
// lines its list no longer holds leave the window's top.
void SERVICE::Combo2_Click(int Index) {
  Timer5->setEnabled(true);
  const int k = Combo2[Index]->currentIndex();
  STRINGA_STORICO_CORRENTE.clear();
  if (k < 0 || k >= static_cast<int>(kClasses.size())) return;
  const HistoryList& list = *historyLists()[static_cast<size_t>(k)];
  HistoryRows& rows = historyRows_[static_cast<size_t>(Index)];
  LineList* box = historyWindow(Index);
  const int dropped = rows.dropGone([](int l) { return historyLists()[static_cast<size_t>(l)]->firstHeld(); });
  const int64_t n = values::ValInt(list.at(0));
  const int64_t first = PROSSIMA_RIGA_STORICO[static_cast<size_t>(Index)];
  if (first > n) {
    if (dropped > 0) box->setRows(rows.rowCount(), dropped);
    return;
  }
  for (int64_t i = std::max(first, list.firstHeld()); i <= n; ++i) {
    STRINGA_STORICO_CORRENTE = list.at(i);
    RIPRODUCI_STRINGHE_RICEVUTE(Index);
    if (!STRINGA_STORICO_CORRENTE.isEmpty()) rows.append(k, i, STRINGA_STORICO_CORRENTE);
  }
  PROSSIMA_RIGA_STORICO[static_cast<size_t>(Index)] = n + 1;
  box->setRows(rows.rowCount(), dropped);
  box->scrollToEnd();
}

// A line as a text box showed its entries: line ends and carriage returns
// left out, each entry's module address (from its fourth or fifth
// character) in red.
LineList::Line SERVICE::historyLine(int Index, int row) const {
  LineList::Line line;
  for (const HistoryRows::Entry& e : historyRows_[static_cast<size_t>(Index)].entriesOf(row)) {
    const QString entry = historyLists()[static_cast<size_t>(e.list)]->at(e.number).remove('\r');
    const int offset = e.list == kShortMessages ? 3 : 4;
    const int at = static_cast<int>(line.text.size());
    const int runStart = std::min<int>(offset, entry.size()), runEnd = std::min<int>(offset + kRunLength, entry.size());
    if (runEnd > runStart) line.runs.push_back({at + runStart, runEnd - runStart, kRed});
    line.text += entry.endsWith('\n') ? entry.chopped(1) : entry;
  }
  return line;
}

void SERVICE::clearHistoryWindow(int Index) {
  historyRows_[static_cast<size_t>(Index)].clear();
  historyWindow(Index)->clear();
}

// Keeps the current entry only when its characters 5 to 8 equal one of the
// window's five code boxes (all empty: every entry passes).
void SERVICE::RIPRODUCI_STRINGHE_RICEVUTE(int Index) {
  const int base = 10 * Index + 10;
  QStringList codes;
  for (int r = 1; r <= 5; ++r) codes << Text80[base + r]->text();
  if (std::all_of(codes.begin(), codes.end(), [](const QString& c) { return c.isEmpty(); })) return;
  if (codes.contains(values::Mid(STRINGA_STORICO_CORRENTE, 5, 4))) return;
  STRINGA_STORICO_CORRENTE.clear();
}

// Opening a class list stops the refresh and empties the window; the next
// choice replays the chosen class from its first entry.
void SERVICE::Combo2_DropDown(int Index) {
  Timer5->setEnabled(false);
  PROSSIMA_RIGA_STORICO[static_cast<size_t>(Index)] = 1;
  clearHistoryWindow(Index);
}

void SERVICE::Timer5_Timer() {
  for (int w = 0; w < 4; ++w) Combo2_Click(w);
  waits::serveEventsFor(0);
  if (handlers::closing(this)) return;  // closed while the events ran
  AGGIORNA_STATO_LAN();
}
