// The three times of a link as the installer types them: coded into the
// two bytes of each row in either time base, shown back from stored bytes,
// with the fields' length, cap and key rules, whether typed, pasted or
// dropped; and what the confirmed link stores, prints and programs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QFontMetricsF>
#include <QMimeData>
#include <QTest>

#include "fixtures/screenshots.h"
#include "fixtures/ui.h"
#include "link_editor/variabili_link_editor.h"
#include "link_editor_fixture.h"
#include "projectdb/database.h"
#include "shared/variabili_bus.h"
#include "shared/variabili_links.h"
#include "wizards/link_views.h"

using namespace VARIABILI;
using namespace villa;
using fixtures::click;

namespace {

// The editor with a pair picked and a mode chosen: the new-generation relay
// codes in "ESTESO", the older one in "NORMALE".
Form9& editorFor(const QString& user) {
  project();
  Form9& f = openEditor();
  pickPair(f, "Tasto ingresso", user);
  click(f.Option1[2]);
  return f;
}

// Empties the four fields of row 0, then types h, m, s and tenths into
// them, seconds and tenths first (a long time locks those two fields).
void typeTime(Form9& f, const char* h, const char* m, const char* s, const char* d) {
  for (auto* field : {&f.Text1, &f.Text2, &f.Text3, &f.Text4}) (*field)[0]->setText(QString());
  QTest::keyClicks(f.Text4[0], d);
  QTest::keyClicks(f.Text3[0], s);
  QTest::keyClicks(f.Text2[0], m);
  QTest::keyClicks(f.Text1[0], h);
}

QString bytes() { return LINK_TEMPO_ON1 + "/" + LINK_TEMPO_ON2; }

QString shown(Form9& f) {
  return f.Text1[0]->text() + "h" + f.Text2[0]->text() + "m" + f.Text3[0]->text() + "s" + f.Text4[0]->text();
}

// The two roads by which text reaches a field without being typed: pasted
// over the field's whole text (Ctrl+A, Ctrl+V), or dragged from elsewhere
// and dropped in front of the field's text.
enum class Road { Paste, Drop };

void bring(QLineEdit* box, Road road, const QString& text) {
  if (road == Road::Paste) return fixtures::pasteOver(box, text);
  QMimeData data;
  data.setText(text);
  const QPoint front(1, box->height() / 2);
  QDragEnterEvent enter(front, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(box, &enter);
  QDropEvent dropped(QPointF(front), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(box, &dropped);
}

}  // namespace

TEST(Form9Times, TimesTypedInTenthsSecondsAndMinutesAreCodedAndShownBack) {
  Form9& f = editorFor("Luce nuova ");
  ASSERT_EQ(BASE_TEMPI, "ESTESO");
  const struct {
    const char *h, *m, *s, *d, *coded, *back;
  } cases[] = {
      // Tenths up to 25.5 s; the tenths field stays open.
      {"", "", "25", "5", "0/255", "0h0m25s5"},
      // Past 25.5 s a unit is a second and the typed time rounds up: both
      // give the next step, 26.5 s, whose tenths the locked field no
      // longer shows.
      {"", "", "25", "6", "1/0", "0h0m26s"},
      {"", "", "26", "0", "1/0", "0h0m26s"},
      {"", "", "30", "0", "1/4", "0h0m30s"},
      {"", "1", "", "", "1/34", "0h1m0s"},
      // Past 32767 units a minute: seconds and tenths are locked.
      {"9", "", "", "", "127/118", "9h0ms"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.coded);
    typeTime(f, c.h, c.m, c.s, c.d);
    EXPECT_EQ(bytes(), c.coded);
    // The tenths lock as the time is typed, from the first time past 25.5 s.
    EXPECT_EQ(f.Text4[0]->isEnabled(), QString(c.coded) == "0/255") << "while typing";
    f.CODIFICA_TEMPI();
    EXPECT_EQ(shown(f), c.back);
    EXPECT_EQ(bytes(), c.coded) << "showing changes no byte";
    EXPECT_EQ(f.Text4[0]->isEnabled(), QString(c.coded) == "0/255");
  }
  // The other rows code into their own pairs.
  QTest::keyClicks(f.Text3[2], "7");
  EXPECT_EQ(LINK_TEMPO_ASP1 + "/" + LINK_TEMPO_ASP2, "0/70");
}

TEST(Form9Times, SecondsTimesOfAnOlderModuleAreCappedAndStored) {
  Form9& f = editorFor("Luce cucina ");
  ASSERT_EQ(BASE_TEMPI, "NORMALE");
  typeTime(f, "17", "59", "59", "");
  EXPECT_EQ(bytes(), "253/31");
  // A larger value becomes the cap, an over-long text empties the field.
  QTest::keyClicks(f.Text1[0], "8");
  EXPECT_EQ(f.Text1[0]->text(), "17");
  f.Text2[0]->setText(QString());
  QTest::keyClicks(f.Text2[0], "75");
  EXPECT_EQ(f.Text2[0]->text(), "59");
  QTest::keyClicks(f.Text2[0], "1");
  EXPECT_EQ(f.Text2[0]->text(), "");
  // Letters never reach a field.
  QTest::keyClicks(f.Text3[0], "a-");
  EXPECT_EQ(f.Text3[0]->text(), "59");

  typeTime(f, "1", "2", "3", "");
  EXPECT_EQ(bytes(), "14/139");  // 3723 s
  click(f.Image7);
  EXPECT_EQ(fixtures::scalar("SELECT tempo_on1 || '/' || tempo_on2 FROM associazioni"), "14/139");
}

// A field takes what comes by a paste or a drop only when typing could have
// given it: a sign or a letter is refused whole and the field keeps its
// text; digits are taken within the field's length and cap (last taken,
// first refused). The confirmed link then stores, prints and programs the
// time the fields show, in either time base.
TEST(Form9Times, APastedOrDroppedSignOrLetterIsRefusedAndTheLinkKeepsTheTimeShown) {
  struct Step {
    int field;  // 0 hours, 1 minutes, 2 seconds, 3 tenths
    Road road;
    const char* text;
    const char* shown;  // the field afterwards
    const char* coded;  // the row's two bytes afterwards
  };
  struct Receiver {
    const char* user;
    const char* rx;
    const char* typed[4];  // h, m, s, tenths typed first
    std::vector<Step> steps;
    const char *coded, *printed, *sent;
  };
  const Receiver receivers[] = {
      {"Luce cucina ", "012011/2", {"", "", "5", ""},
       {
           {1, Road::Paste, "-3", "", "0/5"},
           {1, Road::Drop, "7a", "", "0/5"},
           {2, Road::Paste, "7a", "5", "0/5"},
           {0, Road::Drop, "-1", "", "0/5"},
           {0, Road::Paste, "17", "17", "239/21"},
           {0, Road::Paste, "18", "17", "239/21"},
           {1, Road::Paste, "59", "59", "252/233"},
           {1, Road::Paste, "60", "59", "252/233"},
           {2, Road::Paste, "100", "", "252/228"},  // too long: emptied
           {2, Road::Drop, "59", "59", "253/31"},
           {1, Road::Paste, "-3", "59", "253/31"},
       },
       "253/31", "17h59'59\"", "FD1F"},
      {"Luce nuova ", "012111/2", {"", "", "12", "5"},
       {
           {2, Road::Paste, "-5", "12", "0/125"},
           {3, Road::Drop, "7a", "5", "0/125"},
           {0, Road::Paste, "-1", "", "0/125"},
           {1, Road::Drop, "-3", "", "0/125"},
           {3, Road::Paste, "9", "9", "0/129"},
           {3, Road::Paste, "10", "9", "0/129"},
           {1, Road::Paste, "59", "59", "14/199"},  // past 25.5 s: the tenths lock
           {0, Road::Paste, "500", "500", "243/76"},  // hours: the seconds lock too
           {0, Road::Paste, "501", "500", "243/76"},
           {0, Road::Paste, "-1", "500", "243/76"},
       },
       "243/76", "500h59'17,5\"", "F34C"},
  };
  project();
  Form9& f = openEditor();
  ControlArray<QLineEdit>* fields[] = {&f.Text1, &f.Text2, &f.Text3, &f.Text4};
  for (const Receiver& r : receivers) {
    SCOPED_TRACE(r.user);
    pickPair(f, "Tasto ingresso", r.user);
    click(f.Option1[1]);  // step by step: the three times
    typeTime(f, r.typed[0], r.typed[1], r.typed[2], r.typed[3]);
    for (const Step& s : r.steps) {
      SCOPED_TRACE(QString("field %1 %2 \"%3\"")
                       .arg(s.field)
                       .arg(QString(s.road == Road::Paste ? "pasted" : "dropped"), QString(s.text))
                       .toStdString());
      bring((*fields[s.field])[0], s.road, s.text);
      EXPECT_EQ((*fields[s.field])[0]->text(), QString(s.shown));
      EXPECT_EQ(bytes(), QString(s.coded));
    }
    click(f.Image7);
  }
  f.Unload();

  const auto report = link_views::reportByUserPoint();
  FakeProgrammer fake;
  const QList<QByteArray> frames = link_views::programmingRun(fake);
  for (const Receiver& r : receivers) {
    SCOPED_TRACE(r.user);
    const auto column = [&](const QString& name) {
      return fixtures::scalar("SELECT " + name + " FROM associazioni WHERE identificativoRX = " + db::sqlText(r.rx));
    };
    EXPECT_EQ(column("tempo_on1 || '/' || tempo_on2"), QString(r.coded));
    const QString rows = link_views::reportRows(report, QString(r.user).trimmed());
    EXPECT_TRUE(rows.contains(" " + link_views::printed(r.printed))) << rows.toStdString();
    // Both receivers take the standard string, the time after the addresses.
    const QString prog = column("PROG1");
    EXPECT_EQ(prog.mid(11, 4), QString(r.sent)) << prog.toStdString();
    EXPECT_TRUE(frames.contains(link_views::frameOf(prog))) << prog.toStdString();
  }
}

TEST(Form9Times, EachTimeRowHasItsCaptionWithItsLettersOverTheirFields) {
  Form9& f = editorFor("Luce nuova ");
  const QString caption = "---h---------m---------s--------d";
  for (int row = 0; row < 3; ++row) {
    SCOPED_TRACE(row);
    QLabel* label = f.Label_hmsd[row];
    ASSERT_EQ(label->text(), caption);
    EXPECT_EQ(label->parentWidget(), f.Text1[row]->parentWidget());
    const QFontMetricsF metrics(label->font());
    EXPECT_LE(metrics.horizontalAdvance(caption), label->width()) << "the whole caption shows";
    EXPECT_LE(label->geometry().bottom(), f.Text1[row]->geometry().top()) << "above the fields";
    const struct {
      QChar letter;
      QLineEdit* field;
    } letters[] = {{'h', f.Text1[row]}, {'m', f.Text2[row]}, {'s', f.Text3[row]}, {'d', f.Text4[row]}};
    for (const auto& l : letters) {
      const int at = caption.indexOf(l.letter);
      const double x = label->x() + metrics.horizontalAdvance(caption.left(at)) +
                       metrics.horizontalAdvance(l.letter) / 2;
      EXPECT_GT(x, l.field->geometry().left()) << l.letter.toLatin1();
      EXPECT_LT(x, l.field->geometry().right()) << l.letter.toLatin1();
    }
  }
}

TEST(Screenshots, LinkEditorTimes) {
  Form9& f = editorFor("Luce nuova ");
  click(f.Option1[1]);  // step by step: the three times
  typeTime(f, "1", "20", "5", "");
  ASSERT_TRUE(f.Frame1->isVisible() && f.Frame7->isVisible() && f.Frame10->isVisible());
  fixtures::savePicture(f, "link_editor_times.png");
}
