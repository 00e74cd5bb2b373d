#pragma once
// The programming window: sends the configuration of the open project to the
// modules. A run resets the modules, then sends its phases of frames in a
// fixed order, each frame waiting for the programmer's "OK", and ends with
// the leave broadcast, the spoken announcement, the clearing of the "Pg"
// marks of the modules that answered everything and a copy of the project
// into "ULTIMA CARICATA".
//
// Files: form4_layout.cpp (the controls and their events), form4.cpp (load,
// unload, the start commands, the preview, STOP, the report), form4_run.cpp
// (the run: phase order, suspension check, end actions),
// form4_preparazione.cpp (the preparation before the first frame, with the
// window answering meanwhile),
// form4_sending.cpp (acknowledged sending, broadcasts, keep-alive, logs),
// form4_marks.cpp (the modules of a run and their marks), form4_loaders.cpp
// (the payload rows), form4_fasi_reset.cpp (reset and link-string phases),
// form4_fasi_testi.cpp (texts, cards, displays), form4_fasi_parametri.cpp
// (input types, gestures, module and point parameters, keypad codes),
// form4_fasi_ingressi.cpp (input configuration, DALI channels, touch-pad
// masks, logic groups), form4_fasi_lan.cpp (numbered outputs, gateway
// channels, special links), form4_fasi_radio.cpp (radio, presence, clone,
// security inputs, infrared).

#include <QDateTime>
#include <QElapsedTimer>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <vector>

#include "kit/controls.h"
#include "kit/form.h"
#include "projectdb/database.h"
#include "system/paths.h"

namespace programming {

// The waits the protocol sets around the frames of a run.
constexpr int kKeepAliveMs = 8000;   // the enter broadcast is repeated after this long
constexpr int kPhasePauseMs = 500;   // before the phases of steps 3 to 7
constexpr int kResetWaitMs = 5000;   // after the first reset pass
constexpr int kBroadcastPauseMs = 100;  // after each enter or leave broadcast
constexpr int kSerialAckMs = 150;    // longest wait for "OK" on the serial port
constexpr int kLanAckMs = 1600;      // the same with "By Ethernet"
constexpr int kSerialAfterMs = 10;   // added to each frame's pause
constexpr int kLanAfterMs = 200;
// The caption of the preparation's last step (LINGUE::frase): "Preparazione:
// numerazione delle uscite".
constexpr int kFraseNumerazione = 2304;
// The step of the preparation that copies the project for the gateway.
constexpr int kFraseCopiaGateway = 2303;

// Thrown where a confirmed STOP ends the run (before the next frame, or
// between two pieces of the preparation); PROGRAMMA_IMPIANTO catches it.
struct StopRequested {};

// The waits a run uses; tests shorten the long ones so that a run takes
// fractions of a second. The program never changes them.
struct Attese {
  int keepAlive = kKeepAliveMs;
  int phasePause = kPhasePauseMs;
  int resetWait = kResetWaitMs;
  // Called once the enter broadcast has gone out, before its pause: a test
  // puts slow work there, as a repaint of a busy machine would be.
  std::function<void()> dopoIngresso;
};
Attese& attese();

// The sequence the enter and leave broadcasts put on the wire: the frame,
// its NUL and the "_" that only this window's broadcasts carry.
QString enterBroadcast();
QString leaveBroadcast();
// Puts the enter broadcast on the programmer link: the serial port, or the
// LAN link when MODO_LAN is "SI" (nothing where the link is closed).
void sendEnterBroadcast();

// The date and time of a file name: the short system formats joined by "-",
// every "/" and ":" made "-".
QString timbro(const QDateTime& quando = QDateTime::currentDateTime());
// Writes a text file for people anew, in UTF-8, whole or not at all (a file
// of that name is kept as it was when the new one cannot be written);
// false, with why in `perche` when it is given, when it cannot be written.
bool scriviFile(const QString& nome, const QString& testo, paths::FileError* perche = nullptr);

}  // namespace programming

class Form4 : public Form {
  Q_OBJECT
 public:
  Form4();

  // ---- background and launcher ----
  Frame* Frame21 = nullptr;
  Shape* Shape_sinistra = nullptr;
  Image* Image1 = nullptr;  // whole installation
  Image* Image2 = nullptr;  // preview of the partial run
  Image* Image4 = nullptr;  // back to the main page
  ControlArray<ClickLabel> Label4{"Label4"};  // 0 "Start Tutto", 1 AGGIORNA, 3 back
  QPushButton* Command2 = nullptr;  // "IR": infrared modules only
  QCheckBox* Check2 = nullptr;      // "By Ethernet": the longer waits
  ClickLabel* LabelMon = nullptr;   // "Monitor di linea"
  QLabel* Label23 = nullptr;        // connection status
  QLabel* Label11 = nullptr;        // frames without an answer
  QLabel* Label5 = nullptr;         // regulator caption (always empty)
  QComboBox* Combo_REGOLATORI = nullptr;  // regulators (never filled, hidden)
  QLineEdit* Text3 = nullptr;       // command list of the LAN interface (hidden)
  // ---- Frame4: idle ----
  Frame* Frame4 = nullptr;
  QLabel* Label9 = nullptr;         // "Selezionare un comando"
  // ---- Frame3: one module, stop (technician mode) ----
  Frame* Frame3 = nullptr;
  QLineEdit* Text4 = nullptr;       // the module's four address characters
  QLabel* Label10 = nullptr;        // "SOLO UNA"
  QPushButton* Command3 = nullptr;  // "S T A R T"
  QPushButton* Command5 = nullptr;  // "S T O P "
  // ---- Frame1: partial preview ----
  Frame* Frame1 = nullptr;
  QLabel* Label8 = nullptr;
  QPlainTextEdit* Text5 = nullptr;  // changed modules and links
  QPushButton* Command4 = nullptr;  // "PROSEGUI"
  // ---- Frame2: the run ----
  Frame* Frame2 = nullptr;
  QLabel* Label1 = nullptr;         // caption of the running phase
  QLabel* Label22 = nullptr;        // status
  Shape* Shape2 = nullptr;          // progress bar
  QLabel* Label2 = nullptr;         // "Stringhe inviate"
  QPlainTextEdit* Text1 = nullptr;  // log of the frames sent
  QLabel* Label3 = nullptr;         // "Stringhe senza risposta"
  QPlainTextEdit* Text2 = nullptr;  // log of the frames without an answer
  ControlArray<QLabel> Label6{"Label6"};  // 0..2 status lines
  QLabel* Label7 = nullptr;         // "INFO :"
  QPushButton* Command1 = nullptr;  // "SALVA  REPORT"
  Timer* Timer2 = nullptr;          // keep-alive

  // ---- window variables ----
  // "" = every module; else the address of the only module to program.
  QString INDIRIZZO_MODULO_SINGOLO;
  int DOMANDA_SOSPENSIONE_FATTA = 0;  // -1 once the user said No this run
  int BLOCCO_RICHIESTO = 0;           // -1 after a confirmed STOP
  // Codes of the modules marked "Pg" when the preview was made.
  std::vector<QString> MODULI_MODIFICATI;
  // Module codes of the message modules named "SLAVE", in `attive` order.
  std::vector<QString> ELENCO_SLAVE;
  QString NOME_MODULO_IN_PROGRAMMAZIONE;
  // The texts of the logs as they were written (lines start with CR LF);
  // Text1 and Text2 show them.
  QString testoInviate, testoSenzaRisposta;
  // The command list of the LAN interface, as Text3 holds it (lines start
  // with CR LF).
  QString listaUnivoci;

  // The window's own connection to the project file, and its working
  // recordset (each loader and mark operation replaces its content).
  db::Connection CN4;
  db::Recordset RS4;

  // ---- the run ----
  void PROGRAMMA_IMPIANTO();
  // ---- sending ----
  // Sends STRINGA_DA_INVIARE and waits for "OK" (margin and pause in ms
  // are added to the wait and to the pause after the frame).
  void INVIA_STRINGA(int margine, int pausa);
  void INVIA_SENZA_RISPOSTA(int pausa);
  void CONTROLLA_quante(int colonna);
  // The progress bar back at its start, `passi` steps to its full width;
  // one step forward.
  void iniziaBarra(int64_t passi);
  void avanzaBarra();
  // The progress bar at `fatti` of `totale` of its full width.
  void barraAl(int64_t fatti, int64_t totale);
  void ENTRA_PROGRAMMAZIONE();
  void ESCI_PROGRAMMAZIONE();
  // ---- marks and loaders ----
  void CARICA_ELENCO_MODULI_PG();
  void AZZERA_MARCHE_PG();
  void VERIFICA_SE_DA_PROGRAMMARE(const QString& codice);
  void CARICA_ARRAY_attive();
  void CARICA_ARRAY_attive_bis();
  void CARICA_ARRAY_nick();
  void CARICA_ARRAY_testi();
  void CARICA_ARRAY_associazioni();
  void CARICA_ARRAY_VOCALI();
  void CARICA_ARRAY_logiche_HW();
  // ---- phases ----
  void FASE_RESET();
  void FASE_ASSOCIAZIONI();
  void FASE_COLLEGAMENTI_VIRTUALIZZATI();
  // The numbered outputs and the LAN interface module.
  void NUMERA_SCENARI();
  void CARICA_ARRAY_USCITE_NUMERATE();
  void PROGRAMMA_USCITE_NUMERATE();
  void SALVA_LISTA_UNIVOCI();
  // The configuration phases.
  void FASE_TESTI();
  void FASE_CARD();
  void FASE_DISPLAY();
  void FASE_TIPOLOGIE_INGRESSI();
  void FASE_GESTURE();
  void FASE_PARAMETRI();
  void FASE_PARAMETRI_SINGOLI();
  void FASE_RECIPROCI();
  void FASE_CODICI_TASTIERA();
  void FASE_CONFIGURAZIONE_INGRESSI();
  void FASE_CANALI_DALI();
  void FASE_GESTURE_PER_TIPO();
  void FASE_GRUPPI();
  void FASE_RADIO();
  void FASE_COLLEGAMENTI();
  void FASE_COLLEGAMENTI_SPECIALI();
  void FASE_PRESENZA_CLONE();
  void FASE_INGRESSI_SICUREZZA();
  void FASE_IR();

  // ---- event handlers ----
  void Image1_Click();
  void Image2_Click();
  void Image4_Click();
  void Label4_Click(int Index);
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void Command4_Click();
  void Command5_Click();
  void LabelMon_Click();
  void Text4_Change();
  void Text4_KeyPress(int& KeyAscii);
  void Timer2_Timer();

 protected:
  void Form_Load() override;
  void Form_Activate() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
  void Form_Unload(int& cancel) override;

 private:
  // The title: the project and how many modules it holds.
  void mostraTitolo();
  // The project's file replaced by another program: the title counts the
  // modules of the file on the disk, and a list of marked modules read
  // from the file before goes (form4.cpp). Each start reads the file anew.
  void rileggiProgetto();
  void ATTENDI_RISPOSTA(int margine, int& pausa);
  void REGISTRA_MANCATA_RISPOSTA();
  // The infrared emitters of the project (code, name) in code order.
  struct Emettitore {
    QString codice, nome;
  };
  std::vector<Emettitore> emettitoriIr();
  // The two questions before the emitters are programmed: true when both
  // answers are Yes.
  bool emettitoriConfermati();
  // Programs each emitter, its code and name in the phase caption, the
  // progress bar one step per emitter and one line per emitter in the log.
  void programmaEmettitori(const std::vector<Emettitore>& emettitori);
  // An infrared emitter that did not take its codes, logged as a module
  // that did not answer.
  void registraEmettitoreMuto(const QString& codice, const QString& nome);
  // Sends STRINGA_DA_INVIARE as it is, on the serial port or the LAN link.
  void spedisci();
  // Sends the completed frame for an acknowledgment of its own.
  void spedisciAttendendoConferma();
  // Whether a programmer is connected, after offering the connection window.
  bool connessioneVerificata();
  // The panel changes every start command makes.
  void preparaPannelli();
  // The run panel cleared and shown for a new run, which is under way from
  // here: start commands, the back command and the close box are refused.
  void apriPannelloCorsa();
  // The status line while frames go out.
  QString statoInCorso() const;
  // The end of a run on the run panel: "PROGRAMMAZIONE TERMINATA" in
  // green, or in red that some modules did not answer, or that the run
  // did not reach its end; the report button.
  void mostraEsito();
  // A confirmed STOP, or the project's file replaced: the run ends here,
  // before the next frame goes out, to module `prossimo` (form4_sending.cpp).
  void fermaSeRichiesto(const QString& prossimo);
  // Where a STOP took effect, in the installer's words.
  QString doveSiFerma() const;
  // The run did not reach its end: why and where, told on the run panel,
  // in the log of the frames sent (and so in the report) and, with what
  // the installer does next, at the end (form4_run.cpp).
  void fermataDa(const QString& dove, const QString& poi);
  // The preparation before the first frame (form4_preparazione.cpp): the
  // voice links made anew, the gateway copy; then the numbered points. The
  // window serves its events between pieces of the work.
  void preparaCorsa();
  void numeraPunti();
  // Shows the step of the preparation (sentence `frase`, %1 `fatti` of %2
  // `totale`) on the phase caption and the bar, and serves the window's
  // events, at most every few hundredths of a second within a step.
  void mostraPreparazione(int frase, int64_t fatti, int64_t totale);
  // The steps of the run and the check between them.
  void eseguiFasi();
  bool sospensioneRichiesta();
  void pausaFase();
  // A link string as a frame of type 1 or F (nothing for an empty one).
  void inviaCollegamento(const QString& tipo, const QString& stringa);
  // The filters of the phases: whether a partial run programs the module at
  // this address, and whether a one-module run leaves it out.
  bool parzialeLoEsclude(const QString& indirizzo);
  bool singoloLoEsclude(const QString& indirizzo) const;
  // A register write "(3" address register value "]", acknowledged; `ripeti`
  // asks for the one repetition.
  void inviaRegistro(const QString& indirizzo, const QString& registro, const QString& valore, int margine, int pausa,
                     bool ripeti);
  // The `codice` of every row of a query on table `attive`, in its order.
  QStringList leggiCodici(const QString& sql);
  // A line in the log of the frames sent for a frame the run left out.
  void annotaNonInviato(const QString& indirizzo, const QString& motivo);
  // Caption of the running phase, drawn at once.
  void didascalia(const QString& testo);
  // `azzeraMarche`: the run programmed everything it was started for;
  // `copia`: the project goes into "ULTIMA CARICATA". What of the end, or
  // of the preparation, could not be written is told in one message.
  void AZIONI_FINALI(bool azzeraMarche, bool copia);
  // The gateway copy of the project, made anew; "" when it is, else what
  // the installer is told at the run's end.
  QString aggiornaCopiaGateway();
  // The copy of the programmed project; "" when it was made, else what the
  // installer is told.
  QString copiaUltimaCaricata();
  bool fileCambiatoNellaCorsa();
  // The run's end when the copy in "ULTIMA CARICATA" is not made, and why.
  QString copiaNonFatta(const QString& perche) const;
  // Appends a line (starting with CR LF) to a log's text; the box shows the
  // new lines at most every few tenths of a second, and all of them after
  // mostraRighe().
  void aggiungiRiga(QPlainTextEdit* box, QString& testo, const QString& riga);
  void mostraRighe();

  std::map<QPlainTextEdit*, QStringList> righeDaMostrare_;
  QElapsedTimer righeMostrate_;
  int fraseMostrata_ = 0;   // the step of the preparation on the caption
  QElapsedTimer respiro_;   // since the preparation last served the events
  bool riscalata_ = false;
  // How the run ends: it reached its end, or it stopped and why.
  enum class Fine { Completa, Stop, Sospesa, FileSostituito, Errore };
  Fine fine_ = Fine::Completa;
  QString fermataDove_, fermataPoi_;  // where it stopped; what to do next
  QString fermoPrimaDi_;  // the module a STOP kept the next frame from
  int64_t inviati_ = 0;  // the frames of the run that went out
  QString avvisoGateway_;  // the gateway copy of this run is not up to date
  // The changes by others found on the run's connection when the run began:
  // another number at its end, and the file on the disk is not the one
  // the run read.
  uint64_t cambiFileAllInizio_ = 0;
};
