// The "Pg" mark (to be programmed) of the links that drive a module.

#include "platform/database.h"
#include "shared/variabili_links.h"
#include "shell/mdiform1.h"

using namespace VARIABILI;

void MDIForm1::MARCA_ASS(const QString& CO_D) {
  NUM_RIGHE_ELENCO = CN.Scalar("Select count(*) From associazioni").toLongLong();
  // A link drives the module when the first six characters of its receiver
  // are the module code (compared exactly).
  CN.Execute("Update associazioni Set PROG = 'Pg' WHERE substr(identificativoRX,1,6) = ?1", {CO_D});
}
