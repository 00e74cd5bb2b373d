// The timing analysis of a capture: the shortest emission and pause, the
// last distinct lengths met, the emission and pause classes with their
// averaging, and the listing of the averaged capture.
#include <QPlainTextEdit>

#include "infrared/form_sniffa.h"
#include "infrared/ir_analysis.h"
#include "infrared/ir_capture.h"
#include "infrared/variabili_infrarossi.h"
#include "system/values.h"

using namespace VARIABILI;

namespace {

void mostra(QLineEdit* box, int64_t valore) {
  box->setText(QString::number(valore));
  box->repaint();
}

// The shortest length of a kind, from `start`.
int64_t minimo(QChar tipo, int64_t start) {
  int64_t m = start;
  for (int i = 1; i <= kUltimoImpulso; ++i) {
    const QString& e = ELENCO_IMPULSI[static_cast<size_t>(i)];
    if (ir_capture::kind(e) == tipo && ir_capture::length(e) < m) m = ir_capture::length(e);
  }
  return m;
}

// The distinct lengths of a kind, the newest in the first field: a length
// that none of the fields holds pushes the list down by one.
void distinte(QChar tipo, ControlArray<QLineEdit>& campi) {
  const int ultimo = campi.UBound();
  for (int i = 1; i <= kUltimoImpulso; ++i) {
    const QString& e = ELENCO_IMPULSI[static_cast<size_t>(i)];
    if (ir_capture::kind(e) != tipo) continue;
    const int32_t len = ir_capture::length(e);
    bool nota = false;
    for (int k = 1; k <= ultimo && !nota; ++k) nota = values::Val(campi[k]->text()) == len;
    if (nota) continue;
    for (int k = ultimo; k > 1; --k) campi[k]->setText(campi[k - 1]->text());
    mostra(campi[1], len);
  }
}

}  // namespace

void Form_sniffa::ANALIZZA_TEMPI() {
  mostra(Text4, minimo('E', 255));
  mostra(Text5, minimo('B', 25500));
  distinte('E', Text6);
  distinte('B', Text7);

  // Classes: each reference field's average, unless a class before it has
  // it already; a new class takes the first free field. The last emission
  // reference field gives no class; a seventh pause class has no field.
  const auto classi = [this](const QString& tipo, ControlArray<QLineEdit>& riferimenti, int quanti,
                             ControlArray<QLineEdit>& campi) {
    for (auto [k, box] : campi) box->clear();
    int contatore = 0;
    for (int r = 1; r <= quanti; ++r) {
      RIFERIMENTO_CLASSE = static_cast<int32_t>(values::roundHalfEven(values::Val(riferimenti[r]->text())));
      if (RIFERIMENTO_CLASSE == 0) continue;
      MEDIA_CLASSE(tipo);
      if (r == 1) {
        campi[0]->setText(QString::number(MEDIA_CALCOLATA));
        continue;
      }
      bool esiste = false;
      for (int c = 0; c <= r - 2 && c <= campi.UBound() && !esiste; ++c)
        esiste = values::Val(campi[c]->text()) == MEDIA_CALCOLATA;
      if (esiste || contatore + 1 > campi.UBound()) continue;
      ++contatore;
      campi[contatore]->setText(QString::number(MEDIA_CALCOLATA));
    }
  };
  classi("E", Text6, 4, Text9);
  classi("B", Text7, 7, Text10);

  scriviElenco(Text8, ir_capture::listing(ELENCO_IMPULSI));
}

void Form_sniffa::MEDIA_CLASSE(const QString& tipo) {
  MEDIA_CALCOLATA = ir_analysis::averageClass(ELENCO_IMPULSI, tipo.at(0), RIFERIMENTO_CLASSE, [this](int i) {
    Label13->setText(ELENCO_IMPULSI[static_cast<size_t>(i)]);
    ++CONTATORE_AVANZAMENTO;
    Label14->setText(QString::number(CONTATORE_AVANZAMENTO));
    Label13->repaint();
    Label14->repaint();
  });
}
