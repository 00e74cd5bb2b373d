// The link builders: the editor's state becomes the current link record
// (mode string, values, data field, rows of a pair or of an RGB point),
// one builder per kind of user point, each ending in the store.
#include "buslink/funzioni_calcolo.h"
#include "kit/dialogs.h"
#include "link_editor/form9.h"
#include "link_editor/variabili_link_editor.h"
#include "links/prog_times.h"
#include "shared/variabili.h"
#include "shared/variabili_links.h"
#include "shared/variabili_records.h"
#include "shell/mdiform1.h"
#include "system/values.h"

using namespace VARIABILI;
using values::Mid;

namespace {

MDIForm1& main() { return Forms::get<MDIForm1>(); }

QChar bit(bool on) { return on ? '1' : '0'; }

// A command point whose letter sends analogue values.
bool analogueLetter() { return Form9::isOneOf(LETTERA_INGRESSO_TX, {"A", "V", "K"}); }

// A value text as two hex digits; a text that is not a number reads as 0.
QString hex2(const QString& value) { return FUNZIONI_CALCOLO::DEC_A_HEX2(QString::number(values::ValInt(value))); }

// The message or channel numbers of the selected rows, in list order
// (the rows' item data; 0 is the "cancel all" row, not a message).
std::vector<int64_t> chosenNumbers(const QListWidget* list) {
  std::vector<int64_t> out;
  for (int r = 0; r < list->count(); ++r)
    if (list->item(r)->isSelected()) {
      const int64_t n = list->item(r)->data(Qt::UserRole).toLongLong();
      if (n != 0) out.push_back(n);
    }
  return out;
}

bool anySelected(const QListWidget* list) { return !list->selectedItems().isEmpty(); }

// `width` characters of zeros with H(n) of each number at 1, 3, 5 ...; the
// numbers past the field's room are left out.
QString messageField(const std::vector<int64_t>& numbers, int width) {
  QString field(width, '0');
  int at = 0;
  for (int64_t n : numbers) {
    if (at + 2 > width) break;
    field.replace(at, 2, hex2(QString::number(n)));
    at += 2;
  }
  return field;
}

// 32 hex digits: digit k holds messages 4k+1 .. 4k+4 as its bits 0 to 3.
QString messageBits(const std::vector<int64_t>& numbers) {
  int nibble[32] = {};
  for (int64_t n : numbers)
    if (n >= 1 && n <= 128) nibble[(n - 1) / 4] |= 1 << ((n - 1) % 4);
  QString out;
  for (int v : nibble) out += QString::number(v, 16).toUpper();
  return out;
}

// The seven ramp values of a dimmer or colour channel.
void copyChannelValues(const std::array<QString, 11>& p) {
  LINK_VPART = p[0];
  LINK_TSU = p[1];
  LINK_STSU = p[2];
  LINK_VACC = p[3];
  LINK_TGIU = p[4];
  LINK_STGIU = p[5];
  LINK_VSPE = p[6];
}

// The colour mode string of a channel: loop and fast switch-off from its
// flags, character 7 for an analogue command.
QString channelModeCol(const std::array<QString, 11>& p) {
  QString col = "00000000";
  col[1] = bit(Mid(p[9], 2, 1) == "1");
  col[7] = bit(Mid(p[9], 8, 1) == "1");
  col[6] = bit(analogueLetter());
  return col;
}

// Characters 4 and 5 of the mode string from a channel's mode flags: events
// at the maximum and at the minimum.
void channelEvents(const std::array<QString, 11>& p) {
  Form9::setCharacter(LINK_MODO, 4, bit(Mid(p[8], 4, 1) == "1"));
  Form9::setCharacter(LINK_MODO, 5, bit(Mid(p[8], 5, 1) == "1"));
}

}  // namespace

// ---------------------------------------------------------------- first builders

void Form9::COMPONI_LINK_STANDARD() {
  LINK_OPZIONE = LETTERA_INGRESSO_TX;
  LINK_MODO = "00000000" + NUMERO_MODO;
  setCharacter(LINK_MODO, 1, bit(CONDIZIONI_SOLO_SE_ATTIVE == -1));
  setCharacter(LINK_MODO, 2, bit(MODO_CARATTERE2 == "SI" || CARATTERE2_EVENTO == "SI"));
  setCharacter(LINK_MODO, 3, bit(analogueLetter() && CARATTERE2_EVENTO != "SI"));
  setCharacter(LINK_MODO, 4, bit(Check5->isChecked()));
  setCharacter(LINK_MODO, 5, bit(Check6->isChecked()));
  setCharacter(LINK_MODO, 6, bit(INVERTITO == "1"));
  setCharacter(LINK_MODO, 7, bit(Label13->text() != "T non Ricaricabile"));
  setCharacter(LINK_MODO, 8, bit(PASSO_PASSO == "1"));
  if (TIPO_UTILIZZATORE == "RELE") setCharacter(LINK_SETTIMANA, 1, bit(Check9->isChecked()));

  if (LINK_NOME_VOCALE == "MESSAGGI" || LINK_NOME_VOCALE == "SMS" || LINK_NOME_VOCALE == "DMX") {
    if (!anySelected(List1)) {
      // Nothing to send: said so, nothing stored.
      SALVATAGGIO_ANNULLATO = "SI";
      const QString text = LINK_NOME_VOCALE == "DMX" ? QString("Non hai selezionato nessun canale") : MSG[346];
      dialogs::MsgBox(text, dialogs::vbOKOnly, MSG[263]);
      return;
    }
    COMPONI_LINK_MODBUS();
    LINK_NOME_VOCALE.clear();
  } else if (TIPO_UTILIZZATORE == "MODBUS") {
    COMPONI_LINK_MODBUS();
  }
}

void Form9::COMPONI_LINK_NUOVI() {
  LINK_OPZIONE = LETTERA_INGRESSO_TX;
  // A virtual input, and a regulation of a dimmer, take their six values
  // from the regulation rows as typed.
  auto regulationRows = [this] {
    LINK_ORA = Text12[0]->text();
    QString* times[] = {&LINK_TEMPO_ON1, &LINK_TEMPO_ON2, &LINK_TEMPO_OFF1, &LINK_TEMPO_OFF2, &LINK_TEMPO_ASP1};
    QString* copies[] = {&PROG_TEMPO_ON1, &PROG_TEMPO_ON2, &PROG_TEMPO_OFF1, &PROG_TEMPO_OFF2, &PROG_TEMPO_ASP1};
    for (int k = 0; k < 5; ++k) *times[k] = *copies[k] = Text12[k + 1]->text();
    LINK_TEMPO_ASP2.clear();
    PROG_TEMPO_ASP2.clear();
  };
  if (TIPO_UTILIZZATORE != "I_VIRT" && TIPO_UTILIZZATORE != "V_VIRT_INTERNO") {
    LINK_ORA = QString::number(values::Val(Text13->text()), 'g', 15);
    links::copyTimesForProgramming();
  } else {
    regulationRows();
  }
  if (TIPO_COLLEGAMENTO == "STIMOLO_VARIATOREdelDIMMER_DALI" || TIPO_COLLEGAMENTO == "STIMOLO_VARIATOREdelDIMMER_N")
    regulationRows();

  LINK_MODO = "00000000" + NUMERO_MODO + NUMERO_SOTTO_OPZIONE;
  setCharacter(LINK_MODO, 1, bit(CONDIZIONI_SOLO_SE_ATTIVE == -1));
  setCharacter(LINK_MODO, 2, bit(MODO_CARATTERE2 == "SI" || CARATTERE2_EVENTO == "SI"));
  setCharacter(LINK_MODO, 4, bit(Check5->isChecked()));
  setCharacter(LINK_MODO, 5, bit(Check6->isChecked()));
  setCharacter(LINK_MODO, 6, bit(INVERTITO == "1"));
  setCharacter(LINK_MODO, 8, bit(PASSO_PASSO == "1"));

  if (TIPO_UTILIZZATORE != "I_VIRT") {
    const QLabel* retrigger[] = {Label13, Label15, Label16};
    for (int k = 0; k < 3; ++k) setCharacter(LINK_SETTIMANA, k + 1, bit(retrigger[k]->text() != "T non Ricaricabile"));
    if (isOneOf(TIPO_MODULO, {"69", "68", "6A", "6B"}))
      for (int k = 1; k <= 3; ++k) setCharacter(LINK_SETTIMANA, k, '0');
  }
}

// Message, SMS, DMX and Modbus modules: the flags of the message column and
// the data field with the chosen messages or the Modbus settings; stores.
void Form9::COMPONI_LINK_MODBUS() {
  LINK_MODO = "00000000" + Mid(LINK_MODO, 9);
  if (TIPO_MODULO == "7C") {
    LINK_MODO = "00000000" + Mid(LINK_MODO, 9, 4);
  } else {
    setCharacter(LINK_MODO, 1, bit(INVERTITO == "1"));
  }
  setCharacter(LINK_MODO, 2, bit(SOLO_SPEGNE == "SI"));
  setCharacter(LINK_MODO, 3, bit(SOLO_ACCENDE == "SI"));

  if (TIPO_MODULO == "1E") {
    LINK_DATO13 = messageBits(chosenNumbers(List1));
  } else if (TIPO_MODULO == "2E" || TIPO_MODULO == "04") {
    LINK_DATO13 = messageField(chosenNumbers(List1), 22);
    const bool cancelAll = List1->count() > 0 && List1->item(0)->isSelected();
    if (cancelAll) setCharacter(LINK_MODO, 4, '1');
  } else if (TIPO_MODULO == "3E") {
    LINK_DATO13 = messageField(chosenNumbers(List1), 10) + messageField(chosenNumbers(List2), 12);
  } else if (TIPO_MODULO == "7C") {
    const bool panel = Frame20->isVisible();
    QString field = hex2(LINK_OUT_RX) + QString(12, '0');
    field += panel && Check1->isChecked() ? "0A" : "00";
    if (panel) Check1->setChecked(false);
    field += FUNZIONI_CALCOLO::BIN_A_HEX(CODICE_FUNZIONE_MODBUS).rightJustified(2, '0');
    field += panel ? hex2(Text10[0]->text()) + hex2(Text10[1]->text()) : QString("0000");
    LINK_DATO13 = field;
  }
  SALVA_LINK();
  AZZERA_CONDIZIONI();
  RICARICO_OGGETTI();
  for (QListWidget* l : {List1, List2}) {
    l->clear();
    l->hide();
  }
  Combo_UTILIZZATORI->show();
}

// ---------------------------------------------------------------- pairs and channels

// A comparator: the first row from the command point, the second ("R")
// from the second source, which sets the level.
void Form9::COMPONI_LINK_COMPARATORE() {
  setCharacter(LINK_MODO, 2, '1');
  LINK_ON = QString::number(values::ValInt(LINK_OUT_RX));
  LINK_OFF = "0";
  LINK_GIORNO = "004";
  SALVA_LINK();

  LINK_MODO = "01000000R";
  LINK_ON = "0";
  LINK_GIORNO = "003";
  LINK_OFF = QString::number(values::ValInt(LINK_OUT_RX));
  LINK_OPZIONE = "a";
  LINK_SOLO_SE = QString(24, '0');
  main().LEGGI_RIGA_ID_DI_COMANDO(values::Val(LINK_NOTEE_SCELTA));
  CODICE_TX = PUNTO_CODICE;
  int64_t input = values::ValInt(PUNTO_NUMERO_FILO);
  // An output point of a module is its input number + 8; gateway channels
  // keep their number.
  if (CODICE_TX != "FFFEFF" && values::Val(PUNTO_CAMPO) > 8) input += 8;
  LINK_IN_TX = QString::number(input);
  LINK_IDENTIFICATIVO_TX = CODICE_TX + "/" + LINK_IN_TX;
  SALVA_LINK2();
}

// An RGB point is three consecutive points, one per colour; one row each,
// stored in order so the three rows stay consecutive. When the first row
// is not stored, the others are not offered: rows 2 and 3 alone would be
// read as the channels of some other link.
void Form9::COMPONI_LINK_RGB() {
  const std::array<QString, 11>* channels[] = {&PARAMETRI_CANALE1, &PARAMETRI_CANALE2, &PARAMETRI_CANALE3};
  channelEvents(PARAMETRI_CANALE1);
  // The picked point, put back after the three rows.
  const QString point[] = {CODICE_RX, LINK_OUT_RX, NOME_UTILIZZATORE_SCELTO, LINK_IDENTIFICATIVO_RX,
                           TIPO_UTILIZZATORE};
  for (int k = 0; k < 3; ++k) {
    if (k > 0) {
      main().LEGGI_RIGA_ID(values::Val(UTILIZZATORE_SCELTO) + k);
      CODICE_RX = PUNTO_CODICE;
      LINK_OUT_RX = PUNTO_NUMERO_FILO;
      NOME_UTILIZZATORE_SCELTO = PUNTO_NICK;
      LINK_IDENTIFICATIVO_RX = CODICE_RX + "/" + LINK_OUT_RX;
      TIPO_UTILIZZATORE = PUNTO_TIPOLOGIA;
    }
    LINK_MODO_COL = channelModeCol(*channels[k]);
    copyChannelValues(*channels[k]);
    SALVA_LINK();
    if (k == 0 && SALVATAGGIO_ANNULLATO == "SI") break;
  }
  CODICE_RX = point[0];
  LINK_OUT_RX = point[1];
  NOME_UTILIZZATORE_SCELTO = point[2];
  LINK_IDENTIFICATIVO_RX = point[3];
  TIPO_UTILIZZATORE = point[4];
}

void Form9::COMPONI_LINK_DIMMER() {
  LINK_MODO_COL = "00000000";
  setCharacter(LINK_MODO_COL, 7, bit(analogueLetter()));
  const std::array<QString, 11>* p = nullptr;
  if (LINK_OUT_RX == "1") p = &PARAMETRI_CANALE1;
  else if (LINK_OUT_RX == "2") p = &PARAMETRI_CANALE2;
  else if (LINK_OUT_RX == "3") p = &PARAMETRI_CANALE3;
  if (p != nullptr) {
    channelEvents(*p);
    setCharacter(LINK_MODO_COL, 2, bit(Mid((*p)[9], 2, 1) == "1"));
    setCharacter(LINK_MODO_COL, 8, bit(Mid((*p)[9], 8, 1) == "1"));
    copyChannelValues(*p);
  }
  SALVA_LINK();
}

void Form9::COMPONI_LINK_DIMMER_N() {
  LINK_MODO_COL = "00000000";
  copyChannelValues(PARAMETRI_CANALE1);
  if (values::Val(Text9[0]->text()) > 0) LINK_GIORNO = values::Val(Text9[1]->text()) > 0 ? "002" : "000";
  else LINK_GIORNO = "007";
  const QString& k = TIPO_COLLEGAMENTO;
  if (k == "STIMOLO_VARIATOREdelDIMMER_N") {
    LINK_GIORNO = "005";
    LINK_VACC = "0";
    LINK_VSPE = "0";
  } else if (k == "STIMOLO_VARIATOREdelDIMMER_DALI") {
    LINK_GIORNO = "005";
  } else if (k == "ANALOGICOxDIMMER_N") {
    LINK_GIORNO = "001";
    LINK_VACC = "0";
    LINK_VSPE = "0";
  } else if (k == "AZIONE_DALI") {
    LINK_GIORNO = "005";
    LINK_VACC = "0";
    LINK_VSPE = "0";
  }
  SALVA_LINK();
}
