#pragma once
// Which editor a module gets, by its type code, and its opening. Every way
// to a module's editor asks here: the main page's code box and finders, the
// bus scan and the type answer of the autoselect listener (both through the
// page's APRI_FORM), the link editor's point labels, the shutter wizard's
// module list and the infrared window. (The shutter wizard's own saves of
// its relay modules go through the general editor itself.) The
// message-module editor holds the modules whose points are stored items
// (panel and SMS messages, DMX channels, Modbus strings): the general
// editor has no point layout for them, and a new one opened there would be
// stored without its code.

#include <QString>

class Form;

namespace editor_by_type {

enum class Editor {
  Messages,  // Form11: types 1E, 2E, 3E, 04, 7C
  Dali,      // DALI: the DALI interface, type 4E
  General,   // MODULI: every other type
};

Editor editorFor(const QString& type);

// Opens the editor of a module of `type` for CODICE_MODULO: the message
// editor and the DALI window are shown, the general editor shows itself as
// it loads. Returns the window opened.
Form& open(const QString& type);

}  // namespace editor_by_type
