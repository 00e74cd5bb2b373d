/*
 * Maps a module's type code to one of three editors and opens that window; open() relies on
 * editorFor() for the choice.
 */
#include "module_editor/editor_by_type.h"

#include "climate_lighting/dali.h"
#include "module_editor/form11.h"
#include "module_editor/moduli.h"

namespace editor_by_type {

// The comparison is exact and case-sensitive, so "1e" or an empty code ends up as General.
Editor editorFor(const QString& type) {
  static const QStringList kMessageTypes{"1E", "2E", "3E", "04", "7C"};
  if (kMessageTypes.contains(type)) return Editor::Messages;
  if (type == QLatin1String("4E")) return Editor::Dali;
  return Editor::General;
}

Form& open(const QString& type) {
  switch (editorFor(type)) {
    case Editor::Messages: {
      Form11& messages = Forms::get<Form11>();
      messages.Show();
      return messages;
    }
    case Editor::Dali: {
      DALI& dali = Forms::get<DALI>();
      dali.Show();
      return dali;
    }
    case Editor::General:
      break;
  }
  return Forms::get<MODULI>();  // its load shows it
}

}  // namespace editor_by_type
