// Pictures of the service window's panels: the module analysis after a
// model answer (screenshots/service_analysis.png), the indicator panel with
// the link inspector open (service_indicators.png), the memory panel after a
// read (service_memory.png), the Modbus panel after
// an answer (service_modbus.png), the energy panel in technician mode with
// the remote programmer link (service_energy.png), and the capture file analyser after an
// analysis (form22.png).
#include <QTest>

#include "fixtures/screenshots.h"
#include "service/form22.h"
#include "service/service_panels_fixture.h"
#include "system/paths.h"

using namespace VARIABILI;
using service_fixture::frame;

namespace {
struct Pictures : service_fixture::Bench {
  Pictures() {
    prepare();
    service_fixture::storePanelModules();
  }
};
}  // namespace

TEST(Screenshots, ServiceAnalysis) {
  Pictures bench;
  SERVICE& w = bench.open();
  fixtures::click(w.Command1);
  QTest::keyClicks(w.Text33, "2B2A");
  bench.receive(w, frame("82B2AFF75"));
  PASSO_ANALISI = 0;
  bench.receive(w, frame("82B2AFE23"));
  PASSO_ANALISI = 1;
  bench.receive(w, frame("C2B2A0A0B0C0D81", "(", "]"));
  PASSO_ANALISI = 2;
  bench.receive(w, frame("C2B2A0580"));
  PASSO_ANALISI = 5;
  bench.receive(w, frame("82B2AFE03"));
  fixtures::savePicture(w, "service_analysis.png");
}

TEST(Screenshots, ServiceIndicators) {
  Pictures bench;
  fixtures::insertLink(5, "012011/2", "2B2A11/2", "000100100",
                       {{"opzione", "P"}, {"on_", "255"}, {"off_", "0"}, {"tempo_on2", "75"}});
  fixtures::insertLink(6, "012011/2", "2B2A11/3", "010000000", {{"opzione", "a"}, {"on_", "100"}});
  // The longest time of the normal base, not restarted.
  fixtures::insertLink(7, "012011/2", "2B2A11/4", "000000000",
                       {{"opzione", "P"}, {"tempo_on1", "42"}, {"tempo_on2", "47"}, {"tempo_off1", "42"},
                        {"tempo_off2", "47"}, {"tempo_asp1", "42"}, {"tempo_asp2", "47"}});
  SERVICE& w = bench.open();
  fixtures::click(w.Command2);
  for (const char* body : {"82B2A01FB", "82B2A0209", "8012003FB", "84D4D0109"}) bench.receive(w, frame(body));
  bench.receiveUntil("(1A2B2A05}", [&] { return w.spia(4).cell[9].back == 0xFF; });
  fixtures::click(w.spiaWidget(1, 10));
  fixtures::savePicture(w, "service_indicators.png");
}

// The memory panel after a read of a pasted lower-case cell: the fields
// show what went out (service_memory.png).
TEST(Screenshots, ServiceMemory) {
  Pictures bench;
  SERVICE& w = bench.open();
  fixtures::click(w.Command7);
  w.Text2->setText("3c");  // pasted: no key filter
  fixtures::click(w.Command11);
  fixtures::savePicture(w, "service_memory.png");
}

TEST(Screenshots, ServiceModbus) {
  Pictures bench;
  SERVICE& w = bench.open();
  fixtures::click(w.Command5);
  fixtures::click(w.Command27);
  bench.receive(w, frame("901030202A7"));
  fixtures::savePicture(w, "service_modbus.png");
}

TEST(Screenshots, ServiceEnergy) {
  Pictures bench;
  MODO_SERVICE = "SI";
  SERVICE& w = bench.open();
  fixtures::click(w.Command25);
  w.Timer6->setEnabled(false);
  const char* answers[9] = {"8FA01FEFF", "8FA01FE29", "8FA01FE80", "8FA02FE90", "8FA02FEC0",
                            "8FA02FE10", "8FA03FE00", "8FA03FE40", "8FA03FE05"};
  for (int step = 1; step <= 9; ++step) {
    w.PASSO_ENERGIA = static_cast<int16_t>(step);
    bench.receive(w, frame(answers[step - 1]));
  }
  w.Text15->setText("120");
  w.Text7->setText("192.168.1.20");
  w.Text8->setText("5000");
  fixtures::savePicture(w, "service_energy.png");
  MODO_SERVICE.clear();
}

TEST(Screenshots, Form22) {
  service_fixture::Bench bench;
  bench.prepare();
  dialogs::useScript(true);
  const QString file = "C:\\ZEZUDODE-ZENTRA\\KORVO\\Dati\\REP_LOG_PROVA.TXT";
  paths::makePath(paths::local("C:\\ZEZUDODE-ZENTRA\\KORVO\\Dati"));
  fixtures::writeFile(paths::local(file),
                      "\r\nORE 10:15:00\r\n(00812AF05FB)(00812AF0509)**[00B12AF0000][00C12AF0000FF]"
                      "(1A12AF05}(00812AF08FB)(00812AFC8FB)\r\nORE 10:15:07\r\n");
  Form22& w = Forms::get<Form22>();
  w.Show();
  dialogs::answerText(file);
  fixtures::click(w.Command1);
  fixtures::click(w.Command2);
  fixtures::savePicture(w, "form22.png");
}
