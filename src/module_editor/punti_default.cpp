#include "module_editor/punti_default.h"

#include <QStringList>

#include "records/module_record_columns.h"
#include "shared/variabili_links.h"
#include "shared/variabili_records.h"

using namespace VARIABILI;

namespace {

// The builders write up to point 64; a record sized smaller grows.
void ensureRows(int last) {
  for (const module_record::PointColumn& c : module_record::pointColumns())
    if (c.values->size() <= static_cast<size_t>(last)) c.values->resize(static_cast<size_t>(last) + 1);
}

bool typeIs(const char* types) { return QString::fromLatin1(types).split(' ').contains(TIPO_MODULO); }

// Writes point row i of the module: its number, wire number, kind and input
// letter, every setting and the name empty. ID, Ris and text are not touched.
void writePoint(int i, int wire, const QString& kind, const QString& inputLetter) {
  const auto at = static_cast<size_t>(i);
  PUNTI_CODICE[at] = CODICE_MODULO;
  PUNTI_CAMPO[at] = QString::number(i);
  PUNTI_NUMERO_FILO[at] = QString::number(wire);
  PUNTI_TIPOLOGIA[at] = kind;
  PUNTI_ING[at] = inputLetter;
  for (std::vector<QString>* v : {&PUNTI_USC, &PUNTI_SPEC, &PUNTI_PROJ, &PUNTI_AND, &PUNTI_RECIPROCI, &PUNTI_S1,
                                  &PUNTI_S2, &PUNTI_S3, &PUNTI_S4, &PUNTI_S5, &PUNTI_S6, &PUNTI_NICK})
    (*v)[at].clear();
}

void setKinds(int from, int to, const QString& kind) {
  for (int i = from; i <= to; ++i) PUNTI_TIPOLOGIA[static_cast<size_t>(i)] = kind;
}

// Output kind of point j of a sixty-four-point module.
QString kindOf64(int j, const QString& K) {
  QString kind;
  if (j <= 12) kind = K;
  else if (j <= 16) kind = "RELEV";
  else if (j <= 32) kind = "RELEFn";
  else if (j <= 40) kind = "I_VIRT";
  else if (j >= 43 && j <= 50) kind = "CALCOLO";
  if (typeIs("73 71") && (j == 11 || j == 12)) kind = "RELEV";
  if (typeIs("7B") && j <= 16) kind = "SPIA";
  if (typeIs("69 68 6A 6B") && j <= 16) kind = "DIMMER_N";
  if (typeIs("3A") && j == 9) kind = "LUMINOSITA";
  return kind;
}

}  // namespace

namespace FUNZIONI_COMUNI {

void PUNTI_BASE_8(QString& K, QString& L) {
  if (L.size() > 1) L = "P";
  ensureRows(8);
  NUM_PUNTI_MODULO = 8;
  for (int i = 1; i <= 8; ++i) writePoint(i, i, K, L);
  MODULO_NOME.clear();
  MODULO_MODO5.clear();
  MODULO_MODO1 = TIPO_MODULO == "1A" ? "G" : "";  // badge reader
}

void PUNTI_ESTESI_16_32(QString& K) {
  ensureRows(32);
  NUM_PUNTI_MODULO = typeIs("15 11 12") ? 32 : 16;
  for (int i = 9; i <= NUM_PUNTI_MODULO; ++i) writePoint(i, i - 8, K, QString());
  MODULO_NOME.clear();
  MODULO_MODO5.clear();
  if (typeIs("49 11 12")) {
    // Outputs 9 and 10 start as a reciprocal pair (mask and bus code).
    PUNTI_RECIPROCI[9] = "01000000E8";
    PUNTI_RECIPROCI[10] = "10000000E9";
  }
  if (typeIs("05 15 28 48")) setKinds(13, 16, "RELEV");
  if (typeIs("11 12 49")) setKinds(11, 16, "RELEV");
  if (typeIs("1A")) setKinds(10, 16, "RELEV");
  if (typeIs("F4")) setKinds(9, 16, "RELEV");
  // Type "28" has 16 points; only the kind of rows 17 to 32 is written.
  if (typeIs("11 12 15 28")) setKinds(17, 32, "RELEF");
}

void PUNTI_NUOVI_64(QString& K) {
  ensureRows(64);
  NUM_PUNTI_MODULO = 64;
  MODULO_NUO = "NUO";
  MODULO_NOME.clear();
  if (K == "DALI") {
    for (int i = 1; i <= 64; ++i) {
      writePoint(i, i, "DALI", QString());
      PUNTI_RIS[static_cast<size_t>(i)] = "N";
    }
    return;
  }
  for (int i = 1; i <= 8; ++i) {
    writePoint(i, i, "INPUT", "P");
    PUNTI_RIS[static_cast<size_t>(i)] = "N";
    PUNTI_S1[static_cast<size_t>(i)] = "3";
    PUNTI_S2[static_cast<size_t>(i)] = "5";
    PUNTI_S3[static_cast<size_t>(i)] = "3";
    PUNTI_S4[static_cast<size_t>(i)] = "0";
    PUNTI_S5[static_cast<size_t>(i)] = "0";
    PUNTI_S6[static_cast<size_t>(i)] = "0";
  }
  if (TIPO_MODULO == "2B") PUNTI_ING[8] = "J";
  MODULO_MODO1 = TIPO_MODULO == "0C" ? "I" : "";
  for (int j = 9; j <= 64; ++j) {
    writePoint(j, j - 8, kindOf64(j, K), QString());
    PUNTI_RIS[static_cast<size_t>(j)] = "N";
  }
  if (TIPO_MODULO == "2B") {
    PUNTI_TIPOLOGIA[9] = "INDICATORE";
    PUNTI_TIPOLOGIA[10] = "INDICATORE_RISERVATO";
    PUNTI_TIPOLOGIA[11] = "LIMITE";
    PUNTI_TIPOLOGIA[12] = "LIMITE";
  }
}

}  // namespace FUNZIONI_COMUNI
