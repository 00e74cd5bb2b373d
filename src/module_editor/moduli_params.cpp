// The module editor's per-input parameter page: the steps that the two
// generations share when they fill it, and the reset of an input's six
// parameters to the defaults of a newly chosen input mode.

#include "buslink/funzioni_calcolo.h"
#include "module_editor/moduli.h"
#include "module_editor/moduli_params.h"
#include "module_editor/variabili_moduli.h"
#include "shared/variabili.h"
#include "shared/variabili_elenchi.h"
#include "shared/variabili_records.h"
#include "system/values.h"

using namespace VARIABILI;

namespace parametri_ingresso {

QString& setting(int k, int r) {
  static std::vector<QString>* const kSettings[] = {nullptr,   &PUNTI_S1, &PUNTI_S2, &PUNTI_S3,
                                                    &PUNTI_S4, &PUNTI_S5, &PUNTI_S6};
  return (*kSettings[k])[size_t(r)];
}

QString withLeader(const QString& description) { return description + QStringLiteral(". ").repeated(42); }

QString unitCaption(const char* unit, int byDefault) {
  return QString::fromUtf8(unit) + QString::number(byDefault) + " )";
}

int scaledHeight(int design) { return int(values::roundHalfEven(design * SCALA_ALTEZZA) / 100); }

void clearRows(MODULI& m) {
  CARICAMENTO_IN_CORSO = -1;
  for (int n = 1; n <= 6; ++n) {
    m.Text10[n]->clear();
    colors::setBackColor(m.Text10[n], kAtDefault);
  }
  CARICAMENTO_IN_CORSO = 0;
  for (int n = 1; n <= 6; ++n) PARAMETRI_DEFAULT[size_t(n)] = 0;
  m.massimiParametri.fill(kByteLimit);
  m.righeParametriCompilate.fill(false);
}

void fillRow(MODULI& m, int n, const QString& value) {
  m.Text10[n]->setText(value);
  if (m.Text10[n]->text().isEmpty()) m.Text10[n]->setText(QString::number(PARAMETRI_DEFAULT[size_t(n)]));
  m.righeParametriCompilate[size_t(n)] = true;
}

bool namesMode(const char* letters, const QString& mode) {
  return mode.size() == 1 && QString::fromUtf8(letters).contains(mode);
}

}  // namespace parametri_ingresso

using namespace parametri_ingresso;

// ---------------------------------------------------------------- mode-change reset

namespace {

// The six settings of input `riga` take the defaults of the mode just shown
// as decimal texts, and the boxes show them: an old-generation box the
// number its setting's three value characters hold, a new-generation box
// the text itself. The confirm that follows stores them in the stored form
// of the generation (empty texts on old-generation modules).
void resetToDefaults(MODULI& m, int riga, bool oldGeneration) {
  for (int k = 1; k <= 6; ++k) setting(k, riga) = QString::number(PARAMETRI_DEFAULT[size_t(k)]);
  for (int k = 1; k <= 6; ++k) {
    const QString& stored = setting(k, riga);
    m.Text10[k]->setText(oldGeneration ? QString::number(FUNZIONI_CALCOLO::VALORE_TRE_CIFRE(stored).value_or(0))
                                       : stored);
    m.righeParametriCompilate[size_t(k)] = true;
  }
}

}  // namespace

void MODULI::IMPOSTA_DEFAULT_PARAMETRI(int riga) { resetToDefaults(*this, riga, true); }

void MODULI::IMPOSTA_DEFAULT_PARAMETRI_NUO(int riga) { resetToDefaults(*this, riga, false); }
