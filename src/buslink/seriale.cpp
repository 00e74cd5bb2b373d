#include "buslink/seriale.h"

#include <QDate>
#include <QSerialPortInfo>
#include <QTime>

#include "buslink/bus_hooks.h"
#include "buslink/port_table.h"
#include "platform/dialogs.h"
#include "platform/values.h"
#include "platform/waits.h"
#include "shared/variabili.h"
#include "shared/variabili_bus.h"
#include "shared/variabili_preferenze.h"
#include "shell/mdiform1.h"

KORVO_REGISTER_FORM(SERIALE)

using namespace VARIABILI;

namespace {

constexpr int kHighestProbedPort = 16;
// How long a port has to echo the probe.
constexpr int kEchoMs = 100;
// How long the window stays after a connection before it closes itself.
constexpr int kCloseDelayMs = 100;

const QString kCrLf = QStringLiteral("\r\n");

// The line of the port list that names port number n.
QString portLine(int number, const QString& path) {
  const QString description = QSerialPortInfo(path).description();
  const QString name = description.isEmpty() ? path : description + " - " + path;
  return QStringLiteral("%1 (COM%2)").arg(name).arg(number);
}

// The receive log's file-name suffix: date and time, with the separators
// that a file name cannot hold turned into "-".
QString logSuffixNow() {
  QString suffix = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")) + "-" +
                   QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
  return suffix.replace('/', '-').replace(':', '-');
}

}  // namespace

SERIALE::SERIALE() : Form("SERIALE") {
  using twips::move;
  setWidth(7800);
  setHeight(6300);

  Label4 = makeControl<QLabel>(this, "Label4");
  move(Label4, 240, 240, 4200, 3000);
  Label4->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Label4->setWordWrap(true);
  Label4->setText("ELENCO");

  Command1 = makeControl<QPushButton>(this, "Command1");
  move(Command1, 4680, 240, 2880, 600);
  Command1->setText("Aggiorna elenco porte seriali");
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });

  Command4 = makeControl<QPushButton>(this, "Command4");
  move(Command4, 4680, 1080, 2880, 600);
  connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });

  Label2 = makeControl<QLabel>(this, "Label2");
  move(Label2, 4680, 1800, 600, 360);
  Label2->setText("N");

  Label1 = makeControl<QLabel>(this, "Label1");
  move(Label1, 240, 3360, 7320, 360);

  Frame1 = makeControl<Frame>(this, "Frame1");
  move(Frame1, 240, 3840, 7320, 2160);
  Frame1->hide();
  Label30 = makeControl<QLabel>(Frame1, "Label30");
  move(Label30, 120, 360, 900, 360);
  Label30->setText("IP");
  Text1 = makeControl<QLineEdit>(Frame1, "Text1");
  move(Text1, 1080, 360, 2400, 360);
  Label31 = makeControl<QLabel>(Frame1, "Label31");
  move(Label31, 120, 840, 900, 360);
  Label31->setText("PORTA");
  Text2 = makeControl<QLineEdit>(Frame1, "Text2");
  move(Text2, 1080, 840, 1200, 360);
  Text2->setText("10000");
  Command8 = makeControl<QPushButton>(Frame1, "Command8");
  move(Command8, 3720, 360, 1560, 480);
  Command8->setText("Connetti");
  connect(Command8, &QPushButton::clicked, this, [this] { Command8_Click(); });
  Command9 = makeControl<QPushButton>(Frame1, "Command9");
  move(Command9, 5400, 360, 1560, 480);
  Command9->setText("CHIUDI ");
  connect(Command9, &QPushButton::clicked, this, [this] { Command9_Click(); });
  Label32 = makeControl<QLabel>(Frame1, "Label32");
  move(Label32, 120, 1440, 6840, 360);

  Timer1 = new QTimer(this);
  Timer1->setInterval(kCloseDelayMs);
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
}

void SERIALE::Form_Load() {
  Command4->setEnabled(false);
  Command4->setText(MSG[444]);
  setCaption(MSG[446]);
  if (MODO_SERVICE == "SI") Frame1->show();
  Timer1->stop();
  // The LAN link reports its outcome here while the window is loaded.
  bus_hooks::SERIALE_Label32_ForeColour = [this](const QString& caption, uint32_t colour) {
    Label32->setText(caption);
    colors::setForeColor(Label32, colour);
  };
}

void SERIALE::Form_Unload(int&) { bus_hooks::SERIALE_Label32_ForeColour = nullptr; }

void SERIALE::Form_Activate() {
  Label1->clear();
  setLeft(FINESTRA_LEFT + 1000);
  setTop(FINESTRA_TOP + 1000);
  ELENCO_COM();
  Text1->setText(ELENCO_PREFERENZE[2][0]);
  Text2->setText(ELENCO_PREFERENZE[3][0]);
}

void SERIALE::VISUALIZZA() { Show(vbModeless); }

void SERIALE::ELENCO_COM() {
  // The search may start only on a complete list.
  Command4->setEnabled(false);
  QString list = MSG[442];
  const QStringList paths = port_table::ports();
  for (int i = 0; i < paths.size(); ++i) list += kCrLf + portLine(i + 1, paths[i]);
  Label4->setText(list);
  Command4->setEnabled(true);
}

void SERIALE::Command1_Click() {
  Label1->clear();
  ELENCO_COM();
}

void SERIALE::CERCA_PORTA_PROGRAMMATORE() {
  // The echo reaches the receiver only while the serial port is the link in
  // use; after a LAN link MODO_LAN may still say "SI" and every serial
  // character would be dropped.
  MODO_LAN = "N0";
  PORTA_PROGRAMMATORE = 0;
  MDIForm1& main = Forms::get<MDIForm1>();
  QSerialPort& port = *main.MSComm1;
  for (int number = 1; number <= kHighestProbedPort; ++number) {
    if (port.isOpen()) port.close();
    const bool opened = port_table::open(port, number);
    Label2->setText(QString::number(number));
    if (!opened) continue;
    // Characters left on the line from before (a late echo of an earlier
    // probe) must not pass for this probe's echo.
    port.clear();
    ECO_PROGRAMMATORE = 0;
    main.writeSerial(QStringLiteral("ATE0\rABCD"));
    if (waits::serveEventsUntil([] { return ECO_PROGRAMMATORE == -1; }, kEchoMs)) {
      PORTA_PROGRAMMATORE = number;
      return;  // the programmer's port stays open
    }
    port.close();
  }
}

void SERIALE::Command4_Click() {
  CERCA_PORTA_PROGRAMMATORE();
  if (PORTA_PROGRAMMATORE == 0) {
    STATO_CONNESSIONE = MSG[36];
    Label1->setText(STATO_CONNESSIONE);
    return;
  }
  // The search leaves the programmer's port open; open it should it not be.
  QSerialPort& port = *Forms::get<MDIForm1>().MSComm1;
  if (!port.isOpen()) port_table::open(port, PORTA_PROGRAMMATORE);
  STATO_CONNESSIONE = MSG[35] + values::Str(PORTA_PROGRAMMATORE);
  Label1->setText(STATO_CONNESSIONE);
  Timer1->start();
  clearHistoryLists();
}

void SERIALE::Command8_Click() {
  Label32->clear();
  MODO_LAN = "N0";
  INDIRIZZO_LAN = Text1->text();
  PORTA_LAN = Text2->text();
  const bool wasLan = PORTA_PROGRAMMATORE == 100;
  Forms::get<MDIForm1>().COLLEGA_WEB();
  // A failed attempt has dropped the LAN link the connection named (and
  // MODO_LAN no longer sends over it): it must not be reported as usable.
  if (wasLan && MODO_LAN != "SI") PORTA_PROGRAMMATORE = 0;
  Timer1->start();
  clearHistoryLists();
  SUFFISSO_LOG = logSuffixNow();
}

void SERIALE::Command9_Click() {
  Forms::get<MDIForm1>().CHIUDI_WEB();
  Label32->setText("Scollegato");
}

void SERIALE::Timer1_Timer() {
  Timer1->stop();
  Unload();
}

namespace seriale {

bool programmerReady(bool askFirst) {
  if (PORTA_PROGRAMMATORE != 0) return true;
  if (askFirst && dialogs::MsgBox(MSG[38] + kCrLf + kCrLf + MSG[311], dialogs::vbYesNo) != dialogs::vbYes)
    return false;
  Forms::get<SERIALE>().Show(Form::vbModal);
  return PORTA_PROGRAMMATORE != 0;
}

}  // namespace seriale
