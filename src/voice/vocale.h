#pragma once
// The voice-command table window.

#include "platform/form.h"

class VOCALE : public Form {
  Q_OBJECT
 public:
  VOCALE();
};
