#pragma once
// The climate regulator window.

#include <QComboBox>

#include "platform/form.h"

class Z_CLIMA : public Form {
  Q_OBJECT
 public:
  Z_CLIMA();

  // Command points; row r of ELENCO_COMANDI_CLIMA belongs to item r.
  QComboBox* Combo_COMANDI = nullptr;
  // PID functions; row r of ELENCO_PID belongs to item r.
  QComboBox* Combo_PID = nullptr;
};
