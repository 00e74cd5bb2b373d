#pragma once
// Storing the current link record the way the link editor stores a link:
// a new link is added, an existing one is replaced only after the user says
// Yes, and a command point that already sets the level of another link is
// refused.

#include <QString>

namespace links {

// Looks the current link record up (CERCA_LINK_E), sets its notee to
// ID_COMANDO_SCELTO and then, by the result: "NUOVO" adds it with wizard
// number "0"; "IMPOSTA" shows MSG(116) under MSG(113) and stores nothing;
// "ESISTE_GIA" asks MSG(120) and on Yes deletes the found link whole
// (CANCELLA_LINK: its paired row too) and adds the record with NUMERO_WIZARD,
// in one transaction. SALVATAGGIO_ANNULLATO is "SI" when nothing was stored
// ("" otherwise); RISPOSTA_MSGBOX holds the answer to the question.
void storeOrReplace();

// Adds the current link record with a wizard number and wizard option "0".
void addCurrentLink(const QString& wizardNumber);

}  // namespace links
