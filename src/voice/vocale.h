#pragma once
// The voice-command table window. Not built yet: it opens as a placeholder
// holding the phrase box the phrase check reads.

#include <QLineEdit>

#include "shell/placeholder.h"

class VOCALE : public PlaceholderForm {
  Q_OBJECT
 public:
  VOCALE();

  QLineEdit* Text1 = nullptr;  // the voice phrase being edited (hidden for now)
};
