// The payload rows: each loader reads one project table through the
// window's own connection and lays its rows out in ARRAY_PROGRAMMAZIONE
// (column, row) for the phases that follow. Every value is copied as text;
// no loader filters by mark or by module. A database error (a missing table
// or column) reaches the run, which stops.
#include <functional>
#include <initializer_list>
#include <utility>

#include "buslink/funzioni_calcolo.h"
#include "programming/form4.h"
#include "programming/variabili_programmazione.h"
#include "system/values.h"

using namespace VARIABILI;

namespace {

// Addresses below this belong to no module the run programs.
constexpr int kPrimoIndirizzoModulo = 81;

bool indirizzoDiModulo(const QString& codice) {
  return FUNZIONI_CALCOLO::HEX_A_DEC(codice.left(4)) >= kPrimoIndirizzoModulo;
}

using Filtro = std::function<bool(const db::Recordset&)>;
using Riempi = std::function<void(const db::Recordset&, int64_t riga)>;

void cella(int colonna, int64_t riga, const QString& valore) { ARRAY_PROGRAMMAZIONE.set(valore, colonna, riga); }

// The steps every loader shares: rows 1 to n in the query's order, a row
// that fails the filter left empty but counted. `rigaInPiu`: the layout has
// a row n + 1 (never filled).
void carica(db::Recordset& rs, const db::Connection& cn, const QString& sql, int ultimaColonna, bool rigaInPiu,
            const Filtro& filtro, const Riempi& riempi) {
  NUM_RIGHE_ARRAY = 0;
  rs.Open(sql, cn);
  const int64_t n = rs.RecordCount();
  ARRAY_PROGRAMMAZIONE.ReDim({ultimaColonna, n + (rigaInPiu && n > 0 ? 1 : 0)});
  for (int64_t r = 1; r <= n; ++r, rs.MoveNext()) {
    if (!filtro || filtro(rs)) riempi(rs, r);
    ++NUM_RIGHE_ARRAY;
  }
}

// Columns 0 to 2: address, type, module code.
void codiceModulo(const QString& codice, int64_t r) {
  cella(0, r, codice.mid(0, 4));
  cella(1, r, codice.mid(4, 2));
  cella(2, r, codice.mid(0, 6));
}

// Copies fields of the current row into columns of row r as they are.
void copia(const db::Recordset& rs, int64_t r, std::initializer_list<std::pair<int, const char*>> colonne) {
  for (const auto& [colonna, campo] : colonne) cella(colonna, r, rs.text(QLatin1String(campo)));
}

// Module layout columns 0 to 16 and 18.
void rigaModulo(const db::Recordset& rs, int64_t r) {
  codiceModulo(rs.text("codice"), r);
  for (int s = 1; s <= 8; ++s) cella(2 + s, r, rs.text(QStringLiteral("SET%1").arg(s)));
  copia(rs, r, {{11, "TIPO"}, {12, "MODO1"}, {13, "MODO2"}, {14, "SIC"}, {15, "MODO4"}, {16, "Modificato"}, {18, "nome"}});
}

// A programming string goes in its standard column (sent as type 1) or,
// when it begins with "_", without it and followed by "00" in its extended
// column (sent as type F).
void stringhe(const db::Recordset& rs, int64_t r) {
  const QString prog[2] = {rs.text("PROG1"), rs.text("PROG2")};
  for (int k = 0; k < 2; ++k) {
    if (prog[k].startsWith('_'))
      cella(4 + k, r, prog[k].mid(1, 50) + "00");
    else
      cella(2 + k, r, prog[k]);
  }
}

bool tipoMessaggi(const QString& tipo) { return tipo == "1E" || tipo == "2E" || tipo == "3E"; }

}  // namespace

void Form4::CARICA_ARRAY_attive() {
  carica(RS4, CN4, "Select * From attive order by ID", 18, false, nullptr, rigaModulo);
}

void Form4::CARICA_ARRAY_attive_bis() {
  carica(RS4, CN4, "Select * From attive order by ID", 20, false,
         [](const db::Recordset& rs) { return indirizzoDiModulo(rs.text("codice")); },
         [](const db::Recordset& rs, int64_t r) {
           rigaModulo(rs, r);
           cella(19, r, rs.text("ID_clone"));
         });
}

void Form4::CARICA_ARRAY_nick() {
  carica(RS4, CN4, "Select * From nick WHERE substr(codice,5) NOT LIKE 'FF'  order by ID", 19, true, nullptr,
         [](const db::Recordset& rs, int64_t r) {
           codiceModulo(rs.text("codice"), r);
           const QString tipo = rs.text("codice").mid(4, 2);
           copia(rs, r, {{3, "campo"}, {4, "numero_filo"}, {5, "tipologia"}, {6, "Ing"}, {7, "Usc"}, {8, "Spec"},
                         {9, "_and"}, {10, "reciproci"}});
           for (int s = 1; s <= 6; ++s) cella(10 + s, r, rs.text(QStringLiteral("S%1").arg(s)).remove('-'));
           cella(17, r, rs.text("Ris") == "N" ? QStringLiteral("NUO") : QString());
           if (tipo == "1A") cella(17, r, rs.text("testo"));
           if (tipoMessaggi(tipo) || tipo == "7C") cella(18, r, rs.text("testo"));
           if (tipo == "0C") cella(19, r, rs.text("testo"));
         });
  // Every message module named "SLAVE" repeats the messages and links of
  // the message modules, however many there are.
  ELENCO_SLAVE.clear();
  RS4.Open("Select * From attive order by ID", CN4);
  for (; !RS4.isEOF(); RS4.MoveNext())
    if (RS4.text("codice").mid(4, 2) == "2E" && RS4.text("nome") == "SLAVE") ELENCO_SLAVE.push_back(RS4.text("codice"));
}

void Form4::CARICA_ARRAY_testi() {
  carica(RS4, CN4, "Select * From nick order by n_ins,0+campo", 19, true, nullptr,
         [](const db::Recordset& rs, int64_t r) {
           codiceModulo(rs.text("codice"), r);
           const QString tipo = rs.text("codice").mid(4, 2);
           copia(rs, r, {{3, "campo"}, {4, "numero_filo"}});
           if (tipo == "1A") cella(17, r, rs.text("testo"));
           if (tipoMessaggi(tipo)) cella(18, r, rs.text("testo"));
         });
}

void Form4::CARICA_ARRAY_associazioni() {
  carica(RS4, CN4, "Select * From associazioni  Order by ID", 10, true,
         [](const db::Recordset& rs) { return indirizzoDiModulo(rs.text("identificativoRX")); },
         [](const db::Recordset& rs, int64_t r) {
           copia(rs, r, {{0, "ID"}, {1, "PROG"}, {6, "identificativoRX"}, {7, "opzione"}, {8, "identificativoTX"},
                         {9, "PROG"}});
           stringhe(rs, r);
         });
  if (NUM_RIGHE_ARRAY == 0) return;
  Label1->setText(" Collegamenti ");
  Label1->repaint();
}

void Form4::CARICA_ARRAY_VOCALI() {
  Label1->setText(" Collegamenti ");
  carica(RS4, CN4, "Select * From VOCALI  Order by ID", 6, true, nullptr, [](const db::Recordset& rs, int64_t r) {
    cella(0, r, rs.text("ID"));
    stringhe(rs, r);
  });
  if (NUM_RIGHE_ARRAY == 0) return;
  Label1->setText(" Collegamenti virtualizzati ");
  Label1->repaint();
}

void Form4::CARICA_ARRAY_logiche_HW() {
  carica(RS4, CN4, "Select * From logiche_HW order by ID", 18, true,
         [](const db::Recordset& rs) { return indirizzoDiModulo(rs.text("codice")); },
         [](const db::Recordset& rs, int64_t r) {
           codiceModulo(rs.text("codice"), r);
           copia(rs, r, {{3, "modificato"}, {16, "ANDOR"}});
           for (int g = 1; g <= 4; ++g) {
             cella(1 + 3 * g, r, rs.text(QStringLiteral("GRUPPI%1").arg(g)));
             cella(2 + 3 * g, r, rs.text(QStringLiteral("AZIONE%1").arg(g)));
             cella(3 + 3 * g, r, rs.text(QStringLiteral("NOME%1").arg(g)));
           }
           cella(17, r, rs.text("TIPO") == "N" ? QStringLiteral("NUO") : QString());
         });
}

// The named outputs (points 9 to 16) of every module but the deleted ones
// and the LAN interfaces, by number; the command list of the LAN interface
// names every such output, named or not.
void Form4::CARICA_ARRAY_USCITE_NUMERATE() {
  NUM_RIGHE_ARRAY = 0;
  RS4.Open("Select * From nick order by OUT_UNIVOCO ASC", CN4);
  const int64_t n = RS4.RecordCount();
  ARRAY_PROGRAMMAZIONE.ReDim({19, n + 1});
  listaUnivoci.clear();
  for (; !RS4.isEOF(); RS4.MoveNext()) {
    const QString codice = RS4.text("codice"), tipo = codice.mid(4, 2);
    const double campo = values::Val(RS4.text("campo"));
    if (tipo == "FF" || tipo == "28" || campo < 9 || campo > 16) continue;
    listaUnivoci += "\r\n" + RS4.text("OUT_UNIVOCO") + "     " + RS4.text("nick");
    if (RS4.text("nick").trimmed().isEmpty()) continue;
    const int64_t r = ++NUM_RIGHE_ARRAY;
    codiceModulo(codice, r);
    copia(RS4, r, {{3, "campo"}, {4, "numero_filo"}, {5, "tipologia"}, {6, "Ing"}, {7, "Usc"}, {8, "Spec"},
                   {9, "_and"}, {10, "reciproci"}, {17, "nick"}, {18, "OUT_UNIVOCO"}});
    for (int s = 1; s <= 6; ++s) cella(10 + s, r, RS4.text(QStringLiteral("S%1").arg(s)));
  }
  RS4.Close();
  Text3->setText(listaUnivoci);
  SALVA_LISTA_UNIVOCI();
}

QStringList Form4::leggiCodici(const QString& sql) {
  QStringList codici;
  RS4.Open(sql, CN4);
  for (; !RS4.isEOF(); RS4.MoveNext()) codici << RS4.text("codice");
  RS4.Close();
  return codici;
}
