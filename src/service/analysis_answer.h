#pragma once
// The reading of what a module says to the module analysis, as plain
// functions of the received text: a frame read by the step of the analysis
// in force, and the status short message. They change nothing themselves;
// the service window applies what they return to its panels. Any text is
// accepted (outside bytes): what does not fit is read as "nothing to do".

#include <QString>
#include <array>
#include <cstdint>
#include <map>
#include <optional>

namespace analysis_answer {

// What one frame changes on the analysis panel.
struct Effect {
  std::optional<QString> model;    // Label41(0), "TZ " and the type code
  std::optional<QString> version;  // Label41(1)
  std::map<int, QString> inputs;   // Label3(k), decimal value
  std::optional<int16_t> step;     // the new analysis step
  std::optional<QString> firstBits, secondBits;  // the new bit texts of the two bytes
  enum class Draw { Nothing, Relays, Flags, LogicMarkers, LogicStatus } draw = Draw::Nothing;
  uint32_t markerColour = 0;       // border colour of the logic markers drawn
};

// The frame `frame` (start to end character, checksum in place) as an answer
// to the analysis of the module whose address the code box `codeBox` shows,
// in step `step`. Frames from another address, or while the box does not
// hold four characters, change nothing.
Effect read(const QString& frame, const QString& codeBox, const QString& analysed, int step);

// Border colours of the logic markers of steps 5 to 8.
uint32_t markerColour(int step);

// The status short message: the sender's address and the relay byte's bits
// (index j = relay j + 1); nothing unless the tenth character is "}".
struct Status {
  QString address;
  std::array<bool, 8> relayOn{};
};
std::optional<Status> readStatus(const QString& message);

// Bit j (0 = least significant) of an eight-character bit text; false when
// the text is shorter.
bool bit(const QString& bits, int j);

}  // namespace analysis_answer
