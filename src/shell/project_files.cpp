// Project files from the start window: the launcher's project entries, the
// new-project panel, opening a project as a new versioned copy (the previous
// file kept as a ".KVB" backup in the project's "OLD" folder), opening a
// backup directly, and the hand-over to the main page.

#include <QDir>
#include <QLineEdit>

#include "platform/database.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "platform/values.h"
#include "shared/variabili.h"
#include "shared/variabili_records.h"
#include "shared/variabili_progetto.h"
#include "shared/variabili_voce.h"
#include "shell/form1.h"
#include "shell/form3.h"
#include "shell/funzioni_comuni.h"
#include "shell/mdiform1.h"

using namespace VARIABILI;

namespace {

const char* const kCartellaProgetti = "C:\\ZEZUDODE-ZENTRA\\KORVO\\Progetti";
const char* const kTitoloApri = "Selezionare il file da aprire";
const char* const kAttenzione = "A T T E N Z I O N E";
constexpr int kEnter = 13;

void creaCartelleDati() {
  // Each one when missing; an error (it exists, no rights) is no matter here.
  for (const char* dir : {"C:\\ZEZUDODE-ZENTRA", "C:\\ZEZUDODE-ZENTRA\\KORVO",
                          "C:\\ZEZUDODE-ZENTRA\\KORVO\\Progetti", "C:\\ZEZUDODE-ZENTRA\\KORVO\\Dati"})
    paths::MkDir(dir);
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

// NOME_PROGETTO and CARTELLA_PROGETTO from a chosen file: the name without
// its path and its four-character extension, and the folder without the
// separator before the name.
void progettoDaFile(const QString& file) {
  const int separatore = std::max(file.lastIndexOf('\\'), file.lastIndexOf('/'));
  const QString nomeFile = file.mid(separatore + 1);
  NOME_PROGETTO = nomeFile.left(std::max<qsizetype>(nomeFile.size() - 4, 0)).trimmed();
  CARTELLA_PROGETTO = file.left(std::max(separatore, 0));
}

// Whether a file is a project database (a database with the point table);
// nothing is written to it. The reason is left in `perche` when it is not.
bool eProgetto(const QString& file, QString* perche) {
  db::Connection cn = db::Engine().NewConnection();
  try {
    cn.Open(paths::local(file));
    const bool conPunti = !cn.Scalar(
        "SELECT name FROM sqlite_master WHERE type = 'table' AND name = 'nick' COLLATE NOCASE").isEmpty();
    cn.Close();
    if (!conPunti) *perche = "il file non contiene le tabelle di un progetto";
    return conPunti;
  } catch (const db::Error& e) {
    *perche = e.message();
    return false;
  }
}

void avvisa(const QString& testo, const QString& titolo = QString::fromLatin1(kAttenzione)) {
  dialogs::MsgBox(testo, dialogs::vbOKOnly, titolo);
}

QString nonApribile(const QString& nome, const QString& perche) {
  return "Il progetto \"" + nome + "\" non si può aprire: non è un file di progetto valido.\r\n" +
         "Il file non è stato modificato.\r\n\r\n(" + perche + ")";
}

}  // namespace

// ---- launcher entries ----

void Form1::Image1_Click(int index) {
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
  NOME_PROGETTO = nome;
  MDIForm1& main = Forms::get<MDIForm1>();
  if (!main.CREO_PROGETTO_NUOVO2()) {
    // The panel stays open with the name, so the user can try again.
    avvisa("Non è stato possibile creare il progetto \"" + nome + "\".\r\n\r\n(" + main.erroreDatabase() + ")",
           MSG[46]);
    return;
  }
  Frame4->hide();
  APRI_CON_VERSIONE();
}

// ---- opening ----

void Form1::APRI_PROGETTO() {
  const QString file =
      dialogs::openFile(kTitoloApri, kCartellaProgetti, "*.mdb;*.ZTR;*.ZTP (*.mdb *.ZTR *.ZTP)");
  if (file.isEmpty() || !paths::exists(file)) return;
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
  paths::MkDir(CARTELLA_PROGETTO + "\\OLD");
  MDIForm1& main = Forms::get<MDIForm1>();
  main.CHIUDI_DATABASE();

  const QString vecchio = CARTELLA_PROGETTO + "\\" + nomePrima + ".ZTP";
  const QString nuovo = CARTELLA_PROGETTO + "\\" + nomeDopo + ".ZTP";
  const QString backup = CARTELLA_PROGETTO + "\\OLD\\" + nomePrima + ".KVB";

  // Refused before anything is copied or moved, so the file stays where it is.
  QString perche;
  if (paths::exists(vecchio) && !eProgetto(vecchio, &perche)) {
    avvisa(nonApribile(nomePrima, perche));
    return;
  }
  // The copy would overwrite a later version that is already there.
  if (paths::exists(nuovo)) {
    avvisa("Nella cartella del progetto esiste già \"" + nomeDopo + ".ZTP\".\r\n" +
           "Aprire quel file, oppure spostarlo, e riprovare.");
    return;
  }
  if (!paths::FileCopy(vecchio, nuovo)) {
    avvisa("Il progetto è gia aperto in un'altra applicazione\r\nChiuderla e riprovare");
    return;
  }
  if (!paths::FileCopy(vecchio, backup) || !paths::Kill(vecchio)) {
    avvisa("Esiste già ");
    return;
  }

  NOME_PROGETTO = nomeDopo;
  if (!main.APRI_DATABASE()) {
    // The file is put back under its name; the backup stays in "OLD".
    paths::Name(nuovo, vecchio);
    NOME_PROGETTO = nomePrima;
    avvisa(nonApribile(nomePrima, main.erroreDatabase()));
    return;
  }
  try {
    main.CONTROLLA_PRESENZA_QWG();
    main.CARICA_VOCABOLARIO();
    main.SISTEMA_TABELLA_PREFERENZE();
    main.LEGGI_PREFERENZE();
  } catch (const db::Error& e) {
    main.CHIUDI_DATABASE();
    avvisa("Il progetto \"" + nomeDopo + "\" non si può preparare.\r\n\r\n(" + e.message() + ")");
    return;
  }
  mostraPaginaPrincipale();
}

void Form1::APRI_BACKUP() {
  const QString file = dialogs::openFile(kTitoloApri, kCartellaProgetti, "*.KVB (*.KVB)");
  if (file.isEmpty() || !paths::exists(file)) return;
  progettoDaFile(file);
  MDIForm1& main = Forms::get<MDIForm1>();
  main.CHIUDI_DATABASE();
  // The backup itself is opened and upgraded: no copy, no new version, no
  // repair. Its own preferences are loaded, so no other project's stay.
  if (!main.APRI_DATABASE("KVB")) {
    avvisa(nonApribile(NOME_PROGETTO, main.erroreDatabase()));
    return;
  }
  try {
    main.LEGGI_PREFERENZE();
  } catch (const db::Error& e) {
    main.CHIUDI_DATABASE();
    avvisa(nonApribile(NOME_PROGETTO, e.message()));
    return;
  }
  mostraPaginaPrincipale();
}

void Form1::mostraPaginaPrincipale() {
  try {
    Forms::get<Form3>().Show();
  } catch (const db::Error& e) {
    // The page could not list the project (a table it reads is missing or
    // damaged): it goes again, the project is released and the start window
    // stays, so the user can open another file.
    if (Forms::isLoaded<Form3>()) Forms::get<Form3>().Unload();
    Forms::get<MDIForm1>().CHIUDI_DATABASE();
    avvisa("Il progetto \"" + NOME_PROGETTO + "\" non si può preparare.\r\n\r\n(" + e.message() + ")");
    return;
  }
  Unload(vbFormCode);
}
