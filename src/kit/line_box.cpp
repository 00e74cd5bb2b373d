// The kit's one-line box: pasted and dropped text taken as typing would
// take it.
#include "kit/line_box.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QStringList>
#include <QStyleOptionFrame>
#include <QStylePainter>
#include <QTimer>
#include <QToolTip>
#include <QValidator>
#include <QWindow>
#include <algorithm>

#include "kit/paste_guard.h"
#include "kit/screen_room.h"
#include "kit/text_limit.h"
#include "shared/lingue.h"
#include "system/code_page.h"

namespace {

// The tip's texts: the program's own sentences (LINGUE::frase).
constexpr int kRefused = 1600;  // "Testo non accettato."
constexpr int kFull = 1601;  // the box is full already
constexpr int kNothingMore = 1610;  // a box that takes no character
constexpr int kOnly = 1611;  // "... only %1"
constexpr int kNotTheSigns = 1612;  // "... not the signs: %1"
constexpr int kLetters = 1613;
constexpr int kLettersNoAccents = 1614;
constexpr int kDigits = 1615;
constexpr int kBlanks = 1616;
constexpr int kTheSign = 1617;  // "the sign: %1"
constexpr int kTheSigns = 1618;  // "the signs: %1"
constexpr int kAnd = 1619;  // "%1 and %2"

constexpr int kTipShownFor = 6000;  // ms

// The text a drag or the clipboard offers, read once (the program that
// offers it may end meanwhile); null when it holds no text.
QString textOf(const QMimeData* data) {
  const auto copy = paste_guard::textToPaste(data);
  return copy ? copy->text() : QString();
}

// A line end or a tab (no key types one); a blank when `blanks`.
bool untyped(QChar c, bool blanks) { return c.isSpace() && (blanks || c.category() != QChar::Separator_Space); }

// "a, b and c", in the program's language.
QString listed(const QStringList& parts) {
  if (parts.size() < 2) return parts.join(QString());
  return LINGUE::frase(kAnd).arg(parts.mid(0, parts.size() - 1).join(", "), parts.last());
}

// What a box takes whose typing takes, of the code page's printable
// characters, those for which `takes` holds: the letters, the digits and
// the blank by name, any other character itself.
QString ofCharacters(const std::function<bool(QChar)>& takes) {
  QString taken;
  for (int b = 32; b <= 255; ++b) {
    const QChar c = code_page::character(uint8_t(b));
    if (code_page::printable(c) && takes(c)) taken += c;
  }
  const auto all = [&taken](QStringView these) {
    return std::all_of(these.begin(), these.end(), [&taken](QChar c) { return taken.contains(c); });
  };
  const QStringView digits = u"0123456789";
  if (taken == digits) return text_limit::whatItTakes(text_limit::Form::Digits);
  if (all(u"0123456789ABCDEF") && std::all_of(taken.begin(), taken.end(), [](QChar c) {
        return QStringView(u"0123456789ABCDEFabcdef").contains(c);
      }))
    return text_limit::whatItTakes(text_limit::Form::Hex);
  if (taken.isEmpty()) return LINGUE::frase(kNothingMore);
  const bool letters = all(u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  QStringList refused;  // the signs of the keyboard it does not take
  for (char16_t u = 33; u < 127; ++u)
    if (!QChar(u).isLetterOrNumber() && !taken.contains(QChar(u))) refused << QString(QChar(u));
  if (refused.isEmpty() && letters && all(digits) && taken.contains(' '))
    return text_limit::whatItTakes(text_limit::Form::Text);
  QStringList parts, signs;
  const bool accents =
      std::any_of(taken.begin(), taken.end(), [](QChar c) { return c.isLetter() && c.unicode() >= 192; });
  if (letters) parts << LINGUE::frase(accents ? kLetters : kLettersNoAccents);
  if (all(digits)) parts << LINGUE::frase(kDigits);
  if (taken.contains(' ')) parts << LINGUE::frase(kBlanks);
  for (const QChar c : taken) {
    const bool named = (letters && c.isLetter()) || (all(digits) && c.isDigit()) || c.isSpace();
    if (!named && c.isPrint()) signs << QString(c);
  }
  // Most signs: the few it refuses say more.
  if (signs.size() > 12 && !refused.isEmpty()) return LINGUE::frase(kNotTheSigns).arg(refused.join(' '));
  if (!signs.isEmpty()) parts << LINGUE::frase(signs.size() == 1 ? kTheSign : kTheSigns).arg(signs.join(' '));
  // No full stop after a list of signs: it would read as one more.
  return LINGUE::frase(kOnly).arg(listed(parts)) + (signs.isEmpty() ? "." : "");
}

// The tip at a refusal: a sign under the box. It takes no click, key or
// focus: on the screen it may cover the next control (the box below), and a
// click there reaches that control, as if the tip were not there. It goes at
// the next click or key anywhere in the program, after six seconds, or when
// the box's window is left, moved or hidden, or the box goes.
class RefusalTip : public QLabel {
 public:
  RefusalTip()
      : QLabel(nullptr, Qt::ToolTip | Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus |
                            Qt::BypassGraphicsProxyWidget) {
    setObjectName(QStringLiteral("korvoRefusalTip"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // Drawn as the platform draws a tool tip.
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setPalette(QToolTip::palette());
    setFont(QToolTip::font());
    ensurePolished();
    setMargin(1 + style()->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth, nullptr, this));
    setFrameStyle(QFrame::NoFrame);
    setAlignment(Qt::AlignLeft);
    setIndent(1);
    setTextFormat(Qt::PlainText);
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] { end(); });
  }

  static RefusalTip* shown() { return tip_ && tip_->isVisible() ? tip_.data() : nullptr; }

  // Under the part of `box` the installer sees; nowhere for a box out of
  // sight (the tip would land where nothing of it shows).
  static void showAt(QLineEdit* box, const QString& text) {
    const QRect seen = paste_guard::seenPart(box);
    if (seen.isEmpty()) return;
    if (!tip_) tip_ = new RefusalTip;
    tip_->end();
    tip_->box_ = box;
    tip_->setText(text);
    tip_->placeUnder(seen, box->screen());
    qApp->installEventFilter(tip_);
    tip_->show();
    tip_->takeNoInput();
    tip_->timer_.start(kTipShownFor);
  }

  static void hideShown() {
    if (tip_) tip_->end();
  }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    switch (e->type()) {
      // Anything the installer does next: the tip has been read.
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
      case QEvent::NonClientAreaMouseButtonPress:
      case QEvent::KeyPress:
      case QEvent::Wheel:
      case QEvent::TouchBegin:
      case QEvent::TabletPress:
        end();
        break;
      // The box's window left, moved or gone, or the box hidden.
      case QEvent::WindowDeactivate:
      case QEvent::Move:
      case QEvent::Hide:
      case QEvent::Close:
        if (!box_ || o == box_ || o == box_->window()) end();
        break;
      case QEvent::ApplicationStateChange:
        if (static_cast<QApplicationStateChangeEvent*>(e)->applicationState() != Qt::ApplicationActive) end();
        break;
      default:
        break;
    }
    return false;
  }

  void paintEvent(QPaintEvent* e) override {
    QStylePainter p(this);
    QStyleOptionFrame frame;
    frame.initFrom(this);
    p.drawPrimitive(QStyle::PE_PanelTipLabel, frame);
    p.end();
    QLabel::paintEvent(e);
  }

 private:
  // On X, a tip shown anew takes clicks whatever its flags say until they
  // change: they are changed back and forth after each show, which gives
  // the window its empty input area.
  void takeNoInput() {
    QWindow* window = windowHandle();
    if (!window) return;
    window->setFlag(Qt::WindowTransparentForInput, false);
    window->setFlag(Qt::WindowTransparentForInput, true);
  }

  void end() {
    timer_.stop();
    qApp->removeEventFilter(this);
    hide();
    box_ = nullptr;
  }

  // Just under `seen` (the part of the box the installer sees), on the
  // screen: as large as its text on its lines, wrapped at its blanks to the
  // screen's width when wider, moved left when it would pass the right
  // edge, put above the box when there is no room below, and kept whole
  // inside the screen's room at every edge. (Qt's own size for a window,
  // adjustSize, stops at two thirds of the screen: a longer tip would be
  // cut short.)
  void placeUnder(const QRect& seen, const QScreen* screen) {
    setWordWrap(false);
    QSize size = sizeHint();
    const QRect room = screen ? screen_room::areaOf(*screen) : QRect();
    QPoint at(seen.left(), seen.bottom() + 1);
    if (room.isValid()) {
      if (size.width() > room.width()) {
        setWordWrap(true);
        size = QSize(room.width(), heightForWidth(room.width()));
      }
      if (at.y() + size.height() > room.bottom() + 1) at.setY(seen.top() - size.height());
      at.setX(std::max(room.left(), std::min(at.x(), room.right() + 1 - size.width())));
      at.setY(std::max(room.top(), std::min(at.y(), room.bottom() + 1 - size.height())));
    }
    resize(size);
    move(at);
  }

  static inline QPointer<RefusalTip> tip_;
  QPointer<QLineEdit> box_;
  QTimer timer_;
};

}  // namespace

LineBox::LineBox(QWidget* parent) : QLineEdit(parent) { text_limit::giveDefaultForm(this); }

void LineBox::setTyping(Typing typing) { typing_ = std::move(typing); }

// Each character as the typing filter takes it typed; the form of the box
// judges the whole text as it lands.
std::optional<QString> LineBox::typed(const QString& text) const {
  if (!typing_ || text_limit::hasOwnForm(this)) return text;
  QString out;
  out.reserve(text.size());
  for (const QChar c : text) {
    // The code the filter sees typed; no key types a control character or
    // one the code page lacks (-1).
    int key = code_page::keyCode(c);
    if (key < 32) return std::nullopt;
    typing_(key);
    if (key < 32) return std::nullopt;  // dropped, or made an editing key
    out += code_page::ofKeyCode(key);
  }
  return out;
}

// Whether a typed blank stays in the box: its form's or its typing's.
bool LineBox::takesBlank() const {
  if (!text_limit::takes(this, ' ')) return false;
  if (!typing_ || text_limit::hasOwnForm(this)) return true;
  const std::optional<QString> blank = typed(QStringLiteral(" "));
  return blank && text_limit::takes(this, blank->front());
}

// The text without the line ends and tabs at its two ends, copied with it
// from a mail or a terminal; in a box that takes no blank, without the
// blanks there too.
QString LineBox::trimmed(const QString& text) const {
  const bool blanks = !takesBlank();
  qsizetype from = 0, to = text.size();
  while (from < to && untyped(text[from], blanks)) ++from;
  while (to > from && untyped(text[to - 1], blanks)) --to;
  return text.mid(from, to - from);
}

// The beginning of `piece` that the form's length leaves room for, the rest
// of the box's text kept.
QString LineBox::cutToFit(const QString& piece, int from, int replaced) const {
  const auto tooLong = [&](qsizetype n) {
    QString whole = text();
    whole.replace(from, replaced, piece.left(n));
    return text_limit::tooLong(this, whole);
  };
  if (!tooLong(piece.size())) return piece;
  qsizetype fits = 0, over = piece.size();  // the longest that fits lies in [fits, over)
  while (over - fits > 1) {
    const qsizetype n = (fits + over) / 2;
    (tooLong(n) ? over : fits) = n;
  }
  return piece.left(fits);
}

LineBox::Judged LineBox::judged(const QString& text, int from, int replaced) const {
  const QString meant = text_limit::withoutSeparators(this, trimmed(text));
  if (meant.isEmpty() && !text.isEmpty()) return {};  // nothing a key types
  const std::optional<QString> typedText = typed(meant);
  if (!typedText) return {};
  // The box keeps the beginning that fits, as it does of a text typed on.
  // None of it fitting is a refusal too, said at the box as one: that the
  // box is full, when it takes each character (else what it takes says
  // more).
  const qsizetype room = maxLength() - (this->text().size() - replaced);
  const QString piece = cutToFit(typedText->left(std::max<qsizetype>(room, 0)), from, replaced);
  if (piece.isEmpty() && !typedText->isEmpty()) {
    const bool takesEach = std::all_of(typedText->begin(), typedText->end(),
                                       [this](QChar c) { return text_limit::takes(this, c); });
    return {std::nullopt, takesEach};
  }
  // Judged whole, with the text around it: a piece that alone is in the
  // form may make the whole a text outside it ("6" after "25" in a box of
  // a byte); also over a text set from code that is outside the form (a
  // prompt), which the box itself would let any edit change.
  if (const QValidator* form = validator()) {
    QString whole = this->text();
    whole.replace(from, replaced, piece);
    int pos = from + int(piece.size());
    if (form->validate(whole, pos) == QValidator::Invalid) return {};
  }
  return {piece};
}

LineBox::Judged LineBox::judged(const QString& text) const {
  if (hasSelectedText()) return judged(text, selectionStart(), int(selectedText().size()));
  return judged(text, cursorPosition(), 0);
}

std::optional<QString> LineBox::taken(const QString& text, int from, int replaced) const {
  return judged(text, from, replaced).piece;
}

std::optional<QString> LineBox::taken(const QString& text) const { return judged(text).piece; }

QString LineBox::whatItTakes() const {
  if (!typing_ || text_limit::hasOwnForm(this)) return text_limit::whatItTakes(this);
  return ofCharacters([this](QChar c) {
    const std::optional<QString> key = typed(QString(c));
    return key && text_limit::takes(this, key->front());
  });
}

QLabel* LineBox::shownTip() { return RefusalTip::shown(); }

void LineBox::hideTip() { RefusalTip::hideShown(); }

// A beep, and a tip under the box: the box is as it was.
void LineBox::refused(bool full) {
  QApplication::beep();
  const QString takes = full ? LINGUE::frase(kFull) : whatItTakes();
  RefusalTip::showAt(this, LINGUE::frase(kRefused) + (takes.isEmpty() ? QString() : "\n" + takes));
}

void LineBox::pasteFrom(int clipboardMode) {
  // A box out of the installer's sight (one that holds the focus unseen)
  // takes nothing and says nothing: what it would take or refuse shows
  // nowhere.
  if (isReadOnly() || paste_guard::seenPart(this).isEmpty()) return;
  const QClipboard* clipboard = QGuiApplication::clipboard();
  const QString text = clipboard ? textOf(clipboard->mimeData(QClipboard::Mode(clipboardMode))) : QString();
  if (text.isEmpty()) return;
  const Judged j = judged(text);
  if (j.piece)
    insert(*j.piece);
  else
    refused(j.full);
}

void LineBox::keyPressEvent(QKeyEvent* e) {
  if (e->matches(QKeySequence::Paste)) {
    pasteFrom(paste_guard::clipboardOfKey(e));
    e->accept();
    return;
  }
  QLineEdit::keyPressEvent(e);
}

void LineBox::mouseReleaseEvent(QMouseEvent* e) {
  // The middle button pastes the selection where the platform has one.
  if (e->button() == Qt::MiddleButton && !isReadOnly() && QGuiApplication::clipboard()->supportsSelection()) {
    deselect();
    pasteFrom(QClipboard::Selection);
    e->accept();
    return;
  }
  QLineEdit::mouseReleaseEvent(e);
}

void LineBox::contextMenuEvent(QContextMenuEvent* e) {
  QMenu* menu = createStandardContextMenu();
  if (!menu) return;
  menu->setAttribute(Qt::WA_DeleteOnClose);
  // The menu's Paste (in any language, the entry with the paste key beside
  // it) takes the same road as the paste keys.
  const QString pasteKey = "\t" + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
  for (QAction* entry : menu->actions()) {
    if (!entry->text().endsWith(pasteKey)) continue;
    QObject::disconnect(entry, nullptr, this, nullptr);
    connect(entry, &QAction::triggered, this, [this] { pasteFrom(QClipboard::Clipboard); });
  }
  menu->popup(e->globalPos());
}

void LineBox::dropEvent(QDropEvent* e) {
  // A drag is taken in as any text is (QLineEdit reads only the name of
  // its kind): what it carries is read here, once, when it is dropped. Read
  // earlier from another program, it may not be there yet.
  const QString text = isReadOnly() ? QString() : textOf(e->mimeData());
  // Dropped where the pointer is, the selection left in place.
  const Judged j = text.isEmpty() ? Judged{} : judged(text, cursorPositionAt(e->position().toPoint()), 0);
  if (!j.piece) {
    e->ignore();
    if (!text.isEmpty()) refused(j.full);
    return;
  }
  // The box drops what the event carries: the text as typing takes it.
  QMimeData data;
  data.setText(*j.piece);
  QDropEvent as(e->position(), e->possibleActions(), &data, e->buttons(), e->modifiers(), e->type());
  as.setDropAction(e->dropAction());
  QLineEdit::dropEvent(&as);
  e->setDropAction(as.dropAction());
  e->setAccepted(as.isAccepted());
}
