// The parameter panels of a chosen mode: which panels the mode, the user
// point's kind, the module type and the command's letter call for (and the
// link-kind code that goes with them), and the stored parameters brought
// back when the button is the stored link's mode.
#include "buslink/funzioni_calcolo.h"
#include "link_editor/form9.h"
#include "link_editor/variabili_link_editor.h"
#include "shared/variabili.h"
#include "shared/variabili_links.h"
#include "shared/variabili_records.h"
#include "shell/mdiform1.h"
#include "system/values.h"

using namespace VARIABILI;
using values::Mid;

namespace {

// Colours keep red in the lowest byte, so 0x0000FF below is red, not blue.
constexpr uint32_t kBlack = 0;
constexpr uint32_t kRed = 0x0000FF;

void showAll(std::initializer_list<QWidget*> widgets) {
  for (QWidget* w : widgets) w->show();
}
void hideAll(std::initializer_list<QWidget*> widgets) {
  for (QWidget* w : widgets) w->hide();
}

}  // namespace

// The match is exact and case-sensitive; an empty string matches none of the lists used here.
bool Form9::isOneOf(const QString& s, std::initializer_list<const char*> keywords) {
  for (const char* k : keywords)
    if (s == QLatin1String(k)) return true;
  return false;
}

// Works on the record as last read, so LEGGI_ASSOCIAZIONE must have run. Mid counts characters
// from 1.
void Form9::MOSTRA_PARAMETRI_MODO() {
  if (LINK_NOME_VOCALE == "MESSAGGI") return;
  if (TIPO_UTILIZZATORE == "MODBUS") {
    Text10[0]->setText(QString::number(FUNZIONI_CALCOLO::HEX_A_DEC(Mid(LINK_DATO13, 19, 2))));
    Text10[1]->setText(QString::number(FUNZIONI_CALCOLO::HEX_A_DEC(Mid(LINK_DATO13, 21, 2))));
    return;
  }
  // Only switches the flag on; CARICA_COLLEGAMENTO has set it to 0 before.
  if (Mid(LINK_MODO, 1, 1) == "1") CONDIZIONI_SOLO_SE_ATTIVE = -1;
  colors::setForeColor(Label1A, kBlack);
  // The digits are read as one number, so a single 1 is enough: "00000100" gives 100.
  if (values::Val(LINK_SOLO_SE) != 0) {
    colors::setForeColor(Label1B, kRed);
    Label1B->setText("Ci sono condizioni per eseguire il comando");
  }
  Check5->setChecked(Mid(LINK_MODO, 4, 1) == "1");
  Check6->setChecked(Mid(LINK_MODO, 5, 1) == "1");
  // Written after the two boxes, whose handlers can change this caption. Positions 4 and 5 are
  // read together: "01" and "10" both count.
  if (values::Val(Mid(LINK_MODO, 4, 2)) > 0) {
    colors::setForeColor(Label1C, kRed);
    Label1C->setText("Genera un evento se cambia stato");
  }
  // One flag serves all three times here; for a new-generation point the flags per time further
  // down replace it.
  const bool retriggerable = Mid(LINK_MODO, 7, 1) == "1";
  for (QLabel* l : {Label13, Label15, Label16}) retrigger(l, retriggerable);
  LINK_OFF = LINK_OFF_LETTO;
  LINK_ON = LINK_ON_LETTO;

  // Position 1 of LINK_SETTIMANA depends on this branch: here it is the flash flag, in the other
  // branch the recharge flag of the first time.
  if (PUNTO_NUO.isEmpty()) {
    if (Mid(LINK_SETTIMANA, 1, 1) == "1") {
      colors::setForeColor(Label1A, kRed);
      Label1A->setText("Con lampeggio");
      Check9->setChecked(true);
    }
    if (TIPO_UTILIZZATORE == "SPIA") LAMPEGGIO_PREDEFINITO();
    else CODIFICA_TEMPI();
  } else {
    // Four flash fields all 0 or all 255 mean no flash.
    bool someNotZero = false, someNot255 = false;
    // 0, 0, 255, 255 sets both booleans and counts as a flash; 255 four times leaves someNot255
    // false and does not.
    for (const QString* v : {&LINK_STGIU, &LINK_STSU, &LINK_TGIU, &LINK_TSU}) {
      someNotZero = someNotZero || values::Val(*v) != 0;
      someNot255 = someNot255 || values::Val(*v) != 255;
    }
    if (someNotZero && someNot255 && (TIPO_UTILIZZATORE == "RELE" || TIPO_UTILIZZATORE == "SPIA")) {
      colors::setForeColor(Label1A, kRed);
      STATO_LAMPEGGIO = "LAMPEGGIA";
      Label1A->setText("Con lampeggio");
    }
    CODIFICA_TEMPI();
    if (!TIPO_UTILIZZATORE.isEmpty() && TIPO_COLLEGAMENTO != "STIMOLO_VARIATOREdelDIMMER_N") {
      retrigger(Label13, Mid(LINK_SETTIMANA, 1, 1) == "1");
      retrigger(Label15, Mid(LINK_SETTIMANA, 2, 1) == "1");
      retrigger(Label16, Mid(LINK_SETTIMANA, 3, 1) == "1");
    }
  }
  // The exact opposite of the test on the recharge flags above: a new-generation link gets either
  // those flags or these six values.
  if (TIPO_UTILIZZATORE.isEmpty() || TIPO_COLLEGAMENTO == "STIMOLO_VARIATOREdelDIMMER_N") {
    const QString stored[6] = {LINK_ORA,        PROG_TEMPO_ON1,  PROG_TEMPO_ON2,
                               PROG_TEMPO_OFF1, PROG_TEMPO_OFF2, PROG_TEMPO_ASP1};
    for (int k = 0; k < 6; ++k) {
      Text12[k]->setText(stored[k]);
      Label41[k]->setText(MSG[size_t(475 + k)]);
    }
  }
  // Field 0 must be filled first: the change handler of field 1 puts it back to "0" while field 0
  // is zero. With 50 and 20 in the reverse order, the 20 could be lost.
  Text9[0]->setText(LINK_VACC);
  Text9[1]->setText(LINK_VSPE);
  // With an empty Tag, the next click on the button shows its value field.
  setTag(Command1, QString());
  setTag(Command4, QString());
}

// Later steps override earlier ones.
void Form9::ABILITA_CONTROLLI_PER_TIPO() {
  // The early returns leave the panels and LINK_GIORNO as they are.
  if (ANALOGICO_VARIATORE == -1) return MARCA_ANALOG_7();
  // The output number moves into LINK_TEMPO_ON2 and LINK_OUT_RX becomes "1": output 3 of FFF023
  // gives 103.
  if (TIPO_UTILIZZATORE == "VCITOF") return CODIFICA_USCITA_VCITOF();
  if (PUNTO_USC == "V") return;

  if (isOneOf(TIPO_MODULO, {"67", "65", "68", "69", "6A", "6B"})) {
    Frame9->show();
    if (!isOneOf(LETTERA_INGRESSO_TX, {"A", "V", "G", "S", "U", "D", "L", "M", "b", "J", "W", "X"})) {
      if (SOLO_SPEGNE != "SI") {
        Frame22->show();
      } else {
        Text9[0]->setText("0");
        Text9[1]->setText("0");
      }
    }
  }
  const bool oldGeneration = PUNTO_NUO != "NUO";
  if (oldGeneration) {
    if (MODO_CARATTERE2 == "SI") return;
    if (COMANDO_ANALOGICO_DIRETTO == -1) return showAll({Frame11, Frame5, Frame9});
  }
  // Exactly one flash control shows: the check box for the single flag of an older point, the
  // button otherwise.
  const bool checkBoxFlash = oldGeneration && TIPO_MODULO != "0B";
  Command_lampeggia->setVisible(!checkBoxFlash);
  Check9->setVisible(checkBoxFlash);

  showAll({Frame9, Frame1, Frame7, Frame10, Frame_TIMER});
  // AZZERA_PANNELLI leaves rows 12, 11 and 5 alone, so they are hidden here or they would remain
  // from the previous pair.
  hideAll({Frame11, Frame12, Frame5, Frame8, Label29, Text9[1]});
  if (FAMIGLIA_UTILIZZATORE == 1 || FAMIGLIA_UTILIZZATORE == 3) showAll({Frame16, Frame11, Frame5});

  const QString& kind = TIPO_UTILIZZATORE;
  // An empty output number reads as 0 and passes the test for SPIA.
  if ((kind == "SPIA" && values::Val(LINK_OUT_RX) < 7) || kind == "RELE") Frame12->show();
  if (SOLO_SPEGNE == "SI") Frame12->hide();
  if (isOneOf(kind, {"RELE", "RELEV", "RELEFn"})) Frame5->show();
  if (isOneOf(kind, {"RELE", "RELEV", "RELEF", "RELEFn", "I_VIRT"})) Frame11->show();

  if (SOLO_SPEGNE == "SI") hideAll({Frame1, Frame7});
  if (SOLO_ACCENDE == "SI") Frame10->hide();
  if (isOneOf(kind, {"FLAG", "RELEF", "RELEFn", "INDICATORE"})) hideAll({Frame1, Frame7, Frame10});
  if (isOneOf(kind, {"MESSAGGI", "SMS", "MODBUS", "IR", "LIMITE"})) Frame9->hide();
  // Must follow the family and kind tests, which may have shown Frame5 and Frame11.
  if (kind == "SPIA") hideAll({Frame_TIMER, Frame5, Frame11});
  if (COMANDO_ANALOGICO_DIRETTO == -1) hideAll({Frame1, Frame7, Frame10});
  // A provisional switch-on value with a duration replaces the times.
  if (values::Val(Text9[1]->text()) > 0) Frame_TIMER->hide();

  const QString& k = TIPO_COLLEGAMENTO;
  if (k == "ANALgen" || k == "ANALscala") {
    hideAll({Frame15, Frame_gestur, Frame_eventi});
    Frame17->show();
    SCEGLI_UNITA_SOGLIE();
    LINK_GIORNO = "001";
  } else if (k == "COMP") {
    hideAll({Frame17, Frame_gestur, Frame_eventi});
    Label11->setText(MSG[458]);
    Frame15->show();
    MDIForm1& m = Forms::get<MDIForm1>();
    m.ELENCO_ANALOGICI();
    m.CARICA_CANALI_QWG();
    // Searches the rows of Combo2, so it comes after the list builders. A stored 12 matches row
    // data 12 or 1000012, whichever is first.
    RIPRISTINA_SORGENTE();
    LINK_GIORNO = "003";
  } else if (k == "STIMOLO_IMPOSTAZIONE") {
    hideAll({Frame17, Frame_eventi, Slider6, Text22, Frame_TIMER, Frame_gestur});
    LINK_GIORNO = "005";
  } else if (k == "TRA_VALORI") {
    hideAll({Frame15, Frame_gestur, Frame_eventi, Frame17, Frame_TIMER});
    // Shows Frame9 again even if the kind hid it above; LINK_GIORNO keeps its value in this case.
    showAll({Frame9, Frame20});
    SCEGLI_UNITA_SOGLIE();
  } else if (k == "STIMOLO_VARIATOREdelleNUOVE") {
    ELENCA_SOTTO_OPZIONI();
    // Also takes back Frame22, which the module test at the top may have shown.
    hideAll({Frame17, Frame_eventi, Slider6, Text22, Frame_TIMER, Frame_gestur, Frame22});
    LINK_GIORNO = "005";
  } else if (k == "STIMOLO_VARIATOREdelDIMMER_N" || k == "STIMOLO_VARIATOREdelDIMMER_DALI") {
    ELENCA_SOTTO_OPZIONI();
    hideAll({Frame17, Frame_eventi, Slider6, Text22, Frame_TIMER, Frame_gestur, Frame22});
    // Zeroing field 0 also hides the second value and its button through Text9_Change.
    Text9[0]->setText("0");
    Text9[1]->setText("0");
    setTag(Command1, QString());
    setTag(Command4, QString());
  } else if (k == "ANALOGICOxDIMMER_N") {
    LINK_GIORNO = "001";
  } else if (k == "AZIONE_DIMMER_N") {
    // Keeps the record's code.
  } else if (k == "AZIONE_DALI") {
    hideAll({Frame17, Frame_eventi, Slider6, Text22, Frame_TIMER, Frame_gestur, Frame22});
    LINK_GIORNO = "005";
  } else {
    hideAll({Frame15, Frame17, Frame_eventi});
    // A gesture command still needs its panel to choose the gesture, so it stays.
    if (FAMIGLIA_COMANDO != "GESTURE") Frame_gestur->hide();
    // An empty TIPO_COLLEGAMENTO ends here too and gets "000".
    LINK_GIORNO = "000";
  }
}
