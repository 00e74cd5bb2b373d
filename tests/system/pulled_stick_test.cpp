// The file operations on a stick pulled out right after them (or a
// machine switched off): the system writes to the disk later what a
// program does not make it write, and a pulled stick keeps only what was
// written. A new content written whole, a copy and a move are on the stick
// once the call has returned: each name with its new bytes, a moved file
// at its new name alone.
//
// The stick is the tests' file system in user space
// (tests/helpers/dropping_share.cpp) with --loses-unsynced: pulled, each of
// its folders shows the names it had when it was last synced, each file
// the bytes it had when it was last synced.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <map>

#include "fixtures/dropping_share.h"
#include "system/paths.h"
#include "system/paths_move.h"

namespace {

// Every file under `dir` (hidden ones too) with its bytes, by its path
// under `dir`.
std::map<QString, QByteArray> filesUnder(const QString& dir) {
  std::map<QString, QByteArray> out;
  QDirIterator it(dir, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    QFile f(path);
    out[QDir(dir).relativeFilePath(path)] = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
  }
  return out;
}

std::string listed(const std::map<QString, QByteArray>& files) {
  std::string out;
  for (const auto& [name, bytes] : files) out += name.toStdString() + " = \"" + bytes.toStdString() + "\"; ";
  return out;
}

void put(const QString& file, const QByteArray& bytes) {
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ASSERT_EQ(f.write(bytes), bytes.size());
}

}  // namespace

TEST(PulledStick, WhatACallHasWrittenIsOnTheStickPulledRightAfterIt) {
  QTemporaryDir mountPoint;
  fixtures::DroppingShare stick(mountPoint.path(), {"--loses-unsynced"});
  if (!stick.mounted()) GTEST_SKIP() << "no stick here: " << stick.why().toStdString();
  const QString dir = mountPoint.path();
  const auto at = [&dir](const char* name) { return dir + "/" + name; };

  // The stick as each case finds it, synced: a project and its backup
  // folder.
  const auto asFound = [&] {
    for (const auto& [name, bytes] : filesUnder(dir)) QFile::remove(dir + "/" + name);
    QDir(dir).mkpath("OLD");
    put(at("Casa.ZTP"), "prima");
    put(at("Altro.ZTP"), "altro");
    ASSERT_TRUE(stick.sync());
  };

  // The stick itself loses what was not synced: a file written and
  // closed, never synced, is gone once it is pulled.
  asFound();
  put(at("Appunti.txt"), "perso");
  ASSERT_TRUE(stick.pull());
  ASSERT_EQ(filesUnder(dir), (std::map<QString, QByteArray>{{"Altro.ZTP", "altro"}, {"Casa.ZTP", "prima"}}))
      << "the stick kept what was never synced: the cases below would show nothing";

  struct Case {
    const char* name;
    std::function<bool()> call;
    std::map<QString, QByteArray> after;
  };
  const Case cases[] = {
      {"a file written anew", [&] { return paths::writeFile(at("Casa.ZTP"), "dopo"); },
       {{"Altro.ZTP", "altro"}, {"Casa.ZTP", "dopo"}}},
      {"a new file written", [&] { return paths::writeFile(at("Nuovo.ZTP"), "nuovo"); },
       {{"Altro.ZTP", "altro"}, {"Casa.ZTP", "prima"}, {"Nuovo.ZTP", "nuovo"}}},
      {"a copy under a new name", [&] { return paths::FileCopy(at("Casa.ZTP"), at("Casa(Ver 1).ZTP")); },
       {{"Altro.ZTP", "altro"}, {"Casa(Ver 1).ZTP", "prima"}, {"Casa.ZTP", "prima"}}},
      {"a copy over a file", [&] { return paths::FileCopy(at("Altro.ZTP"), at("Casa.ZTP")); },
       {{"Altro.ZTP", "altro"}, {"Casa.ZTP", "altro"}}},
      {"a move into another folder", [&] { return paths::Move(at("Casa.ZTP"), at("OLD/Casa.KVB")); },
       {{"Altro.ZTP", "altro"}, {"OLD/Casa.KVB", "prima"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    asFound();
    ASSERT_TRUE(c.call());
    ASSERT_TRUE(stick.pull());
    const std::map<QString, QByteArray> found = filesUnder(dir);
    EXPECT_EQ(found, c.after) << listed(found);
  }
}
