#pragma once
// The copies of the link record's six times that the programming strings of
// 64-point receivers are built from.

#include "shared/variabili_links.h"

namespace links {

// PROG_TEMPO_ON1 ... PROG_TEMPO_ASP2 := the six times of the current link record.
inline void copyTimesForProgramming() {
  using namespace VARIABILI;
  PROG_TEMPO_ON1 = LINK_TEMPO_ON1;
  PROG_TEMPO_ON2 = LINK_TEMPO_ON2;
  PROG_TEMPO_OFF1 = LINK_TEMPO_OFF1;
  PROG_TEMPO_OFF2 = LINK_TEMPO_OFF2;
  PROG_TEMPO_ASP1 = LINK_TEMPO_ASP1;
  PROG_TEMPO_ASP2 = LINK_TEMPO_ASP2;
}

}  // namespace links
