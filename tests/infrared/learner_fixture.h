#pragma once
// The infrared learner window as an installer meets it: the code library
// file at its place under the test's data root, the infrared learner on a
// pseudo-terminal as port 3 and the read-back receiver on one as port 8,
// the main window holding the ports, and the learner window open.
//
// The library holds one code of brand "Daikin", model "FTXM".

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QByteArray>
#include <QTest>
#include <QTimer>
#include <initializer_list>

#include "buslink/port_table.h"
#include "fixtures/fake_programmer.h"
#include "fixtures/project_fixture.h"
#include "fixtures/ui.h"
#include "infrared/form_sniffa.h"
#include "infrared/library_fixture.h"
#include "infrared/variabili_infrarossi.h"
#include "kit/dialogs.h"
#include "projectdb/database.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shell/help.h"
#include "shell/mdiform1.h"
#include "system/paths.h"

namespace learner_fixture {

// The learner's port number ("Com 3") and the read-back receiver's.
constexpr int kPortaLearner = 3;
constexpr int kPortaLettura = 8;

// Bytes as the devices send them.
inline QByteArray bytes(std::initializer_list<int> values) {
  QByteArray out;
  for (int v : values) out.append(static_cast<char>(v));
  return out;
}

// The capture of the example key: the carrier byte 210, the unused byte
// and three times an emission 23 with a pause 60 and an emission 23 with a
// pause 22 (12 entries).
inline QByteArray tastoEsempio() {
  QByteArray b = bytes({210, 7});
  for (int i = 0; i < 3; ++i) b += bytes({0, 23, 5, 60, 0, 23, 5, 22});
  return b;
}

// `groups` groups of an emission 23 and a pause 60 after the header.
inline QByteArray gruppi(int groups) {
  QByteArray b = bytes({210, 7});
  for (int i = 0; i < groups; ++i) b += bytes({0, 23, 5, 60});
  return b;
}

// The user opens `list` and chooses entry `entry` (also the one chosen).
inline void choose(QComboBox* list, int entry) {
  list->showPopup();
  QAbstractItemView* view = list->view();
  ASSERT_TRUE(view->isVisible());
  view->setCurrentIndex(list->model()->index(entry, 0));
  QTest::keyClick(view, Qt::Key_Return);
}

// Answers the next prompt for a name: once the HELP window shows a prompt
// (its message begins with two empty lines), types `text` into its input
// box and presses its OK button; `seen` keeps what the prompt looked like.
// It watches from a timer of its own, so it never blocks the test.
struct Prompt {
  bool shown = false;
  double left = 0, top = 0;
  QString message;
  double okLeft = 0, okTop = 0, textTop = 0;
  QString okCaption;
};
class PromptAnswer {
 public:
  explicit PromptAnswer(const QString& text, Prompt* seen = nullptr) {
    timer_.setInterval(20);
    QObject::connect(&timer_, &QTimer::timeout, [this, text, seen] {
      if (!Forms::isLoaded<HELP>()) return;
      HELP& h = Forms::get<HELP>();
      if (!h.isVisible() || !h.Label1->text().startsWith("\r\n\r\n")) return;
      timer_.stop();
      if (seen)
        *seen = {true, h.Left(), h.Top(), h.Label1->text(), twips::left(h.Command2), twips::top(h.Command2),
                 twips::top(h.Text1), h.Command2->text()};
      // The list the user chose from has closed by now: a popup left
      // open would take the click.
      if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
      QTest::keyClicks(h.Text1, text);
      fixtures::click(h.Command2);
    });
    timer_.start();
  }

 private:
  QTimer timer_;
};

class Learner : public ::testing::Test {
 protected:
  FakeProgrammer learner;
  FakeProgrammer receiver;

  void SetUp() override {
    LINGUE::ITALIANO();
    fixtures::mainWindow();
    const QString learnerPty = learner.openPty();
    const QString receiverPty = receiver.openPty();
    ASSERT_FALSE(learnerPty.isEmpty());
    ASSERT_FALSE(receiverPty.isEmpty());
    QStringList ports;
    for (int n = 1; n <= kPortaLettura; ++n) ports << QStringLiteral("/nonexistent/ttyIR%1").arg(n);
    ports[kPortaLearner - 1] = learnerPty;
    ports[kPortaLettura - 1] = receiverPty;
    port_table::setComputerPorts(ports);
    library_fixture::crea();
    library_fixture::aggiungi({{1, "Daikin", "FTXM", "4", "Selezione", "1", "Fan"}});
    VARIABILI::FINESTRA_LEFT = 0;
    VARIABILI::FINESTRA_TOP = 0;
  }

  static Form_sniffa& w() { return Forms::get<Form_sniffa>(); }
  static MDIForm1& main() { return fixtures::mainWindow(); }

  // Opens the window and the learner's port.
  Form_sniffa& open() {
    Form_sniffa& f = w();
    f.Show();
    fixtures::click(f.Option1[kPortaLearner - 1]);
    EXPECT_TRUE(main().MSComm2->isOpen());
    return f;
  }

  // The library's brand and model chosen; then the type and the value:
  // START is offered.
  void readyToStart(int type = 0, int value = 3) {
    Form_sniffa& f = w();
    choose(f.Combo_MARCA, 1);
    choose(f.Combo_MODELLO, 1);
    choose(f.Combo_TIPO, type);
    choose(f.Combo_VALORE, value);
  }

  // Sends the learner's bytes and waits for the end of the capture, 600 ms
  // after the last of them.
  void capture(const QByteArray& b) {
    learner.sendPty(b);
    const Form_sniffa& f = w();
    ASSERT_TRUE(fixtures::waitFor([&f] { return VARIABILI::ACQUISIZIONE_IN_CORSO == 0 && !f.Timer1->isActive(); },
                                  10000));
  }

  // Sends bytes without waiting for the end of the capture, but until the
  // port has taken them (`entries` entries, or a message).
  void send(const QByteArray& b, int entries) {
    learner.sendPty(b);
    ASSERT_TRUE(fixtures::waitFor([entries] { return VARIABILI::NUMERO_IMPULSI >= entries; })) << VARIABILI::NUMERO_IMPULSI;
  }

  // A read-back burst, handed over 1000 ms after its first byte.
  void readBack(const QByteArray& b) {
    VARIABILI::LETTURA_IR_COMPLETA = "?";
    receiver.sendPty(b);
    ASSERT_TRUE(fixtures::waitFor([] { return VARIABILI::LETTURA_IR_COMPLETA != "?"; }, 5000));
  }
};

}  // namespace learner_fixture
