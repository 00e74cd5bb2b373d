// The output diagram's opening: the user point's own rows, the logic-group
// sections of a relay with the blocks of their taking-part outputs, the
// force lines, the row loop, and the canvas and scroll range that fit the
// finished diagram; and the scroll itself.
#include <algorithm>
#include <cmath>
#include <vector>

#include "link_editor/variabili_link_editor.h"
#include "links/point_names.h"
#include "logic/plcscenari.h"
#include "shared/variabili.h"
#include "shared/variabili_bus.h"
#include "shared/variabili_links.h"
#include "shared/variabili_pagina.h"
#include "shared/variabili_records.h"
#include "shell/mdiform1.h"
#include "system/values.h"

using namespace VARIABILI;

namespace {

MDIForm1& main() { return Forms::get<MDIForm1>(); }

// Whether character `pos` (from 1) of a group string is "1"; a position
// beyond its end is not.
bool uno(const QString& s, int64_t pos) { return pos >= 1 && pos <= s.size() && s[int(pos - 1)] == u'1'; }

// Links in the link table, as its line 0 says, never more than it holds:
// a table not filled yet has none.
int numeroCollegamenti() {
  if (ASSOCIATI_A_UTILIZZATORE.empty() || ASSOCIATI_A_UTILIZZATORE[0].empty()) return 0;
  const int64_t n = values::ValInt(ASSOCIATI_A_UTILIZZATORE[0][0]);
  const auto righe = int64_t(ASSOCIATI_A_UTILIZZATORE.size()) - 1;
  return int(std::clamp<int64_t>(n, 0, righe));
}

// What the link editor holds for its chosen pair and its module record. The
// diagram reads other outputs' links, groups and names through the same
// shared variables; they are put back once it is built, so a command picked
// next in the editor is checked, and a link stored, for the chosen user
// point and not for the last output drawn.
class StatoDelEditor {
 public:
  StatoDelEditor()
      : rx_(LINK_IDENTIFICATIVO_RX), associati_(ASSOCIATI_A_UTILIZZATORE), gruppi_(LOGICA_GRUPPI),
        azione_(LOGICA_AZIONE), nome_(LOGICA_NOME), presente_(LOGICA_PRESENTE), base_(BASE_TEMPI),
        nick_(NICK_TROVATO), idNick_(ID_NICK_TROVATO), risNick_(RIS_NICK_TROVATO), wizardNick_(WIZARD_NICK_TROVATO) {}
  ~StatoDelEditor() {
    LINK_IDENTIFICATIVO_RX = rx_;
    ASSOCIATI_A_UTILIZZATORE = associati_;
    LOGICA_GRUPPI = gruppi_;
    LOGICA_AZIONE = azione_;
    LOGICA_NOME = nome_;
    LOGICA_PRESENTE = presente_;
    BASE_TEMPI = base_;
    NICK_TROVATO = nick_;
    ID_NICK_TROVATO = idNick_;
    RIS_NICK_TROVATO = risNick_;
    WIZARD_NICK_TROVATO = wizardNick_;
  }
  StatoDelEditor(const StatoDelEditor&) = delete;
  StatoDelEditor& operator=(const StatoDelEditor&) = delete;

 private:
  QString rx_;
  std::vector<std::vector<QString>> associati_;
  std::array<QString, 5> gruppi_, azione_, nome_;
  QString presente_, base_, nick_, idNick_, risNick_, wizardNick_;
};

}  // namespace

void PLCSCENARI::Form_Load() {
  setCaption(INTESTAZIONE_PROGETTO);
  setLeft(FINESTRA_LEFT);
  setTop(FINESTRA_TOP);
  PASSO_RIGA = 2500;
  twips::setLeft(Frame2, 20808);
  twips::setLeft(Frame1, 0);
  twips::setHeight(Frame1, kAltezzaTela);
  Line1[0]->Y2 = kFineBinario;
  if (LINK_NOME_VOCALE.isEmpty()) return;

  const StatoDelEditor statoDelEditor;
  const int64_t uscita = values::ValInt(LINK_OUT_RX);
  NUMERO_RIGA = 0;
  Y_RIGA = 0;
  Label111->setText(LINK_NOME_VOCALE + "\r\n" + CODICE_RX + " / " + LINK_OUT_RX);
  // Every point row of a module carries the module's mark, point 9 too.
  links::pointName(main(), CODICE_RX, 9);
  marcaModulo_ = RIS_NICK_TROVATO;

  // The user point's own links, as the link editor read them.
  if (numeroCollegamenti() != 0) DISEGNA_RIGHE("C");
  if (TIPO_UTILIZZATORE == "RELE") disegnaSezioni(uscita);
  adattaAllaFine();
}

// The four groups of the relay's module, each a section under the rows
// drawn so far; only the groups that switch this relay on or off draw.
void PLCSCENARI::disegnaSezioni(int64_t uscita) {
  Y_RIGA += 1000;
  main().LEGGI_LOGICA(CODICE_RX);
  for (int n = 1; n <= 4; ++n) {
    const Gruppo g = gruppo(n);
    twips::setTop(g.scatola, Y_RIGA + 1600);
    const QString& azione = LOGICA_AZIONE[size_t(n)];
    if (!uno(azione, uscita) && !uno(azione, uscita + 8)) continue;
    for (int o = 1; o <= 24; ++o) {
      const QString& gruppi = LOGICA_GRUPPI[size_t(n)];
      if (!uno(gruppi, o) && !uno(gruppi, o + 24)) continue;
      switch (n) {
        case 1: DISEGNA_RAMO_LOGICA1(o); break;
        case 2: DISEGNA_RAMO_LOGICA2(o); break;
        case 3: DISEGNA_RAMO_LOGICA3(o); break;
        default: DISEGNA_RAMO_LOGICA4(o); break;
      }
    }
    twips::setHeight(g.scatola, Y_RIGA - twips::top(g.scatola) + 1000);
    Label2[n]->setText(uno(LOGICA_AZIONE[size_t(n)], 17) ? "OR" : "AND");
  }
  DISEGNA_SET_RESET();
}

// The block of output `uscita` taking part in group `n`: its frame and
// caption, the rows of the links that drive it, and the line to the group
// box under "Quando Acceso" or "Quando Spento".
void PLCSCENARI::disegnaRamoLogica(int n, int uscita) {
  const Gruppo g = gruppo(n);
  const QString nome = links::pointName(main(), CODICE_RX, uscita + 8);
  Frame* cornice = g.cornice->Load(uscita);
  cornice->show();
  cornice->raise();
  twips::setTop(cornice, Y_RIGA + 1600);
  if (uscita > 8) cornice->setTitle("       FLAG       ");
  QLabel* titolo = g.titolo->Load(uscita);
  titolo->setParent(cornice);
  titolo->show();
  titolo->raise();
  titolo->setText(CODICE_RX + "/" + QString::number(uscita) + "  " + nome);

  const bool acceso = uno(LOGICA_GRUPPI[size_t(n)], uscita);
  LINK_IDENTIFICATIVO_RX = CODICE_RX + "/" + QString::number(uscita);
  main().LEGGI_ASSOCIATI_A_UTILIZZATORE("scenari");
  DISEGNA_RIGHE(acceso ? "Acc" : "Spe");
  twips::setHeight(cornice, Y_RIGA + 1000 - twips::top(cornice));

  const int p = NUMERO_RIGA;
  Line* linea = Line9[p];
  linea->Y1 = linea->Y2 = Y_RIGA;
  linea->BorderColor = acceso ? 0x0000FF : 0;
  linea->show();
  QLabel* quando = QUANDO[p];
  twips::setTop(quando, Y_RIGA - 300);
  quando->setText(acceso ? "Quando Acceso" : "Quando Spento");
  quando->show();
  g.scatola->show();
}

void PLCSCENARI::DISEGNA_SET_RESET() {
  const int64_t uscita = values::ValInt(LINK_OUT_RX);
  for (int n = 1; n <= 4; ++n) {
    const Gruppo g = gruppo(n);
    const double alto = twips::top(g.scatola);
    g.set->Y1 = g.set->Y2 = alto + 1000;
    g.reset->Y1 = g.reset->Y2 = alto + 2000;
    twips::setTop(g.etichettaSet, g.set->Y1 - 300);
    twips::setTop(g.etichettaReset, g.reset->Y1 - 300);
    if (uno(LOGICA_AZIONE[size_t(n)], uscita)) {
      g.set->show();
      g.etichettaSet->show();
    }
    if (uno(LOGICA_AZIONE[size_t(n)], uscita + 8)) {
      g.reset->show();
      g.etichettaReset->show();
    }
  }
}

// One row per line of the link table, or one empty row for an output
// without links (its Line9 and QUANDO wait for the block to place them).
void PLCSCENARI::DISEGNA_RIGHE(const QString& tipo) {
  // Every row belongs to an output of the module CODICE_RX, so its mark
  // decides the base, not the mark of the point looked up last.
  BASE_TEMPI = links::timeBaseOfMark(marcaModulo_);
  const int n = numeroCollegamenti();
  if (n > 0) {
    for (int r = 1; r <= n; ++r) {
      Y_RIGA += PASSO_RIGA;
      Y_SOPRA = Y_RIGA - 400;
      Y_SOTTO = Y_RIGA + 400;
      ++NUMERO_RIGA;
      PREPARA_RIGA(NUMERO_RIGA, tipo);
      DISEGNA_COMANDO(NUMERO_RIGA, r);
      DISEGNA_LETTURA(NUMERO_RIGA, r);
      DISEGNA_TRANSIZIONE(NUMERO_RIGA, r);
      DISEGNA_SOGLIE(NUMERO_RIGA, r);
      DISEGNA_CONDIZIONI(NUMERO_RIGA, r);
      DISEGNA_MODO(NUMERO_RIGA, r);
      DISEGNA_TEMPI(NUMERO_RIGA, r);
      DISEGNA_SPEGNIMENTO(NUMERO_RIGA, r);
    }
  } else {
    Y_RIGA += PASSO_RIGA;
    ++NUMERO_RIGA;
    Line9.Load(NUMERO_RIGA);
    QUANDO.Load(NUMERO_RIGA);
  }
  twips::setHeight(Frame2, Y_RIGA);
  ultimaRiga_ = Y_RIGA;
}

// However many links drive the output, every row can be scrolled into view:
// a diagram that reaches past the canvas gets a longer canvas and rail, and
// one whose bottom lies deeper than the bar's range reaches gets a larger
// maximum. A diagram that fits keeps the canvas, rail and range it had.
void PLCSCENARI::adattaAllaFine() {
  if (ultimaRiga_ + PASSO_RIGA > kAltezzaTela) twips::setHeight(Frame1, ultimaRiga_ + PASSO_RIGA);
  if (ultimaRiga_ > kFineBinario) Line1[0]->Y2 = ultimaRiga_;
  double fondo = 0;
  for (QWidget* w : Frame1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (w->isHidden() || qobject_cast<Line*>(w) || w == Frame2) continue;
    fondo = std::max(fondo, twips::top(w) + twips::height(w));
  }
  const double oltre = fondo - Height();
  const auto necessario = int64_t(std::ceil(oltre / 2));
  VScroll1->setMaximum(int(std::clamp<int64_t>(necessario, kMassimoScorrimento, INT32_MAX)));
}

void PLCSCENARI::VScroll1_Scroll() {
  twips::setLeft(Frame1, 0);
  twips::setTop(Frame1, -2.0 * VScroll1->value());
}
