#pragma once
// The two listeners through which the link editor picks its command point
// by a press on the installation. The receiver hands them each complete
// frame (STRINGA_RICEVUTA) while the link editor is loaded: the first while
// "AUTOSELECT" is ticked (AUTOSELEZIONE_ATTIVA "SI"), the second while the
// type of a module new to the project is awaited (ATTESA_TIPO_MODULO "SI").

#include <QString>

namespace VARIABILI {
// The address (characters 5-8) and the point number of the accepted press,
// kept for the type answer of a module that is not in the project.
inline QString AUTOSELEZIONE_INDIRIZZO;
inline QString AUTOSELEZIONE_PUNTO;
}  // namespace VARIABILI

namespace FUNZIONI_COMUNI {

// A press: selects the pressed point in the command list, after naming it
// in the module editor when it has no name; a module not in the project is
// asked for its type.
void AUTOSELEZIONE_RICEVUTO();
// The type answer of that module: its editor opens so the user can add it,
// then the point is selected.
void AUTOSELEZIONE_TIPO_MODULO();

// The point number of a press's event field (characters 9-10, two
// hexadecimal digits: "01" to "08" are the inputs 1 to 8, "0A" is 10); -1
// when the field is not two hexadecimal digits.
int autoselectPoint(const QString& eventField);

}  // namespace FUNZIONI_COMUNI
