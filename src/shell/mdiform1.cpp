#include "shell/mdiform1.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

#include "platform/dialogs.h"
#include "platform/single_instance.h"
#include "platform/speech.h"
#include "shared/lingue.h"
#include "shared/variabili.h"

KORVO_REGISTER_FORM(MDIForm1)

namespace {
// The voice the program speaks with when it is installed.
const char* const kVoiceDescription = "ScanSoft Silvia_Dri40_16kHz";
}  // namespace

std::function<void(int)> MDIForm1::endProgram = [](int code) {
  std::fflush(nullptr);
  std::_Exit(code);
};

MDIForm1::MDIForm1() : Form("MDIForm1") {
  MSComm1 = new QSerialPort(this);
  setUpBusLink();
  setUpInfraredPorts();
  setWindowTitle("KORVO");
}

MDIForm1::~MDIForm1() = default;

void MDIForm1::Form_Load() {
  if (!single_instance::acquire()) {
    // No language is loaded yet at this point: the refusal is always the
    // Italian text.
    dialogs::MsgBox(LINGUE::entries("ita").at(535), dialogs::vbOKOnly);
    // The second copy ends here; nothing else is loaded or shown.
    endProgram(0);
    return;
  }
  hide();
  voce_ = Speech::create();
  if (voce_) voce_->selectByDescription(QString::fromUtf8(kVoiceDescription));
}

void MDIForm1::Form_QueryUnload(int& cancel, int) {
  if (VARIABILI::PAGINA_PRINCIPALE_CHIUSA == "NO") {
    cancel = 1;
    if (Form* report = Forms::find("Form18")) report->Unload();
    hide();
  }
}
