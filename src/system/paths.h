#pragma once
// The program names its folders and files as on the installer's PC
// ("C:\ZEZUDODE-ZENTRA\KORVO\Progetti\..."). Those names stay in the program's
// variables; this layer maps them to real files: the drive becomes the data
// root (the user's home directory; tests set a temporary one) and every
// backslash becomes a folder separator.

#include <QByteArray>
#include <QString>
#include <system_error>

namespace paths {

// Why a file operation failed: the system's error, the file it failed on
// (a real path) and whether the program was writing it (a copy reads its
// source and writes its target).
struct FileError {
  std::error_code code;
  QString file;
  bool writing = false;
  // The file itself refused being written (its own permissions, a file the
  // system holds), not its folder or its disk: writing a new content in its
  // place would replace a file that was kept from being changed.
  bool fileRefused = false;
  // Another program holds the file: the one cause that is no fault of the
  // file, its folder or the disk.
  bool inUse() const;
};

// Root that stands for the drive ("C:\"). Default: the home directory.
QString root();
void setRoot(const QString& dir);

// Real path of a program path. A path without a drive letter is taken as it is
// (with backslashes turned into separators).
QString local(const QString& programPath);
// Program path ("C:\...") of a real path under the root; other paths are
// returned unchanged.
QString toProgram(const QString& localPath);

// File operations on program paths. Each returns false on failure and never
// throws; callers that ignore errors simply ignore the result.
bool MkDir(const QString& dir);           // one folder; fails when it exists
bool makePath(const QString& dir);        // every missing folder of the path
// Overwrites `to`, which is replaced only by a complete copy (a failed one
// leaves it, and its folder, as they were). `why`, when given, tells why
// it failed.
bool FileCopy(const QString& from, const QString& to, FileError* why = nullptr);
// Writes `bytes` as the whole content of `file`, which is replaced only by
// a complete new file (a failed write leaves it as it was, or none, and
// never a piece of the new one); a new file takes the permissions of the
// one it replaces. `why`, when given, tells why it failed.
//
// Both write as opening the file for writing would: a file this process may
// not write (write-protected, say) is refused and stays as it is. Both make
// the new content in a hidden file beside the target, and remove first
// from that folder what such a write of any process left when it was killed.
bool writeFile(const QString& file, const QByteArray& bytes, FileError* why = nullptr);
// Whether a new file can be made beside `file` (one is made and removed
// again): what a database needs for its journal before it changes the
// file. `why`, when given, tells why not, about `file`.
bool canWriteBeside(const QString& file, FileError* why = nullptr);
// Whether a file of this very name can be made where it is named (one is
// made and removed again): its name is one the disk takes, its folder and
// disk take a new file. True for a name that is there already, which is
// left as it is. `why`, when given, tells why not, about `file`.
bool canCreate(const QString& file, FileError* why = nullptr);
bool Name(const QString& from, const QString& to);      // move or rename
bool Kill(const QString& file);
bool exists(const QString& path);
bool isDir(const QString& path);

}  // namespace paths
