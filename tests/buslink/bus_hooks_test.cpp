// A hook set for a while gives back what the hook held before.
#include <gtest/gtest.h>

#include <QStringList>

#include "buslink/bus_hooks.h"
#include "shared/variabili_bus.h"
#include "shell/mdiform1.h"

namespace {

void feed(const char* text) {
  MDIForm1& main = Forms::get<MDIForm1>();
  for (const char* c = text; *c; ++c) main.DATI_RICEVUTI(static_cast<uint8_t>(*c));
}

}  // namespace

TEST(BusHooks, AHookSetForAWhileGivesBackTheOneBefore) {
  VARIABILI::ECO_RICEZIONE = "SI";
  QString page, test;
  // The main page's echo, as the window sets it when it loads.
  bus_hooks::Form3_Label33_Append = [&](const QString& c) { page += c; };
  {
    bus_hooks::Installed echo(bus_hooks::Form3_Label33_Append, [&](const QString& c) { test += c; });
    feed("ab");
  }
  feed("cd");
  EXPECT_EQ(test, "ab");
  EXPECT_EQ(page, "cd");
  bus_hooks::Form3_Label33_Append = nullptr;  // the window unloads

  // Around no hook: none afterwards.
  { bus_hooks::Installed echo(bus_hooks::Form3_Label33_Append, [&](const QString& c) { test += c; }); }
  EXPECT_FALSE(bus_hooks::Form3_Label33_Append);
}
