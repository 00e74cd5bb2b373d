// Pictures of the service window: the bus monitor after input events from
// the programmer (screenshots/service_monitor.png) and the history panel
// with recorded frames in colour (screenshots/service_history.png).
#include "fixtures/screenshots.h"
#include "service/service_fixture.h"

using namespace VARIABILI;
using service_fixture::frame;

TEST(Screenshots, ServiceMonitor) {
  service_fixture::Bench bench;
  bench.prepare();
  SERVICE& w = bench.open();
  w.Check1[4]->setChecked(true);
  for (const char* body : {"83C0002FB", "83C000209", "812AF0171", "812AF1009", "812AF05FB"})
    bench.receive(w, frame(body));
  fixtures::savePicture(w, "service_monitor.png");
}

TEST(Screenshots, ServiceHistory) {
  service_fixture::Bench bench;
  bench.prepare();
  SERVICE& w = bench.open();
  fixtures::click(w.Command6);
  fixtures::click(w.Command26);
  QByteArray bytes;
  for (const char* body : {"812AF05FB", "812AF0509", "83C0002FB", "83C000209", "812AF0171"}) bytes += frame(body);
  bytes += "(1A2B3C$(00AB41&";
  bytes += frame("32B2A05FF", "[", "]");
  bytes += frame("B2B2A0000", "[", "]");
  bench.fake.sendPty(bytes);
  ASSERT_TRUE(fixtures::waitFor([&] { return w.RichTextBox4->rowCount() > 0; }, 2000));
  waits::serveEventsFor(400);
  fixtures::savePicture(w, "service_history.png");
}
