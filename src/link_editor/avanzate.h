#pragma once
// The advanced dimmer and RGB settings of the link the link editor is
// composing: per output channel the start level, the rise (time per step
// and step), the on level, the fall, the off level, two event flags and two
// channel flags. It works on PARAMETRI_CANALE1..3 only: the boxes are
// filled from them at opening and copied back by the confirm button; the
// close box leaves them as they were. Besides the grid: colour swatches
// with a palette and a power slider that drive the real output live over
// the serial port, seven effect presets for RGB points and a preview of the
// two ramps.
//
// Files: avanzate_layout.cpp (controls and events), avanzate.cpp (opening,
// entry rules, number base, saving, connection), avanzate_colori.cpp
// (swatches, palette, power slider, live level frames), avanzate_effetti.cpp
// (effect presets), avanzate_rampe.cpp (ramp preview).

#include <QString>
#include <array>
#include <cstdint>

#include "kit/control_array.h"
#include "kit/controls.h"
#include "kit/form.h"

class AVANZATE : public Form {
  Q_OBJECT
 public:
  AVANZATE();

  // ---- Frame8: the background of the grid, swatches and charts ----
  Frame* Frame8 = nullptr;
  ControlArray<Shape> Shape18{"Shape18"};  // 0 behind the grid, 1 behind the flags
  Frame* Frame4 = nullptr;                 // the band under Frame8 (decorative)
  QLabel* Label15 = nullptr;               // "Canale " n "   " name
  // The grid: one row per channel (Text1 red / the dimmer's channel, Text2
  // green, Text3 blue), one box per element 0 to 7; box 7 is always hidden.
  ControlArray<QLineEdit> Text1{"Text1"};
  ControlArray<QLineEdit> Text2{"Text2"};
  ControlArray<QLineEdit> Text3{"Text3"};
  // Column captions: START, MAX, MIN, OFF and the two TEMPO / Scalino pairs.
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Label5 = nullptr;
  ControlArray<QLabel> Label7{"Label7"};
  // Flags: event at the maximum, at the minimum, fast switch-off, LOOP.
  QCheckBox* Check5 = nullptr;
  QCheckBox* Check6 = nullptr;
  QCheckBox* Check1 = nullptr;
  QCheckBox* Check4 = nullptr;

  // ---- swatches, palette, power slider (avanzate_colori.cpp) ----
  // Swatches of elements 0, 3, 6, 7 ("START", "MAX", "MIN", "OFF").
  ControlArray<Image> Picture2{"Picture2"};
  Image* Picture1 = nullptr;  // the colour palette
  QSlider* Slider1 = nullptr;  // power: -100 at the top to 0 at the bottom

  // ---- effects panel (avanzate_effetti.cpp) ----
  Frame* Frame2 = nullptr;
  QLabel* Label11 = nullptr;  // "Effetti preimpostati"
  QComboBox* Combo1 = nullptr;
  QLabel* Label14 = nullptr;  // the last effect applied
  Timer* Timer2 = nullptr;    // applies the chosen effect 100 ms later

  // ---- ramp preview (avanzate_rampe.cpp) ----
  Frame* Frame3 = nullptr;  // rise chart
  Shape* Shape5 = nullptr;
  ControlArray<Shape> Shape3{"Shape3"};  // rise bars, 0 the hidden template
  QLabel* Label9 = nullptr;   // "Tempo per fare la rampa"
  QLabel* Label12 = nullptr;  // rise duration
  Frame* Frame1 = nullptr;    // fall chart
  Shape* Shape6 = nullptr;
  ControlArray<Shape> Shape4{"Shape4"};  // fall bars
  QLabel* Label10 = nullptr;
  QLabel* Label13 = nullptr;  // fall duration
  // Channel selectors: 0 red, 1 green, 2 blue.
  ControlArray<Image> Image1{"Image1"};
  // The time line through the swatch row (0); for an RGB point 2, 3, 4 in
  // red, green and blue take its place.
  ControlArray<Line> Line2{"Line2"};
  // Loop marks.
  Shape* Shape7 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label66 = nullptr;

  // ---- on the window itself ----
  QCheckBox* Check2 = nullptr;  // hexadecimal entry of the levels
  QCheckBox* Check3 = nullptr;  // "Connetti  al  BUS"
  QPushButton* Command4 = nullptr;  // confirm
  Timer* Timer1 = nullptr;          // placement after opening

  // ---- window state ----
  int16_t CANALE_SCELTO = 0;      // row shown in the ramp preview, 0 to 2
  int16_t CAMPIONE_SCELTO = -1;   // swatch of the slider and palette, -1 none
  int16_t MODO_ESADECIMALE = 0;   // -1: the level boxes are hexadecimal
  int16_t LOOP_ATTIVO = 0;        // -1: LOOP is checked
  int16_t ROSSO_BASE = 0, VERDE_BASE = 0, BLU_BASE = 0;  // slider base colour
  int16_t EFFETTO_SCELTO = 0;     // effect chosen, 1 to 7
  double FATTORE_POTENZA = 0;     // -255 / the largest base component
  int16_t ROSSO_SCELTO = 0, VERDE_SCELTO = 0, BLU_SCELTO = 0;  // palette colour
  int16_t ULTIMA_X = -1, ULTIMA_Y = -1;  // last palette position handled
  QString CANALE_LIVELLO;         // channel character of the next live frame

  // ---- opening, entry rules, number base, saving (avanzate.cpp) ----
  void Timer1_Timer();
  void Text1_Change(int Index);
  void Text2_Change(int Index);
  void Text3_Change(int Index);
  void Text1_KeyPress(int Index, int& KeyAscii);
  void Text2_KeyPress(int Index, int& KeyAscii);
  void Text3_KeyPress(int Index, int& KeyAscii);
  void Text1_Click(int Index);
  void Text2_Click(int Index);
  void Text3_Click(int Index);
  void Check2_Click();
  void Check3_Click();
  void Command4_Click();
  // The text a box keeps for element `element` under the current base.
  QString VALIDA_VALORE(const QString& text, int element) const;
  // Rewrites box `element` of the three rows in the current base.
  void CONVERTI_BASE(int element);
  void IMPOSTA_TESTI();

  // ---- swatches, palette, slider, live level (avanzate_colori.cpp) ----
  void AGGIORNA_CAMPIONE(int element);
  void Picture2_Click(int Index);
  void Picture1_MouseMove(int Button, int Shift, double X, double Y);
  void Picture1_Click();
  void Slider1_Scroll();
  void IMPOSTA_POTENZA(int16_t& R, int16_t& G, int16_t& B);
  void INVIA_COLORE(int R, int G, int B);
  void INVIA_LIVELLO(int level);
  void Frame8_Click();

  // ---- effect presets (avanzate_effetti.cpp) ----
  void CARICA_EFFETTI();
  void Combo1_Click();
  void Timer2_Timer();
  void APPLICA_EFFETTO(int n);

  // ---- ramp preview (avanzate_rampe.cpp) ----
  void DISEGNA_RAMPE(int row);
  void DISEGNA_SALITA(double step, double time);
  void DISEGNA_DISCESA(double step, double time);
  void Frame3_MouseMove(int Button, int Shift, double X, double Y);
  void Frame1_MouseMove(int Button, int Shift, double X, double Y);
  void Image1_Click(int Index);
  void Check4_Click();
  void LINEE_RGB();

  // Row r (0 to 2) of the grid.
  ControlArray<QLineEdit>& row(int r);
  // The channel array of row r.
  static std::array<QString, 11>& channel(int r);
  // The link's channel for a "DIMMER" point: 1 to 3, 0 for any other output.
  static int dimmerChannel();
  // A box's value as a number in the current base (0 when it has none).
  double boxValue(const QLineEdit* box) const;
  // A level written in the current base (hexadecimal: one digit gets a
  // leading blank, " A").
  QString levelText(int64_t level) const;
  // The decimal text the channel arrays keep for a box.
  QString storedText(const QLineEdit* box, int element) const;

 protected:
  void Form_Load() override;
  void Form_Activate() override;
  void Form_Unload(int& cancel) override;

 private:
  void boxChanged(int r, int element);
  void boxKey(int& keyAscii) const;
  void buildGrid();
  void buildPreview();
  void bindEvents();
  bool placed_ = false;  // placed and scaled since it was loaded
  // Start, on and off levels x 5 of the drawing being made.
  int startX5_ = 0, onX5_ = 0, offX5_ = 0;
};
