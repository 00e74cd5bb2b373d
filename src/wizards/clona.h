#pragma once
// The zone cloning window.

#include "platform/form.h"

class CLONA : public Form {
  Q_OBJECT
 public:
  CLONA();
};
