#include "kit/application.h"

#include <QPixmapCache>

#include <exception>

#include "kit/control_looks.h"
#include "kit/dialogs.h"
#include "kit/paste_guard.h"
#include "kit/project_bound.h"
#include "projectdb/database.h"
#include "projectdb/database_message.h"
#include "projectdb/file_watch.h"
#include "shared/lingue.h"

namespace {

constexpr int kAttenzione = 49;
constexpr int kNonRiuscita = 1689;  // "Operazione non riuscita:"

// The operation stops here; what it had already stored stays stored.
void report(const QString& message) { dialogs::MsgBox(message, dialogs::vbExclamation, LINGUE::text(kAttenzione)); }

}  // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv), desktop_(palette()) {
  setStyle(control_looks::makeStyle());
  // Every window in the program's own colours (control_looks::programPalette),
  // on any desktop: a dark one's palette, or a style sheet given to the
  // program (-stylesheet), which would also redraw the controls' frames and
  // sizes the windows are laid out to, left out.
  setPalette(control_looks::programPalette());
  setStyleSheet(QString());
  // The style keeps pictures of the bevels it has drawn, one per size and
  // state, up to 10 MB by default; a few MB hold those of the windows in use.
  QPixmapCache::setCacheLimit(2048);
  // A file put in the place of the open one, rewritten in place by another
  // program or back at its name after its disk went away is read as it is
  // on the disk from the next action on; the user is told that it was, and
  // no window goes on with what it read of the project's file before.
  db::onFileReplaced([](const QString& file) {
    // A project closed because its file could no longer be read stays
    // closed, whatever is at the file's name by now: nothing reopened.
    if (Forms::toldUnreadable(file)) return;
    report(db::replacedFileMessage(file));
    Forms::fileReplaced(file);
  });
  // One that is no longer a database the program can open ends the work on
  // it, told with its cause.
  db::onFileUnreadable([](const QString& file, const db::Error& why) {
    Forms::fileUnreadable(file, db::unreadableFileMessage(why, file));
  });
}

QPalette Application::desktopPalette() {
  const auto* app = dynamic_cast<Application*>(QCoreApplication::instance());
  return app ? app->desktop_ : QPalette();
}

bool Application::notify(QObject* receiver, QEvent* event) {
  if (paste_guard::refuses(receiver, event)) return true;
  try {
    return QApplication::notify(receiver, event);
  } catch (const db::Error& e) {
    // A statement on the project's file that the installer was just told
    // can no longer be read, and the project closed: no failure to tell.
    if (Forms::toldUnreadable(e.file())) {
      qWarning("an action failed on the project file closed as unreadable: %s", qPrintable(e.message()));
      return false;
    }
    report(db::userMessage(e, LINGUE::frase(kNonRiuscita)));
  } catch (const std::exception& e) {
    qWarning("error in an event handler: %s", e.what());
    report(LINGUE::frase(kNonRiuscita) + "\r\n" + QString::fromLocal8Bit(e.what()));
  }
  return false;
}
