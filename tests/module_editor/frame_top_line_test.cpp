// The top line of the module editor's INGRESSI and USCITE frames, read from
// their pixels: it lies below the frame's title and above the caption of
// the frame's first row ("Ingresso 1", "Relè 1"), as laid out and on the
// window drawn smaller (a laptop's screen), where the platform puts it, by
// the title's height and a checkable frame's mark at its full size, through
// the caption's letters.
#include <QTest>

#include "fixtures/drawn_pixels.h"
#include "module_editor/editor_fixture.h"

using namespace VARIABILI;

namespace {

class FrameTopLine : public editor_fixture::EditorTest {};

}  // namespace

TEST_F(FrameTopLine, LiesBetweenTheTitleAndTheFirstRowsCaption) {
  storeModule("006011", 16);
  MODULI& m = open("006011");
  m.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));
  for (const double scale : {1.0, 0.55}) {
    twips::setScale(&m, scale);
    for (const auto& [frame, row] : {std::pair<Frame*, Frame*>{m.Frame1, m.Frame_ingressi[1]},
                                      std::pair<Frame*, Frame*>{m.Frame2, m.Frame_out[1]}}) {
      SCOPED_TRACE(frame->title().toStdString() + " over \"" + row->title().toStdString() + "\" at a scale of " +
                   std::to_string(scale));
      ASSERT_TRUE(row->isVisible());
      const double ratio = frame->devicePixelRatioF();
      const int line = drawn_pixels::frameTopLine(frame);
      ASSERT_GE(line, 0) << "no top line";
      const auto title = drawn_pixels::letterRows(frame, QRect(0, 0, frame->width(), row->y()));
      ASSERT_GE(title.second, 0) << "no title";
      const auto caption = drawn_pixels::letterRows(row);
      ASSERT_GE(caption.first, 0) << "no caption";
      const int captionTop = int(row->y() * ratio) + caption.first;
      EXPECT_GT(line, title.second) << "below the title's letters";
      EXPECT_LT(line, captionTop - 1) << "above the first row's caption, a pixel clear";
    }
  }
}
