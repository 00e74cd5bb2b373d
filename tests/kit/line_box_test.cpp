// The kit's one-line box takes by every road that is not typing (the paste
// keys, the context menu's Paste, a drop) only what typing takes: the
// characters its typing filter lets through, as the filter changes them,
// or, without a filter, the printable characters of the code page; a text
// with one character refused is refused whole. A box with a form of its
// own is judged by the form, whatever its filter does with what the box
// holds.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <functional>

#include "kit/control_array.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/paste_guard.h"
#include "kit/text_limit.h"
#include "kit/waits.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shell/funzioni_comuni.h"

namespace {

using Road = std::function<void(LineBox&, const QString&)>;

// The installer pastes into a box on the screen.
void byKeys(LineBox& box, const QString& text) {
  box.show();
  QGuiApplication::clipboard()->setText(text);
  box.selectAll();
  QTest::keySequence(&box, QKeySequence::Paste);
}

// The context menu opened on the box, its Paste chosen.
void byMenu(LineBox& box, const QString& text) {
  box.show();
  QGuiApplication::clipboard()->setText(text);
  box.selectAll();
  QContextMenuEvent open(QContextMenuEvent::Mouse, QPoint(2, 2), box.mapToGlobal(QPoint(2, 2)));
  QApplication::sendEvent(&box, &open);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  // The entry that pastes: "Paste" with the paste key beside it.
  const QString key = QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
  QAction* paste = nullptr;
  for (QAction* entry : menu->actions())
    if (entry->text().endsWith("\t" + key)) paste = entry;
  ASSERT_NE(paste, nullptr);
  paste->trigger();
  menu->close();
}

// Dropped into the box (dragged from another program).
void byDrop(LineBox& box, const QString& text) {
  QMimeData data;
  data.setText(text);
  QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&box, &enter);
  if (!enter.isAccepted()) return;
  QDropEvent drop(QPointF(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&box, &drop);
}

const std::pair<const char*, Road> kRoads[] = {{"keys", byKeys}, {"menu", byMenu}, {"drop", byDrop}};

}  // namespace

TEST(LineBox, EveryRoadTakesWhatTheTypingFilterTakesOrNothing) {
  struct Case {
    QString pasted;
    QString held;  // what the box holds after: the text before when refused
  };
  const Case cases[] = {
      {"bab", "bAb"},                             // changed as typing changes it
      {"bxb", ""},                                // one character dropped: refused whole
      {QString("a") + QChar(0) + "b", ""},        // control characters never
      {"a\tb", ""},
      {"a\r\nb", ""},
      {QString::fromUtf8("\xE2\x86\x92"), ""},    // past the code page
      {QString::fromUtf8("Caff\xC3\xA8"), QString::fromUtf8("CAff\xC3\xA8")},
  };
  for (const auto& [road, paste] : kRoads) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(road) + " " + c.pasted.toStdString());
      LineBox box;
      events::onKeyPress(&box, [](int& k) {
        if (k == 'x') k = 0;
        if (k == 'a') k = 'A';
      });
      paste(box, c.pasted);
      EXPECT_EQ(box.text(), c.held);
    }
  }
}

// Without a filter: the printable characters of the code page; the longest
// text holds as for typing.
TEST(LineBox, WithoutAFilterTheCodePageAndTheLength) {
  for (const auto& [road, paste] : kRoads) {
    SCOPED_TRACE(road);
    LineBox box;
    box.setMaxLength(5);
    paste(box, QString::fromUtf8("Caff\xC3\xA8 latte"));
    EXPECT_EQ(box.text(), QString::fromUtf8("Caff\xC3\xA8"));
    box.clear();
    paste(box, QString("1") + QChar(27) + "2");
    EXPECT_EQ(box.text(), "");
  }
}

// A filter that looks at what the box holds (a full code takes no more
// keys, a prompt cleared at the first key) meets a whole pasted code: the
// box's form judges it, the filter is not asked.
TEST(LineBox, AFormOfItsOwnJudgesInPlaceOfTheFilter) {
  LineBox box;
  box.setMaxLength(6);
  int asked = 0;
  events::onKeyPress(&box, [&box, &asked](int& k) {
    ++asked;
    if (box.text().size() >= 6) k = 0;
  });
  text_limit::setForm(&box, text_limit::Form::Hex);
  box.setText("00501E");
  byKeys(box, "0a207b");
  EXPECT_EQ(box.text(), "0A207B");
  byKeys(box, "0a-07b");
  EXPECT_EQ(box.text(), "0A207B");
  EXPECT_EQ(asked, 0);
}

// Elements loaded at run time take the rules of their own filter.
TEST(LineBox, LoadedElementsTakeTheirOwnFilter) {
  QWidget window;
  ControlArray<QLineEdit> boxes{"Text1"};
  boxes.add(0, makeControl<LineBox>(&window, "Text1_0"));
  events::onKeyPress(boxes, [](int i, int& k) {
    if (i == 1 && (k < '0' || k > '9')) k = 0;
  });
  boxes.Load(1);
  window.show();
  auto* loaded = qobject_cast<LineBox*>(boxes[1]);
  ASSERT_NE(loaded, nullptr);
  byKeys(*loaded, "12");
  EXPECT_EQ(loaded->text(), "12");
  byKeys(*loaded, "1a");
  EXPECT_EQ(loaded->text(), "12");
}

namespace {

// The tip shown at a refusal: its text, or nothing.
QString tip() {
  const QLabel* shown = LineBox::shownTip();
  return shown ? shown->text() : QString();
}

}  // namespace

// The tip is the program's own text: in the language the installer chose,
// the sentence of each form and those the kit composes of a typing filter's
// characters, and the Italian text where the table holds none.
TEST(LineBox, TheTipSpeaksTheProgramsLanguage) {
  using text_limit::Form;
  const auto form = [](Form f, int longest = -1) {
    return [f, longest](LineBox& box) {
      if (longest > 0) box.setMaxLength(longest);
      text_limit::setForm(&box, f);
    };
  };
  const auto filter = [](void (*typing)(int&)) {
    return [typing](LineBox& box) { events::onKeyPress(&box, [typing](int& k) { typing(k); }); };
  };
  const auto digitsAndDash = [](int& k) {
    if (!(k == '-' || (k >= '0' && k <= '9'))) k = 0;
  };
  const auto none = [] {};
  const auto frenchWithoutPort = [] {
    LINGUE::ITALIANO();
    LINGUE::FRANCESE();
    // A French file without the port's sentence (the table is the one the
    // program reads; each test runs in a process of its own).
    const_cast<std::map<int, QString>&>(LINGUE::sentences("fra")).erase(1607);
  };
  struct Case {
    const char* language;
    std::function<void()> load;
    std::function<void(LineBox&)> make;
    QString before;
    QString pasted;  // at the end of the box's text
    QString tip;
  };
  const std::vector<Case> cases = {
      {"fra", LINGUE::FRANCESE, form(Form::Port), "", "80 80",
       QString::fromUtf8("Texte refusé.\nIci, on ne saisit qu'un port : un nombre de 1 à 65535.")},
      {"fra", LINGUE::FRANCESE, form(Form::Hex), "", "00501G",
       QString::fromUtf8("Texte refusé.\nIci, on ne saisit qu'un code hexadécimal : chiffres 0-9 et lettres A-F.")},
      {"fra", LINGUE::FRANCESE, filter(FUNZIONI_COMUNI::FILTRO_NOME), "Sala", "'1",
       QString::fromUtf8("Texte refusé.\nIci, on ne saisit que des lettres sans accents, des chiffres, des espaces "
                         "et les signes : , - . / _ \u00B0")},
      {"fra", LINGUE::FRANCESE, filter(digitsAndDash), "", "12a",
       QString::fromUtf8("Texte refusé.\nIci, on ne saisit que des chiffres et le signe : -")},
      {"fra", LINGUE::FRANCESE, form(Form::Digits, 4), "1234", "5",
       QString::fromUtf8("Texte refusé.\nLe champ est déjà plein.")},
      {"ted", LINGUE::TEDESCO, form(Form::Address), "192.168.1.", "300",
       QString::fromUtf8("Text nicht angenommen.\nHier nur eine IPv4-Adresse eingeben: vier Zahlen von 0 bis 255, "
                         "durch Punkte getrennt.")},
      {"ted", LINGUE::TEDESCO, form(Form::Phone), "+39", "333x",
       QString::fromUtf8("Text nicht angenommen.\nHier nur eine Telefonnummer eingeben: höchstens 15 Ziffern, das + "
                         "nur am Anfang.")},
      {"ted", LINGUE::TEDESCO, form(Form::Byte, 3), "25", "6",
       QString::fromUtf8("Text nicht angenommen.\nHier nur eine Zahl von 0 bis 255 eingeben.")},
      {"ted", LINGUE::TEDESCO, filter(FUNZIONI_COMUNI::FILTRO_NOME), "Sala", "%",
       QString::fromUtf8("Text nicht angenommen.\nErlaubt sind hier nur Buchstaben ohne Akzent oder Umlaut, Ziffern, "
                         "Leerzeichen und die Zeichen: , - . / _ \u00B0")},
      {"ted", LINGUE::TEDESCO, filter(FUNZIONI_COMUNI::FILTRO_NUMERI), "", "4 5",
       QString::fromUtf8("Text nicht angenommen.\nHier nur Ziffern (0-9) eingeben.")},
      {"ted", LINGUE::TEDESCO, form(Form::Text), "", "Cena\nsera",
       QString::fromUtf8("Text nicht angenommen.\nHier nur Text in einer Zeile eingeben: Buchstaben (auch mit Akzent "
                         "oder Umlaut), Ziffern, Leerzeichen und gängige Zeichen, ohne Zeilenumbruch, Tabulator oder "
                         "Sonderzeichen.")},
      {"spa", LINGUE::SPAGNOLO, form(Form::TwoBytes), "6553", "6",
       QString::fromUtf8("Texto no aceptado.\nAquí solo se introduce un número de 0 a 65535.")},
      {"ita after fra", [] { LINGUE::FRANCESE(); LINGUE::ITALIANO(); }, form(Form::Port), "", "0",
       "Testo non accettato.\nQui si inserisce solo una porta: un numero da 1 a 65535."},
      // No language loaded yet: the Italian texts.
      {"none", none, form(Form::Port), "", "0",
       "Testo non accettato.\nQui si inserisce solo una porta: un numero da 1 a 65535."},
      {"none", none, filter(digitsAndDash), "", "1.2",
       "Testo non accettato.\nQui si inseriscono solo cifre e il segno: -"},
      // A sentence the French file does not hold: in Italian, the rest in French.
      {"fra without the port", frenchWithoutPort, form(Form::Port), "", "0",
       QString::fromUtf8("Texte refusé.\nQui si inserisce solo una porta: un numero da 1 a 65535.")},
      {"fra without the port", frenchWithoutPort, form(Form::Byte), "", "256",
       QString::fromUtf8("Texte refusé.\nIci, on ne saisit qu'un nombre de 0 à 255.")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.language) + ": " + c.pasted.toStdString());
    VARIABILI::MSG = {};
    VARIABILI::LINGUA.clear();
    c.load();
    LineBox box;
    c.make(box);
    box.setText(c.before);
    box.end(false);
    box.show();
    QGuiApplication::clipboard()->setText(c.pasted);
    QTest::keySequence(&box, QKeySequence::Paste);
    EXPECT_EQ(box.text(), c.before);
    EXPECT_EQ(tip(), c.tip);
    LineBox::hideTip();
  }
}

// A box the installer cannot see takes no paste and shows no tip: one its
// window keeps above its top edge to hold the focus unseen, one its frame
// cuts off whole, one under a solid panel; one-line and multi-line alike. Moved into sight, the same
// boxes take the paste, and a text of two lines is refused at the one-line
// box with the tip under it.
TEST(LineBox, ABoxOutOfSightTakesNoPasteAndShowsNoTip) {
  QWidget window;
  window.resize(400, 300);
  auto* frame = new QWidget(&window);
  frame->setGeometry(10, 10, 300, 200);
  struct Box {
    const char* name;
    QWidget* box;
    QRect unseen, seen;  // in its parent
    std::function<QString()> text;
  };
  auto* line = new LineBox(&window);
  auto* cut = new LineBox(frame);
  auto* rich = new MultiLineBox(&window);
  auto* plain = new PlainMultiLineBox(&window);
  auto* covered = new LineBox(&window);
  auto* panel = new QWidget(&window);  // a solid panel over the box
  panel->setAutoFillBackground(true);
  panel->setGeometry(10, 230, 130, 40);
  const Box boxes[] = {
      {"above the window", line, {0, -40, 100, 24}, {320, 10, 70, 24}, [line] { return line->text(); }},
      {"past its frame's edge", cut, {305, 10, 100, 24}, {10, 150, 100, 24}, [cut] { return cut->text(); }},
      {"rich text above the window", rich, {0, -90, 100, 60}, {320, 100, 70, 60},
       [rich] { return rich->toPlainText(); }},
      {"plain text past the window's edge", plain, {410, 0, 100, 60}, {320, 200, 70, 60},
       [plain] { return plain->toPlainText(); }},
      {"under a solid panel", covered, {20, 238, 100, 24}, {150, 238, 100, 24}, [covered] { return covered->text(); }},
  };
  for (const Box& b : boxes) b.box->setGeometry(b.unseen);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const auto paste = [](QWidget* box, const QString& text) {
    box->setFocus();
    QGuiApplication::clipboard()->setText(text);
    QTest::keySequence(box, QKeySequence::Paste);
  };
  for (const Box& b : boxes) {
    SCOPED_TRACE(b.name);
    paste(b.box, "Sala");
    EXPECT_EQ(b.text(), "");
    paste(b.box, "Sala\nCucina");
    EXPECT_EQ(b.text(), "");
    EXPECT_EQ(LineBox::shownTip(), nullptr);

    b.box->setGeometry(b.seen);
    paste(b.box, "Sala");
    EXPECT_EQ(b.text(), "Sala");
  }
  paste(line, "Sala\nCucina");
  EXPECT_EQ(line->text(), "Sala");
  const QLabel* tip = LineBox::shownTip();
  ASSERT_NE(tip, nullptr);
  const int under = tip->geometry().top() - line->mapToGlobal(QPoint(0, line->height())).y();
  EXPECT_GE(under, 0);
  EXPECT_LE(under, 4) << "just under the box";
  LineBox::hideTip();
}

// The tip is a sign at the box, not a window: the box keeps the focus, and
// typing goes on in it; the tip goes at the next key or click anywhere in
// the program, when the box's window is left, and after six seconds.
TEST(LineBox, TheTipGoesAtTheNextKeyOrClickOrWhenTheWindowIsLeft) {
  QWidget window;
  auto* name = new LineBox(&window);
  auto* number = new LineBox(&window);
  number->move(0, 40);
  text_limit::setForm(name, text_limit::Form::Digits);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const auto refuse = [&] {
    name->setFocus();
    QGuiApplication::clipboard()->setText("x");
    QTest::keySequence(name, QKeySequence::Paste);
    EXPECT_NE(LineBox::shownTip(), nullptr);
  };
  const std::pair<const char*, std::function<void()>> nextSteps[] = {
      {"a key in the box", [&] { QTest::keyClick(name, Qt::Key_1); }},
      {"a click on the next box", [&] { QTest::mouseClick(number, Qt::LeftButton); }},
      {"a click in the window", [&] { QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(5, 90)); }},
      {"the window moved", [&] { window.move(window.pos() + QPoint(10, 10)); }},
      {"the window hidden", [&] { window.hide(); }},
  };
  for (const auto& [step, next] : nextSteps) {
    SCOPED_TRACE(step);
    window.show();
    refuse();
    EXPECT_TRUE(name->hasFocus() || !window.isActiveWindow()) << "the tip takes no focus";
    next();
    waits::serveEventsFor(50);
    EXPECT_EQ(LineBox::shownTip(), nullptr);
  }
  // Untouched, it stays six seconds: measured from before the refusal, a
  // busy machine only makes the measure longer.
  window.show();
  QElapsedTimer since;
  since.start();
  refuse();
  ASSERT_NE(LineBox::shownTip(), nullptr);
  ASSERT_TRUE(waits::serveEventsUntil([] { return LineBox::shownTip() == nullptr; }, 60000)) << "the tip stays";
  EXPECT_GE(since.elapsed(), 5500);
}
