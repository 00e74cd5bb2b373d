// The learner window driven as an installer drives it: the load with and
// without the code library, the choices of brand, model, type and value,
// the prompts for a new brand or model, a whole capture from the learner on
// its serial port with its analysis, record and graphs, the read errors,
// the save of an analysed capture only, and the learner port's buttons.
#include "fixtures/fit.h"
#include "infrared/learner_fixture.h"

#include <QPlainTextEdit>

#include "kit/waits.h"

using namespace VARIABILI;
using namespace learner_fixture;
using fixtures::click;
using library_fixture::items;
using fixtures::waitFor;

namespace {

// Records in the library (the fixture's one and those saved since).
int savedCodes() { return library_fixture::scalar("Select count(*) From ACQUISIZIONI").toInt(); }

QStringList capturedEntries() {
  QStringList out;
  for (int i = 1; i <= NUMERO_IMPULSI; ++i) out << ELENCO_IMPULSI[static_cast<size_t>(i)];
  return out;
}

}  // namespace

TEST_F(Learner, LoadsWithTheLibraryAndItsCommandTypes) {
  Form_sniffa& f = open();
  EXPECT_TRUE(dialogs::shown().empty());
  EXPECT_EQ(f.Width(), 22900);
  EXPECT_EQ(f.Height(), 12000);
  EXPECT_EQ(f.Label15->text(), "Seleziona la marca e il modello oppure  inserisci nuova marca e/o modello");
  EXPECT_FALSE(f.Combo_MODELLO->isEnabled());
  EXPECT_EQ(f.Combo_MODELLO->count(), 0);
  EXPECT_EQ(items(f.Combo_TIPO), (QStringList{"Imposta t° riscaldamento", "Imposta t° raffrescamento", "Selezione",
                                              "Canali", "Regolazione"}));
  QList<qlonglong> codes;
  for (int i = 0; i < f.Combo_TIPO->count(); ++i) codes << events::itemData(f.Combo_TIPO, i);
  EXPECT_EQ(codes, (QList<qlonglong>{1, 2, 4, 5, 6}));
  EXPECT_EQ(twips::width(f.Shape_sinistra), 3124);
  EXPECT_EQ(twips::left(f.Frame5), 3096);
  EXPECT_EQ(twips::top(f.Frame5), 300);
  EXPECT_EQ(twips::width(f.Frame5), 19476);
  EXPECT_EQ(twips::height(f.Frame5), 6444);
  EXPECT_EQ(colors::backColor(f.Frame5), 0x00B06F2Du);
  // The initial state: nothing that needs a choice is shown.
  for (QWidget* c : {static_cast<QWidget*>(f.Command1), static_cast<QWidget*>(f.Combo_TIPO), static_cast<QWidget*>(f.Frame1),
                     static_cast<QWidget*>(f.Frame5), static_cast<QWidget*>(f.MSFlexGrid1), static_cast<QWidget*>(f.Command4)})
    EXPECT_FALSE(c->isVisible()) << c->objectName().toStdString();
  EXPECT_EQ(f.Label_ESCI->text(), "Menu'       precedente");
}

// START before a learner port is open says which port to choose and starts
// nothing; with the port chosen it starts.
TEST_F(Learner, StartWithoutTheLearnersPortSaysWhichToChoose) {
  Form_sniffa& f = w();
  f.Show();
  readyToStart();
  ASSERT_TRUE(f.Command1->isVisible());
  click(f.Command1);
  ASSERT_EQ(dialogs::shown().size(), 1u);
  EXPECT_EQ(dialogs::shown()[0].title, MSG[49]);
  EXPECT_TRUE(dialogs::shown()[0].prompt.contains("Porta del learner")) << dialogs::shown()[0].prompt.toStdString();
  EXPECT_TRUE(dialogs::shown()[0].prompt.contains("Com 1 a Com 10"));
  EXPECT_EQ(ACQUISIZIONE_IN_CORSO, 0);
  EXPECT_FALSE(f.Frame5->isVisible());
  EXPECT_TRUE(f.Command1->isVisible());

  dialogs::clearShown();
  click(f.Option1[kPortaLearner - 1]);
  click(f.Command1);
  EXPECT_TRUE(dialogs::shown().empty());
  EXPECT_EQ(ACQUISIZIONE_IN_CORSO, -1);
  EXPECT_TRUE(f.Frame5->isVisible());
}

// The selection shows whole: the boxes of the left strip hold their longest
// entries, the grid's heading lies clear of the read-back correction, which
// shows with its slider in test mode only.
TEST_F(Learner, TheSelectionShowsWholeAndApart) {
  Form_sniffa& f = open();
  readyToStart(1);
  for (QComboBox* box : {f.Combo_MARCA, f.Combo_MODELLO, f.Combo_TIPO}) {
    EXPECT_EQ(fit::missingInAnyEntry(box), 0) << box->objectName().toStdString();
    EXPECT_LE(fit::onWindow(box).right(), fit::onWindow(f.Shape_sinistra).right()) << box->objectName().toStdString();
  }
  EXPECT_FALSE(f.Label32->isVisible());
  click(f.Command4);
  ASSERT_TRUE(f.Label32->isVisible() && f.HScroll3->isVisible());
  choose(f.Combo_MODELLO, 1);  // the grid again, in test mode
  ASSERT_TRUE(f.MSFlexGrid1->isVisible());
  for (QWidget* c : {static_cast<QWidget*>(f.Label32), static_cast<QWidget*>(f.HScroll3)}) {
    EXPECT_FALSE(fit::overlap(c, f.MSFlexGrid1)) << c->objectName().toStdString();
    EXPECT_FALSE(fit::overlap(c, f.Label23)) << c->objectName().toStdString();
  }
  EXPECT_FALSE(fit::overlap(f.Label32, f.HScroll3));
  EXPECT_EQ(fit::missing(f.Label32), 0);
  EXPECT_EQ(fit::missing(f.Label23), 0);
}

// A long model name: the grid's heading takes two lines and shows whole
// above the grid, clear of it.
TEST_F(Learner, ALongModelNameShowsWholeInTheGridsHeading) {
  const QString modello = "Climatizzatore a parete inverter FTXM35R serie Perfera anno 2024";
  library_fixture::aggiungi({{2, "Daikin", modello, "4", "Selezione", "1", "Fan"}});
  Form_sniffa& f = open();
  choose(f.Combo_MARCA, 1);
  ASSERT_EQ(f.Combo_MODELLO->itemText(1), modello);
  choose(f.Combo_MODELLO, 1);
  ASSERT_TRUE(f.MSFlexGrid1->isVisible());
  ASSERT_TRUE(f.Label23->text().contains(modello));
  EXPECT_EQ(fit::missing(f.Label23), 0) << f.Label23->text().toStdString();
  EXPECT_FALSE(fit::overlap(f.Label23, f.MSFlexGrid1));
  EXPECT_FALSE(fit::overlap(f.Label23, f.Label15));
}

TEST(LearnerWithoutLibrary, SaysTheDataFileIsMissingAndOffersNoLists) {
  LINGUE::ITALIANO();
  fixtures::mainWindow();
  Form_sniffa& f = Forms::get<Form_sniffa>();
  // It offers to make an empty library; No makes nothing.
  EXPECT_EQ(fixtures::messages(),
            (QStringList{"Il file dei codici IR non esiste.\r\nCreare ora un archivio vuoto dei codici IR ? | " +
                         MSG[49]}));
  EXPECT_FALSE(paths::exists(Form_sniffa::kLibreria));
  EXPECT_EQ(f.Combo_TIPO->count(), 0);
  EXPECT_EQ(f.Combo_MARCA->count(), 0);
  EXPECT_EQ(ACQUISIZIONE_IN_CORSO, 0);
}

TEST_F(Learner, TypeChoiceOffersItsValuesAndTheCommandBar) {
  Form_sniffa& f = open();
  readyToStart();
  EXPECT_EQ(f.Label23->text(), "Modello FTXM  elenco dei tipi di comando già esistenti ");
  EXPECT_TRUE(f.Command4->isVisible());
  struct Case {
    int type;
    int count;
    QString first, last;
  };
  for (const Case& c : {Case{0, 32, "Split Off", "35"}, Case{1, 32, "Split Off", "35"}, Case{2, 100, "1", "100"},
                        Case{3, 100, "1", "100"}, Case{4, 243, "9", "251"}}) {
    SCOPED_TRACE(c.type);
    choose(f.Combo_TIPO, c.type);
    ASSERT_EQ(f.Combo_VALORE->count(), c.count);
    EXPECT_EQ(f.Combo_VALORE->itemText(0), c.first);
    EXPECT_EQ(f.Combo_VALORE->itemText(c.count - 1), c.last);
    EXPECT_EQ(f.Label15->text(), "Seleziona il valore e registra ");
    EXPECT_TRUE(f.Frame1->isVisible());
    EXPECT_TRUE(f.Text1_NOME_FUNZIONE->isVisible());
  }
  choose(f.Combo_TIPO, 0);
  choose(f.Combo_VALORE, 0);
  EXPECT_EQ(VALORE_SCELTO, "9");
  EXPECT_TRUE(f.Command1->isVisible());
  choose(f.Combo_VALORE, 5);
  EXPECT_EQ(VALORE_SCELTO, "9");  // the set point 9: the same value
  choose(f.Combo_VALORE, 6);
  EXPECT_EQ(VALORE_SCELTO, "10");
  // Naming the command offers START too.
  f.STATO_INIZIALE();
  f.Text1_NOME_FUNZIONE->setText("Caldo 10");
  EXPECT_FALSE(f.Command1->isHidden());
}

TEST_F(Learner, BrandAndModelPromptsAddTheTypedName) {
  Form_sniffa& f = open();
  ASSERT_EQ(items(f.Combo_MARCA), (QStringList{"Aggiungi marca", "Daikin"}));
  // A notice still loaded: the prompt loads the dialog afresh at its place.
  HELP_MESSAGGIO = "OK !";
  HELP_LEFT = 100;
  HELP_TOP = 100;
  HELP_DURATA = 5000;
  Forms::get<HELP>().Show();

  Prompt seen;
  {
    PromptAnswer answer("  Nuova  ", &seen);
    choose(f.Combo_MARCA, 0);
  }
  ASSERT_TRUE(seen.shown);
  EXPECT_EQ(seen.left, f.Left() + 5500);
  EXPECT_EQ(seen.top, f.Top() + 1500);
  EXPECT_EQ(seen.message, "\r\n\r\n" + MSG[298]);
  EXPECT_EQ(seen.okCaption, "OK");
  EXPECT_EQ(seen.okLeft, 3800);
  EXPECT_EQ(seen.okTop, 2492);
  EXPECT_EQ(seen.textTop, 1200);
  EXPECT_EQ(items(f.Combo_MARCA), (QStringList{"Aggiungi marca", "Daikin", "  Nuova  "}));
  EXPECT_EQ(f.Combo_MARCA->currentText(), "  Nuova  ");
  // The brand choice does not run for it.
  EXPECT_EQ(MARCA_SCELTA, "");
  EXPECT_FALSE(f.Combo_MODELLO->isEnabled());

  // The same name again is added again; an empty answer adds nothing.
  for (const QString& name : {QString("  Nuova  "), QString()}) {
    PromptAnswer answer(name);
    choose(f.Combo_MARCA, 0);
    EXPECT_EQ(f.Combo_MARCA->count(), 4);
  }

  // The model prompt.
  choose(f.Combo_MARCA, 1);
  EXPECT_EQ(MARCA_SCELTA, "Daikin");
  EXPECT_TRUE(f.Combo_MODELLO->isEnabled());
  EXPECT_EQ(f.Label23->text(), "Marca Daikin  elenco dei modelli già esistenti ");
  {
    PromptAnswer answer("FTXM-20", &seen);
    choose(f.Combo_MODELLO, 0);
  }
  EXPECT_EQ(seen.message, "\r\n\r\n" + MSG[299]);
  EXPECT_EQ(items(f.Combo_MODELLO), (QStringList{"Aggiungi modello", "FTXM", "FTXM-20"}));
  EXPECT_EQ(MODELLO_SCELTO, "");
  EXPECT_TRUE(waitFor([] { return !Forms::isLoaded<HELP>(); }));
}

TEST_F(Learner, AWholeCaptureIsListedAnalysedEncodedAndDrawn) {
  Form_sniffa& f = open();
  readyToStart();
  NUMERO_RECORD_IR.clear();
  click(f.Command1);
  EXPECT_EQ(f.Label12->text(), "0");
  EXPECT_TRUE(f.Frame5->isVisible());
  EXPECT_FALSE(f.Command1->isVisible());
  capture(tastoEsempio());
  EXPECT_TRUE(dialogs::shown().empty());
  EXPECT_EQ(f.Text11->text(), "210");
  EXPECT_EQ(f.Text2->text(), "38095 Hz");
  EXPECT_EQ(f.Text13->text(), "12");
  EXPECT_TRUE(Form_sniffa::elenco(f.Text1).startsWith("\r\nDATI      23\r\nBUCO                 60\r\n"));
  EXPECT_EQ(f.Text4->text(), "23");
  EXPECT_EQ(f.Text5->text(), "22");
  EXPECT_EQ(f.Text6[1]->text(), "23");
  EXPECT_EQ(f.Text7[1]->text(), "22");
  EXPECT_EQ(f.Text7[2]->text(), "60");
  EXPECT_EQ(f.Text9[0]->text(), "23");
  EXPECT_EQ(f.Text10[0]->text(), "22");
  EXPECT_EQ(f.Text10[1]->text(), "60");
  EXPECT_EQ(INTESTAZIONE_SEQ1, "0000375400170000");
  EXPECT_EQ(INTESTAZIONE_SEQ2, QString(16, '0'));
  EXPECT_EQ(INTESTAZIONE_SEQ3, "0016003C00000000");
  EXPECT_EQ(INTESTAZIONE_SEQ4, "000000000000    ");
  EXPECT_EQ(PEZZI_CODICE[1], "818081808180" + QString(20, '0'));
  for (int k = 2; k <= 4; ++k) EXPECT_EQ(PEZZI_CODICE[static_cast<size_t>(k)], QString(32, '0'));
  EXPECT_EQ(PEZZI_CODICE[5], "");
  EXPECT_EQ(NUMERO_RECORD_IR, "1");
  EXPECT_TRUE(f.Command2->isVisible());

  // The capture as read: emissions 500 high at 800, pauses on the base line.
  const double lefts[] = {100, 192, 432, 524}, widths[] = {92, 240, 92, 88};
  for (int i = 1; i <= 4; ++i) {
    SCOPED_TRACE(i);
    Shape* s = f.Shape1[i];
    EXPECT_TRUE(s->isVisible());
    EXPECT_EQ(twips::left(s), lefts[i - 1]);
    EXPECT_EQ(twips::width(s), widths[i - 1]);
    EXPECT_EQ(twips::top(s), i % 2 ? 800 : 1270);
    EXPECT_EQ(twips::height(s), i % 2 ? 500 : 30);
  }
  EXPECT_EQ(f.Shape1.UBound(), 12);
  EXPECT_FALSE(f.Shape1[0]->isVisible());
  // Averaged, in the class colours.
  EXPECT_EQ(f.Shape2[1]->FillColor, 0x000000FFu);  // emission 23: red
  EXPECT_EQ(f.Shape2[2]->FillColor, 0x00FFFF00u);  // pause 60: cyan
  EXPECT_EQ(f.Shape2[4]->FillColor, 0x0000FF00u);  // pause 22: green
  EXPECT_EQ(twips::top(f.Shape2[1]), 100);
  EXPECT_EQ(twips::top(f.Shape2[2]), 540);
  EXPECT_EQ(twips::height(f.Shape2[2]), 60);

  // The next START draws it as the capture before and clears the others.
  choose(f.Combo_VALORE, 3);
  click(f.Command1);
  EXPECT_EQ(f.Shape1.UBound(), 0);
  EXPECT_EQ(f.Shape2.UBound(), 0);
  EXPECT_EQ(f.Shape3.UBound(), 12);
  EXPECT_EQ(twips::top(f.Shape3[1]), 1500);
  EXPECT_EQ(twips::top(f.Shape3[2]), 1970);
  EXPECT_EQ(twips::left(f.Shape3[4]), 524);
  EXPECT_EQ(ACQUISIZIONE_IN_CORSO, -1);
  EXPECT_EQ(NUMERO_IMPULSI, 0);
  EXPECT_EQ(f.Text9[0]->text(), "");
}

TEST_F(Learner, CarrierAndGroupsOnlyWhileCapturing) {
  Form_sniffa& f = open();
  readyToStart();
  click(f.Command1);
  send(bytes({210, 7, 0, 60, 5, 200}), 2);
  EXPECT_EQ(f.Text11->text(), "210");
  EXPECT_EQ(f.Text2->text(), "38095 Hz");
  EXPECT_EQ(COSTANTE_PORTANTE_1, "55");
  EXPECT_EQ(COSTANTE_PORTANTE_2, "84");
  EXPECT_EQ(capturedEntries(), (QStringList{"E60", "B200"}));
  ASSERT_TRUE(waitFor([&f] { return ACQUISIZIONE_IN_CORSO == 0 && !f.Timer1->isActive(); }));
  EXPECT_EQ(f.Text13->text(), "2");

  // The capture is over: the same bytes change nothing.
  learner.sendPty(bytes({226, 7, 0, 60, 5, 200}));
  waits::serveEventsFor(300);
  EXPECT_EQ(capturedEntries(), (QStringList{"E60", "B200"}));
  EXPECT_EQ(COSTANTE_PORTANTE_1, "55");
  EXPECT_FALSE(f.Timer1->isActive());

  // R I PROVA captures again.
  click(f.Command3);
  send(bytes({226, 7, 0, 255, 0, 45, 130, 16}), 2);
  EXPECT_EQ(COSTANTE_PORTANTE_1, "60");
  EXPECT_EQ(COSTANTE_PORTANTE_2, "90");
  EXPECT_EQ(capturedEntries(), (QStringList{"E300", "B528"}));
  EXPECT_TRUE(dialogs::shown().empty());
}

TEST_F(Learner, AReadErrorIsShownOnceAndTheCaptureGoesOn) {
  Form_sniffa& f = open();
  readyToStart();
  const QString error = MSG[343] + " | " + MSG[263];

  // A pause of 3016: the rest of that read is dropped.
  click(f.Command1);
  learner.sendPty(bytes({210, 7, 0, 23, 139, 200, 0, 23, 5, 60}));
  ASSERT_TRUE(waitFor([] { return dialogs::shown().size() == 1; }));
  EXPECT_EQ(fixtures::messages(), QStringList{error});
  waits::serveEventsFor(100);
  EXPECT_EQ(capturedEntries(), (QStringList{"E23", ""}));
  send(bytes({0, 23, 5, 60}), 4);
  EXPECT_EQ(capturedEntries(), (QStringList{"E23", "", "E23", "B60"}));
  EXPECT_EQ(dialogs::shown().size(), 1u);

  // An emission of 1, or a second zero byte: the previous byte stays 0, so
  // the next group's zero byte is one more error. R I PROVA captures again.
  for (const QByteArray& bad : {bytes({210, 7, 0, 1}), bytes({210, 7, 0, 0})}) {
    dialogs::clearShown();
    click(f.Command3);
    learner.sendPty(bad);
    ASSERT_TRUE(waitFor([] { return dialogs::shown().size() == 1; }));
    EXPECT_EQ(capturedEntries(), QStringList{""});
    learner.sendPty(bytes({0, 23, 5, 60}));
    ASSERT_TRUE(waitFor([] { return dialogs::shown().size() == 2; }));
    EXPECT_EQ(fixtures::messages(), (QStringList{error, error}));
  }
  // The next START decodes normally.
  dialogs::clearShown();
  choose(f.Combo_VALORE, 3);
  click(f.Command1);
  send(bytes({210, 7, 0, 23, 5, 60}), 2);
  EXPECT_EQ(capturedEntries(), (QStringList{"E23", "B60"}));
  EXPECT_TRUE(dialogs::shown().empty());
}

TEST_F(Learner, LongCapturesAreKeptAnalysedAndDrawn) {
  Form_sniffa& f = open();
  readyToStart();
  // 1100 entries: the first 1000 are kept.
  click(f.Command1);
  capture(gruppi(550));
  EXPECT_EQ(NUMERO_IMPULSI, 1000);
  EXPECT_EQ(f.Text13->text(), "1000");
  EXPECT_EQ(f.Text9[0]->text(), "23");
  EXPECT_EQ(f.Shape1.UBound(), 1000);
  EXPECT_EQ(NUMERO_RECORD_IR.toInt(), 2);

  // An emission of 51045 periods with nine more entries.
  click(f.Command3);
  QByteArray b = bytes({210, 7});
  for (int i = 0; i < 200; ++i) b += bytes({0, 255});
  b += bytes({0, 45, 5, 60});
  for (int i = 0; i < 4; ++i) b += bytes({0, 23, 5, 60});
  capture(b);
  EXPECT_EQ(ELENCO_IMPULSI[1], "E51045");
  EXPECT_EQ(f.Text13->text(), "10");
  EXPECT_EQ(f.Text9[1]->text(), "51045");
  EXPECT_EQ(twips::width(f.Shape1[1]), 51045 * 4);
  EXPECT_EQ(twips::left(f.Shape1[2]), 100 + 51045 * 4);
  EXPECT_EQ(INTESTAZIONE_SEQ1.mid(12, 4), "C765");
  EXPECT_TRUE(dialogs::shown().empty());
}

TEST_F(Learner, OnlyAnAnalysedCaptureIsSaved) {
  Form_sniffa& f = open();
  readyToStart();
  const QString refusal = "Codice non acquisito: premere R I PROVA e ripetere il tasto | " + MSG[263];
  click(f.Command1);
  capture(tastoEsempio());
  const QString progress = f.Label14->text();
  const QString seq1 = INTESTAZIONE_SEQ1;
  const QString piece1 = PEZZI_CODICE[1];

  // Nine entries: counted, not analysed; the earlier record stays.
  click(f.Command3);
  const QString listing = Form_sniffa::elenco(f.Text1);
  QByteArray nine = gruppi(4);
  nine += bytes({0, 24});
  capture(nine);
  EXPECT_EQ(f.Text13->text(), "9");
  EXPECT_EQ(Form_sniffa::elenco(f.Text1), listing);
  EXPECT_EQ(f.Label14->text(), progress);
  EXPECT_TRUE(f.Command2->isVisible());
  EXPECT_EQ(INTESTAZIONE_SEQ1, seq1);
  EXPECT_EQ(PEZZI_CODICE[1], piece1);
  click(f.Command2);
  EXPECT_EQ(fixtures::messages(), QStringList{refusal});
  EXPECT_EQ(savedCodes(), 1);
  for (QWidget* c : {static_cast<QWidget*>(f.Frame5), static_cast<QWidget*>(f.Command3), static_cast<QWidget*>(f.Command6)})
    EXPECT_TRUE(c->isVisible()) << c->objectName().toStdString();

  // START and SALVA before any byte has come.
  dialogs::clearShown();
  choose(f.Combo_VALORE, 3);
  click(f.Command1);
  click(f.Command2);
  EXPECT_EQ(fixtures::messages(), QStringList{refusal});
  EXPECT_EQ(savedCodes(), 1);

  // A capture of 12 entries is saved; the grid comes back.
  click(f.Command3);
  capture(tastoEsempio());
  click(f.Command2);
  EXPECT_EQ(savedCodes(), 2);
  EXPECT_TRUE(f.MSFlexGrid1->isVisible());
  EXPECT_FALSE(f.Frame5->isVisible());
  EXPECT_FALSE(f.Command2->isVisible());
  EXPECT_EQ(dialogs::shown().size(), 1u);

  // ANNULLA drops a capture.
  choose(f.Combo_VALORE, 3);
  click(f.Command1);
  click(f.Command6);
  EXPECT_FALSE(f.Frame5->isVisible());
  EXPECT_FALSE(f.Command3->isVisible());
}

TEST_F(Learner, TheLearnerPortButtons) {
  Form_sniffa& f = open();
  EXPECT_EQ(colors::backColor(f.Option1[kPortaLearner - 1]), Form_sniffa::kVerde);
  // A number without a device: every button in the button face, no message.
  click(f.Option1[4]);
  EXPECT_FALSE(main().MSComm2->isOpen());
  for (auto [i, b] : f.Option1) EXPECT_EQ(colors::backColor(b), Form_sniffa::kFacciaPulsante) << i;
  EXPECT_TRUE(dialogs::shown().empty());
  // Closing the window closes the port it had opened.
  click(f.Option1[kPortaLearner - 1]);
  ASSERT_TRUE(main().MSComm2->isOpen());
  click(f.Label_ESCI);
  EXPECT_FALSE(Forms::isLoaded<Form_sniffa>());
  EXPECT_FALSE(main().MSComm2->isOpen());
}
