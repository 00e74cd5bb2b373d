// Confirming a link that exists already: the real question box, as the
// installer sees it. Its title is a text of two lines; a title bar has one.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>

#include "fixtures/link_fixture.h"
#include "fixtures/open_box.h"
#include "link_editor_fixture.h"
#include "shared/variabili_links.h"

using namespace VARIABILI;
using namespace villa;
using fixtures::click;

TEST(Form9ExistingLink, TheQuestionsTitleBarShowsItsTwoLinesAsOne) {
  project();
  fixtures::insertLink(7, "012011/2", "000101/1", "000000011", {{"num_wizard", "4"}, {"on_", "251"}});
  const QStringList before = links();
  Form9& f = openEditor();
  pickPair(f, "Tasto ingresso", "Luce cucina ");
  click(f.Option1[2]);
  ASSERT_TRUE(MSG[120].contains("\r\n"));

  QString title, text;
  EXPECT_TRUE(fixtures::whileBoxOpen([&] { click(f.Image7); },
                                     [&](QWidget* w) {
                                       auto* box = qobject_cast<QMessageBox*>(w);
                                       ASSERT_TRUE(box);
                                       title = box->windowTitle();
                                       text = box->text();
                                       box->button(QMessageBox::No)->click();
                                     }));
  EXPECT_EQ(title, QString(MSG[120]).replace("\r\n", " "));
  EXPECT_EQ(title, QString::fromUtf8("Questo collegamento esiste già   Lo vuoi aggiornare?"));
  EXPECT_EQ(text, MSG[120]);  // the question itself keeps its two lines
  EXPECT_EQ(links(), before);
}
