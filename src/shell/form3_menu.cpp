// The main page's menu: what each picture and caption opens, the boxes'
// close pictures, and the bus-scan panel's buttons.
#include "shell/form3.h"

#include "buslink/connection_status.h"
#include "buslink/seriale.h"
#include "climate_lighting/z_clima.h"
#include "exchange/form18.h"
#include "infrared/form_ir.h"
#include "infrared/form_sniffa.h"
#include "kit/handlers.h"
#include "kit/unsaved_edits.h"
#include "link_editor/form9.h"
#include "programming/form4.h"
#include "service/service.h"
#include "shared/variabili.h"
#include "shared/variabili_bus.h"
#include "shared/variabili_liste.h"
#include "shared/variabili_pagina.h"
#include "shell/form1.h"
#include "shell/help.h"
#include "shell/project_windows.h"
#include "voice/vocale.h"
#include "wizards/clona.h"
#include "wizards/scenari.h"
#include "wizards/tapp.h"

using namespace VARIABILI;

namespace {
// The notice dialog in one of its editor modes, modal, at an offset from
// the page; known by the caption of the page's entry that opened it (its
// own caption is the dialog's, whatever the mode).
void showHelpMode(const Form& page, const QLabel* entry, const char* mode, double dx, double dy) {
  HELP_MESSAGGIO = "  ";
  HELP_MODALITA = mode;
  HELP_LEFT = float(page.Left() + dx);
  HELP_TOP = float(page.Top() + dy);
  HELP& help = help::loadAfresh();
  unsaved_edits::knownAs(&help, entry->text());
  help.Show(Form::vbModal);
}

// The window an entry of the page opens, known by the entry's caption: the
// question about its edits when the project is left names it so where its
// own caption does not tell it apart (the scenario and shutter wizards both
// show the project's heading).
template <class T>
T& byEntry(const QLabel* entry) {
  T& window = Forms::get<T>();
  unsaved_edits::knownAs(&window, entry->text());
  return window;
}
}  // namespace

// ---------------------------------------------------------------- MODULI

void Form3::Image3_Click() {
  Frame2->show();
  Text3->setFocus();
  Frame3->hide();
}

void Form3::Image6_Click() {
  Frame3->show();
  Frame2->hide();
}

void Form3::Image13_Click() { Frame2->hide(); }
void Form3::Image14_Click() { Frame3->hide(); }

// ---------------------------------------------------------------- COLLEGA

void Form3::Image7_Click() {
  byEntry<Form9>(Label1[3]).Show();
  Forms::get<Form9>().CARICA_COMBO();
  Unload();
}

void Form3::ImageA5_Click() {
  TIPO_WIZARD = "SCENARI";
  byEntry<SCENARI>(Label18).Show();
}

void Form3::ImageA6_Click() {
  TIPO_WIZARD = "PERCORSI";
  byEntry<SCENARI>(Label24).Show();
}

void Form3::ImageA1_Click() {
  TIPO_WIZARD = "TAPP";
  byEntry<TAPP>(Label16).Show();
}

void Form3::Image15_Click() {
  TIPO_WIZARD = "TAPP_71";
  byEntry<TAPP>(Label30).Show();
}

void Form3::ImageA7_Click() { byEntry<Z_CLIMA>(LabelA7).Show(); }

// ---------------------------------------------------------------- UTILITY

void Form3::ImageA8_Click() { SCANSIONE_ONeOFF(); }

void Form3::ImageA4_Click() {
  if (PORTA_PROGRAMMATORE == 0) Forms::get<SERIALE>().Show(vbModal);
  connection_status::show(Label23);
  if (PORTA_PROGRAMMATORE == 0) return;
  byEntry<SERVICE>(LabelA4).Show();
}

void Form3::ImageA2_Click() { Forms::get<Form_IR>().Show(vbModal); }

void Form3::ImageA9_Click() { byEntry<CLONA>(LabelA9).Show(); }

void Form3::Image16_Click() { byEntry<VOCALE>(LabelA16).Show(); }

void Form3::Image11_Click() { showHelpMode(*this, Label1[5], "MODALITA_PREFERENZE", 5000, 3800); }

void Form3::ImageA3_Click() {
  Forms::get<Form_sniffa>().Show(vbModal);
  // In technician mode the learner comes once more after its own way out,
  // but not over the start window when it went with the page, nor after
  // the installer closed it by its close box.
  if (handlers::unloaded() || Forms::closedByCloseBox<Form_sniffa>()) return;
  if (MODO_SERVICE == "SI") Forms::get<Form_sniffa>().Show(vbModal);
}

// ---------------------------------------------------------------- STAMPA

void Form3::Image31_Click(int index) {
  Form18& report = Forms::get<Form18>();
  report.Show();
  if (index == 1) report.STAMPA_1();
  if (index == 2) report.STAMPA_2();
  if (index == 3) report.STAMPA_5();
}

void Form3::Image12_Click() { showHelpMode(*this, Label_F[1], "EditaVOCABOLI", 30, 30); }

// ---------------------------------------------------------------- AZIONI

void Form3::Image1_Click() {
  const QFrame::Shape shape = Image1->frameShape();
  Image1->setFrameShape(QFrame::Box);
  Image1->repaint();
  // A window open on the project that the user keeps ("No" to dropping its
  // edits) keeps the page too.
  if (!project_windows::close(this)) {
    Image1->setFrameShape(shape);
    return;
  }
  startWindowBack();
  Unload();
}

// The start window's load shows it where the work windows were; one that was
// up for less than a second has no place yet and shows where it was made.
void Form3::startWindowBack() { Forms::get<Form1>().Show(); }

// Closing the page with its close box (or from the system) takes the way
// back to the start window: the program is never left running without a
// window, which would refuse every new start as a second copy. The windows
// open on the project go first, or the page stays with the one kept.
void Form3::Form_QueryUnload(int& cancel, int unloadMode) {
  if (unloadMode == vbFormCode) return;
  if (!project_windows::close(this)) {
    cancel = 1;
    return;
  }
  startWindowBack();
}

void Form3::Image8_Click() { byEntry<Form4>(Label1[4]).Show(); }

// ---------------------------------------------------------------- captions

// A caption of the array Label1 does what its picture does.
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

