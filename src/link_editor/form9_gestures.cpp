// Gesture links (a touch keypad is one command point; the gesture chosen
// among 44 options is the event of the link) and the store of an infrared
// link, which only inhibits, releases or sets the emitter's commands.
#include "link_editor/form9.h"
#include "link_editor/variabili_link_editor.h"
#include "shared/variabili.h"
#include "shared/variabili_links.h"
#include "shared/variabili_records.h"
#include "shell/mdiform1.h"

using namespace VARIABILI;

namespace {

// Swipes (options 0..11) and swipe-and-hold (12..23): their events.
constexpr int kSwipe[12] = {112, 107, 111, 108, 105, 110, 106, 109, 113, 116, 114, 115};
constexpr int kSwipeHeld[12] = {128, 123, 127, 124, 121, 126, 122, 125, 129, 131, 130, 132};
// Each of the four buttons has five options from 24 + 5 (k - 1): press,
// held, second, third and fourth tap.
constexpr int kFirstButtonOption = 24;
const char* const kButtonCaptions[5] = {"Pulsante", "Tenuto", "2° colpo", "3° colpo", "4° colpo"};
constexpr int kButtonEventBase[5] = {1, 9, 57, 65, 73};
const char* const kButtonLetter[5] = {"g", "h", "d", "d", "d"};

int heldOption(int button) { return kFirstButtonOption + 5 * button + 1; }

}  // namespace

void Form9::MOSTRA_GESTURE() {
  for (auto [i, option] : Option2) {
    option->setAutoExclusive(false);
    option->setChecked(false);
    option->setAutoExclusive(true);
    if (i < 12) option->setText("Strisciato");
    else if (i < kFirstButtonOption) option->setText("Tenuto");
    else option->setText(QString::fromUtf8(kButtonCaptions[(i - kFirstButtonOption) % 5]));
    option->show();
  }
  Frame4->hide();
  // A button's "held" gesture exists only where its input is set up to
  // tell a held press.
  for (int k = 0; k < 4; ++k) {
    QString module = CODICE_TX;
    Forms::get<MDIForm1>().LEGGI_TIPO_ING(module, QString::number(k + 1));
    Option2[heldOption(k)]->setVisible(NICK_TROVATO == "h");
  }
}

void Form9::Option2_Click(int Index) {
  if (Index < 12) {
    LINK_IN_TX = QString::number(kSwipe[Index]);
    LETTERA_INGRESSO_TX = "e";
  } else if (Index < kFirstButtonOption) {
    LINK_IN_TX = QString::number(kSwipeHeld[Index - 12]);
    LETTERA_INGRESSO_TX = "f";
  } else {
    const int button = (Index - kFirstButtonOption) / 5, kind = (Index - kFirstButtonOption) % 5;
    LINK_IN_TX = QString::number(kButtonEventBase[kind] + button);
    LETTERA_INGRESSO_TX = kButtonLetter[kind];
    // With a held gesture on the same button, the press is a short press.
    if (kind == 0 && !Option2[heldOption(button)]->isHidden()) LETTERA_INGRESSO_TX = "e";
  }
  LINK_SELEZIONE = QString::number(Index);
  OPZIONE_GESTURE_SCELTA = LINK_SELEZIONE;
  LINK_IDENTIFICATIVO_TX = CODICE_TX + "/" + LINK_IN_TX;
  VERIFICA_COMPATIBILITA();
}

void Form9::SALVA_LINK_IR() {
  LINK_MODO = "00000000" + NUMERO_MODO;
  LINK_TEMPO_ON1.clear();
  // Thresholds mean nothing to an emitter: always the full range.
  LINK_ON = "251";
  LINK_OFF = "9";
  LINK_IDENTIFICATIVO_TX = CODICE_TX + "/" + LINK_IN_TX;
  LINK_OPZIONE = LETTERA_INGRESSO_TX;
  SALVA_LINK();
  // The conditions went with this link; the next one starts without.
  AZZERA_CONDIZIONI();
  RICARICO_OGGETTI();
  List1->clear();
  List1->hide();
  Combo_UTILIZZATORI->show();
}
