// Starts Qt and loads the start window; the program ends when its last
// window is unloaded.
#include "platform/application.h"
#include "platform/form.h"
#include "platform/large_pages.h"
#include "shell/form1.h"

int main(int argc, char** argv) {
  large_pages::useForTheHeap(argc, argv);
  Application app(argc, argv);
  app.setApplicationName("KORVO");
  app.setQuitOnLastWindowClosed(false);  // windows end the program by unloading
  Form1& start = Forms::get<Form1>();
  start.Show();
  return app.exec();
}
