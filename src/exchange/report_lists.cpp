// The report lists: named points module by module, and every link by the
// name of its user point or of its command point, each row a finished text
// in fixed columns.
#include <QScopeGuard>
#include <algorithm>
#include <numeric>

#include "buslink/funzioni_calcolo.h"
#include "exchange/report_lists.h"
#include "links/point_names.h"
#include "platform/database.h"
#include "platform/values.h"
#include "shared/variabili_bus.h"
#include "shared/variabili_links.h"
#include "shell/mdiform1.h"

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

// Sizes the arrays for rows 0 to n (emptying them).
void sizeRows(std::initializer_list<std::vector<QString>*> arrays, int64_t n) {
  for (std::vector<QString>* a : arrays) a->assign(size_t(n + 1), QString());
}

// Runs the list's query into `rs`; NUM_RIGHE_ELENCO = its row count.
int64_t openList(MDIForm1& m, db::Recordset& rs, const QString& sql) {
  rs.Open(sql, m.CN);
  NUM_RIGHE_ELENCO = rs.isEOF() ? 0 : rs.RecordCount();
  return NUM_RIGHE_ELENCO;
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

}  // namespace

void MDIForm1::SCOMPONI_TEMPO(int64_t& t) {
  const int64_t hours = t / 3600;
  t -= hours * 3600;
  const int64_t minutes = t / 60;
  t -= minutes * 60;
  auto twoDigits = [](int64_t n) { return QString::number(n).rightJustified(2, '0'); };
  STAMPA_ORE = twoDigits(hours);
  STAMPA_MINUTI = twoDigits(minutes);
  STAMPA_SECONDI = twoDigits(t);
}

void MDIForm1::LISTA_PER_STAMPA_MODULI() {
  const int64_t n = openList(*this, RS, "Select * From nick WHERE nick <> ''Order by codice ASC , 0+(campo) ASC");
  sizeRows({&STAMPA_RIGA, &STAMPA_NOME_COMANDO, &STAMPA_NOME_UTILIZZATORE, &STAMPA_ID_COMANDO, &STAMPA_ID_UTILIZZATORE},
         n);
  sizeRows({&STAMPA_MODULO}, n + 1);
  for (int64_t r = 1; r <= n; ++r, RS.MoveNext()) {
    const QString tipologia = RS.text("tipologia");
    STAMPA_MODULO[size_t(r)] = RS.text("codice") + "    ";
    STAMPA_RIGA[size_t(r)] = QString(18, ' ') + inColumns(RS.text("numero_filo"), 3) + inColumns(tipologia, 16) +
                             (tipologia == "INPUT" ? RS.text("Ing") : QStringLiteral(".")) + QString(7, ' ') +
                             inColumns(RS.text("OUT_UNIVOCO"), 7) + RS.text("nick");
  }
}

void MDIForm1::LISTA_PER_STAMPA_utilizzatore() { listaCollegamenti(true); }
void MDIForm1::LISTA_PER_STAMPA_comandi() { listaCollegamenti(false); }

void MDIForm1::listaCollegamenti(bool byUser) {
  // RS walks the links; the points' names are read once, beforehand.
  const links::PointNames points(CN);
  const int64_t n = openList(*this, RS, "Select * From associazioni order by 0+ID");
  sizeRows({&STAMPA_RIGA, &STAMPA_NOME_COMANDO, &STAMPA_NOME_UTILIZZATORE, &STAMPA_ID_COMANDO, &STAMPA_ID_UTILIZZATORE},
         n);
  // Each coded time is read in the base of the link's user module, as the
  // windows that show it read it; the base of the window that asked is
  // given back.
  const QString baseBefore = BASE_TEMPI;
  const auto giveBack = qScopeGuard([&baseBefore] { BASE_TEMPI = baseBefore; });
  QString base;  // of the row's user module
  // A time and the blanks to the next column, 12 columns (more only past
  // 99 hours): "00h04'50\"" as seconds, or with its tenth, "00h01'00,5\"",
  // in the extended base; no time is dashes.
  auto time = [this, &base](const char* high, const char* low) {
    int64_t t = ValInt(RS.text(high)) * 256 + ValInt(RS.text(low));
    QString text = QStringLiteral("---------");
    if (t != 0) {
      QString tenth;
      if (base == QLatin1String("ESTESO")) {
        BASE_TEMPI = base;
        FUNZIONI_CALCOLO::SCOMPONI_TEMPO_CODIFICATO(long(t));
        t = int64_t{TEMPO_ORE} * 3600 + int64_t{TEMPO_MINUTI} * 60 + TEMPO_SECONDI;
        tenth = "," + QString::number(TEMPO_DECIMI);
      }
      SCOMPONI_TEMPO(t);
      text = STAMPA_ORE + "h" + STAMPA_MINUTI + "'" + STAMPA_SECONDI + tenth + "\"";
    }
    return text.size() < 12 ? text.leftJustified(12) : text + " ";
  };
  for (int64_t r = 1; r <= n; ++r, RS.MoveNext()) {
    const size_t i = size_t(r);
    const QString rx = RS.text("identificativoRX"), tx = RS.text("identificativoTX");
    const QString opzione = RS.text("opzione"), modo = RS.text("modo_");
    STAMPA_ID_UTILIZZATORE[i] = identifierColumn(rx);
    const links::PointNames::Point user = points.find(rx, ValInt(RS.text("OUT_RX")) + 8);
    STAMPA_NOME_UTILIZZATORE[i] = user.nick;
    base = links::timeBaseOfMark(user.ris);
    STAMPA_ID_COMANDO[i] = identifierColumn(tx);
    // Hold and event links number their source from 9.
    const int64_t input = ValInt(RS.text("IN_TX")) - (opzione == "E" || opzione == "T" ? 8 : 0);
    STAMPA_NOME_COMANDO[i] = points.find(tx, input).nick;

    STAMPA_RIGA[i] = (byUser ? STAMPA_ID_COMANDO[i] : STAMPA_ID_UTILIZZATORE[i]) + " " + optionText(opzione) +
                     modeText(modo, RS.text("on_"), RS.text("off_")) + " " + time("tempo_on1", "tempo_on2") +
                     time("tempo_off1", "tempo_off2") + time("tempo_asp1", "tempo_asp2") + " " +
                     (ValInt(Mid(modo, 4, 2)) > 0 ? "SI  " : "    ") +
                     (Mid(modo, 7, 1) == "0" ? "Tempi NON RETRIG. " : "") +
                     (Mid(modo, 2, 1) == "1" ? "Imposta un valore  " : "") + " " +
                     (ValInt(values::Left(RS.text("Solo_se"), 8)) > 0 ? "Eseguito a condizione .. " : "        ");
  }
  RS.Close();

  // By the point's name, character codes compared; links of one name keep
  // their ID order and row 0 stays first.
  const std::vector<QString>& key = byUser ? STAMPA_NOME_UTILIZZATORE : STAMPA_NOME_COMANDO;
  std::vector<size_t> order(static_cast<size_t>(n));
  std::iota(order.begin(), order.end(), size_t(1));
  std::stable_sort(order.begin(), order.end(), [&](size_t x, size_t y) { return key[x] < key[y]; });
  for (std::vector<QString>* a :
       {&STAMPA_RIGA, &STAMPA_NOME_COMANDO, &STAMPA_NOME_UTILIZZATORE, &STAMPA_ID_COMANDO, &STAMPA_ID_UTILIZZATORE}) {
    std::vector<QString> sorted{(*a)[0]};
    for (size_t from : order) sorted.push_back((*a)[from]);
    *a = std::move(sorted);
  }
}
