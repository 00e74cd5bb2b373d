#pragma once
// How the infrared windows fill their grids: the grid emptied down to its
// header row with its columns (width in twips, heading), then one row per
// record, its fields joined by tabs, the columns then widened where a
// field (a long brand or model name) is wider than its column.

#include <QString>
#include <QStringList>
#include <initializer_list>
#include <utility>

#include "kit/control_looks.h"
#include "kit/flex_grid.h"
#include "projectdb/database.h"

namespace ir_grid {

inline void intestazione(MSFlexGrid* grid, std::initializer_list<std::pair<double, const char*>> colonne) {
  grid->setRows(grid->FixedRows());
  grid->setCols(static_cast<int>(colonne.size()));
  int c = 0;
  for (const auto& [larghezza, titolo] : colonne) {
    grid->setColWidth(c, larghezza);
    grid->setTextMatrix(0, c++, QString::fromUtf8(titolo));
  }
}

// The fields of the current row of `rs`, as stored, joined by tabs.
inline QString riga(const db::Recordset& rs, std::initializer_list<const char*> campi) {
  QStringList testi;
  for (const char* campo : campi) testi << rs.text(campo);
  return testi.join('\t');
}

// Adds a row per record of `rs` from its first; every field shows whole.
inline void righe(MSFlexGrid* grid, db::Recordset& rs, std::initializer_list<const char*> campi) {
  db::forEachRow(rs, [&] { grid->AddItem(riga(rs, campi)); });
  control_looks::widenToTexts(grid);
}

}  // namespace ir_grid
