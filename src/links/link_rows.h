#pragma once
// Rules about rows of table `associazioni` that several link operations share.

#include <QString>
#include <array>

#include "projectdb/database.h"
#include "system/values.h"

namespace links {

// A value-setting link is two rows with consecutive IDs; the second, the
// paired row, has "R" as character 9 of its `modo_` ("01000000R").
inline bool isPairedRow(const QString& modo) { return modo.size() >= 9 && modo[8] == QLatin1Char('R'); }

// Every column of a link but its ID, in the order in which whole links are
// copied (a new link, a merged link, the links of a cloned zone).
inline constexpr std::array<const char*, 39> kWholeLinkColumns{
    "PROG",      "identificativoRX", "OUT_RX",     "identificativoTX", "IN_TX",          "opzione",
    "modo_",     "on_",              "off_",       "tempo_on1",        "tempo_on2",      "tempo_off1",
    "tempo_off2", "tempo_asp1",      "tempo_asp2", "notee",            "Solo_se",        "minuto",
    "ora",       "giorno",           "settimana",  "dato13",           "stgiu",          "stsu",
    "tgiu",      "tsu",              "modo_col",   "vacc",             "vspe",           "vpart",
    "PROG1",     "PROG2",            "VOC",        "NOME_VOCALE",      "num_wizard",     "opzione_wizard",
    "selezione", "SPEC_9",           "SPEC_10"};

// The column list "ID, PROG, identificativoRX, ..." and the marks "?1, ?2,
// ..." of an INSERT of a whole link with its ID.
QString wholeLinkInsert();

// The count of an encoded time from its two byte columns, first × 256 +
// second, as a plain decimal number (an empty or odd byte counts 0).
inline double timeValue(const db::Recordset& rs, const char* first, const char* second) {
  return values::Val(rs.text(first)) * 256 + values::Val(rs.text(second));
}
inline QString timeCount(const db::Recordset& rs, const char* first, const char* second) {
  return QString::number(timeValue(rs, first, second), 'g', 15);
}

}  // namespace links
