// Words are separated by blanks only and compared exactly; a phrase word of
// three or more letters also matches a vocabulary word that lacks its last
// letter, one of four or more also one that lacks its last two (plurals and
// endings of the same word).

#include "voice/gestione_db.h"


#include "kit/form.h"
#include "shared/variabili.h"
#include "shared/variabili_voce.h"
#include "shell/help.h"
#include "system/start_state.h"
#include "voice/vocale.h"

using namespace VARIABILI;

namespace GESTIONE_DB {
namespace {

QString FRASE_RESTANTE;
QString PAROLA_ESTRATTA;
int POSIZIONE_SPAZIO = 0;
int PAROLA_TROVATA = 0;
const bool kWordsAtStart = start_state::add([] {
  FRASE_RESTANTE.clear();
  PAROLA_ESTRATTA.clear();
  POSIZIONE_SPAZIO = 0;
  PAROLA_TROVATA = 0;
});

// The next word: the characters up to the first blank of the trimmed rest.
void ESTRAI_PAROLA() {
  FRASE_RESTANTE = FRASE_RESTANTE.trimmed() + ' ';
  POSIZIONE_SPAZIO = int(FRASE_RESTANTE.indexOf(' ')) + 1;
  PAROLA_ESTRATTA = FRASE_RESTANTE.left(POSIZIONE_SPAZIO - 1);
}

bool corrisponde(const QString& voce, const QString& parola) {
  if (voce.isEmpty()) return false;
  const qsizetype l = parola.size();
  if (voce == parola) return true;
  if (l >= 3 && voce == parola.left(l - 1)) return true;
  return l >= 4 && voce == parola.left(l - 2);
}

// Every loaded entry counts, the first (entry 0) like the others: it holds
// the first word of the base vocabulary.
void CERCA_VOCABOLO() {
  PAROLA_TROVATA = 0;
  for (int64_t r = 0; r <= NUM_VOCABOLI && r < int64_t(TABELLA_VOCABOLI.size()); ++r) {
    if (corrisponde(TABELLA_VOCABOLI[size_t(r)][0], PAROLA_ESTRATTA)) {
      PAROLA_TROVATA = -1;
      break;
    }
  }
  FRASE_RESTANTE = FRASE_RESTANTE.mid(POSIZIONE_SPAZIO).trimmed();
}

// The notice for an unknown word, with the offer to add it; the notice
// window adds it itself (and reloads the vocabulary) when asked to.
void avvisaParolaSconosciuta() {
  HELP_LEFT = FINESTRA_LEFT + 5000;
  HELP_TOP = FINESTRA_TOP + 2000;
  HELP_MESSAGGIO = MSG[295] + PAROLA_ESTRATTA + "   >" + "\r\n" + MSG[296];
  HELP_MODALITA = "ADD_VOCABOLI";
  HELP_PAROLA = PAROLA_ESTRATTA;
  HELP& avviso = help::loadAfresh();
  avviso.Label2->setText("Gestione comandi vocali      AVVISO  !  ");
  avviso.Label2->setVisible(true);
  QFont grassetto = avviso.Label1->font();
  grassetto.setBold(true);
  avviso.Label1->setFont(grassetto);
  avviso.Command1->setVisible(true);
  avviso.Command1->setText("Non inserire");
  avviso.Command2->setVisible(true);
  avviso.Command2->setText("Aggiungi  vocabolo");
  avviso.Show(Form::vbModal);
}

}  // namespace

void CONTROLLA_VOCABOLI() {
  FRASE_RESTANTE = Forms::get<VOCALE>().Text1->text().toLower();
  while (!FRASE_RESTANTE.isEmpty()) {
    ESTRAI_PAROLA();
    CERCA_VOCABOLO();
    if (PAROLA_TROVATA != -1) avvisaParolaSconosciuta();
  }
}

}  // namespace GESTIONE_DB
