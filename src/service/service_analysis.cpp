// Module analysis: choosing the module by its address, the five requests
// with their steps and pauses, the short-message request and the listener
// of the status short message. The answers are read by
// DECODIFICA_RISPOSTA_ANALISI (service_analysis_answers.cpp).

#include "buslink/funzioni_calcolo.h"
#include "buslink/transport.h"
#include "kit/handlers.h"
#include "service/analysis_answer.h"
#include "service/service.h"
#include "shared/variabili.h"
#include "shared/variabili_bus.h"
#include "shared/variabili_elenchi.h"
#include "shared/variabili_service.h"
#include "shell/funzioni_comuni.h"
#include "shell/mdiform1.h"
#include "system/values.h"

using namespace VARIABILI;

namespace {
constexpr uint32_t kLampGrey = 0xC0C0C0, kFlagGrey = 0xE5E5E5, kRed = 0xFF;

}  // namespace

void SERVICE::Text33_KeyPress(int& KeyAscii) { FUNZIONI_COMUNI::FILTRO_HEX_CANC(KeyAscii); }

void SERVICE::defaultAnalysisCaptions() {
  for (int k = 0; k < 8; ++k) {
    Label2[k]->setText("Rele " + QString::number(k + 1));
    Label4[k]->setText("Ingresso " + QString::number(k + 1));
  }
  for (int k = 0; k < 16; ++k) Label5[k]->setText("Flag " + QString::number(k + 1));
}

// Choosing the module: its names from the project; nothing is sent.
void SERVICE::Text33_Change() {
  Command52->hide();
  AZZERA_FORME_ANALISI();
  Label41[0]->clear();
  Label41[1]->clear();
  Command29[3]->hide();
  Command29[4]->hide();
  const QString text = Text33->text();
  if (text.size() > 4) {
    Text33->clear();  // runs this again with the empty text
    return;
  }
  if (text.size() != 4) {
    CODICE_ANALISI.clear();
    return;
  }
  CODICE_ANALISI = text.trimmed();
  Forms::get<MDIForm1>().TIPO_DI_MODULO(CODICE_ANALISI);
  defaultAnalysisCaptions();
  for (auto [k, label] : Label3) label->setText(QStringLiteral("--"));
  if (ELENCO_TIPO_MODULO(0, 0) != "TROVATO") {
    Label20[0]->clear();
    Label20[2]->setText(QStringLiteral("NON è nel progetto corrente"));
    Label20[3]->clear();
    return;
  }
  const auto named = [](int point, QLabel* label) {
    const QString name = ELENCO_TIPO_MODULO(2, point);
    if (!name.isEmpty()) label->setText(name);
  };
  for (int k = 0; k < 8; ++k) {
    named(k + 1, Label4[k]);
    named(k + 9, Label2[k]);
  }
  for (int k = 0; k < 16; ++k) named(k + 17, Label5[k]);
  Label20[0]->setText("TZ" + ELENCO_TIPO_MODULO(1, 0));
  Label20[2]->setText(QStringLiteral("è nel progetto corrente"));
  Label20[3]->clear();
}

// The model gate: a model shown opens the flag and logic requests.
void SERVICE::Label41_Change(int) {
  if (Label41[0]->text().isEmpty()) return;
  Command29[3]->show();
  Command29[4]->show();
}

void SERVICE::PAUSA_TRA_RICHIESTE() { FUNZIONI_CALCOLO::ATTENDI_MILLISECONDI(500); }

bool SERVICE::newGeneration() const {
  const QString model = Label41[0]->text();
  return model == "TZ 75" || model == "TZ 7B" || model == "TZ 71" || model == "TZ 73";
}

void SERVICE::sendAnalysisRequest(int16_t step, const QString& frame) {
  if (step >= 0) PASSO_ANALISI = step;
  STRINGA_DA_INVIARE = frame;
  FUNZIONI_COMUNI::SPEDISCI_STRINGA();
}

// The five requests. Without a four-character address nothing is sent (the
// frame would carry no address). A sequence reads the address afresh for
// every frame and ends when the window closes during one of its pauses.
void SERVICE::Command29_Click(int Index) {
  if (CODICE_ANALISI.isEmpty()) return;
  const auto cell = [](const QString& c) { return "(4" + CODICE_ANALISI + c + "00]"; };
  const auto status = [](const QString& code) { return "(B" + CODICE_ANALISI + code + "]"; };
  switch (Index) {
    case 0:
      Label41[0]->clear();
      Command29[3]->hide();
      Command29[4]->hide();
      sendAnalysisRequest(-1, "(A" + CODICE_ANALISI + "0000]");
      return;
    case 1:
      Label41[1]->clear();
      sendAnalysisRequest(0, cell("69"));
      return;
    case 2:
      for (auto [k, lamp] : ShapeRELE) lamp->setFill(kLampGrey);
      sendAnalysisRequest(1, status("00"));
      return;
    default:
      break;
  }
  // Each request of a sequence: its step and a memory cell ("86") or a
  // status request code ("B04"); the frame is built when it is sent.
  std::vector<std::pair<int16_t, QString>> sequence;
  if (Index == 3) {
    for (auto [k, lamp] : ShapeFLAG) lamp->setFill(kFlagGrey);
    for (auto [k, marker] : ShapeLOGICA) marker->hide();
    if (newGeneration()) {
      Command52->show();
      sequence = {{2, "B01"}};
    } else {
      sequence = {{3, "A1"}, {4, "A2"}};
    }
  } else {
    for (auto [k, marker] : ShapeLOGICA) marker->hide();
    if (newGeneration())
      sequence = {{5, "86"}, {5, "87"}, {6, "96"}, {6, "97"}, {7, "A6"},
                  {7, "A7"}, {8, "B6"}, {8, "B7"}, {9, "B04"}};
    else
      sequence = {{5, "86"}, {5, "87"}, {6, "8E"}, {6, "8F"}, {7, "96"}, {7, "97"}};
  }
  for (const auto& [step, what] : sequence) {
    if (CODICE_ANALISI.isEmpty()) return;  // the box was changed during a pause
    sendAnalysisRequest(step, what.size() == 3 ? status(what.mid(1)) : cell(what));
    if (step == 9) return;  // the logic status comes last, without a pause
    PAUSA_TRA_RICHIESTE();
    if (handlers::closing(this)) return;
  }
}

// "FAI MESSAGGIO BREVE": the module answers with its status short message.
void SERVICE::Command52_Click() {
  if (CODICE_ANALISI.isEmpty()) return;
  sendAnalysisRequest(3, "(B" + CODICE_ANALISI + "02]");
}

// The status short message: the relay cells of the sender's indicator rows
// and, for the module analysed, the relay lamps. Nothing is sent.
void SERVICE::SERVIS_DUE() {
  const auto status = analysis_answer::readStatus(MESSAGGIO_RICEVUTO);
  if (!status) return;
  const int rows = static_cast<int>(std::min<int64_t>(ELENCO_MODULI_SPIE.UBound(0), kSlots));
  for (int i = 1; i <= rows; ++i) {
    if (!ELENCO_MODULI_SPIE(i, 0).startsWith(status->address) || status->address.isEmpty()) continue;
    for (int j = 0; j < 8; ++j)
      slots_[static_cast<size_t>(i)].cell[static_cast<size_t>(9 + j)].back =
          status->relayOn[static_cast<size_t>(j)] ? kRed : kLampGrey;
    if (int r = screenRowOf(i)) refreshScreenRow(r);
  }
  if (status->address != CODICE_ANALISI) return;
  for (int j = 0; j < 8; ++j) ShapeRELE[j]->setFill(status->relayOn[static_cast<size_t>(j)] ? kRed : 0);
}

void SERVICE::AZZERA_FORME_ANALISI() {
  for (int k = 0; k < 8; ++k) {
    ShapeRELE[k]->setFill(kLampGrey);
    ShapeFLAG[k]->setFill(kFlagGrey);
    ShapeFLAG[k + 8]->setFill(kFlagGrey);
    ShapeLOGICA[k]->hide();
  }
}
