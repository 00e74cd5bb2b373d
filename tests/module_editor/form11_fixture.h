#pragma once
// The message-module editor on a project made by the program's own code:
// message modules stored as an earlier save left them, the window opened as
// the main page opens it, and the message list driven as a user drives it.

#include <gtest/gtest.h>

#include <QTextCursor>
#include <QTextDocument>
#include <map>
#include <utility>

#include "fixtures/module_record_builder.h"
#include "fixtures/project_fixture.h"
#include "fixtures/ui.h"
#include "kit/dialogs.h"
#include "module_editor/form11.h"
#include "shared/lingue.h"
#include "shared/variabili_links.h"
#include "shared/variabili_records.h"
#include "shell/mdiform1.h"

namespace form11_fixture {

// Name and stored text of a point.
using Points = std::map<int, std::pair<QString, QString>>;

class MessageEditor : public ::testing::Test {
 protected:
  void SetUp() override {
    LINGUE::ITALIANO();
    fixtures::newProject("Prova");
  }

  // Stores a message module with the given names and texts.
  static void store(const QString& code, const Points& points, const QString& name = QStringLiteral("Pannello")) {
    using namespace VARIABILI;
    const int count = code.endsWith("1E") ? 99 : 255;
    record_builder::newModule(code, count, "");
    for (int p = 1; p <= count; ++p) {
      PUNTI_TIPOLOGIA[p] = "OUT_SERIALE";
      PUNTI_ING[p].clear();
      PUNTI_USC[p].clear();
      PUNTI_S1[p].clear();
      PUNTI_TESTO[p].clear();
    }
    for (const auto& [p, nameAndText] : points) {
      PUNTI_NICK[p] = nameAndText.first;
      PUNTI_TESTO[p] = nameAndText.second;
    }
    MODULO_NOME = name;
    fixtures::mainWindow().AGGIUNGI_MODIFICA_MODULO(code, "");
  }

  // Opens the editor on module `code` as the main page does.
  static Form11& open(const QString& code) {
    using namespace VARIABILI;
    CODICE_MODULO = code;
    TIPO_MODULO = code.mid(4, 2);
    Form11& w = Forms::get<Form11>();
    w.Show();
    return w;
  }

  // Opens the message list (which commits the message on screen) and
  // chooses a row, or closes it without a choice (row -1).
  static void choose(Form11& w, int row) {
    w.Combo1->showPopup();
    if (row >= 0) w.Combo1->setCurrentIndex(row);
    w.Combo1->hidePopup();
    fixtures::waitFor([&] { return !w.Timer1->isActive(); });
  }

  static void save(Form11& w) { fixtures::click(w.Image1[0]); }

  static QStringList rows(const QComboBox* box) {
    QStringList out;
    for (int i = 0; i < box->count(); ++i) out << box->itemText(i);
    return out;
  }

  // The colour (0x00BBGGRR) in which character i of the message is drawn.
  static uint32_t colourAt(Form11& w, int i) {
    QTextCursor c(w.RichTextBox1->document());
    c.setPosition(i + 1);
    const QColor q = c.charFormat().foreground().color();
    return uint32_t(q.red()) | uint32_t(q.green()) << 8 | uint32_t(q.blue()) << 16;
  }

  static QString stored(const QString& code, int point, const QString& column) {
    return fixtures::scalar("SELECT " + column + " FROM nick WHERE codice = '" + code + "' AND campo = '" +
                            QString::number(point) + "'");
  }
};

}  // namespace form11_fixture
