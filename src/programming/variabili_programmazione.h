#pragma once
// Shared variables of a programming run: how the run was started, the frame
// being sent and its acknowledgment state, the payload rows the loaders
// build for the phases, and the per-run list of modules with their marks.

#include <QString>
#include <cstdint>

#include "shared/text_array.h"
#include "shared/variabili.h"  // RISPOSTA_MSGBOX

namespace VARIABILI {

// ---- how the run was started ----
// "P_totale" (the whole installation, also for one module) or "P_parziale"
// (only what carries the mark "Pg").
inline QString MODO_PROGRAMMAZIONE;
// Frames of this run that got no acknowledgment.
inline int64_t NUMERO_ERRORI = 0;

// ---- acknowledged sending ----
inline int RISPOSTA_MANCANTE = 0;        // -1 from the send until "OK" is seen
inline QString RIPETI_INVIO;             // "SI": the next frame is repeated once when unanswered
inline int MANTIENI_PROGRAMMAZIONE = 0;  // -1: the keep-alive broadcast is due
inline int64_t QUANTE_DA_INVIARE = 0;    // rows with a value in the column last counted
inline int64_t PASSO_AVANZAMENTO = 0;    // twips each frame adds to the progress bar

// ---- payload rows ----
// (column, row): one layout at a time, rows 1 to NUM_RIGHE_ARRAY.
inline TextArray<2> ARRAY_PROGRAMMAZIONE;
inline int64_t NUM_RIGHE_ARRAY = 0;
// "SI" / "NO": the answer of the last Form4::VERIFICA_SE_DA_PROGRAMMARE.
inline QString MODULO_DA_PROGRAMMARE;

// ---- modules of the run ----
// (column, row), rows 1 to NUM_MODULI_PG in `attive` order: 0 module code,
// 1 its "Pg" mark, 2 "E" once a frame to its address went unanswered.
inline TextArray<2> ELENCO_MODULI_PG;
inline int64_t NUM_MODULI_PG = 0;

}  // namespace VARIABILI
