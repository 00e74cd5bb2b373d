#pragma once
// The four language procedures: each sets LINGUA and writes its own entries
// of MSG; entries a language does not set keep what they held. Each also
// puts Qt's standard dialogs (message-box buttons, open-file dialog) in its
// language.

#include <QString>
#include <map>

namespace LINGUE {

void ITALIANO();
void FRANCESE();
void SPAGNOLO();
void TEDESCO();

// The entries one language file sets (index -> text), as stored in the
// program's resources; "ita", "fra", "spa" or "ted".
const std::map<int, QString>& entries(const QString& language);

// Entry `index` of the text table in the language loaded; its Italian text
// while the table holds none: no language loaded yet (the window kit may
// speak before the start window fills the table), or the entry left empty.
QString text(int index);

// The program's own sentences, kept apart from the text table (whose
// entries and size are fixed): one file a language under lang/frasi/, in
// the same form as the table's files, numbered from 1000 up. Sentence
// `index` in the language loaded last (LINGUA), its Italian text where
// that language has none; "" for a number no file has.
QString frase(int index);
const std::map<int, QString>& sentences(const QString& language);

}  // namespace LINGUE
