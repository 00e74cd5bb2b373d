// What the module editor shows of each module type: the page buttons, the
// input and output rows with their captions, the parameter and interlock
// buttons of the rows, the module description and the card reader's and
// keypad's fields. Each table is tried from the top; the first row that
// names the type applies, and a type no row names changes nothing.

#include <vector>

#include "module_editor/grafica.h"
#include "module_editor/grafica_types.h"
#include "module_editor/moduli.h"
#include "shared/variabili.h"

using namespace VARIABILI;
using grafica_types::is;

namespace {

constexpr int kRows = 8;
constexpr uint32_t kGrey = 0xC0C0C0;
constexpr double kCodeWidth = 800;

// ---- page buttons ----
struct PageButtons {
  const char* types;
  std::vector<int> shown;
};
// The radio device (35) has the radio command's pages: its code kind is
// chosen on the options page, and a device stored by mistake must be
// deletable.
const PageButtons kPageButtons[] = {
    {"11 12 15", {2, 3, 4, 5, 7, 8}},
    {"05 0B 0D 14 16 17 19 1A 1F 24 34 35 47 4A 4E 50 52 53", {2, 3, 4}},
    {"48 49", {2, 3, 4, 5}},
    {"07 F4", {2}},
    {"28", {}},
    {"70 71 73 75 7B", {2, 3, 4, 5, 6, 7, 8}},
    {"0C 2A 3A", {2, 3}},
    {"65 67", {2, 3, 4, 6, 8}},
    {"68 69 6A 6B", {2, 3, 4, 8}},
    {"2B", {2, 3, 4, 7, 8}},
    {"99", {2, 3, 4, 6, 7, 8}},
};

// ---- row captions ----
// Rows first to last get the caption: a text from the text table (msg) or
// a fixed one, followed by the row number when numbered.
struct Caption {
  int first, last;
  int msg;
  bool numbered = true;
  const char* fixed = "";
};
struct RowCaptions {
  const char* types;
  std::vector<Caption> captions;
};

constexpr int kIngresso = 386, kSensore = 387, kEventoLettura = 388, kUscita = 389, kReleVirtuale = 390,
              kRele = 391, kLed = 392, kSegnaPasso = 393, kNotte = 394, kCanale = 396, kLuminosita = 85;

const RowCaptions kInputCaptions[] = {
    {"65 67 68 69 6A 6B", {}},
    {"05 15 16 17 1F 2A 3A 48 4A 4E 53 75", {{1, 4, kIngresso}}},
    {"11 12 34 49 71", {{1, 3, kIngresso}}},
    {"73", {{1, 5, kIngresso}}},
    {"0B 14 47 7B", {{1, 6, kIngresso}}},
    {"0C 70", {{1, 8, kIngresso}}},
    {"19", {{1, 1, kSensore, false}}},
    {"1A", {{1, 8, kEventoLettura}}},
    {"50 52", {{1, 1, kSensore, false}}},
    {"99 2B", {{1, 7, kIngresso}, {8, 8, kSensore, false}}},
};

const RowCaptions kOutputCaptions[] = {
    {"3A", {{1, 1, kLuminosita, false}}},
    {"68 69 6A 6B", {{1, 8, kUscita}}},
    {"05 65 67", {{1, 1, kUscita}, {5, 8, kReleVirtuale}}},
    {"07 1F", {{1, 8, kUscita}}},
    {"11 12 49 71 73", {{1, 2, kRele}, {3, 8, kReleVirtuale}}},
    {"15 48 75 99", {{1, 4, kRele}, {5, 8, kReleVirtuale}}},
    {"70", {{1, 5, kRele}, {6, 8, kReleVirtuale}}},
    {"0B 7B", {{1, 6, kLed}, {7, 7, kSegnaPasso, false}, {8, 8, kNotte, false}}},
    {"0D", {}},
    {"2B",
     {{1, 1, 0, false, "Visualizzazione del  Sensore t° "},
      {2, 2, 0, false, "Visualizzazione dell' Impostazione t°"},
      {3, 3, 0, false, "Limite t° alto"},
      {4, 4, 0, false, "Limite t° basso"},
      {5, 5, 0, false, "Luminosità dello schermo"},
      {6, 8, 0, false, ""}}},
    {"1A", {{1, 1, kRele}, {2, 8, kReleVirtuale}}},
    {"24", {{1, 2, kUscita}}},
    {"4A", {{1, 8, kCanale}}},
    {"16 17 53", {{1, 3, kUscita}}},
    {"4E", {{1, 8, kUscita}}},
    {"0C F4", {{1, 8, kReleVirtuale}}},
};

QString captionText(const Caption& c, int row) {
  const QString text = c.msg ? MSG[size_t(c.msg)] : QString::fromUtf8(c.fixed);
  return c.numbered ? text + QString::number(row) : text;
}

// Captions the listed frames of a panel and shows them. The display with
// switches (2B) shows output rows 1 to 7 and captions row 8 without
// showing it.
void captionRows(ControlArray<Frame>& frames, const RowCaptions* rule, bool outputs) {
  if (!rule) return;
  const bool display = outputs && is("2B");
  if (display)
    for (int i = 1; i <= 7; ++i) frames[i]->show();
  for (const Caption& c : rule->captions)
    for (int row = c.first; row <= c.last; ++row) {
      frames[row]->setTitle(captionText(c, row));
      if (!display) frames[row]->show();
    }
}

// ---- module descriptions ----
struct Description {
  const char* types;
  int msg;
  const char* fixed = "";  // texts not in the text table stay Italian
};
const Description kDescriptions[] = {
    {"07", 142},
    {"05 0D 65 67 68 69 6A 6B", 143},
    {"11 49 71", 144},
    {"73", 0, "MODULO 2 USCITE A RELE E 5 INGRESSI UNIVERSALI "},
    {"15 48 75", 145},
    {"0B 7B", 146},
    {"14 47", 147},
    {"19", 148},
    {"1A", 149},
    {"1F", 150},
    {"24", 152},
    {"16 53", 153},
    {"17", 154},
    {"4A", 0, "RADIO RX  TX"},
    {"50 52", 155},
    {"34", 156},
    {"12", 158},
    {"28", 167},
    {"F4", 0, "MODULO GESTORE Q/W"},
    {"2A 3A", 0, "TOUCH 4 PAD"},
    {"2B", 0, "DISPLAY CON INTERUTTORI"},
    {"99", 0, "DISPLAY ALBERGHI"},
    {"70", 0, "CENTRALINA DI CAMERA"},
};

}  // namespace

namespace GRAFICA {

void PULSANTI_PAGINE() {
  const PageButtons* rule = grafica_types::rowFor(kPageButtons);
  if (!rule) return;
  MODULI& m = Forms::get<MODULI>();
  for (int i : rule->shown) m.Image1[i]->show();
}

void ETICHETTE_SENSORI() {
  captionRows(Forms::get<MODULI>().Frame_ingressi, grafica_types::rowFor(kInputCaptions), false);
}

void GRAFICA_USCITE() { captionRows(Forms::get<MODULI>().Frame_out, grafica_types::rowFor(kOutputCaptions), true); }

// The radio command needs nothing of its own here.
void GRAFICA_RADIO() {}

void NASCONDI_IMAGE5() {
  if (!is("1A 2A 34 3A 50 52 99")) return;
  MODULI& m = Forms::get<MODULI>();
  for (int i = 1; i <= kRows; ++i) m.Image5[i]->hide();
}

void NASCONDI_IMAGE8() {
  MODULI& m = Forms::get<MODULI>();
  if (is("05 0D 1F 65 67")) m.Image8[1]->hide();
  if (is("07 0B 16 17 1A 4A 4E 53 68 69 6A 6B 99 F4"))
    for (int i = 1; i <= kRows; ++i) m.Image8[i]->hide();
}

void DESCRIZIONE_MODULO() {
  const Description* d = grafica_types::rowFor(kDescriptions);
  if (!d) return;
  Forms::get<MODULI>().Label8->setText(d->msg ? MSG[size_t(d->msg)] : QString::fromUtf8(d->fixed));
}

void GRAFICA_LETTORE_BADGE() {
  if (!is("1A")) return;
  QLineEdit* name = Forms::get<MODULI>().Text1[1];
  name->setEnabled(false);
  colors::setBackColor(name, kGrey);
}

void CAMPI_CODICE() {
  if (!is("1A 0C")) return;
  MODULI& m = Forms::get<MODULI>();
  for (int i = 1; i <= kRows; ++i) {
    m.Text9[i]->show();
    twips::setWidth(m.Text9[i], kCodeWidth);
  }
}

}  // namespace GRAFICA
