// The bus scan of the main page: every bus index is asked for its module
// type, one poll per tick; the answers (collected by the receive path) are
// written to the scan list file and compared with the project, and the new
// modules can be inserted one at a time or all together.
#include <QThread>

#include "buslink/connection_status.h"
#include "buslink/funzioni_calcolo.h"
#include "buslink/seriale.h"
#include "buslink/transport.h"
#include "climate_lighting/dali.h"
#include "kit/dialogs.h"
#include "kit/handlers.h"
#include "kit/waits.h"
#include "module_editor/editor_by_type.h"
#include "programming/form4.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shared/variabili_bus.h"
#include "shared/variabili_pagina.h"
#include "shared/variabili_progetto.h"
#include "shared/variabili_records.h"
#include "shell/form3.h"
#include "shell/help.h"
#include "shell/mdiform1.h"
#include "system/paths.h"
#include "system/start_state.h"

using namespace VARIABILI;

namespace scansione {
Attese& attese() {
  static Attese a;
  return a;
}
const bool kAtteseAtStart = start_state::add([] { attese() = Attese{}; });
}  // namespace scansione

namespace {

const QString kCrLf = QStringLiteral("\r\n");
constexpr int kUltimoIndice = 255;
constexpr int kPollPerIngresso = 20;  // the enter broadcast goes out before every twentieth poll
constexpr double kPassoBarra = 52;    // twips of progress per poll
// The broadcasts of the scan, written as they are (their checksums are part
// of the text).
const QString kIngresso = QStringLiteral("00(1E600000055]") + QChar(0);
const QString kUscita = QStringLiteral("00(366000000AA]") + QChar(0);
const QString kInCorso = QStringLiteral("SCANSIONE  IN  CORSO . . . . . . . ");

}  // namespace

void Form3::inviaScansione(const QString& frame) {
  STRINGA_DA_INVIARE = frame;
  FUNZIONI_COMUNI::sendAsIs();
}

// A scan still polling that the installer ends: the polls stop and the
// modules are told to leave programming mode, which the polls put them in.
// The receive path stops handing frames to the scan: a later scan, or the
// module type query of the page, finds it ended.
void Form3::chiudiScansione() {
  if (!Timer1->Enabled()) return;
  SCANSIONE_IN_CORSO.clear();
  Timer1->setEnabled(false);
  inviaScansione(kUscita);
}

void Form3::SCANSIONE_ONeOFF() {
  if (PORTA_PROGRAMMATORE == 0) {
    Forms::get<SERIALE>().Show(vbModal);
    connection_status::show(Label23);
    if (PORTA_PROGRAMMATORE == 0) return;
  }
  Frame5->show();
  if (!SCANSIONE_ATTIVA.isEmpty()) {
    SCANSIONE_ATTIVA.clear();
    chiudiScansione();
    Label9->setText("SCANSIONE  TERMINATA");
    CONFRONTA_SCANSIONE();
    return;
  }
  SCANSIONE_ATTIVA = "SI";
  ++scansioniAvviate_;
  confrontoMostrato_ = false;
  Label9->setText(kInCorso);
  INDICE_SCANSIONE = "0";
  TICK_SCANSIONE = 0;
  List1->clear();
  List2->clear();
  List6->clear();
  Timer1->setInterval(scansione::attese().tick);
  Timer1->setEnabled(true);
  SCANSIONE_IN_CORSO = "SI";
  CONTA_SCANSIONE = 0;
  ELENCO_SCANSIONE.clear();
  Label2->setText("0");
  Label4->setText("0");
}

void Form3::Timer1_Timer() {
  if (TICK_SCANSIONE == 0) {
    inviaScansione(kIngresso);
    // Nothing is received or drawn meanwhile: the modules are entering
    // programming mode.
    QThread::msleep(static_cast<unsigned long>(scansione::attese().dopoIngresso));
  }
  if (++TICK_SCANSIONE == kPollPerIngresso) TICK_SCANSIONE = 0;
  const int indice = INDICE_SCANSIONE.toInt();
  if (indice > kUltimoIndice) {
    Timer1->setEnabled(false);
    SCANSIONE_IN_CORSO.clear();
    inviaScansione(kUscita);
    CONFRONTA_SCANSIONE();
    return;
  }
  STRINGA_DA_INVIARE = "[A01" + FUNZIONI_CALCOLO::DEC_A_HEX2(QString::number(indice)) + "0000]";
  FUNZIONI_CALCOLO::CALCOLA_CHECKSUM();
  inviaScansione("00" + STRINGA_DA_INVIARE);
  INDICE_SCANSIONE = QString::number(indice + 1);
  if (indice + 1 <= kUltimoIndice) {
    Shape2->hide();
    twips::setWidth(Shape2, (indice + 1) * kPassoBarra);
    Shape2->show();
  }
  Label22->setText(QString::number(indice + 1, 16).toUpper());
}

void Form3::confrontaElenchi() {
  RIEMPIMENTO_COMBO = -1;
  List2->clear();
  List6->clear();
  QStringList progetto;
  for (int i = 0; i < Combo1->count(); ++i) progetto << Combo1->itemText(i);
  for (int i = 0; i < List1->count(); ++i) {
    const QString trovato = List1->item(i)->text();
    bool presente = false;
    for (const QString& voce : progetto) presente = presente || voce.left(6) == trovato;
    if (!presente) List2->addItem(trovato);
  }
  for (const QString& voce : progetto)
    if (!ELENCO_SCANSIONE.contains(voce.left(6))) List6->addItem(voce);
  Label4->setText(QString::number(List2->count()));
  Label5->setText(QString::number(List6->count()));
  RIEMPIMENTO_COMBO = 0;
  confrontoMostrato_ = true;
}

void Form3::CONFRONTA_SCANSIONE() {
  // The list of what answered, for the installer; a file that cannot be
  // written does not stop the comparison.
  programming::scriviFile(paths::local(CARTELLA_PROGETTO) + "/" + " " + programming::timbro() + " LISTA_SCANSIONE.txt",
                          ELENCO_SCANSIONE + kCrLf);
  confrontaElenchi();

  if (List2->count() == 0) {
    dialogs::MsgBox(MSG[303], dialogs::vbOKOnly, MSG[304]);
    return;
  }
  HELP_LEFT = float(Left() + 5500);
  HELP_TOP = float(Top() + 7500);
  HELP_MESSAGGIO = kCrLf + kCrLf + MSG[291] + kCrLf + kCrLf + MSG[292];
  HELP& domanda = help::loadAfresh();
  twips::setFontSize(domanda.Label1, 10);
  QFont font = domanda.Label1->font();
  font.setBold(true);
  domanda.Label1->setFont(font);
  domanda.Label2->setText(MSG[304]);
  domanda.Label2->show();
  const struct {
    QPushButton* pulsante;
    double left;
    int testo;
  } pulsanti[] = {{domanda.Command1, 400, 301}, {domanda.Command2, 2200, 300}, {domanda.Command3, 4000, 302}};
  for (const auto& p : pulsanti) {
    twips::setLeft(p.pulsante, p.left);
    twips::setTop(p.pulsante, 2492);
    p.pulsante->setText(MSG[p.testo]);
    p.pulsante->show();
  }
  domanda.Image_CHIUDI->hide();
  // Only a button gives an answer: a window closed otherwise inserts nothing.
  HELP_RISPOSTA.clear();
  domanda.Show(vbModal);
  if (HELP_RISPOSTA.isEmpty()) HELP_RISPOSTA = "3";

  // The insertion ends where the page was closed while an editor was open,
  // or where a later scan took the panel over while the DALI window was
  // waited for: that scan's lists and end are the installer's now, and a
  // module of this list it inserted would open here again as a new one.
  const int questaScansione = scansioniAvviate_;
  const auto finita = [this, questaScansione] {
    return handlers::closing(this) || scansioniAvviate_ != questaScansione;
  };
  QStringList rifiutati;
  if (HELP_RISPOSTA == "no") {
    for (int k = 0; k < List2->count(); ++k) {
      inserisciNuovo(k);
      if (finita()) return;
      if (k == List2->count() - 1) break;
      if (dialogs::MsgBox(MSG[305], dialogs::vbYesNo, MSG[306]) == dialogs::vbYes) break;
    }
  } else if (HELP_RISPOSTA == "si") {
    AGGIUNTA_DA_SCANSIONE = -1;
    for (int k = 0; k < List2->count(); ++k) {
      const QString codice = List2->item(k)->text();
      const bool aperto = inserisciNuovo(k);
      if (finita()) return;
      if (!aperto) rifiutati << codice;
    }
  }
  AGGIUNTA_DA_SCANSIONE = 0;
  SCANSIONE_ATTIVA.clear();
  if (HELP_RISPOSTA == "si" && !tuttiInseriti(rifiutati)) return;
  if (HELP_RISPOSTA != "3") Frame5->hide();
}

// The end of an insertion of every new module: said done only when the
// project holds each of them now (the page's module list, and its count,
// read afresh), but those the program refused at once with a message of
// their own. An editor left without a save inserted nothing (the DALI
// window waits for the installer's save, as a module editor does for a
// name it needs): the message names those modules, and the panel stays
// with them as the new modules still to insert.
bool Form3::tuttiInseriti(const QStringList& rifiutati) {
  aggiornaIntestazione();
  QStringList mancanti;
  for (int k = 0; k < List2->count(); ++k) {
    const QString codice = List2->item(k)->text();
    if (!rifiutati.contains(codice) && Combo1->findText(codice, Qt::MatchStartsWith | Qt::MatchCaseSensitive) < 0)
      mancanti << codice;
  }
  if (mancanti.isEmpty()) {
    dialogs::MsgBox(MSG[307], dialogs::vbOKOnly, MSG[304]);
    return true;
  }
  dialogs::MsgBox(MSG[291] + kCrLf + kCrLf + mancanti.join(kCrLf) + kCrLf + kCrLf + LINGUE::frase(1620),
                  dialogs::vbOKOnly + dialogs::vbExclamation, MSG[304]);
  List2->clear();
  List2->addItems(mancanti);
  Label4->setText(QString::number(mancanti.size()));
  return false;
}

bool Form3::inserisciNuovo(int k) {
  List2->setCurrentRow(k);
  const QString codice = List2->item(k)->text();
  // Listed, not chosen: the first row of an empty list becomes its choice,
  // and a choice starts the page's own opening of that module's editor,
  // which would take the page away from this insertion.
  RIEMPIMENTO_COMBO = -1;
  Combo1->addItem(codice);
  RIEMPIMENTO_COMBO = 0;
  CODICE_MODULO = codice;
  TIPO_MODULO_SCELTO = codice.mid(4, 2);
  // What the opening says is of this module alone, not of one opened
  // before: the editor's refusal of the type, and the radio rule, which
  // only ever says "NO".
  AVVISO_TIPO_MOSTRATO = 0;
  PROSEGUI = "SI";
  const bool aperto = APRI_FORM();
  // The DALI window, which APRI_FORM leaves open, stores its interface only
  // when the installer saves it: the insertion waits until the installer
  // has left it, or the next module's editor would cover it and the scan
  // would end without it.
  if (editor_by_type::editorFor(TIPO_MODULO_SCELTO) == editor_by_type::Editor::Dali)
    while (Forms::isLoaded<DALI>() && !handlers::abandoned()) waits::serveEventsFor(20);
  // A radio device without a radio module in the project, or a type the
  // editor does not support: refused, and said so, at once.
  return aperto && AVVISO_TIPO_MOSTRATO != -1;
}

void Form3::Command2_Click(int index) {
  if (index == 0) {
    chiudiScansione();
    AGGIUNTA_DA_SCANSIONE = 0;
    SCANSIONE_ATTIVA.clear();
    Frame5->hide();
    ECO_RICEZIONE.clear();
  } else if (index == 1) {
    chiudiScansione();
    ECO_RICEZIONE.clear();
  }
}
