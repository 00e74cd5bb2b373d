// The base vocabulary file of the data folder, made from the word list
// compiled into the program when the folder lacks it. An existing file is
// never touched: it may be a newer vocabulary than the program's own.

#include <QFile>
#include <QStringList>

#include "platform/database.h"
#include "platform/paths.h"
#include "voice/vocabolario.h"

namespace {

// The word list: one word a line, its columns separated by tabs; lines
// starting with "#" are comments.
QStringList righeElenco() {
  QFile f(QStringLiteral(":/voice/vocabolario_base.txt"));
  if (!f.open(QIODevice::ReadOnly)) return {};
  QStringList righe;
  for (const QString& r : QString::fromUtf8(f.readAll()).split('\n'))
    if (!r.trimmed().isEmpty() && !r.startsWith('#')) righe << r;
  return righe;
}

void scriviTabella(db::Connection& cn, const QStringList& righe) {
  cn.Execute("CREATE TABLE TAB1(ID1 integer, NOME1 text, LUOGO text, OGGETTO text, VARIANTE text, IGNORA text, "
             "COMANDO text, FORMULA text)");
  db::Transaction t(cn);
  for (int i = 0; i < righe.size(); ++i) {
    QStringList c = righe[i].split('\t');
    while (c.size() < 7) c << QString();
    cn.Execute("INSERT INTO TAB1 (ID1, NOME1, LUOGO, OGGETTO, VARIANTE, IGNORA, COMANDO, FORMULA) "
               "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)",
               {QString::number(i + 1), c[0], c[1], c[2], c[3], c[4], c[5], c[6]});
  }
  t.commit();
}

}  // namespace

namespace vocabolario {

bool installaVocabolarioBase() {
  if (paths::exists(kVocabolarioBase)) return false;
  const QStringList righe = righeElenco();
  if (righe.isEmpty()) return false;
  const QString file = paths::local(kVocabolarioBase);
  try {
    db::Connection cn = db::Engine().NewConnection();
    cn.Create(file);
    scriviTabella(cn, righe);
    cn.Close();
    return true;
  } catch (const db::Error& e) {
    // A half-made file would hide the missing vocabulary behind an empty one.
    qWarning("base vocabulary not installed: %s", qPrintable(e.message()));
    QFile::remove(file);
    return false;
  }
}

}  // namespace vocabolario
