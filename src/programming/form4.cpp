// The programming window's load and unload, its start commands (whole
// installation, partial preview, one module, infrared), STOP, the way back,
// the report file and the line monitor.
#include "programming/form4.h"

#include <QLocale>

#include "buslink/connection_status.h"
#include "buslink/seriale.h"
#include "kit/dialogs.h"
#include "kit/handlers.h"
#include "programming/variabili_programmazione.h"
#include "projectdb/database_message.h"
#include "service/service.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shared/variabili_bus.h"
#include "shared/variabili_liste.h"
#include "shared/variabili_progetto.h"
#include "shell/form3.h"
#include "shell/funzioni_comuni.h"
#include "shell/main_page_return.h"
#include "shell/mdiform1.h"
#include "system/paths.h"

using namespace VARIABILI;

namespace {

const QString kCrLf = QStringLiteral("\r\n");
// A log box takes its new lines at most this often: drawing a box for each
// of hundreds of frames would cost the run more than its own work.
constexpr int kRigheOgniMs = 250;

}  // namespace

void Form4::mostraTitolo() {
  setCaption("Projet  " + NOME_PROGETTO + "    moduli presenti  " + QString::number(NUM_MODULI));
}

void Form4::Form_Load() {
  mostraTitolo();
  Text1->setReadOnly(true);
  Text2->setReadOnly(true);
  Text5->setReadOnly(true);
  Frame2->hide();
  Frame1->hide();
  Command4->hide();
  if (Forms::isLoaded<Form3>()) Forms::get<Form3>().Hide();
  FUNZIONI_COMUNI::POSIZIONA_SFONDO(*this);
  setLeft(FINESTRA_LEFT);
  setTop(FINESTRA_TOP);

  Label4[1]->setText(MSG[455]);
  Label4[3]->setText(MSG[28]);
  Label1->setText(MSG[448]);
  Label2->setText(MSG[451]);
  Label3->setText(MSG[452]);
  Command1->setText(MSG[453]);
  Label8->setText("CENTRALINE COINVOLTE NELLA PROGRAMMAZIONE");
  Label22->clear();
  Label5->clear();
  connection_status::show(Label23);
  twips::setWidth(Shape2, 0);
  Shape2->hide();
  events::clearItems(Combo_REGOLATORI);
  Combo_REGOLATORI->hide();

  AUTOSELEZIONE_ATTIVA = "N0";
  if (SERVICE_APERTO == "SI" && Forms::isLoaded<SERVICE>()) Forms::get<SERVICE>().Unload();

  // The window's own connection to the file the main window has open (a
  // backup opened in place has a name and a folder of its own). A file that
  // cannot be opened is told now; the connection stays closed and a run
  // stops with a message.
  try {
    CN4.Open(Forms::get<MDIForm1>().fileProgetto());
  } catch (const db::Error& e) {
    dialogs::MsgBox(db::userMessage(e, LINGUE::frase(1818)),
                    dialogs::vbCritical, "Programmazione");
  }

  if (MODO_SERVICE == "SI") Frame3->show();
  INDIRIZZO_MODULO_SINGOLO.clear();
  Command3->hide();
}

// The page has read the file before (its module count is the title's).
void Form4::rileggiProgetto() {
  mostraTitolo();
  // The marked modules listed from the file before go; "Pg" lists them anew.
  if (!Frame1->isVisible()) return;
  Frame1->hide();
  Command4->hide();
  Text5->clear();
  MODULI_MODIFICATI.clear();
}

void Form4::Form_Activate() {
  if (SCALA_ATTIVA != -1 || riscalata_) return;
  riscalata_ = true;
  FUNZIONI_COMUNI::RIDIMENSIONA_FORM(*this);
}

// A run executes inside the click that started it: closing the window under
// it would leave the run sending from a window that no longer exists. The
// close box is refused while it runs, like the back command.
void Form4::Form_QueryUnload(int& cancel, int) {
  if (PROGRAMMAZIONE_IN_CORSO == "IN CORSO") cancel = 1;
}

void Form4::Form_Unload(int&) {
  riscalata_ = false;
  Timer2->setEnabled(false);
  RS4.Close();
  CN4.Close();
  main_page::comeBack(*this);
}

// ---- start commands ----

bool Form4::connessioneVerificata() { return seriale::programmerReady(false); }

void Form4::preparaPannelli() {
  Frame4->hide();
  events::clearItems(Combo_REGOLATORI);
  Combo_REGOLATORI->hide();
  Label5->clear();
  colors::setForeColor(Label22, 0);
}

void Form4::Image1_Click() {
  if (!connessioneVerificata()) return;
  preparaPannelli();
  Text4->clear();
  if (PROGRAMMAZIONE_IN_CORSO == "IN CORSO") return;
  MODO_PROGRAMMAZIONE = "P_totale";
  INDIRIZZO_MODULO_SINGOLO.clear();
  PROGRAMMA_IMPIANTO();
}

void Form4::Label4_Click(int Index) {
  if (Index == 0) Image1_Click();
  if (Index == 1) Image2_Click();
}

void Form4::Text4_KeyPress(int& KeyAscii) {
  if (Text4->text().size() >= 4) {
    KeyAscii = 0;
    return;
  }
  FUNZIONI_COMUNI::FILTRO_HEX_CANC(KeyAscii);
}

void Form4::Text4_Change() {
  if (Text4->text().size() == 4) {
    Command3->show();
    return;
  }
  Command3->hide();
  // A run for one module keeps its module to the end, whatever the box
  // shows meanwhile (a start command pressed during the run empties it).
  if (PROGRAMMAZIONE_IN_CORSO != "IN CORSO") INDIRIZZO_MODULO_SINGOLO.clear();
}

void Form4::Command3_Click() {
  INDIRIZZO_MODULO_SINGOLO = Text4->text();
  MODO_PROGRAMMAZIONE = "P_totale";
  if (!connessioneVerificata()) return;
  preparaPannelli();
  if (PROGRAMMAZIONE_IN_CORSO == "IN CORSO") return;
  PROGRAMMA_IMPIANTO();
}

void Form4::aggiungiRiga(QPlainTextEdit* box, QString& testo, const QString& riga) {
  testo += riga;
  righeDaMostrare_[box] << QString(riga).remove(kCrLf);
  if (!righeMostrate_.isValid() || righeMostrate_.elapsed() >= kRigheOgniMs) mostraRighe();
}

void Form4::mostraRighe() {
  for (auto& [box, righe] : righeDaMostrare_) {
    if (!righe.isEmpty()) box->appendPlainText(righe.join('\n'));
    righe.clear();
  }
  righeMostrate_.restart();
}

void Form4::Image2_Click() {
  if (!connessioneVerificata()) return;
  Frame1->show();
  Frame2->hide();
  Frame4->hide();
  Command4->hide();
  Label8->setText("CENTRALINE COINVOLTE NELLA PROGRAMMAZIONE");
  preparaPannelli();
  Text4->clear();
  Text5->clear();
  if (PROGRAMMAZIONE_IN_CORSO == "IN CORSO") return;
  MODO_PROGRAMMAZIONE = "P_parziale";
  INDIRIZZO_MODULO_SINGOLO.clear();
  MODULI_MODIFICATI.clear();
  QString elenco;
  try {
    RS4.Open("Select * From attive order by ID", CN4);
    for (; !RS4.isEOF(); RS4.MoveNext()) {
      if (RS4.text("Modificato") != "Pg") continue;
      MODULI_MODIFICATI.push_back(RS4.text("codice"));
      aggiungiRiga(Text5, elenco, kCrLf + "Modulo n° " + RS4.text("codice") + "  " + "Reset");
    }
    if (MODULI_MODIFICATI.empty()) Label8->setText("Nessuna centralina da programmare");
    RS4.Open("Select * From associazioni  Order by ID", CN4);
    for (; !RS4.isEOF(); RS4.MoveNext())
      if (RS4.text("PROG") == "Pg")
        aggiungiRiga(Text5, elenco, kCrLf + RS4.text("identificativoRX") + "  " + "Collegamento");
  } catch (const db::Error& e) {
    mostraRighe();
    dialogs::MsgBox(db::userMessage(e, LINGUE::frase(1819), CN4.fileName()), dialogs::vbCritical);
    return;
  }
  mostraRighe();
  Command4->show();
}

void Form4::Command4_Click() {
  Frame1->hide();
  Frame4->show();
  if (!MODULI_MODIFICATI.empty() && PROGRAMMAZIONE_IN_CORSO != "IN CORSO") PROGRAMMA_IMPIANTO();
}

// The infrared modules alone, without the preparation, the other phases
// or the end actions of a run (no leave broadcast, the marks stay), but on
// the run panel: the emitter under way, then the result. Refused during a
// run: it would send in the middle of the run's frames.
void Form4::Command2_Click() {
  if (PROGRAMMAZIONE_IN_CORSO == "IN CORSO") return;
  std::vector<Emettitore> emettitori;
  try {
    emettitori = emettitoriIr();
  } catch (const db::Error& e) {
    dialogs::MsgBox(db::userMessage(e, LINGUE::frase(1819), CN4.fileName()), dialogs::vbCritical);
    return;
  }
  if (emettitori.empty()) {
    dialogs::MsgBox(MSG[409], dialogs::vbInformation, "");
    return;
  }
  if (!emettitoriConfermati() || !connessioneVerificata()) return;
  preparaPannelli();
  apriPannelloCorsa();
  Label22->setText(statoInCorso());
  programmaEmettitori(emettitori);
  if (handlers::closing(this)) return;
  mostraEsito();
}

void Form4::Command5_Click() {
  const int risposta = dialogs::MsgBox(
      "Attenzione bloccando la programmazione l'impianto non sarà funzionante" + kCrLf + "Vuoi bloccare ?",
      dialogs::vbYesNo, "Attenzione ");
  if (risposta == dialogs::vbYes) BLOCCO_RICHIESTO = -1;
}

void Form4::Image4_Click() {
  if (PROGRAMMAZIONE_IN_CORSO == "IN CORSO") return;
  Unload();
}

void Form4::LabelMon_Click() {
  if (!connessioneVerificata()) return;
  Forms::get<SERVICE>().Show();
}

// ---- report ----

void Form4::Command1_Click() {
  const QString nome = paths::local(CARTELLA_PROGETTO) + "/" + " " + programming::timbro() + " REPORT.txt";
  const QString testo = "                                REPORT DELLA PROGRAMMAZIONE IMPIANTO" + testoInviate + kCrLf +
                        kCrLf + "                          LISTA DEI MODULI CHE NON HANNO RISPOSTO" +
                        testoSenzaRisposta + kCrLf;
  paths::FileError perche;
  if (!programming::scriviFile(nome, testo, &perche)) {
    dialogs::MsgBox(db::userMessage(perche, LINGUE::frase(1700)), dialogs::vbExclamation);  // the report not written
    return;
  }
  Command1->hide();
}

namespace programming {

QString timbro(const QDateTime& quando) {
  const QLocale locale = QLocale::system();
  QString stamp = locale.toString(quando.date(), QLocale::ShortFormat) + "-" +
                  locale.toString(quando.time(), QLocale::ShortFormat);
  return stamp.replace('/', '-').replace(':', '-');
}

bool scriviFile(const QString& nome, const QString& testo, paths::FileError* perche) {
  // UTF-8, as a text editor of today reads a file without being told: the
  // "n°" of the report stays a degree sign.
  return paths::writeFile(nome, testo.toUtf8(), perche);
}

}  // namespace programming
