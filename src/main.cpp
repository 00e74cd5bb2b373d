// Starts Qt and loads the start window; the program ends when its last
// window is unloaded.
#include "kit/application.h"
#include "kit/form.h"
#include "shell/form1.h"
#include "shell/kit_ties.h"
#include "system/large_pages.h"

int main(int argc, char** argv) {
  large_pages::useForTheHeap(argc, argv);
  Application app(argc, argv);
  app.setApplicationName("KORVO");
  shell::tieKitToProgram();
  app.setQuitOnLastWindowClosed(false);  // windows end the program by unloading
  Form1& start = Forms::get<Form1>();
  start.Show();
  return app.exec();
}
