#pragma once
// The names a wizard makes from a name the user gave (a module's, a
// point's) and the words it puts around it ("Comando ... sale", "... COPIA
// Camera 101"): they must fit where they are stored and stay apart from one
// another.

#include <QString>

namespace wizards {

// prefix & own & suffix, in at most `longest` characters. When the whole is
// longer, `own` is shortened (and loses the blanks its cut leaves at the
// end): the words around it are what tells the names made from one name
// apart, so they are kept whole. Only words around it that do not fit
// alone are cut, at `longest`.
QString madeName(const QString& prefix, const QString& own, const QString& suffix, int longest);

}  // namespace wizards
