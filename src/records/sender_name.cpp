// The name of a frame's sender: the point named in a received frame and the
// name of its module, for the windows that show who sent what.

#include "shared/variabili_liste.h"
#include "shell/mdiform1.h"
#include "system/values.h"

using namespace VARIABILI;

namespace {

// The point number a frame carries: its leading decimal digits ("12" -> 12,
// "0A" -> 0, no digits -> 0).
int64_t pointNumber(const QString& camp) {
  const QString t = camp.trimmed();
  int64_t n = 0;
  for (QChar c : t) {
    if (c < '0' || c > '9') break;
    n = n * 10 + (c.unicode() - '0');
    if (n > 1000000000) break;  // far beyond any point number
  }
  return n;
}

// How a point's name shows as a sender. A badge reader's point tells whether
// the badge was put in ("FB") or taken out.
QString senderText(const QString& nick, const QString& camp, const QString& V22) {
  if (nick.isEmpty()) return camp + "   Senza nick-name";
  if (nick.contains("BADGE")) return (V22 == "FB" ? "INSERITO  " : "TOLTO  ") + nick;
  return nick;
}

}  // namespace

void MDIForm1::CERCA_NICK(const QString& N_CODICE, const QString& camp, const QString& V22) {
  const double point = static_cast<double>(pointNumber(camp));
  RS2.Open("Select * From nick WHERE substr(codice,1,4) =" + db::sqlText(N_CODICE) + " Order by ID", CN);
  for (; !RS2.isEOF(); RS2.MoveNext())
    if (RS2.num("campo") == point) NOME_MITTENTE = senderText(RS2.text("nick"), camp, V22);
  RS2.Open("Select * From attive WHERE substr(codice,1,4) =" + db::sqlText(N_CODICE) + " Order by ID", CN);
  if (RS2.RecordCount() > 0) NOME_MITTENTE += "   " + RS2.text("nome");
  RS2.Close();
}
