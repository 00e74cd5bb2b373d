#pragma once
// The notice and question dialog: a short notice that may close by itself, a
// question with up to three answers, or a line of text. Callers talk to it
// through the HELP_ variables and its controls. The same window is the
// preferences editor and the vocabulary editor in their modes.

#include <cstdint>
#include <functional>

#include "kit/controls.h"
#include "kit/form.h"
#include "shared/variabili_voce.h"

class HELP : public Form {
  Q_OBJECT
 public:
  HELP();

  // ---- the plain dialog (5880 x 3272 twips) ----
  Image* Image1 = nullptr;          // background; dragging it moves the dialog
  ClickLabel* Label1 = nullptr;     // the message
  ClickLabel* Label2 = nullptr;     // title line, yellow
  QPushButton* Command1 = nullptr;  // "no"
  QPushButton* Command2 = nullptr;  // "si" (takes the text)
  QPushButton* Command3 = nullptr;  // "3"
  QLineEdit* Text1 = nullptr;       // input, below the visible area until a caller moves it
  Image* Image_CHIUDI = nullptr;    // close, at the right edge
  Image* Image5 = nullptr;          // illustrations callers may show
  Image* Image6 = nullptr;
  Timer* Timer1 = nullptr;          // the notice's own time, then the delayed close

  // ---- Frame4: preferences editor (src/shell/help_preferences.cpp) ----
  // HELP_MODALITA "MODALITA_PREFERENZE": four preference rows, each with a
  // text and a yes/no switch, edited in ELENCO_PREFERENZE and written to the
  // project by the save picture. Rows 4 to 14 exist but are not offered.
  static constexpr int kRighePreferenze = 15;
  // The rows of the LAN programmer's address and port.
  static constexpr int kRigaNomeClonati = 0, kRigaIndirizzo = 2, kRigaPorta = 3;
  Frame* Frame4 = nullptr;                      // the editor, 7284 x 6588 twips
  Image* Image3 = nullptr;                      // title band
  ClickLabel* Label11 = nullptr;                // "PREFERENZE"
  ClickLabel* Label12 = nullptr;                // "Utilizza", above the switches
  Image* Image2 = nullptr;                      // save and close
  ControlArray<ClickLabel> Label10{"Label10"};  // row labels
  ControlArray<QLineEdit> Text3{"Text3"};       // text value of each row
  ControlArray<Shape> Shape2{"Shape2"};         // switch area; visible marks a row in use
  ControlArray<Image> Image7{"Image7"};         // "yes" picture of each row
  ControlArray<Image> Image8{"Image8"};         // "no" picture of each row
  ControlArray<QLineEdit> Text4{"Text4"};       // hidden copy of each row's yes/no value (on the window)

  // ---- vocabulary editor (src/voice/help_vocabolario.cpp) ----
  // HELP_MODALITA "EditaVOCABOLI": the word list of TABELLA_VOCABOLI, the
  // classification of the chosen word, saving it, deleting a project's
  // customisation and adding a word. "ADD_VOCABOLI": the classification of
  // the one word HELP_PAROLA, stored by the second answer button.
  static constexpr uint32_t kSfondoVocabolario = 0x00B06F2D;  // background of the editor
  // Frame2: the word list
  Frame* Frame2 = nullptr;
  ClickLabel* Label8 = nullptr;   // "Nomi   presenti"
  ClickLabel* Label9 = nullptr;   // "Aggiungi nuovo vocabolo"
  QListWidget* List3 = nullptr;   // the words; item data = row
  // Frame1: the chosen word
  Frame* Frame1 = nullptr;
  ClickLabel* Label6 = nullptr;   // "Nel progetto corrente rappresenta un"
  ClickLabel* Label3 = nullptr;   // the word
  ClickLabel* Label4 = nullptr;   // what kind of word it is
  ClickLabel* Label5 = nullptr;   // what the user may do with it
  QLineEdit* Text2 = nullptr;     // a new word
  QPushButton* Command5 = nullptr;  // "SALVA"
  QPushButton* Command6 = nullptr;  // "SALVA NUOVO"
  QPushButton* Command4 = nullptr;  // "ELIMINA PERSONALIZZAZIONE"
  // Frame3: the classification; Frame5 in it: the quantities
  Frame* Frame3 = nullptr;
  QCheckBox* LUOGO_CBOX = nullptr;
  QCheckBox* OGGETTO_CBOX = nullptr;
  QCheckBox* VARIANTE_CBOX = nullptr;
  QCheckBox* IGNORA_CBOX = nullptr;
  ControlArray<QCheckBox> COMANDO_CBOX{"COMANDO_CBOX"};  // 0 on ... 6 diminuisci, 7 setta
  ClickLabel* Label7 = nullptr;   // "- AGISCE SU -", beside the quantity command
  Frame* Frame5 = nullptr;
  QListWidget* List1 = nullptr;   // the quantities

  // ---- the plain dialog (src/shell/help.cpp) ----
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void Image_CHIUDI_Click();
  void Timer1_Timer();
  void Image1_MouseDown(int button, double x, double y);
  void Image1_MouseMove(double x, double y);
  void Image1_MouseUp();

  // ---- preferences editor ----
  void MODALITA_PREFERENZE();
  void Text3_Change(int index);
  void Image7_Click(int index);
  void Image8_Click(int index);
  // A press on the editor at height y (twips within Frame4) flips the switch
  // of the row whose band holds it.
  void Frame4_MouseDown(double y);
  void Image2_Click();

  // ---- vocabulary editor ----
  void MODALITA_EDITA_VOCABOLI();
  void MODALITA_AGGIUNGI_VOCABOLO();
  void IMPOSTA_CATEGORIE();
  void ELENCO_VOCABOLI();
  void SALVA_VOCABOLO();
  void Label9_Click();
  void List3_MouseDown();
  void List3_MouseUp();
  void Command4_Click();
  void Command5_Click();
  void Command6_Click();
  void LUOGO_CBOX_Click();
  void OGGETTO_CBOX_Click();
  void VARIANTE_CBOX_Click();
  void IGNORA_CBOX_Click();
  void COMANDO_CBOX_Click(int index);
  // The row of TABELLA_VOCABOLI being edited.
  int64_t rigaVocabolo() const { return rigaVocabolo_; }

 protected:
  void Form_Load() override;
  void Form_Unload(int& cancel) override;

 private:
  void CHIUDI_RITARDATO();
  // Sets row i's switch pictures and its value in ELENCO_PREFERENZE.
  void impostaInterruttore(int i, bool si);
  void classificazioneDaRiga(const VARIABILI::RigaVocabolo& v);
  void azzeraComandi();
  // Runs a save or delete on the project; a failure is shown, not thrown.
  bool suProgetto(const std::function<void()>& operazione);

  // ---- window variables ----
  int16_t dragging_ = 0;              // -1 while the background is dragged
  QPointF grab_;                      // where it was grabbed (twips)
  bool preferenzeSalvate_ = false;    // the save picture wrote the preferences
  int64_t rigaVocabolo_ = 0;          // the word being edited
  QString modalita_;                  // the mode this load was made in
};

namespace help {

// The notice window loaded anew: a HELP still loaded (shown, or hidden by a
// close) is unloaded first, so that its load takes the caller's HELP_
// values (message, place, mode, duration) and no notice shows an earlier
// one's text.
HELP& loadAfresh();

// A notice that closes itself after `milliseconds`, at (left, top) in twips
// with its message in `fontSize` points, shown modeless.
void timedNotice(const QString& text, double left, double top, int fontSize, int milliseconds);

}  // namespace help
