// The vocabulary editor: the notice dialog HELP in the modes "EditaVOCABOLI"
// (every word of the vocabulary, its classification, saving, deleting a
// project's customisation, adding a word) and "ADD_VOCABOLI" (classifying
// and storing the one word a voice phrase lacked). Every save and delete
// goes to the project at once and reloads the whole vocabulary.

#include "kit/controls.h"
#include "kit/dialogs.h"
#include "projectdb/database_message.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shared/variabili_elenchi.h"
#include "shared/variabili_voce.h"
#include "shell/help.h"
#include "shell/mdiform1.h"
#include "voice/vocabolario.h"

using namespace VARIABILI;

namespace {

// Value each command box writes into column 5; boxes 4 to 7 also take a
// quantity (column 6).
const char* const kComandi[] = {"on", "off", "su", "giu", "regola", "aumenta", "diminuisci", "setta"};
const char* const kQuantita[] = {"TEMPERATURA", "PERCENTUALE", "POTENZA", "VOLUME", "UMIDITA", "COLORE"};

bool vuoleQuantita(const QString& comando) {
  return comando == "regola" || comando == "aumenta" || comando == "diminuisci" || comando == "setta";
}

// The text of the chosen item of a list, "" when none is chosen.
QString testoScelto(const QListWidget* list) {
  const QListWidgetItem* item = list->currentItem();
  return item && item->isSelected() ? item->text() : QString();
}

// Height of one row of a list in pixels.
int rowHeight(const QListWidget* list) {
  return list->count() > 0 ? list->sizeHintForRow(0) : list->fontMetrics().height();
}

// The list takes the height of a whole number of its rows within `twipsHigh`
// (at least `atLeast` rows), whatever the size of the screen's font: its last
// row shows whole, never cut by its bottom edge.
void wholeRows(QListWidget* list, double twipsHigh, int atLeast) {
  const int row = std::max(1, rowHeight(list));
  const int frame = 2 * list->frameWidth();
  const double k = twips::perPixel(list);
  const int rows = std::max(atLeast, (int(twipsHigh / k) - frame) / row);
  twips::setHeight(list, (rows * row + frame) * k);
}

// The word list fills its panel with whole rows; the quantity list shows its
// six quantities whole, its frame around it.
void fitVocabularyLists(HELP& h) {
  constexpr double kWordListHeight = 7400, kQuantityMargin = 60;
  wholeRows(h.List3, kWordListHeight, 1);
  wholeRows(h.List1, twips::height(h.List1), int(std::size(kQuantita)));
  twips::setHeight(h.Frame5, twips::height(h.List1) + 2 * kQuantityMargin);
}

}  // namespace

void HELP::List3_MouseDown() {
  Frame1->hide();
  Frame3->hide();
}

void HELP::MODALITA_EDITA_VOCABOLI() {
  Label1->hide();
  Image1->hide();
  Image5->hide();
  Image6->hide();
  Image1->clear();
  colors::setBackColor(this, kSfondoVocabolario);
  setAutoFillBackground(true);

  twips::setTop(Frame2, 384);
  twips::setLeft(Frame2, 50);
  Frame2->show();
  twips::setTop(Frame1, 384);
  twips::setLeft(Frame1, twips::left(Frame2) + twips::width(Frame2));
  Frame1->hide();
  colors::setBackColor(Frame3, kSfondoVocabolario);
  Frame3->hide();
  twips::setLeft(Frame3, twips::left(Frame1));
  twips::setTop(Frame3, 2200);
  colors::setBackColor(Frame5, kSfondoVocabolario);

  setWidth(15280);
  setHeight(8550);
  Command6->hide();
  Text2->hide();
  Text2->setText("");
  ELENCO_VOCABOLI();
  IMPOSTA_CATEGORIE();
  fitVocabularyLists(*this);
}

void HELP::MODALITA_AGGIUNGI_VOCABOLO() {
  setHeight(4900);
  colors::setBackColor(Frame3, kSfondoVocabolario);
  colors::setBackColor(Frame5, kSfondoVocabolario);
  twips::setLeft(Frame3, 50);
  twips::setTop(Frame3, 950);
  Frame3->show();
  twips::setTop(Command1, 4400);
  twips::setTop(Command2, 4400);
  rigaVocabolo_ = NUM_VOCABOLI + 1;
  IGNORA_CBOX->setChecked(true);
  IMPOSTA_CATEGORIE();
  fitVocabularyLists(*this);
  Command3->hide();
  Text1->hide();
}

void HELP::IMPOSTA_CATEGORIE() {
  LUOGO_CBOX->setText(MSG[540]);
  OGGETTO_CBOX->setText(MSG[541]);
  VARIANTE_CBOX->setText(MSG[542]);
  IGNORA_CBOX->setText(MSG[544]);
  for (int k = 0; k < 7; ++k) COMANDO_CBOX[k]->setText(MSG[545] + " " + MSG[546 + k]);
  COMANDO_CBOX[7]->setText("IMPOSTA");
  List1->clear();
  for (const char* q : kQuantita) List1->addItem(q);
}

void HELP::ELENCO_VOCABOLI() {
  List3->clear();
  for (size_t i = 0; i < TABELLA_VOCABOLI.size(); ++i) {
    const RigaVocabolo& v = TABELLA_VOCABOLI[i];
    if (v[0].isEmpty()) continue;
    QString voce = v[0];
    if (v[8] == "VOCABOLO_PERSONALIZZATO")
      voce += "    #";
    else if (v[8] != "VOCABOLO_PRIVATO")
      voce += "    +";
    events::addItem(List3, voce, i);
  }
}

// The list chooses its item on the press, so at the release the chosen item
// is the one under the pointer.
void HELP::List3_MouseUp() {
  QListWidgetItem* scelto = List3->currentItem();
  if (!scelto || !scelto->isSelected()) return;
  Frame1->show();
  Frame3->show();
  Frame5->hide();
  Command6->hide();
  Command5->show();
  Text2->hide();
  Label7->hide();

  rigaVocabolo_ = scelto->data(Qt::UserRole).toLongLong();
  const RigaVocabolo& v = vocabolario::riga(rigaVocabolo_);
  Label3->setText("<  " + v[0] + "  >");
  if (v[8] == "VOCABOLO_BASE") {
    Label4->setText("E' un vocabolo di sistema ");
    Label5->setText("Lo puoi solo personalizzare per questo progetto (non lo puoi cancellare)");
    Command4->hide();
  } else if (v[8] == "VOCABOLO_PERSONALIZZATO") {
    Label4->setText("E' un vocabolo d sistema ma personalizzato");
    Label5->setText("Lo puoi personalizzare o cancellare  in questo progetto");
    Command4->show();
  } else if (v[8] == "VOCABOLO_PRIVATO") {
    Label4->setText("E' un vocabolo solo privato");
    Label5->setText("Lo puoi personalizzare o cancellare  in questo progetto");
    Command4->show();
  }
  classificazioneDaRiga(v);
}

// Shows the classification stored in row v. The command boxes change with
// their click rule running, which keeps the quantity list in step; the
// category boxes are set last, under the loading flag, so what the command
// rule unchecked shows the stored value again.
void HELP::classificazioneDaRiga(const RigaVocabolo& v) {
  for (int k = 0; k < 8; ++k) COMANDO_CBOX[k]->setChecked(v[5] == kComandi[k]);
  if (vuoleQuantita(v[5])) {
    Frame5->show();
    Label7->show();
  }
  CARICAMENTO_IN_CORSO = -1;
  LUOGO_CBOX->setChecked(v[1] == "luogo");
  OGGETTO_CBOX->setChecked(v[2] == "oggetto");
  VARIANTE_CBOX->setChecked(v[3] == "variante");
  IGNORA_CBOX->setChecked(v[4] == "ignora");
  CARICAMENTO_IN_CORSO = 0;
  // A quantity outside the six leaves the list's choice as it was.
  const QList<QListWidgetItem*> q = List1->findItems(v[6], Qt::MatchExactly);
  if (!v[6].isEmpty() && !q.isEmpty()) List1->setCurrentItem(q.first());
}

// Unchecks every command box under the loading flag, so no rule runs, and
// hides the quantity list that only a command shows.
void HELP::azzeraComandi() {
  CARICAMENTO_IN_CORSO = -1;
  for (auto [k, box] : COMANDO_CBOX) box->setChecked(false);
  CARICAMENTO_IN_CORSO = 0;
  Frame5->hide();
  Label7->hide();
}

void HELP::Label9_Click() {
  List3->clearSelection();
  List3->setCurrentItem(nullptr);
  Frame1->show();
  Frame3->show();
  Command4->hide();
  Command5->hide();
  Command6->show();
  Text2->show();
  Text2->setText("");
  Label3->setText("");
  Label4->setText("Inserisci nuovo vocabolo ");
  Label5->setText("Lo puoi personalizzare per questo progetto ");
  CARICAMENTO_IN_CORSO = -1;
  LUOGO_CBOX->setChecked(false);
  OGGETTO_CBOX->setChecked(false);
  VARIANTE_CBOX->setChecked(false);
  IGNORA_CBOX->setChecked(true);
  CARICAMENTO_IN_CORSO = 0;
  // No command of the word shown before carries over to the new word.
  azzeraComandi();
  rigaVocabolo_ = NUM_VOCABOLI + 1;
}

void HELP::LUOGO_CBOX_Click() {
  if (CARICAMENTO_IN_CORSO == -1) return;
  if (LUOGO_CBOX->isChecked()) IGNORA_CBOX->setChecked(false);
}

void HELP::OGGETTO_CBOX_Click() {
  if (CARICAMENTO_IN_CORSO == -1) return;
  if (OGGETTO_CBOX->isChecked()) IGNORA_CBOX->setChecked(false);
}

void HELP::VARIANTE_CBOX_Click() {
  if (CARICAMENTO_IN_CORSO == -1) return;
  if (VARIANTE_CBOX->isChecked()) IGNORA_CBOX->setChecked(false);
}

// A word to ignore is neither a place, an object, a variant nor a command.
void HELP::IGNORA_CBOX_Click() {
  if (CARICAMENTO_IN_CORSO == -1 || !IGNORA_CBOX->isChecked()) return;
  LUOGO_CBOX->setChecked(false);
  OGGETTO_CBOX->setChecked(false);
  VARIANTE_CBOX->setChecked(false);
  azzeraComandi();
}

// One of the commands "on" to "diminuisci" at a time; "setta" (box 7) goes
// with any of them. The quantity list shows for "regola", "aumenta" and
// "diminuisci", its label beside the box.
void HELP::COMANDO_CBOX_Click(int k) {
  if (CARICAMENTO_IN_CORSO == -1) return;
  IGNORA_CBOX->setChecked(false);
  if (!COMANDO_CBOX[k]->isChecked()) {
    Frame5->hide();
    Label7->hide();
    return;
  }
  if (k <= 6)
    for (int j = 0; j <= 6; ++j)
      if (j != k) COMANDO_CBOX[j]->setChecked(false);
  const bool quantita = k >= 4 && k <= 6;
  Frame5->setVisible(quantita);
  Label7->setVisible(quantita);
  if (quantita) twips::setTop(Label7, twips::top(COMANDO_CBOX[k]));
}

void HELP::Command5_Click() {
  if (!Label7->isHidden() && testoScelto(List1).isEmpty()) {
    dialogs::MsgBox("Selezionare su cosa agisce", dialogs::vbOKOnly);
    return;
  }
  vocabolario::riga(rigaVocabolo_)[8] = "VOCABOLO_EDITATO";
  SALVA_VOCABOLO();
}

void HELP::Command6_Click() {
  if (Text2->text().isEmpty()) {
    dialogs::MsgBox("Inserire un nome ", dialogs::vbOKOnly);
    return;
  }
  RigaVocabolo& v = vocabolario::riga(rigaVocabolo_);
  v[0] = Text2->text();
  v[8] = "VOCABOLO_EDITATO";
  SALVA_VOCABOLO();
}

void HELP::SALVA_VOCABOLO() {
  Frame1->hide();
  Frame3->hide();
  RigaVocabolo& v = vocabolario::riga(rigaVocabolo_);
  for (int c = 1; c <= 6; ++c) v[size_t(c)].clear();
  if (LUOGO_CBOX->isChecked()) v[1] = "luogo";
  if (OGGETTO_CBOX->isChecked()) v[2] = "oggetto";
  if (VARIANTE_CBOX->isChecked()) v[3] = "variante";
  if (IGNORA_CBOX->isChecked()) v[4] = "ignora";
  for (int k = 0; k < 8; ++k) {
    if (!COMANDO_CBOX[k]->isChecked()) continue;
    v[5] = kComandi[k];
    if (k >= 4) v[6] = testoScelto(List1);
  }
  MDIForm1& main = Forms::get<MDIForm1>();
  suProgetto([&main] {
    main.SALVA_VOCABOLI_PERSONALIZZATI();
    main.CARICA_VOCABOLARIO();
  });
  ELENCO_VOCABOLI();
}

void HELP::Command4_Click() {
  const QString parola = vocabolario::riga(rigaVocabolo_)[0];
  MDIForm1& main = Forms::get<MDIForm1>();
  suProgetto([&main, &parola] {
    main.CANCELLA_VOCABOLI_PERSONALIZZATI(parola);
    main.CARICA_VOCABOLARIO();
  });
  ELENCO_VOCABOLI();
  Frame1->hide();
  Frame3->hide();
  Command4->hide();
}

bool HELP::suProgetto(const std::function<void()>& operazione) {
  try {
    operazione();
    return true;
  } catch (const db::Error& e) {
    dialogs::MsgBox(db::userMessage(e, LINGUE::frase(1816),
                                    Forms::get<MDIForm1>().fileProgetto()),
                    dialogs::vbExclamation, "A T T E N Z I O N E");
    return false;
  }
}
