// The start window's controls and their events.
#include "kit/layout.h"
#include "kit/project_bound.h"
#include "shell/form1.h"
#include "shell/launcher_art.h"

KORVO_REGISTER_FORM(Form1)

namespace {
constexpr uint32_t kWhite = 0x00FFFFFF;
// The launcher: five pictures in a row, each with its caption below.
constexpr double kLauncherLeft = 3000, kLauncherStep = 1700;
}  // namespace

Form1::Form1() : Form("Form1") {
  Forms::keepsNoProject(*this);
  setCaption(".WINDOW 1");
  setWidth(12000);
  setHeight(8400);
  setLeft(kDesignLeft);
  setTop(kDesignTop);
  using namespace layout;
  build(this, {
      // Background, placed again at load by POSIZIONA_SFONDO.
      frame(Frame21, "Frame21", 0, 0, 22820, 12000).back(0x00402010),
      shape(Shape_sinistra, "Shape_sinistra", 0, 0, 2400, 12000).fill(0x00804020).border(0x00804020),
  });

  auto launcherPicture = [](auto& target, auto key, int i, launcher_art::Picture art) {
    return layout::picture(target, key, kLauncherLeft + kLauncherStep * i, 600, 1400, 1200)
        .picture(launcher_art::picture(art, 64))
        .center();
  };
  std::vector<Row> launcher = {
      launcherPicture(Image1, 0, 0, launcher_art::Open),
      launcherPicture(Image1, 1, 1, launcher_art::New),
      launcherPicture(Image1, 2, 2, launcher_art::OpenOld),
      launcherPicture(Image2, "Image2", 3, launcher_art::Screen),
      launcherPicture(Image7, "Image7", 4, launcher_art::Close),
  };
  // Captions set by IMPOSTA_TESTI.
  for (int i = 0; i < 5; ++i)
    launcher.push_back(label(Label1, i, kLauncherLeft - 200 + kLauncherStep * i, 1850, 1800, 300).center().fore(kWhite));
  build(this, launcher);

  build(this, {
      // The new-project panel, shown by "New Project".
      frame(Frame4, "Frame4", 4200, 2232, 6000, 2400).hidden(),
      label(Label4, "Label4", 240, 300, 5400, 300).in("Frame4").fore(kWhite),
      textBox(Text2, "Text2", 240, 700, 5400, 360).in("Frame4"),
      button(Command9, "Command9", 240, 1300, 2400, 500, "O K").in("Frame4"),
      button(Command8, "Command8", 3240, 1300, 2400, 500).in("Frame4"),

      picture(Image3, 0, 9600, 7200, 600, 400).picture(launcher_art::flag(launcher_art::Italian, 36, 24)),
      picture(Image3, 4, 10400, 7200, 600, 400).picture(launcher_art::flag(launcher_art::French, 36, 24)),
      label(Label12, "Label12", 2800, 7300, 3000, 300).fore(kWhite),

      // Above the client area, so it takes the focus and the typing unseen at
      // any window size (below it, a window made taller brings it into view).
      textBox(Text5, "Text5", 2800, -600, 1500, 300),
      timer(Timer2, "Timer2", 1000).enabled(),
  });

  events::onMouseDown(Frame21, [this](int, int, double, double) { Frame21_MouseDown(); });
  events::onClick(Image1, [this](int i) { Image1_Click(i); });
  events::onClick(Image2, [this] { Image2_Click(); });
  events::onClick(Image7, [this] { Image7_Click(); });
  events::onClick(Label1, [this](int i) { Label1_Click(i); });
  events::onKeyPress(Text2, [this](int& k) { Text2_KeyPress(k); });
  events::onClick(Command9, [this] { Command9_Click(); });
  events::onClick(Command8, [this] { Command8_Click(); });
  events::onClick(Image3, [this](int i) { Image3_Click(i); });
  events::onChange(Text5, [this] { Text5_Change(); });
  events::onTimer(Timer2, [this] { Timer2_Timer(); });
}
