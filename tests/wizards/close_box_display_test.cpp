// The zone editor on a real display, after a name was typed on the
// keyboard: its close box, clicked through the window manager, and another
// zone of its list clicked with the pointer ask first; "No" leaves the
// window with the name, "Sì" goes on, and neither stores the zone.
#include <gtest/gtest.h>

#include "fixtures/project_fixture.h"
#include "fixtures/real_display.h"
#include "fixtures/ui.h"
#include <QApplication>

#include "kit/dialogs.h"
#include "kit/waits.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shell/mdiform1.h"
#include "wizards/zone.h"

using namespace VARIABILI;

namespace {

int64_t zones() { return fixtures::count("zone"); }

// The name typed into the open editor's name box as the installer types it.
Zone& typed(const QString& name) {
  Zone& w = Forms::get<Zone>();
  w.Show();
  EXPECT_TRUE(real_display::waitActive(&w));
  EXPECT_TRUE(real_display::click(w.Text1));
  real_display::type(name);
  const QPointer<Zone> shown(&w);
  EXPECT_TRUE(real_display::waitOn(&w, [&name](Zone& z) { return z.Text1->text() == name; }))
      << (shown ? shown->Text1->text().toStdString() : "the editor went");
  return w;
}

}  // namespace

TEST(ZoneEditorCloseBox, AsksBeforeItDropsATypedName) {
  ASSERT_TRUE(real_display::active());
  LINGUE::ITALIANO();
  fixtures::newProject("Prova");
  const QStringList question{MSG[63] + " |  "};

  Zone& w = typed("Cantina");
  dialogs::clearShown();
  dialogs::answer(dialogs::vbNo);
  EXPECT_FALSE(real_display::closeBox(&w, 3000));
  EXPECT_EQ(fixtures::messages(), question);
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(w.Text1->text(), "Cantina");
  EXPECT_EQ(zones(), 0);
  // Saved, the close box closes at once.
  ASSERT_TRUE(real_display::click(w.Command3));
  EXPECT_EQ(zones(), 1);
  dialogs::clearShown();
  EXPECT_TRUE(real_display::closeBox(&w));
  EXPECT_EQ(fixtures::messages(), QStringList());

  Zone& again = typed("Soffitta");
  dialogs::answer(dialogs::vbYes);
  EXPECT_TRUE(real_display::closeBox(&again));
  EXPECT_EQ(fixtures::messages(), question);
  EXPECT_FALSE(Forms::isLoaded<Zone>());
  EXPECT_EQ(zones(), 1);
}

// Another zone chosen with the pointer after a name was retyped: the list
// asks first; "No" leaves the typed name and the choice on its zone, "Sì"
// shows the zone clicked.
TEST(ZoneEditorList, AnotherZoneClickedAsksBeforeItDropsATypedName) {
  ASSERT_TRUE(real_display::active());
  LINGUE::ITALIANO();
  fixtures::newProject("Prova");
  int64_t id = 0;
  for (const char* name : {"Sala", "Cucina"})
    fixtures::insertRow("zone", {{"ID", QString::number(++id)}, {"nome", name}, {"num", "00" + QString::number(id)},
                                 {"ris2", ""}, {"ris3", ""}});
  fixtures::mainWindow().CARICA_ARRAY_ZONE();
  Zone& w = Forms::get<Zone>();
  w.Show();
  ASSERT_TRUE(real_display::waitActive(&w));
  // Each click comes after the double-click time, as two separate choices.
  const auto clickRow = [&w](int r) {
    waits::serveEventsFor(QApplication::doubleClickInterval() + 100);
    return real_display::click(w.List1->viewport(), w.List1->visualItemRect(w.List1->item(r)).center());
  };
  ASSERT_TRUE(clickRow(1));
  ASSERT_TRUE(real_display::waitOn(&w, [](Zone& z) { return z.Text1->text() == "Sala"; }));
  ASSERT_TRUE(real_display::click(w.Text1));
  real_display::key("ctrl+a");
  real_display::type("Salone");
  ASSERT_TRUE(real_display::waitOn(&w, [](Zone& z) { return z.Text1->text() == "Salone"; }));

  dialogs::clearShown();
  dialogs::answer(dialogs::vbNo);
  ASSERT_TRUE(clickRow(2));
  EXPECT_TRUE(fixtures::waitFor([] { return !fixtures::messages().isEmpty(); }));
  EXPECT_EQ(fixtures::messages(), QStringList{MSG[63] + " |  "});
  EXPECT_EQ(w.Text1->text(), "Salone");
  EXPECT_EQ(w.List1->currentRow(), 1);

  dialogs::clearShown();
  dialogs::answer(dialogs::vbYes);
  ASSERT_TRUE(clickRow(2));
  EXPECT_TRUE(real_display::waitOn(&w, [](Zone& z) { return z.Text1->text() == "Cucina"; }));
  EXPECT_EQ(fixtures::messages(), QStringList{MSG[63] + " |  "});
  EXPECT_EQ(fixtures::scalar("SELECT group_concat(nome, ',') FROM zone"), "Sala,Cucina");
  w.Unload();
}
