// The limit of the wizards' link times.
#include "wizards/link_times.h"

#include <algorithm>

#include "kit/dialogs.h"
#include "links/time_limits.h"
#include "shared/variabili.h"
#include "system/values.h"

namespace wizards {

// The text is replaced before any message, so the handler that setText runs again finds exactly
// `longest`, fails the first test and goes no deeper.
bool stopAtLongest(QLineEdit* box, int64_t longest, bool quietly) {
  if (values::Val(box->text()) <= double(longest)) return false;
  box->setText(QString::number(longest));
  if (!quietly) dialogs::MsgBox(VARIABILI::MSG[141], dialogs::vbOKOnly, VARIABILI::MSG[49]);
  return true;
}

namespace {

// An empty text or a whole number from 0 to 255.
bool isByte(const QString& text) {
  if (text.trimmed().isEmpty()) return true;
  bool ok = false;
  const int v = text.trimmed().toInt(&ok);
  return ok && v >= 0 && v <= 255;
}

}  // namespace

TimeBytes copiedTime(const QString& first, const QString& second, const QString& base) {
  // Blanks count as bytes here, so an empty pair stays empty instead of becoming "0", "0".
  if (isByte(first) && isByte(second)) return {first, second};
  // The pair "0", "300" gives 300, stored as "1", "44" if the base allows it; clamping precedes
  // the integer conversion, so huge or negative input cannot overflow it.
  const double value = values::Val(first) * 256 + values::Val(second);
  return split(int64_t(std::clamp(value, 0.0, double(links::longestUnits(base)))));
}

}  // namespace wizards
