// Project files from the start window: the launcher's project entries, the
// new-project panel, opening a project as a new versioned copy (the previous
// file kept as a ".KVB" backup in the project's "OLD" folder), opening a
// backup directly, and the hand-over to the main page. No window of the
// project open before outlives it: each opening closes them first, and one
// the user keeps stops the opening.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTimer>

#include "kit/dialogs.h"
#include "kit/progress.h"
#include "kit/waits.h"
#include "projectdb/database.h"
#include "projectdb/database_message.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shared/variabili_progetto.h"
#include "shared/variabili_records.h"
#include "shared/variabili_voce.h"
#include "shell/form1.h"
#include "shell/form3.h"
#include "shell/funzioni_comuni.h"
#include "shell/help.h"
#include "shell/mdiform1.h"
#include "shell/project_check.h"
#include "shell/project_windows.h"
#include "system/paths.h"
#include "system/paths_move.h"
#include "system/values.h"
#include "voice/vocabolario.h"

using namespace VARIABILI;
using project_check::Difetto;
using project_check::testoDifetto;
using project_check::ricostruisciIndici;
using project_check::verificaProgetto;

namespace {

const char* const kCartellaProgetti = "C:\\ZEZUDODE-ZENTRA\\KORVO\\Progetti";
const char* const kTitoloApri = "Selezionare il file da aprire";
const char* const kAttenzione = "A T T E N Z I O N E";
const char* const kGiaAperto = "Il progetto è gia aperto in un'altra applicazione\r\nChiuderla e riprovare";
constexpr int kEnter = 13;

// The program's own sentences (LINGUE::frase) that the openings use.
enum Frase : int {
  kNonApribile = 1840,        // "Non è possibile aprire il file "%1""
  kNonModificato,             // "Il file non è stato modificato"
  kVersioneNonScrivibile,     // "La sua nuova versione non si può scrivere"
  kNonCopiabile,              // "Il file non si può copiare nella sua nuova versione"
  kNonPreparabile,            // "Il progetto non si può preparare: una sua tabella non si può leggere"
  kNonCreato,                 // "Non è stato possibile creare il progetto "%1"."
  kVersioneEsiste,            // "Nella cartella del progetto esiste già "%1". ..."
  kCopiaRiparataImpossibile,  // "Gli indici del file sono danneggiati e ... non si può scrivere una copia riparata"
  kCopiaRiparata,             // "Gli indici del file "%1" erano danneggiati. Si apre la copia riparata "%2"; ..."
  kNonModificabile,           // "Il file non si può modificare"
  kScomparso = 1860,          // "Il file non c'è più: è stato spostato o cancellato dopo la scelta."
  kAppenaAperto,              // "Il progetto è stato appena aperto, forse in un'altra applicazione: ..."
  kSiAttende,                 // "Il progetto è in uso in un'altra applicazione: si attende ..."
  kAltraCopia = 2105,         // "Il progetto è stato appena aperto da un'altra copia del programma: ..."
  kSiApre = 2400,             // "Apertura del progetto in corso: attendere."
};

// How long an opening waits for another program to let go of the project
// file's database, and how often it looks again meanwhile.
constexpr int kAttesaMs = 5000;
constexpr int kSguardoMs = 100;

// An opening under way (it may wait for the file, serving events): a
// click on the launcher or the panel's "O K" meanwhile starts no second one.
bool g_inApertura = false;

class InApertura {
 public:
  InApertura() : prima_(g_inApertura) { g_inApertura = true; }
  ~InApertura() { g_inApertura = prima_; }
  InApertura(const InApertura&) = delete;
  InApertura& operator=(const InApertura&) = delete;

 private:
  bool prima_;
};

// An opening takes a moment on a large project, from the dialog's answer to
// the page: between its pieces (the file checked, copied, opened and
// prepared; the page made, its points listed) the start window serves its
// events, so it answers, repaints and can be moved. What could act on the
// half-opened project is refused meanwhile (InApertura); the page is made
// hidden and shown whole, so no click reaches it before its lists are
// there. An opening that goes on past a moment says that it is under way.
class AperturaInCorso {
 public:
  AperturaInCorso() : ascolta_([this](int frase, int64_t, int64_t) { respira(frase == kSiApre); }) {
    inizio_.start();
    // What came before (the dialog, the windows closed, the file's lock
    // looked at) is a piece of its own.
    waits::servePending();
    ultimo_.start();
  }
  ~AperturaInCorso() {
    if (avviso_ && Forms::isLoaded<HELP>()) Forms::get<HELP>().Unload();
  }
  AperturaInCorso(const AperturaInCorso&) = delete;
  AperturaInCorso& operator=(const AperturaInCorso&) = delete;

 private:
  // The longest stretch of the opening's work between two servings of the
  // events, and how long an opening goes on before it says that it does.
  static constexpr int kRespiroMs = 20;
  static constexpr int kAvvisoDopoMs = 150;
  static constexpr int kDurataAvvisoMs = 60000;

  // Serves the events at the end of each of the opening's own pieces, and
  // within a piece that tells how far it is every few hundredths of a second.
  void respira(bool fineDiUnPasso) {
    if (!fineDiUnPasso && ultimo_.elapsed() < kRespiroMs) return;
    if (!avviso_ && inizio_.elapsed() >= kAvvisoDopoMs) {
      avviso_ = true;
      help::timedNotice(LINGUE::frase(kSiApre), FINESTRA_LEFT + 1200, FINESTRA_TOP + 1800, 12, kDurataAvvisoMs);
    }
    waits::servePending();
    ultimo_.restart();
  }

  const progress::Listener ascolta_;
  QElapsedTimer inizio_, ultimo_;
  bool avviso_ = false;
};

// One piece of the opening done: the events are served.
void passoApertura() { progress::tell(kSiApre, 0, 1); }

void creaCartelleDati() {
  // Each one when missing; an error (it exists, no rights) is no matter here.
  for (const char* dir : {"C:\\ZEZUDODE-ZENTRA", "C:\\ZEZUDODE-ZENTRA\\KORVO",
                          "C:\\ZEZUDODE-ZENTRA\\KORVO\\Progetti", "C:\\ZEZUDODE-ZENTRA\\KORVO\\Dati"})
    paths::MkDir(dir);
  vocabolario::installaVocabolarioBase();
}

// Whether the projects folder holds a file or folder of this name in any
// letter case (the installers' file system never told cases apart).
bool progettoEsiste(const QString& nome) {
  const QDir dir(paths::local(kCartellaProgetti));
  const QStringList voci =
      dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
  for (const QString& voce : voci)
    if (voce.compare(nome, Qt::CaseInsensitive) == 0) return true;
  return false;
}

// The position of the separator before a file's name (-1 for none).
int separatoreNome(const QString& file) { return std::max(file.lastIndexOf('\\'), file.lastIndexOf('/')); }

QString nomeFile(const QString& file) { return file.mid(separatoreNome(file) + 1); }

// NOME_PROGETTO and CARTELLA_PROGETTO from a chosen file: the name without
// its path and its four-character extension, and the folder without the
// separator before the name.
void progettoDaFile(const QString& file) {
  const QString nome = nomeFile(file);
  NOME_PROGETTO = nome.left(std::max<qsizetype>(nome.size() - 4, 0)).trimmed();
  CARTELLA_PROGETTO = file.left(std::max(separatoreNome(file), 0));
}

void avvisa(const QString& testo, const QString& titolo = QString::fromLatin1(kAttenzione)) {
  dialogs::MsgBox(testo, dialogs::vbOKOnly, titolo);
}

// Whether the program may write the file. The permission bits count as
// well as the system's answer: the superuser is let write a file that its
// owner has write-protected, and would never be told otherwise.
bool scrivibile(const QString& file) {
  const QFileInfo info(paths::local(file));
  return info.isWritable() &&
         (info.permissions() & (QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther));
}

// Tells the user why a file is not opened and, when `intatto`, that the
// file is as it was. `causa`: the database's reason, in the user's words
// (db::userReason).
void rifiuta(const QString& file, const QString& perche, bool intatto = true, const QString& causa = QString()) {
  QString testo = LINGUE::frase(kNonApribile).arg(nomeFile(file)) + "\r\n" + perche;
  if (!causa.isEmpty()) testo += "\r\n" + causa;
  if (intatto) testo += "\r\n" + LINGUE::frase(kNonModificato);
  avvisa(testo, MSG[49]);
}

void rifiuta(const QString& file, Difetto d) {
  if (d == Difetto::InUso)
    avvisa(kGiaAperto);
  else
    rifiuta(file, testoDifetto(d));
}

// The file chosen is gone by the time it is opened: moved or deleted after
// the dialog showed it. Two copies of the program opening one project at
// once: the first has moved it into "OLD" and made its next version, which
// is named, so the user knows where the project went.
void rifiutaScomparso(const QString& file) {
  QString perche = LINGUE::frase(kScomparso);
  const QString nome = nomeFile(file);
  const QString versione = Form1::nomeNuovaVersione(nome.left(std::max<qsizetype>(nome.size() - 4, 0)).trimmed()) + ".ZTP";
  const QString nuova = file.left(std::max(separatoreNome(file), 0)) + "\\" + versione;
  // Another copy of the program that holds the new version is the one that
  // has just opened the project: said as such.
  if (paths::exists(nuova))
    perche += "\r\n" + LINGUE::frase(project_check::tenutoDaAltraCopia(nuova) ? kAltraCopia : kAppenaAperto).arg(versione);
  rifiuta(file, perche, false);
}

// Another program writing the project holds its database locked, and no
// one can read it until it lets go. The user is told at once that the
// opening waits, and how long at most; the notice goes when the wait ends.
// True when the file is free, at once or within the wait.
bool attendiFileLibero(const QString& file) {
  if (!project_check::bloccatoDaAltri(file)) return true;
  help::timedNotice(LINGUE::frase(kSiAttende).arg(kAttesaMs / 1000), FINESTRA_LEFT + 1200, FINESTRA_TOP + 1800, 12,
                    kAttesaMs + 2000);
  QTimer sguardo;  // its ticks wake the wait, which then looks again
  sguardo.start(kSguardoMs);
  const bool libero = waits::serveEventsUntil([&file] { return !project_check::bloccatoDaAltri(file); }, kAttesaMs);
  if (Forms::isLoaded<HELP>()) Forms::get<HELP>().Unload();
  return libero;
}

// Whether the new version can be made: a file of its name, and the journal
// beside it through which the database writes it (named after it, so
// longer), in its folder on its disk. `why`, when not: about the new
// version.
bool nuovaVersioneFattibile(const QString& nuovo, paths::FileError* why) {
  if (!paths::canCreate(nuovo, why)) return false;
  if (paths::canCreate(nuovo + "-journal", why)) return true;
  why->file = paths::local(nuovo);
  return false;
}

// The copy that makes the new version failed. Another program holding the
// file has the message of its own; any other cause is told with the file
// that failed and why.
void rifiutaCopia(const QString& vecchio, const paths::FileError& e) {
  if (e.inUse()) {
    avvisa(kGiaAperto);
    return;
  }
  const QString perche = LINGUE::frase(e.writing ? kVersioneNonScrivibile : kNonCopiabile);
  rifiuta(vecchio, perche, paths::exists(vecchio), db::userMessage(e, QString()));
}

// The chain that prepares a newly opened version: gateway channels, voice
// vocabulary, preferences. Returns "" or why it failed.
QString preparaProgetto(MDIForm1& main) {
  try {
    main.CONTROLLA_PRESENZA_QWG();
    main.CARICA_VOCABOLARIO();
    main.SISTEMA_TABELLA_PREFERENZE();
    main.LEGGI_PREFERENZE();
  } catch (const db::Error& e) {
    return db::userReason(e, main.fileProgetto());
  }
  return QString();
}

// A versioned opening that failed after its copy: the project is released,
// the old file is back under its name with the bytes it had (the backup
// holds them) and the new version is gone.
void annullaVersione(const QString& vecchio, const QString& nuovo, const QString& backup) {
  Forms::get<MDIForm1>().CHIUDI_DATABASE();
  if (!paths::exists(vecchio) && !paths::Name(backup, vecchio)) paths::FileCopy(backup, vecchio);
  paths::Kill(nuovo);
}

}  // namespace

// ---- launcher entries ----

bool Form1::inApertura() { return g_inApertura; }

void Form1::Image1_Click(int index) {
  if (g_inApertura) return;
  const InApertura apertura;
  creaCartelleDati();
  if (index == 0) APRI_PROGETTO();
  if (index == 1) {
    Frame4->show();
    Text2->setFocus();
  }
  if (index == 2) APRI_BACKUP();
}

// ---- new-project panel ----

void Form1::Text2_KeyPress(int& KeyAscii) {
  FUNZIONI_COMUNI::FILTRO_NOME_SENZA_BARRA(KeyAscii);
  if (KeyAscii == kEnter) {
    // The key is used up here: the window may be gone once the project opens.
    KeyAscii = 0;
    Command9_Click();
  }
}

void Form1::Command8_Click() { Frame4->hide(); }

void Form1::Command9_Click() {
  if (g_inApertura) return;
  const InApertura apertura;
  for (int i = 0; i <= 4; ++i) {
    LOGICA_GRUPPI[i].clear();
    LOGICA_AZIONE[i].clear();
    LOGICA_NOME[i].clear();
  }
  const QString testo = Text2->text();
  const QString nome = testo.trimmed();
  // A pasted name did not pass the key filter: it is checked whole, so no
  // separator or ".." can lead outside the projects folder.
  if (testo.isEmpty() || testo.at(0) == ' ' || !FUNZIONI_COMUNI::nomeSenzaBarraValido(nome)) {
    avvisa(MSG[45], MSG[46]);
    return;
  }
  if (progettoEsiste(nome)) {
    avvisa(testo + " " + MSG[344], MSG[46]);
    return;
  }
  if (!project_windows::close()) return;
  NOME_PROGETTO = nome;
  MDIForm1& main = Forms::get<MDIForm1>();
  if (!main.CREO_PROGETTO_NUOVO2()) {
    // The panel stays open with the name, so the user can try again.
    avvisa(LINGUE::frase(kNonCreato).arg(nome) + "\r\n" + main.erroreDatabase(), MSG[46]);
    return;
  }
  Frame4->hide();
  APRI_CON_VERSIONE();
}

// ---- opening ----

void Form1::APRI_PROGETTO() {
  const QString file =
      dialogs::openFile(kTitoloApri, kCartellaProgetti, "*.mdb;*.ZTR;*.ZTP (*.mdb *.ZTR *.ZTP)");
  if (file.isEmpty()) return;
  if (!paths::exists(file)) {
    rifiutaScomparso(file);
    return;
  }
  if (!project_windows::close()) return;
  progettoDaFile(file);
  APRI_CON_VERSIONE();
}

QString Form1::nomeNuovaVersione(const QString& nomeProgetto) {
  const int aperta = nomeProgetto.lastIndexOf('(');
  const int chiusa = nomeProgetto.lastIndexOf(')');
  if (aperta < 0 || chiusa < 0) return nomeProgetto + "(Ver )";
  QString numero = chiusa > aperta ? nomeProgetto.mid(aperta + 1, chiusa - aperta - 1) : QString();
  if (numero.startsWith(QLatin1String("Ver "))) numero = numero.mid(4, 6);
  // Any other text in parentheses is no version: it counts as 0.
  return nomeProgetto.left(aperta).trimmed() + "(Ver " + QString::number(values::ValInt(numero) + 1) + ")";
}

void Form1::APRI_CON_VERSIONE() {
  STATO_VOCABOLARIO.clear();
  STATO_COMANDI_VOCALI.clear();
  STATO_AGGIUNTIVO.clear();

  const QString nomePrima = NOME_PROGETTO;
  const QString nomeDopo = nomeNuovaVersione(nomePrima);
  MDIForm1& main = Forms::get<MDIForm1>();
  main.CHIUDI_DATABASE();

  const QString vecchio = CARTELLA_PROGETTO + "\\" + nomePrima + ".ZTP";
  const QString nuovo = CARTELLA_PROGETTO + "\\" + nomeDopo + ".ZTP";
  const QString backup = CARTELLA_PROGETTO + "\\OLD\\" + nomePrima + ".KVB";

  // Another program's lock on the file's database is waited for, told.
  if (paths::exists(vecchio) && !attendiFileLibero(paths::local(vecchio))) {
    avvisa(kGiaAperto);
    return;
  }
  const AperturaInCorso inCorso;
  // What keeps the new version from being made (a disk that can only be
  // read, a name longer than the disk takes) is told before the file is
  // looked into, as the copy would tell it: no opening can go on there,
  // whatever the file holds.
  paths::FileError perche;
  if (paths::exists(vecchio) && !nuovaVersioneFattibile(nuovo, &perche)) {
    rifiutaCopia(vecchio, perche);
    return;
  }
  // Nothing is copied or moved before the file is known to be a sound
  // project. A missing file fails at the copy, which tells why.
  const Difetto d = paths::exists(vecchio) ? verificaProgetto(vecchio) : Difetto::Nessuno;
  if (d != Difetto::Nessuno && d != Difetto::Indici) {
    rifiuta(vecchio, d);
    return;
  }
  passoApertura();
  // A file the database opens whose new version, a character or two
  // longer, it would not.
  if (d == Difetto::Nessuno && project_check::percorsoTroppoLungo(nuovo)) {
    rifiuta(vecchio, LINGUE::frase(kVersioneNonScrivibile), true,
            db::message(QString(), paths::local(nuovo), testoDifetto(Difetto::PercorsoLungo)));
    return;
  }
  // The copy would overwrite a later version that is already there.
  if (paths::exists(nuovo)) {
    avvisa(LINGUE::frase(kVersioneEsiste).arg(nomeDopo + ".ZTP"));
    return;
  }
  paths::MkDir(CARTELLA_PROGETTO + "\\OLD");
  if (!paths::FileCopy(vecchio, nuovo, &perche)) {
    rifiutaCopia(vecchio, perche);
    return;
  }
  // A copy keeps the permissions of its source. The new version is the file
  // the user works on: its owner may write it also when the project file was
  // write-protected (the backup stays as the file was).
  const QString nuovoLocale = paths::local(nuovo);
  QFile::setPermissions(nuovoLocale,
                        QFile::permissions(nuovoLocale) | QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  // The file itself becomes the backup: its bytes are not written again.
  if (!paths::Move(vecchio, backup)) {
    annullaVersione(vecchio, nuovo, backup);
    avvisa("Esiste già ");
    return;
  }
  // The indexes are rebuilt in the new version only; the backup keeps the
  // bytes the file had.
  if (d == Difetto::Indici && !ricostruisciIndici(nuovo)) {
    annullaVersione(vecchio, nuovo, backup);
    rifiuta(vecchio, Difetto::Danneggiato);
    return;
  }

  passoApertura();
  NOME_PROGETTO = nomeDopo;
  QString errore;
  const bool aperto = main.APRI_DATABASE();
  passoApertura();
  if (aperto) errore = preparaProgetto(main);
  if (aperto && errore.isEmpty() && mostraPaginaPrincipale(&errore)) return;
  // Whatever failed, the project is as it was before this opening.
  const bool protetto = !aperto && !scrivibile(nuovo);
  if (!aperto) errore = main.erroreDatabase();
  annullaVersione(vecchio, nuovo, backup);
  NOME_PROGETTO = nomePrima;
  if (protetto)
    rifiuta(vecchio, Difetto::NonScrivibile);
  else
    rifiuta(vecchio, LINGUE::frase(kNonPreparabile), true, errore);
}

namespace {

// A free name beside the file for its repaired copy: "<name>_riparato.KVB",
// then "<name>_riparato 2.KVB" and on.
QString nomeCopiaRiparata(const QString& file) {
  const QString cartella = file.left(std::max(separatoreNome(file), 0));
  const QString nome = nomeFile(file);
  const QString base = cartella + "\\" + nome.left(std::max<qsizetype>(nome.size() - 4, 0)).trimmed() + "_riparato";
  QString copia = base + ".KVB";
  for (int n = 2; paths::exists(copia); ++n) copia = base + " " + QString::number(n) + ".KVB";
  return copia;
}

// Copies a backup whose indexes disagree with their tables and rebuilds the
// copy's indexes; the backup keeps its bytes. Returns the copy, or "" after
// telling the user why there is none.
QString copiaRiparata(const QString& file) {
  const QString copia = nomeCopiaRiparata(file);
  if (!paths::FileCopy(file, copia)) {
    rifiuta(file, LINGUE::frase(kCopiaRiparataImpossibile));
    return QString();
  }
  const QString locale = paths::local(copia);
  QFile::setPermissions(locale, QFile::permissions(locale) | QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  if (!ricostruisciIndici(copia)) {
    paths::Kill(copia);
    rifiuta(file, Difetto::Danneggiato);
    return QString();
  }
  avvisa(LINGUE::frase(kCopiaRiparata).arg(nomeFile(file), nomeFile(copia)));
  return copia;
}

}  // namespace

void Form1::APRI_BACKUP() {
  const QString file = dialogs::openFile(kTitoloApri, kCartellaProgetti, "*.KVB (*.KVB)");
  if (file.isEmpty()) return;
  if (!paths::exists(file)) {
    rifiutaScomparso(file);
    return;
  }
  if (!project_windows::close()) return;
  progettoDaFile(file);
  MDIForm1& main = Forms::get<MDIForm1>();
  main.CHIUDI_DATABASE();
  if (!attendiFileLibero(paths::local(file))) {
    avvisa(kGiaAperto);
    return;
  }
  const AperturaInCorso inCorso;
  // The backup itself is opened and upgraded in place: it must be a sound
  // project and writable before anything is written to it.
  const Difetto d = verificaProgetto(file);
  if (d != Difetto::Nessuno && d != Difetto::Indici) {
    rifiuta(file, d);
    return;
  }
  // Every write to it goes through a journal beside it. Its folder is asked
  // first: on a disk that can only be read the file cannot be written
  // either, and the cause is the disk, which the folder's answer names.
  paths::FileError perche;
  if (!paths::canWriteBeside(file, &perche)) {
    rifiuta(file, LINGUE::frase(kNonModificabile), true, db::userMessage(perche, QString()));
    return;
  }
  if (d == Difetto::Nessuno && !scrivibile(file)) {
    rifiuta(file, Difetto::NonScrivibile);
    return;
  }
  // Sound rows under damaged indexes: the file chosen is left as it was,
  // and a copy of it beside it, with its indexes rebuilt, is opened instead.
  QString aperto = file;
  if (d == Difetto::Indici) {
    aperto = copiaRiparata(file);
    if (aperto.isEmpty()) return;
    progettoDaFile(aperto);
  }
  // No new version. Its own preferences are loaded, so no other project's
  // stay.
  passoApertura();
  if (!main.APRI_DATABASE("KVB")) {
    rifiuta(aperto, testoDifetto(Difetto::Illeggibile), true, main.erroreDatabase());
    return;
  }
  QString errore;
  try {
    main.LEGGI_PREFERENZE();
  } catch (const db::Error& e) {
    errore = db::userReason(e, main.fileProgetto());
  }
  if (errore.isEmpty() && mostraPaginaPrincipale(&errore)) return;
  main.CHIUDI_DATABASE();
  // The schema upgrade may have written to the file by now.
  rifiuta(aperto, LINGUE::frase(kNonPreparabile), false, errore);
}

bool Form1::mostraPaginaPrincipale(QString* errore) {
  try {
    Form3& page = Forms::get<Form3>();
    passoApertura();
    page.Show();
  } catch (const db::Error& e) {
    // The page could not list the project (a table it reads is missing or
    // damaged): it goes again, the project is released and the start window
    // stays, so the user can open another file.
    if (Forms::isLoaded<Form3>()) Forms::get<Form3>().Unload();
    MDIForm1& main = Forms::get<MDIForm1>();
    *errore = db::userReason(e, main.fileProgetto());
    main.CHIUDI_DATABASE();
    return false;
  }
  Unload(vbFormCode);
  return true;
}
