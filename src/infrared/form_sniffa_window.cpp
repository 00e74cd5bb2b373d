// The learner window's load and unload, the choices of brand, model, type
// and value, the buttons, the learner port choice, the reset, the end of a
// capture and the read-back display.
#include <QPlainTextEdit>

#include "infrared/form_sniffa.h"
#include "infrared/ir_capture.h"
#include "infrared/variabili_infrarossi.h"
#include "kit/dialogs.h"
#include "kit/handlers.h"
#include "kit/waits.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shell/mdiform1.h"
#include "system/values.h"

using namespace VARIABILI;

namespace {

// Command types offered, with the code each is filed under.
const std::pair<const char*, int> kTipi[] = {
    {"Imposta t° riscaldamento", 1}, {"Imposta t° raffrescamento", 2}, {"Selezione", 4},
    {"Canali", 5},                   {"Regolazione", 6},
};

constexpr int kPortaLettura = 8;
constexpr int kAttesaCodiceMs = 500;

}  // namespace

// ---------------------------------------------------------------- load, unload

void Form_sniffa::Form_Load() {
  setHeight(12000);
  setWidth(22900);
  setLeft(FINESTRA_LEFT);
  setTop(FINESTRA_TOP);
  ACQUISIZIONE_IN_CORSO = 0;
  faccia_ = colors::backColor(Command5);
  if (!libreriaPronta()) return;
  IMPOSTA_FINESTRA();
  STATO_INIZIALE();
  CARICA_MARCHE();
  Label15->setText(QStringLiteral("Seleziona la marca e il modello oppure  inserisci nuova marca e/o modello"));
  Combo_MODELLO->setEnabled(false);
  CARICAMENTO_IN_CORSO = -1;
  for (const auto& [testo, codice] : kTipi) events::addItem(Combo_TIPO, QString::fromUtf8(testo), codice);
  events::clearItems(Combo_MODELLO);
  CARICAMENTO_IN_CORSO = 0;
}

// A read-back burst still being collected is dropped with the window: it
// would load the window again to be shown.
void Form_sniffa::Form_Unload(int&) {
  LETTURA_IR.clear();
  ACQUISIZIONE_IN_CORSO = 0;
  DB_CODICI.Close();
  if (!Forms::isLoaded<MDIForm1>()) return;
  MDIForm1& main = Forms::get<MDIForm1>();
  main.Timer2->setEnabled(false);
  if (main.MSComm2->isOpen()) main.MSComm2->close();
  if (main.MSComm3->isOpen()) main.MSComm3->close();
}

void Form_sniffa::Image7_Click() {
  Image7->setFrameShape(QFrame::Box);
  Image7->repaint();
  DB_CODICI.Close();
  Unload();
}

void Form_sniffa::Label_ESCI_Click() { Image7_Click(); }

// ---------------------------------------------------------------- choices

void Form_sniffa::Combo_MARCA_Click() {
  if (CARICAMENTO_IN_CORSO == -1) return;
  STATO_INIZIALE();
  MARCA_SCELTA.clear();
  if (Combo_MARCA->currentIndex() == 0) {
    CHIEDI_MARCA();
    return;
  }
  MARCA_SCELTA = Combo_MARCA->currentText().trimmed();
  CARICA_MODELLI();
  Combo_MODELLO->setEnabled(true);
  MSFlexGrid1->show();
  Label23->setText("Marca " + MARCA_SCELTA + "  elenco dei modelli già esistenti ");
  Command4->hide();
}

void Form_sniffa::Combo_MODELLO_Click() {
  if (CARICAMENTO_IN_CORSO == -1) return;
  STATO_INIZIALE();
  MODELLO_SCELTO.clear();
  if (Combo_MODELLO->currentIndex() == 0) {
    CHIEDI_MODELLO();
    return;
  }
  MODELLO_SCELTO = Combo_MODELLO->currentText().trimmed();
  CARICA_COMANDI();
  MSFlexGrid1->show();
  Label23->setText("Modello " + MODELLO_SCELTO + "  elenco dei tipi di comando già esistenti ");
  INVITO_TIPO();
  Command4->show();
}

void Form_sniffa::Combo_TIPO_Click() {
  if (CARICAMENTO_IN_CORSO == -1) return;
  CARICAMENTO_IN_CORSO = -1;
  events::clearItems(Combo_VALORE);
  const int i = Combo_TIPO->currentIndex();
  const qlonglong codice = i < 0 ? 0 : events::itemData(Combo_TIPO, i);
  if (codice == 1 || codice == 2) {
    events::addItem(Combo_VALORE, QStringLiteral("Split Off"));
    for (int v = 5; v <= 35; ++v) events::addItem(Combo_VALORE, QString::number(v));
  } else if (codice == 4 || codice == 5) {
    for (int v = 1; v <= 100; ++v) events::addItem(Combo_VALORE, QString::number(v));
  } else if (codice == 6) {
    for (int v = 9; v <= 251; ++v) events::addItem(Combo_VALORE, QString::number(v));
  }
  CARICAMENTO_IN_CORSO = 0;
  INVITO_VALORE();
}

// "Split Off" is filed as the value 9.
void Form_sniffa::Combo_VALORE_Click() {
  if (CARICAMENTO_IN_CORSO == -1) return;
  VALORE_SCELTO = Combo_VALORE->currentText();
  if (VALORE_SCELTO == "Split Off") VALORE_SCELTO = "9";
  Command1->show();
}

void Form_sniffa::Text1_NOME_FUNZIONE_Change() { Command1->show(); }

void Form_sniffa::MSFlexGrid1_Click() {
  MSFlexGrid1->setCol(2);
  Label11->setText(MSFlexGrid1->Text());
}

// ---------------------------------------------------------------- capture buttons

// The result panel and its buttons, shown by START, hidden by SALVA and
// ANNULLA.
void Form_sniffa::mostraRisultato(bool visibile) {
  for (QWidget* w : std::initializer_list<QWidget*>{Frame5, Command2, Command3, Command6, Label24, Label25, Label26})
    w->setVisible(visibile);
}

// Without the learner's port nothing could be captured: the installer is
// told which port to choose first.
void Form_sniffa::Command1_Click() {
  if (!Forms::get<MDIForm1>().MSComm2->isOpen()) {
    dialogs::MsgBox(LINGUE::frase(1629), dialogs::vbExclamation, MSG[49]);  // choose the learner's port
    return;
  }
  Command1->hide();
  MSFlexGrid1->hide();
  mostraRisultato(true);
  AZZERA();
  QSerialPort& porta = *Forms::get<MDIForm1>().MSComm2;
  if (porta.isOpen()) porta.clear(QSerialPort::Input);
  ACQUISIZIONE_IN_CORSO = -1;
  if (NUMERO_RECORD_IR.isEmpty()) NUMERO_RECORD_IR = "0";
  Label12->setText(NUMERO_RECORD_IR);
}

void Form_sniffa::Command3_Click() {
  AZZERA();
  ACQUISIZIONE_IN_CORSO = -1;
}

void Form_sniffa::Command6_Click() {
  AZZERA();
  mostraRisultato(false);
}

// Only a capture that was analysed has a record: the one of an earlier
// capture (or an empty one) must not be filed under this command's name.
void Form_sniffa::Command2_Click() {
  if (ACQUISIZIONE_IN_CORSO == -1 || NUMERO_IMPULSI < 10) {
    dialogs::MsgBox(LINGUE::frase(1630), dialogs::vbOKOnly, MSG[263]);  // nothing captured
    return;
  }
  SALVA_CODICE();
  CARICA_COMANDI();
  mostraRisultato(false);
  MSFlexGrid1->show();
}

// ---------------------------------------------------------------- test mode

void Form_sniffa::Command4_Click() {
  LEGGI_CODICE();
  MDIForm1& main = Forms::get<MDIForm1>();
  if (!main.MSComm3->isOpen() && !main.openInfraredPort(*main.MSComm3, kPortaLettura))
    dialogs::MsgBox(LINGUE::frase(1631), dialogs::vbOKOnly, MSG[263]);
  for (QWidget* w : std::initializer_list<QWidget*>{HScroll2, HScroll3, Label32, Frame3, Frame4, Command5}) w->show();
  for (QWidget* w : std::initializer_list<QWidget*>{MSFlexGrid1, Label5, Combo_TIPO}) w->hide();
}

bool Form_sniffa::mostraTutti() const { return colors::backColor(Command5) != faccia_; }

void Form_sniffa::Command5_Click() { colors::setBackColor(Command5, mostraTutti() ? faccia_ : kRosso); }

// ---------------------------------------------------------------- learner port

// A port that cannot be opened leaves every button uncoloured, without a
// message.
void Form_sniffa::Option1_Click(int Index) {
  for (auto [i, b] : Option1) colors::setBackColor(b, faccia_);
  MDIForm1& main = Forms::get<MDIForm1>();
  main.openInfraredPort(*main.MSComm2, Index + 1);
  if (main.MSComm2->isOpen()) colors::setBackColor(Option1[Index], kVerde);
}

// ---------------------------------------------------------------- reset

void Form_sniffa::svuotaGrafici() {
  for (ControlArray<Shape>* riga : {&Shape1, &Shape2, &Shape3, &Shape11, &Shape12}) riga->unloadAbove(0);
}

void Form_sniffa::AZZERA() {
  CONTA_BYTE_IR = 0;
  NUMERO_IMPULSI = 0;
  for (QPlainTextEdit* box : {Text1, Text8}) scriviElenco(box, QString());
  for (QLineEdit* box : {Text2, Text4, Text5, Text13}) box->clear();
  BYTE_PRECEDENTE_IR = 0;
  BYTE_PRECEDENTE_LETTURA = 0;
  svuotaGrafici();
  GRAFICO_OLD();
  for (int i = 1; i <= kUltimoImpulso; ++i) ELENCO_IMPULSI[static_cast<size_t>(i)].clear();
  for (auto* campi : {&Text6, &Text7, &Text9, &Text10})
    for (auto [i, box] : *campi) box->clear();
}

// ---------------------------------------------------------------- end of capture

void Form_sniffa::Timer1_Timer() {
  Timer1->setEnabled(false);
  ACQUISIZIONE_IN_CORSO = 0;
  Command2->hide();
  Text13->setText(QString::number(NUMERO_IMPULSI));
  if (NUMERO_IMPULSI >= 10) {
    Label14->setText(QString());
    Label14->repaint();
    CONTATORE_AVANZAMENTO = 0;
    scriviElenco(Text1, ir_capture::listing(ELENCO_IMPULSI));
    GRAFICO();
    ANALIZZA_TEMPI();
    GRAFICO_MEDIA();
    COSTANTI();
    NOME_APPARATO();
    PREPARA2();
  }
  Command2->show();
}

// ---------------------------------------------------------------- read-back

// Runs with the read-back port closed. In show-all mode each stored code is
// shown for 500 ms while events are served; closing the window ends it.
void Form_sniffa::PARAGONA() {
  Shape12.unloadAbove(0);
  GRAFICO_RICEVUTO();
  Label27->setText(QString());
  Label27->repaint();
  const int n = TEMPI_MEMORIZZATI.empty() ? 0 : static_cast<int>(values::ValInt(TEMPI_MEMORIZZATI[0]));
  for (int j = 1; j <= n && j < static_cast<int>(TEMPI_MEMORIZZATI.size()); ++j) {
    if (!mostraTutti()) continue;
    GRAFICO_MEMORIA(j);
    Label27->setText(j < static_cast<int>(NOMI_MEMORIZZATI.size()) ? NOMI_MEMORIZZATI[static_cast<size_t>(j)]
                                                                   : QString());
    waits::serveEventsFor(kAttesaCodiceMs);
    if (handlers::closing(this)) return;
  }
}

// ---------------------------------------------------------------- listings

QString Form_sniffa::elenco(const QPlainTextEdit* box) { return box->property("Elenco").toString(); }

// The box shows one line per CR LF of the listing.
void Form_sniffa::scriviElenco(QPlainTextEdit* box, const QString& testo) {
  box->setProperty("Elenco", testo);
  box->setPlainText(QString(testo).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}
