// The learner's test mode: the stored codes of the brand and model on
// screen, read back from the library and expanded into pulse lengths.
#include "infrared/form_sniffa.h"
#include "infrared/ir_library.h"
#include "infrared/ir_stored_code.h"
#include "infrared/variabili_infrarossi.h"

using namespace VARIABILI;

// The boxes' texts, not the last choices: what the installer sees is what
// is compared.
void Form_sniffa::LEGGI_CODICE() {
  const QString marca = Combo_MARCA->currentText().left(30).trimmed();
  const QString modello = Combo_MODELLO->currentText().left(30).trimmed();
  TABELLA_CODICI.Open("Select * From  ACQUISIZIONI WHERE " + ir_library::brandAndModel(marca, modello) + " Order by ID",
                      DB_CODICI);
  const auto n = static_cast<size_t>(TABELLA_CODICI.RecordCount());
  TEMPI_MEMORIZZATI.assign(n + 1, QString());
  NOMI_MEMORIZZATI.assign(n + 1, QString());
  size_t i = 0;
  db::forEachRow(TABELLA_CODICI, [this, &i] {
    ++i;
    QStringList seq;
    for (int k = 1; k <= 24; ++k) seq << TABELLA_CODICI.text(QStringLiteral("SEQ%1").arg(k));
    TEMPI_MEMORIZZATI[i] = ir_stored_code::expand(seq);
    NOMI_MEMORIZZATI[i] = TABELLA_CODICI.text("ATTIVITA") + "   " + TABELLA_CODICI.text("VALORE");
  });
  TEMPI_MEMORIZZATI[0] = QString::number(n);
}
