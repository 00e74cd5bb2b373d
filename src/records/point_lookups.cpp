// Point and name lookups: the name of a point or of a module, the point a
// received frame comes from, a whole point row by its identifier, the logic
// groups of a module, the text of a point, and the naming of powerline
// command points. The lookups use RS2, so a window may call them while it
// walks RS.

#include <QHash>
#include <cmath>

#include "links/point_names.h"
#include "projectdb/database.h"
#include "records/module_record_columns.h"
#include "shared/variabili_records.h"
#include "shell/mdiform1.h"
#include "system/values.h"

using namespace VARIABILI;

namespace {

// The rows of a module's point: codes are compared as they are written (a
// "%" or "_" matches only itself).
QString pointOfModule(const QString& code, const QString& campo) {
  return "Select * From nick WHERE codice LIKE " + db::sqlLikeText(code) + " AND campo = " + db::sqlText(campo) +
         " Order by ID";
}

// The input letters of points the autoselect skips (case matters).
bool isFilteredInput(const QString& ing) {
  static const QStringList letters = {"p", "i", "b", "W", "J", "X", "A"};
  return letters.contains(ing);
}

}  // namespace

void MDIForm1::LEGGI_NICK(const QString& NUM, QString& camp) {
  NICK_TROVATO.clear();
  ID_NICK_TROVATO.clear();
  RIS_NICK_TROVATO.clear();
  WIZARD_NICK_TROVATO.clear();
  // The caller gets the point read back ("1" for "200").
  camp = links::lookedUpPoint(camp);
  RS2.Open(pointOfModule(NUM.left(6), camp), CN);
  if (!RS2.isEOF()) {
    NICK_TROVATO = RS2.text("nick");
    ID_NICK_TROVATO = RS2.text("ID");
    RIS_NICK_TROVATO = RS2.text("Ris");
    WIZARD_NICK_TROVATO = RS2.text("num_wizard");
  }
  RS2.Close();
}

void MDIForm1::LEGGI_TIPO_ING(QString& NUM, const QString& camp) {
  NICK_TROVATO.clear();
  NUM = NUM.left(6);
  RS2.Open(pointOfModule(NUM, camp), CN);
  if (!RS2.isEOF()) NICK_TROVATO = RS2.text("Ing");
  RS2.Close();
}

namespace {

// Column `column` of the first row of `sql` into NICK_TROVATO; nothing found
// leaves it as it is.
void firstValueInto(db::Recordset& rs, const db::Connection& cn, const QString& sql, const QString& column) {
  rs.Open(sql, cn);
  if (!rs.isEOF()) NICK_TROVATO = rs.text(column);
  rs.Close();
}

QString logicGroupsOf(const QString& code) {
  return "Select * From logiche_HW WHERE codice LIKE " + db::sqlLikeText(code) + " Order by ID";
}

// Name of one logic group of a module (code cut to six characters).
void readLogicGroupName(QString& code, const QString& column) {
  NICK_TROVATO.clear();
  code = code.left(6);
  MDIForm1& main = Forms::get<MDIForm1>();
  firstValueInto(main.RS2, main.CN, logicGroupsOf(code), column);
}

}  // namespace

void MDIForm1::LEGGI_NICK_LOGICA1(QString& NUM) { readLogicGroupName(NUM, "NOME1"); }
void MDIForm1::LEGGI_NICK_LOGICA2(QString& NUM) { readLogicGroupName(NUM, "NOME2"); }
void MDIForm1::LEGGI_NICK_LOGICA3(QString& NUM) { readLogicGroupName(NUM, "NOME3"); }
void MDIForm1::LEGGI_NICK_LOGICA4(QString& NUM) { readLogicGroupName(NUM, "NOME4"); }

void MDIForm1::LEGGI_NOME_MODULO(QString& NUM) {
  // NICK_TROVATO is not emptied: a module without a settings row gives the
  // previous name.
  NUM = NUM.left(6);
  firstValueInto(RS2, CN, "Select * From attive WHERE codice LIKE " + db::sqlLikeText(NUM) + " Order by ID",
                 "nome");
}

void MDIForm1::LEGGI_INFO(const QString& NUM, const QString& camp) {
  INFO_NICK.clear();
  STATO_MODULO = "NUOVO_MODULO";
  INFO_DA_FILTRARE = 0;
  RS2.Open("Select * From nick WHERE substr(codice,1,4) LIKE " + db::sqlLikeText(NUM) +
               " AND substr(codice,5) NOT LIKE 'FF' AND campo = " + db::sqlText(camp) + " Order by ID",
           CN);
  if (!RS2.isEOF()) {
    STATO_MODULO = "MODULO_ESISTENTE";
    INFO_NICK = RS2.text("nick");
    INFO_CODICE = RS2.text("codice");
    if (isFilteredInput(RS2.text("Ing"))) INFO_DA_FILTRARE = -1;
  }
  RS2.Close();
}

namespace {

enum class PointKind { User, Command };

// Opens the point row with identifier `id` into `rs` and copies what both
// row readers share; false (nothing copied) when there is no such row.
bool readPointRow(db::Recordset& rs, const db::Connection& cn, double id) {
  if (!std::isfinite(id)) return false;
  rs.Open("Select * From nick WHERE ID =" + module_record::numberText(id), cn);
  if (rs.isEOF()) return false;
  PUNTO_CODICE = rs.text("codice");
  PUNTO_NUMERO_FILO = rs.text("numero_filo");
  PUNTO_CAMPO = rs.text("campo");
  PUNTO_NICK = rs.text("nick");
  PUNTO_TIPOLOGIA = rs.text("tipologia");
  PUNTO_SPEC = rs.text("Spec");
  PUNTO_S1 = rs.text("S1");
  PUNTO_S6 = static_cast<int>(values::roundHalfEven(values::Val(rs.text("S6"))));
  return true;
}

}  // namespace

void MDIForm1::LEGGI_RIGA_ID(double N_ID) {
  if (readPointRow(RS2, CN, N_ID)) {
    PUNTO_USC = RS2.text("Usc");
    PUNTO_NUO = RS2.text("Ris") == QLatin1String("N") ? QStringLiteral("NUO") : QString();
  }
  RS2.Close();
}

void MDIForm1::LEGGI_RIGA_ID_DI_COMANDO(double N_ID) {
  if (readPointRow(RS2, CN, N_ID)) PUNTO_ING = RS2.text("Ing");
  RS2.Close();
}

void MDIForm1::LEGGI_LOGICA(const QString& NUMERO) {
  // LOGICA_PRESENTE is not emptied first: without a row it keeps its value.
  module_record::clearLogicGroups();
  RS2.Open("Select * From logiche_HW WHERE codice =" + db::sqlText(NUMERO), CN);
  module_record::readLogicGroups(RS2);
  RS2.Close();
}

void MDIForm1::SCRIVI_NOTE(const QString& IDENTIF, const QString& TES) {
  RS2.Open("Select * From nick WHERE ID =" + db::sqlText(IDENTIF), CN);
  if (!RS2.isEOF()) {
    RS2("testo") = TES;
    RS2.Update();
  }
  RS2.Close();
}

void MDIForm1::POWERLINE() {
  RS.Open("Select * From nick WHERE substr(codice,5,2) LIKE '1F' Order by ID DESC", CN);
  if (RS.isEOF()) return;
  // Each module's command point 8 takes the name of its own point 9, so a
  // module without a point 9 never takes another module's name.
  QHash<QString, QString> point9Names;
  for (RS.MoveFirst(); !RS.isEOF(); RS.MoveNext())
    if (RS.num("campo") == 9) point9Names.insert(RS.text("codice"), RS.text("nick"));
  for (RS.MoveFirst(); !RS.isEOF(); RS.MoveNext()) {
    if (RS.num("campo") != 8 || !RS.text("nick").isEmpty()) continue;
    const QString code = RS.text("codice");
    const QString name = point9Names.value(code);
    RS("nick") = "(COMANDO) " + name;
    GENERA_ASSOCIAZIONE_PWLINE(code, QString(), name);
  }
  RS.Update();
}
