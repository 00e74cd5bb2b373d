// The copy of a sample zone: its modules under the accepted new codes, with
// their point names and logic-group names followed by the zone label, then
// every link that touches a sample module, with the sample codes replaced
// by the new ones. The zone label is what tells the copies in different
// zones apart, so a name too long for it is shortened before the label.
#include "links/point_names.h"
#include "links/prog_times.h"
#include "records/module_record_columns.h"
#include "shared/variabili_elenchi.h"
#include "shared/variabili_links.h"
#include "shared/variabili_records.h"
#include "shell/mdiform1.h"
#include "system/values.h"
#include "wizards/clona.h"
#include "wizards/link_times.h"
#include "wizards/made_names.h"

using namespace VARIABILI;
using values::Mid;

namespace {

MDIForm1& mainWindow() { return Forms::get<MDIForm1>(); }

// The gateway-channel pseudo-module: a copied link from it is commanded by
// the channel numbered as the target zone's ID.
const char* const kGatewayChannels = "FFFEFF";

}  // namespace

void CLONA::COPIA_MODULI_ZONA() {
  MDIForm1& main = mainWindow();
  for (int k = 1; k <= sampleCount(); ++k) {
    const QString code = ELENCO_MODULI_BASE(10, k);
    main.LEGGI_MODULO(ELENCO_MODULI_BASE(1, k));
    for (int64_t i = 1; i <= NUM_PUNTI_MODULO; ++i) {
      PUNTI_CODICE[size_t(i)] = code;
      QString& name = PUNTI_NICK[size_t(i)];
      if (!name.isEmpty())
        name = wizards::madeName("", name, " " + NOME_ZONA_CLONE, module_record::longestNameOfPoint(int(i)));
    }
    MODULO_NOME = wizards::madeName("", ELENCO_MODULI_BASE(2, k), " COPIA " + NOME_ZONA_CLONE,
                                    module_record::kLongestModuleName);
    MODULO_MODO5.clear();
    STATO_MODULO.clear();
    main.AGGIUNGI_MODIFICA_MODULO(code, NOME_ZONA_CLONE);
    main.SEGNA_CLONE(MODULO_N_INS, ID_ZONA_CLONE, "BLOCCATO");
  }
}

void CLONA::COPIA_LINK_ZONA() {
  QString samples;
  for (int k = 1; k <= sampleCount(); ++k) samples += Mid(ELENCO_MODULI_BASE(1, k), 1, 6);
  mainWindow().CERCA_ASS(samples);
  COPIA_UN_LINK();
}

void CLONA::COPIA_UN_LINK() {
  MDIForm1& main = mainWindow();
  const auto column = [](int c, int64_t i) { return ELENCO_LINK_MODULO(c, i); };
  for (int64_t i = 1; i <= values::ValInt(ELENCO_LINK_MODULO(0, 0)); ++i) {
    LINK_IDENTIFICATIVO_RX = SOSTITUISCI_CODICE(column(2, i));
    LINK_OUT_RX = column(3, i);
    LINK_IDENTIFICATIVO_TX = SOSTITUISCI_CODICE(column(4, i));
    LINK_IN_TX = column(5, i);
    if (Mid(column(4, i), 1, 6) == kGatewayChannels) {
      LINK_IDENTIFICATIVO_TX = QString(kGatewayChannels) + "/" + ID_ZONA_CLONE;
      LINK_IN_TX = ID_ZONA_CLONE;
    }
    QString* const sameColumns[] = {&LINK_OPZIONE,    &LINK_MODO,       &LINK_ON,         &LINK_OFF,
                                    &LINK_TEMPO_ON1,  &LINK_TEMPO_ON2,  &LINK_TEMPO_OFF1, &LINK_TEMPO_OFF2,
                                    &LINK_TEMPO_ASP1, &LINK_TEMPO_ASP2};
    for (int c = 0; c < 10; ++c) *sameColumns[c] = column(6 + c, i);
    stopTimesAtLongest(main);
    links::copyTimesForProgramming();
    QString* const settings[] = {&LINK_SOLO_SE, &LINK_MINUTO, &LINK_ORA,  &LINK_GIORNO,   &LINK_SETTIMANA,
                                 &LINK_DATO13,  &LINK_STGIU,  &LINK_STSU, &LINK_TGIU,     &LINK_TSU,
                                 &LINK_MODO_COL, &LINK_VACC,  &LINK_VSPE, &LINK_VPART};
    for (int c = 0; c < 14; ++c) *settings[c] = column(17 + c, i);
    LINK_SELEZIONE = column(37, i);
    LINK_SPEC_9 = column(38, i);
    LINK_SPEC_10 = column(39, i);
    // A voice name belongs to the sample's point, not to its copy.
    LINK_VOC.clear();
    LINK_NOME_VOCALE.clear();
    // The copy's command point; the lookup works on a copy of the point
    // number, so a command point "200" stays "200".
    links::pointName(main, LINK_IDENTIFICATIVO_TX, values::ValInt(LINK_IN_TX));
    LINK_NOTEE = ID_NICK_TROVATO;
    QString number = "0", option = "0";
    main.AGGIUNGI_LINK(number, option);
  }
}

// The three times of the copy in the current link record, each a pair the
// copy's user module holds (see wizards::copiedTime): read in the base of
// that module, as the report of the links reads them.
void CLONA::stopTimesAtLongest(MDIForm1& main) {
  links::pointName(main, LINK_IDENTIFICATIVO_RX, values::ValInt(LINK_OUT_RX) + 8);
  const QString base = links::timeBaseOfMark(RIS_NICK_TROVATO);
  for (auto [first, second] : {std::pair{&LINK_TEMPO_ON1, &LINK_TEMPO_ON2}, std::pair{&LINK_TEMPO_OFF1, &LINK_TEMPO_OFF2},
                               std::pair{&LINK_TEMPO_ASP1, &LINK_TEMPO_ASP2}}) {
    const wizards::TimeBytes copied = wizards::copiedTime(*first, *second, base);
    *first = copied.first;
    *second = copied.second;
  }
}

QString CLONA::SOSTITUISCI_CODICE(const QString& identificativo) const {
  QString result = identificativo;
  for (int k = 1; k <= sampleCount(); ++k)
    if (Mid(identificativo, 1, 6) == ELENCO_MODULI_BASE(1, k)) result = ELENCO_MODULI_BASE(10, k) + Mid(identificativo, 7);
  return result;
}
