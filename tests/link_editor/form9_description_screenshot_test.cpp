// A picture of the link editor showing a link in its description panel,
// saved under screenshots/ in the build folder.
#include "fixtures/link_fixture.h"
#include "fixtures/screenshots.h"
#include "link_editor/form9.h"
#include "link_editor_fixture.h"

TEST(Screenshots, LinkEditorDescription) {
  villa::project();
  fixtures::insertLink(40000, "012011/2", "000101/1", "000110011",
                       {{"opzione", "P"}, {"tempo_on1", "0"}, {"tempo_on2", "30"}, {"on_", "251"}, {"off_", "9"}});
  fixtures::insertLink(40001, "012011/2", "000201/1");
  Form9& f = villa::openEditor();
  villa::pick(f.Combo_UTILIZZATORI, "Luce cucina ");
  f.LISTA_COMANDANTI->setCurrentRow(0);
  f.LISTA_COMANDANTI_DblClick();
  ASSERT_TRUE(f.Frame6->isVisible());
  fixtures::savePicture(f, "link_editor_description.png");
}
