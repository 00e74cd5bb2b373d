// The flash panel's lamps painted from the blink cycle of the current link
// record.
#include <gtest/gtest.h>

#include <QImage>

#include "kit/controls.h"
#include "link_editor/form9.h"
#include "links/blink_view.h"
#include "shared/variabili_links.h"

using namespace VARIABILI;

namespace {

// The lamps as the user sees them: "1" lit, "0" dark, "-" hidden.
QString lamps() {
  Form9& f = Forms::get<Form9>();
  const QImage lit = f.ImageALTO->pixmap().toImage();
  const QImage dark = f.ImageBASSO->pixmap().toImage();
  QString out;
  for (int i = 0; i < 32; ++i) {
    Image* lamp = f.Image6[i];
    const QImage shown = lamp->pixmap().toImage();
    if (lamp->isHidden())
      out += '-';
    else if (shown == lit)
      out += '1';
    else if (shown == dark)
      out += '0';
    else
      out += '?';
  }
  return out;
}

double bar() { return twips::width(Forms::get<Form9>().Shape1); }

}  // namespace

TEST(BlinkView, SixteenStepsFirstStepInTheHighestBit) {
  LINK_TEMPO_ON1 = "204";
  LINK_TEMPO_ON2 = "255";
  FUNZIONI_COMUNI::MOSTRA_LAMPEGGIO_16();
  EXPECT_EQ(lamps(), "1100110011111111----------------");
  EXPECT_EQ(bar(), 7600);
  EXPECT_EQ(LINK_TEMPO_ON1, "204");
}

TEST(BlinkView, ThirtyTwoStepsShowEveryLampAgainAfterSixteen) {
  LINK_TEMPO_ON1 = "1";
  LINK_TEMPO_ON2 = "0";
  FUNZIONI_COMUNI::MOSTRA_LAMPEGGIO_16();
  EXPECT_EQ(lamps(), "0000000100000000----------------");  // only some bytes 0: nothing rewritten
  EXPECT_EQ(LINK_TEMPO_ON2, "0");

  // A byte above 255 lights the first seven lamps of its byte; a negative
  // one none.
  LINK_STGIU = "160";
  LINK_STSU = "300";
  LINK_TGIU = "-5";
  LINK_TSU = "0";
  FUNZIONI_COMUNI::MOSTRA_LAMPEGGIO_32();
  EXPECT_EQ(lamps(), "10100000111111100000000000000000");
  EXPECT_EQ(bar(), 9756);
  EXPECT_EQ(LINK_TSU, "0");
}

TEST(BlinkView, AllDarkCycleBecomesAllLitInTheRecord) {
  LINK_STGIU = LINK_STSU = LINK_TGIU = "0";
  LINK_TSU = "";
  FUNZIONI_COMUNI::MOSTRA_LAMPEGGIO_32();
  EXPECT_EQ(lamps(), QString(32, '1'));
  for (const QString* f : {&LINK_STGIU, &LINK_STSU, &LINK_TGIU, &LINK_TSU}) EXPECT_EQ(*f, "255");

  LINK_TEMPO_ON1 = LINK_TEMPO_ON2 = "0";
  FUNZIONI_COMUNI::MOSTRA_LAMPEGGIO_16();
  EXPECT_EQ(lamps(), QString(16, '1') + QString(16, '-'));
  EXPECT_EQ(LINK_TEMPO_ON1, "255");
  EXPECT_EQ(LINK_TEMPO_ON2, "255");
}
