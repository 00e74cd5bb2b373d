#pragma once
// Fillers of the pick-lists from which the user chooses the two ends of a
// link: each entry goes into the window's combo box and, with the same
// index as row, into the window's list array. The link editor's text
// filters are applied here, so the list builders need not know them.

#include <QString>
#include <QStringList>

namespace FUNZIONI_COMUNI {

// Adds the pending group header (TESTO_VOCE_INIZIALE, item data 99999) to
// the command list of FINESTRA_COMANDI and clears VOCE_INIZIALE_IN_ATTESA.
void AGGIUNGI_VOCE_INIZIALE();

// Adds a user point to Form9.Combo_UTILIZZATORI and ELENCO_UTILIZZATORI
// (columns 0 to 7). Nothing when the text c1 is empty or fails Form9's
// filters Text16 (must contain) / Text160 (must not contain).
void AGGIUNGI_UTILIZZATORE_A_ELENCO(const QString& c0, const QString& c1, const QString& c2,
                                    const QString& c3, const QString& c4, const QString& c5,
                                    const QString& c6, const QString& c7);

// Adds a command point to the command list of FINESTRA_COMANDI, after the
// pending header; c0 (a number) becomes the item data. The link editor's
// list applies its filters Text8 / Text80; the climate window's takes every
// entry. Nothing when the text c1 is empty.
void AGGIUNGI_TRASMITTENTE_A_ELENCO(const QString& c0, const QString& c1, const QString& c2,
                                    const QString& c3, const QString& c4, const QString& c5,
                                    const QString& c6, const QString& c7);

// Whether `text` passes a look-for / leave-out filter pair: letter case is
// ignored, an empty filter passes everything.
bool passaFiltri(const QString& text, const QString& cerca, const QString& escludi);

}  // namespace FUNZIONI_COMUNI

namespace elenchi {

// The whole number of a text as Val reads it (truncated), without Val's
// general parse when the text is a plain integer, as IDs and output numbers
// are: the lists convert one for every entry.
qlonglong intero(const QString& testo);

// The LIKE pattern for a module code of type `tipo` (its characters 5 and
// 6): "codice LIKE '____7C%'" keeps the rows that substr(codice,5,2) LIKE
// '7C' keeps, without calling substr on every row.
QString modelloTipo(const QString& tipo);

// One query in place of one query per LIKE pattern: `gruppo` is a column
// expression giving the index of the first of `patterns` that `expr` matches
// (as "expr LIKE pattern" would), `filtro` the condition that keeps the rows
// matching any of them. Walking the result once per index gives each
// pattern's rows in the query's order.
struct GruppiLike {
  QString gruppo, filtro;
};
GruppiLike gruppiLike(const QString& expr, const QStringList& patterns);

}  // namespace elenchi
