#pragma once
// The DMX window: offers a DMX channel (1 to 25) and an analogue command
// point of the project for a link, stored through the link editor's
// store-or-replace. Which receiver a DMX channel is and which transmitter
// the chosen point becomes are not settled yet, so the save button refuses
// and stores nothing; the save's field settings and the store step are
// built and ready for the day the two ends are set.
//
// Files: dmx_layout.cpp (controls and events), dmx.cpp (behaviour).

#include <QComboBox>

#include "kit/control_array.h"
#include "kit/controls.h"
#include "kit/form.h"

class DMX : public Form {
  Q_OBJECT
 public:
  DMX();

  QLabel* Label18 = nullptr;  // "SELEZIONA UN CANALE DMX"
  QLabel* Label17 = nullptr;  // "SELEZIONA UN PUNTO DI COMANDO"
  // The channels: element 0 the hidden template, 1 to 25 made at load.
  ControlArray<QRadioButton> Option1{"Option1"};
  // Analogue command points; item data: the `ID` of the point's nick row
  // (src/links/analogue_sources.cpp).
  QComboBox* Combo_ANALOGICI = nullptr;
  Image* Image7 = nullptr;    // save; blinks once a command point is chosen
  Image* Image4 = nullptr;    // the two pictures Image7 alternates between
  Image* Image100 = nullptr;
  Timer* Timer1 = nullptr;    // the blinking, 500 ms

  // ---- window variables ----
  bool LAMPEGGIO_SALVA = false;  // the phase of the blinking

  // ---- event handlers ----
  void Combo_ANALOGICI_Click();
  void Timer1_Timer();
  void Image7_Click();

  // ---- the save, for when the link's ends are set ----
  // The current link record's times and mode for a DMX link.
  static void IMPOSTA_CAMPI_SALVATAGGIO();
  // Stores the current link record (links::storeOrReplace).
  static void COLLEGA_CANALE_A_PUNTO();

 protected:
  void Form_Load() override;
};
