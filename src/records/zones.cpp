// Zone and clone records: the zones of the installation (table `zone`), the
// shared zone list ELENCO_ZONE, and the clone marks that the zone cloning
// window gives the modules it copies into a zone (table `attive`).

#include "shared/variabili_liste.h"
#include "shell/mdiform1.h"
#include "system/values.h"
#include "wizards/zone.h"

using namespace VARIABILI;

namespace {

// The zone number as stored: the number in the box, in decimal, with at
// least three digits (5 -> "005", nothing -> "000", 1234 stays "1234").
QString zoneNumber(const QString& typed) {
  QString n = values::Str(values::Val(typed)).trimmed();
  while (n.size() < 3) n.prepend('0');
  return n;
}

struct ZoneInput {
  QString name;
  QString number;
};

// What the zone editor holds: the name without surrounding blanks and the
// stored form of the number.
ZoneInput zoneEditorInput() {
  Zone& editor = Forms::get<Zone>();
  return {editor.Text1->text().trimmed(), zoneNumber(editor.Text2->text())};
}

}  // namespace

void MDIForm1::Salva_zona() {
  const ZoneInput in = zoneEditorInput();
  // The new key follows the highest one, so a table whose rows are not in
  // key order never gets a key twice.
  const int64_t id = CN.Scalar("Select max(ID) From zone").toLongLong() + 1;
  RS.Open("Select * From zone", CN);
  RS.AddNew();
  RS("ID") = id;
  RS("nome") = in.name;
  RS("num") = in.number;
  RS("ris2") = "";
  RS("ris3") = "";
  RS.Update();
}

void MDIForm1::Modifica_zona(int64_t quale) {
  RS.Open("Select * From zone", CN);
  if (RS.RecordCount() == 0) return;
  const ZoneInput in = zoneEditorInput();
  for (; !RS.isEOF(); RS.MoveNext()) {
    if (RS.integer("ID") != quale) continue;
    RS("nome") = in.name;
    RS("num") = in.number;
  }
  RS.Update();
}

void MDIForm1::Segna_zona(int64_t quale, QString& usata) {
  usata = usata == "SI" ? "*" : "";
  RS.Open("Select * From zone", CN);
  for (; !RS.isEOF(); RS.MoveNext())
    if (RS.integer("ID") == quale) RS("ris3") = usata;
  RS.Update();
}

void MDIForm1::Segna_zona(int64_t quale, const QString& usata) {
  QString written = usata;
  Segna_zona(quale, written);
}

void MDIForm1::CARICA_ARRAY_ZONE() {
  ELENCO_ZONE.ReDim({0, 0});
  ELENCO_ZONE.set("0", 0, 0);
  RS.Open("Select * From zone", CN);
  if (RS.RecordCount() == 0) return;
  const int64_t n = RS.RecordCount();
  ELENCO_ZONE.ReDim({n, 8});
  ELENCO_ZONE.set(QString::number(n), 0, 0);
  for (int64_t i = 1; !RS.isEOF(); ++i, RS.MoveNext()) {
    ELENCO_ZONE.set(RS.text("ID"), i, 0);
    ELENCO_ZONE.set(RS.text("nome"), i, 1);
    ELENCO_ZONE.set(RS.text("num"), i, 2);
    ELENCO_ZONE.set(RS.text("ris2"), i, 3);
    ELENCO_ZONE.set(RS.text("ris3"), i, 4);
    ELENCO_ZONE.set(RS.text("num") + " " + RS.text("nome"), i, 8);
  }
}

void MDIForm1::SEGNA_CLONE(const QString& NPRO, const QString& clo, const QString& PROPIETA) {
  const QString id = values::Str(values::Val(NPRO)).trimmed();
  RS.Open("Select * From attive WHERE ID LIKE " + db::sqlLikeText(id) + " ", CN);
  if (RS.RecordCount() == 0) return;
  RS("ID_clone") = clo;
  RS("MODO4") = PROPIETA;
  RS.Update();
}

void MDIForm1::CERCA_CLONI(const QString& iii) {
  ELENCO_CLONI.ReDim({50});
  RS.Open("Select * From attive Order by codice ASC", CN);
  int64_t k = 0;
  for (; !RS.isEOF(); RS.MoveNext())
    if (!RS.isNull("ID_clone") && RS.text("ID_clone") == iii) ELENCO_CLONI.set(RS.text("codice"), ++k);
  // Readers stop at the first empty entry: keep one after the last clone.
  ELENCO_CLONI.set(QString(), k + 1);
}
