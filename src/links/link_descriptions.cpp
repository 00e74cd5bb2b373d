// Descriptions of the links that drive one user point: which command point,
// event, logic group, gesture, keypad code or presence notice of which module
// commands it, of what kind, and (for the link editor) whether it makes the
// point report events on switching on and off.
#include <QListWidget>
#include <array>

#include "kit/controls.h"
#include "link_editor/form9.h"
#include "links/link_rows.h"
#include "projectdb/database.h"
#include "shared/variabili.h"
#include "shared/variabili_links.h"
#include "shared/variabili_records.h"
#include "shell/mdiform1.h"
#include "system/values.h"

using namespace VARIABILI;
using values::Mid;

namespace {

constexpr int kColumns = 21;

bool isTouchPanel(const QString& type) { return type == "2A" || type == "3A"; }

// Pad of a touch panel: events 1 to 4 and their held and tap variants.
QString padLabel(int64_t v) {
  for (int pad = 1; pad <= 4; ++pad)
    for (int offset : {0, 8, 56, 64, 72})
      if (v == pad + offset) return " Pad " + QString::number(pad) + " ";
  return QString();
}

// Pad or swipe of a gesture link.
QString gestureLabel(int64_t v) {
  static const std::array<const char*, 12> swipes{" Pad 1-2 ", " Pad 2-1 ", " Pad 2-4 ", " Pad 4-2 ",
                                                  " Pad 4-3 ", " Pad 3-4 ", " Pad 3-1 ", " Pad 1-3",
                                                  " Pad 1-4 ", " Pad 4-1", " Pad 2-3 ", " Pad 3-2 "};
  for (int64_t first : {105, 121})
    if (v >= first && v < first + 12) return QString::fromLatin1(swipes[static_cast<size_t>(v - first)]) + " Strisciato";
  return padLabel(v);
}

// Kind of the command by its input code.
QString kindText(const QString& c, int64_t v) {
  if (c == "a") return "Imposta soglia ";
  if (c == "d" || c == "e" || c == "f") return "Comando di placca touch ";
  if (c == "h") return "Comando di placca touch tenuto";
  if (c == "n") return "Pluri-impulso di placca touch ";
  if (c == "p") return "Ingresso:  Pulsante di sicurezza";
  if (c == "A") {
    if (v >= 159 && v <= 166) return "Pid di  " + NICK_TROVATO;
    return v > 8 ? "Evento analogico " : QString();
  }
  if (c == "E") return "Evento ";
  if (c == "EF") return "Evento di flag ";
  if (c == "EP") return "Evento di presenza in vita ";
  if (c == "ES") return "Evento di logica  ";
  if (c == "I") return "Ingresso ";
  if (c == "P") return "Ingresso contatto pulsante";
  if (c == "T") return "Pulsante tenuto ";
  if (c == "TA") return "Codice di tastiera ";
  if (c == "U") return QString::fromUtf8("Valore di umidità");
  static const QStringList silent{"b", "g", "i", "t", "v", "z", "D", "G", "K",
                                  "J", "L", "M", "N", "R", "S", "TG", "V", "W"};
  return silent.contains(c) ? QString() : "Contatto ";
}

QString twoDigits(const QString& s) { return s.size() == 1 ? "0" + s : s; }

// Whether the link makes the user point report events: on (character 4 of
// `modo_`) and off (character 5). Receivers with 64 points show the values.
QString eventBracket(const db::Recordset& rs) {
  const double output = values::Val(rs.text("OUT_RX"));
  if (output < 1 || output > 8) return QString();
  const QString f = Mid(rs.text("modo_"), 4, 2);
  const QString type = Mid(rs.text("identificativoRX"), 5, 2);
  if (QStringList{"75", "7B", "71", "99", "73"}.contains(type)) {
    const QString a = twoDigits(rs.text("modo_col"));
    const QString b = twoDigits(rs.text("vacc"));
    if (f == "11") return " { " + a + "   -   " + b + " } ";
    if (f == "00") return " {  NO  -   NO } ";
    if (f == "01") return " { " + a + "    NO } ";
    if (f == "10") return " {  NO  " + b + " } ";
    return QString();
  }
  if (f == "11") return " {  on  -  off  } ";
  if (f == "00") return " {  NO  - NO } ";
  if (f == "01") return " {  on   -  NO } ";
  if (f == "10") return " {  NO  -  off } ";
  return QString();
}

// Describes the links of one row at a time; the name lookups and the event
// test run on their own result sets, never on the walk's.
class Describer {
 public:
  explicit Describer(MDIForm1& m) : m_(m) {}

  // Description of a row; `skip` is set for a command point that stands
  // for another (its name begins with "(COMANDO)").
  QString describe(const QString& c, int64_t& v, const QString& tx, bool& skip) {
    tx_ = tx;
    const QString t = Mid(tx, 5, 2);
    skip = false;
    if (c == "T") {
      if (isTouchPanel(t)) return moduleName() + " >" + MSG[519] + "Pad " + QString::number(v - 8);
      return name(v - 8) + "   " + MSG[76];
    }
    if (c == "E") {
      if (t == "2E" || t == "1E" || t == "3E") return "Messaggio attivo  " + moduleName();
      const QString n = name(v - 8);
      return MSG[123] + n + eventNote(n, v);
    }
    if (c == "A") {
      if (v >= 159 && v <= 166) return name(v - 116);
      if (v > 8) {
        const QString n = name(v - 8);
        return MSG[123] + n + analogueNote(n, v);
      }
      return name(v);
    }
    if (c == "ES") {
      if (v < 26 || v > 33) return QString();
      return logicGroupName(static_cast<int>((v - 24) / 2)) + (v % 2 == 0 ? MSG[230] : MSG[231]);
    }
    if (c == "TA") return name(v - 200);
    if (c == "EF") return MSG[123] + name(v - 116);
    if (c == "EP") return MSG[122] + Mid(tx, 1, 6);
    if (c == "e" || c == "f" || c == "d" || c == "h") {
      static const QStringList suffixes{"", "  TENUTO", " Colpetti", " Tenuto"};
      const auto suffix = suffixes.at(QStringList{"e", "f", "d", "h"}.indexOf(c));
      return moduleName() + " >" + MSG[519] + gestureLabel(v) + suffix;
    }
    if (c == "n") {
      for (int tap = 0; tap < 4; ++tap) {
        const int64_t base = tap == 0 ? 0 : 48 + 8 * tap;  // 1-8, 57-64, 65-72, 73-80
        if (v >= base + 1 && v <= base + 8) return name(v - base) + "   " + MSG[485 + tap];
      }
      return QString();
    }
    if (c == "Q") return name(v - 8) + "   " + "Primo impulso_tenuto";
    return otherCode(c, v, t, skip);
  }

 private:
  QString otherCode(const QString& c, int64_t& v, const QString& t, bool& skip) {
    const bool shifted = (v >= 149 && v <= 156) || (v >= 159 && v <= 166);
    QString camp = QString::number(shifted ? v - 116 : v);
    m_.LEGGI_NICK(tx_, camp);
    if (!shifted) v = values::ValInt(camp);  // point 200 is point 1
    const QString n = NICK_TROVATO;
    if (isTouchPanel(t)) return moduleName() + " >" + MSG[519] + padLabel(v) + " Tocco ";
    if (c == "a") return MSG[108] + n;
    if (n.isEmpty()) return "--";
    const QString description = v == 34 ? QString("SINCRO") : n;
    skip = description.startsWith(QLatin1String("(COMANDO)"));
    return description;
  }

  QString name(int64_t point) {
    QString camp = QString::number(point);
    m_.LEGGI_NICK(tx_, camp);
    return NICK_TROVATO;
  }

  QString moduleName() {
    QString code = tx_;
    m_.LEGGI_NOME_MODULO(code);
    return NICK_TROVATO;
  }

  QString logicGroupName(int group) {
    QString code = tx_;
    switch (group) {
      case 1: m_.LEGGI_NICK_LOGICA1(code); break;
      case 2: m_.LEGGI_NICK_LOGICA2(code); break;
      case 3: m_.LEGGI_NICK_LOGICA3(code); break;
      default: m_.LEGGI_NICK_LOGICA4(code); break;
    }
    return NICK_TROVATO;
  }

  // An output event: available when some link into the output that
  // produces it makes it report events.
  QString eventNote(const QString& n, int64_t v) {
    if (n.isEmpty()) return "   (NOME CANCELLATO)";
    const bool scenario = !WIZARD_NICK_TROVATO.isEmpty();
    m_.TESTA_EVENTO(tx_, QString::number(v - 16));
    if (!scenario) return NOTA_EVENTO;
    return NOTA_EVENTO.isEmpty() ? " (Scenario)" : " (Scenario non ancora comandato) ";
  }

  QString analogueNote(const QString& n, int64_t v) {
    if (n.isEmpty()) return QString::fromUtf8("  (Non è generato da nessun collegamento)");
    m_.TESTA_EVENTO(tx_, QString::number(v - 16));
    return NOTA_EVENTO;
  }

  MDIForm1& m_;
  QString tx_;
};

}  // namespace

void MDIForm1::TESTA_EVENTO(const QString& identificativo, const QString& camp) {
  NOTA_EVENTO = MSG[459];
  const QString found = CN.Scalar(
      "Select count(*) From associazioni WHERE substr(identificativoRX,1,6) = ?1 AND OUT_RX = ?2 "
      "AND (substr(modo_,5,1) = '1' OR substr(modo_,4,1) = '1')",
      {Mid(identificativo, 1, 6), camp});
  if (found.toLongLong() > 0) NOTA_EVENTO.clear();
}

void MDIForm1::LEGGI_ASSOCIATI_A_UTILIZZATORE(const QString& da_quale_form) {
  // Only the link editor's own name, written so, fills its list.
  const bool editor = da_quale_form == "form9";
  QListWidget* list = editor ? Forms::get<Form9>().LISTA_COMANDANTI : nullptr;
  if (list) list->clear();
  ASSOCIATI_A_UTILIZZATORE.assign(2, std::vector<QString>(2));
  ASSOCIATI_A_UTILIZZATORE[0][0] = "0";

  // In the editor an RGB point shows the links into every output of its
  // module (its three colour channels are consecutive outputs).
  if (editor && TIPO_UTILIZZATORE == "RGB") {
    RS.Open("Select * From associazioni WHERE substr(identificativoRX,1,7) = " +
                db::sqlText(Mid(LINK_IDENTIFICATIVO_RX, 1, 7)) + " Order by ID ",
            CN);
  } else {
    RS.Open("Select * From associazioni WHERE identificativoRX = " + db::sqlText(LINK_IDENTIFICATIVO_RX) +
                " Order by ID ",
            CN);
  }
  const auto n = static_cast<size_t>(RS.RecordCount());
  if (n == 0) return;
  ASSOCIATI_A_UTILIZZATORE.assign(n + 1, std::vector<QString>(kColumns));
  ASSOCIATI_A_UTILIZZATORE[0][0] = QString::number(n);

  Describer describer(*this);
  for (size_t i = 1; i <= n; ++i, RS.MoveNext()) {
    const QString c = RS.text("opzione");
    int64_t v = values::ValInt(RS.text("IN_TX"));
    bool skip = false;
    const QString description = describer.describe(c, v, RS.text("identificativoTX"), skip);
    if (skip) continue;  // the row stays empty but counts
    const QString kind = kindText(c, v);
    if (list) events::addItem(list, eventBracket(RS) + description, RS.integer("ID"));
    std::vector<QString>& row = ASSOCIATI_A_UTILIZZATORE[i];
    row[0] = description;
    row[1] = QString::number(RS.integer("ID"));
    row[2] = c;
    row[3] = RS.text("on_");
    row[4] = RS.text("off_");
    row[5] = links::timeCount(RS, "tempo_off1", "tempo_off2");
    row[6] = links::timeCount(RS, "tempo_on1", "tempo_on2");
    row[7] = links::timeCount(RS, "tempo_asp1", "tempo_asp2");
    row[8] = RS.text("modo_");
    row[9] = RS.text("selezione");
    row[10] = NICK_TROVATO;
    row[11] = RS.text("identificativoTX");
    row[12] = RS.text("identificativoRX");
    row[13] = RS.text("vspe");
    row[14] = RS.text("vpart");
    row[15] = RS.text("SPEC_9");
    row[16] = kind;
    row[17] = RS.text("settimana");
    row[18] = RS.text("Solo_se");
  }
}
