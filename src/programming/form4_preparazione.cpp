// The run's preparation, before its first frame: the voice links rebuilt,
// the gateway copy of the project, the list of numbered points. On a large
// installation it walks tens of thousands of rows; between pieces of that
// work the window serves its events, so STOP and the other controls answer
// at once, and the phase caption and the progress bar tell which step it is
// at and how far.
#include <QString>

#include "kit/progress.h"
#include "kit/waits.h"
#include "programming/form4.h"
#include "shared/lingue.h"
#include "shell/mdiform1.h"

namespace {

// The longest stretch of work between two servings of the events: the
// window answers a click within it, as it does while frames go out.
constexpr int kRespiroMs = 20;

}  // namespace

void Form4::mostraPreparazione(int frase, int64_t fatti, int64_t totale) {
  // A new step is shown as it begins; within a step, at most every few
  // hundredths of a second, so that the showing costs the work nothing.
  if (frase == fraseMostrata_ && respiro_.isValid() && respiro_.elapsed() < kRespiroMs) return;
  fraseMostrata_ = frase;
  QString testo = LINGUE::frase(frase);
  Label1->setText(testo.replace("%1", QString::number(fatti)).replace("%2", QString::number(totale)));
  barraAl(fatti, totale);
  waits::servePending();
  respiro_.restart();
  // A STOP confirmed meanwhile ends the preparation here: what it was
  // rewriting is undone by its transaction, and nothing has gone out. The
  // gateway copy, once begun, is finished: its file is replaced only whole.
  if (BLOCCO_RICHIESTO == -1 && frase != programming::kFraseCopiaGateway) throw programming::StopRequested{};
}

void Form4::preparaCorsa() {
  fraseMostrata_ = 0;
  respiro_.invalidate();
  // The steps of the main window tell how far they are; the window shows it.
  const progress::Listener ascolta(
      [this](int frase, int64_t fatti, int64_t totale) { mostraPreparazione(frase, fatti, totale); });
  MDIForm1& main = Forms::get<MDIForm1>();
  {
    // The table made anew in one transaction: one write to the disk for
    // all its rows, not one for each, and a failure leaves it as it was.
    db::Transaction t(main.CN);
    main.CANCELLA_ASSOCIAZIONI_VOCALI();
    main.AGGIUNTE_ASSOCIAZIONI_VOCALI_NEW();
    t.commit();
  }
  avvisoGateway_ = aggiornaCopiaGateway();
}

void Form4::numeraPunti() {
  mostraPreparazione(programming::kFraseNumerazione, 0, 1);
  {
    const progress::Listener ascolta(
        [this](int frase, int64_t fatti, int64_t totale) { mostraPreparazione(frase, fatti, totale); });
    NUMERA_SCENARI();
  }
  // The phases show their own captions and bar.
  Label1->clear();
  twips::setWidth(Shape2, 0);
}
