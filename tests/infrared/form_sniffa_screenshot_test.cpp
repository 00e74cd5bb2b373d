// A picture of the learner window after an analysed capture, saved under
// screenshots/ in the build folder: the capture's listings, its analysis
// fields in the class colours and its three pulse rows.
#include <QAbstractButton>
#include <QMessageBox>

#include "fixtures/open_box.h"
#include "fixtures/screenshots.h"
#include "infrared/learner_fixture.h"

using namespace learner_fixture;

namespace {

// The capture of the picture (the suite Screenshots takes plain tests).
class ACaptureToShow : public Learner {
 public:
  void TestBody() override {}
  void draw();
};

}  // namespace

TEST(Screenshots, LearnerWindowAfterACapture) {
  ACaptureToShow capture;
  capture.draw();
}

void ACaptureToShow::draw() {
  SetUp();
  Form_sniffa& f = open();
  readyToStart(2, 11);
  QTest::keyClicks(f.Text1_NOME_FUNZIONE, "Modo caldo");
  fixtures::click(f.Command1);
  capture(tastoEsempio());
  // A second key: the first one becomes the capture before.
  fixtures::click(f.Command3);
  QByteArray key = bytes({226, 7});
  for (int i = 0; i < 6; ++i) key += bytes({0, 23, 5, 60, 0, 24, 5, 22, 0, 60, 5, 120});
  capture(key);
  ASSERT_TRUE(f.Command2->isVisible());
  fixtures::savePicture(f, "learner_window.png");
}

// The learner's first start on a computer without the code library: the
// offer to make an empty one, as the program shows it (learner_first_start_
// offer.png), and the window once it is made (learner_first_start.png).
TEST(Screenshots, LearnerFirstStart) {
  LINGUE::ITALIANO();
  fixtures::mainWindow();
  bool offered = false;
  fixtures::whileBoxOpen([] { Forms::get<Form_sniffa>(); }, [&offered](QWidget* w) {
    auto* box = qobject_cast<QMessageBox*>(w);
    if (!box) return;
    offered = true;
    box->adjustSize();
    fixtures::savePicture(*box, "learner_first_start_offer.png");
    box->button(QMessageBox::Yes)->click();
  });
  Form_sniffa& f = Forms::get<Form_sniffa>();
  ASSERT_TRUE(offered);
  f.Show();
  fixtures::savePicture(f, "learner_first_start.png");
}

namespace {
class ALongModelToShow : public Learner {
 public:
  void TestBody() override {}
  void draw();
};
}  // namespace

// The grid of a model with a long name: its title on two lines above the
// grid (learner_long_model.png).
TEST(Screenshots, LearnerWithALongModelName) {
  ALongModelToShow picture;
  picture.draw();
}

void ALongModelToShow::draw() {
  SetUp();
  library_fixture::aggiungi(
      {{2, "Daikin", "Climatizzatore a parete inverter FTXM35R serie Perfera anno 2024", "4", "Selezione", "1", "Fan"}});
  Form_sniffa& f = open();
  choose(f.Combo_MARCA, 1);
  choose(f.Combo_MODELLO, 1);
  ASSERT_TRUE(f.MSFlexGrid1->isVisible());
  fixtures::savePicture(f, "learner_long_model.png");
}
