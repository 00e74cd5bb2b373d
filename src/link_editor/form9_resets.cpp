// The link editor's resets (panels, link state, conditions), the mark of an
// unconfirmed edit with its blinking confirm button, the flash preview, the
// exclusion filter, the switch-on value row, the re-selection of a stored
// source, and the layout of the mode and sub-option buttons.
#include "kit/unsaved_edits.h"
#include "link_editor/form9.h"
#include "link_editor/variabili_link_editor.h"
#include "shared/variabili.h"
#include "shared/variabili_links.h"
#include "shell/mdiform1.h"
#include "system/values.h"

using namespace VARIABILI;
using values::roundHalfEven;

namespace {

constexpr uint32_t kBlack = 0;
constexpr uint32_t kRed = 0x0000FF;
// A header moved here is outside the mode panel, so it does not show.
constexpr double kOutOfSight = 9000;
// Gateway channels are listed in Combo2 with their row ID plus this.
constexpr int64_t kChannelOffset = 1000000;

void deselect(QRadioButton* b) {
  b->setAutoExclusive(false);
  b->setChecked(false);
  b->setAutoExclusive(true);
}

// The display scale in percent; a window shown before the screen was
// calibrated counts as 100 %.
double scale() { return SCALA_LARGHEZZA > 0 ? SCALA_LARGHEZZA / 100 : 1.0; }

}  // namespace

// ---------------------------------------------------------------- resets

void Form9::timesRechargeable() {
  for (QLabel* l : {Label13, Label15, Label16}) {
    colors::setForeColor(l, kRed);
    l->setText("T Ricaricabile");
  }
}

void Form9::neutralSummaries() {
  const std::pair<QLabel*, const char*> summaries[] = {{Label1A, "Nessun lampeggio"},
                                                       {Label1B, "Nessuna condizione per eseguire il comando"},
                                                       {Label1C, "Evento non generato"}};
  for (const auto& [label, text] : summaries) {
    colors::setForeColor(label, kBlack);
    label->setText(text);
  }
}

void Form9::AZZERA_CONDIZIONI() {
  CONDIZIONI_SOLO_SE_ATTIVE = 0;
  LINK_SOLO_SE = QString(24, '0');
}

void Form9::AZZERA_STATO_LINK() {
  COLLEGAMENTO_MODIFICATO = "NO";
  FAMIGLIA_UTILIZZATORE = 0;
  TIPO_COLLEGAMENTO.clear();
  LINK_NOTEE_SCELTA.clear();
  LINK_NOTEE.clear();
  CODICE_FUNZIONE_MODBUS = "00000000";
  timesRechargeable();
  AZZERA_PANNELLI();
  NUMERO_SOTTO_OPZIONE.clear();
}

// Hides every mode and parameter panel; leaves Frame4, Frame2, Frame_TIMER
// and the rows 12, 11 and 5 as they are, and the link record alone.
void Form9::AZZERA_PANNELLI() {
  for (Frame* f : {Frame6, Frame8, Frame9, Frame15, Frame17, Frame16, Frame19, Frame20, Frame22, Frame_eventi,
                   Frame_condizioni, Frame_lampeggio, Frame_gestur})
    f->hide();
  Image7->setPixmap(Image100->pixmap());
  Timer1->setEnabled(false);
  Label9->setText(QString());
  twips::setTop(Label27[0], kOutOfSight);
  twips::setTop(Label27[1], kOutOfSight);
  for (auto [i, mode] : Option1) {
    mode->hide();
    deselect(mode);
    colors::setForeColor(mode, kBlack);
  }
  Shape16->hide();
  Shape18->hide();
  neutralSummaries();
  Text9[0]->hide();
  Text9[1]->hide();
}

// An edit not confirmed yet: the confirm button blinks until a reset, and
// the close box asks before it throws the edit away while it is on screen
// (a reset, a confirm or the other way out drop the question).
void Form9::SEGNA_MODIFICATO() {
  COLLEGAMENTO_MODIFICATO = "SI";
  Timer1->setEnabled(true);
  unsaved_edits::keptBy(this, [] { return COLLEGAMENTO_MODIFICATO == "SI"; });
}

void Form9::Timer1_Timer() {
  if (LAMPEGGIO_EVIDENZIATO == -1) {
    Image7->setPixmap(Image100->pixmap());
    LAMPEGGIO_EVIDENZIATO = 0;
  } else {
    Image7->setPixmap(Image4->pixmap());
    LAMPEGGIO_EVIDENZIATO = -1;
  }
}

// The preview lamp plays the flash pattern one step per tick, whether or
// not the flash panel shows.
void Form9::Timer100_Timer() {
  if (PASSO_LAMPEGGIO > NUMERO_LAMPADE - 1) PASSO_LAMPEGGIO = 0;
  const bool lit = Image6[PASSO_LAMPEGGIO]->pixmap().toImage() == ImageALTO->pixmap().toImage();
  Image1->setVisible(lit);
  ++PASSO_LAMPEGGIO;
  twips::setLeft(Shape2, (PASSO_LAMPEGGIO - 1) * 300 + 96);
}

// ---------------------------------------------------------------- small handlers

void Form9::Text80_Change() {
  LISTA_COMANDATI->clear();
  if (FILTRI_COLLEGATI == -1) Text160->setText(Text80->text());
  refillCommandPoints();
}

void Form9::Text9_Change(int Index) {
  if (Index == 0) {
    if (values::Val(Text9[0]->text()) > 0) {
      colors::setForeColor(Label33, kRed);
      Label34->show();
      Command4->show();
    } else {
      colors::setForeColor(Label33, kBlack);
      Label34->hide();
      Command4->hide();
      Text9[1]->hide();
      Text9[1]->setText("0");
      setTag(Command1, QString());
    }
  } else if (Index == 1) {
    // A provisional value replaces the times.
    const bool provisional = values::Val(Text9[1]->text()) > 0;
    colors::setForeColor(Label34, provisional ? kRed : kBlack);
    Frame_TIMER->setVisible(!provisional);
    if (values::Val(Text9[0]->text()) == 0) Text9[1]->setText("0");
  }
}

// Selects the stored analogue source or gateway channel again.
void Form9::RIPRISTINA_SORGENTE() {
  if (LINK_NOTEE_SCELTA.isEmpty()) return;
  const int64_t n = values::ValInt(LINK_NOTEE_SCELTA);
  for (int r = 0; r < Combo2->count(); ++r) {
    const qlonglong data = events::itemData(Combo2, r);
    if (data == n || data == n + kChannelOffset) {
      Combo2->setCurrentIndex(r);
      return;
    }
  }
}

// ---------------------------------------------------------------- option panel layout

// Shows the mode buttons that have a caption and stacks them in two groups:
// the fixed-level options (empty Tag) under Label27(0), the options whose
// level the user sets (Tag "1") under Label27(1). The more options, the
// higher the list starts.
void Form9::DISPONI_OPZIONI() {
  const double s = scale();
  const int64_t pitch = roundHalfEven(300 * s);
  int n = 0;
  for (auto [i, mode] : Option1)
    if (!mode->text().isEmpty()) {
      mode->show();
      ++n;
    }
  if (n == 0) {
    Label27[0]->show();
    Label27[0]->setText("Non ci sono opzioni possibili con questo comando" + QString(8, ' '));
    twips::setTop(Label27[0], 2000);
    return;
  }
  Label27[0]->setText(MSG[456]);
  Label27[0]->hide();

  int64_t y = roundHalfEven(1000 * s - 100 * n * s);
  twips::setTop(Shape16, 200 * s + double(y));
  twips::setTop(Label27[0], double(y) - 50 * s);
  int fixed = 0;
  for (auto [i, mode] : Option1)
    if (!mode->isHidden() && Tag(mode).isEmpty()) {
      y += pitch;
      twips::setTop(mode, double(y));
      ++fixed;
    }
  twips::setHeight(Shape16, 160 * s + double(fixed * pitch));
  Shape16->show();

  const int64_t h = roundHalfEven(double(pitch + 200) * s + double(y));
  twips::setTop(Shape18, double(pitch - 20) * s + double(h));
  y = roundHalfEven(50 * s + double(h));
  int user = 0;
  for (auto [i, mode] : Option1)
    if (!mode->isHidden() && Tag(mode) == "1") {
      // The pitch is scaled again here: at 100 % both groups are 300 apart.
      y = roundHalfEven(double(pitch) * s + double(y));
      twips::setTop(mode, double(y));
      ++user;
    }
  twips::setHeight(Shape18, double(pitch) * s * user + 130);
  if (user > 0) {
    twips::setTop(Label27[1], double(h));
    Shape18->show();
    Label27[0]->show();
  }
}

// Stacks the visible sub-option buttons without a Tag, in index order.
void Form9::DISPONI_SOTTO_OPZIONI() {
  const double s = scale();
  const int64_t pitch = roundHalfEven(300 * s);
  int64_t y = roundHalfEven(2000 * s);
  for (auto [i, sub] : Option3)
    if (!sub->isHidden() && Tag(sub).isEmpty()) {
      y += pitch;
      twips::setTop(sub, double(y));
    }
}
