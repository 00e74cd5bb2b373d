// The settings frame of the selected output (Frame3): its levels and their
// deviations from the set-point in the PID's unit, and its three times
// ("Tempo max", "Rit accensione", "Rit spegnimento"), each as hours,
// minutes, seconds and tenths coded into two bytes of the output row by the
// time base of the output's module.
#include "buslink/funzioni_calcolo.h"
#include "climate_lighting/z_clima.h"
#include "shared/variabili_bus.h"
#include "shared/variabili_elenchi.h"
#include "shared/variabili_links.h"
#include "shared/variabili_records.h"
#include "shell/funzioni_comuni.h"
#include "system/values.h"

using namespace VARIABILI;
using values::Val;

namespace {

constexpr uint32_t kBloccato = 0xE0E0E0, kSfondoFinestra = 0xFFFFFF;

// The byte pair of each time row in the current link record.
std::array<QString*, 2> byteDellaRiga(int riga) {
  switch (riga) {
    case 0: return {&LINK_TEMPO_ON1, &LINK_TEMPO_ON2};
    case 1: return {&LINK_TEMPO_OFF1, &LINK_TEMPO_OFF2};
    default: return {&LINK_TEMPO_ASP1, &LINK_TEMPO_ASP2};
  }
}

// A deviation in raw steps in the unit, truncated to two decimals.
QString scarto(const QString& passi, double fattore) {
  return QString::number(std::trunc(Val(passi) * fattore * 100) / 100);
}

// A box the coded time can no longer hold is disabled, grey and empty.
void blocca(QLineEdit* box, bool bloccato) {
  box->setEnabled(!bloccato);
  colors::setBackColor(box, bloccato ? kBloccato : kSfondoFinestra);
  if (bloccato) box->clear();
}

}  // namespace

void Z_CLIMA::MOSTRA_TEMPI() {
  const int r = rigaSelezionata();
  if (r == 0) return;
  twips::setLeft(Frame3, 14952);
  twips::setTop(Frame3, r * 250 + BASE_Y + 50 - twips::height(Frame3));
  Frame3->show();
  Frame3->raise();
  Frame1->hide();

  Text44->setText(COLLEGAMENTI_PID(r, 6));
  Text5->setText(COLLEGAMENTI_PID(r, 5));
  Text45->setText(COLLEGAMENTI_PID(r, 21));
  LabelSELEZIONE->setText("Utilizzatore  selezionato    " + COLLEGAMENTI_PID(r, 2));

  const size_t k = size_t(r);
  Label14[3]->setText(DELTA_OFF[k] == "-255" ? QStringLiteral("NO") : scarto(DELTA_OFF[k], FATTORE_SCALA));
  Label14[4]->setText(scarto(DELTA_ON[k], FATTORE_SCALA));
  if (COLLEGAMENTI_PID(r, 21).isEmpty()) COLLEGAMENTI_PID.set("251", r, 21);
  if (Val(COLLEGAMENTI_PID(r, 21)) > 250) Label14[0]->clear();
  else Label14[0]->setText(scarto(DELTA_LIMITE[k], FATTORE_SCALA));
  Label14[5]->setText("       Preset    ");
  Label14[6]->setText(PUNTO_NUO == "NUO" ? "           h       m      s       d" : "           h       m      s        ");
}

// Filling the boxes runs their change handlers (the window never sets
// CARICAMENTO_IN_CORSO), so the row stores back the coding of what it shows.
void Z_CLIMA::CALCOLA_TEMPI() {
  for (int riga = 0; riga <= 2; ++riga) {
    const auto [primo, secondo] = byteDellaRiga(riga);
    const long t = long(Val(*primo) * 256 + Val(*secondo));
    blocca(Text3[riga], t > 25500);
    blocca(Text4[riga], t > 255);
    FUNZIONI_CALCOLO::SCOMPONI_TEMPO_CODIFICATO(t);
    Text1[riga]->setText(QString::number(TEMPO_ORE));
    Text2[riga]->setText(QString::number(TEMPO_MINUTI));
    Text3[riga]->setText(QString::number(TEMPO_SECONDI));
    Text4[riga]->setText(QString::number(TEMPO_DECIMI));
  }
}

void Z_CLIMA::LEGGI_TEMPI(int& riga) {
  const auto campo = [](QLineEdit* box) { return int64_t(Val(box->text())); };
  const int64_t t = FUNZIONI_CALCOLO::COMPONI_TEMPO_CODIFICATO(campo(Text1[riga]), campo(Text2[riga]),
                                                               campo(Text3[riga]), campo(Text4[riga]), BASE_TEMPI);
  const auto [primo, secondo] = byteDellaRiga(riga);
  *primo = QString::number(t / 256);
  *secondo = QString::number(t % 256);
  const int r = RIGA_UTILIZZATORE;
  if (r < 1) return;
  const QString* byte[] = {&LINK_TEMPO_ON1, &LINK_TEMPO_ON2, &LINK_TEMPO_OFF1,
                           &LINK_TEMPO_OFF2, &LINK_TEMPO_ASP1, &LINK_TEMPO_ASP2};
  for (int c = 0; c < 6; ++c) COLLEGAMENTI_PID.set(*byte[c], r, 10 + c);
}

// ---- input rules ----

void Z_CLIMA::tempoCambiato(int riga, QLineEdit* box, int lunghezza, int massimo) {
  if (CARICAMENTO_IN_CORSO == -1) return;
  // Replacing the text runs this again, which finds it within the rules.
  if (box->text().size() > lunghezza) return box->clear();
  if (massimo > 0 && Val(box->text()) > massimo) return box->setText(QString::number(massimo));
  LEGGI_TEMPI(riga);
}

void Z_CLIMA::Text1_Change(int Index) {
  int massimo = 0;
  if (BASE_TEMPI == "ESTESO") massimo = 500;
  else if (BASE_TEMPI == "NORMALE") massimo = 17;
  tempoCambiato(Index, Text1[Index], 3, massimo);
}

void Z_CLIMA::Text2_Change(int Index) { tempoCambiato(Index, Text2[Index], 2, 59); }
void Z_CLIMA::Text3_Change(int Index) { tempoCambiato(Index, Text3[Index], 2, 59); }
void Z_CLIMA::Text4_Change(int Index) { tempoCambiato(Index, Text4[Index], 2, 9); }

void Z_CLIMA::Text1_KeyPress(int, int& KeyAscii) { FUNZIONI_COMUNI::FILTRO_NUMERI(KeyAscii); }
void Z_CLIMA::Text2_KeyPress(int, int& KeyAscii) { FUNZIONI_COMUNI::FILTRO_NUMERI(KeyAscii); }
void Z_CLIMA::Text3_KeyPress(int, int& KeyAscii) { FUNZIONI_COMUNI::FILTRO_NUMERI(KeyAscii); }
void Z_CLIMA::Text4_KeyPress(int, int& KeyAscii) { FUNZIONI_COMUNI::FILTRO_NUMERI(KeyAscii); }
