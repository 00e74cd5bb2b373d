// The report window's controls, their fonts and their events.
#include <QFontDatabase>
#include <QFontMetricsF>

#include "exchange/form18.h"
#include "exchange/report_lists.h"
#include "kit/layout.h"
#include "system/printing.h"

KORVO_REGISTER_FORM(Form18)

namespace {

constexpr uint32_t kBianco = 0xFFFFFF;
constexpr uint32_t kGialloChiaro = 0xC0FFFF;
constexpr uint32_t kVerdePallido = 0xE0FFE0;
constexpr uint32_t kBlu = 0x800000;
// A heading line holds 132 characters in its 11196 twips; a row of a link
// report takes 144 twips.
constexpr int kColonne = 132;
constexpr double kLarghezzaRiga = 11196;
constexpr double kPassoRiga = 144;

// The platform's fixed-pitch font, as large as a line of `pitch` twips
// holds, with its characters spread so that `columns` of them fill `width`
// twips: the blank-padded columns of the rows line up under their headings.
QFont fixedFont(double pitch, double width, int columns, bool bold = false) {
  QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  f.setStyleHint(QFont::TypeWriter);
  f.setFixedPitch(true);
  f.setBold(bold);
  const double pitchPx = pitch / twips::kPerPixel;
  int px = int(pitchPx);
  for (f.setPixelSize(px); px > 4 && QFontMetricsF(f).height() > pitchPx; f.setPixelSize(--px)) {
  }
  // A line edit keeps a margin of a few pixels around its text.
  const double target = (width / twips::kPerPixel - 4) / columns;
  f.setLetterSpacing(QFont::AbsoluteSpacing, target - QFontMetricsF(f).horizontalAdvance(QLatin1Char('M')));
  return f;
}

// A one-line heading box that shows its text from its top edge: the box is
// no higher than a line.
void headingBox(QLineEdit* box, const QFont& font) {
  box->setFont(font);
  box->setFrame(false);
  box->setTextMargins(0, 0, 0, 0);
  box->setContentsMargins(0, 0, 0, 0);
  box->setReadOnly(true);
}

}  // namespace

Form18::Form18() : Form("Form18") {
  setWidth(12072);
  setHeight(18996);
  using namespace layout;
  build(this, {
      frame(Frame3, "Frame3", 72, 24, 11316, 1620).back(kBianco).flat(),
      label(Label1, "Label1", 576, 48, 9312, 384).back(kGialloChiaro).center().in("Frame3"),
      label(Label6, "Label6", 552, 480, 9348, 324).back(kBianco).center().in("Frame3"),
      // The page's first and last list row: kept for the paging, not shown
      // (bare numbers at the page's edge that tell the reader nothing).
      label(Label2, "Label2", 0, 408, 552, 252).back(kBianco).font(7).in("Frame3").hidden(),
      label(Label3, "Label3", 0, 708, 600, 252).back(kBianco).font(7).in("Frame3").hidden(),
      button(Command1, "Command1", 3888, 864, 555, 255, "<< ").font(7).in("Frame3"),
      label(Label4, "Label4", 4680, 864, 1152, 252).back(kBianco).center().in("Frame3"),
      button(Command2, "Command2", 6072, 864, 555, 255, "  >>").font(7).in("Frame3"),
      button(Command4, "Command4", 10080, 72, 1095, 435, "EXIT").in("Frame3"),
      button(Command3, "Command3", 10080, 660, 1095, 435, "STAMPA").in("Frame3"),
      textBox(Text2, "Text2", 72, 1296, 11196, 144).back(kBianco).in("Frame3"),
      textBox(Text3, "Text3", 72, 1440, 11196, 144).back(kBianco).in("Frame3"),
      frame(Frame1, 0, 96, 1776, 11256, 435).fore(kBlu).back(kBianco).hidden(),
      textBox(Text1, 0, 168, 168, 10992, 144).back(kVerdePallido).in("Frame1_0"),
      // On the empty page while a report is made.
      progress(ProgressBar1, "ProgressBar1", 2800, 2400, 6000, 255).range(0, 100).hidden(),
      // Beside the page label while the report prints, in the room of the
      // controls hidden then; never on paper.
      progress(ProgressBar2, "ProgressBar2", 6840, 864, 3120, 255).font(7).in("Frame3").hidden(),
      timer(Timer1, "Timer1", 1),
  });
  fontReport();
  ProgressBar2->setTextVisible(true);
  ProgressBar2->setAlignment(Qt::AlignCenter);
  righeModello_ = twips::width(Text1[0]);
  // The header block is part of the white page: no border, no fill of its
  // own, so a control hidden while printing leaves only the page there.
  Frame3->setStyleSheet("QGroupBox#Frame3 { border: 0; margin: 0; padding: 0; background-color: white; }");

  events::onClick(Command1, [this] { Command1_Click(); });
  events::onClick(Command2, [this] { Command2_Click(); });
  events::onClick(Command3, [this] { Command3_Click(); });
  events::onClick(Command4, [this] { Command4_Click(); });
  events::onTimer(Timer1, [this] { Timer1_Timer(); });
}

void Form18::preparaRighe(QTextEdit* box) {
  box->setFrameShape(QFrame::NoFrame);
  box->setLineWrapMode(QTextEdit::NoWrap);
  box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  box->document()->setDocumentMargin(0);
}

void Form18::fontReport() {
  const QFont righe = fixedFont(kPassoRiga, kLarghezzaRiga, kColonne);
  headingBox(Text2, righe);
  headingBox(Text3, righe);
  Frame1[0]->setFont(fixedFont(kPassoRiga, kLarghezzaRiga, kColonne, true));
  Text1[0]->setFont(righe);
  preparaRighe(Text1[0]);

  QFont titolo = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  titolo.setStyleHint(QFont::TypeWriter);
  titolo.setPointSize(12);
  Label1->setFont(titolo);
  QFont progetto(QStringLiteral("Sans Serif"));
  progetto.setStyleHint(QFont::SansSerif);
  progetto.setPointSize(10);
  progetto.setBold(true);
  Label6->setFont(progetto);
  // The report's fonts are its own, chosen to fit its rows: its layout's.
  for (QWidget* w : {static_cast<QWidget*>(Text2), static_cast<QWidget*>(Text3), static_cast<QWidget*>(Frame1[0]),
                     static_cast<QWidget*>(Text1[0]), static_cast<QWidget*>(Label1), static_cast<QWidget*>(Label6)})
    twips::noteLaidOutFont(w);
}
