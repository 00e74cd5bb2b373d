// The gateway copy of the project: at the start of every programming run the
// project gets the tables the network gateway reads (VOCABOLI, accomunati,
// correlati and the column `nick.modo`), and the project file is copied
// beside itself, under its own name with the extension ".DB".
#include <QFileInfo>
#include <QHash>
#include <QStringList>
#include <vector>

#include "kit/progress.h"
#include "links/point_names.h"
#include "projectdb/database.h"
#include "shared/variabili_voce.h"
#include "shell/mdiform1.h"
#include "system/paths.h"

using namespace VARIABILI;

namespace {

// What the steps tell while they go (LINGUE::frase): the words of the
// vocabulary written, the points walked for `accomunati`, the copy.
constexpr int kFraseVocabolario = 2301;
constexpr int kFraseUscite = 2302;
constexpr int kFraseCopia = 2303;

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
  for (int64_t i = 0; i <= last; ++i) {
    progress::tell(kFraseVocabolario, i, last + 1);
    addWordRows(cn, TABELLA_VOCABOLI[size_t(i)], id);
  }
}

// A link into a point as a row of `correlati` takes it: the command point
// (its identifier and event number) and the link's option.
struct Comando {
  QString tx, opzione;
  int64_t ingresso = 0;
};
using ComandiPerPunto = QHash<QString, std::vector<Comando>>;

// Every link by the identifier of the point it drives, as written; each
// point's links in ID order, as MDIForm1::LEGGI_CHI_LO_COMANDA lists them.
// One query for the walk of every named output, not one for each.
ComandiPerPunto comandiPerPunto(const db::Connection& cn, int64_t totale) {
  ComandiPerPunto comandi;
  db::Recordset rs;
  rs.Open("Select identificativoRX, identificativoTX, IN_TX, opzione From associazioni Order by ID", cn);
  const auto rx = rs("identificativoRX"), tx = rs("identificativoTX"), in = rs("IN_TX"), opzione = rs("opzione");
  db::forEachRow(rs, [&] {
    progress::tell(kFraseUscite, 0, totale);
    comandi[rx.text()].push_back({tx.text(), opzione.text(), in.integer()});
  });
  return comandi;
}

// Every point's name, read as the lookup of a point orders them, telling
// how far it is: on a large installation the read alone is tens of
// milliseconds.
links::PointNames nomiDeiPunti(const db::Connection& cn, int64_t totale) {
  links::PointNames punti;
  db::Recordset rs;
  rs.Open(links::PointNames::kQuery, cn);
  const auto codice = rs("codice"), campo = rs("campo"), nick = rs("nick"), ris = rs("Ris"), id = rs("ID");
  db::forEachRow(rs, [&] {
    progress::tell(kFraseUscite, 0, totale);
    punti.add(codice.text(), campo.text(), nick.text(), ris.text(), id.text());
  });
  return punti;
}

// A named output as `accomunati` takes it.
struct Uscita {
  QString id, nome, codice, filo, tipologia;
};

// The named outputs (points 9 and up) of the modules that are there:
// deleted modules (type FF) and the gateway channel pseudo-module are left
// out; so are inputs (points 1 to 8) and unnamed points. Only the columns
// used are read, as they come: the rows are all read before the first is
// written, since a write would make the walk copy the whole result.
std::vector<Uscita> usciteConNome(const db::Connection& cn, int64_t totale) {
  std::vector<Uscita> uscite;
  db::Recordset rs;
  rs.Open("Select ID, nick, campo, codice, numero_filo, tipologia From nick "
          "WHERE substr(codice,5) NOT LIKE 'FF' AND nick <> '' order by ID",
          cn);
  const auto id = rs("ID"), nick = rs("nick"), campo = rs("campo"), codice = rs("codice"), filo = rs("numero_filo"),
             tipologia = rs("tipologia");
  db::forEachRow(rs, [&] {
    progress::tell(kFraseUscite, 0, totale);
    if (campo.num() >= 9) uscite.push_back({id.text(), nick.text(), codice.text(), filo.text(), tipologia.text()});
  });
  return uscite;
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
  progress::tell(kFraseCopia, 0, 1);
  const QFileInfo progetto(fileProgetto());
  const QString base = progetto.path() + "/";
  paths::Kill(base + "DATA_QWG.DB");
  const bool copiato = paths::FileCopy(progetto.filePath(), base + progetto.completeBaseName() + ".DB", perche);
  progress::tell(kFraseCopia, 1, 1);
  return copiato;
}

void MDIForm1::CREA_ACCOMUNATI() {
  // The links of every point and the names of every point, each read once:
  // a query for each named output and one more for each of its links (each
  // of those a walk of the whole point table) took minutes on a large
  // installation.
  const int64_t righe = CN.Scalar("SELECT count(*) FROM nick").toLongLong();
  const ComandiPerPunto comandi = comandiPerPunto(CN, righe);
  const links::PointNames punti = nomiDeiPunti(CN, righe);
  const std::vector<Uscita> uscite = usciteConNome(CN, righe);
  const auto totale = int64_t(uscite.size());
  int64_t a = 0, c = 0;
  for (const Uscita& u : uscite) {
    progress::tell(kFraseUscite, a, totale);
    CN.Execute("INSERT INTO accomunati (ID, nome, ID_del_nick, codice, tipologia) VALUES (?, ?, ?, ?, ?)",
               {++a, u.nome, u.id, u.codice + "x" + u.filo, u.tipologia});
    const auto links = comandi.constFind(u.codice + "/" + u.filo);
    if (links == comandi.cend()) continue;
    for (const Comando& k : *links) {
      // The command point's name and row, as the lookup of a point finds them.
      const links::PointNames::Point punto = punti.find(k.tx, k.ingresso);
      CN.Execute(
          "INSERT INTO correlati (ID, ID_accomunati, nome, ID_del_nick, codice, tipologia, opzione) "
          "VALUES (?, ?, ?, ?, ?, 'boo?', ?)",
          {++c, a, punto.nick, punto.id, k.tx, k.opzione});
    }
  }
  progress::tell(kFraseUscite, totale, totale);
}
