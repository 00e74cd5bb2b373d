// The main page: layout, captions, menu, module finders, position timer and
// the scan panel's buttons.
#include "shell/form3.h"

#include <QCursor>

#include "buslink/bus_hooks.h"
#include "buslink/seriale.h"
#include "climate_lighting/z_clima.h"
#include "exchange/form18.h"
#include "infrared/form_ir.h"
#include "link_editor/form9.h"
#include "infrared/form_sniffa.h"
#include "platform/values.h"
#include "programming/form4.h"
#include "service/service.h"
#include "shared/variabili.h"
#include "shared/variabili_bus.h"
#include "shared/variabili_liste.h"
#include "shared/variabili_pagina.h"
#include "shared/variabili_progetto.h"
#include "shared/variabili_records.h"
#include "shell/form1.h"
#include "shell/funzioni_comuni.h"
#include "shell/help.h"
#include "shell/mdiform1.h"
#include "shell/menu_art.h"
#include "voice/vocale.h"
#include "wizards/clona.h"
#include "wizards/scenari.h"
#include "wizards/tapp.h"

KORVO_REGISTER_FORM(Form3)

using namespace VARIABILI;

namespace {

constexpr double kWidth = 22900, kHeight = 12000;
// Menu grid (twips): five rows under the boxes that open at the top.
constexpr double kFirstRowTop = 1500, kRowHeight = 1900;
constexpr double kFirstColumnLeft = 3200, kColumnWidth = 2700;
constexpr double kPictureSize = 960;
constexpr uint32_t kWhite = 0x00FFFFFF, kBlack = 0, kLightGrey = 0x00E0E0E0, kGreen = 0x0000FF00;

const QColor kRowColours[] = {QColor(40, 120, 200), QColor(40, 150, 90), QColor(200, 130, 30),
                              QColor(120, 80, 170), QColor(190, 60, 60)};

double rowTop(int row) { return kFirstRowTop + row * kRowHeight; }
double columnLeft(int column) { return kFirstColumnLeft + column * kColumnWidth; }

ClickLabel* whiteLabel(QWidget* parent, const QString& name) {
  auto* l = makeControl<ClickLabel>(parent, name);
  colors::setForeColor(l, kWhite);
  return l;
}

ClickLabel* darkLabel(QWidget* parent, const QString& name, const QString& caption = QString()) {
  auto* l = makeControl<ClickLabel>(parent, name);
  colors::setForeColor(l, 0x00402010);
  l->setText(caption);
  return l;
}

Image* closePicture(QWidget* parent, const QString& name) {
  auto* img = makeControl<Image>(parent, name);
  img->setPixmap(menu_art::closeMark(20));
  img->setAlignment(Qt::AlignCenter);
  return img;
}

Frame* popUpBox(QWidget* parent, const QString& name) {
  auto* f = makeControl<Frame>(parent, name);
  colors::setBackColor(f, 0x00F0E8E0);
  return f;
}

}  // namespace

Form3::Form3() : Form("Form3") {
  setCaption("WINDOW 3       ");
  buildControls();
}

// ---------------------------------------------------------------- layout

void Form3::buildControls() {
  setWidth(kWidth);
  setHeight(kHeight);
  // Made first so every other control lies above it.
  Frame21 = makeControl<Frame>(this, "Frame21");
  colors::setBackColor(Frame21, 0x00402010);
  Shape_sinistra = makeControl<Shape>(this, "Shape_sinistra");
  Shape_sinistra->FillColor = 0x00804020;
  Shape_sinistra->BorderColor = 0x00804020;
  buildMenu();

  Label23 = makeControl<ClickLabel>(this, "Label23");
  twips::move(Label23, 72, 8352, 2268, 240);
  colors::setForeColor(Label23, kGreen);
  Label23->setAlignment(Qt::AlignCenter);

  buildCodeEntry();
  buildFinders();
  buildScanPanel();

  auto timer = [this](const char* name, int interval, auto handler) {
    auto* t = new QTimer(this);
    t->setObjectName(name);
    t->setInterval(interval);
    connect(t, &QTimer::timeout, this, handler);
    return t;
  };
  Timer1 = timer("Timer1", 0, [] {});  // the scan poll comes with the bus scan
  Timer2 = timer("Timer2", 100, [this] { Timer2_Timer(); });
  Timer3 = timer("Timer3", 1000, [this] { Timer3_Timer(); });
  Timer4 = timer("Timer4", 3000, [this] { Timer4_Timer(); });
}

Image* Form3::addEntry(const QString& name, int row, int column, const QString& symbol) {
  auto* img = makeControl<Image>(this, name);
  img->setAlignment(Qt::AlignCenter);
  img->setCursor(Qt::PointingHandCursor);
  img->setPixmap(menu_art::tile(kRowColours[row], symbol, 60));
  twips::move(img, columnLeft(column) + 720, rowTop(row) + 250, kPictureSize, kPictureSize);
  return img;
}

ClickLabel* Form3::addCaption(const QString& name, int row, int column) {
  auto* l = whiteLabel(this, name);
  l->setAlignment(Qt::AlignCenter);
  twips::move(l, columnLeft(column), rowTop(row) + 1260, 2400, 300);
  return l;
}

void Form3::buildMenu() {
  static const char* const kRows[] = {"MODULI", "COLLEGA", "UTILITY", "STAMPA", "AZIONI"};
  for (int r = 0; r < 5; ++r) {
    Shape1[r] = makeControl<Shape>(this, QString("Shape1_%1").arg(r));
    Shape1[r]->FillColor = 0x00A06030;
    Shape1[r]->BorderColor = 0x00A06030;
    twips::move(Shape1[r], 24, rowTop(r) - 60, 22644, 30);
    Label3[r] = whiteLabel(this, QString("Label3_%1").arg(r));
    Label3[r]->setText(kRows[r]);
    twips::setFontSize(Label3[r], 11);
    QFont f = Label3[r]->font();
    f.setBold(true);
    Label3[r]->setFont(f);
    twips::move(Label3[r], 240, rowTop(r) + 600, 2000, 360);
  }

  // An entry: its picture, its caption and what a click on the picture does.
  auto entry = [this](Image*& img, const char* name, ClickLabel*& caption, const char* captionName, int row,
                      int column, void (Form3::*handler)(), const char* symbol) {
    img = addEntry(name, row, column, symbol);
    caption = addCaption(captionName, row, column);
    connect(img, &Image::clicked, this, handler);
  };
  entry(Image3, "Image3", Label1[0], "Label1_0", 0, 0, &Form3::Image3_Click, "+");
  entry(Image6, "Image6", Label1[2], "Label1_2", 0, 1, &Form3::Image6_Click, "Edit");

  entry(Image7, "Image7", Label1[3], "Label1_3", 1, 0, &Form3::Image7_Click, "Link");
  entry(ImageA5, "ImageA5", Label18, "Label18", 1, 1, &Form3::ImageA5_Click, "Scen");
  entry(ImageA6, "ImageA6", Label24, "Label24", 1, 2, &Form3::ImageA6_Click, "Path");
  entry(ImageA1, "ImageA1", Label16, "Label16", 1, 3, &Form3::ImageA1_Click, "T11");
  entry(Image15, "Image15", Label30, "Label30", 1, 4, &Form3::Image15_Click, "T71");
  entry(ImageA7, "ImageA7", LabelA7, "LabelA7", 1, 5, &Form3::ImageA7_Click, "°C");
  LabelA7->setText("Clima");

  entry(ImageA8, "ImageA8", LabelA8, "LabelA8", 2, 0, &Form3::ImageA8_Click, "Scan");
  entry(ImageA4, "ImageA4", LabelA4, "LabelA4", 2, 1, &Form3::ImageA4_Click, "Mon");
  entry(ImageA2, "ImageA2", LabelA2, "LabelA2", 2, 2, &Form3::ImageA2_Click, "IR");
  entry(ImageA9, "ImageA9", LabelA9, "LabelA9", 2, 3, &Form3::ImageA9_Click, "Clone");
  entry(Image16, "Image16", LabelA16, "LabelA16", 2, 4, &Form3::Image16_Click, "Voice");
  entry(Image11, "Image11", Label1[5], "Label1_5", 2, 5, &Form3::Image11_Click, "Pref");
  entry(ImageA3, "ImageA3", LabelA3, "LabelA3", 2, 6, &Form3::ImageA3_Click, "IR+");
  LabelA8->setText("Scansione");
  LabelA4->setText("Monitor linea");
  LabelA2->setText("IR Remote controll");
  LabelA9->setText("Clona");
  LabelA16->setText("Controllo vocale");
  LabelA3->setText("SNIFFA");
  LabelA3->hide();

  for (int i = 1; i <= 3; ++i) {
    ClickLabel* caption = nullptr;
    const QString captionName = i == 1 ? "Label_F_0" : i == 2 ? "Label15" : "Label14";
    Image31[i] = addEntry(QString("Image31_%1").arg(i), 3, i - 1, i == 1 ? "Cmd" : i == 2 ? "Out" : "Mod");
    caption = addCaption(captionName, 3, i - 1);
    if (i == 1) Label_F[0] = caption;
    if (i == 2) Label15 = caption;
    if (i == 3) Label14 = caption;
    connect(Image31[i], &Image::clicked, this, [this, i] { Image31_Click(i); });
  }
  entry(Image12, "Image12", Label_F[1], "Label_F_1", 3, 3, &Form3::Image12_Click, "Voc");
  Label_F[1]->setText("Vocabolario");

  entry(Image1, "Image1", Label1[6], "Label1_6", 4, 0, &Form3::Image1_Click, "Home");
  entry(Image8, "Image8", Label1[4], "Label1_4", 4, 1, &Form3::Image8_Click, "Prog");

  for (int i : {0, 2, 3, 4, 5, 6})
    connect(Label1[i], &ClickLabel::clicked, this, [this, i] { Label1_Click(i); });

  // Pictures kept on the page but never shown.
  for (auto [img, name] : {std::pair{&Image9, "Image9"}, {&ImageA10, "ImageA10"}, {&Image10, "Image10"}}) {
    *img = makeControl<Image>(this, name);
    (*img)->hide();
  }
}

void Form3::buildCodeEntry() {
  Frame2 = popUpBox(this, "Frame2");
  twips::move(Frame2, 4464, 408, 9600, 1400);
  Label12 = darkLabel(Frame2, "Label12");
  twips::move(Label12, 240, 240, 8400, 300);
  Text3 = makeControl<QLineEdit>(Frame2, "Text3");
  twips::move(Text3, 240, 700, 3000, 420);
  twips::setFontSize(Text3, 12);
  events::onKeyPress(Text3, [this](int& k) { Text3_KeyPress(k); });
  connect(Text3, &QLineEdit::textChanged, this, [this] { Text3_Change(); });
  Image13 = closePicture(Frame2, "Image13");
  twips::move(Image13, 9000, 180, 360, 360);
  connect(Image13, &Image::clicked, this, [this] { Image13_Click(); });
}

void Form3::buildFinders() {
  Frame3 = popUpBox(this, "Frame3");
  twips::move(Frame3, 3288, 408, 15000, 1400);
  Label19 = darkLabel(Frame3, "Label19", "  C e r c a    m o d u l o");
  twips::move(Label19, 240, 120, 4000, 300);
  Label13 = darkLabel(Frame3, "Label13");
  twips::move(Label13, 240, 480, 4400, 280);
  Label27 = darkLabel(Frame3, "Label27");
  twips::move(Label27, 4920, 480, 4400, 280);
  Label28 = darkLabel(Frame3, "Label28", "Per BASI");
  twips::move(Label28, 9600, 480, 4400, 280);

  // The combos came first with the module lists; they belong in this box.
  if (!Combo1) Combo1 = makeControl<QComboBox>(Frame3, "Combo1");
  if (!Combo2) Combo2 = makeControl<QComboBox>(Frame3, "Combo2");
  if (!Combo4) Combo4 = makeControl<QComboBox>(Frame3, "Combo4");
  for (QComboBox* c : {Combo1, Combo2, Combo4}) c->setParent(Frame3);
  twips::move(Combo1, 240, 800, 4400, 360);
  twips::move(Combo2, 4920, 800, 4400, 360);
  twips::move(Combo4, 9600, 800, 4400, 360);
  events::onComboClick(Combo1, [this] { Combo1_Click(); });
  events::onComboClick(Combo2, [this] { Combo2_Click(); });
  events::onComboClick(Combo4, [this] { Combo4_Click(); });

  Image14 = closePicture(Frame3, "Image14");
  twips::move(Image14, 14400, 180, 360, 360);
  connect(Image14, &Image::clicked, this, [this] { Image14_Click(); });
}

void Form3::buildScanPanel() {
  Frame5 = popUpBox(this, "Frame5");
  twips::move(Frame5, 10, 300, 14000, 8400);
  Label20 = darkLabel(Frame5, "Label20");
  twips::move(Label20, 240, 300, 4000, 300);
  List1 = makeControl<QListWidget>(Frame5, "List1");
  twips::move(List1, 240, 640, 4000, 5600);
  Label2 = darkLabel(Frame5, "Label2");
  twips::move(Label2, 240, 6300, 1200, 300);
  Label21 = darkLabel(Frame5, "Label21");
  twips::move(Label21, 4600, 300, 4400, 300);
  List2 = makeControl<QListWidget>(Frame5, "List2");
  twips::move(List2, 4600, 640, 4000, 5600);

  // Module type query: an address, "CERCA", the answer and the echo.
  Text1 = makeControl<QLineEdit>(Frame5, "Text1");
  twips::move(Text1, 9000, 640, 1500, 400);
  events::onKeyPress(Text1, [this](int& k) { Text1_KeyPress(k); });
  Command10 = makeControl<QPushButton>(Frame5, "Command10");
  Command10->setText("CERCA");
  twips::move(Command10, 10700, 620, 1800, 440);
  connect(Command10, &QPushButton::clicked, this, [this] { Command10_Click(); });
  Label32 = darkLabel(Frame5, "Label32");
  twips::move(Label32, 9000, 1200, 4700, 300);
  Label33 = darkLabel(Frame5, "Label33");
  twips::move(Label33, 9000, 1600, 4700, 1200);
  Label33->setWordWrap(true);

  static const char* const kButtons[] = {"ESCI", "FERMA", "RIS"};
  for (int i = 0; i < 3; ++i) {
    Command2[i] = makeControl<QPushButton>(Frame5, QString("Command2_%1").arg(i));
    Command2[i]->setText(kButtons[i]);
    twips::move(Command2[i], 240 + i * 2000, 7400, 1800, 500);
    connect(Command2[i], &QPushButton::clicked, this, [this, i] { Command2_Click(i); });
  }
}

void Form3::IMPOSTA_TESTI() {
  Frame2->hide();
  Frame3->hide();
  twips::setTop(Frame2, 408);
  twips::setLeft(Frame2, 4464);
  twips::setTop(Frame3, 408);
  twips::setLeft(Frame3, 3288);
  twips::setTop(Frame5, 300);
  twips::setLeft(Frame5, 10);
  Frame5->hide();
  FUNZIONI_COMUNI::POSIZIONA_SFONDO(*this);
  for (auto& [i, band] : Shape1) {
    twips::setLeft(band, 24);
    twips::setWidth(band, 22644);
  }
  Label1[0]->setText(MSG[23]);
  Label1[2]->setText(MSG[24]);
  Label1[3]->setText(MSG[25]);
  Label1[4]->setText(MSG[26]);
  Label1[5]->setText("Preferenze");
  Label1[6]->setText(MSG[28]);
  Label12->setText(MSG[30]);
  Label13->setText(MSG[31]);
  Label16->setText(MSG[505] + " TZ11 ");
  Label30->setText(MSG[505] + " TZ71 ");
  Label18->setText(MSG[506]);
  Label24->setText(MSG[507]);
  Label15->setText(MSG[508]);
  Label14->setText(MSG[509]);
  Label_F[0]->setText(MSG[510]);
  Label27->setText(MSG[32]);
  Label20->setText(MSG[33]);
  Label21->setText(MSG[34]);
  Command2[0]->setText(MSG[29]);
  colors::setBackColor(Label23, kBlack);
  colors::setBackColor(Text3, kLightGrey);
  Label23->setText(STATO_CONNESSIONE);
}

// ---------------------------------------------------------------- lifecycle

void Form3::Form_Load() {
  PAGINA_PRINCIPALE_CHIUSA = "NO";
  QCursor::setPos(QCursor::pos() + QPoint(200, 0));
  setHeight(kHeight);
  setWidth(kWidth);
  setLeft(FINESTRA_LEFT);
  setTop(FINESTRA_TOP);
  IMPOSTA_TESTI();
  setHooks(true);
  MDIForm1& main = Forms::get<MDIForm1>();
  main.POWERLINE();
  aggiornaIntestazione();
  main.CARICA_ARRAY_ZONE();
  Timer3->start();
}

void Form3::Form_Activate() {
  aggiornaIntestazione();
  if (SCALA_ATTIVA == -1 && !scaled_) {
    scaled_ = true;
    FUNZIONI_COMUNI::RIDIMENSIONA_FORM(*this);
  }
}

void Form3::Form_Unload(int&) {
  PAGINA_PRINCIPALE_CHIUSA = "SI";
  scaled_ = false;
  for (QTimer* t : {Timer1, Timer2, Timer3, Timer4}) t->stop();
  setHooks(false);
}

// The receive path reaches the page's labels and lists through these while
// the page is loaded.
void Form3::setHooks(bool on) {
  using namespace bus_hooks;
  if (!on) {
    Form3_Label33_Append = nullptr;
    Form3_Label32_Caption = nullptr;
    Form3_List1_AddItem = nullptr;
    Form3_Label2_Caption = nullptr;
    return;
  }
  // The echo appends each received character and keeps the last 200, so a
  // long burst costs the same for every character. Plain text: received
  // bytes are never read as markup.
  Form3_Label33_Append = [this](const QString& c) {
    constexpr int kEchoLength = 200;
    Label33->setTextFormat(Qt::PlainText);
    Label33->setText((Label33->text() + c).right(kEchoLength));
  };
  Form3_Label32_Caption = [this](const QString& s) { Label32->setText(s); };
  Form3_List1_AddItem = [this](const QString& s) { List1->addItem(s); };
  Form3_Label2_Caption = [this](const QString& s) { Label2->setText(s); };
}

void Form3::aggiornaIntestazione() {
  Forms::get<MDIForm1>().ELENCO_MODULI();
  INTESTAZIONE_PROGETTO = "Progetto  =  " + NOME_PROGETTO + "             moduli    " + QString::number(NUM_MODULI);
  setCaption("WINDOW 3       " + INTESTAZIONE_PROGETTO);
}

void Form3::Timer3_Timer() {
  FINESTRA_LEFT = float(Left());
  FINESTRA_TOP = float(Top());
}

// ---------------------------------------------------------------- menu

void Form3::Image3_Click() {
  Frame2->show();
  Text3->setFocus();
  Frame3->hide();
}

void Form3::Image6_Click() {
  Frame3->show();
  Frame2->hide();
}

void Form3::Image7_Click() {
  Forms::get<Form9>().Show();
  Forms::get<Form9>().CARICA_COMBO();
  Unload();
}

void Form3::ImageA5_Click() {
  TIPO_WIZARD = "SCENARI";
  Forms::get<SCENARI>().Show();
}

void Form3::ImageA6_Click() {
  TIPO_WIZARD = "PERCORSI";
  Forms::get<SCENARI>().Show();
}

void Form3::ImageA1_Click() {
  TIPO_WIZARD = "TAPP";
  Forms::get<TAPP>().Show();
}

void Form3::Image15_Click() {
  TIPO_WIZARD = "TAPP_71";
  Forms::get<TAPP>().Show();
}

void Form3::ImageA7_Click() { Forms::get<Z_CLIMA>().Show(); }

void Form3::ImageA8_Click() { SCANSIONE_ONeOFF(); }

void Form3::ImageA4_Click() {
  if (PORTA_PROGRAMMATORE == 0) Forms::get<SERIALE>().Show(vbModal);
  Label23->setText(STATO_CONNESSIONE);
  if (PORTA_PROGRAMMATORE == 0) return;
  Forms::get<SERVICE>().Show();
}

void Form3::ImageA2_Click() { Forms::get<Form_IR>().Show(vbModal); }

void Form3::ImageA9_Click() { Forms::get<CLONA>().Show(); }

void Form3::Image16_Click() { Forms::get<VOCALE>().Show(); }

namespace {
// The notice dialog in one of its editor modes, modal, at an offset from
// the page.
void showHelpMode(const Form& page, const char* mode, double dx, double dy) {
  HELP_MESSAGGIO = "  ";
  HELP_MODALITA = mode;
  HELP_LEFT = float(page.Left() + dx);
  HELP_TOP = float(page.Top() + dy);
  Forms::get<HELP>().Show(Form::vbModal);
}
}  // namespace

void Form3::Image11_Click() { showHelpMode(*this, "MODALITA_PREFERENZE", 5000, 3800); }

void Form3::ImageA3_Click() {
  Forms::get<Form_sniffa>().Show(vbModal);
  // In technician mode the learner comes once more after it is closed.
  if (MODO_SERVICE == "SI") Forms::get<Form_sniffa>().Show(vbModal);
}

void Form3::Image31_Click(int index) {
  Form18& report = Forms::get<Form18>();
  report.Show();
  if (index == 1) report.STAMPA_1();
  if (index == 2) report.STAMPA_2();
  if (index == 3) report.STAMPA_5();
}

void Form3::Image12_Click() { showHelpMode(*this, "EditaVOCABOLI", 30, 30); }

void Form3::Image1_Click() {
  Image1->setFrameShape(QFrame::Box);
  Image1->repaint();
  Forms::get<Form1>();
  Unload();
}

void Form3::Image8_Click() { Forms::get<Form4>().Show(); }

void Form3::Label1_Click(int index) {
  switch (index) {
    case 0: Image3_Click(); break;
    case 2: Image6_Click(); break;
    case 3: Image7_Click(); break;
    case 4: Image8_Click(); break;
    case 5: Image11_Click(); break;
    case 6: Image1_Click(); break;
    default: break;
  }
}

void Form3::Image13_Click() { Frame2->hide(); }
void Form3::Image14_Click() { Frame3->hide(); }

// ---------------------------------------------------------------- finders

void Form3::sceltoDaRiga(const QString& text) {
  CODICE_MODULO = values::Left(text, 6);
  TIPO_MODULO_SCELTO = values::Mid(text, 5, 2);
  Timer2->start();
}

void Form3::Combo1_Click() {
  if (RIEMPIMENTO_COMBO == -1) return;
  Combo2->setVisible(true);
  sceltoDaRiga(Combo1->currentText());
}

void Form3::Combo4_Click() {
  Combo2->setVisible(true);
  sceltoDaRiga(Combo4->currentText());
}

void Form3::Combo2_Click() {
  Combo1->setVisible(true);
  if (Combo2->currentIndex() < 0) return;
  const qlonglong value = events::itemData(Combo2, Combo2->currentIndex());
  if (value == 0) {  // a header row
    Combo2->setCurrentIndex(-1);
    return;
  }
  // 16777216 plus the module code: seven hex digits, the code is digits 2-7.
  const QString hex = QString::number(value, 16).toUpper();
  CODICE_MODULO = values::Mid(hex, 2, 6);
  TIPO_MODULO_SCELTO = values::Mid(hex, 6, 2);
  Timer2->start();
}

// ---------------------------------------------------------------- scan panel

void Form3::Command2_Click(int index) {
  if (index == 0) {
    AGGIUNTA_DA_SCANSIONE = 0;
    SCANSIONE_ATTIVA.clear();
    Frame5->hide();
    ECO_RICEZIONE.clear();
  } else if (index == 1) {
    Timer1->stop();
    ECO_RICEZIONE.clear();
  }
}

// The connection check and the scan panel. The scan run itself (polling and
// comparison) comes with the bus scan.
void Form3::SCANSIONE_ONeOFF() {
  if (PORTA_PROGRAMMATORE == 0) {
    Forms::get<SERIALE>().Show(vbModal);
    Label23->setText(STATO_CONNESSIONE);
    if (PORTA_PROGRAMMATORE == 0) return;
  }
  Frame5->show();
}
