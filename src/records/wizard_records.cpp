// Wizard records of table wizz: the scenarios and light paths made by the
// scenario wizard. A deleted wizard keeps its row (stato "K"), so its
// number is never given again.

#include <QLineEdit>
#include <QListWidget>

#include "kit/controls.h"
#include "links/link_deletion.h"
#include "shared/variabili.h"
#include "shared/variabili_elenchi.h"
#include "shared/variabili_links.h"
#include "shared/variabili_liste.h"
#include "shared/variabili_records.h"
#include "shell/help.h"
#include "shell/mdiform1.h"
#include "system/values.h"
#include "wizards/scenari.h"

using namespace VARIABILI;

void MDIForm1::ELENCO_wizz() {
  QListWidget* list = Forms::get<SCENARI>().List1;
  list->clear();
  RS.Open("Select * From wizz", CN);
  if (RS.RecordCount() == 0) return;
  for (RS.MoveFirst(); !RS.isEOF(); RS.MoveNext()) {
    if (RS.text("stato") == "K" || RS.text("ris3") != TIPO_WIZARD) continue;
    events::addItem(list, RS.text("nome"), RS.integer("ID"));
  }
}

void MDIForm1::ADD_wizz() {
  RS.Open("Select * From wizz order by ID", CN);
  if (RS.RecordCount() == 0) {
    NUMERO_WIZARD = "1";
  } else {
    RS.MoveLast();
    NUMERO_WIZARD = QString::number(RS.integer("ID") + 1);
  }
  RS.AddNew();
  RS("ID") = NUMERO_WIZARD;
  RS("nome") = Forms::get<SCENARI>().Text3->text().trimmed();
  RS("stato") = QString();
  RS("allocato") = WIZARD_MODULO;
  RS("ris2") = WIZARD_INGRESSO;
  RS("ris3") = TIPO_WIZARD;
  RS.Update();
}

void MDIForm1::leggi_wizz(const QString& AA) {
  RS.Open("Select * From wizz WHERE ID =" + QString::number(values::roundHalfEven(values::Val(AA))), CN);
  if (RS.RecordCount() == 0) return;
  RS.MoveFirst();
  if (RS.text("stato") == "K") return;
  WIZARD_MODULO = RS.text("allocato");
  WIZARD_INGRESSO = RS.text("ris2");
}

void MDIForm1::MODIFICA_nick_per_wizz(const QString& N_CODICE, const QString& camp, const QString& NOME) {
  RS.Open("Select * From nick WHERE codice =" + db::sqlText(N_CODICE) + " Order by ID", CN);
  if (RS.RecordCount() == 0) return;
  const QString nomeWizard = Forms::get<SCENARI>().Text3->text().trimmed();
  int visitate = 0;
  for (RS.MoveFirst(); !RS.isEOF() && visitate < NUM_PUNTI_MODULO; RS.MoveNext(), ++visitate) {
    if (RS.text("campo") != camp) continue;
    RS("nick") = NOME;
    RS("nome_wizard") = nomeWizard;
    RS("num_wizard") = NUMERO_WIZARD;
    RS.Update();
  }
}

void MDIForm1::CANCELLA_WIZZ(const QString& SELEZIONATO) {
  // Links and points of no wizard carry an empty number: an empty number
  // names no wizard and must not reach them.
  if (SELEZIONATO.trimmed().isEmpty()) return;
  // Each receiving module is marked "Pg", so a programming of the changed
  // parts clears the deleted links from it.
  links::deleteAndMarkReceivers(*this, "num_wizard = ?1", {SELEZIONATO});
  const QString numero = db::sqlText(SELEZIONATO);
  RS.Open("Select * From nick WHERE  num_wizard = " + numero + " Order by ID", CN);
  if (RS.RecordCount() > 0) {
    for (RS.MoveFirst(); !RS.isEOF(); RS.MoveNext()) {
      RS("nick") = QString();
      RS("nome_wizard") = QString();
      RS("num_wizard") = QString();
      RS.Update();
    }
  }
  RS.Open("Select * From wizz WHERE  ID = " + numero + " Order by ID", CN);
  if (RS.RecordCount() == 0) return;
  RS.MoveFirst();
  RS("stato") = "K";
  RS.Update();

  help::timedNotice(QString(51, ' ') + "OK !", FINESTRA_LEFT + 3800, FINESTRA_TOP + 4000, 30, 2000);
}
