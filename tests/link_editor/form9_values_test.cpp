// The module-address filters of the two point lists (typed, pasted, too
// long) and the value rows with their slider.
#include <gtest/gtest.h>

#include <QTest>

#include "fixtures/ui.h"
#include "link_editor/variabili_link_editor.h"
#include "link_editor_fixture.h"
#include "shared/variabili_elenchi.h"
#include "shell/mdiform1.h"

using namespace VARIABILI;
using namespace villa;
using fixtures::voci;

namespace {

// The editor on the Villa project plus a relay module at address 0051.
Form9& editorWithPorch() {
  project();
  fixtures::modulo("005111", "Portico");
  fixtures::punto({"005111", "10", "2", "RELE", "", "Luce portico ", "", ""});
  return openEditor();
}

bool lists(const QComboBox* box, const char* text) { return voci(box).contains(QString(text)); }

}  // namespace

TEST(Form9Values, TheUserAddressFilterKeepsHexDigitsAndFiltersByModule) {
  Form9& f = editorWithPorch();
  QTest::keyClicks(f.Text17, "005");
  EXPECT_TRUE(lists(f.Combo_UTILIZZATORI, "Luce cucina ")) << "three digits filter nothing yet";
  QTest::keyClicks(f.Text17, "1");
  EXPECT_TRUE(lists(f.Combo_UTILIZZATORI, "Luce portico "));
  EXPECT_FALSE(lists(f.Combo_UTILIZZATORI, "Luce cucina "));

  // A fifth digit matches no module; the whole modules stay listed.
  QTest::keyClicks(f.Text17, "1");
  EXPECT_FALSE(lists(f.Combo_UTILIZZATORI, "Luce portico "));
  EXPECT_TRUE(voci(f.Combo_UTILIZZATORI).join('|').contains("Messaggio di "));

  QTest::keyClicks(f.Text17, "xa23g4");
  EXPECT_EQ(f.Text17->text(), "00511A23");
  QTest::keyClicks(f.Text17, "5");
  EXPECT_EQ(f.Text17->text(), "00511A23") << "the ninth key is refused";

  // A paste with a character the field does not take is refused whole, so
  // the apostrophe never reaches the list's query; a code pasted in lower
  // case is taken as typed.
  for (const QString& refused : {QString("00'5"), QString("1'; DROP TABLE nick; --abcdef")}) {
    fixtures::pasteOver(f.Text17, refused);
    EXPECT_EQ(f.Text17->text(), "00511A23");
  }
  fixtures::pasteOver(f.Text17, "0051dabe9");
  EXPECT_EQ(f.Text17->text(), "0051DABE");
  f.Text17->clear();
  EXPECT_TRUE(lists(f.Combo_UTILIZZATORI, "Luce cucina "));
  EXPECT_TRUE(lists(f.Combo_UTILIZZATORI, "Luce portico "));
}

TEST(Form9Values, TheCommandAddressFilterAndItsEmptying) {
  Form9& f = editorWithPorch();
  QTest::keyClicks(f.Text18, "0005");
  EXPECT_EQ(FILTRO_CODICE_COMANDI, "0005");
  EXPECT_TRUE(lists(f.Combo_COMANDI, "Sonda soggiorno"));
  EXPECT_FALSE(lists(f.Combo_COMANDI, "Tasto ingresso"));
  f.Text18->insert("'");
  EXPECT_EQ(f.Text18->text(), "0005");
  f.Text18->clear();
  EXPECT_EQ(FILTRO_CODICE_COMANDI, "");
  EXPECT_TRUE(lists(f.Combo_COMANDI, "Tasto ingresso"));

  // The list builder binds the filter: a quote is only a character.
  FILTRO_CODICE_COMANDI = "00'1";
  Forms::get<MDIForm1>().CARICA_PUNTI_TRASMITTENTI();
  EXPECT_FALSE(lists(f.Combo_COMANDI, "Tasto ingresso"));
}

TEST(Form9Values, ValueRowsReadTheirBytesAndTheSliderWritesTheSelectedRow) {
  project();
  Form9& f = openEditor();
  const struct {
    int row;
    const char *raw, *reading;
  } readings[] = {{0, "251", "100 %"}, {0, "9", "0 %"}, {4, "9", "1 %"}, {3, "255", "100 %"},
                  {3, "0", "1 %"},     {1, "37", "37"}, {5, "x", "-4 %"}};
  for (const auto& r : readings) {
    f.Text12[r.row]->setText(r.raw);
    EXPECT_EQ(f.Text21[r.row]->text(), r.reading) << r.row << " " << r.raw;
  }

  fixtures::click(f.Text21[3]);
  EXPECT_EQ(f.RIGA_VALORE_SCELTA, 3);
  EXPECT_FALSE(f.Slider6->isHidden());
  QTest::keyClicks(f.Text22, "100");
  EXPECT_EQ(f.Text12[3]->text(), "92");
  fixtures::click(f.Text21[5]);
  f.Text22->setText("50");
  EXPECT_EQ(f.Text12[5]->text(), "51");
  f.Text22->setText("300");
  EXPECT_EQ(f.Text22->text(), "255");
  EXPECT_EQ(f.Slider6->value(), -255);
  f.Text22->setText("0");
  EXPECT_EQ(f.Text22->text(), "1");
  fixtures::click(f.Text21[5]);
  EXPECT_TRUE(f.Slider6->isHidden());
}

// The byte of a value row pasted rather than typed: a sign or a letter is
// refused whole and the row keeps its byte; digits are taken as typed ones.
TEST(Form9Values, APastedSignOrLetterLeavesTheValueRowAsItWas) {
  project();
  Form9& f = openEditor();
  // The value rows on the screen, as an option that has them shows them: a
  // box out of sight takes no paste.
  f.Frame8->show();
  fixtures::click(f.Text21[3]);
  QTest::keyClicks(f.Text22, "100");
  ASSERT_EQ(f.Text12[3]->text(), "92");
  for (const char* refused : {"-5", "9x", "1e2"}) {
    fixtures::pasteOver(f.Text22, refused);
    EXPECT_EQ(f.Text22->text(), "100") << refused;
    EXPECT_EQ(f.Text12[3]->text(), "92") << refused;
  }
  fixtures::pasteOver(f.Text22, "50");
  EXPECT_EQ(f.Text12[3]->text(), "42");
}
