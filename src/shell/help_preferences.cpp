// The preferences editor: the notice dialog HELP in the mode
// "MODALITA_PREFERENZE". Four rows of ELENCO_PREFERENZE, each a text and a
// yes/no switch; every edit goes to ELENCO_PREFERENZE at once, the save
// picture writes the project's table.

#include <QPainter>

#include "platform/dialogs.h"
#include "platform/values.h"
#include "shared/variabili.h"
#include "shared/variabili_preferenze.h"
#include "shell/help.h"
#include "shell/mdiform1.h"

using namespace VARIABILI;

namespace {

// Row i's band starts at the top of its switch area.
constexpr double kRigaTop = 768, kLabelTop = 816, kPassoRiga = 384;
// Height of the band, below the top of the switch area, that a press flips.
constexpr double kBandaSensibile = 250;

QPixmap picture(QColor fill, bool tick) {
  QPixmap pm(20, 16);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(fill);
  p.drawRoundedRect(pm.rect().adjusted(1, 1, -1, -1), 3, 3);
  p.setPen(QPen(Qt::white, 2));
  if (tick) {
    p.drawLine(5, 8, 9, 12);
    p.drawLine(9, 12, 15, 4);
  } else {
    p.drawLine(6, 4, 14, 12);
    p.drawLine(14, 4, 6, 12);
  }
  return pm;
}

QPixmap savePicture() {
  QPixmap pm(24, 22);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setPen(QPen(Qt::white, 1));
  p.setBrush(QColor(40, 90, 170));
  p.drawRect(3, 2, 18, 18);
  p.setBrush(Qt::white);
  p.drawRect(7, 3, 10, 6);
  return pm;
}

}  // namespace

void HELP::buildPreferenceControls() {
  using twips::move;
  Frame4 = makeControl<Frame>(this, "Frame4");
  move(Frame4, 30, 30, 7284, 6588);
  Frame4->setFlat(true);
  colors::setBackColor(Frame4, 0x00402010);
  Frame4->installEventFilter(this);
  Frame4->hide();

  Image3 = makeControl<Image>(Frame4, "Image3");
  move(Image3, 0, 0, 7260, 324);
  colors::setBackColor(Image3, 0x00804020);
  Image3->setAutoFillBackground(true);
  Label11 = makeControl<ClickLabel>(Frame4, "Label11");
  move(Label11, 120, 36, 4000, 260);
  Label11->setText("PREFERENZE");
  colors::setForeColor(Label11, 0x00FFFFFF);
  Label12 = makeControl<ClickLabel>(Frame4, "Label12");
  move(Label12, 5808, 456, 1200, 260);
  Label12->setText("Utilizza");
  colors::setForeColor(Label12, 0x00FFFFFF);
  Image2 = makeControl<Image>(Frame4, "Image2");
  // Left of the dialog's close picture, which lies at the right edge over
  // the title band: both must stay within reach.
  move(Image2, 6912 - 384, 0, 372, 324);
  Image2->setPixmap(savePicture());
  Image2->setAlignment(Qt::AlignCenter);
  connect(Image2, &Image::clicked, this, [this] { Image2_Click(); });

  const QPixmap si = picture(QColor(40, 150, 60), true);
  const QPixmap no = picture(QColor(170, 40, 40), false);
  for (int i = 0; i < kRighePreferenze; ++i) {
    const double top = kRigaTop + kPassoRiga * i;
    ClickLabel* label = makeControl<ClickLabel>(Frame4, QString("Label10_%1").arg(i));
    move(label, 96, kLabelTop + kPassoRiga * i, 2508, 300);
    colors::setForeColor(label, 0x00FFFFFF);
    // Presses on a label or a switch area belong to the editor's band test.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    Label10.push_back(label);

    QLineEdit* text = makeControl<QLineEdit>(Frame4, QString("Text3_%1").arg(i));
    move(text, 2688, top, 2868, 300);
    connect(text, &QLineEdit::textChanged, this, [this, i] { Text3_Change(i); });
    Text3.push_back(text);

    Shape* area = makeControl<Shape>(Frame4, QString("Shape2_%1").arg(i));
    move(area, 5808, top, 732, 324);
    area->filled = false;
    area->BorderColor = 0x00FFFFFF;
    area->setAttribute(Qt::WA_TransparentForMouseEvents);
    Shape2.push_back(area);

    Image* yes = makeControl<Image>(Frame4, QString("Image7_%1").arg(i));
    move(yes, 5880, kLabelTop + kPassoRiga * i, 300, 240);
    yes->setPixmap(si);
    connect(yes, &Image::clicked, this, [this, i] { Image7_Click(i); });
    Image7.push_back(yes);

    Image* noPic = makeControl<Image>(Frame4, QString("Image8_%1").arg(i));
    move(noPic, 6264, kLabelTop + kPassoRiga * i, 300, 240);
    noPic->setPixmap(no);
    connect(noPic, &Image::clicked, this, [this, i] { Image8_Click(i); });
    Image8.push_back(noPic);

    QLineEdit* copy = makeControl<QLineEdit>(this, QString("Text4_%1").arg(i));
    move(copy, 8000, top, 600, 300);
    copy->hide();
    Text4.push_back(copy);
  }
}

void HELP::MODALITA_PREFERENZE() {
  MDIForm1& main = Forms::get<MDIForm1>();
  main.LEGGI_PREFERENZE();
  Label1->hide();
  Image5->hide();
  Image6->hide();
  Image1->clear();

  twips::setTop(Frame4, 30);
  twips::setLeft(Frame4, 30);
  Frame4->show();
  setWidth(twips::width(Frame4) + 60);
  setHeight(twips::height(Frame4) + 60);
  colors::setBackColor(this, 0x00000000);
  setAutoFillBackground(true);

  for (int i = 0; i < kRighePreferenze; ++i) {
    Text3[i]->setText("");  // its change handler empties the row's text value
    Text4[i]->setText("");
    Image7[i]->hide();
    Image8[i]->hide();
    Shape2[i]->hide();
    Text3[i]->hide();
    Text4[i]->hide();
  }
  const struct {
    const char* label;
    bool text;
  } offerte[] = {{"Nome dei clonati", true}, {"Autoincremento clonati", false}, {"Indirizzo IP", true}, {"Porta", true}};
  for (int i = 0; i < kRighePreferenze; ++i) {
    if (i < 4) {
      Label10[i]->setText(offerte[i].label);
      Shape2[i]->show();
      Text3[i]->setVisible(offerte[i].text);
    } else {
      Label10[i]->setText("");
    }
  }
  // Read again: emptying the boxes above emptied the text values.
  main.LEGGI_PREFERENZE();
  for (int i = 0; i < kRighePreferenze; ++i) {
    if (Shape2[i]->isHidden()) continue;
    Text3[i]->setText(ELENCO_PREFERENZE[i][0]);
    Text4[i]->setText(ELENCO_PREFERENZE[i][1]);
    if (ELENCO_PREFERENZE[i][1] == "SI")
      Image7[i]->show();
    else
      Image8[i]->show();
  }
}

void HELP::Text3_Change(int i) { ELENCO_PREFERENZE[i][0] = Text3[i]->text(); }

void HELP::impostaInterruttore(int i, bool si) {
  Image7[i]->setVisible(si);
  Image8[i]->setVisible(!si);
  ELENCO_PREFERENZE[i][1] = si ? "SI" : "NO";
}

void HELP::Image7_Click(int i) { impostaInterruttore(i, false); }

void HELP::Image8_Click(int i) { impostaInterruttore(i, true); }

void HELP::Frame4_MouseDown(double y) {
  for (int i = 0; i < kRighePreferenze; ++i) {
    const double top = double(values::roundHalfEven(twips::top(Shape2[i])));
    if (y > top && y < top + kBandaSensibile) {
      if (!Shape2[i]->isHidden()) impostaInterruttore(i, !Image7[i]->isVisibleTo(Frame4));
      return;
    }
  }
}

void HELP::Image2_Click() {
  try {
    Forms::get<MDIForm1>().SCRIVI_PREFERENZE();
  } catch (const db::Error& e) {
    // The editor stays open with the edits, so the user can try again.
    dialogs::MsgBox("Le preferenze non sono state salvate.\r\n\r\n(" + e.message() + ")", dialogs::vbExclamation,
                    "A T T E N Z I O N E");
    return;
  }
  preferenzeSalvate_ = true;
  Unload();
}
