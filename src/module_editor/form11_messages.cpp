// The message-module editor's panel and SMS texts: how a message is stored
// in its point, how a stored panel message is drawn with its display
// escapes in colour, the colour and mode lists, the persistence time and
// the advertising text.
//
// A stored panel message is the persistence time (two digits), the mode
// letter and the text with its escapes: "03B\bCIAO" shows CIAO in red, in
// the direct mode, for 3 seconds. An SMS is the phone number, the
// character 26 and the text. The store keeps 64 characters of either, all
// of them sent to the module, so the message box takes no more than fits
// with the prefix: an escape is two characters in the box as in the store
// (the panel draws it as a colour, but it is sent as it is written).

#include <QTextCharFormat>
#include <QTextCursor>
#include <algorithm>
#include <optional>

#include "kit/events.h"
#include "kit/text_limit.h"
#include "module_editor/form11.h"
#include "records/module_record_columns.h"
#include "shared/variabili_links.h"
#include "shared/variabili_records.h"
#include "shell/funzioni_comuni.h"

using namespace VARIABILI;

namespace {

constexpr uint32_t kWhite = 0xFFFFFF, kRed = 0x0000FF, kYellow = 0x00FFFF;
constexpr QChar kSmsSeparator(26);
// A panel text shorter than this is stored as an empty message.
constexpr int kShortestMessage = 5;
// Before a panel text: the persistence (two digits) and the mode letter.
constexpr int kPanelPrefix = 3;
constexpr int kLongestPersistence = 20;
// The programming run sends a register string in one frame of 32
// characters: the box takes no more than that frame carries.
constexpr int kLongestRegisterString = 32;

struct Modo {
  const char* codice;
  const char* nome;
};
// The display modes, in the order of the mode list.
constexpr Modo TABELLA_MODI[] = {
    {"B", "MODO DIRETTO"}, {"K", "MODO SALITA"}, {"L", "MODO DISCESA"}, {"V", "MODO LAMPEGGIO"}};

struct Colore {
  const char* escape;
  const char* nome;
  std::optional<uint32_t> colore;  // none: the sound, which changes no colour
};
// The escapes of the colour list, in its order, with the colour the text
// after each is drawn in.
const Colore TABELLA_COLORI[] = {
    {"\\b", "ROSSO", 0x0000FF},        {"\\a", "ROSSO TENUE", 0x0000B0}, {"\\h", "VERDE", 0x00FF00},
    {"\\g", "VERDE TENUE", 0x00B000},  {"\\d", "GIALLO", 0x00FFFF},      {"\\f", "ARANCIO", 0x0080FF},
    {"\\e", "ARANCIO TENUE", 0x80C0FF}, {"^s", "SUONO", std::nullopt}};

bool isType(const char* type) { return TIPO_MODULO == QLatin1String(type); }

QTextCharFormat inColour(uint32_t colour) {
  QTextCharFormat f;
  f.setForeground(colors::toQColor(colour));
  return f;
}

// The colour escape (not the sound) that starts at position i of x.
const Colore* escapeAt(const QString& x, qsizetype i) {
  if (i + 1 >= x.size()) return nullptr;
  const QString two = x.mid(i, 2);
  for (const Colore& c : TABELLA_COLORI)
    if (c.colore && two == QLatin1String(c.escape)) return &c;
  return nullptr;
}

// The persistence column of the table by text length; nullopt keeps it.
std::optional<const char*> persistenceFor(qsizetype length) {
  if (length <= 12) return "03";
  if (length == 13) return std::nullopt;
  if (length <= 20) return "04";
  if (length <= 30) return "05";
  if (length <= 40) return "07";
  if (length <= 50) return "11";
  return "15";
}

}  // namespace

void Form11::RIEMPI_TABELLE() {
  riempimento_ = true;
  events::clearItems(Combo4);
  for (const Modo& m : TABELLA_MODI) events::addItem(Combo4, m.nome);
  events::clearItems(Combo3);
  for (const Colore& c : TABELLA_COLORI) events::addItem(Combo3, c.nome);
  Combo4->setCurrentIndex(0);
  Combo3->setCurrentIndex(0);
  riempimento_ = false;
}

int Form11::puntoPubblicita() const { return isType("1E") ? 98 : 255; }

// The longest text of the message box, and of the SMS number, by what the
// store keeps of the point's text: a panel text after its prefix; an SMS
// number and its text share what the separator leaves, so each box takes
// what the other leaves free; a register string what its frame carries.
// The box takes the characters its frame carries: the hex digits of a
// register string, the printable characters of a panel or SMS text. Run at
// the opening and at every change.
void Form11::limitaTesto() {
  using module_record::kLongestPointText;
  text_limit::setForm(RichTextBox1, isType("7C") ? text_limit::Form::Hex : text_limit::Form::Text);
  if (isType("7C")) {
    text_limit::setMaxLength(RichTextBox1, kLongestRegisterString);
  } else if (isType("1E") || isType("2E")) {
    text_limit::setMaxLength(RichTextBox1, kLongestPointText - kPanelPrefix);
  } else if (isType("3E")) {
    const int shared = kLongestPointText - 1;
    const int number = int(Text7->text().size()), text = int(RichTextBox1->toPlainText().size());
    text_limit::setMaxLength(RichTextBox1, std::max(0, shared - number));
    Text7->setMaxLength(std::max(number, shared - text));
  }
}

// ---------------------------------------------------------------- showing

void Form11::MOSTRA_MESSAGGIO(int n) {
  if (isType("7C"))
    MOSTRA_STRINGA_MODBUS(n);
  else if (isType("3E"))
    MOSTRA_SMS(n);
  else
    MOSTRA_MESSAGGIO_PANNELLO(n);
}

// Draws the message whole, without serving events in between: a commit or
// a click can only come once the text on screen is complete.
void Form11::MOSTRA_MESSAGGIO_PANNELLO(int n) {
  QString t = PUNTI_TESTO[size_t(n)];
  if (t.isEmpty() && Check3->isChecked()) t = "02B" + RichTextBox1->toPlainText();
  RichTextBox1->clear();
  const QString mode = t.mid(2, 1);
  const QString x = t.mid(3);
  if (x.size() < 3) {
    // An empty message starts with the red escape.
    AGGIUNGI_TESTO_COLORATO("\\b", kWhite);
    RichTextBox1->setTextColor(colors::toQColor(kRed));
  }
  uint32_t current = kRed;
  for (qsizetype i = 0; i < x.size();) {
    if (const Colore* c = escapeAt(x, i)) {
      AGGIUNGI_TESTO_COLORATO(x.mid(i, 2), kWhite);
      current = *c->colore;
      i += 2;
    } else {
      AGGIUNGI_TESTO_COLORATO(x.mid(i, 1), current);
      i += 1;
    }
  }
  RichTextBox1->setTextColor(colors::toQColor(current));
  for (int r = 0; r < int(std::size(TABELLA_MODI)); ++r)
    if (mode == QLatin1String(TABELLA_MODI[r].codice)) Combo4->setCurrentIndex(r);
  RichTextBox1->setFocus();
}

// The number and the text either side of the separator; a message without
// one leaves the number on screen for the next SMS.
void Form11::MOSTRA_SMS(int n) {
  QString t = PUNTI_TESTO[size_t(n)];
  if (t.isEmpty() && Check3->isChecked()) t = RichTextBox1->toPlainText();
  const qsizetype separator = t.indexOf(kSmsSeparator);
  RichTextBox1->clear();
  RichTextBox1->setTextColor(colors::toQColor(kYellow));
  if (separator >= 0) {
    Text7->setText(t.left(separator));
    AGGIUNGI_TESTO_COLORATO(t.mid(separator + 1), kYellow);
  }
  RichTextBox1->setFocus();
}

// A piece of text in one colour at the caret.
void Form11::AGGIUNGI_TESTO_COLORATO(const QString& p, uint32_t colour) {
  QTextCursor cursor = RichTextBox1->textCursor();
  cursor.insertText(p, inColour(colour));
  RichTextBox1->setTextCursor(cursor);
}

// ---------------------------------------------------------------- storing

void Form11::SALVA_TESTO_MESSAGGIO(int n) {
  if (isType("7C")) {
    SALVA_STRINGA_MODBUS(n);
    return;
  }
  const QString text = RichTextBox1->toPlainText();
  if (isType("3E")) {
    PUNTI_TESTO[size_t(n)] = Text7->text() + kSmsSeparator + text;
    return;
  }
  if (text.size() < kShortestMessage) {
    PUNTI_TESTO[size_t(n)].clear();
    return;
  }
  // Always two digits: the mode letter is read at the third character.
  const QString persistence = QStringLiteral("%1").arg(Text5->text().toInt(), 2, 10, QLatin1Char('0'));
  const int row = Combo4->currentIndex();
  const QString mode = QLatin1String(TABELLA_MODI[row < 0 ? 0 : row].codice);
  PUNTI_TESTO[size_t(n)] = persistence + mode + text;
}

// ---------------------------------------------------------------- editing aids

// Inserts the chosen escape in white (in place of an escape that ends the
// text); what is typed next takes its colour.
void Form11::Combo3_Click() {
  const int r = Combo3->currentIndex();
  if (riempimento_ || r < 0) return;
  const Colore& chosen = TABELLA_COLORI[r];
  const QString text = RichTextBox1->toPlainText();
  const QColor before = RichTextBox1->textColor();
  QTextCursor cursor = RichTextBox1->textCursor();
  const bool replaces = text.size() >= 2 && text[text.size() - 2] == '\\';
  // A full box takes no new escape: half of one would be stored.
  if (!replaces && text_limit::room(RichTextBox1) < 2) {
    if (!isType("7C")) RichTextBox1->setFocus();
    return;
  }
  if (replaces) {
    cursor.setPosition(int(text.size() - 2));
    cursor.setPosition(int(text.size()), QTextCursor::KeepAnchor);
  }
  cursor.insertText(QLatin1String(chosen.escape), inColour(kWhite));
  RichTextBox1->setTextCursor(cursor);
  // The sound changes no colour: the text after it goes on in the colour
  // before it.
  RichTextBox1->setTextColor(chosen.colore ? colors::toQColor(*chosen.colore) : before);
  if (!isType("7C")) RichTextBox1->setFocus();
}

// The persistence follows the length of the text, escapes included.
void Form11::RichTextBox1_Change() {
  limitaTesto();
  if (const auto persistence = persistenceFor(RichTextBox1->toPlainText().size()))
    if (Text5->text() != QLatin1String(*persistence)) Text5->setText(QLatin1String(*persistence));
}

void Form11::Text7_Change() { limitaTesto(); }

void Form11::Text5_Change() {
  if (Text5->text().toInt() > kLongestPersistence) Text5->setText(QString::number(kLongestPersistence));
}

void Form11::Text5_KeyPress(int& keyAscii) { FUNZIONI_COMUNI::FILTRO_NUMERI(keyAscii); }

// The advertising text is edited in place of the message list.
void Form11::Check2_Click() {
  notaModifiche();
  if (Check2->isChecked()) {
    for (QWidget* w : std::initializer_list<QWidget*>{Combo1, Combo4, Text1, Text5, Text6, Label6, Check3, Check4})
      w->hide();
    Check3->setChecked(false);
    Check4->setChecked(false);
    MOSTRA_MESSAGGIO(puntoPubblicita());
    confrontaDaQui();
    return;
  }
  SALVA_TESTO_MESSAGGIO(puntoPubblicita());
  RichTextBox1->clear();
  riempimento_ = true;
  Combo1->setCurrentIndex(0);
  riempimento_ = false;
  Combo1_Click();
  for (QWidget* w : std::initializer_list<QWidget*>{Combo1, Combo4, Text1, Text5, Text6, Check3, Check4, Label6})
    w->show();
  Check3->setChecked(false);
  Check4->setChecked(false);
  confrontaDaQui();
}
