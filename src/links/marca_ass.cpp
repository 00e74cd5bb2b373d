// The "Pg" mark (to be programmed) of the links that drive a module.

#include "projectdb/database.h"
#include "shared/variabili_links.h"
#include "shell/mdiform1.h"

using namespace VARIABILI;

void MDIForm1::MARCA_ASS(const QString& CO_D) {
  NUM_RIGHE_ELENCO = CN.Scalar("Select count(*) From associazioni").toLongLong();
  // A link drives the module when the first six characters of its receiver
  // are the module code (compared exactly). The range in front lets the
  // receiver index find those rows without an index on an expression, which
  // older readers of the project file would not understand.
  CN.Execute("Update associazioni Set PROG = 'Pg' WHERE identificativoRX >= ?1 AND identificativoRX < ?2 "
             "AND substr(identificativoRX,1,6) = ?1",
             {CO_D, CO_D + QChar(0xFFFF)});
}
