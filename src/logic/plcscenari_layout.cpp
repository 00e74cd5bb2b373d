// The output diagram's controls: the canvas with the left rail, the hidden
// templates of a row and of the logic-group sections, the output column,
// the symbol pictures and the scroll bar; and its one event.
#include <vector>

#include "kit/layout.h"
#include "logic/plcscenari.h"

KORVO_REGISTER_FORM(PLCSCENARI)

namespace {

// The template row lies on these lines; each row moves its elements to its
// own.
constexpr double kY = 5400;       // main line
// With the main line at 5400 the branches lie at 5000 and 5800. PREPARA_RIGA puts the symbols and
// captions of a real row on Y_SOPRA, Y_RIGA and Y_SOTTO instead, so for those these values only
// place the hidden templates.
constexpr double kU = kY - 400;   // upper branch
constexpr double kL = kY + 400;   // lower branch
constexpr double kAltezzaEtichetta = 240;
constexpr double kCarattere = 7;  // points, every caption of a row

// These are 0x00BBGGRR as well: 0x0000FF is full red, with blue and green at zero.
constexpr uint32_t kBianco = 0xFFFFFF;
constexpr uint32_t kGrigio = 0xC0C0C0;
constexpr uint32_t kGrigioScuro = 0x707070;
constexpr uint32_t kRosso = 0x0000FF;
constexpr uint32_t kNero = 0x000000;

// Back colours of the four groups, as 0x00BBGGRR.
constexpr uint32_t kColoreGruppo[5] = {0, 0xFFFF00, 0x0080FF, 0x00FFFF, 0x00FF00};

using layout::Row;

// Gives a template what the whole row shares. It starts hidden, since element 0 is just the
// pattern: PREPARA_RIGA loads element p from it and shows the symbols, captions and branch lines
// of that row.
Row riga(Row r) { return r.font(kCarattere).hidden().in("Frame1"); }

}  // namespace

// The canvas comes first because the row and group builders place their controls in Frame1 by
// name. The scroll bar is set up after buildCanvas() has created it, and its handler is attached
// last, so none of this setup reaches VScroll1_Scroll().
PLCSCENARI::PLCSCENARI() : Form("PLCSCENARI") {
  setWidth(23610);
  setHeight(12000);
  colors::setBackColor(this, kBianco);
  buildCanvas();
  buildRowTemplates();
  buildGroups();
  buildPictures();
  // Both steps are 1, so an arrow click and a page click move the diagram by the same amount.
  VScroll1->setSingleStep(1);
  VScroll1->setPageStep(1);

  events::onScroll(VScroll1, [this] { VScroll1_Scroll(); });
}

// The widths must add up: Frame1 takes 23340 and the scroll bar 270, together the form's 23610.
// Frame2 ends at 20808 + 2508 = 23316, just inside Frame1.
void PLCSCENARI::buildCanvas() {
  using namespace layout;
  build(this, {
      frame(Frame1, "Frame1", 0, 0, 23340, 12000).flat().back(kBianco),
      frame(Frame2, "Frame2", 20808, 0, 2508, 5000).flat().back(kGrigio).in("Frame1"),
      title(Label111, "Label111", 24, 48, 2460, 1400).font(8).in("Frame2"),
      line(Line1, 0, 72, 96, 72, 5000).in("Frame1"),
      vScroll(VScroll1, "VScroll1", 23340, 0, 270, 12000).range(0, kMassimoScorrimento),
  });
  // Line1 is a control array; its element 0 exists only once build() has run.
  Line1[0]->BorderWidth = 2;
}

// The 0 after each array is the element index of the template. A symbol's top is its line less
// half its height, as in kY - 318 for a height of 636, which is the centring PREPARA_RIGA computes
// again for each row. Caption offsets are repeated in kElementi, from which a loaded row takes its
// tops, so a vertical change made here alone has no effect on the rows. Horizontal places are not
// in that table: they are set here.
void PLCSCENARI::buildRowTemplates() {
  using namespace layout;
  const double h = kAltezzaEtichetta;
  std::vector<Row> rows{
      // The branch lines, under every symbol and caption of the row.
      riga(line(Line2, 0, 96, kY, 2688, kY)),
      riga(line(Line3, 0, 3096, kU, 6200, kU)),
      riga(line(Line4, 0, 2976, kL, 6200, kL)),
      riga(line(Line5, 0, 6336, kU, 8424, kU)),
      riga(line(Line6, 0, 6336, kL, 8352, kL)),
      riga(line(Line7, 0, 8904, kU, 15096, kU)),
      riga(line(Line8, 0, 8904, kL, 15096, kL)),
      riga(line(Line9, 0, 16488, kY, 18360, kY)),
      riga(label(QUANDO, 0, 16656, kY - 300, 1572, h)),
      // 1: the command contact.
      riga(picture(Image1, 0, 840, kY - 318, 1092, 636).stretch()),
      riga(label(SOPRA1, 0, 96, kY - 800, 2300, 380)),
      riga(label(SOTTO1, 0, 96, kY + 400, 2300, h).back(kGrigioScuro).fore(kNero)),
      riga(label(LabelA1, 0, 96, kY - 150, 720, h).right()),
      riga(label(LabelB1, 0, 96, kY + 120, 744, h).right()),
      // 2: the reading.
      riga(picture(Image2, 0, 2448, kY - 510, 804, 1020).stretch()),
      riga(label(SOPRA2, 0, 2348, kY - 750, 1004, h).center()),
      riga(label(SOTTO2, 0, 2448, kY + 490, 804, h).center()),
      riga(label(LabelA2, 0, 2448, kY - 150, 804, h).center()),
      riga(label(LabelB2, 0, 2448, kY + 120, 804, h).center()),
      // 3 and 4: the edge contacts.
      riga(picture(Image3, 0, 4128, kU - 210, 876, 420).stretch()),
      riga(label(SOPRA3, 0, 4128, kU - 450, 876, h, "Cange").center()),
      riga(label(LabelA3, 0, 3300, kU - 150, 800, h).right()),
      riga(label(LabelB3, 0, 3300, kU + 120, 800, h).right()),
      riga(picture(Image4, 0, 4128, kL - 210, 876, 420).stretch()),
      riga(label(SOTTO4, 0, 4128, kL + 290, 876, h).center()),
      riga(label(LabelA4, 0, 3300, kL - 150, 800, h).right()),
      riga(label(LabelB4, 0, 3300, kL + 120, 800, h).right()),
      // 5 and 6: the threshold contacts.
      riga(picture(Image5, 0, 5892, kU - 210, 876, 420).stretch()),
      riga(label(SOPRA5, 0, 5792, kU - 450, 1076, h).center()),
      riga(label(SOTTO5, 0, 5892, kU + 290, 876, h).center()),
      riga(label(LabelA5, 0, 5100, kU - 150, 780, h).right()),
      riga(label(LabelB5, 0, 5100, kU + 120, 780, h).right()),
      riga(picture(Image6, 0, 5892, kL - 210, 876, 420).stretch()),
      riga(label(SOPRA6, 0, 5792, kL - 450, 1076, h).center()),
      riga(label(SOTTO6, 0, 5892, kL + 290, 876, h).center()),
      riga(label(LabelA6, 0, 5100, kL - 150, 780, h).right()),
      riga(label(LabelB6, 0, 5100, kL + 120, 780, h).right()),
      // 7: the mode, across both branches.
      riga(picture(Image7, 0, 7872, kY - 510, 1356, 1020).stretch()),
      riga(label(SOPRA7, 0, 7872, kY - 750, 1296, h).center()),
      riga(label(SOTTO7, 0, 7872, kY + 890, 1296, h).center()),
      riga(label(LabelA7, 0, 7872, kU - 100, 1356, h, "ON/OFF").center()),
      riga(label(LabelB7, 0, 7872, kL - 190, 1356, h, "ON/OFF").center()),
      // 8: the condition, across both branches.
      riga(picture(Image8, 0, 9168, kY - 510, 756, 1020).stretch()),
      riga(label(SOPRA8, 0, 9168, kY - 750, 756, h).center()),
      riga(label(SOTTO8, 0, 9168, kY + 890, 756, h).center()),
      riga(label(LabelA8, 0, 9168, kY - 380, 756, h).center()),
      riga(label(LabelB8, 0, 9168, kY + 220, 756, h).center()),
      // 9 and 10: the timers, their times over the symbol right of its clock:
      // the first from the left, the second from the right.
      riga(picture(Image9, 0, 10584, kU - 294, 1668, 588).stretch()),
      riga(label(SOPRA9, 0, 10584, kU - 550, 1668, h).center()),
      riga(label(SOTTO9, 0, 10284, kU + 290, 2268, 420).center()),
      riga(label(LabelA9, 0, 10974, kU - 150, 1248, h)),
      riga(label(LabelB9, 0, 10974, kU - 150, 1248, h).right()),
      riga(picture(Image10, 0, 12624, kL - 294, 1668, 588).stretch()),
      riga(label(SOPRA10, 0, 12624, kL - 550, 1668, h).center()),
      riga(label(SOTTO10, 0, 12624, kL + 290, 1668, h).center()),
      riga(label(LabelA10, 0, 13014, kL - 150, 1248, h)),
      riga(label(LabelB10, 0, 13014, kL - 150, 1248, h).right()),
  };
  build(this, rows);
}

// Works in three passes: the boxes of the four groups, then the force lines and their captions in
// a second build() so that they are created after the boxes, and last the line widths.
void PLCSCENARI::buildGroups() {
  using namespace layout;
  std::vector<Row> rows;
  for (int n = 1; n <= 4; ++n) {
    const Gruppo g = gruppo(n);
    // Each group lies 16 further right than the one before: the frames start at 14760, 14776,
    // 14792 and 14808, the logic boxes at 18240 to 18288.
    const double scarto = 16.0 * (n - 1);
    const QString scatola = QStringLiteral("LOGICA%1").arg(n);
    // The caption finds its parent by name, so this must be the name of element 0, the frame added
    // just below.
    const QString cornice = g.cornice->elementName(0);
    rows.push_back(frame(*g.cornice, 0, 14760 + scarto, 3000, 1908, 2000, "       RELE      ")
                       .font(kCarattere).back(kColoreGruppo[n]).hidden().in("Frame1"));
    rows.push_back(label(*g.titolo, 0, 60, 170, 1790, 330).font(kCarattere).hidden().in(cornice));
    // The member itself is named here because frame() takes the variable of the control it builds,
    // while gruppo() gives the address only for the frame and caption arrays.
    rows.push_back(frame(n == 1 ? LOGICA1 : n == 2 ? LOGICA2 : n == 3 ? LOGICA3 : LOGICA4, qPrintable(scatola),
                         18240 + scarto, 6000, 972, 948)
                       .back(kColoreGruppo[n]).hidden().in("Frame1"));
    // Label2 is one array for all four groups, with group n at element n and no element 0 built
    // here, whereas each group has its own frame and caption arrays that start at 0.
    rows.push_back(title(Label2, n, 48, 300, 876, 300, "AND").center().in(scatola));
  }
  build(this, rows);
  // The force lines and their captions, over the group boxes.
  std::vector<Row> forze;
  for (int n = 1; n <= 4; ++n) {
    // All the operands are variables of one type, so the conditional yields the member itself and
    // not a copy. The reference thus lets line() and label() work on LineSET1 and its companions
    // directly.
    Line*& set = n == 1 ? LineSET1 : n == 2 ? LineSET2 : n == 3 ? LineSET3 : LineSET4;
    Line*& reset = n == 1 ? LineRESET1 : n == 2 ? LineRESET2 : n == 3 ? LineRESET3 : LineRESET4;
    QLabel*& labelSet = n == 1 ? LABEL_SET1 : n == 2 ? LABEL_SET2 : n == 3 ? LABEL_SET3 : LABEL_SET4;
    QLabel*& labelReset = n == 1 ? LABEL_RESET1 : n == 2 ? LABEL_RESET2 : n == 3 ? LABEL_RESET3 : LABEL_RESET4;
    const QByteArray nSet = QStringLiteral("LineSET%1").arg(n).toLatin1();
    const QByteArray nReset = QStringLiteral("LineRESET%1").arg(n).toLatin1();
    const QByteArray nLabelSet = QStringLiteral("LABEL_SET%1").arg(n).toLatin1();
    const QByteArray nLabelReset = QStringLiteral("LABEL_RESET%1").arg(n).toLatin1();
    forze.push_back(line(set, nSet.constData(), 18800, 7000, 21100, 7000).border(kRosso).hidden().in("Frame1"));
    forze.push_back(line(reset, nReset.constData(), 18800, 8000, 21100, 8000).border(kNero).hidden().in("Frame1"));
    // A caption sits 300 above its line: from 6700 it reaches 6940, which leaves 60 before the
    // line at 7000. The OFF pair repeats this 1000 lower.
    forze.push_back(label(labelSet, nLabelSet.constData(), 18984, 6700, 1700, kAltezzaEtichetta, "FORZA ON")
                        .font(kCarattere).bold().fore(kRosso).hidden().in("Frame1"));
    forze.push_back(label(labelReset, nLabelReset.constData(), 18984, 7700, 1700, kAltezzaEtichetta, "FORZA OFF")
                        .font(kCarattere).bold().fore(kNero).hidden().in("Frame1"));
  }
  build(this, forze);
  // This needs a loop of its own after build(), because the lines do not exist while their rows
  // are being collected. gruppo() is called afresh for the same reason.
  for (int n = 1; n <= 4; ++n) {
    gruppo(n).set->BorderWidth = 2;
    gruppo(n).reset->BorderWidth = 2;
  }
}

// These hidden pictures are the sources from which prendi() fills the row images. The drawing size
// is the control size divided by 15 and rounded: 1092 by 636 gives 72.8 by 42.4, hence 73 by 42.
void PLCSCENARI::buildPictures() {
  using namespace layout;
  // Each symbol at the size of the largest image that shows it; the images
  // scale it to their own.
  build(this, {
      picture(CONTATTO, 0, 0, 0, 1092, 636).picture(plcscenari_art::contatto(73, 42)).hidden(),
      picture(VALORI, "VALORI", 0, 0, 804, 1020).picture(plcscenari_art::valori(54, 68)).hidden(),
      picture(MODO, "MODO", 0, 0, 1356, 1020).picture(plcscenari_art::modo(90, 68)).hidden(),
      picture(CONDIZIONI, "CONDIZIONI", 0, 0, 756, 1020).picture(plcscenari_art::condizioni(50, 68)).hidden(),
      picture(TIMER_1, "TIMER_1", 0, 0, 1668, 588).picture(plcscenari_art::timer1(111, 39)).hidden(),
      picture(TIMER_3, "TIMER_3", 0, 0, 1668, 588).picture(plcscenari_art::timer3(111, 39)).hidden(),
      picture(TIMER_4, "TIMER_4", 0, 0, 1668, 588).picture(plcscenari_art::timer4(111, 39)).hidden(),
  });
  // The tag names the symbol. prendi() copies it along with the pixmap and figura() reads it back,
  // so a picture without a tag would leave its image unidentifiable. CONTATTO is an array and gets
  // its tag written out; the others use their object names.
  CONTATTO[0]->setProperty("figura", "CONTATTO");
  for (Image* p : {VALORI, MODO, CONDIZIONI, TIMER_1, TIMER_3, TIMER_4}) p->setProperty("figura", p->objectName());
}

// ---------------------------------------------------------------- arrays by element

PLCSCENARI::Gruppo PLCSCENARI::gruppo(int n) {
  // Any n other than 1, 2 or 3 yields group 4, even 0 or 5, so callers must keep to 1 to 4
  // themselves.
  switch (n) {
    case 1: return {&FrameLOGIC1, &LabelLOGIC1, LOGICA1, LineSET1, LineRESET1, LABEL_SET1, LABEL_RESET1};
    case 2: return {&FrameLOGIC2, &LabelLOGIC2, LOGICA2, LineSET2, LineRESET2, LABEL_SET2, LABEL_RESET2};
    case 3: return {&FrameLOGIC3, &LabelLOGIC3, LOGICA3, LineSET3, LineRESET3, LABEL_SET3, LABEL_RESET3};
    default: return {&FrameLOGIC4, &LabelLOGIC4, LOGICA4, LineSET4, LineRESET4, LABEL_SET4, LABEL_RESET4};
  }
}

// Elements count from 1 to 10, and 0 gives null. at() throws std::out_of_range for 11 and above,
// and for a negative n too, which becomes a huge size_t.
ControlArray<Image>* PLCSCENARI::immagine(int n) {
  const std::array<ControlArray<Image>*, 11> a{nullptr, &Image1, &Image2, &Image3, &Image4, &Image5,
                                               &Image6, &Image7, &Image8, &Image9, &Image10};
  return a.at(size_t(n));
}

// Null for 4, as the falling edge has no caption above. PREPARA_RIGA skips null arrays, and the
// gaps here must agree with the nessuno entries of kElementi.
ControlArray<QLabel>* PLCSCENARI::sopra(int n) {
  const std::array<ControlArray<QLabel>*, 11> a{nullptr, &SOPRA1, &SOPRA2, &SOPRA3, nullptr, &SOPRA5,
                                                &SOPRA6,  &SOPRA7, &SOPRA8, &SOPRA9, &SOPRA10};
  return a.at(size_t(n));
}

// Null for 3, the rising edge, which has no caption below.
ControlArray<QLabel>* PLCSCENARI::sotto(int n) {
  const std::array<ControlArray<QLabel>*, 11> a{nullptr, &SOTTO1, &SOTTO2, nullptr, &SOTTO4, &SOTTO5,
                                                &SOTTO6,  &SOTTO7, &SOTTO8, &SOTTO9,  &SOTTO10};
  return a.at(size_t(n));
}

ControlArray<QLabel>* PLCSCENARI::etichettaA(int n) {
  const std::array<ControlArray<QLabel>*, 11> a{nullptr,  &LabelA1, &LabelA2, &LabelA3, &LabelA4, &LabelA5,
                                                &LabelA6, &LabelA7, &LabelA8, &LabelA9, &LabelA10};
  return a.at(size_t(n));
}

// For the timers 9 and 10 this label covers the same area as label A; B is right-aligned and A is
// not, which keeps two short times apart.
ControlArray<QLabel>* PLCSCENARI::etichettaB(int n) {
  const std::array<ControlArray<QLabel>*, 11> a{nullptr,  &LabelB1, &LabelB2, &LabelB3, &LabelB4, &LabelB5,
                                                &LabelB6, &LabelB7, &LabelB8, &LabelB9, &LabelB10};
  return a.at(size_t(n));
}
