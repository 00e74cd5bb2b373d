#include "shared/lingue.h"

#include <QFile>
#include <QTextStream>
#include <limits>

#include "shared/variabili.h"
#include "system/qt_language.h"

namespace LINGUE {

namespace {

// One entry a line: the index, a blank, the text in double quotes (from the
// first quote to the last one on the line). In the text "\n" is a line break
// (CR LF) and "\\" a backslash. Empty lines and lines starting with '#' are
// comments.
std::map<int, QString> parse(const QString& content, int limit) {
  std::map<int, QString> out;
  const QStringList lines = content.split('\n');
  for (QString line : lines) {
    if (line.endsWith('\r')) line.chop(1);
    if (line.isEmpty() || line.startsWith('#')) continue;
    const int first = line.indexOf('"');
    const int last = line.lastIndexOf('"');
    if (first < 0 || last <= first) continue;
    bool ok = false;
    const int index = line.left(first).trimmed().toInt(&ok);
    if (!ok || index < 0 || index >= limit) continue;
    const QString raw = line.mid(first + 1, last - first - 1);
    QString text;
    text.reserve(raw.size());
    for (int i = 0; i < raw.size(); ++i) {
      if (raw[i] == '\\' && i + 1 < raw.size()) {
        const QChar next = raw[i + 1];
        if (next == 'n') {
          text += "\r\n";
          ++i;
          continue;
        }
        if (next == '\\') {
          text += '\\';
          ++i;
          continue;
        }
      }
      text += raw[i];
    }
    out[index] = text;
  }
  return out;
}

// Fills the text table from one language file and gives Qt's standard
// dialogs the same language (`qtLanguage`, an ISO code).
void load(const QString& language, const QString& code, const QString& qtLanguage) {
  VARIABILI::LINGUA = code;
  for (const auto& [index, text] : entries(language)) VARIABILI::MSG[index] = text;
  qt_language::use(qtLanguage);
}

}  // namespace

const std::map<int, QString>& entries(const QString& language) {
  static std::map<QString, std::map<int, QString>> cache;
  auto it = cache.find(language);
  if (it != cache.end()) return it->second;
  QFile f(":/lang/" + language + ".txt");
  std::map<int, QString> table;
  if (f.open(QIODevice::ReadOnly)) table = parse(QString::fromUtf8(f.readAll()), VARIABILI::MSG_SIZE);
  return cache.emplace(language, std::move(table)).first->second;
}

const std::map<int, QString>& sentences(const QString& language) {
  static std::map<QString, std::map<int, QString>> cache;
  auto it = cache.find(language);
  if (it != cache.end()) return it->second;
  QFile f(":/lang/frasi/" + language + ".txt");
  std::map<int, QString> table;
  if (f.open(QIODevice::ReadOnly)) table = parse(QString::fromUtf8(f.readAll()), std::numeric_limits<int>::max());
  return cache.emplace(language, std::move(table)).first->second;
}

QString frase(int index) {
  const QString language = VARIABILI::LINGUA.isEmpty() ? QStringLiteral("ita") : VARIABILI::LINGUA.toLower();
  for (const QString& from : {language, QStringLiteral("ita")}) {
    const auto& table = sentences(from);
    const auto found = table.find(index);
    if (found != table.end()) return found->second;
  }
  return {};
}

QString text(int index) {
  if (index < 0 || index >= VARIABILI::MSG_SIZE) return {};
  if (!VARIABILI::MSG[index].isEmpty()) return VARIABILI::MSG[index];
  const auto& italian = entries("ita");
  const auto it = italian.find(index);
  return it == italian.end() ? QString() : it->second;
}

void ITALIANO() { load("ita", "ITA", "it"); }
void FRANCESE() { load("fra", "FRA", "fr"); }
void SPAGNOLO() { load("spa", "SPA", "es"); }
void TEDESCO() { load("ted", "TED", "de"); }

}  // namespace LINGUE
