// The report window in the main window: loading it there, printing every
// page a page at a time, and closing it.
#include <climits>

#include "exchange/form18.h"
#include "exchange/report_lists.h"
#include "kit/dialogs.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shared/variabili_liste.h"
#include "shared/variabili_progetto.h"
#include "shell/mdiform1.h"
#include "system/printing.h"

using namespace VARIABILI;

namespace {
constexpr double kLarghezzaPrincipale = 12000;
}  // namespace

Form18::~Form18() = default;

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
  // Closed while printing: the pages printed go out, no more follow.
  chiudiStampa();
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

// Every page from page 1, all in one print job, a page at each step of the
// event loop: the window answers meanwhile and shows the page it prints,
// and the last page afterwards. A page that does not print does not stop
// the others; the user is told once, after the controls are back.
void Form18::Command3_Click() {
  if (passo_ != Passo::Fermo) return;
  if (!printing::hasDefaultPrinter()) {
    dialogs::MsgBox(LINGUE::frase(1653), dialogs::vbExclamation, MSG[49]);  // no default printer
    return;
  }
  FINE_ELENCO = "";
  mostraComandi(false);
  PAGINA_PRIMA_RIGA = 1;
  PAGINA_NUM_RIGHE = 0;
  PAGINA_NUMERO = 0;
  stampa_ = std::make_unique<printing::Job>();
  Command2_Click();
  segnaPagina();
  stampata_ = false;
  ProgressBar2->show();
  prossimoPasso(Passo::Stampa);
}

// One step prints the page laid out, without the sign of the print; the
// next lays out the page after it; up to the page that ends the list. Each
// of the two is as long as a page takes, never more.
void Form18::stampaPagina() {
  if (stampata_) {
    Command2_Click();
    segnaPagina();
    stampata_ = false;
    return;
  }
  ProgressBar2->hide();
  stampa_->printPage(*this);
  ProgressBar2->show();
  stampata_ = true;
  // Without a report kind no page ever reaches the end of a list.
  const bool tipoNoto = TIPO_STAMPA == "1" || TIPO_STAMPA == "2" || TIPO_STAMPA == "5";
  if (FINE_ELENCO != "TUTTO" && tipoNoto) return;
  const QString perche = chiudiStampa();
  if (!perche.isEmpty())
    dialogs::MsgBox(LINGUE::frase(1820) + "\r\n\r\n(" + perche + ")", dialogs::vbExclamation, MSG[49]);
}

void Form18::segnaPagina() {
  // A report changed since it was counted never shows a page past its end.
  const int64_t di = std::max(pagine_, PAGINA_NUMERO);
  ProgressBar2->setRange(0, int(std::min<int64_t>(di, INT_MAX)));
  ProgressBar2->setValue(int(std::min<int64_t>(PAGINA_NUMERO, INT_MAX)));
  ProgressBar2->setFormat(LINGUE::frase(2200).arg(PAGINA_NUMERO).arg(di));
}

// The job goes out with the pages printed so far (all of them at the end
// of the list, fewer when the print is cut short) and the window's
// controls come back. What went wrong, in the user's words.
QString Form18::chiudiStampa() {
  if (!stampa_) return QString();
  prossimoPasso(Passo::Fermo);
  stampa_->end();
  const QString perche = stampa_->reason();
  stampa_.reset();
  ProgressBar2->hide();
  mostraComandi(true);
  return perche;
}
