#pragma once
// The constant-light window: sets, live on the bus, the brightness a light
// regulator module (type "19") keeps, shows how the regulator answers (the
// power it gives the lamps, the working point of its sensor) and stores the
// set point as the module's setting 4. Modal; opened with the regulator's
// code in CODICE_REGOLATORE. While it is open the reception routing hands it
// every frame (AVANZATE2_APERTO -1, GRAFICA_PER_AVANZATE2).
//
// Files: avanzate2_layout.cpp (controls and events), avanzate2.cpp (load,
// activation, OK, closing), avanzate2_bus.cpp (the slider, the frames, the
// status poll and the regulator's reports).

#include <QString>

#include "kit/controls.h"
#include "kit/form.h"

class AVANZATE2 : public Form {
  Q_OBJECT
 public:
  AVANZATE2();

  // ---- status and set point ----
  QLabel* Label4 = nullptr;   // status and hint text
  QLabel* Label2 = nullptr;   // "IMPOSTA LUMINOSITA'  DESIDERATA"
  QSlider* Slider1 = nullptr;  // desired brightness, 0 to 100 %
  QLabel* Label7 = nullptr;   // the set point on the 0..255 command scale
  // ---- the power the regulator gives the lamps ----
  QLabel* Label3 = nullptr;   // "VALORE DEL COMANDO "
  Shape* Shape6 = nullptr;    // command bar, red at full power
  Shape* Shape6B = nullptr;   // minimum-power overlay
  Shape* Shape4 = nullptr;    // red marker moved by the reported power
  // ---- the sensor ----
  QLabel* Label5 = nullptr;   // "  PUNTO DI LAVORO DEL SENSORE"
  Shape* Shape2 = nullptr;    // sensor bar
  Shape* Shape3 = nullptr;    // its green marker
  QLabel* Label6 = nullptr;   // the sensor value in figures
  // ---- OK ----
  Image* BOTTONE_C = nullptr;
  ClickLabel* Label1 = nullptr;  // "OK", over BOTTONE_C
  // ---- timers ----
  Timer* Timer2 = nullptr;  // the periodic status poll
  Timer* Timer3 = nullptr;  // one status poll after a power report

  // ---- window variables ----
  // The set point as module setting 4 stores it: the stored setting until a
  // slider release, then the value-and-register text of the level sent.
  QString LIVELLO_IMPOSTATO;

  // ---- event handlers (avanzate2.cpp) ----
  void Label1_Click();

  // ---- slider, frames and reports (avanzate2_bus.cpp) ----
  void Slider1_MouseDown(int Button, int Shift, double X, double Y);
  void Slider1_MouseUp(int Button, int Shift, double X, double Y);
  void Timer2_Timer();
  void Timer3_Timer();
  // Reads STRINGA_RICEVUTA: the regulator's sensor and power reports.
  void GRAFICA_PER_AVANZATE2();

  // Label4's text while the regulator works within its range.
  static constexpr const char* FIRST_TEXT = "IMPOSTA LA LUMINOSITA' CHE DEVE MANTENERE";
  // The level on the 0..255 command scale of a brightness in percent.
  static int levelOf(int percent);

 protected:
  void Form_Load() override;
  void Form_Activate() override;
  void Form_Unload(int& cancel) override;

 private:
  // Whether CODICE_REGOLATORE names a light regulator of the project.
  static bool regulatorInProject();
  void showStoredSetPoint();
  // Writes LIVELLO_IMPOSTATO back as the regulator's setting 4 (marked
  // "Pg"); a failure is shown and stores nothing.
  bool storeSetPoint();
  void stopListening();
  // The ways the window writes a frame (see avanzate2_bus.cpp).
  static void sendWhole(const QString& bare);
  static void sendFromThird(const QString& bare);
  static void sendPoll();
  static QString address();
  bool rescaled_ = false;  // rescaled since it was loaded
};
