// The function stored as links: the save rewrites, for the chosen function,
// the links that feed it (measuring and set-point point, one pair per
// season page), its output links and its enabling links from the window's
// tables, with its note and a fixed set-point value; the erase removes them.
// Each runs whole or not at all: a database error leaves the project as it
// was and says so. Every deleted link marks its receiving module "Pg", as
// every written one does, so a programming of the changed modules carries
// the change.
#include "climate_lighting/z_clima.h"
#include "kit/dialogs.h"
#include "kit/unsaved_edits.h"
#include "links/link_deletion.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shared/variabili_elenchi.h"
#include "shared/variabili_links.h"
#include "shared/variabili_records.h"
#include "shell/help.h"
#include "shell/mdiform1.h"
#include "shell/one_transaction.h"
#include "system/values.h"

using namespace VARIABILI;
using values::Mid;
using values::Val;
using values::ValInt;

namespace {

constexpr int kCancellaFunzione = 1000;

// The function chosen: module code M, channel C, event E = C + 124.
struct Funzione {
  QString id, modulo, canale, evento;
  QString identificativo() const { return modulo + "/" + canale; }
  QString identificativoEvento() const { return modulo + "/" + evento; }
  bool dueStagioni() const { return Val(canale) <= 36; }
};

// The condition mask of a measuring link: "1" at the flag point of the
// page, "2" at point channel - 28 for a function switched off by its flag.
QString maschera(int canale, bool secondaStagione, bool spegnibile) {
  QString m(24, '0');
  if (canale <= 36) {
    m[secondaStagione ? 23 : 22] = '1';
    return m;
  }
  m[canale - 21] = '1';
  if (spegnibile) m[canale - 29] = '2';
  return m;
}

// A source point of the links that feed the function.
struct Sorgente {
  QString id, codice, numero, ingresso;
  bool canalePid = false, uscita = false;
};

Sorgente leggiSorgente(MDIForm1& main, qlonglong id) {
  main.LEGGI_RIGA_ID_DI_COMANDO(double(id));
  Sorgente s{QString::number(id), PUNTO_CODICE, PUNTO_NUMERO_FILO, PUNTO_ING};
  const double n = Val(PUNTO_NUMERO_FILO);
  s.canalePid = n >= 35 && n <= 42;
  s.uscita = PUNTO_CODICE != "FFFEFF" && Val(PUNTO_CAMPO) > 8;
  return s;
}

void scriviLink(MDIForm1& main) {
  QString nessuno = "0", nessunaAzione = "0";
  main.AGGIUNGI_LINK(nessuno, nessunaAzione);
}

void tempiDallaRiga(const TextArray<2>& t, int64_t r) {
  QString* tempi[] = {&LINK_TEMPO_ON1, &LINK_TEMPO_ON2, &LINK_TEMPO_OFF1,
                      &LINK_TEMPO_OFF2, &LINK_TEMPO_ASP1, &LINK_TEMPO_ASP2};
  QString* copie[] = {&PROG_TEMPO_ON1, &PROG_TEMPO_ON2, &PROG_TEMPO_OFF1,
                      &PROG_TEMPO_OFF2, &PROG_TEMPO_ASP1, &PROG_TEMPO_ASP2};
  for (int c = 0; c < 6; ++c) *tempi[c] = *copie[c] = t(r, 10 + c);
}

// The fields a row of the output or enabling table gives its link.
void campiDallaRiga(const TextArray<2>& t, int64_t r) {
  LINK_IDENTIFICATIVO_RX = t(r, 3);
  LINK_OUT_RX = t(r, 4);
  LINK_ON = t(r, 5);
  LINK_OFF = t(r, 6);
  LINK_MODO = t(r, 7);
  LINK_SOLO_SE = t(r, 8);
  tempiDallaRiga(t, r);
  LINK_SETTIMANA = t(r, 16);
  LINK_GIORNO = t(r, 17);
  LINK_MODO_COL = t(r, 18);
  LINK_VACC = t(r, 19);
  LINK_ORA = t(r, 21);
}

}  // namespace

// The measuring link (U) or the set-point link (R) of a season page.
static void scriviIngresso(Z_CLIMA& w, const Funzione& f, const Sorgente& s, bool riferimento, int rigaParametri) {
  const int n = int(Val(s.numero));
  const QString evento = QString::number(s.canalePid ? n + 124 : n);
  LINK_IDENTIFICATIVO_RX = f.identificativo();
  LINK_OUT_RX = f.canale;
  LINK_IDENTIFICATIVO_TX = s.codice + "/" + evento;
  LINK_IN_TX = evento;
  // An output used as the set-point source reports as its point (N + 8).
  if (riferimento && !s.canalePid && s.uscita) LINK_IN_TX = QString::number(n + 8);
  const QString canale = QString::number(Val(f.canale));
  if (riferimento) {
    LINK_OPZIONE = "a";
    LINK_MODO = "01000000R";
    LINK_ON = "0";
    LINK_OFF = canale;
    LINK_GIORNO = "003";
    LINK_SOLO_SE = "00000000";
  } else {
    LINK_OPZIONE = s.canalePid ? QStringLiteral("A") : s.ingresso;
    LINK_MODO = "01000000U";
    LINK_ON = canale;
    LINK_OFF = "0";
    LINK_GIORNO = "006";
    LINK_SOLO_SE = maschera(int(Val(f.canale)), rigaParametri == 3, w.Check4->isChecked());
  }
  LINK_NOTEE = s.id;
  LINK_SETTIMANA.clear();
  LINK_MODO_COL = "01";
  LINK_VACC.clear();
  LINK_VSPE = Z_CLIMA::associato(rigaParametri, 13);
  LINK_VPART = Z_CLIMA::associato(rigaParametri, 14);
  LINK_SPEC_9 = Z_CLIMA::associato(rigaParametri, 15);
  LINK_NOME_VOCALE = w.Combo_PID->currentText();
  scriviLink(Forms::get<MDIForm1>());
}

// The enabling links of one season page, but the row the user removed.
static void scriviAttivatori(MDIForm1& main, const TextArray<2>& t, int daEliminare) {
  main.CANCELLA_CHI_ATTIVA_MAT(t(1, 3));
  main.azzera_per_link();
  for (int64_t r = 1; r <= ValInt(t(0, 0)); ++r) {
    if (r == daEliminare) continue;
    campiDallaRiga(t, r);
    LINK_IDENTIFICATIVO_TX = t(r, 22);
    LINK_IN_TX = Mid(t(r, 22), 8, 3);
    LINK_OPZIONE = t(r, 23);
    LINK_NOTEE = t(r, 24);
    LINK_NOME_VOCALE = t(r, 25);
    scriviLink(main);
  }
}

static Funzione funzioneScelta(const Z_CLIMA& w) {
  const int k = w.Combo_PID->currentIndex();
  Funzione f{ELENCO_PID(k, 0), ELENCO_PID(k, 6), ELENCO_PID(k, 2), QString()};
  f.evento = QString::number(Val(f.canale) + 124);
  return f;
}

void Z_CLIMA::Image7_Click() {
  if (rigaPid() < 0) {
    USCITA_DA_ELIMINARE = ATTIVATORE_DA_ELIMINARE = ATTIVATORE2_DA_ELIMINARE = 0;
    return;
  }
  if (USCITA_DA_ELIMINARE == kCancellaFunzione) {
    USCITA_DA_ELIMINARE = 0;
    if (cancellaFunzione()) concludiSalvataggio();
    return;
  }
  if (!Text7->isReadOnly() && Text7->text().isEmpty()) {
    dialogs::MsgBox("Impostare un valore fisso al PUNTO ''IMPOSTATORE'' ", dialogs::vbOKOnly, "A T T E N Z I O N E");
    return;
  }
  if (Combo_misuratori->currentIndex() < 0 || Combo_impostatori->currentIndex() < 0) return;
  const bool salvato = salva();
  USCITA_DA_ELIMINARE = ATTIVATORE_DA_ELIMINARE = ATTIVATORE2_DA_ELIMINARE = 0;
  if (!salvato) return;
  // The outputs were kept for this one save.
  Check3->setChecked(false);
  concludiSalvataggio();
}

bool Z_CLIMA::salva() {
  const Funzione f = funzioneScelta(*this);
  const qlonglong misuratore = events::itemData(Combo_misuratori, Combo_misuratori->currentIndex());
  const qlonglong impostatore = events::itemData(Combo_impostatori, Combo_impostatori->currentIndex());
  const bool fisso = isFixedValueSource(impostatore);
  const bool tieniUscite = Check3->isChecked();
  return shell::inOneTransaction(
      LINGUE::frase(1812).arg(Combo_PID->currentText()),
      [&](MDIForm1& main) {
        main.SCRIVI_NOTE(f.id, Text10->text());
        main.CANCELLA_ASSOCIAZIONE_MAT(f.identificativo());
        const Sorgente misura = leggiSorgente(main, misuratore);
        const Sorgente riferimento = leggiSorgente(main, impostatore);
        main.azzera_per_link();
        scriviIngresso(*this, f, misura, false, 1);
        scriviIngresso(*this, f, riferimento, true, 1);
        if (fisso) {
          PUNTO_SPEC = Text7->text();
          double id = double(impostatore);
          main.MODIFICA_CAMPO_QWG(id);
        }
        if (f.dueStagioni()) {
          main.azzera_per_link();
          scriviIngresso(*this, f, misura, false, 3);
          scriviIngresso(*this, f, riferimento, true, 3);
        }
        if (!tieniUscite) {
          // Links from the event into another function's channel (35 to 42)
          // are that function's measuring or set-point links: they stay.
          links::deleteAndMarkReceivers(
              main, "identificativoTX = ?1 AND NOT (CAST(ifnull(OUT_RX, '') AS INTEGER) BETWEEN 35 AND 42)",
              {f.identificativoEvento()});
          main.azzera_per_link();
          for (int64_t r = 1; r <= ValInt(COLLEGAMENTI_PID(0, 0)); ++r) {
            if (r == USCITA_DA_ELIMINARE) continue;
            campiDallaRiga(COLLEGAMENTI_PID, r);
            LINK_IDENTIFICATIVO_TX = f.identificativoEvento();
            LINK_IN_TX = f.evento;
            LINK_OPZIONE = "A";
            LINK_NOTEE = f.id;
            LINK_NOME_VOCALE = COLLEGAMENTI_PID(r, 2);
            scriviLink(main);
          }
        }
        scriviAttivatori(main, COLLEGAMENTI_PID2, ATTIVATORE_DA_ELIMINARE);
        if (f.dueStagioni()) scriviAttivatori(main, COLLEGAMENTI_PID3, ATTIVATORE2_DA_ELIMINARE);
      });
}

// The erase: the links into the function, every link from its event and
// the enabling links of the first page; the links into flag point 24 stay.
bool Z_CLIMA::cancellaFunzione() {
  const Funzione f = funzioneScelta(*this);
  const QString attivati = COLLEGAMENTI_PID2(1, 3);
  const bool cancellata = shell::inOneTransaction(
      LINGUE::frase(1813).arg(Combo_PID->currentText()),
      [&](MDIForm1& main) {
        main.SCRIVI_NOTE(f.id, QString());
        main.CANCELLA_ASSOCIAZIONE_MAT(f.identificativo());
        main.azzera_per_link();
        main.CANCELLA_CHI_USA_MAT(f.identificativoEvento());
        main.CANCELLA_CHI_ATTIVA_MAT(attivati);
      });
  if (cancellata) Text10->clear();
  return cancellata;
}

// What the save would store of the function on show: its note, its
// sources and fixed set-point, the flag switch, the curve of each season
// page and the rows of the outputs and of the enabling points. The close
// box asks while it differs from what was loaded; a save goes back to the
// choice of a function, where there is nothing to ask.
QString Z_CLIMA::daSalvare() const {
  QStringList parts{Text10->text(), Text7->text(),
                    QString::number(events::itemData(Combo_misuratori, Combo_misuratori->currentIndex())),
                    QString::number(events::itemData(Combo_impostatori, Combo_impostatori->currentIndex())),
                    Check4->isChecked() ? "1" : "0"};
  for (const std::vector<QString>& row : ASSOCIATI_A_UTILIZZATORE) parts << QStringList(row.begin(), row.end()).join(QChar(31));
  for (const TextArray<2>* t : {&COLLEGAMENTI_PID, &COLLEGAMENTI_PID2, &COLLEGAMENTI_PID3})
    for (int64_t r = 0; r <= t->UBound(0); ++r)
      for (int64_t c = 0; c <= t->UBound(1); ++c) parts << (*t)(r, c);
  return parts.join(QChar(30));
}

void Z_CLIMA::guardaModifiche() {
  caricato_ = daSalvare();
  unsaved_edits::keptBy(this, [this] { return !Frame21->isHidden() && daSalvare() != caricato_; });
}

void Z_CLIMA::concludiSalvataggio() {
  Frame3->hide();
  Frame1->show();
  for (QWidget* w : std::initializer_list<QWidget*>{Label11, Label12, Label2, Line4, Line5}) w->hide();
  for (int i = 1; i <= kRigheUscite; ++i) Text9[i]->hide();
  MONITOR_ATTIVO.clear();
  USCITA_DA_ELIMINARE = 0;
  RIGA_UTILIZZATORE = 0;
  help::timedNotice(QString(29, ' ') + "OK !", FINESTRA_LEFT + 1800, FINESTRA_TOP + 600, 30, 400);
  Forms::get<MDIForm1>().CARICA_LISTA_PID();
  Combo_PID_DropDown();
}
