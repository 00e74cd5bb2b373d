#pragma once
// A report asked of the report window as the main page asks for it, and
// awaited until it is made: the window makes it a step at a time from the
// event loop.

#include <gtest/gtest.h>

#include "exchange/form18.h"
#include "fixtures/ui.h"

namespace report_made {

// Report `kind` (1 links by command, 2 links by user, 5 modules) in `r`,
// its first page laid out.
inline Form18& made(Form18& r, int kind) {
  if (kind == 1) r.STAMPA_1();
  if (kind == 2) r.STAMPA_2();
  if (kind == 5) r.STAMPA_5();
  EXPECT_TRUE(fixtures::waitFor([&r] { return !r.inPreparazione(); }, 20000)) << "the report was not made";
  return r;
}

}  // namespace report_made
