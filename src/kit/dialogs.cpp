#include "kit/dialogs.h"

#include <QApplication>
#include <QPointer>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QSpacerItem>
#include <algorithm>

#include "kit/controls.h"
#include "kit/form.h"
#include "kit/handlers.h"
#include "kit/screen_room.h"
#include "system/paths.h"
#include "system/start_state.h"

namespace dialogs {

namespace {
struct Script {
  bool on = false;
  std::deque<int> buttons;
  std::deque<QString> texts;
  std::vector<Shown> shown;
  std::function<void(const Shown&)> unanswered;
};
Script& script() {
  static Script s;
  return s;
}
const bool kScriptAtStart = start_state::add([] { script() = Script{}; });

// The boxes on the screen that a window's handler asked, each with the
// answer it takes when the window goes first.
struct OwnBox {
  QPointer<QDialog> box;
  QPointer<QObject> window;
  int escape;
};
std::vector<OwnBox>& ownBoxes() {
  static std::vector<OwnBox> boxes;
  return boxes;
}

// For as long as `box` is on the screen, it is the box of the window whose
// handler runs the code that asks it (none for the program's own notices
// between actions).
class OwnedBy {
 public:
  OwnedBy(QDialog* box, int escape) : box_(box) {
    if (Form* w = handlers::current()) ownBoxes().push_back({box, w, escape});
  }
  ~OwnedBy() {
    std::erase_if(ownBoxes(), [this](const OwnBox& b) { return !b.box || b.box == box_; });
  }
  OwnedBy(const OwnedBy&) = delete;
  OwnedBy& operator=(const OwnedBy&) = delete;

 private:
  QDialog* box_;
};

// What a message box's Esc key answers: Cancel, else No, else OK.
int escapeAnswer(QMessageBox::StandardButtons buttons) {
  for (QMessageBox::StandardButton b : {QMessageBox::Cancel, QMessageBox::No, QMessageBox::Ok})
    if (buttons.testFlag(b)) return b;
  return QMessageBox::Ok;
}

int defaultAnswer(int buttons) {
  switch (buttons & 7) {
    case vbYesNo:
    case vbYesNoCancel:
      return vbNo;
    default:
      return vbOK;
  }
}

// The width a box needs for the window manager to show `title` whole in its
// title bar: the title in a bold font beside the box's icon and its buttons
// (iconify, maximise, close), which take more than a short title does. A
// box as narrow as a short prompt ("Need Data File ") has its title cut to
// a letter.
int titleBarWidth(const QString& title) {
  QFont bold = QApplication::font();
  bold.setBold(true);
  constexpr int kIconAndButtonsPx = 4 * 28 + 2 * 12;
  return QFontMetrics(bold).horizontalAdvance(title) + kIconAndButtonsPx;
}

// Makes `box` at least as wide as its title bar needs. Qt's boxes size
// themselves to their contents through their layouts (a minimum width set
// on the box is overridden): an empty row as wide as the title widens them.
void widenForTitle(QDialog& box) {
  // An input box makes its layout when its size is first asked.
  (void)box.minimumSizeHint();
  auto* row = new QSpacerItem(titleBarWidth(box.windowTitle()), 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
    grid->addItem(row, grid->rowCount(), 0, 1, grid->columnCount());
  else if (QLayout* layout = box.layout())
    layout->addItem(row);
  else
    delete row;
}

// What a box's title bar shows of `title`: a title bar has one line, and a
// window manager draws a line break in it as boxes, so each line break (CR
// LF, LF or CR) shows as one blank. The script records the title as given.
QString titleBar(const QString& title) {
  QString line = title;
  line.replace(QLatin1String("\r\n"), QLatin1String(" "));
  line.replace(QLatin1Char('\r'), QLatin1Char(' '));
  line.replace(QLatin1Char('\n'), QLatin1Char(' '));
  return line;
}

// Whether a file's full path ("/..." or "C:\...") starts at `i` of `text`:
// at the start of a line, or after a blank or a quote.
bool pathStarts(const QString& text, qsizetype i) {
  if (i > 0 && !text[i - 1].isSpace() && text[i - 1] != '"') return false;
  if (text[i] == '/') return i + 1 < text.size() && !text[i + 1].isSpace();
  return text[i].isLetter() && text.mid(i + 1, 2) == QLatin1String(":\\");
}

// Each line of `text` that names a file, from its start to the end of the
// (last) name on it: a name ends at its closing quote, or with its line.
QStringList linesToFileNames(const QString& text) {
  QStringList out;
  for (QString line : text.split('\n')) {
    if (line.endsWith('\r')) line.chop(1);
    qsizetype end = 0;
    for (qsizetype i = 0; i < line.size(); ++i) {
      if (!pathStarts(line, i)) continue;
      const qsizetype close = i > 0 && line[i - 1] == '"' ? line.indexOf('"', i) : -1;
      end = i = close < 0 ? line.size() : close + 1;
    }
    if (end > 0) out << line.left(end);
  }
  return out;
}

// The widest a message box makes itself on a screen `screenWidth` wide: Qt's
// box grows with its text up to that and no further (the whole screen on
// one of 1024 pixels or less, else the screen less 480 pixels, at most
// 1000), and a text made wider than that runs past the box's edge.
int widestBox(int screenWidth) { return screenWidth <= 1024 ? screenWidth : std::min(screenWidth - 480, 1000); }

// The widest the text of `box` can be with the box and its frame whole on
// the screen, and no wider than the box makes itself: the screen's room
// less the frame the window system draws and the box's own width beside
// the text (its margins, its icon). That width is read from one trial
// layout of the box, wider than any screen.
int textRoom(QMessageBox& box, QLabel& label) {
  const QScreen* screen = box.screen() ? box.screen() : QGuiApplication::primaryScreen();
  if (!screen || !box.layout()) return 0;
  const QRect trial(0, 0, 8000, 4000);
  box.layout()->setGeometry(trial);
  const int beside = trial.width() - label.width();
  const int frame = screen_room::frameOf(box).width() - box.width();
  const int onScreen = screen_room::areaOf(*screen).width() - std::max(0, frame);
  return std::min(onScreen, widestBox(screen->availableGeometry().width())) - beside;
}

// Whether a line may break after `c` (a blank, a path's separator).
bool breaksAfter(QChar c) { return c.isSpace() || c == '/' || c == '\\'; }

// `text` with a place to break, invisible, between the characters of each
// piece wider than `room` that has none of its own (a file's name without a
// blank or a separator in it): such a piece is broken where it must, at the
// box's edge, and shows whole over its lines, where it ran off the box.
QString breakableWithin(const QString& text, const QFontMetrics& metrics, int room) {
  constexpr QChar kBreak(0x200B);  // zero width space
  QString out;
  qsizetype start = 0;
  const auto piece = [&](qsizetype end) {
    const QString run = text.mid(start, end - start);
    if (metrics.horizontalAdvance(run) <= room) {
      out += run;
    } else {
      for (qsizetype i = 0; i < run.size(); ++i) {
        out += run[i];
        if (i + 1 < run.size() && !run[i].isHighSurrogate()) out += kBreak;
      }
    }
    start = end;
  };
  for (qsizetype i = 0; i < text.size(); ++i)
    if (breaksAfter(text[i])) piece(i + 1);
  piece(text.size());
  return out;
}

// The width of the widest piece of `text` that has no place to break in
// it (a name without a blank or a separator).
int widestPiece(const QString& text, const QFontMetrics& metrics) {
  int widest = 0;
  qsizetype start = 0;
  for (qsizetype i = 0; i <= text.size(); ++i) {
    if (i < text.size() && !breaksAfter(text[i])) continue;
    widest = std::max(widest, metrics.horizontalAdvance(text.mid(start, i - start)));
    start = i + 1;
  }
  return widest;
}

// A message box wraps a line too wide for it wherever a line may break (at
// a blank, after a "/"), which splits a file's name over two lines
// ("…/Tetto(Ver" and "3).ZTP"). The box's text is made as wide as each line
// that names a file, up to the end of the name, so that the line breaks
// only after it; but no wider than the screen leaves room for, the box and
// its frame whole on the screen, nor than the box makes itself: a name
// wider than that, with a path or alone ("Tetto…(Ver 3).ZTP" in quotes),
// is broken where it must, its every character shown.
void keepFileNamesWhole(QMessageBox& box) {
  const QStringList lines = linesToFileNames(box.text());
  auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (!label || !grid) return;
  int needed = 0;
  for (const QString& line : lines) needed = std::max(needed, label->fontMetrics().horizontalAdvance(line) + 1);
  const int widest = widestPiece(box.text(), label->fontMetrics());
  if (const int room = textRoom(box, *label); room > 0 && std::max(needed, widest) > room) {
    box.setText(breakableWithin(box.text(), label->fontMetrics(), room));
    needed = room;
  }
  if (needed == 0) return;
  // An empty row that wide under the text widens the text's column.
  int row = 0, column = 0, rows = 0, columns = 0;
  grid->getItemPosition(grid->indexOf(label), &row, &column, &rows, &columns);
  grid->addItem(new QSpacerItem(needed, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), grid->rowCount(), column, 1,
                columns);
}

int showQtMessage(const QString& prompt, int buttons, const QString& title) {
  QMessageBox box;
  box.setWindowTitle(titleBar(title));
  box.setText(prompt);
  switch (buttons & 0x70) {
    case vbCritical: box.setIcon(QMessageBox::Critical); break;
    case vbQuestion: box.setIcon(QMessageBox::Question); break;
    case vbExclamation: box.setIcon(QMessageBox::Warning); break;
    case vbInformation: box.setIcon(QMessageBox::Information); break;
    default: break;
  }
  switch (buttons & 7) {
    case vbOKCancel:
      box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
      break;
    case vbYesNoCancel:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      break;
    case vbYesNo:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      break;
    default:
      box.setStandardButtons(QMessageBox::Ok);
  }
  keepFileNamesWhole(box);
  widenForTitle(box);
  int pressed = 0;
  {
    const OwnedBy owned(&box, escapeAnswer(box.standardButtons()));
    const handlers::NestedLoop nested;
    pressed = box.exec();
  }
  switch (pressed) {
    case QMessageBox::Yes: return vbYes;
    case QMessageBox::No: return vbNo;
    case QMessageBox::Cancel: return vbCancel;
    default: return vbOK;
  }
}
}  // namespace

QString defaultTitle() { return QStringLiteral("KORVO"); }

int MsgBox(const QString& prompt, int buttons, const QString& title) {
  const QString t = title.isEmpty() ? defaultTitle() : title;
  Script& s = script();
  if (s.on) {
    s.shown.push_back({Shown::Message, prompt, t, buttons});
    if (s.buttons.empty()) {
      if ((buttons & 7) != vbOKOnly && s.unanswered) {
        const Shown asked = s.shown.back();
        s.unanswered(asked);
      }
      return defaultAnswer(buttons);
    }
    const int a = s.buttons.front();
    s.buttons.pop_front();
    return a;
  }
  return showQtMessage(prompt, buttons, t);
}

QString InputBox(const QString& prompt, const QString& title, const QString& defaultText, double left,
                 double top) {
  const QString t = title.isEmpty() ? defaultTitle() : title;
  Script& s = script();
  if (s.on) {
    s.shown.push_back({Shown::Input, prompt, t, 0, defaultText, left, top});
    if (s.texts.empty()) return QString();
    const QString a = s.texts.front();
    s.texts.pop_front();
    return a;
  }
  QInputDialog box;
  box.setWindowTitle(titleBar(t));
  box.setLabelText(prompt);
  box.setTextValue(defaultText);
  widenForTitle(box);
  if (left >= 0 || top >= 0) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const auto pixels = [](double twips) { return static_cast<int>(twips / twips::kPerPixel); };
    box.move(screen.left() + (left >= 0 ? pixels(left) : box.x()), screen.top() + (top >= 0 ? pixels(top) : box.y()));
  }
  const OwnedBy owned(&box, QDialog::Rejected);
  const handlers::NestedLoop nested;
  return box.exec() == QDialog::Accepted ? box.textValue() : QString();
}

QString openFile(const QString& title, const QString& initialDir, const QString& filter) {
  Script& s = script();
  if (s.on) {
    s.shown.push_back({Shown::OpenFile, title, QString(), 0});
    if (s.texts.empty()) return QString();
    const QString a = s.texts.front();
    s.texts.pop_front();
    return a;
  }
  QFileDialog dialog(nullptr, titleBar(title), paths::local(initialDir), filter);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  // The name chosen is taken also when no file has it any more as the
  // installer opens it (another copy of the program has just moved the
  // project into its next version): the caller tells what became of it, in
  // the program's words, where the dialog would say no more than that no
  // such file was found, as for a name mistyped.
  dialog.setFileMode(QFileDialog::AnyFile);
  int answer = QDialog::Rejected;
  {
    const handlers::NestedLoop nested;
    answer = dialog.exec();
  }
  const QStringList chosen = dialog.selectedFiles();
  if (answer != QDialog::Accepted || chosen.isEmpty() || chosen.first().isEmpty()) return QString();
  return paths::toProgram(chosen.first());
}

void closeBoxesOf(const QObject* window) {
  // Copied first: a box answered now may end its handler's wait only later,
  // but what its closing serves may ask or close other boxes.
  const std::vector<OwnBox> boxes = ownBoxes();
  for (const OwnBox& b : boxes)
    if (b.box && b.window == window && b.box->isVisible()) b.box->done(b.escape);
}

void useScript(bool on) { script().on = on; }
bool scripted() { return script().on; }
void onUnanswered(std::function<void(const Shown&)> handler) { script().unanswered = std::move(handler); }
void answer(int button) { script().buttons.push_back(button); }
void answerText(const QString& text) { script().texts.push_back(text); }
const std::vector<Shown>& shown() { return script().shown; }
void clearShown() { script().shown.clear(); }

}  // namespace dialogs
