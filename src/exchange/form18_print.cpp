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

// The program's sentences about a print.
constexpr int kNonStampato = 1820;         // "Il report non è stato stampato."
constexpr int kNonAccetta = 2205;          // the printer did not take the job
constexpr int kNonArrivaPiu = 2206;        // the printer stopped taking it
constexpr int kSoloPagineFallita = 2207;   // failed: only pages 1 to %1 of %2 went out
constexpr int kSoloPagineInterrotta = 2208;  // cut short: the same
constexpr int kNessunaStampante = 2209;    // no default printer

// Why `job` did not reach the printer, in the user's words, with the
// system's own where it gives them.
QString causa(const printing::Job& job) {
  QString why;
  switch (job.failure()) {
    case printing::Failure::NoPrinter: why = LINGUE::frase(kNessunaStampante); break;
    case printing::Failure::Refused: why = LINGUE::frase(kNonAccetta).arg(job.printer()); break;
    default: why = LINGUE::frase(kNonArrivaPiu).arg(job.printer()); break;
  }
  const QString system = job.cause().trimmed();
  return system.isEmpty() ? why : why + ": " + system;
}

// What the user is told of a print that ended: nothing when every page of
// the report went out; else which went out, and why the others did not.
QString messaggio(const printing::Job& job, bool finita, int64_t pagine) {
  const int out = job.pagesOut();
  if (job.failure() != printing::Failure::None) {
    const QString first = out > 0 ? LINGUE::frase(kSoloPagineFallita).arg(out).arg(pagine) : LINGUE::frase(kNonStampato);
    return first + "\r\n\r\n(" + causa(job) + ")";
  }
  if (finita) return QString();
  return LINGUE::frase(kSoloPagineInterrotta).arg(out).arg(pagine);
}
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
  const bool stampata = stampa_->printPage(*this);
  ProgressBar2->show();
  stampata_ = true;
  // A printer that no longer takes the pages ends the print here.
  if (!stampata) return chiudiStampa();
  // Without a report kind no page ever reaches the end of a list.
  const bool tipoNoto = TIPO_STAMPA == "1" || TIPO_STAMPA == "2" || TIPO_STAMPA == "5";
  if (FINE_ELENCO != "TUTTO" && tipoNoto) return;
  chiudiStampa(true);
}

void Form18::segnaPagina() {
  // A report changed since it was counted never shows a page past its end.
  const int64_t di = std::max(pagine_, PAGINA_NUMERO);
  ProgressBar2->setRange(0, int(std::min<int64_t>(di, INT_MAX)));
  ProgressBar2->setValue(int(std::min<int64_t>(PAGINA_NUMERO, INT_MAX)));
  ProgressBar2->setFormat(LINGUE::frase(2200).arg(PAGINA_NUMERO).arg(di));
}

// The job goes out with the pages printed so far (all of them at the end
// of the list, fewer when the print is cut short: the close box, another
// report, the project's file replaced) and the window's controls come
// back. Unless every page went out the user is told which did, and why the
// others did not, once the controls are back.
void Form18::chiudiStampa(bool finita) {
  if (!stampa_) return;
  prossimoPasso(Passo::Fermo);
  stampa_->end();
  const QString detto = messaggio(*stampa_, finita, std::max(pagine_, PAGINA_NUMERO));
  stampa_.reset();
  ProgressBar2->hide();
  mostraComandi(true);
  if (!detto.isEmpty()) dialogs::MsgBox(detto, dialogs::vbExclamation, MSG[49]);
}
