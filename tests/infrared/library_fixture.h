#pragma once
// The infrared code library of a test: the file made at its place under the
// test's data root as the program makes it, and records put into it the way
// the learner's save stores them.

#include <QComboBox>
#include <QFile>
#include <QString>
#include <QStringList>

#include "fixtures/project_fixture.h"
#include "infrared/ir_library.h"
#include "kit/flex_grid.h"
#include "projectdb/database.h"
#include "system/paths.h"

namespace library_fixture {

// The record of the learner's example key (carrier 210, emissions 23,
// pauses 60 and 22), as it is filed.
inline QStringList seqEsempio() {
  QStringList seq{"0000375400170000", QString(16, '0'), "0016003C00000000", "000000000000    ",
                  "818081808180" + QString(20, '0')};
  for (int i = 6; i <= 8; ++i) seq << QString(32, '0');
  for (int i = 9; i <= 24; ++i) seq << QString();
  return seq;
}

struct Codice {
  int64_t id;
  QString marca, modello, tipo, attivita, valore, nome;
  QStringList seq = seqEsempio();
};

// Makes the empty library file.
inline void crea() {
  db::Connection cn;
  ir_library::create(cn);
  cn.Close();
}

// Makes the library file anew, empty.
inline void rifai() {
  QFile::remove(paths::local(ir_library::kFile));
  crea();
}

// Appends records to the library file.
inline void aggiungi(const std::vector<Codice>& codici) {
  db::Connection cn;
  cn.Open(paths::local(ir_library::kFile));
  for (const Codice& c : codici) {
    fixtures::Values v{{"ID", QString::number(c.id)}, {"MARCA", c.marca},       {"MODELLO", c.modello},
                       {"TIPO", c.tipo},              {"ATTIVITA", c.attivita}, {"VALORE", c.valore},
                       {"NOME", c.nome}};
    for (int k = 0; k < 24; ++k) v.push_back({QStringLiteral("SEQ%1").arg(k + 1), c.seq.value(k)});
    fixtures::insertRow(cn, "ACQUISIZIONI", v);
  }
  cn.Close();
}

// The texts of a box's rows; a grid's row r, or its column c below the
// header, cell by cell.
inline QStringList items(const QComboBox* box) {
  QStringList out;
  for (int i = 0; i < box->count(); ++i) out << box->itemText(i);
  return out;
}
inline QStringList gridRow(const MSFlexGrid* g, int r) {
  QStringList out;
  for (int c = 0; c < g->Cols(); ++c) out << g->TextMatrix(r, c);
  return out;
}
inline QStringList gridColumn(const MSFlexGrid* g, int c) {
  QStringList out;
  for (int r = 1; r < g->Rows(); ++r) out << g->TextMatrix(r, c);
  return out;
}

// A query on the library file.
inline QString scalar(const QString& sql) {
  db::Connection cn;
  cn.Open(paths::local(ir_library::kFile));
  return cn.Scalar(sql);
}

}  // namespace library_fixture
