#pragma once
// The voice-command table window. Not built yet: it opens as a placeholder.

#include "shell/placeholder.h"

class VOCALE : public PlaceholderForm {
  Q_OBJECT
 public:
  VOCALE();
};
