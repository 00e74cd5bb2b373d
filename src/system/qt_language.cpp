#include "system/qt_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

#include "system/start_state.h"

namespace qt_language {

namespace {
// The translation in use; it belongs to the application, so it goes when
// the application goes.
QPointer<QTranslator> current;
QString currentLanguage;
// Qt's own texts, untranslated.
const bool kLanguageAtStart = start_state::add([] {
  delete current;
  currentLanguage.clear();
});
}  // namespace

bool use(const QString& language) {
  QCoreApplication* app = QCoreApplication::instance();
  if (!app) return false;
  if (current && language == currentLanguage) return true;
  delete current;  // also takes it out of the application
  currentLanguage.clear();
  auto* translator = new QTranslator(app);
  // qtbase holds the texts of the standard dialogs and buttons.
  if (!translator->load("qtbase_" + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return false;
  }
  QCoreApplication::installTranslator(translator);
  current = translator;
  currentLanguage = language;
  return true;
}

}  // namespace qt_language
