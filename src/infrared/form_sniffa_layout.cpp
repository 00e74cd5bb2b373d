// The learner window's controls and their events.
#include <vector>

#include "infrared/form_sniffa.h"
#include "kit/layout.h"
#include "shell/menu_art.h"

KORVO_REGISTER_FORM(Form_sniffa)

namespace {

constexpr uint32_t kWhite = 0x00FFFFFF, kYellow = 0x0000FFFF;
// As the main page: dark blue, a lighter strip along the left edge.
constexpr uint32_t kPage = 0x00402010, kStrip = 0x00804020;
// The pulse strips: dark, so that the class colours stand out.
constexpr uint32_t kStripGraph = 0x00202020;
// Class fields: dark boxes for their text in the class colours.
constexpr uint32_t kClassBox = 0x00202020;
// Text colours of the class fields (0x00BBGGRR); the averaged graph fills
// each class's bars with them.
constexpr uint32_t kEmissionColours[4] = {0x000000FF, 0x0080C0FF, 0x0000FFFF, 0x00000080};
// Element k is the text colour of Text10(k). GRAFICO_MEDIA reads the colour back from the field,
// so a change here alters both the number and its bars. ANALIZZA_TEMPI puts the class of the
// newest distinct pause length in field 0, so that class is drawn in the first colour, green.
constexpr uint32_t kPauseColours[6] = {0x0000FF00, 0x00FFFF00, 0x00FF8080, 0x00FF80FF, 0x00800080, 0x00C0C0C0};

}  // namespace

// Builds the window in groups and connects the events last, when the pointers are set and the
// starting values are in place. A frame comes before the rows that name it with in(), and those
// rows count from its corner. The grid, Frame4 and Frame5 overlap and all start hidden, so code
// that shows one must take the others away. Each pulse row gets only a hidden element 0 here; the
// graph functions load one shape per bar, and unloadAbove(0) spares element 0 when the read-back
// and stored-code rows are redrawn.
Form_sniffa::Form_sniffa() : Form("Form_sniffa") {
  setWidth(22900);
  setHeight(12000);
  setCaption(QStringLiteral("Apprendimento codici IR"));
  using namespace layout;
  const Qt::CursorShape hand = Qt::PointingHandCursor;
  const uint32_t panel = kSfondoPannelli;

  // Background and the left strip with the choices.
  build(this, {
      frame(Frame21, "Frame21", 0, 0, 22820, 12000).back(kPage).flat(),
      shape(Shape_sinistra, "Shape_sinistra", 0, 0, 2400, 12000).fill(kStrip).border(kStrip),
      // The boxes take the width of the strip (3124 once the window is set
      // up), so that the longest command type shows whole.
      title(Label1, "Label1", 120, 240, 2940, 300, "Marca").fore(kWhite),
      combo(Combo_MARCA, "Combo_MARCA", 120, 540, 2940, 360).font(10),
      title(Label2, "Label2", 120, 1080, 2940, 300, "Modello").fore(kWhite),
      combo(Combo_MODELLO, "Combo_MODELLO", 120, 1380, 2940, 360).font(10),
      title(Label10, "Label10", 120, 1920, 2940, 300, "Tipo di comando").fore(kWhite),
      combo(Combo_TIPO, "Combo_TIPO", 120, 2220, 2940, 360).font(9),
      title(Label3, "Label3", 240, 2880, 2640, 300, "Porta del learner").fore(kWhite),
  });
  std::vector<Row> ports;
  // Two columns of five: the remainder of i / 2 picks the column, the quotient the row. For i = 7
  // the left is 240 + 1340 = 1580, the top 3180 + 3 * 420 = 4440 and the caption "Com 8", so an
  // index is the port number less one. The last row ends at 4860 + 360 = 5220, clear of Label28 at
  // 5640.
  for (int i = 0; i < 10; ++i)
    ports.push_back(option(Option1, i, 240 + (i % 2) * 1340, 3180 + (i / 2) * 420, 1260, 360,
                           QStringLiteral("Com %1").arg(i + 1))
                        .back(kFacciaPulsante));
  build(this, ports);
  // The arrow is placed for the wider strip, not for the 2400 given to Shape_sinistra above: its
  // middle is 1080 + 480 = 1560, half of the 3124 that Label_ESCI also uses. A change of the final
  // strip width has to move both.
  build(this, {
      label(Label28, "Label28", 240, 5640, 1500, 300, "Record IR").fore(kWhite),
      label(Label12, "Label12", 1800, 5640, 1080, 300).fore(kYellow),
      button(Command4, "Command4", 240, 6120, 2640, 480, "TEST").hidden(),
      button(Command5, "Command5", 240, 6720, 2640, 480, "MOSTRA TUTTI").back(kFacciaPulsante).hidden(),
      picture(Image7, "Image7", 1080, 10080, 960, 960)
          .picture(menu_art::tile(QColor(40, 120, 200), "<", 60)).center().cursor(hand),
      label(Label_ESCI, "Label_ESCI", 0, 11100, 3124, 600, "Menu'       precedente").fore(kWhite).center().cursor(hand),
  });

  // Selection: the prompt line, the grid, the test-mode scroll bars.
  build(this, {
      title(Label15, "Label15", 3434, 24, 19000, 276, "Seleziona").fore(kYellow),
      // Two lines' room above the grid for a long brand or model name in the
      // title; a one-line title sits on the grid as before.
      title(Label23, "Label23", 3434, 315, 11000, 585, "Elenco delle funzioni ").fore(kWhite),
      flexGrid(MSFlexGrid1, "MSFlexGrid1", 3434, 960, 17000, 5880).hidden(),
      label(Label5, "Label5", 3434, 6960, 3000, 300, "Modello della riga scelta:").fore(kWhite),
      label(Label11, "Label11", 6500, 6960, 6000, 300).fore(kYellow),
      // The read-back correction, shown with its slider by the test mode, on
      // the grid title's line after the title (clear of the grid).
      label(Label32, "Label32", 14600, 600, 2000, 300, "Correzione lettura").fore(kWhite).hidden(),
      hScroll(HScroll3, "HScroll3", 16650, 600, 3780, 300).range(-40, 40).hidden(),
      hScroll(HScroll2, "HScroll2", 3120, 1600, 19400, 300).range(0, 10200).hidden(),
  });
  // The title's box ends at 315 + 585 = 900, 60 above the grid. Aligned to the top, a one-line
  // title would hang well away from the grid it names.
  Label23->setAlignment(Qt::AlignLeft | Qt::AlignBottom);

  // Frame4: the test mode's comparison panel, its pulse strip Frame3.
  build(this, {
      frame(Frame4, "Frame4", 3120, 2000, 20000, 5200).back(kPage).fore(kWhite).hidden(),
      frame(Frame3, "Frame3", 0, 0, 50000, 1450).back(kStripGraph).flat().hidden().in("Frame4"),
      shape(Shape11, 0, 100, 100, 15, 500).fill(kYellow).hidden().in("Frame3"),
      shape(Shape12, 0, 100, 800, 15, 500).fill(0x00FFFF00).hidden().in("Frame3"),
      label(Label27, "Label27", 120, 1500, 8000, 300).bold().fore(kYellow).in("Frame4"),
      title(Label29, "Label29", 120, 1850, 3000, 280, "RICEVUTO").fore(kWhite).in("Frame4"),
      textBox(Text12, "Text12", 120, 2150, 3000, 2900).in("Frame4"),
      title(Label30, "Label30", 3300, 1850, 3000, 280, "PRECEDENTE").fore(kWhite).in("Frame4"),
      textBox(Text14, "Text14", 3300, 2150, 3000, 2900).in("Frame4"),
      title(Label31, "Label31", 6480, 1850, 3000, 280, "MEMORIZZATO").fore(kWhite).in("Frame4"),
      textBox(Text15, "Text15", 6480, 2150, 3000, 2900).in("Frame4"),
  });

  // Frame1: the command bar.
  build(this, {
      frame(Frame1, "Frame1", 3434, 7440, 18400, 1400).back(panel).fore(kWhite).hidden(),
      title(Label22, "Label22", 240, 180, 2400, 280, "Valore").fore(kWhite).in("Frame1"),
      combo(Combo_VALORE, "Combo_VALORE", 240, 480, 2400, 360).font(10).in("Frame1"),
      title(Label21, "Label21", 2880, 180, 5400, 280, "NOME DELLA FUNZIONE").fore(kWhite).in("Frame1"),
      textBox(Text1_NOME_FUNZIONE, "Text1_NOME_FUNZIONE", 2880, 480, 5400, 360).font(10).in("Frame1"),
      button(Command1, "Command1", 8640, 360, 2100, 600, "START").bold().in("Frame1"),
      button(Command3, "Command3", 10980, 360, 2100, 600, "R I PROVA").in("Frame1"),
      button(Command2, "Command2", 13320, 360, 2100, 600, "SALVA").bold().in("Frame1"),
      button(Command6, "Command6", 15660, 360, 2100, 600, "ANNULLA").in("Frame1"),
  });

  // Frame5: the analysis panel, its pulse strip Frame2 on top.
  build(this, {
      frame(Frame5, "Frame5", 3096, 300, 19476, 6444).back(panel).fore(kWhite).hidden(),
      frame(Frame2, "Frame2", 0, 0, 50000, 2100).back(kStripGraph).flat().in("Frame5"),
      shape(Shape2, 0, 100, 100, 15, 500).fill(0x00808080).hidden().in("Frame2"),
      shape(Shape1, 0, 100, 800, 15, 500).fill(kWhite).hidden().in("Frame2"),
      shape(Shape3, 0, 100, 1500, 15, 500).fill(0x00B0B0B0).hidden().in("Frame2"),
      title(Label25, "Label25", 16900, 60, 2400, 280, "Grafico MEDIA").fore(kYellow).right().hidden().in("Frame5"),
      title(Label26, "Label26", 16900, 760, 2400, 280, "Grafico LETTO").fore(kYellow).right().hidden().in("Frame5"),
      title(Label24, "Label24", 16900, 1460, 2400, 280, "Grafico OLD").fore(kYellow).right().hidden().in("Frame5"),
      hScroll(HScroll1, "HScroll1", 0, 2120, 19476, 260).range(0, 10200).in("Frame5"),
      title(Label17, "Label17", 120, 2460, 2400, 260, "REALI").fore(kWhite).in("Frame5"),
      textBox(Text1, "Text1", 120, 2720, 2400, 3600).in("Frame5"),
      title(Label18, "Label18", 2640, 2460, 2400, 260, "MEDIATE").fore(kWhite).in("Frame5"),
      textBox(Text8, "Text8", 2640, 2720, 2400, 3600).in("Frame5"),
      title(Label4, "Label4", 5280, 2460, 2000, 260, "BRUST MINMO").fore(kWhite).in("Frame5"),
      textBox(Text4, "Text4", 5280, 2720, 1500, 340).in("Frame5"),
      title(Label6, "Label6", 5280, 3200, 2000, 260, "BUCO MINMO").fore(kWhite).in("Frame5"),
      textBox(Text5, "Text5", 5280, 3460, 1500, 340).in("Frame5"),
      title(Label19, "Label19", 5280, 3940, 2000, 260, "Impulsi").fore(kWhite).in("Frame5"),
      textBox(Text13, "Text13", 5280, 4200, 1500, 340).in("Frame5"),
      title(Label20, "Label20", 5280, 4680, 2000, 260, "Portante").fore(kWhite).in("Frame5"),
      textBox(Text11, "Text11", 5280, 4940, 1500, 340).in("Frame5"),
      textBox(Text2, "Text2", 5280, 5360, 1500, 340).in("Frame5"),
      title(Label7, "Label7", 7560, 2460, 1400, 260, "PAKET").fore(kWhite).in("Frame5"),
      title(Label8, "Label8", 9120, 2460, 1400, 260, "PAUSE").fore(kWhite).in("Frame5"),
      title(Label9, "Label9", 10680, 2460, 2000, 260, "Media emissioni").fore(kWhite).in("Frame5"),
      title(Label16, "Label16", 12840, 2460, 2000, 260, "Media pause").fore(kWhite).in("Frame5"),
      label(Label13, "Label13", 15000, 2720, 4200, 300).fore(kWhite).in("Frame5"),
      label(Label14, "Label14", 15000, 3080, 4200, 300).fore(kWhite).in("Frame5"),
      timer(Timer1, "Timer1", 600),
  });
  // The index bases are part of the contract with the analysis: Text6 and Text7 start at 1, Text9
  // and Text10 at 0. ANALIZZA_TEMPI reads reference fields from 1 and writes the first class to
  // field 0, so renumbering any of them breaks it. The references start as "0" because a reference
  // of 0 is skipped and gives no class.
  std::vector<Row> fields;
  for (int k = 1; k <= 5; ++k)
    fields.push_back(textBox(Text6, k, 7560, 2720 + (k - 1) * 400, 1200, 340, "0").in("Frame5"));
  // New lengths enter at field 1 and push the others down, the last one dropping out. Pauses first
  // met in the order 10, 20, 30 leave 30, 20, 10 in fields 1 to 3. The shift runs from UBound, so
  // the number of fields made here sets how many lengths are remembered.
  for (int k = 1; k <= 7; ++k)
    fields.push_back(textBox(Text7, k, 9120, 2720 + (k - 1) * 400, 1200, 340, "0").in("Frame5"));
  // The bound must not exceed the size of kEmissionColours, which is indexed by k. With fewer
  // fields the analysis still works, since it stops at UBound, but further classes are then not
  // shown and their bars get no class colour.
  for (int k = 0; k < 4; ++k)
    fields.push_back(textBox(Text9, k, 10680, 2720 + k * 400, 1200, 340)
                         .fore(kEmissionColours[k]).back(kClassBox).bold().in("Frame5"));
  // As above, k also indexes kPauseColours, so a seventh field needs a seventh colour. The text is
  // left out because the analysis clears these fields before it fills them.
  for (int k = 0; k < 6; ++k)
    fields.push_back(textBox(Text10, k, 12840, 2720 + k * 400, 1200, 340)
                         .fore(kPauseColours[k]).back(kClassBox).bold().in("Frame5"));
  // This has to follow the build that made Frame5, the parent named by every one of these rows.
  build(this, fields);
  // The library keeps the first 30 characters of a command's name.
  Text1_NOME_FUNZIONE->setMaxLength(30);

  events::onClick(Image7, [this] { Image7_Click(); });
  events::onClick(Label_ESCI, [this] { Label_ESCI_Click(); });
  events::onClick(Combo_MARCA, [this] { Combo_MARCA_Click(); });
  events::onClick(Combo_MODELLO, [this] { Combo_MODELLO_Click(); });
  events::onClick(Combo_TIPO, [this] { Combo_TIPO_Click(); });
  events::onClick(Combo_VALORE, [this] { Combo_VALORE_Click(); });
  events::onChange(Text1_NOME_FUNZIONE, [this] { Text1_NOME_FUNZIONE_Change(); });
  events::onClick(Command1, [this] { Command1_Click(); });
  events::onClick(Command2, [this] { Command2_Click(); });
  events::onClick(Command3, [this] { Command3_Click(); });
  events::onClick(Command4, [this] { Command4_Click(); });
  events::onClick(Command5, [this] { Command5_Click(); });
  events::onClick(Command6, [this] { Command6_Click(); });
  events::onClick(MSFlexGrid1, [this] { MSFlexGrid1_Click(); });
  // One connection serves the whole array and passes on the index of the button clicked, 0 for
  // "Com 1".
  events::onClick(Option1, [this](int i) { Option1_Click(i); });
  // The handler moves Frame2 left by three twips per unit. At the end of the range that is 10200 *
  // 3 = 30600, and with the 19476 visible in Frame5 it reaches 50076, just past the strip's width
  // of 50000. The strip width, the range and the step therefore have to change together. The
  // "Grafico" titles are children of Frame5, not of Frame2, so they stay still while the bars
  // move.
  events::onScroll(HScroll1, [this] { HScroll1_Scroll(); });
  // The handler ignores changes while Frame3 is hidden, so a value set before the strip is shown
  // does not move it.
  events::onChange(HScroll2, [this] { HScroll2_Change(); });
  // Each change redraws the read-back with the new correction. GRAFICO_RICEVUTO first copies the
  // listing in Text12 to Text14, so moving the slider from 0 to 1 leaves the listing for 0 under
  // "PRECEDENTE" and the one for 1 under "RICEVUTO", with no new reception.
  events::onChange(HScroll3, [this] { HScroll3_Change(); });
  events::onTimer(Timer1, [this] { Timer1_Timer(); });
}
