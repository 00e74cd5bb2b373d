// The pictures of the library browser: an emitter's messages in its grid,
// and the selection panel with a function ready to be added.
#include <QAbstractButton>
#include <QDir>
#include <QMessageBox>
#include <QTest>

#include "fixtures/open_box.h"
#include "fixtures/screenshots.h"
#include "fixtures/ui.h"
#include "infrared/browser_fixture.h"
#include "kit/waits.h"

using namespace VARIABILI;

TEST(Screenshots, LibraryBrowser) {
  LINGUE::ITALIANO();
  fixtures::newProject("Casa");
  FINESTRA_LEFT = 0;
  FINESTRA_TOP = 0;
  browser_fixture::modulo("012307", "CLIMA SALA");
  browser_fixture::modulo("013007", "CLIMA CAMERA");
  library_fixture::crea();
  library_fixture::aggiungi({browser_fixture::salotto()});
  const char* funzioni[] = {"SALOTTO", "SALOTTO 20", "SALOTTO 24", "NOTTE"};
  for (int i = 0; i < 4; ++i)
    fixtures::insertRow("MESSAGGI_IR", {{"ID", QString::number(i + 1)},
                                        {"RIF_DB", QString::number(i + 1)},
                                        {"CODICE", "012307"},
                                        {"M_e_M", "ACME X1"},
                                        {"NAME1", funzioni[i]},
                                        {"FILTRO", i < 3 ? "1" : "2"},
                                        {"PUNTATORE", QString::number(20 + i)},
                                        {"COMANDO", i < 3 ? "Imposta t° risca" : "Imposta t° raffr"}});
  Form_IR& f = Forms::get<Form_IR>();
  f.Show();
  f.List_EMETTITORI->setCurrentRow(0);
  QTest::qWait(50);
  const QString dir = QDir::currentPath() + "/screenshots";
  QDir().mkpath(dir);
  ASSERT_TRUE(f.grab().save(dir + "/library_browser.png"));

  // The selection panel with a function chosen, ready to be confirmed.
  fixtures::click(f.Command4);
  f.Combo_MARCA->setCurrentIndex(0);
  f.Combo_MODELLO->setCurrentIndex(0);
  f.Combo_TIPO->setCurrentIndex(0);
  QTest::qWait(50);
  ASSERT_TRUE(f.grab().save(dir + "/library_browser_selection.png"));
}

// The browser on a computer without the code library: the message as the
// program shows it (library_browser_no_data_file.png); and with long brand
// and model names in its grid (library_browser_long_names.png).
TEST(Screenshots, LibraryBrowserWithoutTheDataFileAndWithLongNames) {
  LINGUE::ITALIANO();
  fixtures::newProject("Casa");
  FINESTRA_LEFT = 0;
  FINESTRA_TOP = 0;
  browser_fixture::modulo("012307", "CLIMA SALA");
  bool shown = false;
  fixtures::whileBoxOpen([] { Forms::get<Form_IR>().Show(); }, [&shown](QWidget* w) {
    auto* box = qobject_cast<QMessageBox*>(w);
    if (!box) return;
    shown = true;
    fixtures::savePicture(*box, "library_browser_no_data_file.png");
    box->button(QMessageBox::Ok)->click();
  });
  ASSERT_TRUE(shown);
  Forms::get<Form_IR>().Unload();
  waits::serveEventsFor(0);

  library_fixture::crea();
  library_fixture::aggiungi(
      {{1, "Marca di prova", "Modello di prova con un nome lungo", "1", "Imposta t° riscaldamento", "21", "SOGGIORNO"}});
  Form_IR& f = Forms::get<Form_IR>();
  f.Show();
  f.List_EMETTITORI->setCurrentRow(0);
  fixtures::click(f.Command4);
  f.Combo_MARCA->setCurrentIndex(0);
  f.Combo_MODELLO->setCurrentIndex(0);
  fixtures::savePicture(f, "library_browser_long_names.png");
}
