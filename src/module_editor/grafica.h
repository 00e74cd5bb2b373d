#pragma once
// The GRAFICA collection: what each module type looks like in the module
// editor. Every rule keys on TIPO_MODULO with exact, case-sensitive
// comparisons; a type that a rule does not name gets nothing from it. Each
// procedure works on the editor's default instance (Forms::get<MODULI>()).
//
// Files: grafica.cpp (the dispatcher, the supported types, the default
// points and the inputs panel), grafica_settings.cpp (the module settings
// record: input-class and safety masks, the number of a stored setting),
// grafica_modes.cpp (input-mode lists, output functions, stored special
// modes), grafica_params.cpp (the base-parameter rows of the options page)
// and grafica_captions.cpp (row captions, page buttons, description, card
// and code fields).

#include <QString>
#include <QStringList>
#include <vector>

namespace GRAFICA {

// ---- dispatcher (grafica.cpp) ----
// Applies one presentation aspect ("GRAFICABASE", "VALORIBASE",
// "OPZIONICOMBO_in", "OPZIONICOMBO_out", "DEFOULT_read"), then checks that
// the editor supports the type: MSG(53) once per opening (type "53" outside
// technician mode at every call), and AVVISO_TIPO_MOSTRATO = -1.
void GRAFICA_MODULO(const QString& aspect);
// The default points of a new module of TIPO_MODULO. A type without
// points of its own (tipoSenzaPunti) gets none: the record's point count
// becomes 0. Any other type without a default layout leaves the record as
// it is and is refused as the dispatcher refuses a type: MSG(53) once,
// AVVISO_TIPO_MOSTRATO = -1.
void IMPOSTA_PUNTI_DEFAULT();
// The types the editors show (type "53" aside), in the order of the list,
// and whether a type is one of them.
QStringList tipiSupportati();
bool tipoSupportato(const QString& type);
// Whether the modules of a type have no points of their own: a type the
// general editor shows that has no default point layout (the radio device,
// "35"). Such a module is its settings row alone; the module store and
// reading go by this rule too.
bool tipoSenzaPunti(const QString& type);
// Whether the modules of a type have no setting values (SET1 .. SET7) of
// their own: their options page lists no value row (the radio devices, 34
// and 35, whose settings row holds their code kind alone). The page shows
// them no value boxes and the programming run writes no register of them.
bool tipoSenzaImpostazioni(const QString& type);
void POSIZIONE_FRAME1();
void NASCONDI_FRAME1();
void NASCONDI_LED_INGRESSI();

// ---- module settings record (grafica_settings.cpp) ----
// Class (1 to 6) of an input-kind letter for the MODO2 masks; 0 for a letter
// in no class. Letters are case-sensitive ("P" class 1, "n" none).
int inputClass(const QString& letter);
// MODO2 of a module whose inputs 1, 2, ... have these kind letters: six
// bytes as two upper-case hex digits each, byte k the mask of the inputs in
// class k (input f is bit f - 1). Every input in class 1, or none in any
// class, gives "".
QString inputClassMasks(const QStringList& letters);
// SIC: the mask of the safety inputs ("i", "p") as two hex digits; "" when
// there is none.
QString safetyMask(const QStringList& letters);
// The number a stored setting holds ("  5D3" is 5): the digits at the start
// of its first three characters, after leading blanks. The two-character
// bus code that follows is never read, neither as a digit nor as an
// exponent; a setting that does not begin with a number is 0.
int settingNumber(const QString& stored);

// ---- input-mode lists, output functions, special modes (grafica_modes.cpp) ----
// One entry of an input-mode list: its text and the mode letter, whose
// character code is the entry's item value.
struct InputMode {
  QString text;
  QString letter;
};
// Item value of a mode letter (its character code) and back.
int modeItemValue(const QString& letter);
QString modeLetter(int itemValue);
// The standard input-mode list of a module of this generation and type.
std::vector<InputMode> standardInputModes(bool newGeneration, const QString& type);
// Clears Combo1(1) to Combo1(8) and fills each with the standard list of
// the module (MODULO_NUO, TIPO_MODULO); selects nothing.
void COMBO_INGRESSI_STANDARD();
// The input-mode lists of the module's type (the standard list, the special
// lists, the card and code lists).
void OPZIONI_COMBO_INGRESSI();
// Appends the output functions of the module's type to Combo2(1) to (8).
void OPZIONI_COMBO_USCITE();
// Shows the stored special mode of the module on the options controls.
void LEGGI_MODALITA();
// The card codes a card-reader input keeps in its point text: six
// characters each, at most ten, a shorter last one as it is.
QStringList cardCodes(const QString& pointText);
// The one code a keypad input keeps: the first four characters.
QString keypadCode(const QString& pointText);

// ---- base parameters (grafica_params.cpp) ----
// The base-parameter rows of the options page for the module's type:
// descriptions, units, values, VALORI_DEFAULT, VALORI_MASSIMI,
// IMPOSTAZIONI_PRESENTI. A stored value is shown as stored: filling the
// page never clamps it (only typing does).
void VALORI_BASE();

// ---- captions, rows and page buttons (grafica_captions.cpp) ----
void PULSANTI_PAGINE();
void ETICHETTE_SENSORI();
void GRAFICA_USCITE();
void GRAFICA_RADIO();
void NASCONDI_IMAGE5();
void NASCONDI_IMAGE8();
void DESCRIZIONE_MODULO();
void GRAFICA_LETTORE_BADGE();
void CAMPI_CODICE();

}  // namespace GRAFICA
