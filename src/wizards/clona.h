#pragma once
// The zone cloning window. Not built yet: it opens as a placeholder.

#include "shell/placeholder.h"

class CLONA : public PlaceholderForm {
  Q_OBJECT
 public:
  CLONA();
};
