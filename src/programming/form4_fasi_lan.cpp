// The numbered outputs and the LAN interface module (type 28): the list of
// numbered points written at every run, the command list, the links that
// give every numbered output five virtual inputs of the LAN interface and
// the links of the LAN interface itself; and the values of the gateway
// channels.
#include <algorithm>
#include <cmath>
#include <optional>

#include "buslink/funzioni_calcolo.h"
#include "kit/progress.h"
#include "links/stringhe_prog.h"
#include "programming/form4.h"
#include "programming/variabili_programmazione.h"
#include "shared/variabili_bus.h"
#include "shared/variabili_links.h"
#include "shared/variabili_progetto.h"
#include "shell/mdiform1.h"
#include "system/paths.h"
#include "system/values.h"

using namespace VARIABILI;

namespace {

const QString kCrLf = QStringLiteral("\r\n");
constexpr int kMargineLink = 20;
constexpr int kIngressiPerBlocco = 245;  // virtual inputs of one transmitter of the LAN interface

QString hex2(const QString& dec) { return FUNZIONI_CALCOLO::DEC_A_HEX2(dec); }
QString hex2(int n) { return hex2(QString::number(n)); }

bool lan(const QString& codice) { return codice.mid(4, 2) == "28"; }

QString nelProgetto(const QString& nome) { return paths::local(CARTELLA_PROGETTO) + "/" + " " + nome; }

// The value of `off_` as a number in [from, to], or nothing.
bool tra(const QString& off, int from, int to) {
  for (int v = from; v <= to; ++v)
    if (off == QString::number(v)) return true;
  return false;
}

}  // namespace

// ---- the numbered points ----

void Form4::NUMERA_SCENARI() {
  const QStringList moduli = leggiCodici("Select * From attive order by ID");
  if (std::none_of(moduli.begin(), moduli.end(), lan)) return;
  // The named points counted, then read as they come (only the columns the
  // list shows), telling how far: on a large installation the whole table
  // read before the first row was tens of milliseconds in one piece.
  NUM_RIGHE_ELENCO = CN4.Scalar("Select count(*) From nick WHERE nick <> ''").toLongLong();
  if (NUM_RIGHE_ELENCO == 0) return;
  QString testo = "                                Numerazione degli scenari e delle uscite" + kCrLf + kCrLf;
  // A recordset of its own: the events served between rows may run a
  // handler that opens the window's.
  db::Recordset rs;
  rs.Open("Select OUT_UNIVOCO, tipologia, nick From nick WHERE nick <> '' Order by ID ASC", CN4);
  const auto numero = rs("OUT_UNIVOCO"), tipologia = rs("tipologia"), nick = rs("nick");
  int64_t fatti = 0;
  db::forEachRow(rs, [&] {
    progress::tell(programming::kFraseNumerazione, fatti++, NUM_RIGHE_ELENCO);
    if (numero.text().isEmpty()) return;
    testo += numero.text().leftJustified(7, ' ', true) + tipologia.text().leftJustified(16, ' ', true) +
             nick.text() + kCrLf;
  });
  // The list is for the installer: a file that cannot be written costs the
  // run nothing.
  programming::scriviFile(nelProgetto("Numerazione scenari.txt"), testo + kCrLf);
}

void Form4::SALVA_LISTA_UNIVOCI() {
  const QString nome = nelProgetto(programming::timbro() + " LISTA_UNIVOCI.txt");
  if (!programming::scriviFile(nome, "              LISTA DEI COMANDI LAN " + listaUnivoci + kCrLf))
    annotaNonInviato("", "impossibile scrivere " + nome);
}

// One link per numbered output into the LAN interface (the last one of the
// project): its number in the two wait-time fields.
void Form4::PROGRAMMA_USCITE_NUMERATE() {
  MDIForm1& main = Forms::get<MDIForm1>();
  main.azzera_per_link();
  LINK_ON = "251";
  LINK_OFF = "9";
  LINK_MODO = "00000000";
  QString indirizzo;
  for (const QString& codice : leggiCodici("Select * From attive order by ID"))
    if (lan(codice)) indirizzo = codice.left(4);
  if (indirizzo.isEmpty()) return;
  LINK_IDENTIFICATIVO_RX = indirizzo;
  for (int64_t j = 1; j <= NUM_RIGHE_ARRAY; ++j) {
    LINK_IDENTIFICATIVO_TX = ARRAY_PROGRAMMAZIONE(2, j);
    LINK_OUT_RX = "1";
    LINK_IN_TX = QString::number(values::Val(ARRAY_PROGRAMMAZIONE(4, j)) + 16);
    const auto u = static_cast<int16_t>(values::roundHalfEven(values::Val(ARRAY_PROGRAMMAZIONE(18, j))));
    const int alto = static_cast<int>(std::floor(u / 256.0));
    LINK_TEMPO_ASP1 = QString::number(alto);
    LINK_TEMPO_ASP2 = QString::number(u - 256 * alto);
    FUNZIONI_CALCOLO::COMPONI_PROG1();
    inviaCollegamento("1", LINK_PROG1);
  }
}

// ---- gateway channels and special links ----

void Form4::FASE_COLLEGAMENTI() {
  if (!INDIRIZZO_MODULO_SINGOLO.isEmpty()) return;
  struct Link {
    QString tx, off, canale, notee;
  };
  std::vector<Link> links;
  RS4.Open("Select * From associazioni  Order by ID", CN4);
  for (; !RS4.isEOF(); RS4.MoveNext())
    if (RS4.text("identificativoTX").left(6) == "FFFEFF")
      links.push_back({RS4.text("identificativoTX"), RS4.text("off_"), RS4.text("IN_TX"), RS4.text("notee")});
  RS4.Close();
  // Written at once, one after the other: the gateway channels answer
  // nothing.
  const auto scrivi = [this](const QString& canale, const QString& valore) {
    STRINGA_DA_INVIARE = "(8FFFE" + hex2(canale) + valore + "]";
    FUNZIONI_CALCOLO::CALCOLA_CHECKSUM();
    spedisci();
  };
  for (const Link& l : links)
    if (tra(l.off, 1, 8)) scrivi(l.canale, "81");
  for (const Link& l : links) {
    if (!tra(l.off, 35, 42) || values::Val(l.canale) <= 200) continue;
    // `notee` names the point whose special value the channel gets; a link
    // that names none is left out and the others still go.
    bool numero = false;
    const qlonglong id = l.notee.trimmed().toLongLong(&numero);
    if (!numero) continue;
    RS4.Open("Select * From nick WHERE ID = ?", CN4, {id});
    const std::optional<QString> valoreSpeciale =
        RS4.isEOF() ? std::nullopt : std::optional<QString>(RS4.text("Spec"));
    RS4.Close();
    if (valoreSpeciale) scrivi(l.canale, hex2(*valoreSpeciale));
  }
}

// Five links per numbered output, from the output's virtual inputs of the
// LAN interface to the output; then the LAN interface's own links.
void Form4::FASE_COLLEGAMENTI_SPECIALI() {
  didascalia(" Collegamenti SPECIALI ");
  const QStringList moduli = leggiCodici("Select * From attive order by ID");
  if (std::none_of(moduli.begin(), moduli.end(), lan)) return;
  CARICA_ARRAY_USCITE_NUMERATE();
  struct Modo {
    const char *on, *off, *modo, *modoCol;
  };
  static const Modo modi[5] = {{"251", "9", "00011000", "00000000"},
                               {"251", "8", "00011001", "00000000"},
                               {"251", "8", "00011000", "00000000"},
                               {"252", "9", "00011000", "00000000"},
                               {"251", "9", "00111000", "00000010"}};
  MDIForm1& main = Forms::get<MDIForm1>();
  for (int64_t j = 1; j <= NUM_RIGHE_ARRAY; ++j)
    for (int l = 1; l <= 5; ++l) {
      main.azzera_per_link();
      LINK_STGIU = "10";
      LINK_STSU = "5";
      LINK_TGIU = "1";
      LINK_TSU = "1";
      LINK_VACC = "229";
      LINK_VSPE = "0";
      LINK_VPART = "0";
      LINK_IDENTIFICATIVO_RX = ARRAY_PROGRAMMAZIONE(2, j);
      LINK_OUT_RX = ARRAY_PROGRAMMAZIONE(4, j);
      int64_t h = values::roundHalfEven(5 * values::Val(ARRAY_PROGRAMMAZIONE(18, j))) + l;
      int m = 0;
      for (; h > kIngressiPerBlocco; h -= kIngressiPerBlocco) ++m;
      LINK_IN_TX = QString::number(h);
      LINK_IDENTIFICATIVO_TX = "01" + hex2(m) + "/" + hex2(static_cast<int>(h));
      LINK_ON = modi[l - 1].on;
      LINK_OFF = modi[l - 1].off;
      LINK_MODO = modi[l - 1].modo;
      LINK_MODO_COL = modi[l - 1].modoCol;
      FUNZIONI_CALCOLO::COMPONI_PROG1();
      inviaCollegamento("1", LINK_PROG1);
      STRINGHE_PROG::COMPONI_PROG2();
      inviaCollegamento("1", LINK_PROG2);
    }
  PROGRAMMA_USCITE_NUMERATE();
}
