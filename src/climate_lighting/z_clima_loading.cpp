// Loading a function into the climate window: a stored one from its links
// (CARICA_PID), a new one with the default curves (CARICA_ANALOGICI); the two
// source pickers the loading selects through; erasing a function.
#include "buslink/funzioni_calcolo.h"
#include "climate_lighting/z_clima.h"
#include "kit/dialogs.h"
#include "link_editor/variabili_link_editor.h"
#include "projectdb/database.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shared/variabili_elenchi.h"
#include "shared/variabili_links.h"
#include "shared/variabili_records.h"
#include "shell/mdiform1.h"
#include "system/values.h"

using namespace VARIABILI;
using values::InStr;
using values::Mid;
using values::Val;
using values::ValInt;

namespace {

constexpr uint32_t kSenzaSpegnimento = 0x80C0FF;  // an output the curve never switches off

MDIForm1& principale() { return Forms::get<MDIForm1>(); }

// Entry of the unit list for the input letter of a measuring point.
int unitaDellIngresso(const QString& lettera) {
  // The comparison is case-sensitive, so "b" matches but "B" does not. An unlisted letter gives
  // entry 0, as does the "0" CARICA_PID passes when no measuring point was found.
  if (lettera == "J") return 2;
  if (lettera == "W") return 3;
  if (lettera == "X") return 4;
  if (lettera == "b") return 5;
  if (lettera == "U") return 7;
  return 0;
}

// The index of `modo` among the six curve modes, -1 for another code.
int indiceModo(const QString& modo) {
  // The position in this list is also the entry of Combo1, so the order must match that combo:
  // "08" gives 3.
  static const QStringList modi = {"01", "02", "04", "08", "16", "32"};
  return int(modi.indexOf(modo));
}

// A receiver whose module type is a dimmer: its output is driven over the
// whole range.
bool uscitaDimmer(const QString& identificativoRX) {
  // The type is read from characters 5 and 6, after the four-character address: "A1B216/3" gives
  // "16", a dimmer.
  static const QStringList tipi = {"16", "17", "05", "67"};
  return tipi.contains(Mid(identificativoRX, 5, 2));
}

// Whether a set-point entry names the stored source: the name before "!"
// (fixed values carry " ! Valore fisso " and the value) begins with it.
bool stessoImpostatore(const QString& voce, const QString& memorizzato) {
  int p = InStr(voce, "!");
  // Without a "!" the cut moves to 100, so up to 99 characters of the entry count as its name.
  // With "Sala ! Valore fisso 120", p is 6 and the name compared is "Sala ".
  if (p == 0) p = 100;
  const QString nome = values::Left(voce, p - 1);
  const QString w = memorizzato.trimmed();
  return values::Left(nome, int(w.size())).trimmed() == w;
}

}  // namespace

bool Z_CLIMA::isFixedValueSource(qlonglong nickId) {
  // An ID with no row in nick counts as not fixed. Otherwise the code must be FFFEFF and the
  // channel between 201 and 255, both ends included.
  db::Recordset rs;
  rs.Open("SELECT codice, numero_filo FROM nick WHERE ID = ?1", principale().CN, {QString::number(nickId)});
  if (rs.isEOF()) return false;
  const double canale = Val(rs.text("numero_filo"));
  return rs.text("codice") == "FFFEFF" && canale >= 201 && canale <= 255;
}

void Z_CLIMA::scegliSorgente(QComboBox* box, int index) {
  // Callers raise CARICAMENTO_COMBO to -1 first, so deselecting here leaves the picker's handler
  // idle. The deselection makes the next setCurrentIndex a real change even for the same entry,
  // since Qt signals nothing when the index stays equal. The flag is left at 0, so a caller that
  // needs silence again must raise it again.
  box->setCurrentIndex(-1);
  CARICAMENTO_COMBO = 0;
  box->setCurrentIndex(index);
}

// The unit entry chosen and its handler run once.
static void scegliUnita(Z_CLIMA& w, int indice) {
  // Setting the index a combo already has emits no signal, so in that case the handler is called
  // directly.
  if (w.Combo7->currentIndex() != indice) w.Combo7->setCurrentIndex(indice);
  else w.Combo7_Click();
}

// The order matters: the two sources come first, then the curve settings, then the output rows
// with their levels, then the activator lists, and the unit last.
void Z_CLIMA::CARICA_PID() {
  MDIForm1& main = principale();
  const int i = rigaPid();
  const QString n = ELENCO_PID(i, 2);
  const QString C = ELENCO_PID(i, 6);
  main.ELENCO_ANALOGICI_PER_PID();

  const int c = int(ValInt(n));
  // Channels 37 to 42 map to characters 9 to 14 of the stored text, so channel 37 reads character
  // 9. For other channels Check4 keeps its state.
  if (c >= 37 && c <= 42) Check4->setChecked(Mid(associato(1, 18), c - 28, 1) == "2");

  CARICAMENTO_COMBO = -1;
  QString lettera;
  // The measuring point must match its stored name exactly, while the set-point below is matched
  // by the beginning of its name, because its entry may carry a value after "!".
  const int misuratore = Combo_misuratori->findText(associato(1, 10), Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (misuratore >= 0) {
    scegliSorgente(Combo_misuratori, misuratore);
    lettera = associato(1, 2);
  } else {
    Combo_misuratori->setCurrentIndex(-1);
    LISTA_MISURATORI->clear();
    Label27[1]->clear();
  }

  // scegliSorgente may have cleared the flag, so it is raised again before the second picker is
  // touched.
  CARICAMENTO_COMBO = -1;
  int impostatore = -1;
  for (int j = 0; j < Combo_impostatori->count() && impostatore < 0; ++j)
    if (stessoImpostatore(Combo_impostatori->itemText(j), associato(2, 10))) impostatore = j;
  if (impostatore >= 0) {
    scegliSorgente(Combo_impostatori, impostatore);
  } else {
    Combo_impostatori->setCurrentIndex(-1);
    LISTA_IMPOSTATORI->clear();
    Text7->clear();
  }

  CARICAMENTO_COMBO = -1;
  const int modo = indiceModo(associato(1, 15));
  // An unknown mode code leaves Combo1 as it was, though MODO_CURVA still takes the stored code.
  if (modo >= 0) Combo1->setCurrentIndex(modo);
  // The stored value is four times the slider's: 128 puts Slider4 at 32.
  Slider4->setValue(int(values::roundHalfEven(Val(associato(1, 13)) / 4)));
  Slider2->setValue(int(values::roundHalfEven(Val(associato(1, 14)))));
  MODO_CURVA = associato(1, 15);
  colors::setBackColor(Frame19, 0xFFFFFF);
  CARICAMENTO_COMBO = 0;
  Slider4_Scroll();
  DISEGNA_SEGMENTI_CURVA();

  COLLEGAMENTI_PID.ReDim({12, 30});
  // The links are filed under the channel number plus 124, so channel 37 is read with the key
  // ending in "/161". CONTROLLI looks for the same sum in the module's frames.
  main.LEGGI_COLLEGAMENTI_PID(C + "/" + QString::number(Val(n) + 124));
  // For a function with stored links the curve controls are locked, as Combo2_Click does when an
  // output is added. Outcome "NUOVO" skips both the locking and the rows.
  if (ESITO_LETTURA_LINK != "NUOVO") {
    Slider4->setEnabled(false);
    Slider2->setEnabled(false);
    Combo1->setEnabled(false);
    Check2->setChecked(true);
    for (int r = 1; r <= righeMostrate(); ++r) {
      AGGIORNA_SCHEMA(r, COLLEGAMENTI_PID(r, 2) + "  " + COLLEGAMENTI_PID(r, 3));
      // Characters 4 and 5 are the event flags that Check1_Click writes as a pair; a value other
      // than "00" ticks the box.
      Check1[r]->setChecked(Mid(COLLEGAMENTI_PID(r, 7), 4, 2) != "00");
      if (uscitaDimmer(COLLEGAMENTI_PID(r, 3))) {
        colors::setBackColor(Label13[r], COLORE_ANALOGICO);
        Frame3->hide();
        Frame1->show();
        Label17[r]->hide();
        // Dimmer rows get OFF 9 and ON 251 in the table whatever was stored. This must come before
        // the levels are read below, which also keeps a dimmer out of the OFF 8 case.
        COLLEGAMENTI_PID.set("9", r, 6);
        COLLEGAMENTI_PID.set("251", r, 5);
      }
      RIGA_UTILIZZATORE = r;
      int off = int(ValInt(COLLEGAMENTI_PID(r, 6))), on = int(ValInt(COLLEGAMENTI_PID(r, 5)));
      int limite = int(ValInt(COLLEGAMENTI_PID(r, 21)));
      // OFF 8 lies just under the usual minimum of 9; Option1_Click stores it for an output that
      // is not to be switched off.
      if (off == 8) {
        colors::setBackColor(Label13[r], kSenzaSpegnimento);
        colors::setBackColor(Label17[r], kSenzaSpegnimento);
      }
      MOSTRA_VALORI(off, on, limite);
      DISEGNA_CURVA();
    }
    // Back to 0, so that the last row drawn does not stay selected.
    RIGA_UTILIZZATORE = 0;
  }

  for (int l = 0; l <= 1; ++l) LISTA_ATTIVATORI[l]->clear();
  COLLEGAMENTI_PID2.ReDim({12, 30});
  // List 0 is read with the key in FLAG_PID and list 1 with the fixed key 24. Cell (0, 0) of each
  // table holds its row count, and names are in column 2.
  main.LEGGI_COLLEGAMENTI_PID2(C + "/" + FLAG_PID);
  for (int r = 1; r <= ValInt(COLLEGAMENTI_PID2(0, 0)); ++r) LISTA_ATTIVATORI[0]->addItem(COLLEGAMENTI_PID2(r, 2));
  COLLEGAMENTI_PID3.ReDim({12, 30});
  main.LEGGI_COLLEGAMENTI_PID3(C + "/24");
  for (int r = 1; r <= ValInt(COLLEGAMENTI_PID3(0, 0)); ++r) LISTA_ATTIVATORI[1]->addItem(COLLEGAMENTI_PID3(r, 2));

  LISTA_UTILIZZATORI->clear();
  const int64_t uscite = ValInt(COLLEGAMENTI_PID(0, 0));
  for (int r = 1; r <= uscite; ++r) LISTA_UTILIZZATORI->addItem(COLLEGAMENTI_PID(r, 2));

  for (int k = 1; k <= kRigheUscite; ++k) {
    for (QWidget* w : std::initializer_list<QWidget*>{Line17[k], Line18[k], Line19[k], Label6[k], Label7[k]}) w->hide();
    Label13[k]->setFrameStyle(QFrame::NoFrame);
  }
  Frame19->show();
  Timer_focus->setEnabled(true);
  // The unit is chosen here as well because Combo_misuratori_Click sets it only when a set-point
  // is already selected, and the measuring point was loaded first.
  scegliUnita(*this, unitaDellIngresso(lettera.isEmpty() ? QStringLiteral("0") : lettera));

  // The diagram has eight rows; the outputs beyond stay in the lists and
  // in the table, so a save keeps them and the user can still remove them.
  if (uscite > kRigheUscite)
    dialogs::MsgBox(LINGUE::frase(1625).arg(QString::number(uscite), QString::number(kRigheUscite)), dialogs::vbOKOnly,
                    MSG[49]);
}

void Z_CLIMA::CARICA_ANALOGICI() {
  principale().ELENCO_ANALOGICI_PER_PID();
  // Fresh blank rows replace the previous function's data before the defaults go in. Rows 1 and 3
  // get the same 128 and 11 and differ in mode, "01" against "08"; MODO_CURVA must agree with row
  // 1.
  ASSOCIATI_A_UTILIZZATORE.assign(5, std::vector<QString>(19));
  setAssociato(1, 15, "01");
  setAssociato(1, 13, "128");
  setAssociato(1, 14, "11");
  MODO_CURVA = "01";
  setAssociato(3, 15, "08");
  setAssociato(3, 13, "128");
  setAssociato(3, 14, "11");
  for (TextArray<2>* t : {&COLLEGAMENTI_PID, &COLLEGAMENTI_PID2, &COLLEGAMENTI_PID3}) t->ReDim({12, 30});
  for (int l = 0; l <= 1; ++l) LISTA_ATTIVATORI[l]->clear();
  MOSTRA_STAGIONE();
  Slider4_Scroll();
}

void Z_CLIMA::Label8_DblClick() {
  if (Combo_PID->currentIndex() < 0) return;
  RISPOSTA_MSGBOX = (dialogs::MsgBox(QString(), dialogs::vbYesNo,
                                            "Vuoi cancellare tutti i parametri di questa funzione ?"));
  if (RISPOSTA_MSGBOX != dialogs::vbYes) return;
  // Nothing is erased here: the value must be set before Image7_Click is called, which carries on
  // from it.
  USCITA_DA_ELIMINARE = 1000;
  Image7_Click();
}

// ---- the two source pickers ----

void Z_CLIMA::Combo_impostatori_Click() {
  if (CARICAMENTO_COMBO == -1 || Combo_impostatori->currentIndex() < 0) return;
  const qlonglong id = events::itemData(Combo_impostatori, Combo_impostatori->currentIndex());
  // This read fills the PUNTO_ variables used below, so it has to come first.
  principale().LEGGI_RIGA_ID_DI_COMANDO(double(id));
  // The key is compared with received frames in CONTROLLI. It takes the channel unshifted, so 37
  // ends in "25", while the code shown in Text7 uses 161.
  CHIAVE_IMPOSTATORE = values::Left(PUNTO_CODICE, 4) + FUNZIONI_CALCOLO::DEC_A_HEX2(PUNTO_NUMERO_FILO);
  int64_t n = ValInt(PUNTO_NUMERO_FILO);
  if (n >= 35 && n <= 42) n += 124;
  Text7->show();
  Text7->setText(values::Left(PUNTO_CODICE, 4) + "/" + QString::number(n));
  Text7->setReadOnly(true);
  // A fixed source has a value instead of a code: Text7 becomes editable and holds it, and the
  // same value goes into the test field, which is locked.
  if (isFixedValueSource(id)) {
    Label40[1]->setText("Valore");
    Text7->setText(PUNTO_SPEC);
    Text7->setReadOnly(false);
    VALORI_TEST[0] = int(ValInt(PUNTO_SPEC));
    Text6[0]->setText(PUNTO_SPEC);
    Text6[0]->setReadOnly(true);
  } else {
    Label40[1]->setText("Codice");
    Text6[0]->setReadOnly(false);
  }
  // Image7 is offered once both sources are chosen; the other picker's handler makes the mirrored
  // check, so either may be chosen first.
  if (Combo_misuratori->currentIndex() < 0) {
    Image7->hide();
  } else {
    Frame19->show();
    Timer_focus->setEnabled(true);
    Image7->show();
  }
  LISTA_IMPOSTATORI->clear();
  LISTA_IMPOSTATORI->addItem(Combo_impostatori->currentText());
}

void Z_CLIMA::Combo_misuratori_Click() {
  if (CARICAMENTO_COMBO == -1 || Combo_misuratori->currentIndex() < 0) return;
  principale().LEGGI_RIGA_ID_DI_COMANDO(double(events::itemData(Combo_misuratori, Combo_misuratori->currentIndex())));
  int64_t n = ValInt(PUNTO_NUMERO_FILO);
  if (n >= 35 && n <= 42) n += 124;
  // Unlike the set-point key, this one uses the shifted number: channel 37 becomes 161 and ends in
  // "A1".
  CHIAVE_MISURATORE = values::Left(PUNTO_CODICE, 4) + FUNZIONI_CALCOLO::DEC_A_HEX2(QString::number(n));
  Label27[1]->setText(PUNTO_CODICE + "/" + QString::number(n));
  Label27[1]->show();
  if (Combo_impostatori->currentIndex() < 0) {
    Image7->hide();
  } else {
    // The unit follows the measuring point's input letter, not the set-point: "W" selects entry 3.
    scegliUnita(*this, unitaDellIngresso(PUNTO_ING));
    Frame19->show();
    Timer_focus->setEnabled(true);
    Image7->show();
  }
  LISTA_MISURATORI->clear();
  LISTA_MISURATORI->addItem(Combo_misuratori->currentText());
}
