#pragma once
// Shared variables of the link editor: what the two picks leave of the
// command point and the user point, the editor's state that the link
// builders and the other windows read, and the mode keyword of the option
// sets. The current link record itself is in shared/variabili_links.h.

#include <QString>
#include <cstdint>

#include "shared/variabili.h"  // RISPOSTA_MSGBOX

namespace VARIABILI {

// ---- command-point pick (a row of ELENCO_COMANDI) ----
// The text of the picked row of Combo_COMANDI ("" when none).
inline QString TESTO_COMANDO_SCELTO;
// Column 1 of the row: its display text.
inline QString NOME_COMANDO_SCELTO;
// Column 4: the input letter or the entry code ("P", "TG", "E" ...).
inline QString LETTERA_INGRESSO_TX;
// Column 5: the family of the command point ("INPUT", "QWG", "GESTURE" ...).
inline QString FAMIGLIA_COMANDO;
// Column 6: the module code of the command point.
inline QString CODICE_TX;

// ---- user-point pick (a row of ELENCO_UTILIZZATORI) ----
// Column 0: the point's ID (as text).
inline QString UTILIZZATORE_SCELTO;
// Column 1: its display text.
inline QString NOME_UTILIZZATORE_SCELTO;
// Column 6: the module code of the receiver.
inline QString CODICE_RX;

// ---- editor state ----
// "SI" while the link on screen was edited and not confirmed, else "NO".
inline QString COLLEGAMENTO_MODIFICATO;
// The mode keyword of the option set offered for the pair; "0" after the
// editor opens, then written only by the option sets.
inline QString NOME_MODO;
// Link-kind keyword of the chosen mode ("NORM", "COMP", "ANALgen" ...).
inline QString TIPO_COLLEGAMENTO;
// 1 dimmer or light, 3 RGB, 4 new-generation dimmer, 0 other.
inline int16_t FAMIGLIA_UTILIZZATORE = 0;
// -1 when the ticked outputs of an older module must be ON, 0 OFF.
inline int16_t CONDIZIONI_SOLO_SE_ATTIVE = 0;
// -1 while the command-name filters are copied to the user side.
inline int16_t FILTRI_COLLEGATI = 0;
// The autoselect filter; 0 after the editor opens.
inline int16_t FILTRO_AUTOSELEZIONE = 0;
// "SI" while the autoselect listener moves Combo_COMANDI: the command pick
// then does nothing beyond clearing.
inline QString AUTOSELEZIONE_IN_CORSO;

// ---- the chosen mode (the mode buttons' click) ----
// The button index as text, "1" to "9": character 9 of a built mode string.
inline QString NUMERO_MODO;
// Mode flags, emptied at every mode click. "SI": the mode only switches on
// (no OFF time) / only switches off (no ON times); "1": inverted / step by
// step; "SI": character 2 of the mode string for a direct analogue mode.
inline QString SOLO_ACCENDE;
inline QString SOLO_SPEGNE;
inline QString INVERTITO;
inline QString PASSO_PASSO;
inline QString MODO_CARATTERE2;
// "SI" when the clicked button is the mode the stored link has.
inline QString STESSO_MODO;
// -1 for a direct analogue command (no time panels), else 0.
inline int16_t COMANDO_ANALOGICO_DIRETTO = 0;
// -1 for an analogue link into a dimmer or RGB point, else 0.
inline int16_t ANALOGICO_VARIATORE = 0;
// "LAMPEGGIA" when the stored link flashes.
inline QString STATO_LAMPEGGIO;

// ---- storing ----
// "SI" when the last store wrote nothing (refused or declined).
inline QString SALVATAGGIO_ANNULLATO;

}  // namespace VARIABILI
