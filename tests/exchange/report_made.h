#pragma once
// A report asked of the report window as the main page asks for it, and
// awaited until it is made, or printed: the window makes and prints it a
// step at a time from the event loop.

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

// "STAMPA" clicked and every page printed: the window prints a page at a
// time from the event loop.
inline void printed(Form18& r) {
  fixtures::click(r.Command3);
  EXPECT_TRUE(fixtures::waitFor([&r] { return !r.inStampa(); }, 60000)) << "the print did not end";
}

}  // namespace report_made
