// The learner window's layout at load, its initial state, the prompts for a
// new brand or model, and the prompt line's next instruction.
#include "infrared/form_sniffa.h"
#include "shared/variabili.h"
#include "shell/funzioni_comuni.h"
#include "shell/help.h"

using namespace VARIABILI;

void Form_sniffa::IMPOSTA_FINESTRA() {
  twips::move(Frame1, 3434, 7440, twips::width(Frame1), twips::height(Frame1));
  twips::move(Frame2, 0, 0, 50000, twips::height(Frame2));
  twips::move(Frame3, twips::left(Frame3), 0, 50000, twips::height(Frame3));
  twips::move(Frame4, 3120, 2000, 20000, twips::height(Frame4));
  twips::move(Frame5, 3096, 300, 19476, 6444);
  colors::setBackColor(Frame5, kSfondoPannelli);
  colors::setBackColor(Frame1, kSfondoPannelli);
  MSFlexGrid1->hide();
  FUNZIONI_COMUNI::POSIZIONA_SFONDO(*this);
  // Wider than the page's strip: the choices lie in it.
  twips::setWidth(Shape_sinistra, 3124);
}

void Form_sniffa::STATO_INIZIALE() {
  for (QWidget* w : std::initializer_list<QWidget*>{Command1, Combo_TIPO, Label10, Frame1, Frame5, Command2, Command3,
                                                    Command6, Label24, Label25, Label26, MSFlexGrid1,
                                                    Text1_NOME_FUNZIONE})
    w->hide();
  Label23->setText(QString());
}

void Form_sniffa::CHIEDI_MARCA() { chiediNome(MSG[298], Combo_MARCA); }

void Form_sniffa::CHIEDI_MODELLO() { chiediNome(MSG[299], Combo_MODELLO); }

// The name typed in the HELP window, as typed, becomes the box's last row
// and its text; the choice of the box does not run again for it.
void Form_sniffa::chiediNome(const QString& messaggio, QComboBox* box) {
  HELP_LEFT = static_cast<float>(Left() + 5500);
  HELP_TOP = static_cast<float>(Top() + 1500);
  HELP_MESSAGGIO = QStringLiteral("\r\n\r\n") + messaggio;
  HELP& help = help::loadAfresh();
  twips::setFontSize(help.Label1, 10);
  QFont f = help.Label1->font();
  f.setBold(true);
  help.Label1->setFont(f);
  twips::setLeft(help.Command2, 3800);
  twips::setTop(help.Command2, 2492);
  help.Command2->setText(QStringLiteral("OK"));
  help.Command2->show();
  help.Image_CHIUDI->hide();
  twips::setTop(help.Text1, 1200);
  help.Show(vbModal);
  if (HELP_TESTO.isEmpty()) return;
  CARICAMENTO_IN_CORSO = -1;
  events::addItem(box, HELP_TESTO);
  box->setCurrentIndex(box->count() - 1);
  CARICAMENTO_IN_CORSO = 0;
}

void Form_sniffa::INVITO_TIPO() {
  Combo_TIPO->show();
  Label10->show();
  Label15->setText(QStringLiteral("Seleziona il tipo di comando che vuoi registrare "));
}

// The command bar holds the name box too: the installer names the command
// before START.
void Form_sniffa::INVITO_VALORE() {
  Frame1->show();
  Text1_NOME_FUNZIONE->show();
  Label15->setText(QStringLiteral("Seleziona il valore e registra "));
}
