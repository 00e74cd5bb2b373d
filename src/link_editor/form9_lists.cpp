// The link lists around the two picked points: a click on a link moves the
// window to the point at its other end, a double click shows the link in
// the description panel Frame6, from which the whole link can be deleted;
// and the line monitor of the service window.
#include "buslink/seriale.h"
#include "kit/dialogs.h"
#include "link_editor/form9.h"
#include "link_editor/variabili_link_editor.h"
#include "service/service.h"
#include "shared/variabili.h"
#include "shared/variabili_elenchi.h"
#include "shared/variabili_links.h"
#include "shell/help.h"
#include "shell/mdiform1.h"
#include "system/values.h"

using namespace VARIABILI;
using values::Mid;

namespace {

MDIForm1& main() { return Forms::get<MDIForm1>(); }

// The module of the gateway channels.
const QString kGatewayChannels = QStringLiteral("FFFEFF");

// The row of ASSOCIATI_A_UTILIZZATORE that describes link `id`, found by its
// ID: a link the list leaves out still takes its row there, so the list's
// row numbers and the array's can differ. Null when none has it.
const std::vector<QString>* describedLink(int64_t id) {
  const QString key = QString::number(id);
  for (size_t r = 1; r < ASSOCIATI_A_UTILIZZATORE.size(); ++r) {
    const std::vector<QString>& row = ASSOCIATI_A_UTILIZZATORE[r];
    if (row.size() > 11 && row[1] == key) return &row;
  }
  return nullptr;
}

// The gesture of a link as the index of its option (0 to 43), "" when the
// link has none or a value that names no gesture.
QString gestureOption(const QString& selezione) {
  bool ok = false;
  const int n = selezione.trimmed().toInt(&ok);
  return ok && n >= 0 && n <= 43 ? QString::number(n) : QString();
}

}  // namespace

// ---------------------------------------------------------------- a click on a link

void Form9::LISTA_COMANDANTI_Click() {
  const int r = LISTA_COMANDANTI->currentRow();
  if (r < 0) return;  // the list was emptied
  const std::vector<QString>* link = describedLink(events::itemData(LISTA_COMANDANTI, r));
  if (link == nullptr) return;
  // The pick below refills the lists: what is needed is read first.
  const QString description = (*link)[0], code = (*link)[2], commandName = (*link)[10], transmitter = (*link)[11];
  SCELTA_DA_ELENCO = -1;
  OPZIONE_GESTURE_SCELTA = gestureOption((*link)[9]);

  QString wanted = commandName;
  if (code == "n" || code == "Q" || code == "T") wanted = description;
  else if (code == "E") wanted = MSG[123] + commandName;
  // A gateway channel is picked through the one row of the channels.
  const bool channel = Mid(transmitter, 1, 6) == kGatewayChannels;
  int found = -1;
  for (int i = 0; i < Combo_COMANDI->count() && found < 0; ++i) {
    const QString shown = ELENCO_COMANDI(i, 1).trimmed();
    if (shown.isEmpty() || events::itemData(Combo_COMANDI, i) == kVoceIntestazione) continue;
    if (shown == wanted.trimmed() || shown == description.trimmed() ||
        (channel && ELENCO_COMANDI(i, 5) == "QWG"))
      found = i;
  }
  if (found < 0) {
    Combo_COMANDI->setCurrentIndex(-1);
    TESTO_COMANDO_SCELTO.clear();
    LISTA_COMANDATI->clear();
    Label26[0]->setText(transmitter);
    SCELTA_DA_ELENCO = 0;
    return;
  }
  if (Combo_COMANDI->currentIndex() == found) Combo_COMANDI_Click();
  else Combo_COMANDI->setCurrentIndex(found);
  // Also when the pick stopped early (the autoselect listener at work).
  SCELTA_DA_ELENCO = 0;

  if (channel && FAMIGLIA_COMANDO == "QWG") {
    // The channel's row by its name ("QWG  7"), else by its number.
    int row = Combo1->findText(wanted);
    if (row < 0) row = int(values::ValInt(Mid(transmitter, 8))) - 1;
    if (row >= 0 && row < Combo1->count()) Combo1->setCurrentIndex(row);
  }
}

void Form9::LISTA_COMANDATI_Click() {
  const int r = LISTA_COMANDATI->currentRow();
  if (r < 0) return;  // the list was emptied
  const QString receiver = LISTA_COMANDATI->item(r)->text();
  Combo_UTILIZZATORI->setCurrentIndex(-1);
  for (int i = 0; i < Combo_UTILIZZATORI->count(); ++i) {
    if (ELENCO_UTILIZZATORI(i, 1) == receiver) {
      Combo_UTILIZZATORI->setCurrentIndex(i);
      return;
    }
  }
  Combo_UTILIZZATORI->setCurrentIndex(-1);
  Combo_UTILIZZATORI->show();
  LINK_NOME_VOCALE.clear();
  Label9->setText(QString());
  help::timedNotice("    Non  visualizzabile", FINESTRA_LEFT + 3800, FINESTRA_TOP + 2600, 25, 500);
}

// ---------------------------------------------------------------- description

void Form9::LISTA_COMANDANTI_DblClick() {
  const int r = LISTA_COMANDANTI->currentRow();
  if (r < 0) return;
  ID_LINK_SCELTO = events::itemData(LISTA_COMANDANTI, r);
  MOSTRA_LINK_PER_ID();
  TESTO_COMANDO_SCELTO.clear();
  Label9->setText(QString());
  Label6->setText(QString());
  LISTA_COMANDATI->clear();
  Frame2->hide();
}

void Form9::LISTA_COMANDATI_DblClick() {
  const int r = LISTA_COMANDATI->currentRow();
  if (r < 0) return;
  ID_LINK_SCELTO = events::itemData(LISTA_COMANDATI, r);
  MOSTRA_LINK_PER_ID();
  LINK_NOME_VOCALE.clear();
  Label9->setText(QString());
  Label5->setText(QString());
  Label7->setText(QString());
  LISTA_COMANDANTI->clear();
  Frame2->hide();
}

void Form9::MOSTRA_LINK_PER_ID() {
  AZZERA_PANNELLI();
  COLLEGAMENTO_MODIFICATO = "NO";
  Frame6->show();
  Frame6->raise();
  main().CERCA_LINK_PER_ID(ID_LINK_SCELTO);
  Label21->show();
  // A link deleted meanwhile has no description: the one shown before
  // belongs to another link.
  Label21->setText(ESITO_RICERCA_LINK == "ESISTE_GIA" ? DESCRIZIONE_LINK : QString());
  Label23->setText(QString::number(ID_LINK_SCELTO));
}

// "Elimina" deletes the whole link (both rows of a pair, the three channel
// rows of an RGB link) and reloads the window; "Chiudi" only closes.
void Form9::Label24_Click(int Index) {
  if (Index == 0) {
    RISPOSTA_MSGBOX = dialogs::MsgBox(MSG[121], dialogs::vbYesNo);
    if (RISPOSTA_MSGBOX == dialogs::vbYes) {
      main().CANCELLA_LINK(ID_LINK_SCELTO);
      LISTA_COMANDATI->clear();
      LISTA_COMANDANTI->clear();
      RICARICO_OGGETTI();
    }
  }
  if (Index == 0 || Index == 1) Frame6->hide();
}

// ---------------------------------------------------------------- line monitor

void Form9::LabelMon_Click() {
  if (!seriale::programmerReady(false)) return;
  Forms::get<SERVICE>().Show();
}
