// The infrared ports' bytes: the learner's capture stream decoded into the
// capture list and read as the learner window reads it (listing, bars,
// class averaging, record symbols and headers), and the read-back
// receiver's bytes turned into its text and drawn. The input is the byte
// stream of both ports: the learner's first, the read-back's the same bytes.
#include <QSet>
#include <algorithm>

#include "infrared/ir_analysis.h"
#include "infrared/ir_capture.h"
#include "infrared/ir_graphs.h"
#include "infrared/ir_record.h"
#include "infrared/variabili_infrarossi.h"
#include "targets.h"

using namespace VARIABILI;

namespace {

// A new capture, as the learner window's reset starts one.
void newCapture() {
  CONTA_BYTE_IR = 0;
  NUMERO_IMPULSI = 0;
  BYTE_PRECEDENTE_IR = 0;
  BYTE_DOPO_ZERO = 0;
  SOMMA_CONTINUAZIONE = 0;
  COSTANTE_PORTANTE_1.clear();
  COSTANTE_PORTANTE_2.clear();
  for (QString& e : ELENCO_IMPULSI) e.clear();
}

// The classes of one kind, averaged around each distinct length met (the
// window keeps the last few distinct ones as references).
template <size_t N>
void averageClasses(QChar kind, std::array<QString, N>& classes) {
  QSet<int32_t> seen;
  size_t next = 0;
  for (int i = 1; i <= kUltimoImpulso && next < N; ++i) {
    const QString& e = ELENCO_IMPULSI[size_t(i)];
    if (ir_capture::kind(e) != kind) continue;
    const int32_t len = ir_capture::length(e);
    if (seen.contains(len)) continue;
    seen.insert(len);
    const int32_t average = ir_analysis::averageClass(ELENCO_IMPULSI, kind, len);
    classes[next++] = QString::number(average);
  }
}

void learner(const uint8_t* data, size_t size) {
  newCapture();
  for (size_t i = 0; i < size; ++i) {
    // A read error is told once per bad group and the capture goes on.
    ir_capture::decodeLearnerByte(data[i]);
    fuzz::require(NUMERO_IMPULSI >= 0 && NUMERO_IMPULSI <= kUltimoImpulso, "the capture holds 0 to 1000 entries");
  }
  if (!COSTANTE_PORTANTE_1.isEmpty() && size > 0) ir_capture::carrierFrequency(data[0] == 0 ? 1 : data[0]);
  const QString text = ir_capture::listing(ELENCO_IMPULSI);
  for (const ir_graphs::Bar& bar : ir_graphs::captureBars(ELENCO_IMPULSI))
    fuzz::require(bar.width >= 0, "a capture bar has no negative width");

  ir_record::Classes classes;
  averageClasses('E', classes.emission);
  averageClasses('B', classes.pause);
  for (QString& c : classes.emission)
    if (c.isEmpty()) c = QStringLiteral("00");
  for (QString& c : classes.pause)
    if (c.isEmpty()) c = QStringLiteral("00");
  for (const QString& e : ELENCO_IMPULSI) ir_record::symbol(e, classes);
  for (const QString& h : ir_record::headers(COSTANTE_PORTANTE_1, COSTANTE_PORTANTE_2, classes))
    fuzz::require(h.size() == 16, "a record header has 16 characters");
}

void readBack(const uint8_t* data, size_t size) {
  QString burst;
  for (size_t i = 0; i < size; ++i) {
    const QString t = ir_capture::readBackText(data[i]);
    fuzz::require(t.size() == 3 && t.endsWith(','), "a read-back byte is two digits and a comma");
    burst += t;
  }
  int32_t previous = 0, afterZero = 0;
  const int correction = size > 0 ? int(data[0] % 64) - 32 : 0;
  const ir_graphs::Row row = ir_graphs::readBackBars(burst, correction, previous, afterZero);
  for (const ir_graphs::Bar& bar : row.bars) fuzz::require(bar.width >= 0, "a read-back bar has no negative width");
  // The same bytes as a stored code's text.
  ir_graphs::storedCodeBars(QString::fromLatin1(reinterpret_cast<const char*>(data), qsizetype(size)));
}

}  // namespace

namespace fuzz {

void infrared(const uint8_t* data, size_t size) {
  learner(data, size);
  readBack(data, size);
}

}  // namespace fuzz
