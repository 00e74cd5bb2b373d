// Qt's standard dialogs speak the language of the program's text table: the
// message-box buttons and the open-file dialog follow each language
// procedure.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <functional>

#include "fixtures/open_box.h"
#include "kit/dialogs.h"
#include "shared/lingue.h"
#include "system/qt_language.h"

namespace {

// One row per language: the procedure that loads it and the exact button texts expected
// afterwards. The "&" marks the shortcut letter and is part of the comparison.
struct Language {
  const char* name;
  void (*load)();
  QString yes, no, cancel;
};

// The message-box test picks rows by index, so reordering them changes which languages it runs.
const Language kLanguages[] = {
    {"ITALIANO", LINGUE::ITALIANO, "&Sì", "&No", "Annulla"},
    {"FRANCESE", LINGUE::FRANCESE, "&Oui", "&Non", "Annuler"},
    {"SPAGNOLO", LINGUE::SPAGNOLO, "&Sí", "&No", "Cancelar"},
    {"TEDESCO", LINGUE::TEDESCO, "&Ja", "&Nein", "Abbrechen"},
};

// Asks the installed translators; when none has the text, Qt returns the source itself, so English
// shows up as the unchanged argument.
QString qtText(const char* source) { return QCoreApplication::translate("QPlatformTheme", source); }

}  // namespace

TEST(QtLanguage, EachLanguageProcedureTranslatesTheStandardButtons) {
  // Twice round, so that every language also replaces another one.
  for (int round = 0; round < 2; ++round) {
    for (const Language& l : kLanguages) {
      SCOPED_TRACE(l.name);
      l.load();
      EXPECT_EQ(qtText("&Yes"), l.yes);
      EXPECT_EQ(qtText("&No"), l.no);
      EXPECT_EQ(qtText("Cancel"), l.cancel);
    }
  }
}

TEST(QtLanguage, ALanguageQtDoesNotKnowLeavesQtsEnglish) {
  // German goes in first, so the English below shows that the failed call also dropped the earlier
  // translation.
  LINGUE::TEDESCO();
  EXPECT_FALSE(qt_language::use("xx"));
  EXPECT_EQ(qtText("&Yes"), "&Yes");
  EXPECT_EQ(qtText("Cancel"), "Cancel");
}

TEST(QtLanguage, MessageBoxButtonsSpeakTheProgramsLanguage) {
  for (const Language& l : {kLanguages[1], kLanguages[3], kLanguages[0]}) {
    SCOPED_TRACE(l.name);
    l.load();
    int answer = 0;
    QStringList buttons;
    // MsgBox blocks until its box closes, so the second callback must read the texts and then
    // press a button.
    EXPECT_TRUE(fixtures::whileBoxOpen(
        [&] { answer = dialogs::MsgBox("Cancellare il modulo?", dialogs::vbYesNoCancel + dialogs::vbQuestion); },
        [&buttons](QWidget* dialog) {
          auto* box = qobject_cast<QMessageBox*>(dialog);
          // Any other dialog leaves the list empty, and the comparison below fails.
          if (!box) return;
          buttons = {box->button(QMessageBox::Yes)->text(), box->button(QMessageBox::No)->text(),
                     box->button(QMessageBox::Cancel)->text()};
          box->button(QMessageBox::Cancel)->click();
        }));
    EXPECT_EQ(buttons, (QStringList{l.yes, l.no, l.cancel}));
    EXPECT_EQ(answer, dialogs::vbCancel);
  }
}

TEST(QtLanguage, OpenFileDialogSpeaksTheProgramsLanguage) {
  LINGUE::ITALIANO();
  // Starts non-empty, so the empty result expected at the end can only come from the cancelled
  // dialog.
  QString chosen = "x";
  QStringList buttons;
  EXPECT_TRUE(fixtures::whileBoxOpen(
      [&] { chosen = dialogs::openFile("Apri progetto", "C:\\", "Progetti (*.ZTP)"); },
      [&buttons](QWidget* dialog) {
        // The texts are read from the button box inside Qt's own file dialog; without one, nothing
        // is recorded or clicked.
        auto* box = dialog->findChild<QDialogButtonBox*>();
        if (!qobject_cast<QFileDialog*>(dialog) || !box) return;
        buttons = {box->button(QDialogButtonBox::Open)->text(), box->button(QDialogButtonBox::Cancel)->text()};
        box->button(QDialogButtonBox::Cancel)->click();
      }));
  EXPECT_EQ(buttons, (QStringList{"&Apri", "Annulla"}));
  EXPECT_EQ(chosen, "");
}
