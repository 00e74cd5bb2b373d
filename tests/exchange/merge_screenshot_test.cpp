// A picture of the project merge window after a source was chosen, saved as
// screenshots/merge_window.png in the build folder.
#include <gtest/gtest.h>

#include "exchange/merge.h"
#include "fixtures/project_fixture.h"
#include "fixtures/screenshots.h"
#include "kit/dialogs.h"
#include "shared/lingue.h"
#include "shell/mdiform1.h"
#include "system/paths.h"

TEST(Screenshots, MergeWindow) {
  LINGUE::ITALIANO();
  const QString source = fixtures::newProject("Sorgente");
  fixtures::mainWindow().CHIUDI_DATABASE();
  fixtures::newProject("Casa");
  dialogs::answerText(paths::toProgram(source));
  MERGE& w = Forms::get<MERGE>();
  w.Show();
  ASSERT_TRUE(mergeKept().DB_DA_UNIRE.isOpen());
  fixtures::savePicture(w, "merge_window.png");
}
