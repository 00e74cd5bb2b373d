// The base vocabulary file of the data folder, put there from the copy built
// into the program when the folder lacks it. An existing file is never
// touched: it may be a newer vocabulary than the program's own.

#include <QFile>

#include "system/paths.h"
#include "voice/vocabolario.h"

namespace vocabolario {

bool installaVocabolarioBase() {
  if (paths::exists(kVocabolarioBase)) return false;
  const QString file = paths::local(kVocabolarioBase);
  // The copy goes through a temporary file and is renamed when whole, so no
  // half-made file hides the missing vocabulary behind a broken one.
  if (!QFile::copy(QStringLiteral(":/voice/NEW_PACK_VOCE.DB"), file)) {
    qWarning("base vocabulary not installed into %s", qPrintable(file));
    return false;
  }
  // Files compiled into the program are read-only; the installed one is an
  // ordinary file that an update may replace.
  QFile::setPermissions(file, QFile::permissions(file) | QFile::WriteOwner | QFile::WriteUser);
  return true;
}

}  // namespace vocabolario
