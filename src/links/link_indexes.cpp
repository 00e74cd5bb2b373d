// The indexes of the link store. Every look-up below compares with `=` (the
// column's own BINARY collation), which an index serves; a LIKE comparison
// is case-blind and would still read the whole table.
#include "links/link_indexes.h"

namespace links {

QStringList indexStatements() {
  return {
      // Finding and reading a link by its two points (CERCA_LINK_E,
      // LEGGI_ASSOCIAZIONE), the lowest ID first without a sort; and by its
      // user point alone (CERCA_LINK_SPEC, the presence tests and deletions
      // by user point); and the links into a module, by a range of user
      // points (the "Pg" marks of every link added or deleted).
      "CREATE INDEX IF NOT EXISTS associazioni_rx_tx ON associazioni (identificativoRX, identificativoTX, ID)",
      // The links from a command point (the presence test and deletion by
      // command point).
      "CREATE INDEX IF NOT EXISTS associazioni_tx ON associazioni (identificativoTX)",
      // A link by its ID (DATI_DEL_LINK, the RGB channels, deletion) and the
      // highest ID for a new link.
      "CREATE INDEX IF NOT EXISTS associazioni_id ON associazioni (ID)",
      // A module's row for its "Pg" mark, and a module's points.
      "CREATE INDEX IF NOT EXISTS attive_codice ON attive (Codice)",
      "CREATE INDEX IF NOT EXISTS nick_codice ON nick (codice)",
  };
}

}  // namespace links
