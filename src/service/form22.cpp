// The capture file analyser: loading a capture whole, and the analysis into
// Text1 with the point names of the project.
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>

#include "kit/dialogs.h"
#include "service/capture_analysis.h"
#include "service/form22.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shared/variabili_liste.h"
#include "shared/variabili_service.h"
#include "shell/mdiform1.h"
#include "system/paths.h"

using namespace VARIABILI;

namespace {
// The largest capture held in memory.
constexpr qint64 kMaxBytes = qint64(1) << 30;

void tell(const QString& message) { dialogs::MsgBox(message, dialogs::vbExclamation, MSG[49]); }
}  // namespace

// "CARICA": the whole file, kept for the rest of the run. A file that is
// empty or cannot be read whole leaves the capture loaded before.
void Form22::Command1_Click() {
  const QString name = dialogs::openFile(QStringLiteral("Selezionare il file da aprire"),
                                         QStringLiteral("C:\\ZEZUDODE-ZENTRA\\KORVO"), QStringLiteral("*.TXT"));
  if (name.isEmpty() || !paths::exists(name)) return;
  QFile file(paths::local(name));
  if (!file.open(QIODevice::ReadOnly)) return tell(LINGUE::frase(1647).arg(name));
  const qint64 size = file.size();
  if (size == 0) return tell(LINGUE::frase(1648).arg(name));
  if (size > kMaxBytes) return tell(LINGUE::frase(1649).arg(name));
  const QByteArray bytes = file.readAll();
  if (bytes.size() != size) return tell(LINGUE::frase(1650).arg(name));
  Text1->clear();
  BYTE_FILE_LOG = bytes;
  LUNGHEZZA_FILE_LOG = static_cast<double>(size);
  Label1->setText(QString::number(size));
  setCaption(name);
}

// "ANALIZZA": always from an empty state; the progress label follows the
// byte read as often as the eye can follow it.
void Form22::Command2_Click() {
  capture::Settings settings;
  settings.include = Text8->text();
  settings.exclude1 = Text80->text();
  settings.exclude2 = Text3->text();
  settings.noShortMessages = Check1->isChecked();
  settings.noStatusRequests = Check2->isChecked();
  settings.noAnswers = Check3->isChecked();
  const auto namer = [](const QString& address, const QString& input, const QString& value, const QString& preset) {
    NOME_MITTENTE = preset;
    Forms::get<MDIForm1>().CERCA_NICK(address, input, value);
    return NOME_MITTENTE;
  };
  Text1->clear();
  QElapsedTimer shown;
  shown.start();
  const auto progress = [this, &shown](qint64 i) {
    if (shown.elapsed() < 40) return;
    shown.restart();
    Label2->setText(QString::number(i));
    Label2->repaint();
  };
  capture::Analyser analyser(settings, namer);
  const QByteArray bytes = BYTE_FILE_LOG.left(static_cast<qsizetype>(LUNGHEZZA_FILE_LOG));
  TESTO_ANALISI = analyser.run(bytes, progress);
  if (!bytes.isEmpty()) Label2->setText(QString::number(bytes.size() - 1));
  Text1->setPlainText(TESTO_ANALISI);
}
