// A stored infrared code as the code library file holds it: the record's
// texts SEQ1 to SEQ24 (here the input split at line breaks), expanded into
// the pulse lengths the learner's test mode compares with what a read-back
// receiver sees. The library file comes from outside (it is shared between
// installations), so its texts can be anything.
//
// Whatever the texts, the expansion has 640 values, each a whole number
// (a negative class length keeps its sign) filled to at least five
// characters and followed by ",".
#include <QStringList>

#include "infrared/ir_stored_code.h"
#include "targets.h"

namespace {

bool filledWholeNumber(QStringView value) {
  if (value.size() < 5) return false;
  for (QChar c : value)
    if (!c.isDigit() && c != QLatin1Char('-')) return false;
  return true;
}

}  // namespace

namespace fuzz {

void storedCodes(const uint8_t* data, size_t size) {
  const QString text = QString::fromLatin1(reinterpret_cast<const char*>(data), qsizetype(size));
  QStringList seq = text.split(QLatin1Char('\n'));
  if (seq.size() > 24) seq.resize(24);
  const QString values = ir_stored_code::expand(seq);
  require(values.endsWith(QLatin1Char(',')), "the expansion ends with a comma");
  const QList<QStringView> parts = QStringView(values).chopped(1).split(QLatin1Char(','));
  require(parts.size() == ir_stored_code::kValori, "the expansion has 640 values");
  for (QStringView v : parts) require(filledWholeNumber(v), "a value is a whole number of five characters or more");
}

}  // namespace fuzz
