#pragma once
// The received-byte graph: a diagnostic view of the raw bytes arriving on the
// programmer's serial port. Each byte is a dot whose height is its value, in
// sweeps of 512 dots; the running maximum, minimum and span are shown, and
// "DISEGNA" joins the stored samples with a line. While the window is open
// the serial reception is in graph mode (MODO_GRAFICO "SI"): every received
// character is stored as a sample and plotted here instead of reaching the
// frame scanner; closing the window ends graph mode. Controls in
// grafico_layout.cpp, behaviour in grafico.cpp.

#include "kit/control_array.h"
#include "kit/controls.h"
#include "kit/form.h"

class GRAFICO : public Form {
  Q_OBJECT
 public:
  GRAFICO();

  // Height of the zero line in the plot frame; values grow upward.
  static constexpr double kZero = 6000;

  // ---- Frame2: the plot ----
  Frame* Frame2 = nullptr;
  ControlArray<Shape> Shape1{"Shape1"};  // 0: the template dot; 1 to 512 made at load
  ControlArray<Line> Line5{"Line5"};     // 0: the template; 1 to 1000 made when first placed
  Line* Line1 = nullptr;                 // vertical axis
  Line* Line2 = nullptr;                 // zero line
  Line* Line6 = nullptr;                 // middle reference line
  // ---- readings ----
  QLabel* Label1 = nullptr;  // samples stored (CONTATORE_GRAFICO)
  QLabel* Label2 = nullptr;  // last byte plotted
  QLabel* Label5 = nullptr;  // maximum
  QLabel* Label6 = nullptr;  // minimum
  QLabel* Label7 = nullptr;  // span
  // ---- buttons ----
  QPushButton* Command1 = nullptr;  // "RESET": pause and resume; caption "1" while paused
  QPushButton* Command3 = nullptr;  // "DISEGNA"
  QPushButton* Command4 = nullptr;  // "TEST"

  // Plots one received byte (0 to 255) on the next dot.
  void GRAFICO_SERIALE(int value);
  // Places segment `value` of the line at the height of a marker.
  void BOOO(int value);

  // ---- event handlers ----
  void Command1_Click();
  void Command3_Click();
  void Command4_Click();

 protected:
  void Form_Load() override;
  void Form_Unload(int& cancel) override;

 private:
  int punti_ = 0;      // dot counter of the current sweep
  int massimo_ = 0;    // running maximum
  int minimo_ = 255;   // running minimum
};
