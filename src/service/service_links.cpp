// The link inspector: a click on a relay or flag cell of the indicator panel
// lists every stored link that drives that point, in the link frame over
// the panel; a second click on the same cell closes it. It only reads.
#include "buslink/funzioni_calcolo.h"
#include "kit/control_looks.h"
#include "links/point_names.h"
#include "service/service.h"
#include "shared/variabili_bus.h"
#include "shared/variabili_links.h"
#include "shared/variabili_records.h"
#include "shell/mdiform1.h"
#include "system/values.h"

using namespace VARIABILI;
using values::Mid;

namespace {

struct Column {
  const char* header;
  double width;
};
constexpr Column kColumns[17] = {
    {"    Comandato da   ", 3500}, {"  Codice ", 1100}, {"Modo", 500},      {"       Modo   ", 2600},
    {"ON dopo", 1000},             {"Note", 550},       {"T max on", 1000}, {"Note", 550},
    {"OFF dopo", 1000},            {"Note", 550},       {" Soglia on", 900}, {" Soglia off", 900},
    {" Evento on", 900},           {" Evento off", 900}, {"  ", 900},     {"", 900},
    {"", 900},
};

QString cellOf(size_t j, size_t column) {
  if (j >= ASSOCIATI_A_UTILIZZATORE.size() || column >= ASSOCIATI_A_UTILIZZATORE[j].size()) return QString();
  return ASSOCIATI_A_UTILIZZATORE[j][column];
}

// The notes on the mode of a link: inverted input, step by step, the
// thresholds that make it switch one way only, the compared value.
QString modeNotes(const QString& modo, double on, double off) {
  const bool inverted = Mid(modo, 6, 1) == "1";
  QString notes = inverted ? QStringLiteral("Ing. Inv.  ") : QString();
  if (Mid(modo, 8, 1) == "1") return notes + "PASSO PASSO  ";
  const QString first = inverted ? "Solo spegne" : "Solo accende";
  const QString second = inverted ? "Solo accende" : "Solo spegne";
  if (off < 9) notes += first;
  if (on > 251) notes += second;
  if (Mid(modo, 2, 1) == "1") {
    if (off > 0) notes.clear();
    if (on > 0) notes = QStringLiteral("Compara con il valore impostato");
  }
  return notes;
}

// A coded time as the technician reads it; "" for no time.
QString timeText(long t) {
  FUNZIONI_CALCOLO::SCOMPONI_TEMPO_CODIFICATO(t);
  const QString h = QString::number(TEMPO_ORE), m = QString::number(TEMPO_MINUTI),
                s = QString::number(TEMPO_SECONDI), d = QString::number(TEMPO_DECIMI);
  if (t == 0) return QString();
  if (TEMPO_ORE > 0) return h + "h  " + m + "' " + s + "''";
  if (TEMPO_MINUTI > 0) return m + "' " + s + "," + d + "''";
  if (TEMPO_SECONDI > 0) return s + "," + d + "''";
  return QString();
}

}  // namespace

void SERVICE::MOSTRA_LINK_USCITA(int16_t& row, int16_t& point) {
  if (row == ULTIMA_RIGA_LINK && point == ULTIMO_PUNTO_LINK && Shape1->isVisible()) {
    Shape1->hide();
    Frame10->hide();
    return;
  }
  ULTIMA_RIGA_LINK = row;
  ULTIMO_PUNTO_LINK = point;
  Shape1->show();
  const double top = spia(row).top;
  const double gridTop = twips::top(Frame6);
  twips::setTop(Frame10, top <= twips::height(Frame6) / 2 ? gridTop + top + 250 : gridTop + top - 2200);
  const QString code = ELENCO_MODULI_SPIE(row, 0).left(6).trimmed();
  QString camp = QString::number(point);
  Forms::get<MDIForm1>().LEGGI_NICK(code, camp);
  Label140->setText("Utilizzatore     -->  " + NICK_TROVATO);
  BASE_TEMPI = links::timeBaseOfMark(RIS_NICK_TROVATO);
  LINK_IDENTIFICATIVO_RX = code.left(6) + "/" + QString::number(point - 8);
  Forms::get<MDIForm1>().LEGGI_ASSOCIATI_A_UTILIZZATORE("SERVICE");
  PREPARA_GRIGLIA_LINK();
  const int64_t n = cellOf(0, 0).toLongLong();
  for (int64_t j = 1; j <= n; ++j) {
    const auto at = [j](size_t c) { return cellOf(static_cast<size_t>(j), c); };
    const QString modo = at(8);
    const QString notes = modeNotes(modo, values::Val(at(3)), values::Val(at(4)));
    FORMATTA_TEMPI_LINK(static_cast<int>(j));
    const QStringList cells = {at(0),       at(11),      at(2),       at(16) + notes,
                               tempiLink_[2],  tempiLink_[3],  tempiLink_[0],  tempiLink_[1],
                               tempiLink_[4],  tempiLink_[5],  at(3),       at(4),
                               Mid(modo, 4, 1) == "1" ? "SI" : "", Mid(modo, 5, 1) == "1" ? "SI" : ""};
    MSFlexGrid1->AddItem(cells.join('\t'));
  }
  // The longest times ("2h  59' 59''") and mode notes are wider than their
  // columns: every text of the list shows whole.
  control_looks::widenToTexts(MSFlexGrid1);
  Frame10->show();
  Frame10->raise();
}

// The times of link j: "T max on" (column 6), "ON dopo" (column 5) and
// "OFF dopo" (column 7), each with its note; a time without text has no note.
void SERVICE::FORMATTA_TEMPI_LINK(int j) {
  const auto at = [j](size_t c) { return cellOf(static_cast<size_t>(j), c); };
  const bool extended = BASE_TEMPI == "ESTESO";
  const size_t columns[3] = {6, 5, 7};
  for (int k = 0; k < 3; ++k) {
    const QString flag = extended ? Mid(at(17), k + 1, 1) : Mid(at(8), 7, 1);
    const QString text = timeText(static_cast<long>(values::Val(at(columns[k]))));
    tempiLink_[static_cast<size_t>(2 * k)] = text;
    tempiLink_[static_cast<size_t>(2 * k + 1)] = text.isEmpty() ? QString() : flag == "1" ? "t  ric" : "t non r";
  }
}

void SERVICE::PREPARA_GRIGLIA_LINK() {
  MSFlexGrid1->Clear();
  MSFlexGrid1->setRows(1);
  MSFlexGrid1->setFixedRows(1);
  MSFlexGrid1->setFixedCols(0);
  MSFlexGrid1->setCols(17);
  for (int c = 0; c < 17; ++c) MSFlexGrid1->setColWidth(c, kColumns[c].width);
  for (int c = 0; c < 16; ++c) MSFlexGrid1->setTextMatrix(0, c, kColumns[c].header);
  control_looks::widenToHeadings(MSFlexGrid1);
}

void SERVICE::MSFlexGrid1_Click() { MSFlexGrid1->setCol(2); }
