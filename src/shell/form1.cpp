#include "shell/form1.h"

#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include "platform/paths.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shell/centraggio.h"
#include "shell/funzioni_comuni.h"
#include "shell/launcher_art.h"
#include "shell/mdiform1.h"

KORVO_REGISTER_FORM(Form1)

using namespace VARIABILI;

namespace {
constexpr uint32_t kYellow = 0x0000FFFF;
// Designed place of the start window and of its new-project panel (twips).
constexpr double kDesignLeft = 2400, kDesignTop = 1500;
constexpr double kWidth = 12000, kHeight = 8400;
}  // namespace

std::function<QTime()> Form1::clock = [] { return QTime::currentTime(); };

Form1::Form1() : Form("Form1") {
  setCaption(".WINDOW 1");
  buildControls();
}

void Form1::buildControls() {
  using twips::move;
  setWidth(kWidth);
  setHeight(kHeight);
  setLeft(kDesignLeft);
  setTop(kDesignTop);

  // Made first so every other control lies above it.
  Frame21 = makeControl<Frame>(this, "Frame21");
  colors::setBackColor(Frame21, 0x00402010);
  connect(Frame21, &Frame::mouseDown, this, [this] { Frame21_MouseDown(); });
  Shape_sinistra = makeControl<Shape>(this, "Shape_sinistra");
  Shape_sinistra->FillColor = 0x00804020;
  Shape_sinistra->BorderColor = 0x00804020;

  const launcher_art::Picture pictures[] = {launcher_art::Open, launcher_art::New,
                                            launcher_art::OpenOld, launcher_art::Screen,
                                            launcher_art::Close};
  for (int i = 0; i < 5; ++i) {
    Image* img = makeControl<Image>(this, QString("Image%1").arg(i < 3 ? "1" : i == 3 ? "2" : "7"));
    img->setPixmap(launcher_art::picture(pictures[i], 64));
    img->setAlignment(Qt::AlignCenter);
    move(img, 3000 + i * 1700, 600, 1400, 1200);
    if (i < 3) {
      Image1[i] = img;
      connect(img, &Image::clicked, this, [this, i] { Image1_Click(i); });
    } else if (i == 3) {
      Image2 = img;
      connect(img, &Image::clicked, this, [this] { Image2_Click(); });
    } else {
      Image7 = img;
      connect(img, &Image::clicked, this, [this] { Image7_Click(); });
    }
    ClickLabel* caption = makeControl<ClickLabel>(this, QString("Label1_%1").arg(i));
    caption->setAlignment(Qt::AlignCenter);
    colors::setForeColor(caption, 0x00FFFFFF);
    move(caption, 2800 + i * 1700, 1850, 1800, 300);
    Label1[i] = caption;
    connect(caption, &ClickLabel::clicked, this, [this, i] { Label1_Click(i); });
  }

  Frame4 = makeControl<Frame>(this, "Frame4");
  move(Frame4, 4200, 2232, 6000, 2400);
  Label4 = makeControl<ClickLabel>(Frame4, "Label4");
  colors::setForeColor(Label4, 0x00FFFFFF);
  move(Label4, 240, 300, 5400, 300);
  Text2 = makeControl<QLineEdit>(Frame4, "Text2");
  move(Text2, 240, 700, 5400, 360);
  events::onKeyPress(Text2, [this](int& k) { Text2_KeyPress(k); });
  Command9 = makeControl<QPushButton>(Frame4, "Command9");
  Command9->setText("O K");
  move(Command9, 240, 1300, 2400, 500);
  connect(Command9, &QPushButton::clicked, this, [this] { Command9_Click(); });
  Command8 = makeControl<QPushButton>(Frame4, "Command8");
  move(Command8, 3240, 1300, 2400, 500);
  connect(Command8, &QPushButton::clicked, this, [this] { Command8_Click(); });

  const int flagIndexes[] = {0, 4};
  for (int k = 0; k < 2; ++k) {
    const int n = flagIndexes[k];
    Image* flag = makeControl<Image>(this, QString("Image3_%1").arg(n));
    flag->setPixmap(launcher_art::flag(n == 0 ? launcher_art::Italian : launcher_art::French, 36, 24));
    move(flag, 9600 + k * 800, 7200, 600, 400);
    Image3[n] = flag;
    connect(flag, &Image::clicked, this, [this, n] { Image3_Click(n); });
  }

  Label12 = makeControl<ClickLabel>(this, "Label12");
  colors::setForeColor(Label12, 0x00FFFFFF);
  move(Label12, 2800, 7300, 3000, 300);

  // Below the visible client area: it can take the focus and typing unseen.
  Text5 = makeControl<QLineEdit>(this, "Text5");
  move(Text5, 2800, kHeight + 1200, 1500, 300);
  connect(Text5, &QLineEdit::textChanged, this, [this] { Text5_Change(); });

  Timer2 = new QTimer(this);
  Timer2->setObjectName("Timer2");
  Timer2->setInterval(1000);
  connect(Timer2, &QTimer::timeout, this, [this] { Timer2_Timer(); });
}

void Form1::Form_Load() {
  MODO_SERVICE = "";
  if (POSIZIONE_NOTA == 0) {
    FINESTRA_LEFT = float(kDesignLeft);
    FINESTRA_TOP = float(kDesignTop);
  } else {
    setLeft(FINESTRA_LEFT);
    setTop(FINESTRA_TOP);
    show();
  }
  FUNZIONI_COMUNI::POSIZIONA_SFONDO(*this);
  Forms::get<MDIForm1>();
  if (SCALA_ALTEZZA == 0) SCALA_ALTEZZA = 100;
  if (SCALA_LARGHEZZA == 0) SCALA_LARGHEZZA = 100;
  if (LINGUA.isEmpty()) LINGUE::ITALIANO();
  IMPOSTA_TESTI();
  twips::setTop(Frame4, 2232);
  twips::setLeft(Frame4, 4200);
  Frame4->hide();
  Label12->setText(QString("V. %1.%2.%3")
                       .arg(KORVO_VERSION_MAJOR)
                       .arg(KORVO_VERSION_MINOR)
                       .arg(KORVO_VERSION_PATCH));
  if (MODO_SERVICE == "SI") colors::setForeColor(Label12, kYellow);
  Text5->setText("");
  Timer2->start();
}

void Form1::IMPOSTA_TESTI() {
  Label1[0]->setText("Open Project");
  Label1[1]->setText("New Project");
  Label1[2]->setText("Open Old");
  Label1[3]->setText("To screen");
  Label1[4]->setText("Close Program");
  Label4->setText(MSG[5]);
  Command8->setText(MSG[29]);
}

void Form1::Form_Activate() {
  if (SCALA_ATTIVA == -1 && !scaled_) {
    scaled_ = true;
    FUNZIONI_COMUNI::RIDIMENSIONA_FORM(*this);
  }
}

void Form1::Form_QueryUnload(int& cancel, int unloadMode) {
  // Only the program's own code closes the start window.
  if (unloadMode != vbFormCode) cancel = 1;
}

void Form1::Form_Unload(int&) { scaled_ = false; }

void Form1::Image2_Click() {
  if (SCALA_ATTIVA == -1) return;
  SCALA_ATTIVA = -1;
  Forms::get<CENTRAGGIO>().Show();
  hide();
}

void Form1::Image3_Click(int index) {
  if (index == 0) LINGUE::ITALIANO();
  if (index == 4) LINGUE::FRANCESE();
  IMPOSTA_TESTI();
  Text5->setText("");
  if (Text5->isVisible()) Text5->setFocus();
}

void Form1::Image7_Click() {
  MDIForm1& main = Forms::get<MDIForm1>();
  if (main.MSComm1->isOpen()) main.MSComm1->close();
  for (Form* f : Forms::loaded())
    if (f != this) f->Unload(vbFormCode);
  Unload(vbFormCode);
}

void Form1::Label1_Click(int index) {
  if (index <= 2) Image1_Click(index);
  if (index == 3) Image2_Click();
  if (index == 4) Image7_Click();
}

void Form1::Frame21_MouseDown() {
  Text5->setText("");
  if (Text5->isVisible()) Text5->setFocus();
}

QString Form1::technicianCode(const QTime& time) {
  // Hours and minutes, then a digit mix of them that changes every minute.
  const int hhmm = time.hour() * 100 + time.minute();
  const int mix = (hhmm * 7919 + 1234) % 10000;
  return QString("%1%2").arg(hhmm, 4, 10, QChar('0')).arg(mix, 4, 10, QChar('0'));
}

void Form1::Text5_Change() {
  if (Text5->text() != technicianCode(clock())) return;
  MODO_SERVICE = "SI";
  Text5->hide();
  colors::setForeColor(Label12, kYellow);
}

void Form1::Timer2_Timer() {
  POSIZIONE_NOTA = -1;
  FINESTRA_LEFT = float(Left());
  FINESTRA_TOP = float(Top());
}
