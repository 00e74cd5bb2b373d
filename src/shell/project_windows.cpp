// The windows open on a project, closed before that project goes.
#include "shell/project_windows.h"

#include "kit/project_bound.h"
#include "shell/mdiform1.h"

namespace project_windows {

bool close(const Form* leaving) {
  const bool none = Forms::closeProjectWindows(leaving);
  // The main window is on the screen only as the frame around the report:
  // with the report closed it would stand empty over the start window.
  if (!Forms::find("Form18") && Forms::isLoaded<MDIForm1>()) Forms::get<MDIForm1>().hide();
  return none;
}

}  // namespace project_windows
