#pragma once
// The module editor's per-input parameter page on a real project: the
// display at 100 %, an input's six settings, typing over a value box and
// the colours of a box.

#include "module_editor/editor_fixture.h"

namespace params_fixture {

constexpr uint32_t kAtDefault = 0xC0FFFF, kChanged = 0xFFFF80;

class ParameterPage : public editor_fixture::EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    VARIABILI::SCALA_ALTEZZA = 100;
    VARIABILI::SCALA_LARGHEZZA = 100;
  }

  // Setting k (1 to 6) of an input in the current module record.
  static QString& setting(int k, int input) {
    using namespace VARIABILI;
    std::vector<QString>* const all[] = {&PUNTI_S1, &PUNTI_S2, &PUNTI_S3, &PUNTI_S4, &PUNTI_S5, &PUNTI_S6};
    return (*all[k - 1])[size_t(input)];
  }
  static QStringList settingsOf(int input) {
    QStringList out;
    for (int k = 1; k <= 6; ++k) out << setting(k, input);
    return out;
  }
  // Settings 1 to 6 of an input ("" for those not given).
  static void setSettings(int input, const QStringList& s) {
    for (int k = 1; k <= 6; ++k) setting(k, input) = s.value(k - 1);
  }

  // The user types `text` over the whole box.
  static void typeOver(QLineEdit* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
  }

  // The parameter button of an input shows the light-blue picture of an
  // input with settings of its own.
  static bool lightBlue(MODULI& m, int button) {
    return m.Image5[button]->pixmap().toImage() == m.azzurro->pixmap().toImage();
  }
};

}  // namespace params_fixture
