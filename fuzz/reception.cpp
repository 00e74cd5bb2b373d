// The receive routine: every character from the programmer, serial or LAN,
// with the listeners the program may have installed. Two scenes, as the
// program has them: the main page (the bus scan, the code search and its
// type answer, the echo) or the link editor that took its place (the
// autoselect press and the type answer of a new module); the received-byte
// graph may be open over either. The first input byte chooses what is
// switched on; the rest are the characters.
//
// A window that a listener opens (the module editor of a pressed point or
// of a module that answered its type) is closed by the harness as soon as
// it shows, as a user would leave it, so a wait for it never hangs.
#include <QListWidget>
#include <QTimer>

#include "buslink/grafico.h"
#include "kit/dialogs.h"
#include "kit/form.h"
#include "link_editor/autoselezione.h"
#include "link_editor/form9.h"
#include "link_editor/link_editor_fixture.h"
#include "shared/variabili_bus.h"
#include "shell/form3.h"
#include "shell/mdiform1.h"
#include "targets.h"

using namespace VARIABILI;

namespace {

enum class Scene { MainPage, LinkEditor };

// The windows of the scene stay; any other window that opens is closed.
bool partOfScene(const Form* f) {
  return f == &Forms::get<MDIForm1>() || (Forms::isLoaded<Form3>() && f == &Forms::get<Form3>()) ||
         (Forms::isLoaded<Form9>() && f == &Forms::get<Form9>()) ||
         (Forms::isLoaded<GRAFICO>() && f == &Forms::get<GRAFICO>());
}

void closeOtherWindows() {
  for (Form* f : Forms::loaded())
    if (!partOfScene(f) && f->isVisible()) f->Unload(Form::vbFormCode);
}

void setUpScene(Scene scene) {
  villa::project(QStringLiteral("Ricezione"));
  Forms::get<GRAFICO>();  // loaded: its listener is set; graph mode is switched per input
  Form3& page = Forms::get<Form3>();
  page.Show();
  if (scene == Scene::LinkEditor) villa::openEditor();
  auto* user = new QTimer(&Forms::get<MDIForm1>());
  user->setInterval(1);
  QObject::connect(user, &QTimer::timeout, user, &closeOtherWindows);
  user->start();
}

QString yes(bool on) { return on ? QStringLiteral("SI") : QString(); }

// The state a character stream finds: nothing half received, no scan list.
void resetReception() {
  FINESTRA_RICEZIONE.fill(0);
  STRINGA_RICEVUTA.clear();
  MESSAGGIO_RICEVUTO.clear();
  STRINGA_STORICO.clear();
  STRINGA_ANOMALA.clear();
  ULTIMA_STRINGA_STORICO.clear();
  BUFFER_LOG.clear();
  CONFERMA_PROGRAMMATORE.clear();
  ECO_PROGRAMMATORE = 0;
  ELENCO_SCANSIONE.clear();
  CONTA_SCANSIONE = 0;
  CONTATORE_GRAFICO = 0;
  clearHistoryLists();
  dialogs::clearShown();
  if (Forms::isLoaded<Form3>()) {
    Forms::get<Form3>().List1->clear();
    Forms::get<Form3>().Label33->clear();
  }
}

void receive(Scene scene, const uint8_t* data, size_t size) {
  // One scene at a time: the fuzzer runs one target; the seed replay runs
  // each target in a test case of its own, which ends with every window
  // gone.
  static QPointer<MDIForm1> made;
  static Scene ready = scene;
  if (fuzz::sceneToMake(made)) {
    setUpScene(scene);
    ready = scene;
  }
  fuzz::require(ready == scene, "one reception scene at a time");
  if (size == 0) return;
  resetReception();
  const uint8_t flags = data[0];
  REGISTRA_STORICO = yes(flags & 0x01);
  ECO_RICEZIONE = yes(flags & 0x02);
  if (scene == Scene::MainPage) {
    SCANSIONE_IN_CORSO = yes(flags & 0x04);
    RICERCA_CODICE_IN_CORSO = yes(flags & 0x08);
  } else {
    AUTOSELEZIONE_ATTIVA = (flags & 0x04) ? QStringLiteral("SI") : QStringLiteral("N0");
    // A press of module 00A1 point 3, not in the project, asked its type.
    ATTESA_TIPO_MODULO = (flags & 0x08) ? QStringLiteral("SI") : QStringLiteral("NO");
    AUTOSELEZIONE_INDIRIZZO = QStringLiteral("00A1");
    AUTOSELEZIONE_PUNTO = QStringLiteral("3");
  }
  MODO_GRAFICO = yes(flags & 0x10);
  PROGRAMMAZIONE_IN_CORSO = (flags & 0x20) ? QStringLiteral("IN CORSO") : QString();
  const bool lan = flags & 0x40;
  MODO_LAN = yes(lan);

  MDIForm1& main = Forms::get<MDIForm1>();
  for (size_t i = 1; i < size; ++i) {
    // The LAN link hands its characters to the receiver directly; the
    // serial port's go through the graph when it is on.
    if (lan)
      main.DATI_RICEVUTI(data[i]);
    else
      main.onSerialCharacter(data[i]);
  }

  if (Forms::isLoaded<Form3>()) {
    const Form3& page = Forms::get<Form3>();
    fuzz::require(page.Label33->text().size() <= 200, "the echo keeps the last 200 characters");
    if (scene == Scene::MainPage)
      fuzz::require(page.List1->count() == CONTA_SCANSIONE, "the scan counts each listed module once");
  }
  fuzz::require(CONTATORE_GRAFICO >= 0 && CONTATORE_GRAFICO <= 512, "the graph's sample index stays in its sweep");
}

}  // namespace

namespace fuzz {

void receptionMainPage(const uint8_t* data, size_t size) { receive(Scene::MainPage, data, size); }
void receptionLinkEditor(const uint8_t* data, size_t size) { receive(Scene::LinkEditor, data, size); }

}  // namespace fuzz
