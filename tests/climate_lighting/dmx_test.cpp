// The DMX window: its channel buttons, the blinking save button, the save it
// refuses while the link's ends are not its own, and the store step ready
// for them, driven with ends set by the test against a real project: new
// links, a command that sets a value, the replace question, and the link
// editor's store giving the same rows.
#include <gtest/gtest.h>

#include "climate_lighting/dmx.h"
#include "fixtures/link_fixture.h"
#include "fixtures/project_fixture.h"
#include "fixtures/ui.h"
#include "kit/dialogs.h"
#include "kit/waits.h"
#include "link_editor/form9.h"
#include "link_editor/variabili_link_editor.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shared/variabili_links.h"
#include "shell/mdiform1.h"

using namespace VARIABILI;
using fixtures::insertLink;
using fixtures::scalar;

namespace {

class DmxWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    LINGUE::ITALIANO();
    ASSERT_FALSE(fixtures::newProject("Luci").isEmpty());
  }
  static void record(const QString& receiver, const QString& transmitter) {
    fixtures::mainWindow().azzera_per_link();
    LINK_IDENTIFICATIVO_RX = receiver;
    LINK_IDENTIFICATIVO_TX = transmitter;
    LINK_OUT_RX = receiver.mid(7);
    LINK_IN_TX = "2";
    NUMERO_MODO = "3";
    DMX::IMPOSTA_CAMPI_SALVATAGGIO();
    ID_COMANDO_SCELTO = "77";
    NUMERO_WIZARD = "0";
  }
  static QString rows() {
    return scalar("SELECT group_concat(ID || ':' || identificativoRX || ':' || modo_ || ':' || ifnull(PROG, '') || ':' || "
                  "ifnull(notee, ''), ' | ') FROM (SELECT * FROM associazioni ORDER BY ID)");
  }
};

}  // namespace

TEST_F(DmxWindow, ChannelButtonsAndTheBlinkingSave) {
  DMX& w = Forms::get<DMX>();
  w.Show();
  EXPECT_EQ(w.Caption(), "Form DMX");
  ASSERT_EQ(w.Option1.UBound(), 25);
  EXPECT_EQ(twips::left(w.Option1[1]), 14000);
  EXPECT_EQ(twips::top(w.Option1[1]), 1320);
  EXPECT_EQ(twips::top(w.Option1[25]), 9000);
  for (int n = 1; n <= 25; ++n) {
    EXPECT_EQ(w.Option1[n]->text(), QString::number(n));
    EXPECT_TRUE(w.Option1[n]->isVisible());
  }
  EXPECT_FALSE(w.Option1[0]->isVisible());

  // A click in the list with no item chosen starts nothing.
  LINK_IDENTIFICATIVO_RX = "0A0011/1";
  w.Combo_ANALOGICI_Click();
  EXPECT_FALSE(w.Timer1->isActive());
  EXPECT_EQ(LINK_IDENTIFICATIVO_RX, "0A0011/1");

  if (w.Combo_ANALOGICI->count() == 0) events::addItem(w.Combo_ANALOGICI, "Sonda", 1);
  w.Combo_ANALOGICI->setCurrentIndex(0);
  EXPECT_TRUE(w.Timer1->isActive());
  EXPECT_EQ(LINK_IDENTIFICATIVO_RX, "");
  const QImage bright = w.Image4->pixmap().toImage(), dim = w.Image100->pixmap().toImage();
  ASSERT_NE(bright, dim);
  // What the lamp shows after each of the timer's ticks (the window's own
  // handler has run first).
  QList<QImage> seen;
  QObject::connect(w.Timer1, &Timer::timeout, [&] { seen << w.Image7->pixmap().toImage(); });
  ASSERT_TRUE(fixtures::waitFor([&] { return seen.size() >= 3; }, 20000));
  seen.erase(seen.begin() + 3, seen.end());
  EXPECT_EQ(seen, (QList<QImage>{bright, dim, bright}));
}

TEST_F(DmxWindow, TheSaveIsRefusedAndStoresNothing) {
  insertLink(1, "0A0011/1", "0B0011/2");
  record("0A0011/1", "0B0011/2");
  const QString before = rows();
  const QString mode = LINK_MODO;
  DMX& w = Forms::get<DMX>();
  w.Show();
  fixtures::click(w.Image7);
  ASSERT_EQ(dialogs::shown().size(), 1u);
  EXPECT_EQ(dialogs::shown()[0].buttons & 7, dialogs::vbOKOnly);
  EXPECT_EQ(rows(), before);
  EXPECT_EQ(LINK_MODO, mode);
  EXPECT_EQ(LINK_IDENTIFICATIVO_RX, "0A0011/1");
}

TEST_F(DmxWindow, TheSavesFieldsAndModeString) {
  LINK_ORA = "12";
  PROG_TEMPO_ON1 = PROG_TEMPO_ON2 = PROG_TEMPO_OFF1 = PROG_TEMPO_OFF2 = PROG_TEMPO_ASP1 = PROG_TEMPO_ASP2 = "5";
  NUMERO_MODO.clear();
  DMX::IMPOSTA_CAMPI_SALVATAGGIO();
  EXPECT_EQ(LINK_MODO, "00000000 ");
  EXPECT_EQ(LINK_ORA, "");
  EXPECT_EQ(PROG_TEMPO_ON1, " ");
  for (const QString* t : {&PROG_TEMPO_ON2, &PROG_TEMPO_OFF1, &PROG_TEMPO_OFF2, &PROG_TEMPO_ASP1, &PROG_TEMPO_ASP2})
    EXPECT_EQ(*t, "");
  NUMERO_MODO = "4";
  DMX::IMPOSTA_CAMPI_SALVATAGGIO();
  EXPECT_EQ(LINK_MODO, "000000004 ");
}

TEST_F(DmxWindow, StoreOrReplaceByWhatTheSearchFinds) {
  // 1-2: a value-setting pair of 0A0011/1; 3: a link of another receiver
  // right after; 5-6: a pair whose second row answers for 0B0011/4.
  insertLink(1, "0A0011/1", "0B0011/2", "000100001");
  insertLink(2, "0A0011/1", "0B0011/3", "00000000R");
  insertLink(3, "0A0011/2", "0B0011/2", "000100001");
  insertLink(5, "0A0011/3", "0B0011/9", "000100001");
  insertLink(6, "0A0011/3", "0B0011/4", "00000000R");

  // New: one row, marked, with the command point as notee.
  record("0A0011/5", "0B0011/2");
  DMX::COLLEGA_CANALE_A_PUNTO();
  EXPECT_EQ(SALVATAGGIO_ANNULLATO, "");
  EXPECT_EQ(scalar("SELECT identificativoRX || ' ' || PROG || ' ' || notee || ' ' || modo_ FROM associazioni WHERE ID = 7"),
            "0A0011/5 Pg 77 000000003 ");
  EXPECT_EQ(scalar("SELECT ifnull(num_wizard, '') FROM associazioni WHERE ID = 7"), "");

  // The command already sets a value: refused.
  const QString before = rows();
  record("0A0011/3", "0B0011/4");
  DMX::COLLEGA_CANALE_A_PUNTO();
  EXPECT_EQ(fixtures::messages(), QStringList{MSG[116] + " | " + MSG[113]});
  EXPECT_EQ(SALVATAGGIO_ANNULLATO, "SI");
  EXPECT_EQ(rows(), before);

  // Existing: No keeps it, Yes replaces the pair whole and keeps the row of
  // the other receiver.
  dialogs::clearShown();
  record("0A0011/1", "0B0011/2");
  dialogs::answer(dialogs::vbNo);
  DMX::COLLEGA_CANALE_A_PUNTO();
  EXPECT_EQ(fixtures::messages(), QStringList{MSG[120] + " | " + MSG[120]});
  EXPECT_EQ(RISPOSTA_MSGBOX, dialogs::vbNo);
  EXPECT_EQ(SALVATAGGIO_ANNULLATO, "SI");
  EXPECT_EQ(rows(), before);

  dialogs::answer(dialogs::vbYes);
  DMX::COLLEGA_CANALE_A_PUNTO();
  EXPECT_EQ(SALVATAGGIO_ANNULLATO, "");
  EXPECT_EQ(scalar("SELECT group_concat(ID) FROM (SELECT ID FROM associazioni ORDER BY ID)"), "3,5,6,7,8");
  EXPECT_EQ(scalar("SELECT identificativoRX || ' ' || identificativoTX FROM associazioni WHERE ID = 8"),
            "0A0011/1 0B0011/2");
}

TEST_F(DmxWindow, TheLinkEditorsStoreGivesTheSameRows) {
  const auto run = [](const std::function<void()>& store) {
    fixtures::connection().Execute("DELETE FROM associazioni");
    insertLink(1, "0A0011/1", "0B0011/2", "000100001");
    insertLink(2, "0A0011/1", "0B0011/3", "00000000R");
    record("0A0011/1", "0B0011/2");
    dialogs::answer(dialogs::vbYes);
    store();
    record("0A0011/7", "0B0011/2");
    store();
    return rows();
  };
  Form9& linkEditor = Forms::get<Form9>();  // loaded first: its load sets up the record
  const QString dmx = run(DMX::COLLEGA_CANALE_A_PUNTO);
  const QString editor = run([&] { linkEditor.SALVA_LINK(); });
  EXPECT_EQ(dmx, editor);
  EXPECT_TRUE(dmx.contains("0A0011/7")) << dmx.toStdString();
}
