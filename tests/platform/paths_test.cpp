// Program paths mapped under the data root, and the file operations on them.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include "platform/paths.h"

TEST(Paths, DrivePathsMapUnderTheRootAndBack) {
  const QString local = paths::local("C:\\ZEZUDODE-ZENTRA\\KORVO\\Progetti\\Casa\\Casa.ZTP");
  EXPECT_EQ(local, paths::root() + "/ZEZUDODE-ZENTRA/KORVO/Progetti/Casa/Casa.ZTP");
  EXPECT_EQ(paths::toProgram(local), "C:\\ZEZUDODE-ZENTRA\\KORVO\\Progetti\\Casa\\Casa.ZTP");
  EXPECT_EQ(paths::toProgram("/elsewhere/x.ZTP"), "/elsewhere/x.ZTP");
}

TEST(Paths, FileOperations) {
  const QString dir = "C:\\ZEZUDODE-ZENTRA\\Dati";
  EXPECT_TRUE(paths::makePath(dir));
  EXPECT_FALSE(paths::MkDir(dir));  // exists already
  const QString a = dir + "\\a.txt", b = dir + "\\b.txt";
  QFile f(paths::local(a));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("uno");
  f.close();

  EXPECT_TRUE(paths::FileCopy(a, b));
  EXPECT_TRUE(paths::FileCopy(a, b));  // overwrites
  // A copy onto itself keeps the file.
  EXPECT_TRUE(paths::FileCopy(a, a));
  EXPECT_EQ(QFileInfo(paths::local(a)).size(), 3);

  EXPECT_FALSE(paths::Name(a, b));  // the target exists
  EXPECT_TRUE(paths::Kill(b));
  EXPECT_TRUE(paths::Name(a, b));
  EXPECT_FALSE(paths::exists(a));
  EXPECT_TRUE(paths::exists(b));
  EXPECT_FALSE(paths::FileCopy(a, b));  // no source
}
