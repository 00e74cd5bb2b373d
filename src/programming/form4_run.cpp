// The programming run: the preparation (voice links, gateway copy,
// numbered points), the phases in their fixed order with the loader before
// each and the pauses, the check between phases that offers to suspend the
// run or honours STOP, and the end actions.
#include <QDir>
#include <QFileInfo>
#include <functional>

#include "buslink/funzioni_calcolo.h"
#include "kit/dialogs.h"
#include "programming/form4.h"
#include "programming/run_file_watch.h"
#include "programming/variabili_programmazione.h"
#include "projectdb/database_message.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shared/variabili_bus.h"
#include "shared/variabili_progetto.h"
#include "shared/variabili_voce.h"
#include "shell/mdiform1.h"
#include "system/paths.h"
#include "system/values.h"

using namespace VARIABILI;

namespace {

constexpr uint32_t kVerde = 65280, kRosso = 255;
// More unanswered frames than this, and the next check offers to suspend.
constexpr int kErroriPrimaDellaDomanda = 10;
constexpr int kPausaFinale = 100;

// What the run tells, the program's own sentences in its language.
enum Frase : int {
  kNonAggiornabile = 1690,   // "Programmazione interrotta: il progetto non si può aggiornare."
  kNonLeggibile,            // "Programmazione interrotta: il progetto non si può leggere."
  kSostituitoNellaCorsa,    // "Il file del progetto è stato sostituito durante la programmazione: ..."
  kMarcheRestano,           // "I moduli programmati restano segnati "Pg": il progetto non si può aggiornare."
  kGatewayNonAggiornata,    // "La copia del progetto per il gateway non è aggiornata."
  kGatewayNonAggiornabile,  // "... non è aggiornata: il progetto non si può aggiornare."
  kNonCopiato,              // "Il progetto programmato non è stato copiato in "ULTIMA CARICATA"."
  kNonCopiatoRestaPrima,    // "... "ULTIMA CARICATA": vi resta la copia precedente."
  kTitolo = 1699,            // "Programmazione"
};
// "Programmazione interrotta: il file del progetto è stato sostituito da un
// altro programma ..." (the program's own sentences).
constexpr int kFermataPerFile = 2600;
// A run that did not reach its end: the status line, where it stopped and
// what the installer does next.
enum FraseFermata : int {
  kInterrotta = 2610,        // "PROGRAMMAZIONE INTERROTTA"
  kStopPreparazione,         // "... fermata con STOP durante la preparazione ..."
  kStopAlModulo,             // "... nella fase "%1", prima dell'invio al modulo %2."
  kStopNellaFase,            // "... nella fase "%1"."
  kSospesa,                  // "... sospesa dopo la fase "%1": %2 invii senza risposta."
  kPoiDiNuovo,               // "I moduli restano segnati "Pg" ... avviare di nuovo ..."
  kPoiNienteInviato,         // "Ai moduli non è stato inviato nulla ..."
  kPoiControllare,           // "Controllare i moduli che non hanno risposto ..."
};

QString frase(Frase f) { return LINGUE::frase(f); }

// One step of the run: its pause, its loaders and phases, and whether the
// suspension check follows it.
struct Passo {
  bool pausa;
  std::function<void()> esegui;
  bool controllo;
};

// The run under way, while its phases send (RunFileWatch).
db::Connection* corsaSu = nullptr;
uint64_t cambiAllInizio = 0;
}  // namespace

void Form4::apriPannelloCorsa() {
  Frame4->hide();
  Frame2->show();
  Label11->clear();
  BLOCCO_RICHIESTO = 0;
  NUMERO_ERRORI = 0;
  fine_ = Fine::Completa;
  fermataDove_.clear();
  fermataPoi_.clear();
  fermoPrimaDi_.clear();
  inviati_ = 0;
  avvisoGateway_.clear();
  PROGRAMMAZIONE_IN_CORSO = "IN CORSO";
  Command1->hide();
  twips::setWidth(Shape2, 0);
  Shape2->show();
  Text1->clear();
  Text2->clear();
  righeDaMostrare_.clear();
  testoInviate.clear();
  testoSenzaRisposta.clear();
  Label1->clear();
  LabelMon->hide();
}

QString Form4::statoInCorso() const { return MSG[59] + "  SU COM " + QString::number(PORTA_PROGRAMMATORE); }

void Form4::PROGRAMMA_IMPIANTO() {
  apriPannelloCorsa();
  STATO_COMANDI_VOCALI = "Non ci sono comandi vocali";
  STATO_AGGIUNTIVO.clear();

  // The first caption stays on screen while the tables are rebuilt.
  Label22->setText(MSG[449]);
  Label1->repaint();
  Label22->repaint();

  // The message of a database error says which of the two failed: the
  // project is written first, then only read.
  QString interrotta = frase(kNonAggiornabile);
  bool inFasi = false;
  try {
    // The main window rewrites the project next (the voice links, the
    // gateway's tables): nothing of ours may hold the file open for
    // reading meanwhile.
    RS4.Close();
    // The run reads the file on the disk: one replaced or rewritten since
    // the window opened is told and read as it is now.
    CN4.lookAtFile();
    cambiFileAllInizio_ = CN4.fileChanges();
    preparaCorsa();
    interrotta = frase(kNonLeggibile);
    numeraPunti();
    Label22->setText(statoInCorso());
    Label6[0]->setText(STATO_VOCABOLARIO);
    Label6[1]->setText(STATO_COMANDI_VOCALI);
    Label6[2]->setText(STATO_AGGIUNTIVO);
    DOMANDA_SOSPENSIONE_FATTA = 0;
    // STOP confirmed while the gateway copy was made: not a frame goes out.
    if (BLOCCO_RICHIESTO == -1) throw programming::StopRequested{};
    const programming::RunFileWatch guardando(CN4, cambiFileAllInizio_);
    inFasi = true;
    eseguiFasi();
  } catch (const programming::StopRequested&) {
    RS4.Close();
    fine_ = Fine::Stop;
    fermataDa(inFasi ? doveSiFerma() : LINGUE::frase(kStopPreparazione),
              LINGUE::frase(inviati_ == 0 ? kPoiNienteInviato : kPoiDiNuovo));
  } catch (const programming::FileReplaced&) {
    // Stopped before the first frame of the other file: the end actions
    // tell it, and the modules keep their marks.
    RS4.Close();
    fine_ = Fine::FileSostituito;
  } catch (const db::Error& e) {
    // A project the run cannot write (a full disk, a folder that cannot be
    // written) or read (a missing table or column): the modules are left
    // out of programming mode and keep their marks.
    RS4.Close();
    fine_ = Fine::Errore;
    dialogs::MsgBox(db::userMessage(e, interrotta, CN4.fileName()), dialogs::vbCritical, frase(kTitolo));
    AZIONI_FINALI(false, false);
    return;
  }
  // A run the user suspended or stopped did not program everything it was
  // started for: every mark stays. One that sent nothing programmed
  // nothing: "ULTIMA CARICATA" keeps the project programmed last. A run
  // stopped by a replaced file is told that its copy was not made, however
  // little it sent.
  AZIONI_FINALI(fine_ == Fine::Completa, inviati_ > 0 || fine_ == Fine::FileSostituito);
}

// Where a STOP took effect: the phase on the caption, and the module whose
// frame it kept from going out (none when it came between two steps).
QString Form4::doveSiFerma() const {
  const QString fase = Label1->text().trimmed();
  if (fermoPrimaDi_.isEmpty()) return LINGUE::frase(kStopNellaFase).replace("%1", fase);
  return LINGUE::frase(kStopAlModulo).replace("%1", fase).replace("%2", fermoPrimaDi_);
}

void Form4::fermataDa(const QString& dove, const QString& poi) {
  fermataDove_ = dove;
  fermataPoi_ = poi;
  aggiungiRiga(Text1, testoInviate, "\r\n" + dove);
}

void Form4::pausaFase() { FUNZIONI_CALCOLO::ATTENDI_MILLISECONDI(programming::attese().phasePause); }

void Form4::eseguiFasi() {
  const std::vector<Passo> passi = {
      {false, [this] { CARICA_ELENCO_MODULI_PG(); CARICA_ARRAY_attive(); FASE_RESET(); }, true},
      {false, [this] { CARICA_ARRAY_nick(); CARICA_ARRAY_associazioni(); FASE_ASSOCIAZIONI(); }, true},
      {true, [this] { CARICA_ARRAY_VOCALI(); FASE_COLLEGAMENTI_VIRTUALIZZATI(); }, true},
      {true, [this] { CARICA_ARRAY_nick(); FASE_TESTI(); }, false},
      {true, [this] { CARICA_ARRAY_testi(); FASE_CARD(); }, true},
      {true, [this] { CARICA_ARRAY_attive(); FASE_DISPLAY(); }, true},
      {true, [this] { CARICA_ARRAY_attive(); FASE_TIPOLOGIE_INGRESSI(); }, true},
      {false, [this] { FASE_GESTURE(); FASE_PARAMETRI(); }, true},
      {false, [this] { CARICA_ARRAY_nick(); FASE_PARAMETRI_SINGOLI(); }, true},
      {false, [this] { FASE_RECIPROCI(); FASE_CODICI_TASTIERA(); FASE_CONFIGURAZIONE_INGRESSI(); FASE_CANALI_DALI(); },
       false},
      {false, [this] { CARICA_ARRAY_associazioni(); FASE_GESTURE_PER_TIPO(); }, false},
      {false, [this] { CARICA_ARRAY_logiche_HW(); FASE_GRUPPI(); }, true},
      {false, [this] { FASE_RADIO(); FASE_COLLEGAMENTI(); FASE_COLLEGAMENTI_SPECIALI(); }, false},
      {false, [this] { CARICA_ARRAY_attive_bis(); FASE_PRESENZA_CLONE(); }, true},
      {false, [this] { CARICA_ARRAY_attive(); FASE_INGRESSI_SICUREZZA(); }, true},
      {false, [this] { FASE_IR(); }, false},
  };
  for (const Passo& passo : passi) {
    if (passo.pausa) pausaFase();
    passo.esegui();
    if (passo.controllo && sospensioneRichiesta()) return;
    // A STOP confirmed after the step's last frame ends the run before the
    // next step begins; after the last step the run has reached its end.
    if (BLOCCO_RICHIESTO == -1 && &passo != &passi.back()) throw programming::StopRequested{};
  }
}

// After more than ten unanswered frames the user is asked, once per run,
// whether to suspend; Yes ends the run at once.
bool Form4::sospensioneRichiesta() {
  if (NUMERO_ERRORI <= kErroriPrimaDellaDomanda || DOMANDA_SOSPENSIONE_FATTA != 0) return false;
  RISPOSTA_MSGBOX = dialogs::MsgBox(MSG[308], dialogs::vbYesNo, MSG[309]);
  if (RISPOSTA_MSGBOX == dialogs::vbYes) {
    fine_ = Fine::Sospesa;
    const QString dove = LINGUE::frase(kSospesa).replace("%1", Label1->text().trimmed());
    fermataDa(QString(dove).replace("%2", QString::number(NUMERO_ERRORI)), LINGUE::frase(kPoiControllare));
    return true;
  }
  DOMANDA_SOSPENSIONE_FATTA = -1;
  return false;
}

// The gateway reads its copy of the project; none of the programming of the
// modules comes from it, so a copy that cannot be made does not stop the
// run: its end tells that the copy is not up to date, and why (the first
// failure: the full disk, not the column the failed schema change left
// missing).
QString Form4::aggiornaCopiaGateway() {
  MDIForm1& main = Forms::get<MDIForm1>();
  try {
    paths::FileError perche;
    if (!main.AGGIUNGE_COLONNE(&perche)) return db::userMessage(perche, frase(kGatewayNonAggiornata));
  } catch (const db::Error& e) {
    return db::userMessage(e, frase(kGatewayNonAggiornabile), main.fileProgetto());
  }
  return QString();
}

void Form4::AZIONI_FINALI(bool azzeraMarche, bool copia) {
  mostraRighe();
  Frame4->show();
  FUNZIONI_CALCOLO::ATTENDI_MILLISECONDI(kPausaFinale);
  ESCI_PROGRAMMAZIONE();
  mostraEsito();
  FRASE_DA_PRONUNCIARE = fine_ == Fine::Completa ? "Programmazione terminata" : "Programmazione interrotta";
  Forms::get<MDIForm1>().PARLA();
  QStringList avvisi;
  if (!fermataDove_.isEmpty()) avvisi << fermataDove_ + "\r\n" + fermataPoi_;
  if (fine_ == Fine::FileSostituito) avvisi << LINGUE::frase(kFermataPerFile);
  if ((azzeraMarche || copia) && fileCambiatoNellaCorsa()) {
    // What the modules received is not what the file on the disk holds:
    // neither its marks nor a copy of it may pass for what was programmed.
    avvisi << copiaNonFatta(frase(kSostituitoNellaCorsa));
    azzeraMarche = copia = false;
  }
  if (azzeraMarche) {
    try {
      AZZERA_MARCHE_PG();
    } catch (const db::Error& e) {
      avvisi << db::userMessage(e, frase(kMarcheRestano), CN4.fileName());
    }
  }
  avvisi << avvisoGateway_;
  if (copia) avvisi << copiaUltimaCaricata();
  avvisi.removeAll(QString());
  if (!avvisi.isEmpty()) dialogs::MsgBox(avvisi.join("\r\n\r\n"), dialogs::vbExclamation, frase(kTitolo));
}

void Form4::mostraEsito() {
  mostraRighe();
  twips::setWidth(Shape2, 0);
  Shape2->hide();
  Label1->clear();
  PROGRAMMAZIONE_IN_CORSO.clear();
  Command1->show();
  LabelMon->show();
  // A run that did not reach its end never reads as finished.
  if (fine_ != Fine::Completa) {
    colors::setForeColor(Label22, kRosso);
    Label22->setText(LINGUE::frase(kInterrotta));
  } else if (values::Val(Label11->text()) > 0) {
    colors::setForeColor(Label22, kRosso);
    Label22->setText(MSG[450]);
  } else {
    colors::setForeColor(Label22, kVerde);
    Label22->setText(MSG[60]);
  }
}

// The project as it was programmed, in the folder "ULTIMA CARICATA", as a
// project file (".ZTP") of the project's name: a copy of the file the main
// window has open, also when that is a backup opened in place. The copy of
// the previous run stays until the new one is whole; the folder's other
// files (copies under an earlier name of the project) go only then.
namespace {
QString cartellaUltimaCaricata() { return CARTELLA_PROGETTO + "\\ULTIMA CARICATA"; }
QString copiaUltima() { return cartellaUltimaCaricata() + "\\" + NOME_PROGETTO + ".ZTP"; }
QString nonCopiato() { return frase(paths::exists(copiaUltima()) ? kNonCopiatoRestaPrima : kNonCopiato); }
}  // namespace

// The run's connection looks at its file once more: whether it was replaced
// or rewritten by another program since the run began.
bool Form4::fileCambiatoNellaCorsa() {
  CN4.lookAtFile();
  return CN4.fileChanges() != cambiFileAllInizio_;
}

namespace programming {

RunFileWatch::RunFileWatch(db::Connection& cn, uint64_t atStart) {
  corsaSu = &cn;
  cambiAllInizio = atStart;
}
RunFileWatch::~RunFileWatch() { corsaSu = nullptr; }

bool phasesUnderWay() { return corsaSu != nullptr; }

void stopIfFileReplaced() {
  if (!corsaSu) return;
  corsaSu->lookAtFile();
  if (corsaSu->fileChanges() != cambiAllInizio) throw FileReplaced{};
}

}  // namespace programming

QString Form4::copiaNonFatta(const QString& perche) const {
  return db::message(nonCopiato(), paths::local(copiaUltima()), perche);
}

QString Form4::copiaUltimaCaricata() {
  const QString cartella = cartellaUltimaCaricata();
  const QString copia = copiaUltima();
  const QString nonFatta = nonCopiato();
  paths::makePath(cartella);
  paths::FileError perche;
  if (!paths::FileCopy(Forms::get<MDIForm1>().fileProgetto(), copia, &perche)) return db::userMessage(perche, nonFatta);
  QDir dir(paths::local(cartella));
  const QString nome = QFileInfo(paths::local(copia)).fileName();
  for (const QString& file : dir.entryList(QDir::Files | QDir::Hidden))
    if (file != nome) dir.remove(file);
  return QString();
}
