#pragma once
// The report view. Not built yet: it opens as a placeholder.

#include "shell/placeholder.h"

class Form18 : public PlaceholderForm {
  Q_OBJECT
 public:
  Form18();

  // The reports: links by command point, links by user point, modules and
  // point names. They come with the reports.
  void STAMPA_1() {}
  void STAMPA_2() {}
  void STAMPA_5() {}
};
