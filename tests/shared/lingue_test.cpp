// The language text table: which entries each language writes, what a
// switch keeps, and that the translations keep the shape of the Italian texts.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <set>

#include "shared/lingue.h"
#include "shared/variabili.h"

using VARIABILI::LINGUA;
using VARIABILI::MSG;

namespace {

std::set<int> ranges(std::initializer_list<std::pair<int, int>> list) {
  std::set<int> out;
  for (auto [a, b] : list)
    for (int i = a; i <= b; ++i) out.insert(i);
  return out;
}

const std::set<int> kItalian = ranges({{1, 5}, {23, 65}, {70, 88}, {90, 93}, {100, 104}, {107, 167},
                                       {199, 344}, {346, 542}, {544, 552}, {555, 559}});

struct Language {
  const char* file;
  const char* code;
  void (*load)();
  std::set<int> indexes;
};

const Language kLanguages[] = {
    {"fra", "FRA", LINGUE::FRANCESE,
     ranges({{1, 5}, {23, 37}, {40, 52}, {54, 65}, {70, 85}, {87, 87}, {90, 92}, {100, 104},
             {107, 162}, {200, 214}, {216, 216}, {218, 305}, {307, 341}, {343, 344}, {346, 463},
             {491, 519}, {535, 536}, {555, 556}})},
    {"spa", "SPA", LINGUE::SPAGNOLO,
     ranges({{1, 5}, {23, 53}, {55, 65}, {70, 86}, {90, 93}, {100, 104}, {107, 126}, {128, 167},
             {200, 344}, {346, 483}, {535, 535}, {555, 556}})},
    {"ted", "TED", LINGUE::TEDESCO,
     ranges({{39, 65}, {70, 85}, {90, 93}, {100, 104}, {107, 126}, {128, 141}, {143, 148},
             {150, 165}, {200, 220}, {224, 229}, {231, 231}})},
};

std::set<int> keys(const std::map<int, QString>& m) {
  std::set<int> out;
  for (const auto& [k, v] : m) out.insert(k);
  return out;
}

}  // namespace

TEST(LanguageTable, EmptyUntilALanguageIsLoaded) {
  EXPECT_EQ(LINGUA, "");
  for (const QString& t : MSG) EXPECT_TRUE(t.isEmpty());
}

TEST(LanguageTable, ItalianSetsItsEntriesExactlyAsWritten) {
  LINGUE::ITALIANO();
  EXPECT_EQ(LINGUA, "ITA");
  EXPECT_EQ(keys(LINGUE::entries("ita")), kItalian);
  EXPECT_EQ(kItalian.size(), 494u);
  for (int i = 0; i < VARIABILI::MSG_SIZE; ++i)
    if (!kItalian.count(i)) EXPECT_TRUE(MSG[i].isEmpty()) << i;
  EXPECT_EQ(MSG[46], "     Creazione progetto");
  EXPECT_EQ(MSG[47], "");
  EXPECT_EQ(MSG[159], "");
  EXPECT_EQ(MSG[49], "ATTENZIONE");
  EXPECT_EQ(MSG[52], "Per poter inserire questo elemento occorre \r\naver registrato prima un modulo radio");
}

TEST(LanguageTable, EachLanguageWritesExactlyItsEntriesOverItalian) {
  for (const Language& lang : kLanguages) {
    SCOPED_TRACE(lang.file);
    LINGUE::ITALIANO();
    const auto italian = MSG;
    lang.load();
    EXPECT_EQ(LINGUA, lang.code);
    EXPECT_EQ(keys(LINGUE::entries(lang.file)), lang.indexes);
    for (int i = 0; i < VARIABILI::MSG_SIZE; ++i) {
      if (lang.indexes.count(i)) {
        EXPECT_EQ(MSG[i], LINGUE::entries(lang.file).at(i)) << i;
        if (i != 159 && !italian[i].isEmpty()) EXPECT_FALSE(MSG[i].isEmpty()) << i;
      } else {
        EXPECT_EQ(MSG[i], italian[i]) << "entry " << i << " should stay Italian";
      }
    }
    EXPECT_EQ(MSG[159], "");
    if (lang.indexes.count(47)) EXPECT_EQ(MSG[47], " ");

    // Loading the same language again changes nothing; Italian restores
    // exactly the first Italian table.
    const auto once = MSG;
    lang.load();
    EXPECT_EQ(MSG, once);
    LINGUE::ITALIANO();
    EXPECT_EQ(MSG, italian);
  }
}

TEST(LanguageTable, TranslationsKeepTheLineBreaksOfTheItalianTexts) {
  const auto& italian = LINGUE::entries("ita");
  for (const Language& lang : kLanguages) {
    for (const auto& [i, text] : LINGUE::entries(lang.file)) {
      const int breaks = int(text.count("\r\n"));
      EXPECT_EQ(text.count('\n'), breaks) << lang.file << " " << i << ": a bare line feed";
      if (i == 53 && std::string(lang.file) != "fra") {
        EXPECT_GE(breaks, 1) << lang.file << " 53";
        continue;
      }
      EXPECT_EQ(breaks, italian.at(i).count("\r\n")) << lang.file << " " << i;
    }
  }
}

// A text the program completes (a module code, a file name, a count) keeps
// each of its places in every language: a translation without "%2" would
// show the marker, or drop the count, where the Italian text has it.
TEST(LanguageTable, TranslationsKeepThePlacesOfTheItalianTexts) {
  const auto places = [](const QString& text) {
    std::set<std::string> out;
    static const QRegularExpression marker(QStringLiteral("%[1-9]"));
    for (auto it = marker.globalMatch(text); it.hasNext();) out.insert(it.next().captured().toStdString());
    return out;
  };
  const auto& italian = LINGUE::entries("ita");
  for (const Language& lang : kLanguages)
    for (const auto& [i, text] : LINGUE::entries(lang.file))
      EXPECT_EQ(places(text), places(italian.at(i))) << lang.file << " " << i;
}

// The program's own sentences stand beside the table, in the language
// loaded last: French after FRANCESE, Italian again after ITALIANO, Italian
// before any language and where a language's file has no such sentence.
TEST(ProgramSentences, InTheLanguageLoadedLastAndItalianWhereItHasNone) {
  const QString italian = QString::fromUtf8("Il file non si può leggere.");
  EXPECT_EQ(LINGUE::frase(1663), italian) << "no language loaded yet";
  struct Case {
    void (*load)();
    const char* text;
  };
  const Case cases[] = {
      {LINGUE::FRANCESE, "Le fichier ne peut pas être lu."},
      {LINGUE::SPAGNOLO, "El archivo no se puede leer."},
      {LINGUE::TEDESCO, "Die Datei kann nicht gelesen werden."},
      {LINGUE::ITALIANO, "Il file non si può leggere."},
  };
  for (const Case& c : cases) {
    c.load();
    EXPECT_EQ(LINGUE::frase(1663), QString::fromUtf8(c.text)) << qPrintable(LINGUA);
  }
  EXPECT_EQ(LINGUE::frase(999999), "") << "a number no file has";

  // A French file without the sentence (the table the program reads; each
  // test runs in a process of its own).
  LINGUE::FRANCESE();
  const_cast<std::map<int, QString>&>(LINGUE::sentences("fra")).erase(1663);
  EXPECT_EQ(LINGUE::frase(1663), italian);
  EXPECT_EQ(LINGUE::frase(1668), QString::fromUtf8("Le fichier est protégé en écriture."));
  // The sentences never reach the table, whose last entries stay empty.
  for (int i = 560; i < VARIABILI::MSG_SIZE; ++i) EXPECT_TRUE(MSG[i].isEmpty()) << i;
}
