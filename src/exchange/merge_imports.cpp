// The merge window's imports: each reads the source into the current module
// record or an exchange array and hands it to the main window's writer.
// Each runs in a transaction of its own, a savepoint of the transaction of
// the button that calls it, so nothing is half imported.
#include "exchange/merge.h"
#include "infrared/ir_message_columns.h"
#include "links/link_rows.h"
#include "records/module_record_columns.h"
#include "shared/variabili_links.h"
#include "shared/variabili_liste.h"
#include "shared/variabili_records.h"
#include "shell/funzioni_comuni.h"
#include "shell/mdiform1.h"

using namespace VARIABILI;

namespace {

// Insertion numbers of the modules a project holds.
constexpr int kUltimoModulo = 120;

db::Connection& sorgente() { return mergeKept().DB_DA_UNIRE; }

}  // namespace

bool MERGE::sorgenteHaTabella(const QString& nome) {
  return sorgente().Scalar("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?1 COLLATE NOCASE",
                           {nome}) != "0";
}

void MERGE::leggiModulo(const QString& codice, db::Recordset& punti) {
  const int64_t n = punti.RecordCount();
  FUNZIONI_COMUNI::DIMENSIONA_PUNTI(int(std::max<int64_t>(255, n)));
  NUM_PUNTI_MODULO = int(n);
  int i = 1;
  db::forEachRow(punti, [&] {
    for (const module_record::PointColumn& c : module_record::pointColumns())
      if (QLatin1String(c.column) != QLatin1String("ID")) (*c.values)[size_t(i)] = punti.text(c.column);
    ++i;
  });

  db::Recordset rs;
  rs.Open("Select * From attive WHERE codice  LIKE ?1 ESCAPE '\\'  ORDER BY ID ASC", sorgente(),
          {db::likeTextPattern(codice)});
  if (rs.isEOF()) throw db::Error::forUser("la tabella attive non ha la sua riga", sorgente().fileName());
  for (int s = 1; s <= 6; ++s) MODULO_SET[size_t(s)] = rs.text(QStringLiteral("SET%1").arg(s));
  MODULO_SET[8] = rs.text("SET8");
  MODULO_MODO1 = rs.text("MODO1");
  MODULO_MODO2 = rs.text("MODO2");
  MODULO_SIC = rs.text("SIC");
  MODULO_NOME = rs.text("nome");
  MODULO_MODO5 = rs.text("MODO5");
  // Read as the module reading reads it, so the store gives the stored
  // value back.
  MODULO_SET[2] = module_record::readSet2(codice, MODULO_SET[2]);

  // The module's own logic groups, none when it has none.
  module_record::clearLogicGroups();
  LOGICA_PRESENTE.clear();
  if (sorgenteHaTabella("logiche_HW")) {
    rs.Open("Select * From logiche_HW WHERE codice = ?", sorgente(), {codice});
    module_record::readLogicGroups(rs);
  }
}

void MERGE::IMPORTA_MODULI() {
  MDIForm1& main = Forms::get<MDIForm1>();
  db::Transaction transaction(main.CN);
  db::Recordset punti;
  for (int c = 1; c <= kUltimoModulo; ++c) {
    punti.Open("Select * From nick WHERE n_ins  LIKE ?1 ESCAPE '\\'  ORDER BY ID ASC", sorgente(),
               {db::likeTextPattern(QString::number(c))});
    // Deleted modules and the gateway channels (FFFEFF) stay behind.
    if (punti.isEOF() || punti.text("codice").mid(4, 2) == "FF") continue;
    const QString codice = punti.text("codice");
    try {
      // New to the open project or already there: the store then adds the
      // module or rewrites it, never refuses it.
      main.CONTROLLA_MODULO(codice);
      leggiModulo(codice, punti);
      main.AGGIUNGI_MODIFICA_MODULO(codice, QString());
    } catch (const db::Error& e) {
      // The module is named to the user when the reason is in the user's
      // words; the database's own reason stays as it is.
      if (e.isForUser()) throw db::Error::forUser("modulo " + codice + ": " + e.message(), e.file());
      qWarning("MERGE: module %s not taken", qPrintable(codice));
      throw;
    }
  }
  transaction.commit();
}

void MERGE::IMPORTA_WIZZ() {
  NUM_WIZZ_DA_UNIRE = 0;
  if (!sorgenteHaTabella("wizz")) return;
  db::Recordset rs;
  rs.Open("Select * From wizz", sorgente());
  if (rs.isEOF()) return;
  NUM_WIZZ_DA_UNIRE = rs.RecordCount();
  WIZZ_DA_UNIRE.ReDim({NUM_WIZZ_DA_UNIRE, 6});
  int64_t r = 0;
  db::forEachRow(rs, [&] {
    ++r;
    int e = 0;
    for (const char* colonna : {"ID", "nome", "stato", "allocato", "ris2", "ris3"})
      WIZZ_DA_UNIRE.set(rs.text(colonna), r, ++e);
  });
  Forms::get<MDIForm1>().COPIA_WIZZ();
}

void MERGE::IMPORTA_ASSOCIAZIONI() {
  MDIForm1& main = Forms::get<MDIForm1>();
  db::Transaction transaction(main.CN);
  db::Recordset rs;
  rs.Open("Select * From associazioni Order by ID", sorgente());
  db::forEachRow(rs, [&] {
    LINK_DA_UNIRE.ReDim({40});
    for (size_t c = 0; c < links::kWholeLinkColumns.size(); ++c)
      LINK_DA_UNIRE.set(rs.text(links::kWholeLinkColumns[c]), int64_t(c + 1));
    main.MERG_ASSOCIAZ();
  });
  transaction.commit();
}

void MERGE::IMPORTA_MESSAGGI_IR() {
  if (!sorgenteHaTabella("MESSAGGI_IR")) return;
  db::Recordset rs;
  rs.Open("Select * From MESSAGGI_IR  ORDER BY ID ASC", sorgente());
  if (rs.isEOF()) return;
  IR_DA_UNIRE.ReDim({2000, 40});
  IR_DA_UNIRE.set(QString::number(rs.RecordCount()), 0, 0);
  int64_t r = 0;
  db::forEachRow(rs, [&] {
    ++r;
    for (size_t c = 0; c < infrared::kMessageColumns.size(); ++c)
      IR_DA_UNIRE.set(rs.text(infrared::kMessageColumns[c]), r, int64_t(c + 1));
  });
  Forms::get<MDIForm1>().INCOLLA_IR();
}
