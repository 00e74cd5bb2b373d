// The report lists: named points module by module, and every link by the
// name of its user point or of its command point, each row a finished text
// in fixed columns; made at once or a slice at a time.
#include <QElapsedTimer>
#include <QScopeGuard>
#include <algorithm>
#include <functional>
#include <limits>
#include <map>

#include "buslink/funzioni_calcolo.h"
#include "exchange/report_lists.h"
#include "links/point_names.h"
#include "projectdb/database.h"
#include "shared/variabili_bus.h"
#include "shared/variabili_links.h"
#include "shell/mdiform1.h"
#include "system/values.h"

using namespace VARIABILI;
using values::Left;
using values::Mid;
using values::ValInt;

namespace {

// The value in w columns: blank-padded, then cut to exactly w characters.
QString inColumns(const QString& value, int w) { return value.leftJustified(w, ' ', true); }

// A link identifier and one blank in 9 columns, but never cut into the
// identifier itself: "FFFEFF/200" stays whole and only its row grows.
QString identifierColumn(const QString& identifier) {
  return Left(identifier + " ", std::max<int>(9, int(identifier.size())));
}

QString optionText(const QString& opzione) {
  if (opzione == "P") return "Pulsante";
  if (opzione == "t") return "Colpetto";
  if (opzione == "T") return "Tenuto  ";
  if (opzione == "E") return "Evento  ";
  return {};
}

// What the link does with the output: both edges, one of them (step by
// step), or OFF only by its ON value.
QString modeText(const QString& modo, const QString& on, const QString& off) {
  const int64_t a = ValInt(Left(on, 3)), b = ValInt(Left(off, 3));
  QString text = " ON e OFF   ";
  const QString edge = Mid(modo, 6, 1);
  if ((edge == "0" || edge == "1") && b < 9) {
    text = edge == "0" ? " Solo ON    " : " Solo OFF   ";
    if (Mid(modo, 8, 1) == "1") text = " PassoPasso ";
  }
  if (a > 251) text = " Solo OFF ";
  return text;
}

// Splits t seconds into STAMPA_ORE, STAMPA_MINUTI, STAMPA_SECONDI (two
// digits at least); t keeps the seconds left over.
void splitTime(int64_t& t) {
  const int64_t hours = t / 3600;
  t -= hours * 3600;
  const int64_t minutes = t / 60;
  t -= minutes * 60;
  auto twoDigits = [](int64_t n) { return QString::number(n).rightJustified(2, '0'); };
  STAMPA_ORE = twoDigits(hours);
  STAMPA_MINUTI = twoDigits(minutes);
  STAMPA_SECONDI = twoDigits(t);
}

}  // namespace

void MDIForm1::SCOMPONI_TEMPO(int64_t& t) { splitTime(t); }

void MDIForm1::LISTA_PER_STAMPA_MODULI() { report_lists::ListMaker(*this, report_lists::ListMaker::Kind::Modules).finish(); }
void MDIForm1::LISTA_PER_STAMPA_utilizzatore() { listaCollegamenti(true); }
void MDIForm1::LISTA_PER_STAMPA_comandi() { listaCollegamenti(false); }

void MDIForm1::listaCollegamenti(bool byUser) {
  using Kind = report_lists::ListMaker::Kind;
  report_lists::ListMaker(*this, byUser ? Kind::LinksByUser : Kind::LinksByCommand).finish();
}

namespace report_lists {

// The arrays of a list, rows 0 to n (row 0 empty), as the STAMPA_ arrays
// hold them.
struct Rows {
  std::vector<QString> modulo, riga, nomeComando, nomeUtilizzatore, idComando, idUtilizzatore;
  Rows() {
    add();
    modulo.emplace_back();
  }
  void add(const QString& r = {}, const QString& nc = {}, const QString& nu = {}, const QString& ic = {},
           const QString& iu = {}) {
    riga.push_back(r);
    nomeComando.push_back(nc);
    nomeUtilizzatore.push_back(nu);
    idComando.push_back(ic);
    idUtilizzatore.push_back(iu);
  }
  int64_t count() const { return int64_t(riga.size()) - 1; }
};

struct ListMaker::Work {
  enum class Stage { Names, Links, Order, Modules, Done };
  MDIForm1& main;
  Kind kind;
  Stage stage;
  bool opened = false;  // the stage's query is open
  db::Recordset rs;
  links::PointNames points;
  Rows rows, sorted;
  // The link rows by the name of their point, those of one name in ID
  // order (a key's rows go after those already there), and how far the
  // rows have been put in that order.
  std::multimap<QString, size_t> order;
  std::multimap<QString, size_t>::const_iterator next;

  Work(MDIForm1& m, Kind k) : main(m), kind(k), stage(k == Kind::Modules ? Stage::Modules : Stage::Names) {}

  // Opens the stage's query the first time; whether rows remain.
  bool walk(const char* sql) {
    if (!opened) {
      rs.Open(sql, main.CN);
      opened = true;
    }
    return !rs.isEOF();
  }
  void nextStage(Stage s) {
    rs.Close();
    opened = false;
    stage = s;
  }

  // Each stage goes on while `more` says so, at least one row.
  void names(const std::function<bool()>& more) {
    while (walk(links::PointNames::kQuery)) {
      points.add(rs.text("codice"), rs.text("campo"), rs.text("nick"), rs.text("Ris"), rs.text("ID"));
      rs.MoveNext();
      if (!more()) return;
    }
    nextStage(Stage::Links);
  }

  void links(const std::function<bool()>& more) {
    // Each coded time is read in the base of the link's user module, as
    // the windows that show it read it; the base of the window that asked
    // is given back at the end of the slice, before anything else runs.
    const QString baseBefore = BASE_TEMPI;
    const auto giveBack = qScopeGuard([&baseBefore] { BASE_TEMPI = baseBefore; });
    while (walk("Select * From associazioni order by 0+ID")) {
      linkRow();
      rs.MoveNext();
      if (!more()) return;
    }
    next = order.cbegin();
    nextStage(Stage::Order);
  }

  void linkRow();

  // By the point's name, character codes compared; links of one name keep
  // their ID order and row 0 stays first.
  void putInOrder(const std::function<bool()>& more) {
    for (; next != order.cend(); ++next) {
      const size_t from = next->second;
      sorted.add(rows.riga[from], rows.nomeComando[from], rows.nomeUtilizzatore[from], rows.idComando[from],
                 rows.idUtilizzatore[from]);
      if (!more()) {
        ++next;
        return;
      }
    }
    publish(sorted);
  }

  void modules(const std::function<bool()>& more) {
    while (walk("Select * From nick WHERE nick <> ''Order by codice ASC , 0+(campo) ASC")) {
      const QString tipologia = rs.text("tipologia");
      rows.modulo.push_back(rs.text("codice") + "    ");
      rows.add(QString(18, ' ') + inColumns(rs.text("numero_filo"), 3) + inColumns(tipologia, 16) +
               (tipologia == "INPUT" ? rs.text("Ing") : QStringLiteral(".")) + QString(7, ' ') +
               inColumns(rs.text("OUT_UNIVOCO"), 7) + rs.text("nick"));
      rs.MoveNext();
      if (!more()) return;
    }
    // Row N + 1 has no module either.
    rows.modulo.emplace_back();
    publish(rows);
  }

  void publish(Rows& list) {
    rs.Close();
    NUM_RIGHE_ELENCO = list.count();
    if (kind == Kind::Modules) STAMPA_MODULO = std::move(list.modulo);
    STAMPA_RIGA = std::move(list.riga);
    STAMPA_NOME_COMANDO = std::move(list.nomeComando);
    STAMPA_NOME_UTILIZZATORE = std::move(list.nomeUtilizzatore);
    STAMPA_ID_COMANDO = std::move(list.idComando);
    STAMPA_ID_UTILIZZATORE = std::move(list.idUtilizzatore);
    stage = Stage::Done;
  }
};

namespace {

// A time and the blanks to the next column, 12 columns (more only past 99
// hours): "00h04'50\"" as seconds, or with its tenth, "00h01'00,5\"", in
// the extended base; no time is dashes.
QString timeText(int64_t t, const QString& base) {
  QString text = QStringLiteral("---------");
  if (t != 0) {
    QString tenth;
    if (base == QLatin1String("ESTESO")) {
      BASE_TEMPI = base;
      FUNZIONI_CALCOLO::SCOMPONI_TEMPO_CODIFICATO(long(t));
      t = int64_t{TEMPO_ORE} * 3600 + int64_t{TEMPO_MINUTI} * 60 + TEMPO_SECONDI;
      tenth = "," + QString::number(TEMPO_DECIMI);
    }
    splitTime(t);
    text = STAMPA_ORE + "h" + STAMPA_MINUTI + "'" + STAMPA_SECONDI + tenth + "\"";
  }
  return text.size() < 12 ? text.leftJustified(12) : text + " ";
}

}  // namespace

void ListMaker::Work::linkRow() {
  const bool byUser = kind == Kind::LinksByUser;
  const QString rx = rs.text("identificativoRX"), tx = rs.text("identificativoTX");
  const QString opzione = rs.text("opzione"), modo = rs.text("modo_");
  const QString idUtilizzatore = identifierColumn(rx);
  const links::PointNames::Point user = points.find(rx, ValInt(rs.text("OUT_RX")) + 8);
  const QString base = links::timeBaseOfMark(user.ris);
  const QString idComando = identifierColumn(tx);
  // Hold and event links number their source from 9.
  const int64_t input = ValInt(rs.text("IN_TX")) - (opzione == "E" || opzione == "T" ? 8 : 0);
  const QString nomeComando = points.find(tx, input).nick;
  auto time = [&](const char* high, const char* low) {
    return timeText(ValInt(rs.text(high)) * 256 + ValInt(rs.text(low)), base);
  };
  const QString riga = (byUser ? idComando : idUtilizzatore) + " " + optionText(opzione) +
                       modeText(modo, rs.text("on_"), rs.text("off_")) + " " + time("tempo_on1", "tempo_on2") +
                       time("tempo_off1", "tempo_off2") + time("tempo_asp1", "tempo_asp2") + " " +
                       (ValInt(Mid(modo, 4, 2)) > 0 ? "SI  " : "    ") +
                       (Mid(modo, 7, 1) == "0" ? "Tempi NON RETRIG. " : "") +
                       (Mid(modo, 2, 1) == "1" ? "Imposta un valore  " : "") + " " +
                       (ValInt(values::Left(rs.text("Solo_se"), 8)) > 0 ? "Eseguito a condizione .. " : "        ");
  rows.add(riga, nomeComando, user.nick, idComando, idUtilizzatore);
  order.emplace(byUser ? user.nick : nomeComando, size_t(rows.count()));
}

ListMaker::ListMaker(MDIForm1& main, Kind kind) : work_(std::make_unique<Work>(main, kind)) {}
ListMaker::~ListMaker() = default;

bool ListMaker::step(int64_t ms) {
  QElapsedTimer clock;
  clock.start();
  const std::function<bool()> more = [&clock, ms] { return clock.elapsed() < ms; };
  do {
    switch (work_->stage) {
      case Work::Stage::Names: work_->names(more); break;
      case Work::Stage::Links: work_->links(more); break;
      case Work::Stage::Order: work_->putInOrder(more); break;
      case Work::Stage::Modules: work_->modules(more); break;
      case Work::Stage::Done: return true;
    }
  } while (more());
  return work_->stage == Work::Stage::Done;
}

void ListMaker::finish() {
  while (!step(std::numeric_limits<int64_t>::max())) {
  }
}

}  // namespace report_lists
