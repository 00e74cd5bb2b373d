#pragma once
// A message that names a file whose path has no blank and is wider than the
// screen, and what its box shows of it: the text as the installer reads it,
// the lines that run past the box's edge, the letters cut there. What the
// offscreen and the real-display tests of such a box share.

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QStringList>
#include <QTextLayout>

namespace long_name_message {

// 300 characters of path, not a blank in them.
inline const QString kName = "/home/installatore/Documenti/" +
                             QString("ImpiantoVillaRossiConGiardinoEPiscina").repeated(7) + "Nuovo.ZTP";

inline QString prompt() { return "Il progetto non si può aprire:\r\n" + kName + "\r\nRiprovare."; }

// A project in a folder whose 200-character name has no blank: narrower
// than a screen of 1600 x 900, wider than the box Qt makes there.
inline const QString kFolder = "/media/chiavetta/" + QString("ImpiantoPalazzinaUfficiPrimoPiano").repeated(6) + "Lotto";

inline QString folderPrompt() {
  return "Il progetto si trova su un disco di sola lettura:\r\n" + kFolder + "/Casa.ZTP\r\nCopiarlo prima.";
}

// A project's file named alone, in quotes, by a name of 240 characters
// without a blank or a separator (the opening's refusal names the file so):
// wider than the box Qt makes, with no place to break.
inline const QString kQuotedName = QString("ImpiantoVillaRossiConGiardino").repeated(8).left(230) + "(Ver ).ZTP";

inline QString quotedPrompt() {
  return QString::fromUtf8("Non è possibile aprire il file \"") + kQuotedName +
         "\"\r\nIl disco è protetto da scrittura.";
}

// The text the box shows, as read: without the invisible places to break.
inline QString shown(const QLabel& label) { return QString(label.text()).remove(QChar(0x200B)); }

// The lines of the box's text, laid out as the box lays it out (wrapped at
// the width of its text), that are wider than that width: each runs past
// the box's edge.
inline QStringList linesPastTheEdge(const QLabel& label) {
  QStringList out;
  const int width = label.contentsRect().width();
  for (const QString& paragraph : label.text().split("\r\n")) {
    QTextLayout layout(paragraph, label.font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(width);
      if (line.naturalTextWidth() > width + 0.5) out << paragraph.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
  }
  return out;
}

// How many pixels of letters the box's text draws in its last two columns:
// a line that runs on past them is cut there, mid-word.
inline int inkAtTheEdge(QLabel& label) {
  const QImage image = label.grab().toImage();
  const QColor own = label.palette().color(label.backgroundRole());
  int ink = 0;
  for (int x = std::max(0, image.width() - 2); x < image.width(); ++x)
    for (int y = 0; y < image.height(); ++y)
      if (image.pixelColor(x, y).lightness() < own.lightness() - 80) ++ink;
  return ink;
}

}  // namespace long_name_message
