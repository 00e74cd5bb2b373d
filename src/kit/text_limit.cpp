// What a text box takes: the longest text of a multi-line or rich text box,
// and the forms of text of one-line, multi-line and grid-cell boxes.
#include "kit/text_limit.h"

#include <QLineEdit>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QValidator>
#include <algorithm>
#include <climits>
#include <optional>

#include "kit/flex_grid.h"
#include "shared/lingue.h"
#include "system/code_page.h"

namespace text_limit {

namespace {

constexpr const char* kLimit = "korvoMaxLength";
constexpr const char* kForm = "korvoForm";
constexpr const char* kWatched = "korvoMaxLengthWatched";
constexpr const char* kOwnForm = "korvoOwnForm";
constexpr int kPhoneDigits = 15;  // the most an international number has

// ---------------------------------------------------------------- forms

// What character `c` becomes in `form`: itself, another (hex in upper
// case), or nothing when the form does not take it.
std::optional<QChar> inForm(Form form, QChar c) {
  const ushort u = c.unicode();
  const bool digit = u >= '0' && u <= '9';
  switch (form) {
    case Form::Digits:
    case Form::Port:
    case Form::Byte:
    case Form::TwoBytes:
      if (digit) return c;
      break;
    case Form::Hex:
      if (digit || (u >= 'A' && u <= 'F')) return c;
      if (u >= 'a' && u <= 'f') return c.toUpper();
      break;
    case Form::Text:
      // The code page's printable characters: its controls (0 to 31, 127)
      // would act on the panel or cut the frame, its undefined codes mean
      // nothing to a module.
      if (code_page::printable(c)) return c;
      break;
    case Form::Phone:
      if (digit || u == '+') return c;
      break;
    case Form::Address:
      if (digit || u == '.') return c;
      break;
  }
  return std::nullopt;
}

// A number of `text` digits within [lowest, highest]; the empty text is on
// its way.
QValidator::State numberWithin(const QString& text, int lowest, int highest, bool leadingZero) {
  if (text.isEmpty()) return QValidator::Intermediate;
  if (text.size() > 5 || (!leadingZero && text.size() > 1 && text[0] == '0')) return QValidator::Invalid;
  const int v = text.toInt();
  if (v > highest) return QValidator::Invalid;
  return v < lowest ? QValidator::Intermediate : QValidator::Acceptable;
}

// Whether the characters of `text`, each in `form`, make a whole text of
// it: acceptable, on its way (a beginning), or never.
QValidator::State wholeInForm(Form form, const QString& text) {
  switch (form) {
    case Form::Phone:
      // Its length is FormValidator::tooLong's.
      return text.lastIndexOf('+') > 0 ? QValidator::Invalid : QValidator::Acceptable;
    case Form::Address: {
      const QStringList groups = text.split('.');
      if (groups.size() > 4) return QValidator::Invalid;
      for (qsizetype i = 0; i < groups.size(); ++i) {
        const bool last = i == groups.size() - 1;
        if (groups[i].isEmpty() && !last) return QValidator::Invalid;  // two dots, or one in front
        if (numberWithin(groups[i], 0, 255, false) == QValidator::Invalid) return QValidator::Invalid;
      }
      return groups.size() == 4 && !groups.last().isEmpty() ? QValidator::Acceptable : QValidator::Intermediate;
    }
    case Form::Port:
      // No port starts with 0.
      if (text.startsWith('0')) return QValidator::Invalid;
      return numberWithin(text, 1, 65535, false);
    case Form::Byte:
      return numberWithin(text, 0, 255, true);
    case Form::TwoBytes:
      return numberWithin(text, 0, 65535, true);
    default:
      return QValidator::Acceptable;
  }
}

// Every character in `form`, then the whole, within `longest` characters
// (-1: the box's own length).
class FormValidator : public QValidator {
 public:
  FormValidator(QObject* parent, Form form, int longest = -1) : QValidator(parent), form_(form), longest_(longest) {}

  State validate(QString& input, int&) const override {
    QString taken;
    taken.reserve(input.size());
    for (const QChar c : input) {
      const std::optional<QChar> t = inForm(form_, c);
      if (!t) return Invalid;
      taken += *t;
    }
    if (tooLong(taken)) return Invalid;
    const State state = wholeInForm(form_, taken);
    if (state != Invalid) input = taken;
    return state;
  }

  Form form() const { return form_; }

  // Longer than the form takes: a paste keeps the beginning that fits.
  bool tooLong(const QString& text) const {
    if (longest_ >= 0 && text.size() > longest_) return true;
    return form_ == Form::Phone && text.size() - (text.startsWith('+') ? 1 : 0) > kPhoneDigits;
  }

 private:
  Form form_;
  int longest_;
};

FormValidator* validatorOf(QObject* parent, Form form, int longest = -1) {
  return new FormValidator(parent, form, longest);
}

// The box that edits a grid's cells: the rule of the current cell's column.
class CellValidator : public QValidator {
 public:
  CellValidator(QObject* parent, const MSFlexGrid* grid, const std::vector<ColumnForm>& columns)
      : QValidator(parent), grid_(const_cast<MSFlexGrid*>(grid)) {
    for (const ColumnForm& c : columns) byColumn_.push_back({c.column, validatorOf(this, c.form, c.maxLength)});
  }

  State validate(QString& input, int& pos) const override {
    const FormValidator* rule = current();
    return rule ? rule->validate(input, pos) : Acceptable;
  }

  // The rule of the current cell's column; none without the grid.
  const FormValidator* current() const {
    if (!grid_) return nullptr;
    for (const auto& [column, validator] : byColumn_)
      if (column == grid_->Col()) return validator;
    return text_;
  }

 private:
  QPointer<MSFlexGrid> grid_;  // read only
  std::vector<std::pair<int, FormValidator*>> byColumn_;
  FormValidator* text_ = validatorOf(this, Form::Text, kLongestText);  // the columns without a rule
};

// ---------------------------------------------------------------- pastes into one-line boxes

// The rule that judges what comes into a one-line box now (a grid's cell
// box: its current column's); none for a box that takes any text.
const FormValidator* ruleOf(const QLineEdit* box) {
  const QValidator* validator = box->validator();
  if (const auto* form = dynamic_cast<const FormValidator*>(validator)) return form;
  if (const auto* cells = dynamic_cast<const CellValidator*>(validator)) return cells->current();
  return nullptr;
}

// The separators a phone number is written with ("+39 333-123 4567",
// "(0)6/1234.5678"): its typing drops them.
bool phoneSeparator(QChar c) { return c.category() == QChar::Separator_Space || QStringView(u"-./()").contains(c); }

// ---------------------------------------------------------------- multi-line boxes

int length(const QTextDocument* document) { return document->characterCount() - 1; }  // less the last paragraph end

// The characters of [from, end) outside the box's form are taken out, those
// the form changes are changed in their own colour; returns the new end.
int keepForm(QTextEdit* box, int from, int end) {
  const QVariant form = box->property(kForm);
  if (!form.isValid()) return end;
  QTextDocument* document = box->document();
  for (int i = end - 1; i >= from; --i) {
    const QChar c = document->characterAt(i);
    const std::optional<QChar> taken = inForm(Form(form.toInt()), c);
    if (taken && *taken == c) continue;
    QTextCursor one(document);
    one.setPosition(i);
    one.setPosition(i + 1, QTextCursor::KeepAnchor);
    const QTextCharFormat format = one.charFormat();
    one.removeSelectedText();
    if (taken)
      one.insertText(QString(*taken), format);
    else
      --end;
  }
  return end;
}

// The characters of [from, end) past the limit are taken out again, from the
// end of what came in.
void keepLimit(QTextEdit* box, int from, int end) {
  QTextDocument* document = box->document();
  const int limit = maxLength(box);
  if (limit < 0) return;
  int cutFrom = end - std::min(length(document) - limit, end - from);
  if (cutFrom >= end) return;
  // A character in two halves is kept or cut whole.
  if (cutFrom > 0 && document->characterAt(cutFrom).isLowSurrogate()) --cutFrom;
  QTextCursor cut(document);
  cut.setPosition(std::max(cutFrom, 0));
  cut.setPosition(end, QTextCursor::KeepAnchor);
  cut.removeSelectedText();
}

// Set while the kit corrects a box's text (one box at a time).
bool correcting = false;

// After every edit, what it added outside the form and past the limit is
// taken out again: the box's handlers and its change event only ever see a
// text that fits. The document reports the edit before the box reports its
// change; the corrections made here are edits too, and are let pass.
void watch(QTextEdit* box) {
  if (box->property(kWatched).toBool()) return;
  box->setProperty(kWatched, true);
  QObject::connect(box->document(), &QTextDocument::contentsChange, box, [box](int position, int, int added) {
    if (correcting || added <= 0) return;
    correcting = true;
    const int end = keepForm(box, position, std::min(position + added, length(box->document())));
    keepLimit(box, position, end);
    correcting = false;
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

void setForm(QLineEdit* box, Form form, int longest) {
  box->setValidator(validatorOf(box, form, longest));
  box->setProperty(kOwnForm, true);
}

bool hasOwnForm(const QLineEdit* box) { return box->property(kOwnForm).toBool(); }

void giveDefaultForm(QLineEdit* box) { box->setValidator(validatorOf(box, Form::Text, kLongestText)); }

void setFreeText(QLineEdit* box) {
  box->setValidator(nullptr);
  box->setProperty(kOwnForm, true);
}

void setForm(QTextEdit* box, Form form) {
  box->setProperty(kForm, int(form));
  box->setTabChangesFocus(true);
  watch(box);
  // The text already there, unless the box is being corrected already (its
  // change handler may set the form again): that correction takes care of
  // what came in.
  if (correcting) return;
  correcting = true;
  keepForm(box, 0, length(box->document()));
  correcting = false;
}

void setCellForms(QLineEdit* editor, const MSFlexGrid* grid, std::vector<ColumnForm> columns) {
  editor->setValidator(new CellValidator(editor, grid, columns));
  editor->setProperty(kOwnForm, true);
}

bool takes(const QLineEdit* box, QChar c) {
  const FormValidator* rule = ruleOf(box);
  return !rule || inForm(rule->form(), c).has_value();
}

QString withoutSeparators(const QLineEdit* box, const QString& text) {
  const FormValidator* rule = ruleOf(box);
  if (!rule || rule->form() != Form::Phone) return text;
  QString number;
  for (const QChar c : text)
    if (!phoneSeparator(c)) number += c;
  if (number.isEmpty()) return text;
  for (const QChar c : number)
    if (!inForm(Form::Phone, c)) return text;  // a letter is no separator
  return wholeInForm(Form::Phone, number) == QValidator::Invalid ? text : number;
}

bool tooLong(const QLineEdit* box, const QString& text) {
  const FormValidator* rule = ruleOf(box);
  return rule && rule->tooLong(text);
}

QString whatItTakes(Form form) {
  // The program's own sentences, in its language.
  switch (form) {
    case Form::Digits:
      return LINGUE::frase(1602);
    case Form::Hex:
      return LINGUE::frase(1603);
    case Form::Text:
      return LINGUE::frase(1604);
    case Form::Phone:
      return LINGUE::frase(1605);
    case Form::Address:
      return LINGUE::frase(1606);
    case Form::Port:
      return LINGUE::frase(1607);
    case Form::Byte:
      return LINGUE::frase(1608);
    case Form::TwoBytes:
      return LINGUE::frase(1609);
  }
  return {};
}

QString whatItTakes(const QLineEdit* box) {
  const FormValidator* rule = ruleOf(box);
  return rule ? whatItTakes(rule->form()) : QString();
}

}  // namespace text_limit
