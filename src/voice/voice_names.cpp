// The name a link speaks for the output it drives: the module editor's save
// keeps it equal to the output's name.
#include "platform/database.h"
#include "shell/mdiform1.h"

void MDIForm1::AGGIORNA_NOME_VOCALE(const QString& SER_E_IN, const QString& NOME) {
  CN.Execute("Update associazioni Set NOME_VOCALE = ?1 WHERE identificativoRX = ?2", {NOME, SER_E_IN});
}
