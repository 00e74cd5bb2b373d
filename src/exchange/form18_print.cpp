// The report window in the main window: loading it there, printing every
// page, and closing it.
#include "exchange/form18.h"
#include "platform/dialogs.h"
#include "platform/printing.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shared/variabili_liste.h"
#include "shared/variabili_progetto.h"
#include "shell/mdiform1.h"

using namespace VARIABILI;

namespace {
constexpr double kLarghezzaPrincipale = 12000;
}  // namespace

void Form18::Form_Load() {
  setTop(0);
  setLeft(0);
  setWidth(kLarghezzaPagina);
  colors::setBackColor(this, 0xFFFFFF);
  setAutoFillBackground(true);
  Label6->setText("Project   =  " + NOME_PROGETTO);
  MDIForm1& main = Forms::get<MDIForm1>();
  main.setWidth(kLarghezzaPrincipale);
  adopting_ = true;
  main.adoptChild(*this);
  hide();
  adopting_ = false;
}

// The main window is on the screen exactly while the report is.
void Form18::setVisible(bool visible) {
  Form::setVisible(visible);
  if (adopting_ || !Forms::isLoaded<MDIForm1>()) return;
  MDIForm1& main = Forms::get<MDIForm1>();
  if (visible) {
    main.show();
    main.raise();
  } else {
    main.hide();
  }
}

void Form18::Form_Unload(int&) {
  scaricaRighe();
  if (Forms::isLoaded<MDIForm1>()) Forms::get<MDIForm1>().setCaption("KORVO");
}

void Form18::Command4_Click() {
  Forms::get<MDIForm1>().hide();
  Unload();
}

void Form18::mostraComandi(bool visible) {
  for (QWidget* w : std::initializer_list<QWidget*>{Command1, Command2, Command3, Command4})
    w->setVisible(visible);
}

// Every page from page 1, all in one print job; the window shows the last
// page afterwards. A page that does not print does not stop the others; the
// user is told once, after the controls are back.
void Form18::Command3_Click() {
  if (!printing::hasDefaultPrinter()) {
    dialogs::MsgBox(LINGUE::frase(1653), dialogs::vbExclamation, MSG[49]);  // no default printer
    return;
  }
  FINE_ELENCO = "";
  mostraComandi(false);
  PAGINA_PRIMA_RIGA = 1;
  PAGINA_NUM_RIGHE = 0;
  PAGINA_NUMERO = 0;
  const bool tipoNoto = TIPO_STAMPA == "1" || TIPO_STAMPA == "2" || TIPO_STAMPA == "5";
  printing::Job job;
  for (;;) {
    Command2_Click();
    job.printPage(*this);
    // Without a report kind no page ever reaches the end of a list.
    if (FINE_ELENCO == "TUTTO" || !tipoNoto) break;
  }
  job.end();
  mostraComandi(true);
  if (!job.reason().isEmpty())
    dialogs::MsgBox(LINGUE::frase(1820) + "\r\n\r\n(" + job.reason() + ")", dialogs::vbExclamation, MSG[49]);
}
