// Reading of the module analysis' answers. Positions are counted from 1 as
// the frame layouts give them.
#include "service/analysis_answer.h"

#include "buslink/funzioni_calcolo.h"
#include "system/values.h"

using values::Mid;

namespace analysis_answer {

namespace {

QString bitsOf(const QString& twoHex) {
  return FUNZIONI_CALCOLO::DEC_A_BIN(QString::number(FUNZIONI_CALCOLO::HEX_A_DEC(twoHex)));
}

QString decimal(const QString& twoHex) { return QString::number(FUNZIONI_CALCOLO::HEX_A_DEC(twoHex)); }

// The status answer to the request "00": input values and the relay byte.
void statusAnswer(const QString& f, int inputs, Effect& e) {
  // The values take two characters each from position 9, so the relay byte follows the last one:
  // at 25 with eight inputs, at 17 with four.
  for (int k = 0; k < inputs; ++k) e.inputs[k] = decimal(Mid(f, 9 + 2 * k, 2));
  e.firstBits = bitsOf(Mid(f, 9 + 2 * inputs, 2));
  e.step = 0;
  e.draw = Effect::Draw::Relays;
}

}  // namespace

// The text runs from the most significant bit down, so bit 0 is its last character, index 7. Only
// the length is checked: j must stay within 0 to 7.
bool bit(const QString& bits, int j) { return bits.size() == 8 && bits[7 - j] == QLatin1Char('1'); }

uint32_t markerColour(int step) {
  switch (step) {
    case 5: return 0xC1834A;
    case 6: return 0x80FF;
    case 7: return 0x80FFFF;
    case 8: return 0x80FF80;
    default: return 0;
  }
}

Effect read(const QString& f, const QString& codeBox, const QString& analysed, int step) {
  Effect e;
  if (codeBox.size() != 4 || Mid(f, 5, 4) != codeBox) return e;
  // Seven characters from position 4 are compared, so this matches only when `analysed` holds
  // four. Returning here keeps the frame from also being read under the step.
  if (Mid(f, 4, 7) == "8" + analysed + "FF") {
    e.model = "TZ " + Mid(f, 11, 2);
    return e;
  }
  // Read in whatever step is in force: input "03" with value "1F" sets inputs[2] to "31". Input
  // numbers outside 1 to 8 are dropped.
  if (Mid(f, 4, 1) == "8" && f.size() == 13) {
    const int n = FUNZIONI_CALCOLO::HEX_A_DEC(Mid(f, 9, 2));
    if (n >= 1 && n <= 8) e.inputs[n - 1] = decimal(Mid(f, 11, 2));
  }
  const bool memory = Mid(f, 5, 6) == analysed + "FE";
  const bool typeC = Mid(f, 4, 5) == "C" + analysed;
  switch (step) {
    case 0:
      if (memory) e.version = "Ver  " + Mid(f, 11, 1) + "." + Mid(f, 12, 1);
      break;
    case 1:
      if (f.size() == 27) statusAnswer(f, 8, e);
      else if (f.size() == 19) statusAnswer(f, 4, e);
      break;
    case 2:
    case 9:
      if (typeC) {
        e.firstBits = bitsOf(Mid(f, 9, 2));
        e.secondBits = bitsOf(Mid(f, 11, 2));
        e.draw = step == 2 ? Effect::Draw::Flags : Effect::Draw::LogicStatus;
      }
      break;
    // Steps 3 and 4 each bring one byte at the same position, so only the step tells them apart.
    // Drawing waits for the second, and the caller must have kept the first.
    case 3:
      if (memory) e.firstBits = bitsOf(Mid(f, 11, 2));
      break;
    case 4:
      if (memory) {
        e.secondBits = bitsOf(Mid(f, 11, 2));
        e.draw = Effect::Draw::Flags;
      }
      break;
    case 5:
    case 6:
    case 7:
    case 8:
      if (memory) {
        e.firstBits = bitsOf(Mid(f, 11, 2));
        e.draw = Effect::Draw::LogicMarkers;
        e.markerColour = markerColour(step);
      }
      break;
    default:
      break;
  }
  return e;
}

std::optional<Status> readStatus(const QString& message) {
  if (Mid(message, 10, 1) != "}") return std::nullopt;
  Status s;
  s.address = Mid(message, 4, 4);
  const QString bits = bitsOf(Mid(message, 8, 2));
  for (int j = 0; j < 8; ++j) s.relayOn[static_cast<size_t>(j)] = bit(bits, j);
  return s;
}

}  // namespace analysis_answer
