#pragma once
// Modules on the bus for the main page's scan: the fake programmer answers
// each type query of the scan (a poll of one address's low byte) with the
// type answer of the module found there.

#include <QByteArray>
#include <QList>

#include "fixtures/fake_programmer.h"
#include "programming/programming_fixture.h"

namespace scan_bus {

// The type answer of a module: class "8", its address, "FF", its type.
inline QByteArray typeAnswer(const QByteArray& code) {
  const QByteArray rest = "8" + code.left(4) + "FF" + code.mid(4, 2) + "]";
  return programming_fixture::framed("[" + rest).mid(2);
}

// The modules of `codes` answer the polls of their addresses.
inline void answering(FakeProgrammer& fake, const QList<QByteArray>& codes) {
  fake.setResponder([codes](const QByteArray& frame) -> QByteArray {
    const qsizetype i = frame.indexOf("A01");
    if (!frame.contains("[") || i < 0) return {};
    const QByteArray hh = frame.mid(i + 3, 2);
    for (const QByteArray& code : codes)
      if (code.mid(2, 2) == hh) return typeAnswer(code);
    return {};
  });
}

}  // namespace scan_bus
