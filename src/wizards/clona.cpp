// The zone cloning window: loading and activation, the sample and zone
// lists, the new-code boxes with their checks, the deletion of a zone's
// clones, the run and closing. Until "Esegui" copies the zone, the close
// box asks before it drops the sample, zone and codes chosen.
#include <cmath>

#include <QSignalBlocker>

#include "buslink/funzioni_calcolo.h"
#include "buslink/module_codes.h"
#include "kit/dialogs.h"
#include "kit/unsaved_edits.h"
#include "module_editor/variabili_moduli.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shared/variabili_elenchi.h"
#include "shared/variabili_liste.h"
#include "shared/variabili_pagina.h"
#include "shared/variabili_records.h"
#include "shell/funzioni_comuni.h"
#include "shell/help.h"
#include "shell/main_page_return.h"
#include "shell/mdiform1.h"
#include "shell/one_transaction.h"
#include "system/values.h"
#include "wizards/clona.h"
#include "wizards/display_scale.h"
#include "wizards/zone.h"

using namespace VARIABILI;
using values::Mid;

namespace {

MDIForm1& mainWindow() { return Forms::get<MDIForm1>(); }

constexpr uint32_t kAccepted = 0x0000FF00;  // green: the code is accepted
constexpr uint32_t kBoxBack = 0xFFFFFF;     // the window background of a box
const char* const kInvite = "INSERISCI CODICE";

double ky() { return wizards::heightScale() / 100; }
double kx() { return wizards::widthScale() / 100; }

int64_t zoneCount() { return values::ValInt(ELENCO_ZONE(0, 0)); }

}  // namespace

int CLONA::sampleCount() const {
  return campioneTroppoGrande ? 0 : int(std::min<int64_t>(kRighe, values::ValInt(ELENCO_MODULI_BASE(0, 0))));
}

// The strip's width as laid out, at the window's scale. Set while the window
// loads, before it has scaled itself, it is scaled with every control at the
// first activation (RIDIMENSIONA_FORM): scaled here too, it would end short
// of the sample list's drop arrow on a screen where the windows are drawn
// smaller.
void CLONA::setStrip(double width) {
  twips::setWidth(Frame4, std::floor(width * (FINESTRA_SCALATA ? kx() : 1.0)));
}

// "Esegui" lies inside the strip only when a zone is chosen and every code
// of the sample is accepted.
bool CLONA::runReachable() const { return zonaScelta && sampleCount() > 0 && CODICI_COMPLETI == -1; }

// ---------------------------------------------------------------- lifecycle

void CLONA::Form_Load() {
  FUNZIONI_COMUNI::POSIZIONA_SFONDO(*this);
  for (Frame* panel : {Frame1, Frame2}) {
    twips::setTop(panel, 900 * ky());
    panel->hide();
  }
  setStrip(6000);
  NOME_ZONA_CLONE.clear();

  mainWindow().TIPI_DI_BASE();
  riempimento = true;
  Combo_TIPI->clear();
  QStringList labels;
  for (int64_t i = 1; i <= values::ValInt(ELENCO_BASI(0, 0)); ++i) {
    const QString label = ELENCO_BASI(3, i);
    if (labels.contains(label)) continue;
    labels << label;
    Combo_TIPI->addItem(label);
  }
  Combo_TIPI->setCurrentIndex(-1);
  for (int r = 1; r <= kRighe; ++r) {
    Label6.Load(r);
    Label1.Load(r);
    Label3.Load(r);
    Text1.Load(r);
  }
  riempimento = false;
  // The zones are there before the first activation.
  ELENCA_ZONE_CLONATE();
  unsaved_edits::kept(this);
}

void CLONA::Form_Activate() {
  ELENCA_ZONE_CLONATE();
  if (FINESTRA_SCALATA || SCALA_ATTIVA != -1) return;
  FINESTRA_SCALATA = true;
  setWindowState(windowState() | Qt::WindowMaximized);
  FUNZIONI_COMUNI::RIDIMENSIONA_FORM(*this);
}

void CLONA::Form_Unload(int&) { main_page::comeBack(*this); }

// The way back asks, as the close box does, before it drops codes typed.
void CLONA::Image9_Click() {
  if (!unsaved_edits::mayClose(this)) return;
  RIEMPIMENTO_COMBO = 0;
  Unload();
}

// ---------------------------------------------------------------- lists

void CLONA::ELENCA_ZONE_CLONATE() {
  QString cloned = QString::fromUtf8("      Zone  già clonate");
  riempimento = true;
  Combo4->clear();
  events::addItem(Combo4, "Nessuna", 0);
  for (int64_t i = 1; i <= zoneCount(); ++i) {
    events::addItem(Combo4, ELENCO_ZONE(i, 1) + " " + ELENCO_ZONE(i, 2) + " " + ELENCO_ZONE(i, 4),
                    values::ValInt(ELENCO_ZONE(i, 0)));
    if (ELENCO_ZONE(i, 4) == "*") cloned += "\n" + ELENCO_ZONE(i, 1) + " " + ELENCO_ZONE(i, 2);
  }
  Combo4->setCurrentIndex(0);
  riempimento = false;
  Label10->setText(cloned);
  // The rebuilt list has no zone chosen.
  zonaScelta = false;
  NOME_ZONA_CLONE.clear();
  Frame2->hide();
  if (Frame1->isVisibleTo(this)) setStrip(12000);
}

void CLONA::Combo_TIPI_Click() {
  if (riempimento || Combo_TIPI->currentText().isEmpty()) return;
  // Another sample lists other rows and empties the code boxes: codes typed
  // for this one go only after the close box's question. "No" keeps them
  // with their sample, chosen again without being listed anew.
  if (codesTyped() && !unsaved_edits::leaveWithoutSaving()) {
    const QSignalBlocker quiet(Combo_TIPI);
    Combo_TIPI->setCurrentIndex(Combo_TIPI->findText(BASE_SCELTA));
    return;
  }
  NOME_ZONA_CLONE.clear();
  zonaScelta = false;
  for (int r = 1; r <= kRighe; ++r)
    for (QWidget* w : {static_cast<QWidget*>(Label6[r]), static_cast<QWidget*>(Label1[r]),
                       static_cast<QWidget*>(Label3[r]), static_cast<QWidget*>(Text1[r])})
      w->hide();
  // Codes accepted for another sample, or for this one before, are not the
  // codes of the rows listed now.
  resetCodeBoxes();
  riempimento = true;
  Combo4->setCurrentIndex(0);
  riempimento = false;
  Frame2->hide();
  BASE_SCELTA = Combo_TIPI->currentText();
  mainWindow().CERCA_BASI(BASE_SCELTA);
  campioneTroppoGrande = values::ValInt(ELENCO_MODULI_BASE(0, 0)) > kRighe;
  if (campioneTroppoGrande) {
    Frame1->hide();
    setStrip(6000);
    dialogs::MsgBox(LINGUE::frase(1651).arg(kRighe), dialogs::vbOKOnly, MSG[49]);
    return;
  }
  ELENCA_MODULI_CLONABILI();
  Frame1->show();
  Label10->show();
  CODICI_COMPLETI = 0;
  setStrip(12000);
}

void CLONA::ELENCA_MODULI_CLONABILI() {
  twips::setTop(Frame1, 900 * ky());
  twips::setTop(Frame2, 900 * ky());
  for (int k = 1; k <= sampleCount(); ++k) {
    const double top = (500 + 250 * k) * ky();
    const std::pair<QWidget*, double> row[] = {{Label6[k], 400}, {Label1[k], 1472}, {Label3[k], 7848}, {Text1[k], 600}};
    for (const auto& [w, left] : row) {
      twips::setTop(w, top);
      twips::setLeft(w, left * kx());
      w->show();
    }
    const QString code = ELENCO_MODULI_BASE(1, k);
    Label6[k]->setText(QString::fromUtf8("n° ") + QString::number(k));
    Label1[k]->setText(code + "  " + ELENCO_MODULI_BASE(2, k));
    Label3[k]->setText("TZ-" + Mid(code, 5, 2));
  }
}

void CLONA::Combo4_Click() {
  if (riempimento) return;
  const int r = Combo4->currentIndex();
  if (r < 0) return;
  if (r == 0) {
    NOME_ZONA_CLONE.clear();
    zonaScelta = false;
    Frame2->hide();
    VERIFICA_CODICI();
    return;
  }
  if (ELENCO_ZONE(r, 4) == "*") {
    const QString question = "Zona clonata già esistente" + QString(26, ' ') + "\r\n" + "La vuoi eliminare ?" +
                             QString(32, ' ');
    const QString title = QString(22, ' ') + "A T T E N Z I O N E" + QString(24, ' ');
    if (dialogs::MsgBox(question, dialogs::vbYesNo, title) == dialogs::vbYes &&
        dialogs::MsgBox("Confermi eliminazione ?", dialogs::vbOKCancel, "") == dialogs::vbOK) {
      deleteClonesOf(r);
      return;
    }
  }
  takeZone(r);
}

void CLONA::takeZone(int r) {
  ID_ZONA_CLONE = ELENCO_ZONE(r, 0);
  NOME_ZONA_CLONE = ELENCO_ZONE(r, 1) + " " + ELENCO_ZONE(r, 2);
  zonaScelta = true;
  Frame2->show();
  VERIFICA_CODICI();
}

void CLONA::Command1_Click() {
  ZONE_LEFT = twips::left(Frame2) - 1500;
  ZONE_TOP = twips::top(Frame2) + Top() + 800;
  Frame2->hide();
  Forms::get<Zone>().Show(vbModal);
  // The zone list again, with the zones the editor added.
  ELENCA_ZONE_CLONATE();
}

// ---------------------------------------------------------------- the code boxes

void CLONA::resetCodeBoxes() {
  riempimento = true;
  for (int r = 1; r <= kRighe; ++r) {
    Text1[r]->setText(kInvite);
    colors::setBackColor(Text1[r], kBoxBack);
  }
  riempimento = false;
  CODICI_COMPLETI = 0;
}

bool CLONA::codesTyped() const {
  for (int r = 1; r <= sampleCount(); ++r) {
    const QString code = Text1[r]->text();
    if (!code.isEmpty() && code != kInvite) return true;
  }
  return false;
}

void CLONA::Text1_Click(int Index) {
  if (Index >= 1 && Text1[Index]->text() == kInvite) Text1[Index]->clear();
}

void CLONA::Text1_GotFocus(int Index) { Text1_Click(Index); }

void CLONA::Text1_KeyPress(int Index, int& KeyAscii) {
  FUNZIONI_COMUNI::FILTRO_HEX_CANC(KeyAscii);
  // A complete code takes no more characters; Backspace corrects it.
  if (Index < 1 || KeyAscii == 8) return;
  const QString typed = Text1[Index]->text();
  if (typed.size() >= module_codes::completeLength(typed)) KeyAscii = 0;
}

// An accepted code that is edited is no longer accepted.
void CLONA::withdraw(int row) {
  colors::setBackColor(Text1[row], kBoxBack);
  ELENCO_MODULI_BASE.set(QString(), 10, row);
  VERIFICA_CODICI();
}

void CLONA::Text1_Change(int Index) {
  if (riempimento || Index < 1) return;
  QLineEdit* box = Text1[Index];
  if (colors::backColor(box) == kAccepted) withdraw(Index);
  const QString typed = box->text();
  if (typed.size() != module_codes::completeLength(typed)) return;
  const QString code = Mid(typed, 1, 6);
  CODICE_MODULO = code;
  TIPO_MODULO_SCELTO = Mid(typed, 5, 2);
  if (codeRefused(Index, typed)) {
    box->clear();
    return;
  }
  ELENCO_MODULI_BASE.set(code, 10, Index);
  colors::setBackColor(box, kAccepted);
  if (Index < sampleCount() && Text1[Index + 1]->isVisible()) Text1[Index + 1]->setFocus();
  VERIFICA_CODICI();
}

// Shows why a complete code of row `row` cannot be taken, if it cannot.
bool CLONA::codeRefused(int row, const QString& typed) {
  using module_codes::AddressRange;
  const AddressRange range = module_codes::addressRange(typed);
  if (range == AddressRange::Reserved) {
    dialogs::MsgBox(MSG[538], dialogs::vbOKOnly, MSG[49]);
    return true;
  }
  if (TIPO_MODULO_SCELTO != Mid(Label3[row]->text(), 4, 2)) {
    dialogs::MsgBox(MSG[40], dialogs::vbOKOnly, "");
    return true;
  }
  if (range == AddressRange::Checked && MODO_SERVICE != "SI" &&
      FUNZIONI_CALCOLO::CODICE_CONTROLLO_MODULO(CODICE_MODULO) != Mid(typed, 7, 2)) {
    dialogs::MsgBox(MSG[50], dialogs::vbOKOnly, MSG[49]);
    return true;
  }
  QString address = CODICE_MODULO;
  mainWindow().VERIFICA_SE_ATTIVO(address);
  bool used = STATO_MODULO == "MODULO_ESISTENTE";
  // Two clones of one copy cannot share an address either.
  for (int r = 1; r <= sampleCount() && !used; ++r)
    used = r != row && Mid(ELENCO_MODULI_BASE(10, r), 1, 4) == Mid(typed, 1, 4);
  if (used) {
    dialogs::MsgBox(MSG[41], dialogs::vbOKOnly, MSG[49]);
    return true;
  }
  return false;
}

void CLONA::VERIFICA_CODICI() {
  CODICI_COMPLETI = -1;
  for (int r = 1; r <= sampleCount(); ++r)
    if (colors::backColor(Text1[r]) != kAccepted || ELENCO_MODULI_BASE(10, r).isEmpty()) CODICI_COMPLETI = 0;
  if (sampleCount() == 0) CODICI_COMPLETI = 0;
  setStrip(runReachable() ? 18000 : 12000);
}

// ---------------------------------------------------------------- the run

void CLONA::Command2_Click() {
  if (!runReachable()) return;
  Command2->setText("ATTENDI");
  Command2->repaint();
  const QString zone = ID_ZONA_CLONE;
  const bool copied =
      shell::inOneTransaction(LINGUE::frase(1808), [this, &zone](MDIForm1& main) {
        COPIA_MODULI_ZONA();
        COPIA_LINK_ZONA();
        main.Segna_zona(values::ValInt(zone), "SI");
      });
  if (copied) {
    resetCodeBoxes();
    NOME_ZONA_CLONE.clear();
    zonaScelta = false;
    setStrip(12000);
    Frame2->hide();
    help::timedNotice(QString(29, ' ') + "OK !", twips::left(Frame2), twips::top(Frame2), 30, 400);
    mainWindow().CARICA_ARRAY_ZONE();
    ELENCA_ZONE_CLONATE();
    unsaved_edits::kept(this);
  }
  Command2->setText("Esegui");
}

// ---------------------------------------------------------------- deleting clones

void CLONA::deleteClonesOf(int r) {
  const QString zone = ELENCO_ZONE(r, 0);
  const int64_t id = events::itemData(Combo4, r);
  shell::inOneTransaction(LINGUE::frase(1809), [this, &zone, id](MDIForm1& main) {
    main.CERCA_CLONI(zone);
    CANCELLA_CLONE();
    main.Segna_zona(id, "NO");
  });
  mainWindow().CARICA_ARRAY_ZONE();
  ELENCA_ZONE_CLONATE();
  Frame2->hide();
}

void CLONA::CANCELLA_CLONE() {
  MDIForm1& main = mainWindow();
  for (int64_t i = 1; !ELENCO_CLONI(i).isEmpty(); ++i) {
    const QString code = ELENCO_CLONI(i);
    CODICE_MODULO = code;
    main.CANCELLA_MODULO();
    main.ELIMINA_COLLEGAMENTI_DEL_MODULO(code);
  }
}
