// The gateway copy of the project: at the start of every programming run the
// project gets the tables the network gateway reads (VOCABOLI, accomunati,
// correlati and the column `nick.modo`), and the project file is copied
// beside itself, under its own name with the extension ".DB".
#include <QFileInfo>
#include <QStringList>

#include "platform/database.h"
#include "platform/paths.h"
#include "platform/values.h"
#include "shared/variabili_elenchi.h"
#include "shared/variabili_voce.h"
#include "shell/mdiform1.h"

using namespace VARIABILI;

namespace {

// Columns the gateway reads; an export after the first finds them there and
// their statements are passed over.
const QStringList& schemaStatements() {
  static const QStringList s = [] {
    QStringList out;
    for (const char* column :
         {"modo", "note", "nick_numerico", "connesso", "riserva", "riserva2", "riserva3", "riserva4"})
      out << QStringLiteral("Alter TABLE  nick  ADD COLUMN %1 text").arg(column);
    out << "Create Table VOCABOLI (ID INTEGER NOT NULL, NOME text, TIPO text, OPTION text)";
    for (const char* column : {"LUOGO", "OGGETTO", "VARIANTE", "IGNORA", "COMANDO", "FORMULA"})
      out << QStringLiteral("Alter TABLE  VOCABOLI  ADD COLUMN %1 text").arg(column);
    return out;
  }();
  return s;
}

// accomunati and correlati are made anew at every export.
const QStringList& gatewayTables() {
  static const QStringList s{
      "DROP TABLE  accomunati ",
      "Create Table accomunati(ID integer NOT NULL,nome text,ID_del_nick text,codice text,tipologia text,"
      "opzione text,zona text)",
      "DROP TABLE  correlati ",
      "Create Table correlati(ID integer NOT NULL,ID_accomunati text,nome text,ID_del_nick text,codice text,"
      "tipologia text,opzione text,zona text)",
  };
  return s;
}

// Rows of VOCABOLI for the vocabulary in memory: a word row, then one row
// per class the word has. `id` numbers the rows of the whole export.
void addWordRows(db::Connection& cn, const RigaVocabolo& v, int64_t& id) {
  const QString name = QString(v[0]).replace('_', ' ');
  const QString& formula = v[6];
  cn.Execute(
      "INSERT INTO VOCABOLI (ID, NOME, TIPO, OPTION, LUOGO, OGGETTO, VARIANTE, IGNORA, COMANDO, FORMULA) "
      "VALUES (?, ?, ?, '', ?, ?, ?, ?, ?, ?)",
      {++id, name, v[1], v[1], v[2], v[3], v[4], v[5], formula});
  auto classRow = [&](const QString& tipo, bool withFormula) {
    if (withFormula)
      cn.Execute("INSERT INTO VOCABOLI (ID, NOME, TIPO, FORMULA) VALUES (?, ?, ?, ?)", {++id, name, tipo, formula});
    else
      cn.Execute("INSERT INTO VOCABOLI (ID, NOME, TIPO) VALUES (?, ?, ?)", {++id, name, tipo});
  };
  if (!v[1].isEmpty()) classRow(v[1], true);   // place
  if (!v[2].isEmpty()) classRow(v[2], false);  // object
  if (!v[3].isEmpty()) classRow(v[3], true);   // variant
  if (!v[4].isEmpty()) classRow(v[4], false);  // ignore
  if (!v[5].isEmpty())
    cn.Execute("INSERT INTO VOCABOLI (ID, NOME, TIPO, OPTION, FORMULA) VALUES (?, ?, 'comando', ?, ?)",
               {++id, name, v[5], formula});
}

// Entries 0 to NUM_VOCABOLI: the load puts the first base word at entry 0.
void writeVocabulary(db::Connection& cn) {
  cn.Execute("DELETE FROM VOCABOLI");
  int64_t id = 0;
  const int64_t last = std::min<int64_t>(NUM_VOCABOLI, int64_t(TABELLA_VOCABOLI.size()) - 1);
  for (int64_t i = 0; i <= last; ++i) addWordRows(cn, TABELLA_VOCABOLI[size_t(i)], id);
}

}  // namespace

bool MDIForm1::AGGIUNGE_COLONNE(paths::FileError* perche) {
  CN.ExecuteSchema(schemaStatements());
  if (CN.Scalar("SELECT count(*) FROM nick").toLongLong() == 0) return true;

  {
    db::Transaction transaction(CN);
    CN.Execute("UPDATE nick SET modo = substr(ifnull(Ing, ''), 1, 1)");
    writeVocabulary(CN);
    CN.ExecuteSchema(gatewayTables());
    CREA_ACCOMUNATI();
    transaction.commit();
  }

  // The project file is complete in itself now that no transaction is open.
  // It is the file this window has open, whatever its name and extension
  // (a backup opened in place is a ".KVB" in the folder OLD). The copy
  // replaces the previous one only once it is whole.
  const QFileInfo progetto(fileProgetto());
  const QString base = progetto.path() + "/";
  paths::Kill(base + "DATA_QWG.DB");
  return paths::FileCopy(progetto.filePath(), base + progetto.completeBaseName() + ".DB", perche);
}

void MDIForm1::CREA_ACCOMUNATI() {
  // Deleted modules (type FF) and the gateway channel pseudo-module are left
  // out; so are inputs (points 1 to 8) and unnamed points.
  RS.Open("Select * From nick  WHERE substr(codice,5) NOT LIKE 'FF'  order by ID", CN);
  int64_t a = 0, c = 0;
  for (; !RS.isEOF(); RS.MoveNext()) {
    const QString nome = RS.text("nick");
    if (nome.isEmpty() || RS.num("campo") < 9) continue;
    const QString codice = RS.text("codice"), filo = RS.text("numero_filo");
    CN.Execute("INSERT INTO accomunati (ID, nome, ID_del_nick, codice, tipologia) VALUES (?, ?, ?, ?, ?)",
               {++a, nome, RS.text("ID"), codice + "x" + filo, RS.text("tipologia")});
    LEGGI_CHI_LO_COMANDA(codice + "/" + filo);
    const int64_t m = values::ValInt(ELENCO_COLLEGATI.cell(0, 0));
    for (int64_t k = 1; k <= m; ++k)
      CN.Execute(
          "INSERT INTO correlati (ID, ID_accomunati, nome, ID_del_nick, codice, tipologia, opzione) "
          "VALUES (?, ?, ?, ?, ?, 'boo?', ?)",
          {++c, a, ELENCO_COLLEGATI.cell(k, 2), ELENCO_COLLEGATI.cell(k, 4), ELENCO_COLLEGATI.cell(k, 1),
           ELENCO_COLLEGATI.cell(k, 3)});
  }
  RS.Close();
}
