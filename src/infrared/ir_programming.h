#pragma once
// The waits of the emitter programming. Tests shorten them so that a run
// takes fractions of a second; the program never changes them.

namespace infrared {

// After the erase frame: the emitter clears its records meanwhile.
inline constexpr int kAttesaCancellazioneMs = 10000;
// After the enter-programming broadcast before each message.
inline constexpr int kAttesaIngressoMs = 30;
// The longest wait for the "OK" of a record frame.
inline constexpr int kAttesaConfermaMs = 100;

struct Attese {
  int cancellazione = kAttesaCancellazioneMs;
  int ingresso = kAttesaIngressoMs;
  int conferma = kAttesaConfermaMs;
};
Attese& attese();

// The highest record number a record frame can carry (two hex digits).
inline constexpr int kUltimoRecord = 255;

}  // namespace infrared
