#pragma once
// The logic-group editor: the four hardware logic groups (tabs A to D) that
// a relay, indicator or room-controller module evaluates by itself. For the
// group on show: which outputs take part when on or when off, OR or AND,
// which of outputs 1 to 8 react by switching on or off, and the name of the
// group's event. It edits only the logic-group part of the current module
// record (LOGICA_GRUPPI, LOGICA_AZIONE, LOGICA_NOME, LOGICA_PRESENTE); the
// module editor, which opens it modally, stores them with the module.
//
// Group strings: LOGICA_GRUPPI(n) is empty or 48 characters "0"/"1"
// (1 to 24: output i takes part when on; 25 to 48: output i - 24 takes part
// when off); LOGICA_AZIONE(n) is empty or 17 characters (1 to 8: output k
// switches on; 9 to 16: output k - 8 switches off; 17: "1" OR, "0" AND).

#include <QCheckBox>
#include <array>
#include <QLineEdit>
#include <QRadioButton>

#include "kit/controls.h"
#include "kit/form.h"

class ASSOCIA : public Form {
  Q_OBJECT
 public:
  ASSOCIA();

  // ---- the group tabs, above the editing frame ----
  ControlArray<QRadioButton> Option5{"Option5"};  // 1 to 4: groups A to D
  // ---- Frame6: the editing frame ----
  Frame* Frame6 = nullptr;
  Shape* Shape1 = nullptr;  // outline of the editing area, in the tab's colour
  Shape* Shape3 = nullptr;  // band under the tabs, in the tab's colour
  Line* Line1 = nullptr;
  Line* Line2 = nullptr;
  Line* Line3 = nullptr;
  QLabel* Label20 = nullptr;  // "Partecipano quando  spenti"
  QLabel* Label21 = nullptr;  // "Partecipano quando  accesi"
  // 0 the hidden template; 1 to 24 take part when on, 25 to 48 when off.
  ControlArray<QCheckBox> Check2{"Check2"};
  QLabel* Label1 = nullptr;   // "Relè che reagiscono direttamente"
  QLabel* Label2 = nullptr;   // "Reagiscono attivandosi"
  QLabel* Label17 = nullptr;  // "Reagiscono disattivandosi"
  // 1 to 8: output k switches on; 9 to 16: output k - 8 switches off.
  ControlArray<QCheckBox> Check3{"Check3"};
  QLabel* Label18 = nullptr;  // "Regiscono se"
  ControlArray<QRadioButton> Option3{"Option3"};  // 0 OR, 1 AND
  Line* Line4 = nullptr;  // the OR symbol
  Line* Line5 = nullptr;  // the AND symbol
  Frame* Frame8 = nullptr;  // the event name's frame
  QLineEdit* Text5 = nullptr;
  ClickLabel* Label35 = nullptr;  // "O .K ."

  // ---- window variables ----
  bool SCALATO = false;  // the controls were scaled during this load

  // Labels the outputs and disables those without a name, then shows
  // group 1.
  void ETICHETTE_USCITE();

  // ---- event handlers ----
  void Option5_Click(int Index);
  void Check2_Click(int Index);
  void Check3_Click(int Index);
  void Option3_Click(int Index);
  void Label35_Click();

 protected:
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

 private:
  // A group's three texts (LOGICA_GRUPPI, LOGICA_AZIONE, LOGICA_NOME).
  struct Group {
    QString members, action, name;
    bool operator==(const Group&) const = default;
  };
  Group shownGroup() const;  // the group on show, as O.K. would store it
  bool groupsEdited() const;
  // The groups as this opening found them (what the close box leaves), and
  // each group as it looked when first shown (what an edit is told from).
  std::array<Group, 5> atOpening;
  std::array<Group, 5> firstShown;
  std::array<bool, 5> shownOnce{};

  void loadOutputBoxes();
  void colourTabs(int group);
  void storeGroup(int group);
  void showGroup(int group);
  bool anyParticipant() const;
};
