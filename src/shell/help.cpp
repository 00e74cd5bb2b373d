#include "shell/help.h"

#include <QMouseEvent>
#include <QPainter>

#include "shared/variabili.h"
#include "shell/menu_art.h"
#include "platform/values.h"
#include "shell/mdiform1.h"

KORVO_REGISTER_FORM(HELP)

using namespace VARIABILI;

namespace {

QPixmap background(int w, int h) {
  QPixmap pm(w, h);
  QPainter p(&pm);
  QLinearGradient g(0, 0, 0, h);
  g.setColorAt(0, QColor(35, 60, 110));
  g.setColorAt(1, QColor(15, 25, 50));
  p.fillRect(pm.rect(), g);
  return pm;
}


}  // namespace

HELP::HELP() : Form("HELP") {
  using twips::move;
  setWindowFlag(Qt::FramelessWindowHint);
  setWidth(5880);
  setHeight(3272);

  Image1 = makeControl<Image>(this, "Image1");
  move(Image1, -168, 0, 5868, 3072);
  Image1->setPixmap(background(392, 205));
  Image1->setScaledContents(true);
  Image1->installEventFilter(this);

  Label1 = makeControl<ClickLabel>(this, "Label1");
  move(Label1, 120, 456, 5532, 1716);
  Label1->setWordWrap(true);
  Label1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  colors::setForeColor(Label1, 0x00FFFFFF);

  Label2 = makeControl<ClickLabel>(this, "Label2");
  move(Label2, 168, 96, 5268, 300);
  colors::setForeColor(Label2, 0x0000FFFF);
  Label2->hide();

  Command1 = makeControl<QPushButton>(this, "Command1");
  move(Command1, 216, 2592, 1524, 444);
  Command1->hide();
  Command2 = makeControl<QPushButton>(this, "Command2");
  move(Command2, 4080, 2592, 1716, 444);
  Command2->hide();
  Command3 = makeControl<QPushButton>(this, "Command3");
  move(Command3, 4512, 4896, 1356, 468);
  Command3->hide();
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
  connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });

  Text1 = makeControl<QLineEdit>(this, "Text1");
  move(Text1, 96, 4872, 4092, 540);

  Image_CHIUDI = makeControl<Image>(this, "Image_CHIUDI");
  move(Image_CHIUDI, 5480, 48, 372, 324);
  Image_CHIUDI->setPixmap(menu_art::closeMark(22));
  connect(Image_CHIUDI, &Image::clicked, this, [this] { Image_CHIUDI_Click(); });

  Image5 = makeControl<Image>(this, "Image5");
  Image5->hide();
  Image6 = makeControl<Image>(this, "Image6");
  Image6->hide();

  Timer1 = new QTimer(this);
  Timer1->setTimerType(Qt::PreciseTimer);  // a notice stays its full time
  Timer1->setInterval(1000);
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });

  buildPreferenceControls();
  buildVocabularyControls();
}

void HELP::Form_Load() {
  HELP_RISPOSTA = "no";
  Label1->setAttribute(Qt::WA_TranslucentBackground);
  Label1->setText(HELP_MESSAGGIO);
  if (HELP_DURATA > 0) {
    Timer1->setInterval(HELP_DURATA);
    HELP_DURATA = 0;
    Timer1->start();
  }
  setWidth(5880);
  setHeight(3272);
  setTop(HELP_TOP);
  setLeft(HELP_LEFT);
  // Any other mode is the plain dialog.
  if (HELP_MODALITA == "EditaVOCABOLI") MODALITA_EDITA_VOCABOLI();
  if (HELP_MODALITA == "ADD_VOCABOLI") MODALITA_AGGIUNGI_VOCABOLO();
  if (HELP_MODALITA == "MODALITA_PREFERENZE") MODALITA_PREFERENZE();
  twips::setLeft(Image_CHIUDI, Width() - 400);
  // Above the frames of the special modes, so it can always be clicked.
  Image_CHIUDI->raise();
}

void HELP::Form_Unload(int&) {
  if (HELP_MODALITA == "MODALITA_PREFERENZE" && !preferenzeSalvate_) {
    // Closed without saving: the edits are dropped, so no window goes on
    // using values the project does not hold.
    try {
      Forms::get<MDIForm1>().LEGGI_PREFERENZE();
    } catch (const db::Error& e) {
      qWarning("HELP: preferences not reloaded: %s", qPrintable(e.message()));
    }
  }
  HELP_MODALITA = "";
}

void HELP::Command1_Click() {
  HELP_RISPOSTA = "no";
  CHIUDI_RITARDATO();
}

void HELP::Command2_Click() {
  if (HELP_MODALITA != "ADD_VOCABOLI") {
    HELP_RISPOSTA = "si";
    HELP_TESTO = Text1->text();
  } else {
    // The word lacking from the vocabulary is stored as a new word.
    Text2->setText(HELP_PAROLA);
    Command6_Click();
  }
  CHIUDI_RITARDATO();
}

void HELP::Command3_Click() {
  HELP_RISPOSTA = "3";
  CHIUDI_RITARDATO();
}

void HELP::CHIUDI_RITARDATO() {
  Timer1->setInterval(300);
  Timer1->start();
}

void HELP::Timer1_Timer() {
  Timer1->stop();
  Unload();
}

void HELP::Image_CHIUDI_Click() { Unload(); }

void HELP::Image1_MouseDown(Qt::MouseButton button, QPointF pos) {
  if (button != Qt::LeftButton) return;
  dragging_ = -1;
  grab_ = QPointF(values::roundHalfEven(pos.x()), values::roundHalfEven(pos.y()));
}

void HELP::Image1_MouseMove(QPointF pos) {
  if (dragging_ != -1) return;
  setLeft(Left() + pos.x() - grab_.x());
  setTop(Top() + pos.y() - grab_.y());
}

void HELP::Image1_MouseUp() { dragging_ = 0; }

bool HELP::eventFilter(QObject* obj, QEvent* ev) {
  if (obj == Frame4 && ev->type() == QEvent::MouseButtonPress)
    Frame4_MouseDown(static_cast<QMouseEvent*>(ev)->position().y() * twips::kPerPixel);
  if (obj == Image1) {
    auto twipsPos = [](QEvent* e) {
      return static_cast<QMouseEvent*>(e)->position() * twips::kPerPixel;
    };
    switch (ev->type()) {
      case QEvent::MouseButtonPress:
        Image1_MouseDown(static_cast<QMouseEvent*>(ev)->button(), twipsPos(ev));
        break;
      case QEvent::MouseMove:
        Image1_MouseMove(twipsPos(ev));
        break;
      case QEvent::MouseButtonRelease:
        Image1_MouseUp();
        break;
      default:
        break;
    }
  }
  return Form::eventFilter(obj, ev);
}
