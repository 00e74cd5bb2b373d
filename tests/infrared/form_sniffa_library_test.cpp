// The learner window on the code library: a missing or unusable file, the
// brand, model and command lists, saving learnt codes and reading them back
// for the test mode, with names that hold an apostrophe or a LIKE wildcard.
#include <QFile>
#include <QPlainTextEdit>

#include "infrared/learner_fixture.h"
#include "kit/waits.h"
#include "shared/variabili_records.h"

using namespace VARIABILI;
using namespace learner_fixture;
using fixtures::click;
using library_fixture::items;
using library_fixture::gridRow;
using library_fixture::gridColumn;
using library_fixture::Codice;

namespace {

// The fields of library record `id`, in table order.
QStringList record(int64_t id) {
  db::Connection cn;
  cn.Open(paths::local(ir_library::kFile));
  db::Recordset rs;
  rs.Open("Select * From ACQUISIZIONI Where ID = ?1", cn, {id});
  QStringList out;
  // An ID that is not in the table gives an empty list, so a test that indexes the result has to
  // check its size first.
  if (rs.isEOF()) return out;
  for (int i = 0; i < rs.fieldCount(); ++i) out << rs.text(i);
  return out;
}

// Gives -1 when the box has no entry with exactly this text.
int index(const QComboBox* box, const QString& text) { return box->findText(text); }

}  // namespace

TEST_F(Learner, ARoundTripThroughTheLibrary) {
  library_fixture::rifai();
  Form_sniffa& f = open();
  EXPECT_EQ(items(f.Combo_MARCA), QStringList{"Aggiungi marca"});
  EXPECT_EQ(STATO_MODULO, "VUOTO");
  {
    // The answer has to be in place before entry 0 is chosen, because that choice brings up the
    // prompt. The block ends its life before the next choice.
    PromptAnswer answer("ACME");
    choose(f.Combo_MARCA, 0);
  }
  // The prompt only adds the typed name to the box. The brand takes effect, and the model box is
  // enabled, when its entry is chosen.
  choose(f.Combo_MARCA, 1);
  EXPECT_TRUE(f.Combo_MODELLO->isEnabled());
  EXPECT_EQ(items(f.Combo_MODELLO), QStringList{"Aggiungi modello"});
  {
    PromptAnswer answer("X1");
    choose(f.Combo_MODELLO, 0);
  }
  choose(f.Combo_MODELLO, 1);
  choose(f.Combo_TIPO, 0);
  // Chosen by text because position and value differ in this list: "Split Off" comes first and
  // "10" is entry 6.
  choose(f.Combo_VALORE, index(f.Combo_VALORE, "22"));
  QTest::keyClicks(f.Text1_NOME_FUNZIONE, "SALOTTO");
  click(f.Command1);
  capture(tastoEsempio());
  click(f.Command2);
  EXPECT_TRUE(dialogs::shown().empty());

  // Seven descriptive fields in table order, then the 24 SEQ texts. The activity is the first 16
  // characters of "Imposta t° riscaldamento"; the "1" before it is that type's code.
  QStringList expected{"1", "ACME", "X1", "1", "Imposta t° risca", "22", "SALOTTO"};
  expected << library_fixture::seqEsempio();
  EXPECT_EQ(record(1), expected);
  ASSERT_EQ(f.MSFlexGrid1->Rows(), 2);
  EXPECT_EQ(gridRow(f.MSFlexGrid1, 1), (QStringList{"1", "ACME", "X1", "Imposta t° risca", "22", "SALOTTO"}));

  // TEST reads it back, expanded.
  click(f.Command4);
  // Element 0 holds the number of codes as text and the codes start at 1, so one stored code makes
  // two elements. Each value takes six characters, five digits and a comma: 3840 characters are
  // 640 values. The captured lengths 23, 60, 23, 22 come back as 00603, 01574, 00603, 00577.
  ASSERT_EQ(f.TEMPI_MEMORIZZATI.size(), 2u);
  EXPECT_EQ(f.TEMPI_MEMORIZZATI[0], "1");
  EXPECT_EQ(f.TEMPI_MEMORIZZATI[1].size(), 3840);
  EXPECT_TRUE(f.TEMPI_MEMORIZZATI[1].startsWith("00603,01574,00603,00577,"));
  EXPECT_EQ(NOMI_MEMORIZZATI[1], "Imposta t° risca   22");
}

// What a save files: the next ID after the highest, the texts cut and
// trimmed, the type's code and its shortened text, "Split Off" as 9.
TEST_F(Learner, SavesCutTextsUnderTheNextId) {
  // ID 12 leaves a gap after the fixture's own record, so an ID taken from the number of records
  // would not give the 13 expected below.
  library_fixture::aggiungi({{12, "Daikin", "FTXM", "4", "Selezione", "2", "Due"}});
  Form_sniffa& f = open();
  readyToStart();
  struct Caso {
    int tipo;
    QString valore, nome;
    QStringList atteso;  // ID, TIPO, ATTIVITA, VALORE, NOME
  };
  const QString lungo = "  Soggiorno al piano terra lato giardino";  // 40 characters
  // The order matters, since each save raises the highest ID for the next. The first number is the
  // position in the type box, not the code: position 4 is filed as type 6.
  const std::vector<Caso> casi = {
      {0, "Split Off", "Caldo", {"13", "1", "Imposta t° risca", "9", "Caldo"}},
      {1, "18", lungo, {"14", "2", "Imposta t° raffr", "18", lungo.left(30).trimmed()}},
      {4, "251", "Ventola", {"15", "6", "Regolazione", "251", "Ventola"}},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.atteso[0].toStdString());
    choose(f.Combo_TIPO, c.tipo);
    choose(f.Combo_VALORE, index(f.Combo_VALORE, c.valore));
    f.Text1_NOME_FUNZIONE->setText(c.nome);
    // Called directly, as the SALVA button refuses when no capture has been analysed.
    f.SALVA_CODICE();
    const QStringList r = record(c.atteso[0].toLongLong());
    ASSERT_EQ(r.size(), 31);
    EXPECT_EQ((QStringList{r[0], r[3], r[4], r[5], r[6]}), c.atteso);
    EXPECT_EQ(r[1], "Daikin");
  }
  // The cut comes before the trim: 30 characters less the two leading spaces leave 28. Trimming
  // first would keep more of the name.
  EXPECT_EQ(lungo.left(30).trimmed().size(), 28);
}

TEST_F(Learner, ListsShowTheCommandsOfTheChosenModelOnly) {
  Codice base{0, "Dell'Aria", "50%", "", "", "", ""};
  const auto codice = [&base](int64_t id, const QString& modello, const QString& tipo, const QString& attivita) {
    Codice c = base;
    c.id = id;
    c.modello = modello;
    c.tipo = tipo;
    c.attivita = attivita;
    c.valore = QString::number(id);
    c.nome = "N" + QString::number(id);
    return c;
  };
  // Five of the seven belong to "50%". Used as a LIKE pattern, that name would match "500" too and
  // let record 3 in. The apostrophe in the brand would end a quoted SQL text early.
  library_fixture::aggiungi({codice(2, "50%", "4", "Selezione"), codice(3, "500", "5", "Canali"),
                             codice(4, "50%", "6", "Regolazione"), codice(5, "50%", "1", "Imposta t° risca"),
                             codice(6, "50%", "5", "Canali"), codice(7, "50%", "2", "Imposta t° raffr"),
                             codice(8, "5_%", "5", "Canali")});
  Form_sniffa& f = open();
  EXPECT_EQ(items(f.Combo_MARCA), (QStringList{"Aggiungi marca", "Daikin", "Dell'Aria"}));
  choose(f.Combo_MARCA, 2);
  EXPECT_EQ(items(f.Combo_MODELLO), (QStringList{"Aggiungi modello", "50%", "500", "5_%"}));
  EXPECT_EQ(f.MSFlexGrid1->Cols(), 3);
  EXPECT_EQ(gridRow(f.MSFlexGrid1, 0), (QStringList{" ID", "  Marca", "  Modello"}));
  EXPECT_EQ(f.MSFlexGrid1->Rows(), 8);

  choose(f.Combo_MODELLO, 1);
  EXPECT_EQ(MODELLO_SCELTO, "50%");
  EXPECT_EQ(gridRow(f.MSFlexGrid1, 0),
            (QStringList{" ID", "  Marca", "  Modello", "  Tipo di comando", "  Valore", "  Nome"}));
  // The grid is sorted by command type, so its rows run through IDs 6, 7, 5, 4, 2.
  EXPECT_EQ(gridColumn(f.MSFlexGrid1, 3),
            (QStringList{"Canali", "Imposta t° raffr", "Imposta t° risca", "Regolazione", "Selezione"}));
  EXPECT_EQ(gridColumn(f.MSFlexGrid1, 2), QStringList(5, "50%"));

  // TEST reads back the records of "50%" only, in ID order.
  click(f.Command4);
  // The read-back goes by ID instead: 2, 4, 5, 6, 7. Name 1 therefore belongs to ID 2 and name 5
  // to ID 7.
  EXPECT_EQ(f.TEMPI_MEMORIZZATI[0], "5");
  EXPECT_EQ(NOMI_MEMORIZZATI[1], "Selezione   2");
  EXPECT_EQ(NOMI_MEMORIZZATI[5], "Imposta t° raffr   7");

  // Saved under the apostrophe and the wildcard, and found again.
  choose(f.Combo_TIPO, 3);
  choose(f.Combo_VALORE, 0);
  f.Text1_NOME_FUNZIONE->setText("L'ultimo");
  f.SALVA_CODICE();
  f.CARICA_COMANDI();
  ASSERT_EQ(f.MSFlexGrid1->Rows(), 7);
  // The column comes without its heading, hence the + 1. The row is looked up by ID because two
  // rows now read "Canali". A missing ID would give row 0, the heading, and fail the comparison.
  const int nuova = gridColumn(f.MSFlexGrid1, 0).indexOf("9") + 1;
  EXPECT_EQ(gridRow(f.MSFlexGrid1, nuova), (QStringList{"9", "Dell'Aria", "50%", "Canali", "1", "L'ultimo"}));
}

TEST(LearnerWithoutLibrary, OffersToMakeAnEmptyLibrary) {
  LINGUE::ITALIANO();
  fixtures::mainWindow();
  const QString file = paths::local(ir_library::kFile);
  // Only the offer, under a title that shows whole.
  const QStringList asked{"Il file dei codici IR non esiste.\r\nCreare ora un archivio vuoto dei codici IR ? | " +
                          QString("ATTENZIONE")};
  // Yes: the library with its one table of 31 columns, and the brand box.
  dialogs::answer(dialogs::vbYes);
  // Loading the window raises the offer, so the answer has to be queued before this line.
  Form_sniffa* f = &Forms::get<Form_sniffa>();
  EXPECT_EQ(fixtures::messages(), asked);
  EXPECT_EQ(items(f->Combo_MARCA), QStringList{"Aggiungi marca"});
  EXPECT_EQ(f->Combo_TIPO->count(), 5);
  db::Connection cn;
  cn.Open(file);
  QStringList columns{"ID|INTEGER|1", "MARCA|TEXT(30)|0", "MODELLO|TEXT(30)|0", "TIPO|TEXT(2)|0",
                      "ATTIVITA|TEXT(30)|0", "VALORE|TEXT(5)|0", "NOME|TEXT(30)|0"};
  // SEQ1 to SEQ4 are as wide as the 16-character header strings, the other twenty as wide as the
  // 32-character symbol pieces.
  for (int i = 1; i <= 24; ++i) columns << QStringLiteral("SEQ%1|TEXT(%2)|0").arg(i).arg(i <= 4 ? 16 : 32);
  EXPECT_EQ(fixtures::tableInfo(cn, "ACQUISIZIONI"), columns);
  EXPECT_EQ(fixtures::tableNames(cn), QStringList{"ACQUISIZIONI"});
}

TEST(LearnerWithoutLibrary, AFileThatIsNoLibraryIsReportedAndLeftAlone) {
  LINGUE::ITALIANO();
  fixtures::mainWindow();
  // The folder has to exist before the file can be written into it.
  paths::makePath(ir_library::kFolder);
  const QString file = paths::local(ir_library::kFile);
  const QByteArray testo = "ACME;X1;Imposta\r\nnon un archivio\r\n";
  fixtures::writeFile(file, testo);
  Form_sniffa& f = Forms::get<Form_sniffa>();
  ASSERT_EQ(dialogs::shown().size(), 1u);
  EXPECT_EQ(dialogs::shown()[0].prompt,
            "Il file dei codici IR non è utilizzabile.\r\nFile: " + file + "\r\nIl file non è un database.");
  EXPECT_EQ(dialogs::shown()[0].title, MSG[49]);
  EXPECT_EQ(f.Combo_MARCA->count(), 0);
  EXPECT_EQ(f.Combo_TIPO->count(), 0);
  // The same bytes as before show that no empty library was made over the file.
  EXPECT_EQ(fixtures::fileBytes(file), testo);
}
