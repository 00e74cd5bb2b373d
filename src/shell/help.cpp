// The plain notice dialog: loading with the caller's variables, the answer
// buttons, the automatic and the delayed close, and moving the dialog by its
// background.
#include "shell/help.h"

#include <algorithm>

#include "kit/unsaved_edits.h"
#include "shared/variabili.h"
#include "shell/mdiform1.h"
#include "system/values.h"

using namespace VARIABILI;

void HELP::Form_Load() {
  HELP_RISPOSTA = "no";
  Label1->setAttribute(Qt::WA_TranslucentBackground);
  Label1->setText(HELP_MESSAGGIO);
  modalita_ = HELP_MODALITA;
  if (HELP_DURATA > 0) {
    Timer1->setInterval(HELP_DURATA);
    HELP_DURATA = 0;
    Timer1->setEnabled(true);
  }
  setWidth(5880);
  setHeight(3272);
  setTop(HELP_TOP);
  setLeft(HELP_LEFT);
  // Any other mode is the plain dialog.
  if (HELP_MODALITA == "EditaVOCABOLI") MODALITA_EDITA_VOCABOLI();
  if (HELP_MODALITA == "ADD_VOCABOLI") MODALITA_AGGIUNGI_VOCABOLO();
  if (HELP_MODALITA == "MODALITA_PREFERENZE") MODALITA_PREFERENZE();
  twips::setLeft(Image_CHIUDI, Width() - 400);
  // Above the frames of the special modes, so it can always be clicked.
  Image_CHIUDI->raise();
}

void HELP::Form_Unload(int&) {
  if (modalita_ == "MODALITA_PREFERENZE" && !preferenzeSalvate_) {
    // Closed without saving: the edits are dropped, so no window goes on
    // using values the project does not hold.
    try {
      Forms::get<MDIForm1>().LEGGI_PREFERENZE();
    } catch (const db::Error& e) {
      qWarning("HELP: preferences not reloaded: %s", qPrintable(e.message()));
    }
  }
  HELP_MODALITA = "";
}

void HELP::Command1_Click() {
  HELP_RISPOSTA = "no";
  CHIUDI_RITARDATO();
}

void HELP::Command2_Click() {
  if (HELP_MODALITA != "ADD_VOCABOLI") {
    HELP_RISPOSTA = "si";
    HELP_TESTO = Text1->text();
  } else {
    // The word lacking from the vocabulary is stored as a new word.
    Text2->setText(HELP_PAROLA);
    Command6_Click();
  }
  CHIUDI_RITARDATO();
}

void HELP::Command3_Click() {
  HELP_RISPOSTA = "3";
  CHIUDI_RITARDATO();
}

// A running notice timer starts again with the shorter time.
void HELP::CHIUDI_RITARDATO() {
  Timer1->setInterval(300);
  Timer1->setEnabled(true);
}

void HELP::Timer1_Timer() {
  Timer1->setEnabled(false);
  Unload();
}

// In the preferences editor it leaves without saving: it asks first, as the
// close box does, when a row was edited.
void HELP::Image_CHIUDI_Click() {
  if (unsaved_edits::mayClose(this)) Unload();
}

void HELP::Image1_MouseDown(int button, double x, double y) {
  if (button != events::vbLeftButton) return;
  dragging_ = -1;
  grab_ = QPointF(values::roundHalfEven(x), values::roundHalfEven(y));
}

void HELP::Image1_MouseMove(double x, double y) {
  if (dragging_ != -1) return;
  setLeft(Left() + x - grab_.x());
  setTop(Top() + y - grab_.y());
}

void HELP::Image1_MouseUp() { dragging_ = 0; }

// ---------------------------------------------------------------- notices for every window

HELP& help::loadAfresh() {
  if (Forms::isLoaded<HELP>()) {
    // The mode set by the caller is the new notice's: the old one's unload
    // must not clear it.
    const QString mode = HELP_MODALITA;
    Forms::get<HELP>().Unload();
    HELP_MODALITA = mode;
  }
  return Forms::get<HELP>();
}

void help::timedNotice(const QString& text, double left, double top, int fontSize, int milliseconds) {
  HELP_MESSAGGIO = text;
  HELP_LEFT = float(left);
  HELP_TOP = float(top);
  HELP_DURATA = int16_t(std::clamp(milliseconds, 0, 32767));
  HELP& notice = loadAfresh();
  twips::setFontSize(notice.Label1, fontSize);
  notice.Show(Form::vbModeless);
}
