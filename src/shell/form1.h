#pragma once
// The start window: launcher (open, new, open a backup, screen calibration,
// close the program), language pictures, version label and the hidden
// technician-mode code box.
//
// It takes no screen calibration: the calibration gives the work windows,
// laid out at 22752 x 11600 twips, the size chosen and scales their controls
// by its ratio to that size. The start window is laid out at a size of its
// own; scaled by that ratio and given the work windows' size, its launcher
// would shrink into the top left corner of a window too large for it. It
// keeps its own layout.

#include <QTime>
#include <functional>

#include "kit/controls.h"
#include "kit/form.h"

class Form1 : public Form {
  Q_OBJECT
 public:
  Form1();
  // Where the window opens first (twips).
  static constexpr double kDesignLeft = 2400, kDesignTop = 1500;

  // ---- background: a press on it arms the technician-mode code box ----
  Frame* Frame21 = nullptr;
  Shape* Shape_sinistra = nullptr;           // left strip
  // ---- launcher ----
  ControlArray<Image> Image1{"Image1"};      // 0 open, 1 new, 2 open a backup
  Image* Image2 = nullptr;                   // screen calibration
  Image* Image7 = nullptr;                   // close the program
  ControlArray<ClickLabel> Label1{"Label1"};  // 0..4, captions under the pictures
  // ---- language pictures and version ----
  ControlArray<Image> Image3{"Image3"};      // 0 Italian, 4 French
  ClickLabel* Label12 = nullptr;             // version, yellow in technician mode
  // ---- Frame4: new-project panel ----
  Frame* Frame4 = nullptr;
  ClickLabel* Label4 = nullptr;              // "Nome nuovo progetto"
  QLineEdit* Text2 = nullptr;                // the new project's name
  QPushButton* Command9 = nullptr;           // "O K"
  QPushButton* Command8 = nullptr;           // "Esci"
  // ---- technician mode ----
  QLineEdit* Text5 = nullptr;                // the code, typed unseen (outside the client area)
  Timer* Timer2 = nullptr;                   // keeps the window position

  // Sets the captions from the text table.
  void IMPOSTA_TESTI();

  // ---- event handlers ----
  void Image1_Click(int index);
  // Whether an opening of a project is under way: it serves events between
  // its pieces, and the start window's other entries wait for its end.
  static bool inApertura();
  void Image2_Click();
  void Image3_Click(int index);
  void Image7_Click();
  void Label1_Click(int index);
  void Frame21_MouseDown();
  void Text5_Change();
  void Timer2_Timer();

  // ---- project files (src/shell/project_files.cpp) ----
  // Name box of the new-project panel: the name filter, and Enter acts as
  // the "O K" button.
  void Text2_KeyPress(int& KeyAscii);
  // "O K": creates the project named in Text2 and opens it.
  void Command9_Click();
  // "Esci": hides the new-project panel.
  void Command8_Click();
  // Chooses a project file and opens it as a new version.
  void APRI_PROGETTO();
  // Chooses a backup file and opens it directly, without a copy.
  void APRI_BACKUP();
  // Opens NOME_PROGETTO in CARTELLA_PROGETTO as a new versioned copy, keeps
  // the previous file as a backup in "OLD", prepares the project and hands
  // over to the main page. On a failure the start window stays.
  void APRI_CON_VERSIONE();

  // The name a project file gets at its next versioned opening: the part
  // before the last "(" with blanks trimmed, then "(Ver " and the next number
  // (empty for a name without a pair of parentheses) and ")".
  static QString nomeNuovaVersione(const QString& nomeProgetto);

  // The eight-digit technician code valid at a time of day.
  static QString technicianCode(const QTime& time);
  // Clock the code is checked against (tests set a fixed time).
  static std::function<QTime()> clock;

 protected:
  void Form_Load() override;
  void Form_Activate() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

 private:
  // Hands the opened project over to the main page and unloads this window.
  // When the page cannot be filled the project is released, the start window
  // stays and the reason is left in `errore`.
  bool mostraPaginaPrincipale(QString* errore);
};
