// The service window's frame: the window, the menu column, the close
// picture and the frames of every panel at the places the load gives them;
// the menu's events. The panels' contents are laid out by panel in
// service_*_layout.cpp.
#include "service/service.h"

#include <QApplication>
#include <QPalette>

#include "kit/layout.h"
#include "kit/project_bound.h"
#include "shell/menu_art.h"
#include "system/start_state.h"

KORVO_REGISTER_FORM(SERVICE)

namespace {

constexpr uint32_t kPage = 0x00F0E8E0, kStrip = 0x00804020, kPanelText = 0x00402010;
// Two lines of a menu caption keep within a button's border, a pixel clear
// of it, on a window drawn smaller (1280 x 800 with the text at 150 %) as at
// 100 %; the menu's rows are as far apart, the frame of the remote link
// under them a row lower.
constexpr double kMenuLeft = 144, kMenuWidth = 1452, kMenuHeight = 480, kMenuTop = 120, kMenuPitch = 486;

double menuTop(int row) { return kMenuTop + kMenuPitch * row; }

// The system's button face as a 0x00BBGGRR colour.
uint32_t buttonFace() {
  const QColor c = QApplication::palette().color(QPalette::Button);
  return static_cast<uint32_t>(c.red()) | static_cast<uint32_t>(c.green()) << 8 |
         static_cast<uint32_t>(c.blue()) << 16;
}

}  // namespace

ServiceKept& SERVICE::kept() {
  static ServiceKept state;
  return state;
}
namespace {
const bool kKeptAtStart = start_state::add([] { SERVICE::kept() = ServiceKept{}; });
}  // namespace

// The panels' contents are made by the load once a programmer is there:
// without one the window closes again at once and shows none of them.
SERVICE::SERVICE() : Form("SERVICE") {
  buildWindow();
  Forms::rereadsProject(*this, [this] { rileggiProgetto(); });
}

void SERVICE::buildWindow() {
  setWidth(kWidth);
  setHeight(kHeight);
  setCaption(QStringLiteral("SERVICE"));
  colors::setBackColor(this, kPage);
  using namespace layout;
  auto menu = [](QPushButton*& target, const char* name, double top, const QString& caption) {
    return button(target, name, kMenuLeft, top, kMenuWidth, kMenuHeight, caption);
  };
  build(this, {
      shape(Shape_sinistra, "Shape_sinistra", 0, 0, 2400, 11610).fill(kStrip).border(kStrip),
      menu(Command8, "Command8", menuTop(0), "MONITOR DI LINEA BUS"),
      menu(Command1, "Command1", menuTop(1), "ANALISI    CENTRALINA"),
      menu(Command2, "Command2", menuTop(2), "SPIE"),
      menu(Command6, "Command6", menuTop(3), "TRAFFICO"),
      menu(Command5, "Command5", menuTop(4), "INVIO STRINGHE"),
      menu(Command7, "Command7", menuTop(5), "EEPROM"),
      menu(Command3, "Command3", menuTop(6), "COMANDO DIRETTO"),
      menu(Command4, "Command4", menuTop(7), "GRAFICO").hidden(),
      menu(Command9, "Command9", menuTop(8), "BUS LUCE").hidden(),
      // Its caption wraps onto two lines, in a size that lets both show.
      checkBox(Check8, "Check8", kMenuLeft, menuTop(9), kMenuWidth, 396, "Replica lan              sul bus locale")
          .font(7).fore(0xFFFFFF).back(kStrip).hidden(),
      menu(Command25, "Command25", menuTop(9) + 438, "ENERGIA"),
      picture(Image9, "Image9", 504, 9912, 708, 732).picture(menu_art::closeMark(47)).center()
          .cursor(Qt::PointingHandCursor),
      // The remote programmer link, under the menu in technician mode; its
      // boxes say what they are, the frame needs no caption of its own.
      frame(Frame14, "Frame14", 72, 5460, 2256, 4260).fore(0xFFFFFF).hidden(),

      // The panels, at their places; the load shows one of them.
      frame(Frame100, "Frame100", kPanelLeft, 100, 13900, 6996, "-------MONITOR DEI SEGNALI SUL BUS---------")
          .fore(kPanelText).hidden(),
      frame(Frame12, "Frame12", kPanelLeft, 100, kPanelWidth, 12000, "STRINGHE RICEVUTE").fore(kPanelText).hidden(),
      frame(Frame8, "Frame8", kPanelLeft, 100, 12000, 8388, "ANALISI DELLA EEPROM").fore(kPanelText).hidden(),
      frame(Frame2, "Frame2", kPanelLeft, 100, kPanelWidth, 11500).fore(kPanelText).hidden(),
      textBox(Text33, "Text33", 6672, 6936, 996, 504).font(12).in("Frame2"),
      frame(Frame7, "Frame7", kPanelLeft, 0, 19500, 984).back(buttonFace()).flat().hidden(),
      frame(Frame6, "Frame6", 2420, 1000, 19500, 7500).flat().hidden(),
      vScroll(VScroll1, "VScroll1", 2420 + 19500, 984, 255, 7596).hidden(),
      shape(Shape1, "Shape1", 2420, 1000, 19500, 300).border(0x0000FF).hidden(),
      frame(Frame5, "Frame5", kPanelLeft, 5000, 12000, 4000, "TEST COMANDO DIRETTO").fore(kPanelText).hidden(),
      frame(Frame1, "Frame1", kPanelLeft, 100, kPanelWidth, 9300, "      INVIO STRINGHE SUL BUS")
          .fore(kPanelText).hidden(),
      frame(Frame16, "Frame16", kPanelLeft, 100, 16000, 8000, "Frame16").fore(kPanelText).hidden(),
      frame(Frame10, "Frame10", kPanelLeft, 1000, kPanelWidth, 8000).fore(kPanelText).hidden(),
      timer(Timer6, "Timer6", 1000),
  });

  events::onClick(Command8, [this] { Command8_Click(); });
  events::onClick(Command1, [this] { Command1_Click(); });
  events::onClick(Command2, [this] { Command2_Click(); });
  events::onClick(Command6, [this] { Command6_Click(); });
  events::onClick(Command5, [this] { Command5_Click(); });
  events::onClick(Command7, [this] { Command7_Click(); });
  events::onClick(Command3, [this] { Command3_Click(); });
  events::onClick(Command4, [this] { Command4_Click(); });
  events::onClick(Image9, [this] { Image9_Click(); });
}
