// Every fuzz target's seed corpus replayed through the target's own entry
// function, so the normal build runs what the fuzzer starts from (and every
// input that once found a fault) without clang.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "fuzz/targets.h"

namespace {

class FuzzSeeds : public ::testing::TestWithParam<const char*> {};

std::vector<const char*> targetNames() {
  std::vector<const char*> names;
  for (const fuzz::Target& t : fuzz::targets()) names.push_back(t.name);
  return names;
}

}  // namespace

TEST_P(FuzzSeeds, EverySeedRunsThroughTheTarget) {
  const fuzz::Target* target = fuzz::find(GetParam());
  ASSERT_NE(target, nullptr);
  const QDir folder(fuzz::corpusFolder(GetParam()));
  const QStringList seeds = folder.entryList(QDir::Files, QDir::Name);
  ASSERT_FALSE(seeds.isEmpty()) << "no seeds in " << folder.path().toStdString();
  for (const QString& name : seeds) {
    QFile file(folder.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    const QByteArray bytes = file.readAll();
    SCOPED_TRACE(name.toStdString());
    fuzz::runOne(*target, reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()));
  }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzSeeds, ::testing::ValuesIn(targetNames()),
                         [](const auto& info) { return std::string(info.param); });
