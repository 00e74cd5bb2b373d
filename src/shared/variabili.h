#pragma once
// Shared variables of the whole program: windows pass data to the main
// window's operations, and get results back, through these. Each subsystem
// keeps its own variables in a header of its own beside this one
// (variabili_<subsystem>.h); this one holds the start-up, language and window
// placement state.

#include <QString>
#include <array>
#include <cstdint>

namespace VARIABILI {

// ---- language text table ----
// Entry n holds text number n of the language loaded last; 0 to 700.
constexpr int MSG_SIZE = 701;
inline std::array<QString, MSG_SIZE> MSG;
// "ITA", "FRA", "SPA", "TED"; "" until a language is loaded.
inline QString LINGUA;

// ---- start-up and technician mode ----
inline QString MODO_SERVICE;  // "SI" in technician mode
inline int16_t POSIZIONE_NOTA = 0;  // -1 once the start window position is known
inline QString PAGINA_PRINCIPALE_CHIUSA;  // "NO" while the main page is loaded, "SI" after

// ---- window placement and scaling (twips, percent) ----
inline float FINESTRA_LEFT = 0;
inline float FINESTRA_TOP = 0;
inline double SCALA_LARGHEZZA = 0;
inline double SCALA_ALTEZZA = 0;
inline int16_t SCALA_ATTIVA = 0;  // -1 once the screen has been calibrated
inline double LARGHEZZA_FINESTRA = 0;
inline double ALTEZZA_FINESTRA = 0;

}  // namespace VARIABILI

namespace VARIABILI {

// ---- notice and question dialog (HELP) ----
inline QString HELP_MESSAGGIO;
inline int16_t HELP_DURATA = 0;  // ms; above 0 the dialog closes itself
inline float HELP_LEFT = 0;
inline float HELP_TOP = 0;
inline QString HELP_MODALITA;  // "", "EditaVOCABOLI", "ADD_VOCABOLI", "MODALITA_PREFERENZE"
inline QString HELP_RISPOSTA;  // "no", "si", "3"
inline QString HELP_TESTO;
inline QString HELP_PAROLA;

// ---- message boxes ----
// The answer of the last Yes/No question a procedure asked (6 = Yes).
inline int RISPOSTA_MSGBOX = 0;

}  // namespace VARIABILI
