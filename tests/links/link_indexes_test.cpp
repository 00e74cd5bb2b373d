// The indexes a project gets at its opening, and the link store's hot paths
// using them: on a table of thousands of links, no statement those
// operations run may read the whole table or sort (a failure shows the
// statement with SQLite's query plan).
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <utility>

#include "fixtures/link_fixture.h"
#include "shared/variabili_links.h"
#include "shared/variabili_progetto.h"
#include "shell/mdiform1.h"

using namespace VARIABILI;
using fixtures::addModule;
using fixtures::insertLink;
using fixtures::scalar;

namespace {

MDIForm1& main() { return fixtures::mainWindow(); }

// The work of each statement run on a connection, recorded as it finishes:
// the virtual-machine steps it took (a read of the whole table costs a few
// per row) and the sorts it made.
class StatementLog {
 public:
  explicit StatementLog(sqlite3* h) : h_(h) {
    sqlite3_trace_v2(h_, SQLITE_TRACE_PROFILE, &StatementLog::record, this);
  }
  ~StatementLog() { sqlite3_trace_v2(h_, 0, nullptr, nullptr); }
  // The statements recorded since the last call that took more than
  // `maxSteps` steps or sorted, each with its query plan.
  QStringList slowSince(int maxSteps) {
    QStringList slow;
    for (const Run& run : std::exchange(runs_, {}))
      if (run.steps > maxSteps || run.sorts > 0)
        slow << QString("%1 (%2 steps, %3 sorts; %4)").arg(run.sql).arg(run.steps).arg(run.sorts).arg(plan(run.sql));
    return slow;
  }
  int count() const { return static_cast<int>(runs_.size()); }

 private:
  struct Run {
    QString sql;
    int steps, sorts;
  };
  static int record(unsigned, void* self, void* p, void*) {
    auto* stmt = static_cast<sqlite3_stmt*>(p);
    char* sql = sqlite3_expanded_sql(stmt);
    static_cast<StatementLog*>(self)->runs_.push_back(
        {QString::fromUtf8(sql), sqlite3_stmt_status(stmt, SQLITE_STMTSTATUS_VM_STEP, 1),
         sqlite3_stmt_status(stmt, SQLITE_STMTSTATUS_SORT, 1)});
    sqlite3_free(sql);
    return 0;
  }
  static QString plan(const QString& sql) {
    db::Recordset rs;
    rs.Open("EXPLAIN QUERY PLAN " + sql, fixtures::connection());
    QStringList lines;
    for (; !rs.isEOF(); rs.MoveNext()) lines << rs.text("detail");
    return lines.join(", ");
  }
  sqlite3* h_;
  std::vector<Run> runs_;
};

QStringList indexNames() {
  db::Recordset rs;
  rs.Open("SELECT name FROM sqlite_master WHERE type = 'index' ORDER BY name", fixtures::connection());
  QStringList names;
  for (; !rs.isEOF(); rs.MoveNext()) names << rs.text("name");
  return names;
}

}  // namespace

TEST(LinkIndexes, HotOperationsReadNoWholeTableAndSortNothing) {
  fixtures::newProject();
  for (const char* code : {"012315", "0B3075", "045614"}) addModule(code);
  {
    db::Transaction t(fixtures::connection());
    for (int id = 1; id <= 3000; ++id)
      insertLink(id, QString("%1%2/%3").arg(id % 200, 4, 16, QChar('0')).arg("15").arg(id % 8 + 1),
                 "0A0014/" + QString::number(id));
    t.commit();
  }
  insertLink(3041, "012315/3", "045614/2");
  insertLink(3042, "012315/3", "045614/4", "01000000R");
  for (int channel = 1; channel <= 3; ++channel)
    insertLink(3042 + channel, "0B3075/" + QString::number(channel), "045614/2");

  StatementLog log(fixtures::connection().handle());
  struct Step {
    const char* what;
    std::function<void()> run;
  };
  const Step steps[] = {
      {"CERCA_LINK_E",
       [] {
         LINK_IDENTIFICATIVO_RX = "012315/3";
         LINK_IDENTIFICATIVO_TX = "045614/4";
         main().CERCA_LINK_E();
         EXPECT_EQ(ESITO_RICERCA_LINK, "IMPOSTA");
       }},
      {"CERCA_LINK_SPEC",
       [] {
         main().CERCA_LINK_SPEC();
         EXPECT_EQ(ID_LINK_TROVATO, 3041);
       }},
      {"LEGGI_ASSOCIAZIONE of an RGB link",
       [] {
         TIPO_UTILIZZATORE = "RGB";
         LINK_IDENTIFICATIVO_RX = "0B3075/1";
         LINK_IDENTIFICATIVO_TX = "045614/2";
         main().LEGGI_ASSOCIAZIONE();
         EXPECT_EQ(ID_LINK_TROVATO, 3043);
       }},
      {"DATI_DEL_LINK", [] { main().DATI_DEL_LINK(3042); }},
      {"AGGIUNGI_LINK",
       [] {
         main().azzera_per_link();
         LINK_IDENTIFICATIVO_RX = "012315/5";
         LINK_IDENTIFICATIVO_TX = "045614/9";
         QString w = "0", a = "0";
         main().AGGIUNGI_LINK(w, a);
         main().CERCA_LINK_E();
         EXPECT_EQ(ID_LINK_TROVATO, 3046);
       }},
      {"CANCELLA_LINK of a pair",
       [] {
         main().CANCELLA_LINK(3041);
         main().DATI_DEL_LINK(3042);
         EXPECT_EQ(MODO_DEL_LINK, "");
       }},
      {"presence tests",
       [] {
         main().CERCA_OUT_SE_COLLEGATO("012315/5");
         main().CERCA_IN_SE_COLLEGATO("045614/9");
         EXPECT_EQ(COLLEGATO, "SI");
       }},
      {"deletions by point",
       [] {
         main().CANCELLA_CHI_USA_MAT("0A0014/7");
         main().CANCELLA_ASSOCIAZIONE_MAT("0B3075/1");
         EXPECT_EQ(ESITO_LETTURA_LINK, "ESISTE_GIA");
       }},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.run();
    EXPECT_GT(log.count(), 0);
    EXPECT_EQ(log.slowSince(1000), QStringList());
  }
}

TEST(LinkIndexes, AnIndexThatCannotBeMadeDoesNotStopTheOpening) {
  ASSERT_FALSE(fixtures::newProject("Strano").isEmpty());
  MDIForm1& m = main();
  EXPECT_EQ(indexNames(), QStringList({"associazioni_id", "associazioni_rx_tx",
                                       "associazioni_tx", "attive_codice", "nick_codice"}));
  // An odd file: one of the tables is missing, and an index's name is taken.
  m.CN.Execute("DROP TABLE nick");
  m.CN.Execute("DROP INDEX associazioni_id");
  m.CN.Execute("CREATE TABLE associazioni_id (x)");
  m.CHIUDI_DATABASE();
  ASSERT_TRUE(m.APRI_DATABASE(QString())) << m.erroreDatabase().toStdString();
  EXPECT_EQ(indexNames(),
            QStringList({"associazioni_rx_tx", "associazioni_tx", "attive_codice"}));
  insertLink(1, "012315/3", "045614/2");
  LINK_IDENTIFICATIVO_RX = "012315/3";
  LINK_IDENTIFICATIVO_TX = "045614/2";
  main().CERCA_LINK_E();
  EXPECT_EQ(ID_LINK_TROVATO, 1);
}
