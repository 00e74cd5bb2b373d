// The pulse graphs: the capture as read, averaged and the one before, the
// read-back and a stored code, and the scroll bars of the graph strips.
#include <QPlainTextEdit>

#include "infrared/form_sniffa.h"
#include "infrared/ir_capture.h"
#include "infrared/variabili_infrarossi.h"
#include "system/values.h"

using namespace VARIABILI;

namespace {

// Tops and heights of the emission and pause bars of each row (twips).
constexpr Form_sniffa::Fasce kLetto{800, 500, 1270, 30};
constexpr Form_sniffa::Fasce kMedia{100, 500, 540, 60};
constexpr Form_sniffa::Fasce kOld{1500, 500, 1970, 30};
constexpr Form_sniffa::Fasce kRicevuto{100, 500, 570, 30};
constexpr Form_sniffa::Fasce kMemoria{800, 500, 1270, 30};

// A strip moved by its scroll bar.
constexpr int kPassoScorrimento = 3;

}  // namespace

void Form_sniffa::disegna(ControlArray<Shape>& riga, const std::vector<ir_graphs::Bar>& barre, const Fasce& fasce) {
  for (const ir_graphs::Bar& b : barre) {
    Shape* s = riga.Load(b.element);
    if (b.emission)
      twips::move(s, b.left, fasce.emissioneTop, b.width, fasce.emissioneAltezza);
    else
      twips::move(s, b.left, fasce.pausaTop, b.width, fasce.pausaAltezza);
    s->show();
  }
}

void Form_sniffa::GRAFICO() { disegna(Shape1, ir_graphs::captureBars(ELENCO_IMPULSI), kLetto); }

void Form_sniffa::GRAFICO_OLD() { disegna(Shape3, ir_graphs::captureBars(ELENCO_IMPULSI), kOld); }

// Each bar whose length is a class length takes the colour of that class's
// field (with equal classes, the later field).
void Form_sniffa::GRAFICO_MEDIA() {
  const auto barre = ir_graphs::captureBars(ELENCO_IMPULSI);
  disegna(Shape2, barre, kMedia);
  for (const ir_graphs::Bar& b : barre) {
    const int32_t len = ir_capture::length(ELENCO_IMPULSI[static_cast<size_t>(b.element)]);
    ControlArray<QLineEdit>& classi = b.emission ? Text9 : Text10;
    for (auto [k, campo] : classi)
      if (values::Val(campo->text()) == len) {
        Shape2[b.element]->FillColor = colors::foreColor(campo);
        Shape2[b.element]->update();
      }
  }
}

void Form_sniffa::GRAFICO_RICEVUTO() {
  Shape11.unloadAbove(0);
  const QString precedente = elenco(Text12);
  scriviElenco(Text14, precedente);
  const auto riga = ir_graphs::readBackBars(LETTURA_IR_COMPLETA, CORREZIONE_LETTURA, BYTE_PRECEDENTE_LETTURA,
                                            BYTE_DOPO_ZERO_LETTURA);
  disegna(Shape11, riga.bars, kRicevuto);
  scriviElenco(Text12, riga.listing);
}

void Form_sniffa::GRAFICO_MEMORIA(int j) {
  Shape12.unloadAbove(0);
  const QString codice =
      j >= 1 && j < static_cast<int>(TEMPI_MEMORIZZATI.size()) ? TEMPI_MEMORIZZATI[static_cast<size_t>(j)] : QString();
  const auto riga = ir_graphs::storedCodeBars(codice);
  disegna(Shape12, riga.bars, kMemoria);
  scriviElenco(Text15, riga.listing);
}

void Form_sniffa::HScroll1_Scroll() { twips::setLeft(Frame2, -(HScroll1->value() * kPassoScorrimento)); }

void Form_sniffa::HScroll2_Change() {
  if (!Frame3->isHidden()) twips::setLeft(Frame3, -(HScroll2->value() * kPassoScorrimento));
}

void Form_sniffa::HScroll3_Change() {
  CORREZIONE_LETTURA = HScroll3->value();
  GRAFICO_RICEVUTO();
}
