// The module editor's inputs and outputs panels: filling the rows from the
// current module record when the editor opens, the mark of the rows whose
// point a link uses, and the duplicate-name check the save runs first.
// The filling skips a row step it cannot do (a zone outside the zone list,
// a mode text the list does not hold) and goes on.

#include <QHash>
#include <QStringList>

#include "module_editor/moduli.h"
#include "module_editor/variabili_moduli.h"
#include "shared/variabili.h"
#include "shared/variabili_elenchi.h"
#include "shared/variabili_links.h"
#include "shared/variabili_liste.h"
#include "shared/variabili_records.h"
#include "shell/mdiform1.h"
#include "system/values.h"

using namespace VARIABILI;

namespace {

constexpr uint32_t kRed = 0xFF;

// The text an input-mode list shows for a stored mode letter (letters are
// compared with their case); "" for a letter the lists do not name.
QString modeText(const QString& letter) {
  static const QHash<QString, int> kMessages{
      {"A", 77}, {"B", 79},  {"D", 87},  {"F", 75},  {"G", 82},  {"I", 70}, {"J", 160},
      {"K", 164}, {"L", 165}, {"M", 163}, {"N", 78},  {"P", 72},  {"Q", 88}, {"W", 161},
      {"b", 80}, {"g", 72},  {"h", 76},  {"i", 71},  {"n", 86},  {"p", 73}, {"S", 84},
      {"T", 76}, {"U", 83},  {"V", 74},  {"X", 162}};
  static const QHash<QString, QString> kFixed{{"v", "Videocitofono"}, {"z", "Videotimer"}, {"R", "Pulsante radio"}};
  if (kFixed.contains(letter)) return kFixed.value(letter);
  const int n = kMessages.value(letter, -1);
  return n < 0 ? QString() : MSG[size_t(n)];
}

void selectEntry(QComboBox* list, int entry) {
  if (entry < list->count()) list->setCurrentIndex(entry);
}

// The zone box shows the zone the point is in; no zone, or a number outside
// the zone list, leaves the box as it is.
void showZone(QLineEdit* box, const QString& zone) {
  const int64_t z = values::roundHalfEven(values::Val(zone));
  if (z <= 0 || z > ELENCO_ZONE.UBound(0)) return;
  box->setText(ELENCO_ZONE(z, 8));
}

void mark(QComboBox* list, QLineEdit* nameBox) {
  colors::setBackColor(list, MODULI::kConnectionMark);
  nameBox->setProperty("Tag", MODULI::kConnectedTag);
}

// Whether a link uses input k of the module as its command point: the input
// itself or the events numbered from it.
bool inputLinked(MDIForm1& main, int k) {
  COLLEGATO.clear();
  QList<int> numbers{k, k + 8, k + 56, k + 64, k + 72};
  if (TIPO_MODULO == "0C") numbers << k + 200;
  for (int n : numbers) main.CERCA_IN_SE_COLLEGATO(CODICE_MODULO + "/" + QString::number(n));
  return COLLEGATO == "SI";
}

// The types whose names of points 17 to 32 the boxes Text1(9..24) hold
// (the room controller too: the save writes those boxes back, so they
// must carry what is stored).
bool extendedOutputs(const QString& type) {
  static const QStringList kTypes{"11", "12", "15", "2B", "65", "67", "68", "69",
                                  "6A", "6B", "70", "71", "73", "75", "7B", "99"};
  return kTypes.contains(type);
}

// The form in which output names are stored: trimmed, one blank after.
QString storedOutputName(const QString& typed) { return typed.trimmed() + " "; }

}  // namespace

bool MODULI::isMarkedLinked(const QComboBox* list) { return colors::backColor(list) == kConnectionMark; }

// The room controller (70) has the page of virtual dimmers and math
// functions of the 64-point relay modules, and its calculation functions
// are the climate window's regulators: its names go where theirs go.
bool MODULI::namesVirtualPoints(const QString& type) {
  static const QStringList kTypes{"65", "67", "68", "69", "6A", "6B", "70", "71", "73", "75", "7B", "99"};
  return kTypes.contains(type);
}

QString MODULI::Tag(const QWidget* control) { return control->property("Tag").toString(); }

void MODULI::showListText(QComboBox* list, const QString& text) {
  if (text.isEmpty()) return;
  const int at = list->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (at >= 0) list->setCurrentIndex(at);
}

// ---------------------------------------------------------------- filling

void MODULI::MOSTRA_INGRESSI() {
  MDIForm1& main = Forms::get<MDIForm1>();
  FASE_CARICA_INGRESSI = "CARICA";
  const bool probe = TIPO_MODULO == "50";
  for (int k = 1; k <= 8; ++k) {
    if (!probe) {
      Text2[k]->setText(PUNTI_NICK[size_t(k)]);
      showZone(Text8[k], PUNTI_PROJ[size_t(k)]);
    } else if (k == 1) {
      // One named point, chosen by the probe kind of input 1.
      static const QHash<QString, int> kNamedPoint{{"J", 1}, {"W", 2}, {"X", 3}};
      const int p = kNamedPoint.value(PUNTI_ING[1], 0);
      if (p > 0) Text2[1]->setText(PUNTI_NICK[size_t(p)]);
      showZone(Text8[1], PUNTI_PROJ[1]);
    }
    MODALITA_INGRESSO_SCELTA = PUNTI_ING[size_t(k)];
    showListText(Combo1[k], modeText(MODALITA_INGRESSO_SCELTA));
    if (inputLinked(main, k)) {
      const int row = probe ? 1 : k;
      mark(Combo1[row], Text2[row]);
    }
  }
}

void MODULI::MOSTRA_USCITE() {
  MDIForm1& main = Forms::get<MDIForm1>();
  for (int k = 1; k <= 8; ++k) {
    const auto p = size_t(k + 8);
    Text1[k]->setText(PUNTI_NICK[p]);
    showZone(Text8[k + 8], PUNTI_PROJ[p]);
    const QString& function = PUNTI_USC[p];
    if (function == "V")
      showListText(Combo2[k], MSG[65]);
    else if (function == "APRE")
      selectEntry(Combo2[k], 1);
    else if (function == "CHIUDE")
      selectEntry(Combo2[k], 2);
    else
      showListText(Combo2[k], "Nessuna");
    main.CERCA_OUT_SE_COLLEGATO(CODICE_MODULO + "/" + QString::number(k));
    if (COLLEGATO == "SI") mark(Combo2[k], Text1[k]);
  }
  if (extendedOutputs(TIPO_MODULO))
    for (int k = 9; k <= 24; ++k) Text1[k]->setText(PUNTI_NICK[size_t(k + 8)]);
  if (namesVirtualPoints(TIPO_MODULO)) {
    for (int k = 1; k <= 8; ++k) {
      Text6[k]->setText(PUNTI_NICK[size_t(32 + k)]);
      Text7[k]->setText(PUNTI_NICK[size_t(42 + k)]);
    }
  }
  if (TIPO_MODULO == "3A" && Text1[1]->text().isEmpty()) Text1[1]->setText(QString::fromUtf8("Luminosità  ") + MODULO_NOME);
}

// ---------------------------------------------------------------- duplicates

void MODULI::CONTROLLA_DOPPI() {
  MDIForm1& main = Forms::get<MDIForm1>();
  const QString& type = TIPO_MODULO;
  INDICE_COMUNE = (type == "11" || type == "12" || type == "15") ? 24 : 8;
  std::vector<QLineEdit*> outputs, inputs;
  for (int k = 1; k <= INDICE_COMUNE; ++k) outputs.push_back(Text1[k]);
  for (int k = 1; k <= 8; ++k) inputs.push_back(Text2[k]);
  main.CERCA_DOPPI(outputs, INDICE_COMUNE, inputs, 8);

  // Each name is looked up in the form the save stores it in, so a name
  // differing from a stored one only by blanks is a duplicate too.
  for (int k = 1; k <= INDICE_COMUNE; ++k) {
    if (Text1[k]->text().isEmpty()) continue;
    main.CERCA_UGUALE(storedOutputName(Text1[k]->text()), CODICE_MODULO, "OUTPUT", k);
    if (NICK_ESISTENTE.isEmpty()) continue;
    NOMI_DOPPI = "SI";
    colors::setForeColor(Text1[k], kRed);
  }
  if (type == "50") return;  // a probe's name is its own
  for (int k = 1; k <= 8; ++k) {
    const QString name = Text2[k]->text().trimmed();
    if (name.isEmpty()) continue;
    main.CERCA_UGUALE(name, CODICE_MODULO, "INPUT", k);
    if (NICK_ESISTENTE.isEmpty()) continue;
    NOMI_DOPPI = "SI";
    colors::setForeColor(Text2[k], kRed);
  }
}
