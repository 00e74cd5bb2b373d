#include "shell/mdiform1.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

#include "kit/dialogs.h"
#include "kit/project_bound.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shell/form1.h"
#include "system/single_instance.h"
#include "system/speech.h"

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
  Forms::keepsNoProject(*this);  // holds the connection: stays for the whole run
  // Its file is looked at before each action on the project's windows.
  Forms::projectConnection(CN);
  // A file that can no longer be read as the project: once every window on
  // it has gone, the file is let go and the installer is back at the start
  // window, from where he opens a project again.
  Forms::leavesProject([this] {
    CHIUDI_DATABASE();
    hide();
    Forms::get<Form1>().Show();
  });
  MSComm1 = new QSerialPort(this);
  setUpBusLink();
  setUpInfraredPorts();
  setWindowTitle("KORVO");
}

MDIForm1::~MDIForm1() { Forms::projectConnectionGone(CN); }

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

// The main window holds the project, the programmer's serial port and LAN
// link: only the end of the program (the start window's "Close Program",
// from the program's own code, with the page unloaded) unloads it. Its
// close box, around the report, closes the report and hides the main
// window, whatever other window is on the screen (the module editor that
// replaced the page goes on with the project open), and so does any other
// request from outside.
void MDIForm1::Form_QueryUnload(int& cancel, int unloadMode) {
  if (unloadMode == vbFormCode && VARIABILI::PAGINA_PRINCIPALE_CHIUSA != "NO") return;
  cancel = 1;
  if (Form* report = Forms::find("Form18")) report->Unload();
  hide();
}
