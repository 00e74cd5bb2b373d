// One row of the output diagram: its controls loaded from the templates and
// placed on the row's lines, and what each element shows of the link on
// line r of the link table (command, reading, edges, thresholds, condition,
// mode, the two timers), with the text of a link time.
#include <algorithm>

#include "buslink/funzioni_calcolo.h"
#include "logic/plcscenari.h"
#include "shared/variabili_bus.h"
#include "shared/variabili_links.h"
#include "system/values.h"

using namespace VARIABILI;

namespace {

// Which of the row's three lines a control sits on.
enum class Linea { Y, U, L };

// The top of a label: on a line, with an offset; `c` false where the
// element has no such label.
struct Posto {
  bool c = false;
  Linea linea = Linea::Y;
  int scarto = 0;
};
constexpr Posto su(Linea l, int scarto) { return {true, l, scarto}; }
constexpr Posto nessuno{};

// Element n: the line its image is centred on, and the tops of its labels
// above, below, A and B.
struct Elemento {
  Linea linea;
  Posto sopra, sotto, a, b;
};
using enum Linea;
const Elemento kElementi[11] = {
    {},
    {Y, su(Y, -800), su(Y, 400), su(Y, -150), su(Y, 120)},   // command contact
    {Y, su(Y, -750), su(Y, 490), su(Y, -150), su(Y, 120)},   // reading
    {U, su(U, -450), nessuno, su(U, -150), su(U, 120)},      // rising edge
    {L, nessuno, su(L, 290), su(L, -150), su(L, 120)},       // falling edge
    {U, su(U, -450), su(U, 290), su(U, -150), su(U, 120)},   // high threshold
    {L, su(L, -450), su(L, 290), su(L, -150), su(L, 120)},   // low threshold
    {Y, su(Y, -750), su(Y, 890), su(U, -100), su(L, -190)},  // mode
    {Y, su(Y, -750), su(Y, 890), su(Y, -380), su(Y, 220)},   // condition
    {U, su(U, -550), su(U, 290), su(U, -150), su(U, -150)},  // upper timer
    {L, su(L, -550), su(L, 290), su(L, -150), su(L, -150)},  // lower timer
};

constexpr uint32_t kCiano = 0xFFFF00;  // 0x00BBGGRR
constexpr uint32_t kColoreGruppo[5] = {0, 0xFFFF00, 0x0080FF, 0x00FFFF, 0x00FF00};

// Column c of line r of the link table ("" where it has none).
QString colonna(int r, int c) {
  if (r < 0 || size_t(r) >= ASSOCIATI_A_UTILIZZATORE.size()) return QString();
  const auto& riga = ASSOCIATI_A_UTILIZZATORE[size_t(r)];
  return size_t(c) < riga.size() ? riga[size_t(c)] : QString();
}

// Its value: the number the text begins with, 0 for an empty or malformed
// text.
double valore(int r, int c) { return values::Val(colonna(r, c)); }

void mostra(QWidget* w) {
  w->show();
  w->raise();
}

void prendi(QLabel* image, const Image* figura) {
  image->setPixmap(figura->pixmap());
  image->setProperty("figura", figura->property("figura"));
}

void nessunaFigura(QLabel* image) {
  image->clear();
  image->setProperty("figura", QString());
}

void orizzontale(Line* l, double y) {
  l->Y1 = l->Y2 = y;
  l->update();
}

}  // namespace

QString PLCSCENARI::figura(const QLabel* image) { return image->property("figura").toString(); }

void PLCSCENARI::PREPARA_RIGA(int p, const QString& tipo) {
  for (ControlArray<Line>* l : {&Line2, &Line3, &Line4, &Line5, &Line6, &Line7, &Line8}) l->Load(p)->show();
  if (tipo == "C") {
    Line7[p]->X2 = 20800;
    Line8[p]->X2 = 20800;
  }
  if (tipo == "Acc" || tipo == "Spe") {
    Line9.Load(p);
    QUANDO.Load(p);
  }
  const auto altezza = [this](Linea l) { return l == Y ? Y_RIGA : l == U ? Y_SOPRA : Y_SOTTO; };
  for (int n = 1; n <= 10; ++n) {
    const Elemento& e = kElementi[n];
    Image* image = immagine(n)->Load(p);
    mostra(image);
    twips::setTop(image, altezza(e.linea) - int(twips::height(image)) / 2);
    const std::pair<ControlArray<QLabel>*, Posto> etichette[] = {
        {sopra(n), e.sopra}, {sotto(n), e.sotto}, {etichettaA(n), e.a}, {etichettaB(n), e.b}};
    for (const auto& [array, posto] : etichette) {
      if (!array || !posto.c) continue;
      QLabel* label = array->Load(p);
      mostra(label);
      twips::setTop(label, altezza(posto.linea) + posto.scarto);
    }
  }
  orizzontale(Line2[p], Y_RIGA);
  orizzontale(Line3[p], Y_SOPRA);
  orizzontale(Line4[p], Y_SOTTO);
  orizzontale(Line5[p], Y_SOPRA);
  orizzontale(Line6[p], Y_SOTTO);
  orizzontale(Line7[p], Y_SOPRA);
  orizzontale(Line8[p], Y_SOTTO);
}

void PLCSCENARI::DISEGNA_COMANDO(int p, int r) {
  prendi(Image1[p], CONTATTO[0]);
  SOPRA1[p]->setText(colonna(r, 0));
  LabelA1[p]->setText(colonna(r, 2));
  LabelB1[p]->setText(colonna(r, 11));
  QLabel* tipo = SOTTO1[p];
  tipo->setText(colonna(r, 16));
  // The command point's number: an input of a module, or the event of a
  // logic group, coloured as the group's box.
  const int64_t n = values::ValInt(values::Mid(colonna(r, 11), 8, 3));
  if (n >= 1 && n <= 8) {
    colors::setForeColor(tipo, kCiano);
  } else if (n >= 26 && n <= 33) {
    colors::setBackColor(tipo, kColoreGruppo[(n - 24) / 2]);
  }
}

void PLCSCENARI::DISEGNA_LETTURA(int p, int) {
  prendi(Image2[p], VALORI);
  SOPRA2[p]->setText("Lettura");
  LabelA2[p]->setText("Quando");
  LabelB2[p]->setText("varia");
  SOTTO2[p]->clear();
}

void PLCSCENARI::DISEGNA_TRANSIZIONE(int p, int) {
  prendi(Image3[p], CONTATTO[0]);
  prendi(Image4[p], CONTATTO[0]);
  LabelA3[p]->setText("Pos");
  LabelB3[p]->setText("L to H");
  LabelA4[p]->setText("Neg");
  LabelB4[p]->setText("H to L");
  SOTTO4[p]->clear();
}

void PLCSCENARI::DISEGNA_SOGLIE(int p, int r) {
  prendi(Image5[p], CONTATTO[0]);
  prendi(Image6[p], CONTATTO[0]);
  SOPRA5[p]->setText("SOGLIA H");
  LabelA5[p]->setText("> = ");
  SOTTO5[p]->clear();
  SOPRA6[p]->setText("SOGLIA L");
  LabelA6[p]->setText("< = ");
  SOTTO6[p]->clear();
  // An on value above 251 is never reached, an off value below 9 always
  // passed: that branch carries nothing.
  LabelB5[p]->setText("Set " + colonna(r, 3));
  if (valore(r, 3) > 251) {
    Line5[p]->hide();
    Line7[p]->hide();
  }
  LabelB6[p]->setText("Set " + colonna(r, 4));
  if (valore(r, 4) < 9) {
    Line6[p]->hide();
    Line8[p]->hide();
  }
}

void PLCSCENARI::DISEGNA_CONDIZIONI(int p, int r) {
  if (valore(r, 18) != 0) {
    prendi(Image8[p], CONDIZIONI);
    SOPRA8[p]->setText("Solo SE");
  } else {
    nessunaFigura(Image8[p]);
    SOPRA8[p]->clear();
  }
  SOTTO8[p]->clear();
  LabelA8[p]->clear();
  LabelB8[p]->clear();
}

// After the thresholds: a push-push or inverted mode shows a branch again.
void PLCSCENARI::DISEGNA_MODO(int p, int r) {
  prendi(Image7[p], MODO);
  SOPRA7[p]->setText("MODO");
  SOTTO7[p]->clear();
  const QString modo = colonna(r, 8);
  const QString m6 = values::Mid(modo, 6, 1);
  // A missing or non-digit character 6 is another mode: the template
  // captions stay and so do the branches.
  if (m6.isEmpty() || !m6[0].isDigit()) return;
  const int64_t m = values::ValInt(m6);
  if (m != 0 && m != 1) return;
  const bool pp = values::Mid(modo, 8, 1) == "1";
  const double on = valore(r, 3);
  const double off = valore(r, 4);
  QLabel* a = LabelA7[p];
  QLabel* b = LabelB7[p];
  if (m == 0) {
    a->setText(on > 251 ? QString() : pp ? "P.P." : "Set");
    b->setText(off < 9 ? QString() : pp ? "P.P." : "Reset");
    if (pp) {
      Line7[p]->show();
      Line8[p]->show();
    }
    return;
  }
  if (pp) {
    a->setText(off > 251 ? QString() : "P.P.");
    b->setText(on < 9 ? QString() : "P.P.");
  } else {
    a->setText(off < 9 ? QString() : "Set");
    b->setText(on > 251 ? QString() : "Reset");
  }
  Line7[p]->show();
  Line8[p]->hide();
}

void PLCSCENARI::DISEGNA_TEMPI(int p, int r) {
  nessunaFigura(Image9[p]);
  for (ControlArray<QLabel>* l : {&SOPRA9, &SOTTO9, &LabelA9, &LabelB9}) (*l)[p]->clear();
  const double t5 = valore(r, 5);
  const double t6 = valore(r, 6);
  if (t5 == 0 && t6 == 0) return;
  SOPRA9[p]->setText("TIMER");
  if (t6 == 0) {
    prendi(Image9[p], TIMER_1);
    SOTTO9[p]->setText("Accensione ritardata");
    LabelA9[p]->setText(TESTO_TEMPO(t5));
  } else if (t5 == 0) {
    prendi(Image9[p], TIMER_4);
    SOTTO9[p]->setText("Rimane accesa per");
    LabelA9[p]->setText(TESTO_TEMPO(t6));
  } else {
    prendi(Image9[p], TIMER_3);
    SOTTO9[p]->setText("Accensione ritardata e  Rimane accesa per");
    LabelA9[p]->setText(TESTO_TEMPO(t5));
    LabelB9[p]->setText(TESTO_TEMPO(t6));
  }
}

void PLCSCENARI::DISEGNA_SPEGNIMENTO(int p, int r) {
  const double t7 = valore(r, 7);
  for (ControlArray<QLabel>* l : {&SOPRA10, &SOTTO10, &LabelA10, &LabelB10}) (*l)[p]->clear();
  if (t7 == 0) {
    nessunaFigura(Image10[p]);
    return;
  }
  prendi(Image10[p], TIMER_4);
  SOPRA10[p]->setText("TIMER");
  SOTTO10[p]->setText("Spegne dopo");
  LabelA10[p]->setText(TESTO_TEMPO(t7));
}

QString PLCSCENARI::TESTO_TEMPO(double tempo) {
  // The split counts its argument down: it works on a copy.
  // A malformed column may hold any number; a link time is 0 to 65535.
  FUNZIONI_CALCOLO::SCOMPONI_TEMPO_CODIFICATO(long(std::clamp(tempo, -1e9, 1e9)));
  const QString h = QString::number(TEMPO_ORE);
  const QString m = QString::number(TEMPO_MINUTI);
  const QString s = QString::number(TEMPO_SECONDI);
  const QString d = QString::number(TEMPO_DECIMI);
  if (TEMPO_ORE > 0) return h + "h  " + m + "' " + s + "''";
  if (TEMPO_MINUTI > 0) return m + "' " + s + "," + d + "''";
  if (TEMPO_SECONDI > 0) return s + "," + d + "''";
  return QString();
}
