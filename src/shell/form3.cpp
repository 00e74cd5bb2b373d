// The main page's load, activation and unload: its captions and the places
// of its boxes, the caption with the module count, the page position, and
// the hooks through which the receive path reaches the page.
#include "shell/form3.h"

#include <QCursor>
#include <sqlite3.h>

#include "buslink/bus_hooks.h"
#include "buslink/connection_status.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shared/variabili_bus.h"
#include "shared/variabili_liste.h"
#include "shared/variabili_pagina.h"
#include "shared/variabili_progetto.h"
#include "shell/funzioni_comuni.h"
#include "shell/mdiform1.h"

using namespace VARIABILI;

namespace {
constexpr int kControlloVocale = 2104;  // "Controllo vocale"
}  // namespace

void Form3::Form_Load() {
  PAGINA_PRINCIPALE_CHIUSA = "NO";
  QCursor::setPos(QCursor::pos() + QPoint(200, 0));
  setHeight(12000);
  setWidth(22900);
  setLeft(FINESTRA_LEFT);
  setTop(FINESTRA_TOP);
  IMPOSTA_TESTI();
  setHooks(true);
  MDIForm1& main = Forms::get<MDIForm1>();
  main.POWERLINE();
  aggiornaIntestazione();
  main.CARICA_ARRAY_ZONE();
  listatoAlCaricamento_ = scritture();
}

void Form3::IMPOSTA_TESTI() {
  Frame2->hide();
  Frame3->hide();
  twips::setTop(Frame2, 408);
  twips::setLeft(Frame2, 4464);
  twips::setTop(Frame3, 408);
  twips::setLeft(Frame3, 3288);
  twips::setTop(Frame5, 300);
  twips::setLeft(Frame5, 10);
  Frame5->hide();
  FUNZIONI_COMUNI::POSIZIONA_SFONDO(*this);
  for (auto [i, band] : Shape1) {
    twips::setLeft(band, 24);
    twips::setWidth(band, 22644);
  }
  Label1[0]->setText(MSG[23]);
  Label1[2]->setText(MSG[24]);
  Label1[3]->setText(MSG[25]);
  Label1[4]->setText(MSG[26]);
  Label1[5]->setText("Preferenze");
  Label1[6]->setText(MSG[28]);
  Label12->setText(MSG[30]);
  Label13->setText(MSG[31]);
  Label16->setText(MSG[505] + " TZ11 ");
  Label30->setText(MSG[505] + " TZ71 ");
  Label18->setText(MSG[506]);
  Label24->setText(MSG[507]);
  // The voice window's entry, by which the window is named in a message
  // about it, in the program's language.
  LabelA16->setText(LINGUE::frase(kControlloVocale));
  Label15->setText(MSG[508]);
  Label14->setText(MSG[509]);
  Label_F[0]->setText(MSG[510]);
  Label27->setText(MSG[32]);
  Label20->setText(MSG[33]);
  Label21->setText(MSG[34]);
  Command2[0]->setText(MSG[29]);
  colors::setBackColor(Label23, 0);
  colors::setBackColor(Text3, 0x00E0E0E0);
  connection_status::show(Label23);
}

void Form3::Form_Activate() {
  // The first activation follows the load, which has just listed the
  // project: on a large building a second listing would hold the page as
  // long again, for lists that are the same.
  const bool listato = !listatoAlCaricamento_.isEmpty() && listatoAlCaricamento_ == scritture();
  listatoAlCaricamento_.clear();
  if (listato)
    mostraIntestazione();
  else
    aggiornaIntestazione();
  connection_status::show(Label23);
  if (SCALA_ATTIVA == -1 && !scaled_) {
    scaled_ = true;
    FUNZIONI_COMUNI::RIDIMENSIONA_FORM(*this);
  }
}

void Form3::Form_Unload(int&) {
  PAGINA_PRINCIPALE_CHIUSA = "SI";
  scaled_ = false;
  for (Timer* t : {Timer1, Timer2, Timer3, Timer4}) t->setEnabled(false);
  setHooks(false);
}

void Form3::setHooks(bool on) {
  using namespace bus_hooks;
  if (!on) {
    Form3_Label33_Append = nullptr;
    Form3_Label32_Caption = nullptr;
    Form3_List1_AddItem = nullptr;
    Form3_Label2_Caption = nullptr;
    return;
  }
  // The echo appends each received character and keeps the last 200, so a
  // long burst costs the same for every character. Plain text: received
  // bytes are never read as markup.
  Form3_Label33_Append = [this](const QString& c) {
    constexpr int kEchoLength = 200;
    Label33->setTextFormat(Qt::PlainText);
    Label33->setText((Label33->text() + c).right(kEchoLength));
  };
  Form3_Label32_Caption = [this](const QString& s) { Label32->setText(s); };
  Form3_List1_AddItem = [this](const QString& s) { List1->addItem(s); };
  Form3_Label2_Caption = [this](const QString& s) { Label2->setText(s); };
}

void Form3::aggiornaIntestazione() {
  Forms::get<MDIForm1>().ELENCO_MODULI();
  mostraIntestazione();
}

void Form3::mostraIntestazione() {
  INTESTAZIONE_PROGETTO = "Progetto  =  " + NOME_PROGETTO + "             moduli    " + QString::number(NUM_MODULI);
  setCaption("WINDOW 3       " + INTESTAZIONE_PROGETTO);
}

QString Form3::scritture() {
  // The connection's own changes, the commits of every other connection to
  // the file (PRAGMA data_version), and the times the file was found
  // replaced.
  db::Connection& cn = Forms::get<MDIForm1>().CN;
  if (cn.handle() == nullptr) return QString();
  return QString::number(sqlite3_total_changes64(cn.handle())) + "/" + cn.Scalar("PRAGMA data_version") + "/" +
         QString::number(cn.fileChanges());
}

void Form3::rileggiProgetto() {
  MDIForm1& main = Forms::get<MDIForm1>();
  main.LEGGI_PREFERENZE();
  main.POWERLINE();
  aggiornaIntestazione();
  main.CARICA_ARRAY_ZONE();
  if (confrontoMostrato_ && Frame5->isVisible()) confrontaElenchi();
}

void Form3::Timer3_Timer() {
  FINESTRA_LEFT = float(Left());
  FINESTRA_TOP = float(Top());
  // The link is connected and closed in other windows (the service window,
  // the link's watchdog) while the page stays on the screen.
  connection_status::show(Label23);
}
