// One link by its ID: the description the link editor shows for a link of
// its lists, and the kind of command source the service window's link
// inspector shows.
#include <QStringList>

#include "links/link_rows.h"
#include "links/point_names.h"
#include "projectdb/database.h"
#include "shared/variabili.h"
#include "shared/variabili_links.h"
#include "shared/variabili_records.h"
#include "shell/mdiform1.h"
#include "system/values.h"

using namespace VARIABILI;
using links::moduleName;
using links::pointName;
using values::Mid;

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Opens link `id` into rs; false when no link has it.
bool openLink(MDIForm1& m, db::Recordset& rs, const QString& id) {
  rs.Open("Select * From associazioni WHERE ID = " + db::sqlText(id), m.CN);
  return !rs.isEOF();
}

// The command source of a link by its event number v.
QString sourceText(MDIForm1& m, const QString& tx, int64_t v) {
  if (Mid(tx, 1, 4) == "FFFE") return pointName(m, tx, v);  // a gateway channel
  if (v >= 1 && v <= 8) return pointName(m, tx, v);
  if (v >= 9 && v <= 16) return pointName(m, tx, v - 8);
  if (v >= 17 && v <= 24) return "Evento di " + pointName(m, tx, v - 8);
  if (v >= 26 && v <= 33) return "Evento logica di ";
  if (v >= 105 && v <= 132) return MSG[519] + moduleName(m, tx);
  if (v >= 133 && v <= 148) return "Evento di " + pointName(m, tx, v - 116);
  if (v >= 149 && v <= 156) return "Variatore virtuale  " + pointName(m, tx, v - 116);
  if (v >= 159 && v <= 166) return "Pid " + pointName(m, tx, v - 116);
  return QString();
}

// Whether character `at` (1-based) of the mode is "1".
bool modeFlag(const QString& modo, int at) { return Mid(modo, at, 1) == "1"; }

// The remarks line of a link into outputs 1 to 8.
QString remarks(const QString& modo, const QString& rx) {
  QString line;
  if (Mid(rx, 5, 2) == "07") line += modeFlag(modo, 1) ? "BLOCCA/SBLOCCA" : "COMANDA";  // infrared emitter
  if (modeFlag(modo, 2)) line += "USA VALORE COMPARATO  ";
  if (modeFlag(modo, 4) || modeFlag(modo, 5)) line += "EVENTO SI  ";
  if (modeFlag(modo, 6)) line += "CONSIDERA INGRESSO INVERTITO  ";
  if (modeFlag(modo, 8)) line += "PASSO PASSO  ";
  if (modeFlag(modo, 7)) line += "TEMPO RETRIG. ";
  return line;
}

}  // namespace

void MDIForm1::CERCA_LINK_PER_ID(int64_t ID_UNIVOCO) {
  if (!openLink(*this, RS, QString::number(ID_UNIVOCO))) {
    ESITO_RICERCA_LINK = "NUOVO";
    return;
  }
  ESITO_RICERCA_LINK = "ESISTE_GIA";
  // Everything is read before the name lookups run their own queries.
  const QString tx = RS.text("identificativoTX");
  const QString rx = RS.text("identificativoRX");
  const int64_t v = RS.integer("IN_TX");
  const int64_t output = RS.integer("OUT_RX");
  const QString modo = RS.text("modo_");
  const QString onOff = "Valore on=" + RS.text("on_") + " Valore off=" + RS.text("off_");
  const QString times = "T.ON=" + links::timeCount(RS, "tempo_on1", "tempo_on2") +
                        "      T.RIT.ACCENSIONE=" + links::timeCount(RS, "tempo_off1", "tempo_off2") +
                        "       T.RIT.SPEGNIMENTO=" + links::timeCount(RS, "tempo_asp1", "tempo_asp2");

  const QString source = sourceText(*this, tx, v);
  const QString receiver = pointName(*this, rx, output + 8);
  const QString header = tx + "  --->   " + rx + kCrLf + source + "   --->   " + receiver + kCrLf;
  const QString mode = "Modo=" + Mid(modo, 1, 8);

  if (receiver.startsWith(QLatin1String("MESSAGGIO"))) {
    DESCRIZIONE_LINK = header + kCrLf + mode;
    return;
  }
  if (output < 9) {
    DESCRIZIONE_LINK = header + times + kCrLf + mode + kCrLf + remarks(modo, rx) + kCrLf + onOff + kCrLf;
    return;
  }
  // Points from 9 on have no times and take only two of the remarks.
  QString line;
  if (modeFlag(modo, 2)) line += "USA VALORE COMPARATO  ";
  if (modeFlag(modo, 6)) line += "CONSIDERA INGRESSO INVERTITO  ";
  DESCRIZIONE_LINK = header + kCrLf + mode + kCrLf + line + kCrLf + onOff + kCrLf;
}

void MDIForm1::INFO_PER_SERVICE(double ID_COLL) {
  DESCRIZIONE_SORGENTE.clear();
  if (!openLink(*this, RS, QString::number(ID_COLL, 'g', 17))) return;
  const int64_t v = RS.integer("IN_TX");
  const QString tx = RS.text("identificativoTX");
  if (v >= 9 && v <= 16) DESCRIZIONE_SORGENTE = "Tenuto";
  else if ((v >= 17 && v <= 24) || (v >= 133 && v <= 148)) DESCRIZIONE_SORGENTE = "Evento di ";
  else if (v >= 26 && v <= 33) DESCRIZIONE_SORGENTE = "Evento logica di ";
  else if (v >= 105 && v <= 132) DESCRIZIONE_SORGENTE = MSG[519] + moduleName(*this, tx);
}
