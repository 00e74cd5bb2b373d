// The longest text of a multi-line or rich text box.
#include "platform/text_limit.h"

#include <QLineEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QValidator>
#include <algorithm>
#include <climits>

namespace text_limit {

namespace {

constexpr const char* kLimit = "korvoMaxLength";
constexpr const char* kWatched = "korvoMaxLengthWatched";

int length(const QTextDocument* document) { return document->characterCount() - 1; }  // less the last paragraph end

// After every edit, the characters it added past the limit are taken out
// again, from its end: the box's handlers and its change event only ever
// see a text that fits. The document reports the edit before the box
// reports its change.
void watch(QTextEdit* box) {
  if (box->property(kWatched).toBool()) return;
  box->setProperty(kWatched, true);
  QObject::connect(box->document(), &QTextDocument::contentsChange, box, [box](int position, int, int added) {
    QTextDocument* document = box->document();
    const int limit = maxLength(box);
    if (limit < 0 || added <= 0) return;
    const int end = std::min(position + added, length(document));
    int from = end - std::min(length(document) - limit, added);
    if (from >= end) return;
    // A character in two halves is kept or cut whole.
    if (from > 0 && document->characterAt(from).isLowSurrogate()) --from;
    QTextCursor cut(document);
    cut.setPosition(std::max(from, 0));
    cut.setPosition(end, QTextCursor::KeepAnchor);
    cut.removeSelectedText();
  });
}

}  // namespace

void setMaxLength(QTextEdit* box, int characters) {
  box->setProperty(kLimit, characters < 0 ? -1 : characters);
  watch(box);
}

int maxLength(const QTextEdit* box) {
  const QVariant limit = box->property(kLimit);
  return limit.isValid() ? limit.toInt() : -1;
}

int room(const QTextEdit* box) {
  const int limit = maxLength(box);
  if (limit < 0) return INT_MAX;
  return std::max(0, limit - length(box->document()));
}

namespace {

class FormValidator : public QValidator {
 public:
  FormValidator(QObject* parent, Form form) : QValidator(parent), form_(form) {}

  State validate(QString& input, int&) const override {
    if (form_ == Form::Hex) input = input.toUpper();
    for (const QChar c : input)
      if (!(c.isDigit() && c.unicode() < 128) && !(form_ == Form::Hex && c >= 'A' && c <= 'F')) return Invalid;
    return Acceptable;
  }

 private:
  Form form_;
};

}  // namespace

void setForm(QLineEdit* box, Form form) { box->setValidator(new FormValidator(box, form)); }

}  // namespace text_limit
