// The two pages of one output: the interlock page (the other outputs it
// switches off before it switches on) and the unit page (the values its
// switch-on and switch-off events carry, read in a chosen display unit).
// Their confirm writes into the current module record only.

#include <cmath>

#include "buslink/dati_dei_moduli.h"
#include "buslink/funzioni_calcolo.h"
#include "module_editor/moduli.h"
#include "module_editor/variabili_moduli.h"
#include "shared/variabili.h"
#include "shared/variabili_links.h"
#include "shared/variabili_pagina.h"
#include "shared/variabili_records.h"
#include "system/values.h"

using namespace VARIABILI;

namespace {

// The event values of an output when none is stored.
constexpr int kSwitchOnDefault = 251, kSwitchOffDefault = 9;
constexpr int kSliderMin = 9, kSliderMax = 251;

struct Unit {
  const char* name;
  double factor;
  int16_t offset;
};
const Unit kUnits[] = {
    {"Valore del Byte", 1.0, 0}, {"%", 0.415, 9},          {"C° a", 0.25, 49},       {"C° e", 0.5, 49},
    {"C° i", 1.0, 49},           {"Watt a 220", 25.0, 9}, {"Watt a 380", 43.0, 9},
};

// A stored event value into its slider: the default when none is stored.
int storedOr(const QString& setting, int fallback) {
  const std::optional<double> v = FUNZIONI_CALCOLO::VALORE_TRE_CIFRE(setting);
  return v ? int(*v) : fallback;
}

}  // namespace

// ---------------------------------------------------------------- interlock page

void MODULI::MOSTRA_RECIPROCI() {
  const int u = USCITA_SELEZIONATA;
  Frame8->show();
  setCaption("WINDOW5  REC       " + INTESTAZIONE_PROGETTO);
  MASCHERA_RECIPROCI = PUNTI_RECIPROCI[size_t(u + 8)];
  for (int i = 1; i <= 8; ++i) {
    QCheckBox* box = Check4[i + 8];
    box->show();
    box->setText(QString());
    box->setChecked(MASCHERA_RECIPROCI.mid(i - 1, 1) == "1");
    box->setEnabled(false);
  }
  for (int j = 1; j <= 8; ++j) {
    const QString& kind = PUNTI_TIPOLOGIA[size_t(j + 8)];
    QCheckBox* box = Check4[j + 8];
    if (kind == "RELE" && !Text1[j]->text().isEmpty()) {
      box->setText("RELE " + QString::number(j) + " " + Text1[j]->text());
      box->setEnabled(true);
    }
    // A virtual relay cannot be interlocked.
    if (kind == "RELEV") box->hide();
  }
  if (Check4.exists(u + 8)) Check4[u + 8]->setEnabled(false);
}

// ---------------------------------------------------------------- unit page

void MODULI::MOSTRA_SOGLIE_USCITA() {
  const int u = USCITA_SELEZIONATA;
  Frame14->show();
  Combo3->clear();
  for (const Unit& unit : kUnits) Combo3->addItem(QString::fromUtf8(unit.name));
  Combo3->setCurrentIndex(0);
  Label24->setText(Combo3->currentText());
  Label25->setText(Combo3->currentText());
  FATTORE_UNITA = 1.0;
  OFFSET_UNITA = 0;
  for (QSlider* s : {Slider2, Slider3}) s->setRange(kSliderMin, kSliderMax);
  Slider2->setValue(storedOr(PUNTI_S4[size_t(u + 8)], kSwitchOnDefault));
  Slider3->setValue(storedOr(PUNTI_S5[size_t(u + 8)], kSwitchOffDefault));
  // A stored value outside the slider's range shows clamped; it is kept
  // unless the user moves the slider.
  soglieUscita = u;
  soglieIniziali = {Slider2->value(), Slider3->value()};
  Label19->setText(QString::number(Slider2->value()));
  Label20->setText(QString::number(Slider3->value()));
  Label21->setText("(default =" + QString::number(kSwitchOnDefault) + " )");
  Label23->setText("(default =" + QString::number(kSwitchOffDefault) + " )");
}

void MODULI::Combo3_Click() {
  const QString text = Combo3->currentText();
  Label24->setText(text);
  Label25->setText(text);
  for (const Unit& unit : kUnits) {
    if (text != QString::fromUtf8(unit.name)) continue;
    for (QSlider* s : {Slider2, Slider3}) s->setRange(kSliderMin, kSliderMax);
    FATTORE_UNITA = unit.factor;
    OFFSET_UNITA = unit.offset;
  }
  Slider2_Scroll();
  Slider3_Scroll();
}

// A slider's value in the chosen unit, rounded toward minus infinity.
static QString inUnit(int value, int16_t offset, double factor) {
  return QString::number(int64_t(std::floor((value - offset) * factor)));
}

void MODULI::Slider2_Click() { Slider2_Scroll(); }
void MODULI::Slider3_Click() { Slider3_Scroll(); }
void MODULI::Slider2_Scroll() { Label19->setText(inUnit(Slider2->value(), OFFSET_UNITA, FATTORE_UNITA)); }
void MODULI::Slider3_Scroll() { Label20->setText(inUnit(Slider3->value(), OFFSET_UNITA, FATTORE_UNITA)); }

// ---------------------------------------------------------------- the buttons

void MODULI::Image8_Click(int Index) {
  if (Text1[Index]->text().isEmpty()) return;
  USCITA_SELEZIONATA = Index;
  USCITA_IN_MODIFICA = Index;
  soglieUscita = 0;
  const QString& type = TIPO_MODULO;
  const QString& kind = PUNTI_TIPOLOGIA[size_t(Index + 8)];
  if (type == "75" || type == "71" || type == "7B" || type == "73") {
    if (kind == "RELEV") return;
    NASCONDI_PAGINE();
    MOSTRA_RECIPROCI();
  } else if (type == "11" || type == "12" || type == "15" || type == "48" || type == "49") {
    NASCONDI_PAGINE();
    if (kind == "RELE") MOSTRA_RECIPROCI();
    if (type != "48" && type != "49") MOSTRA_SOGLIE_USCITA();
  }
}

// An event value is stored only when the user moved its slider on the unit
// page of this very output: a value the slider could not show (outside 9 to
// 251), or a page never opened (types 48 and 49), keeps what is stored.
static void storeEventValue(QString& setting, const QSlider* slider, int shownAtOpening, int fallback, int n,
                            int u) {
  const int value = slider->value();
  if (value == shownAtOpening) return;
  setting = value == fallback ? QString()
                              : DATI_DEI_MODULI::CODICE_MESSAGGIO(QString::number(value), n, u, "O");
}

void MODULI::Label36_Click(int) {
  const int u = USCITA_IN_MODIFICA;
  const bool newGeneration = MODULO_NUO == "NUO";
  if (!Frame8->isHidden()) {
    MASCHERA_RECIPROCI.clear();
    for (int i = 1; i <= 8; ++i) MASCHERA_RECIPROCI += Check4[i + 8]->isChecked() ? "1" : "0";
    PUNTI_RECIPROCI[size_t(u + 8)] =
        MASCHERA_RECIPROCI.contains('1')
            ? DATI_DEI_MODULI::CODICE_MESSAGGIO(MASCHERA_RECIPROCI, 1, u, newGeneration ? "Rec/nuo" : "Rec")
            : QString();
  }
  if (!newGeneration && soglieUscita == u && u != 0) {
    storeEventValue(PUNTI_S4[size_t(u + 8)], Slider2, soglieIniziali[0], kSwitchOnDefault, 4, u);
    storeEventValue(PUNTI_S5[size_t(u + 8)], Slider3, soglieIniziali[1], kSwitchOffDefault, 5, u);
  }
  setCaption("WINDOW5     MODULI       " + INTESTAZIONE_PROGETTO);
  NASCONDI_PAGINE();
  EVIDENZIA_PULSANTI();
}
