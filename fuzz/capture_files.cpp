// A capture of bus traffic given to the capture file analyser: the file
// loaded with "CARICA" and analysed with "ANALIZZA" on the analyser window,
// the senders named from a real project. The first input byte sets the
// window's filter boxes and check boxes; the rest is the file.
//
// Whatever the bytes, a file is loaded whole (or refused with a message
// when empty), and an analysis starts from an empty state: the same file
// analysed twice gives the same text.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include "fixtures/project_fixture.h"
#include "fixtures/ui.h"
#include "kit/dialogs.h"
#include "service/form22.h"
#include "shared/variabili_service.h"
#include "shell/mdiform1.h"
#include "system/paths.h"
#include "targets.h"

using namespace VARIABILI;

namespace {

const QString kCapture = QStringLiteral("C:\\ZEZUDODE-ZENTRA\\KORVO\\Dati\\CATTURA.TXT");

// A project whose points name some senders: module 12AF with a named
// input and a named output, and its module name.
Form22& window() {
  static QPointer<MDIForm1> made;
  static Form22* w = nullptr;
  if (fuzz::sceneToMake(made)) {
    fixtures::newProject(QStringLiteral("Cattura"));
    fixtures::insertRow("nick", {{"ID", "1"}, {"n_ins", "1"}, {"codice", "12AF01"}, {"campo", "5"},
                                 {"nick", "Luce tavolo"}});
    fixtures::insertRow("nick", {{"ID", "2"}, {"n_ins", "1"}, {"codice", "12AF01"}, {"campo", "8"},
                                 {"nick", "Uscita cappa"}});
    fixtures::insertRow("attive", {{"ID", "1"}, {"codice", "12AF01"}, {"nome", "Ingressi cucina"}});
    paths::makePath(paths::local(QStringLiteral("C:\\ZEZUDODE-ZENTRA\\KORVO\\Dati")));
    Form22& f = Forms::get<Form22>();
    f.Show();
    w = &f;
  }
  return *w;
}

void setBoxes(Form22& w, uint8_t flags) {
  w.Check1->setChecked(flags & 0x01);
  w.Check2->setChecked(flags & 0x02);
  w.Check3->setChecked(flags & 0x04);
  w.Text8->setText(flags & 0x08 ? QStringLiteral("luce") : QString());
  w.Text80->setText(flags & 0x10 ? QStringLiteral("cucina") : QString());
  w.Text3->setText(flags & 0x20 ? QStringLiteral("IDENTIFICATO") : QString());
}

}  // namespace

namespace fuzz {

void captureFiles(const uint8_t* data, size_t size) {
  Form22& w = window();
  if (size == 0) return;
  setBoxes(w, data[0]);
  const QByteArray capture(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
  fixtures::writeFile(paths::local(kCapture), capture);
  // A capture loaded before stays until another is loaded whole.
  BYTE_FILE_LOG.clear();
  LUNGHEZZA_FILE_LOG = 0;
  dialogs::clearShown();
  dialogs::answerText(kCapture);
  fixtures::click(w.Command1);
  if (capture.isEmpty()) {
    require(!dialogs::shown().empty() && BYTE_FILE_LOG.isEmpty(), "an empty file is refused with a message");
    return;
  }
  require(BYTE_FILE_LOG == capture && w.Label1->text() == QString::number(capture.size()),
          "a capture is loaded whole");
  fixtures::click(w.Command2);
  const QString first = w.TESTO_ANALISI;
  fixtures::click(w.Command2);
  require(w.TESTO_ANALISI == first, "an analysis starts from an empty state");
}

}  // namespace fuzz
