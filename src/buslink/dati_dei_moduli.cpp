#include "buslink/dati_dei_moduli.h"

#include <QStringList>
#include <initializer_list>

#include "shared/variabili_codici.h"
#include "shared/variabili_links.h"
#include "shared/variabili_records.h"

using namespace VARIABILI;

namespace {

// A run of consecutive codes: point p (1 to `points`) has code first + p - 1.
struct CodeRun {
  const char* item;
  int first;
  int points;
};

// Each table procedure starts from the empty code, so a combination that no
// table lists never returns the code of the call before.
void setCode(const QString& voce, int p, std::initializer_list<CodeRun> table) {
  PREFISSO_COMANDO.clear();
  for (const CodeRun& run : table) {
    if (voce == QLatin1String(run.item) && p >= 1 && p <= run.points)
      PREFISSO_COMANDO = QString::number(run.first + p - 1, 16).toUpper().rightJustified(2, '0');
  }
}

// A module setting: the code of the type's column, else the common one.
struct SetCodes {
  const char* types;  // type codes separated by blanks; "" the common column
  const char* codes[5];  // SET1 to SET5; nullptr keeps the common code, "" is the empty code
};

void setModuleCode(const QString& voce, std::initializer_list<SetCodes> table) {
  PREFISSO_COMANDO.clear();
  const int n = voce.startsWith(QLatin1String("SET")) ? voce.mid(3).toInt() : 0;
  if (n < 1 || n > 5) return;  // SET6 to SET8 have the empty code
  for (const SetCodes& column : table) {
    const QString types = QLatin1String(column.types);
    const bool applies = types.isEmpty() || types.split(' ').contains(TIPO_MODULO);
    if (applies && column.codes[n - 1]) PREFISSO_COMANDO = QLatin1String(column.codes[n - 1]);
  }
}

}  // namespace

namespace DATI_DEI_MODULI {

void PREFISSO_USCITA(const QString& voce, int p) {
  if (MODULO_NUO == "NUO") {
    setCode(voce, p, {{"RECIP/n", 0x10, 4}});
    return;
  }
  setCode(voce, p,
          {{"AND", 0xF0, 8}, {"RECIP", 0xE8, 4}, {"S1", 0x70, 8}, {"S2", 0x78, 8}, {"S3", 0xD0, 8},
           {"S4", 0x00, 8}, {"S5", 0x08, 8}});
}

void PREFISSO_INGRESSO(const QString& voce, int p) {
  setCode(voce, p, {{"S1", 0x70, 8}, {"S2", 0x78, 8}, {"S3", 0xD0, 8}});
}

void PREFISSO_SET(const QString& voce) {
  setModuleCode(voce, {{"", {"EC", "ED", "EE", "", ""}},
                       {"0B", {nullptr, nullptr, nullptr, "00", "01"}},
                       {"1A", {nullptr, "", "", nullptr, nullptr}},
                       {"11 15 19", {nullptr, nullptr, nullptr, "DB", "DC"}},
                       {"50", {nullptr, "ED", nullptr, nullptr, nullptr}},
                       {"52", {nullptr, "ED", "01", nullptr, nullptr}},
                       {"24", {"10", "11", "13", "15", "14"}}});
}

void PREFISSO_SET_NUOVI(const QString& voce) {
  if (TIPO_MODULO == "2B") {
    setModuleCode(voce, {{"", {"20", "5A", "5B", "50", ""}}});
  } else if (TIPO_MODULO == "67") {
    setModuleCode(voce, {{"", {"25", "", "", "", ""}}});
  } else {
    setModuleCode(voce, {{"", {"20", "30", "31", "", "7C"}}});
  }
}

QString codiceImpostazione(int n) {
  if (MODULO_NUO == "NUO") PREFISSO_SET_NUOVI("SET" + QString::number(n));
  else PREFISSO_SET("SET" + QString::number(n));
  return PREFISSO_COMANDO;
}

QString CODICE_MESSAGGIO(const QString& valore, int n, int p, const QString& tipo) {
  PREFISSO_COMANDO.clear();
  if (valore.size() == 8) {
    if (tipo == "And") PREFISSO_USCITA("AND", p);
    else if (tipo == "Rec") PREFISSO_USCITA("RECIP", p);
    else if (tipo == "Rec/nuo") PREFISSO_USCITA("RECIP/n", p);
    return valore + PREFISSO_COMANDO;
  }
  if (valore.isEmpty() || valore == " ") return QString();
  const QString item = "S" + QString::number(n);
  if (tipo == "M") {
    codiceImpostazione(n);
  } else if (tipo == "I") {
    PREFISSO_INGRESSO(item, p);
  } else if (tipo == "O") {
    PREFISSO_USCITA(item, p);
  }
  return valore.rightJustified(3, ' ') + PREFISSO_COMANDO;
}

}  // namespace DATI_DEI_MODULI
