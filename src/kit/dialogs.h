#pragma once
// Message box, input box and open-file dialog. In the program they are Qt
// dialogs; in tests a script gives the answers and every prompt is recorded,
// so a test can assert the exact text and title the user was shown.

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

class QObject;

namespace dialogs {

// Button sets and icons, combined by addition as the procedures write them.
enum : int {
  vbOKOnly = 0,
  vbOKCancel = 1,
  vbYesNoCancel = 3,
  vbYesNo = 4,
  vbCritical = 16,
  vbQuestion = 32,
  vbExclamation = 48,
  vbInformation = 64,
};

// Answers.
enum : int { vbOK = 1, vbCancel = 2, vbYes = 6, vbNo = 7 };

// Title used when a message box is given none.
QString defaultTitle();

int MsgBox(const QString& prompt, int buttons = vbOKOnly, const QString& title = QString());
// The typed text, or "" when the user cancels. The box stands at `left`,
// `top` (twips from the screen's edges) when they are given (not negative).
QString InputBox(const QString& prompt, const QString& title = QString(),
                 const QString& defaultText = QString(), double left = -1, double top = -1);
// The chosen file as a program path ("C:\..."), or "" when cancelled.
// `filter` is a Qt name filter ("Progetti (*.ZTP *.ZTR *.mdb)").
QString openFile(const QString& title, const QString& initialDir, const QString& filter);

// A box asked by a handler of a window belongs to that window: when the
// window goes while the box waits for its answer (closed by other code, as
// the reaction to a replaced project file closes it), the box goes with it,
// answered as its Esc key answers it (Cancel, else No, else OK; the input
// box cancelled). No question stays over a window that is gone, where its
// answer would do nothing; the handler, back from it, finds its window
// closing and the answer that changes nothing. Called by Form::Unload.
void closeBoxesOf(const QObject* window);

// ---- test script ----
struct Shown {
  enum Kind { Message, Input, OpenFile } kind;
  QString prompt;  // prompt text (the dialog title for OpenFile)
  QString title;   // message box or input box title
  int buttons = 0;
  QString defaultText;  // input box: its default answer
  double left = -1;     // input box: its place in twips, -1 when not given
  double top = -1;
};

// With the script on, no dialog is shown: each call takes the next scripted
// answer (or the default one: OK / No / "" when none is left) and is recorded.
void useScript(bool on);
// Called with a question (a message box offering a choice: OK/Cancel, Yes/No,
// Yes/No/Cancel) that the script holds no answer for, before its default
// answer is taken. The tests fail there: a question nobody expected,
// answered with a choice nobody made, may leave the program waiting on a
// window the test never closes. None (the start state): the default answer.
void onUnanswered(std::function<void(const Shown&)> handler);
bool scripted();
void answer(int button);              // next message box answer
void answerText(const QString& text);  // next input box or open-file answer
const std::vector<Shown>& shown();
void clearShown();

}  // namespace dialogs
