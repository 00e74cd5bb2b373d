// The start window's start sequence, launcher, language pictures,
// technician mode and end of the program.
#include "shell/form1.h"

#include "kit/screen_room.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shell/centraggio.h"
#include "shell/funzioni_comuni.h"
#include "shell/mdiform1.h"
#include "shell/project_windows.h"

using namespace VARIABILI;

namespace {
constexpr uint32_t kYellow = 0x0000FFFF;
}  // namespace

std::function<QTime()> Form1::clock = [] { return QTime::currentTime(); };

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

void Form1::Form_QueryUnload(int& cancel, int unloadMode) {
  // Only the program's own code closes the start window.
  if (unloadMode != vbFormCode) cancel = 1;
}

// The start window is up with its frame: the work windows are fitted to
// the screen it is on when the page would not fit there.
void Form1::Form_Activate() { CENTRAGGIO::fitToScreen(screen_room::of(*this)); }

void Form1::Image2_Click() {
  if (inApertura()) return;
  if (SCALA_ATTIVA == -1 && !SCALA_ADATTATA) return;
  SCALA_ATTIVA = -1;
  Forms::get<CENTRAGGIO>().Show();
  hide();
}

void Form1::Image3_Click(int index) {
  if (inApertura()) return;
  if (index == 0) LINGUE::ITALIANO();
  if (index == 4) LINGUE::FRANCESE();
  IMPOSTA_TESTI();
  Text5->setText("");
  if (Text5->isVisible()) Text5->setFocus();
}

void Form1::Image7_Click() {
  if (inApertura()) return;
  // A window still open on a project asks for its edits before anything
  // goes, as when the page is left.
  if (!project_windows::close(this)) return;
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
