// Another program on the display, for the real-display tier: a small window
// that an installer drags a text from, as from a mail or a text editor. A
// press on it starts a drag of its text as plain text, which ends where the
// pointer lets go.
//
// Each line read on standard input is the text of the next drag,
// percent-encoded (a line end may be part of it); the
// program answers each with "ready X Y" (the global centre of its window)
// once the window shows it, and ends when its input closes.
#include <QApplication>
#include <QDrag>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QScreen>
#include <QSocketNotifier>
#include <QWindow>
#include <cstdio>
#include <iostream>
#include <string>

namespace {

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
    drag->exec(Qt::CopyAction);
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
    for (int i = 0; i < 100 && !(source.windowHandle() && source.windowHandle()->isExposed()); ++i)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    const QPoint centre = source.mapToGlobal(source.rect().center());
    std::printf("ready %d %d\n", centre.x(), centre.y());
    std::fflush(stdout);
  });
  return app.exec();
}
