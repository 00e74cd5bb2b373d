// Another program on the display, for the real-display tier: a small window
// that an installer drags a text from, as from a mail or a text editor. A
// press on it starts a drag of its text as plain text, which ends where the
// pointer lets go.
//
// Each line read on standard input is the text of the next drag,
// percent-encoded (a line end may be part of it); the
// program answers each with "ready X Y" (the global centre of its window)
// once the window shows it where it stays, says "dragging" when a press
// has started the drag and "dropped" when the drag has ended (the target
// has taken the drop, or refused it), and ends when its input closes.
#include <QApplication>
#include <QDrag>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QScreen>
#include <QSocketNotifier>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <functional>
#include <iostream>
#include <string>

namespace {

void say(const char* line) {
  std::printf("%s\n", line);
  std::fflush(stdout);
}

// Serves events until `done` holds, for at most `ms`: the window system
// answers in its own time, later on a busy machine.
void waitUntil(const std::function<bool()>& done, int ms) {
  QElapsedTimer waited;
  waited.start();
  while (!done() && waited.elapsed() < ms) {
    QEventLoop nap;
    QTimer::singleShot(20, &nap, &QEventLoop::quit);
    nap.exec();
  }
}

// Whether the window is on the screen where the program put it (the
// window manager maps and places it in its own time).
bool shownInPlace(QWidget& w) {
  const QWindow* window = w.windowHandle();
  return window && window->isExposed() && w.mapToGlobal(QPoint(0, 0)) == w.geometry().topLeft();
}

class Source : public QLabel {
 public:
  Source() {
    setWindowTitle("Sorgente");
    setAlignment(Qt::AlignCenter);
    setMinimumSize(240, 80);
  }

 protected:
  void mousePressEvent(QMouseEvent* e) override {
    if (e->button() != Qt::LeftButton) return;
    auto* drag = new QDrag(this);
    auto* data = new QMimeData;
    data->setText(text());
    drag->setMimeData(data);
    say("dragging");
    drag->exec(Qt::CopyAction);
    say("dropped");
  }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  Source source;
  // In a corner of the screen, away from the windows under test.
  source.show();
  const QRect screen = source.screen()->availableGeometry();
  source.move(screen.right() - 300, screen.bottom() - 140);
  QSocketNotifier input(fileno(stdin), QSocketNotifier::Read);
  QObject::connect(&input, &QSocketNotifier::activated, &source, [&] {
    std::string line;
    if (!std::getline(std::cin, line)) {
      QApplication::quit();
      return;
    }
    source.setText(QString::fromUtf8(QByteArray::fromPercentEncoding(QByteArray::fromStdString(line))));
    source.raise();
    source.repaint();
    waitUntil([&source] { return shownInPlace(source); }, 60000);
    const QPoint centre = source.mapToGlobal(source.rect().center());
    std::printf("ready %d %d\n", centre.x(), centre.y());
    std::fflush(stdout);
  });
  return app.exec();
}
