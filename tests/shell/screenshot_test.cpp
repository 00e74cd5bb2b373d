// Pictures of the start window as the user sees it, in Italian and in
// French, saved under screenshots/ in the build folder for anyone to look at.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTest>

#include "shell/form1.h"

namespace {
QString save(QWidget& w, const QString& name) {
  const QString dir = QDir::currentPath() + "/screenshots";
  QDir().mkpath(dir);
  const QString file = dir + "/" + name + ".png";
  w.grab().save(file);
  return file;
}
}  // namespace

TEST(Screenshots, StartWindowInItalianAndFrench) {
  Form1& f = Forms::get<Form1>();
  f.Show();
  f.Frame4->show();  // the new-project panel, as after "New Project"
  QTest::qWait(50);
  const QImage italian(save(f, "start_window_it"));
  ASSERT_FALSE(italian.isNull());
  EXPECT_EQ(italian.width(), f.width());

  QTest::mouseClick(f.Image3[4], Qt::LeftButton);
  QTest::qWait(50);
  const QImage french(save(f, "start_window_fr"));
  ASSERT_FALSE(french.isNull());
  // The caption of the panel changed language, so the pictures differ.
  EXPECT_NE(italian, french);
}
