/*
 * Maps drive-letter paths onto a folder tree under one root and works on the files there. The file
 * operations pass their arguments through local(), and toProgram() goes back. The root is shared,
 * so setRoot() changes where later calls land.
 */
#include "platform/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace paths {

namespace {
QString& rootRef() {
  static QString r = QDir::homePath();
  return r;
}

bool hasDrive(const QString& p) {
  return p.size() >= 2 && p[1] == ':' && p[0].isLetter();
}
}  // namespace

QString root() { return rootRef(); }

void setRoot(const QString& dir) { rootRef() = QDir::cleanPath(dir); }

// Any drive letter is dropped: with root /srv, both C:\a\b and D:\a\b give /srv/a/b. A path
// without one only has its backslashes turned and is not placed under the root.
QString local(const QString& programPath) {
  QString p = programPath;
  if (hasDrive(p)) {
    p = p.mid(2);
    p.replace('\\', '/');
    while (p.startsWith('/')) p.remove(0, 1);
    return QDir::cleanPath(root() + "/" + p);
  }
  p.replace('\\', '/');
  return p;
}

QString toProgram(const QString& localPath) {
  const QString clean = QDir::cleanPath(localPath);
  const QString r = root();
  if (clean == r) return "C:\\";
  if (!clean.startsWith(r + "/")) return localPath;
  QString rest = clean.mid(r.size() + 1);
  rest.replace('/', '\\');
  return "C:\\" + rest;
}

bool MkDir(const QString& dir) {
  const QString p = local(dir);
  if (QFileInfo::exists(p)) return false;
  return QDir().mkdir(p);
}

// Unlike MkDir, makes missing parents too and succeeds on an existing folder.
bool makePath(const QString& dir) { return QDir().mkpath(local(dir)); }

bool FileCopy(const QString& from, const QString& to) {
  const QString src = local(from), dst = local(to);
  if (!QFileInfo(src).isFile()) return false;
  // A copy onto itself has nothing to do (removing the target first would
  // delete the file).
  if (QFileInfo(src).canonicalFilePath() == QFileInfo(dst).canonicalFilePath()) return true;
  // QFile::copy does not overwrite, so an old target goes first.
  if (QFileInfo::exists(dst) && !QFile::remove(dst)) return false;
  return QFile::copy(src, dst);
}

bool Name(const QString& from, const QString& to) {
  const QString dst = local(to);
  if (QFileInfo::exists(dst)) return false;
  return QFile::rename(local(from), dst);
}

bool Kill(const QString& file) { return QFile::remove(local(file)); }

bool exists(const QString& path) { return QFileInfo::exists(local(path)); }

bool isDir(const QString& path) { return QFileInfo(local(path)).isDir(); }

}  // namespace paths
