#pragma once
// Where a link's times reach the user besides the project file: the report
// of the links by user point ("Stampa utilizzatori" on the main page) and
// the frames of a programming run of the changed parts on the fake
// programmer.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <map>

#include "exchange/form18.h"
#include "fixtures/fake_programmer.h"
#include "fixtures/project_fixture.h"
#include "fixtures/ui.h"
#include "programming/form4.h"
#include "programming/programming_fixture.h"
#include "shell/form3.h"

namespace link_views {

// The rows of every group of the report, page after page, by the group's
// caption, as the main page's "Stampa utilizzatori" shows them.
inline std::map<QString, QString> reportByUserPoint() {
  Form3& page = Forms::get<Form3>();
  page.Show();
  fixtures::click(page.Image31[2]);
  Form18& report = Forms::get<Form18>();
  fixtures::waitFor([&report] { return !report.inPreparazione(); }, 20000);
  std::map<QString, QString> groups;
  for (;;) {
    for (auto [i, frame] : report.Frame1)
      if (i > 0) groups[frame->title()] += report.Text1[i]->toPlainText() + "\n";
    if (!report.Command2->isEnabled()) break;
    fixtures::click(report.Command2);
  }
  report.Unload();
  return groups;
}

// The rows of the group whose caption starts with `name` and a blank.
inline QString reportRows(const std::map<QString, QString>& groups, const QString& name) {
  for (const auto& [caption, rows] : groups)
    if (caption.startsWith(name + " ")) return rows;
  return QString();
}

// A time as a report row shows it: its twelve columns.
inline QString printed(const QString& time) { return time.leftJustified(12); }

// The frames of a programming run of the changed parts, started from the
// main page as the user starts it, on the fake programmer (connected on
// 127.0.0.1 by the first run).
inline QList<QByteArray> programmingRun(FakeProgrammer& fake) {
  const qsizetype before = fake.frameTexts().size();
  programming_fixture::programChangedParts(fake);
  return fake.frameTexts().mid(before);
}

// The frame that carries programming string `prog` of a link ("(1" and the
// string, or "(F" and an extended string without its "_", followed by
// "00"), as the programmer receives it.
inline QByteArray frameOf(const QString& prog) {
  const QByteArray bare = prog.startsWith('_') ? "(F" + prog.mid(1).toLatin1() + "00]" : "(1" + prog.toLatin1() + "]";
  return programming_fixture::framed(bare);
}

}  // namespace link_views
