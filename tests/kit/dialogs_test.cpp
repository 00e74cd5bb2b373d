// The message and input boxes as the program shows them (not scripted):
// each is wide enough for the window manager to show its title whole, however
// short its prompt.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTextLayout>
#include <algorithm>
#include <functional>

#include "fixtures/fit.h"
#include "fixtures/open_box.h"
#include "kit/dialogs.h"

TEST(Dialogs, EveryBoxShowsItsTitleWhole) {
  struct Case {
    const char* what;
    std::function<void()> open;
    QString title;
  };
  const QString longTitle = QStringLiteral("Il file dei codici IR non è utilizzabile");
  const std::vector<Case> cases = {
      {"a short message, the program's title", [] { dialogs::MsgBox("Need Data File ", dialogs::vbOKOnly); },
       dialogs::defaultTitle()},
      {"a short message, a long title", [&] { dialogs::MsgBox("OK?", dialogs::vbOKOnly, longTitle); }, longTitle},
      {"a short question", [] { dialogs::MsgBox("?", dialogs::vbYesNo + dialogs::vbQuestion); },
       dialogs::defaultTitle()},
      {"an input box with a long title", [&] { dialogs::InputBox("Nome", longTitle); }, longTitle},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_TRUE(fixtures::whileBoxOpen(c.open, [&c](QWidget* box) {
      EXPECT_EQ(box->windowTitle(), c.title);
      EXPECT_EQ(fit::missingTitle(box), 0) << box->width();
    }));
  }
}

// A title bar has one line: a title's line break shows as one blank, in
// every kind of box, while the script's record keeps the title as given.
TEST(Dialogs, ATitlesLineBreakShowsAsOneBlank) {
  struct Case {
    const char* what;
    QString title;
    QString shown;
  };
  const std::vector<Case> cases = {
      {"CR LF", "Esiste già\r\nAggiornare?", "Esiste già Aggiornare?"},
      {"LF", "Esiste già\nAggiornare?", "Esiste già Aggiornare?"},
      {"CR", "Esiste già\rAggiornare?", "Esiste già Aggiornare?"},
      {"two in a row", "Uno\r\n\r\nDue", "Uno  Due"},
      {"none", "Esiste già", "Esiste già"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<std::pair<const char*, std::function<void()>>> boxes = {
        {"message", [&c] { dialogs::MsgBox("OK?", dialogs::vbYesNo, c.title); }},
        {"input", [&c] { dialogs::InputBox("Nome", c.title); }},
        {"open file", [&c] { dialogs::openFile(c.title, QString(), "Progetti (*.ZTP)"); }},
    };
    for (const auto& [kind, open] : boxes) {
      SCOPED_TRACE(kind);
      EXPECT_TRUE(fixtures::whileBoxOpen(open, [&c](QWidget* box) { EXPECT_EQ(box->windowTitle(), c.shown); }));
    }
  }
  dialogs::MsgBox("OK?", dialogs::vbOKOnly, "Uno\r\nDue");
  ASSERT_FALSE(dialogs::shown().empty());
  EXPECT_EQ(dialogs::shown().back().title, "Uno\r\nDue");
}

namespace {

// The lines a message box's text shows on the screen: each of its lines
// laid out at the width of the box's text, as the box does, wrapped at a
// blank or a "/" where one can be.
QStringList shownLines(const QLabel& label) {
  QStringList out;
  for (const QString& paragraph : label.text().split("\r\n")) {
    QTextLayout layout(paragraph, label.font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(label.contentsRect().width());
      out << paragraph.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
  }
  return out;
}

}  // namespace

// A message too wide for one line is wrapped, but a line that names a file
// is not broken before the end of the name ("…/Tetto(Ver" over "3).ZTP"),
// wherever the name stands on it. The box shows the prompt as it was given.
TEST(Dialogs, AFilesNameIsNotBrokenAcrossLines) {
  const QString path = "/home/installatore/Documenti/ZEZUDODE-ZENTRA/KORVO/Progetti/Tetto del capannone/"
                       "Tetto(Ver 3).ZTP";
  const QString programPath = "C:\\ZEZUDODE-ZENTRA\\KORVO\\Progetti\\Tetto del capannone\\Tetto(Ver 3).ZTP";
  struct Case {
    const char* what;
    QString line;   // the line that names the file
    QString whole;  // what of it shows on one line
  };
  const Case cases[] = {
      {"on a line of its own", "File: " + path, "File: " + path},
      {"in quotes in a sentence", "La cartella del progetto \"" + path + "\" non si può creare.",
       "La cartella del progetto \"" + path + "\""},
      {"a program path", "File: " + programPath, "File: " + programPath},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QString prompt =
        "Il modulo non è stato salvato.\r\n" + c.line + "\r\nLa cartella del file è protetta da scrittura.";
    EXPECT_TRUE(fixtures::whileBoxOpen([&] { dialogs::MsgBox(prompt, dialogs::vbExclamation); }, [&](QWidget* box) {
      auto* label = box->findChild<QLabel*>("qt_msgbox_label");
      ASSERT_TRUE(label);
      EXPECT_EQ(label->text(), prompt);
      const QStringList lines = shownLines(*label);
      EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const QString& l) { return l.contains(c.whole); }))
          << lines.join(" | ").toStdString();
    }));
  }
  // A name wider than the screen is broken where it must, with the box's
  // text inside the box.
  const QString huge = "File: /" + QString("cartella dei progetti/").repeated(20) + "Tetto(Ver 3).ZTP";
  EXPECT_TRUE(fixtures::whileBoxOpen([&] { dialogs::MsgBox(huge, dialogs::vbExclamation); }, [&](QWidget* box) {
    auto* label = box->findChild<QLabel*>("qt_msgbox_label");
    ASSERT_TRUE(label);
    EXPECT_TRUE(box->rect().contains(label->geometry())) << box->width() << " " << label->geometry().right();
  }));
}
