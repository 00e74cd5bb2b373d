// The message-module editor's opening and closing, its message list and
// names, the page bar (save, delete, leave), the replacement of the module
// by another code and the DMX channel names.

#include <QAbstractItemView>

#include "buslink/funzioni_calcolo.h"
#include "kit/dialogs.h"
#include "kit/events.h"
#include "kit/unsaved_edits.h"
#include "link_editor/form9.h"
#include "module_editor/editor_lifecycle.h"
#include "module_editor/form11.h"
#include "module_editor/variabili_moduli.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shared/variabili_elenchi.h"
#include "shared/variabili_links.h"
#include "shared/variabili_pagina.h"
#include "shared/variabili_records.h"
#include "shell/funzioni_comuni.h"
#include "shell/mdiform1.h"
#include "shell/one_transaction.h"
#include "system/values.h"

using namespace VARIABILI;

namespace {

constexpr uint32_t kWhite = 0xFFFFFF, kBlack = 0x000000, kBackground = 0xA0A0A0;
constexpr int kBackspace = 8;
// Codes typed into the replacement box: six code characters and two check
// characters.
constexpr int kCodeLength = 8;
// The last DMX channel offered; 254 and 255 keep their default names.
constexpr int kLastChannel = 253;

bool isType(const char* type) { return TIPO_MODULO == QLatin1String(type); }

QString pointKind() {
  if (isType("3E")) return QStringLiteral("SMS");
  if (isType("04")) return QStringLiteral("DMX");
  if (isType("7C")) return QStringLiteral("MODBUS");
  return QStringLiteral("OUT_SERIALE");
}

void setShown(std::initializer_list<QWidget*> controls, bool shown) {
  for (QWidget* c : controls) c->setVisible(shown);
}

}  // namespace

// ---------------------------------------------------------------- opening

void Form11::Form_Load() {
  editor_lifecycle::opened();
  setWidth(22900);
  setHeight(12000);
  setLeft(FINESTRA_LEFT);
  setTop(FINESTRA_TOP);
  Label16->setText(CODICE_MODULO + FUNZIONI_CALCOLO::CODICE_CONTROLLO_MODULO(CODICE_MODULO));
  Forms::get<MDIForm1>().LEGGI_MODULO(CODICE_MODULO);
  FUNZIONI_COMUNI::POSIZIONA_SFONDO(*this);
  if (STATO_MODULO != "MODULO_ESISTENTE") PREPARA_OUT_232();
  Text4->setText(MODULO_NOME);
  editor_lifecycle::namedAfter(*this, CODICE_MODULO, MODULO_NOME);
  IMPOSTA_TIPO();
  limitaTesto();
  // What the first activation fills is filled here, once: an activation
  // later (back from another program, or from a message box) must not
  // throw away a message that is still being typed.
  IMPOSTA_FINESTRA();
  if (SCALA_ATTIVA == -1) FUNZIONI_COMUNI::RIDIMENSIONA_FORM(*this);
  if (isType("04")) {
    CARICA_CANALI_DMX();
  } else {
    RIEMPI_TABELLE();
    AGGIORNA_COMBO();
  }
  guardaModifiche();
}

void Form11::Form_Activate() {
  setLeft(FINESTRA_LEFT);
  setTop(FINESTRA_TOP);
  FASE_CARICA_INGRESSI.clear();
}

void Form11::Form_Unload(int&) {
  EDITOR_MODULO_APERTO = 0;
  // Closed by its close box rather than by the page bar: the links window
  // comes back all the same, and a waiting opener is released.
  if (!chiusa_) {
    FUNZIONI_COMUNI::TORNA_AI_COLLEGAMENTI();
    ATTESA_EDITOR_MODULO = "NO";
  }
}

// ---------------------------------------------------------------- unsaved edits

// The close box asks before it throws away what the save would store: the
// module name, the message on screen, and what was committed to the module
// record since the opening. The lists that choose what is shown, the
// editing aids and the Modbus fields (the string is what is kept) keep
// nothing, and neither does the replacement code, which acts at once.
void Form11::guardaModifiche() {
  for (QWidget* w : std::initializer_list<QWidget*>{Combo1, Combo2, Combo3, Check2, Check3, Check4, Text3, Text8})
    unsaved_edits::notKept(w);
  for (auto [i, field] : Text9) unsaved_edits::notKept(field);
  for (auto [i, zone] : Option1) unsaved_edits::notKept(zone);
  modificato_ = false;  // what the opening showed is what the project holds
  unsaved_edits::keptBy(this, [this] { return modificato_; });
  unsaved_edits::kept(this);
}

// Before the controls show another message or channel, or commit the one
// on screen: an edit on them so far stays unsaved until the save.
void Form11::notaModifiche() {
  if (unsaved_edits::changed(this)) modificato_ = true;
}

// The controls show what the module record holds: they are compared with
// this from here.
void Form11::confrontaDaQui() { unsaved_edits::kept(this); }

// The point table of a module that is not in the project yet.
void Form11::PREPARA_OUT_232() {
  NUM_PUNTI_MODULO = isType("1E") ? 99 : 255;
  FUNZIONI_COMUNI::DIMENSIONA_PUNTI(255);
  const QString kind = pointKind();
  for (int i = 1; i <= NUM_PUNTI_MODULO; ++i) {
    const size_t p = size_t(i);
    PUNTI_CODICE[p] = CODICE_MODULO;
    PUNTI_CAMPO[p] = QString::number(i);
    PUNTI_NUMERO_FILO[p] = QString::number(i);
    PUNTI_TIPOLOGIA[p] = kind;
    // A DMX channel is named after its number until the user names it.
    PUNTI_NICK[p] = isType("04") ? " " + QString::number(i) : QString();
  }
  MODULO_NOME.clear();
  // The reading of a module that is not in the project leaves the settings
  // of the module read before; a new message module has none of its own.
  for (QString& s : MODULO_SET) s.clear();
  for (QString* s : {&MODULO_MODO1, &MODULO_MODO2, &MODULO_SIC, &MODULO_MODO4, &MODULO_MODO5}) s->clear();
}

// Which controls the module type shows.
void Form11::IMPOSTA_TIPO() {
  // Only a module that is in the project can be given another code.
  Command2->setVisible(STATO_MODULO == "MODULO_ESISTENTE");
  if (isType("04")) {
    Frame3->show();
    setShown({Frame1, Frame5, Check1}, false);
    return;
  }
  Check1->setChecked(MODULO_MODO1 == "V");
  if (isType("1E") || isType("2E")) {
    setShown({Check1, Check2, Combo3, Combo4, Text5, Text6}, true);
    setShown({Text7, Label1}, false);
  } else if (isType("3E")) {
    setShown({Check1, Check2, Combo3, Combo4, Text5, Text6}, false);
    setShown({Text7, Label1}, true);
  } else if (isType("7C")) {
    setShown({Check1, Check2, Check3, Check4, Combo3, Combo4, Text5, Text6, Text7, Label1, Frame3}, false);
    Label3->setText("STRINGA MOD-BUS");
    Label6->setText("NOME DELLA FUNZIONE");
    Command3->show();
    twips::setTop(Frame2, 7488);
    Frame2->show();
    // The hex mirrors of the design texts.
    for (auto [i, field] : Text9) Text9_Change(i);
    Option1[0]->setChecked(true);
  }
}

void Form11::IMPOSTA_FINESTRA() {
  Frame5->hide();
  twips::setTop(Frame5, 1600);
  twips::setLeft(Frame5, 4900);
  Label2->setText(MSG[54]);
  Label12->setText(MSG[44]);
  Label8->setText(MSG[157]);
  Command2->setText(MSG[56]);
  colors::setBackColor(Frame1, kBackground);
}

// ---------------------------------------------------------------- message list

// The highest message number the window offers: the others hold the
// advertising text or are not written by the save.
int Form11::ultimoNumeroOfferto() const { return isType("1E") ? 97 : 253; }

// Rows 1 to the last named message; a message without a name in between is
// listed as free, so that row r is always message r + 1.
void Form11::AGGIORNA_COMBO() {
  riempimento_ = true;
  events::clearItems(Combo1);
  Text1->clear();
  RichTextBox1->clear();
  ULTIMO_MESSAGGIO = 0;
  for (int i = 1; i <= ultimoNumeroOfferto(); ++i)
    if (!PUNTI_NICK[size_t(i)].isEmpty()) ULTIMO_MESSAGGIO = i;
  for (int i = 1; i <= ULTIMO_MESSAGGIO; ++i)
    events::addItem(Combo1, (PUNTI_NICK[size_t(i)].isEmpty() ? QString::fromUtf8("Libero ")
                                                              : QString::fromUtf8("Messaggio n°  ")) +
                                QString::number(i));
  if (ULTIMO_MESSAGGIO == 0) events::addItem(Combo1, QString::fromUtf8("Messaggio n°  1"));
  riempimento_ = false;
  Combo1->setCurrentIndex(0);
}

void Form11::Combo1_Click() {
  if (riempimento_ || Combo1->currentIndex() < 0) return;
  notaModifiche();
  if (isType("3E") || isType("7C")) RichTextBox1->clear();
  const int q = Combo1->currentIndex() + 1;
  MESSAGGIO_CORRENTE = q;
  const QString& name = PUNTI_NICK[size_t(q)];
  if (!name.isEmpty()) {
    Text1->setText(name);
  } else {
    // The previous name less its number, numbered anew when asked.
    const int k = int(QString::number(q).size()) + 1;
    const QString previous = Text1->text();
    if (previous.size() < k) {
      Text1->setText(QString::fromUtf8("Messaggio n° ") + QString::number(q));
    } else {
      PREFISSO_NOME = previous.left(previous.size() - k);
      Text1->setText(Check4->isChecked() ? PREFISSO_NOME + " " + QString::number(q)
                                         : QString::fromUtf8("Messaggio n° ") + QString::number(q));
    }
  }
  MOSTRA_MESSAGGIO(q);
  confrontaDaQui();
}

// Opening the list commits the message on screen and offers one more
// message when every listed one has a text.
void Form11::Combo1_DropDown() {
  Timer1->setEnabled(true);
  MEMORIZZA_MESSAGGIO();
  // The list opens without a selection: closed without a choice, it shows
  // message 1 again (Timer1).
  riempimento_ = true;
  Combo1->setCurrentIndex(-1);
  riempimento_ = false;
  const int n = Combo1->count();
  if (n + 1 > ultimoNumeroOfferto()) return;
  for (int i = 1; i <= n; ++i)
    if (PUNTI_TESTO[size_t(i)].isEmpty()) return;
  events::addItem(Combo1, QString::fromUtf8("Disponibile n° ") + QString::number(n + 1));
}

// The list closed without a choice: message 1 is shown again.
void Form11::Timer1_Timer() {
  if (Combo1->view()->isVisible()) return;
  if (Combo1->currentIndex() < 0) Combo1->setCurrentIndex(0);
  Timer1->setEnabled(false);
}

void Form11::MEMORIZZA_MESSAGGIO() {
  if (Combo1->currentIndex() < 0) return;
  notaModifiche();
  RIGA_CORRENTE = Combo1->currentIndex();
  MESSAGGIO_CORRENTE = RIGA_CORRENTE + 1;
  AGGIORNA_VOCE_ELENCO();
  SALVA_NOME_MESSAGGIO(MESSAGGIO_CORRENTE);
  SALVA_TESTO_MESSAGGIO(MESSAGGIO_CORRENTE);
  confrontaDaQui();
}

// The committed row says whether the message holds a text. The row stays
// selected, so that a later commit of the same message (a second Modbus
// string, a save after a refused one) still finds it.
void Form11::AGGIORNA_VOCE_ELENCO() {
  const QString n = QString::number(MESSAGGIO_CORRENTE);
  const bool hasText = RichTextBox1->toPlainText().size() >= 3;
  Combo1->setItemText(RIGA_CORRENTE, hasText ? QString::fromUtf8("Messaggio n° ") + n
                                             : QString::fromUtf8("Disponibile n° ") + n);
}

void Form11::SALVA_NOME_MESSAGGIO(int n) {
  if (isType("7C") && !PRESET_MODBUS.isEmpty()) NOME_FUNZIONE_MODBUS();
  if (RichTextBox1->toPlainText().size() >= 3)
    PUNTI_NICK[size_t(n)] = Text1->text().trimmed();
  else
    Text1->clear();
}

// ---------------------------------------------------------------- page bar

void Form11::SALVA_MODULO_MESSAGGI() {
  if (Check2->isChecked())
    Check2->setChecked(false);  // stores the advertising text
  else
    MEMORIZZA_MESSAGGIO();
  if (Text4->text().isEmpty()) {
    dialogs::MsgBox(MSG[314], dialogs::vbOKOnly, MSG[49]);
    PROSEGUI = "NO";
    return;
  }
  PROSEGUI = "SI";
  for (int i = 0; i <= 4; ++i) {
    LOGICA_GRUPPI[size_t(i)].clear();
    LOGICA_AZIONE[size_t(i)].clear();
    LOGICA_NOME[size_t(i)].clear();
  }
  MODULO_MODO1 = Check1->isChecked() ? QStringLiteral("V") : QString();
  MODULO_NOME = Text4->text();
  if (STATO_MODULO == "MODULO_ESISTENTE" || STATO_MODULO == "NUOVO_MODULO")
    Forms::get<MDIForm1>().AGGIUNGI_MODIFICA_MODULO(CODICE_MODULO, "");
}

void Form11::ELIMINA_MODULO_MESSAGGI() {
  Frame5->hide();
  if (dialogs::MsgBox(MSG[91], dialogs::vbYesNo, MSG[55]) != dialogs::vbYes) {
    PROSEGUI = "NO";
    return;
  }
  const bool deleted = shell::inOneTransaction(LINGUE::frase(1801), [](MDIForm1& main) {
    main.CANCELLA_MODULO();
    main.ELIMINA_COLLEGAMENTI_DEL_MODULO(CODICE_MODULO);
  });
  if (!deleted) PROSEGUI = "NO";
}

void Form11::Image1_Click(int Index) {
  PROSEGUI = "SI";
  if (Index == 1 && STATO_MODULO == "NUOVO_MODULO") return;
  switch (Index) {
    case 0:
      SALVA_MODULO_MESSAGGI();
      if (PROSEGUI != "NO") editor_lifecycle::stored();
      break;
    case 1:
      ELIMINA_MODULO_MESSAGGI();
      break;
    case 2:
      if (!unsaved_edits::leaveWithoutSaving()) return;
      break;
    default:
      break;  // a replacement closes through here
  }
  if (PROSEGUI == "NO") return;
  chiudi();
}

// Back to the links window; the next opening makes a new window.
void Form11::chiudi() {
  FUNZIONI_COMUNI::TORNA_AI_COLLEGAMENTI();
  ATTESA_EDITOR_MODULO = "NO";
  if (LINK_EDITOR_APERTO == "SI") {
    Form9& links = Forms::get<Form9>();
    links.List1->setCurrentRow(-1);
    links.List1->clearSelection();
    links.List1->hide();
    links.List2->hide();
  }
  chiusa_ = true;
  unsaved_edits::forget(this);  // stored, deleted, or left after the question
  Unload();
}

// ---------------------------------------------------------------- replacement

void Form11::Command2_Click() {
  Frame5->show();
  Text3->setFocus();
}

void Form11::Command5_Click() {
  Text3->clear();
  Frame5->hide();
}

void Form11::Text3_Change() {
  const QString typed = Text3->text();
  if (typed.size() < kCodeLength) return;
  NUOVO_CODICE_MODULO = typed.left(6);
  if (values::Mid(NUOVO_CODICE_MODULO, 5, 2) != values::Mid(CODICE_MODULO, 5, 2)) {
    dialogs::MsgBox(MSG[40], dialogs::vbOKOnly, "");
    return;
  }
  if (MODO_SERVICE != "SI" &&
      values::Mid(typed, 7, 2) != FUNZIONI_CALCOLO::CODICE_CONTROLLO_MODULO(NUOVO_CODICE_MODULO).toUpper()) {
    dialogs::MsgBox(MSG[50], dialogs::vbOKOnly, MSG[49]);
    Text3->clear();
    return;
  }
  // The check reads the other code into the module state; this module's
  // own state is kept for a save after a refused replacement.
  const QString state = STATO_MODULO;
  const int points = NUM_PUNTI_MODULO;
  MDIForm1& main = Forms::get<MDIForm1>();
  main.CONTROLLA_MODULO(NUOVO_CODICE_MODULO);
  const bool free = STATO_MODULO == "NUOVO_MODULO";
  STATO_MODULO = state;
  NUM_PUNTI_MODULO = points;
  if (!free) {
    dialogs::MsgBox(MSG[41], dialogs::vbOKOnly, "");
    return;
  }
  if (!editor_lifecycle::replaceModule()) return;
  for (int i = 1; i <= NUM_PUNTI_MODULO; ++i) PUNTI_CODICE[size_t(i)] = NUOVO_CODICE_MODULO;
  Frame5->hide();
  dialogs::MsgBox(MSG[42], dialogs::vbOKOnly, "");
  Image1_Click(10);
}

// Hex digits only, eight at most; Backspace always, so that a refused code
// can be corrected.
void Form11::Text3_KeyPress(int& keyAscii) {
  if (keyAscii == kBackspace) return;
  if (Text3->text().size() >= kCodeLength) {
    keyAscii = 0;
    return;
  }
  FUNZIONI_COMUNI::FILTRO_HEX_CANC(keyAscii);
}

// ---------------------------------------------------------------- names

void Form11::Text4_KeyPress(int& keyAscii) {
  static const QString kAllowed =
      QStringLiteral("0123456789ABCDEFGHILMNOPQRSTUVWZXYKJabcdefghilmnopqrstuvwzxykj.,-_/ ");
  if (keyAscii == kBackspace) return;
  if (keyAscii <= 0 || keyAscii > 127 || !kAllowed.contains(QChar(keyAscii))) keyAscii = 0;
}

void Form11::Text1_Change() {
  const QString text = Text1->text();
  qsizetype blanks = 0;
  while (blanks < text.size() && text[blanks] == ' ') ++blanks;
  if (blanks > 0) Text1->setText(text.mid(blanks));
  colors::setForeColor(Text1, kBlack);
}

void Form11::Text1_KeyPress(int& keyAscii) {
  FUNZIONI_COMUNI::FILTRO_NOME(keyAscii);
  colors::setBackColor(Text1, kWhite);
}

// ---------------------------------------------------------------- DMX channels

void Form11::CARICA_CANALI_DMX() {
  events::clearItems(Combo2);
  for (int i = 1; i <= kLastChannel; ++i)
    events::addItem(Combo2, PUNTI_NUMERO_FILO[size_t(i)] + "   " + PUNTI_NICK[size_t(i)], i);
}

void Form11::Combo2_Click() {
  if (Combo2->isHidden() || Combo2->currentIndex() < 0) return;
  notaModifiche();
  const qlonglong channel = events::itemData(Combo2, Combo2->currentIndex());
  Text8->setText(QString::number(channel));
  Text2->setText(PUNTI_NICK[size_t(channel)]);
  setShown({Text2, Text8, Command1}, true);
  Combo2->hide();
  Text2->setFocus();
  confrontaDaQui();
}

// The name goes into the module record; the page-bar save stores it.
void Form11::Command1_Click() {
  notaModifiche();
  const int row = Combo2->currentIndex();
  if (row >= 0) PUNTI_NICK[size_t(row + 1)] = Text2->text().trimmed();
  Combo2->hide();
  CARICA_CANALI_DMX();
  setShown({Text2, Text8, Command1}, false);
  // Selected while hidden, so that the edit boxes do not open again.
  Combo2->setCurrentIndex(row);
  Combo2->show();
  confrontaDaQui();
}

void Form11::Text2_KeyPress(int& keyAscii) { FUNZIONI_COMUNI::FILTRO_NOME(keyAscii); }
