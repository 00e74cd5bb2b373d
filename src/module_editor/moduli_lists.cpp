// The module editor's input-mode and output-function lists and the
// parameter buttons of its rows: a new input mode resets that input's
// parameters to the defaults of the mode, the dimmer function of an output
// makes the input of the same number its push button, and a row a link
// uses keeps its mode and function.

#include "kit/dialogs.h"
#include "module_editor/grafica.h"
#include "module_editor/moduli.h"
#include "module_editor/variabili_moduli.h"
#include "shared/variabili.h"
#include "shared/variabili_links.h"
#include "shared/variabili_records.h"

using namespace VARIABILI;

namespace {

// Item values of the output-function lists.
constexpr qlonglong kDimmer = 1;
constexpr qlonglong kNoFunction = 200;

// The mode letter of the entry chosen in an input-mode list: the entry's
// item value is the letter's character code.
QString chosenLetter(const QComboBox* list) {
  return GRAFICA::modeLetter(int(events::itemData(list, list->currentIndex())));
}

bool loading() { return FASE_CARICA_INGRESSI == "CARICA"; }

}  // namespace

// The focus box takes the focus, which closes the list (or keeps it shut
// when it is about to open).
void MODULI::closeList(QComboBox* list) {
  ELENCO_MODALITA_APERTO = 0;
  Text5->setFocus();
  list->hidePopup();
}

// ---------------------------------------------------------------- input modes

void MODULI::Combo1_Click(int Index) {
  if (IGNORA_SCELTA_INGRESSO == "ESCI") {
    IGNORA_SCELTA_INGRESSO.clear();
    return;
  }
  QComboBox* list = Combo1[Index];
  if (loading()) {
    TESTI_MODALITA_MOSTRATI[size_t(Index)] = list->currentText();
    return;
  }
  if (list->currentText() == TESTI_MODALITA_MOSTRATI[size_t(Index)]) return;
  MODALITA_INGRESSO_SCELTA = chosenLetter(list);
  for (int i = 0; i <= 7; ++i) {
    Check3[i]->hide();
    Check3[i]->setChecked(false);
  }
  // The page of the new mode is filled with its defaults and confirmed
  // unseen: the input's six settings become those defaults.
  if (MODULO_NUO != "NUO") {
    MOSTRA_PARAMETRI(Index);
    IMPOSTA_DEFAULT_PARAMETRI(Index);
  } else {
    MOSTRA_PARAMETRI_ESTESI(Index);
    IMPOSTA_DEFAULT_PARAMETRI_NUO(Index);
  }
  RIGA_INGRESSO_PARAMETRI = Index;
  Label16_Click();
  TESTI_MODALITA_MOSTRATI[size_t(Index)] = list->currentText();
  ULTIMA_MODALITA_INGRESSO = chosenLetter(list);
}

void MODULI::Combo1_DropDown(int Index) {
  if (loading()) return;
  ELENCO_MODALITA_APERTO = -1;
  // Card readers and keypads list their codes here: those lists open freely.
  if (!isMarkedLinked(Combo1[Index]) || TIPO_MODULO == "1A" || TIPO_MODULO == "0C") return;
  dialogs::MsgBox(MSG[319], dialogs::vbOKOnly, MSG[321]);
  closeList(Combo1[Index]);
}

void MODULI::Combo1_GotFocus(int) {
  if (!loading() && ELENCO_MODALITA_APERTO != -1) Text5->setFocus();
}

// ---------------------------------------------------------------- output functions

void MODULI::Combo2_Click(int Index) {
  // The filling shows the stored function; only a choice changes the input.
  if (loading()) return;
  const QString output = Text1[Index]->text();
  if (output.isEmpty()) return;
  QComboBox* list = Combo2[Index];
  const qlonglong function = events::itemData(list, list->currentIndex());
  if (function == kDimmer) {
    // The input of the same number becomes the dimmer's push button.
    showListText(Combo1[Index], MSG[74]);
    PUNTI_ING[size_t(Index)] = "V";
    Text2[Index]->setText("Variatore_" + output);
    Image5[Index + 8]->show();
  } else if (function == kNoFunction) {
    showListText(Combo1[Index], MSG[72]);
    PUNTI_ING[size_t(Index)] = "P";
    Text2[Index]->clear();
    Image5[Index + 8]->hide();
  }
}

void MODULI::Combo2_DropDown(int Index) {
  if (Text1[Index]->text().isEmpty()) {
    dialogs::MsgBox(MSG[90], dialogs::vbOKOnly, MSG[49]);
    closeList(Combo2[Index]);
  }
  if (Index > 4 && isMarkedLinked(Combo1[Index])) {
    dialogs::MsgBox(MSG[319], dialogs::vbOKOnly, MSG[320]);
    closeList(Combo2[Index]);
  }
}

// ---------------------------------------------------------------- parameter buttons

void MODULI::Image5_Click(int Index) {
  // An output's picture shows the parameters of its dimmer push button.
  const int row = Index <= 8 ? Index : Index - 8;
  RIGA_INGRESSO_PARAMETRI = row;
  NASCONDI_PAGINE();
  Frame9->show();
  Label12->setText(CODICE_MODULO + "/" + QString::number(Index) + MSG[359] + " " + Combo1[row]->currentText());
  MODALITA_INGRESSO_SCELTA = chosenLetter(Combo1[row]);
  for (int i = 0; i <= 7; ++i) {
    Check3[i]->hide();
    Check3[i]->setChecked(false);
  }
  if (MODULO_NUO != "NUO")
    MOSTRA_PARAMETRI(row);
  else
    MOSTRA_PARAMETRI_ESTESI(row);
}
