#pragma once
// The message-module editor: one module whose points are stored items
// rather than wired inputs and outputs: panel messages (types 1E, 2E), SMS
// messages (3E), DMX channel names (04) and Modbus register strings (7C). It
// edits the module in CODICE_MODULO through the current module record and
// stores it with the page bar's save; a side frame replaces the module by
// another code.
//
// Files: form11_layout.cpp (controls and events), form11_window.cpp
// (opening, message list, names, save, deletion, replacement, DMX names),
// form11_messages.cpp (panel and SMS texts, display escapes and colours)
// and form11_modbus.cpp (Modbus fields, presets and CRC).

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <cstdint>

#include "kit/control_array.h"
#include "kit/controls.h"
#include "kit/form.h"

class Form11 : public Form {
  Q_OBJECT
 public:
  Form11();

  // ---- background and heading ----
  Frame* Frame21 = nullptr;
  Shape* Shape_sinistra = nullptr;
  QLabel* Label8 = nullptr;     // model caption
  QLabel* Label16 = nullptr;    // module code and its check characters
  QLabel* Label9 = nullptr;     // "NOME DEL MODULO"
  QLineEdit* Text4 = nullptr;   // module name
  QCheckBox* Check1 = nullptr;  // show the message numbers on the panel
  QPushButton* Command2 = nullptr;  // opens the replacement frame

  // ---- page bar: 0 save, 1 delete, 2 leave ----
  ControlArray<Image> BOTTONE{"BOTTONE"};  // the button faces
  ControlArray<Image> Image1{"Image1"};    // the buttons (click)
  QLabel* Label2 = nullptr;   // "SALVA"
  QLabel* Label11 = nullptr;  // "ELIMINA MODULO"
  QLabel* Label12 = nullptr;  // "ESCI"

  // ---- Frame1: the message on screen ----
  Frame* Frame1 = nullptr;
  QComboBox* Combo1 = nullptr;  // message list: row r is message r + 1
  QCheckBox* Check2 = nullptr;  // advertising text
  QCheckBox* Check3 = nullptr;  // repeat the previous text
  QCheckBox* Check4 = nullptr;  // number the previous name
  QLabel* Label6 = nullptr;     // "NOME DEL MESSAGGIO"
  QLineEdit* Text1 = nullptr;   // message name
  QLabel* Label1 = nullptr;     // phone number caption
  QLineEdit* Text7 = nullptr;   // SMS phone number
  QLabel* Label3 = nullptr;     // "TESTO DEL MESSAGGIO"
  QTextEdit* RichTextBox1 = nullptr;  // the message text, coloured
  QComboBox* Combo3 = nullptr;  // colours and sound
  QComboBox* Combo4 = nullptr;  // display modes
  QLineEdit* Text6 = nullptr;   // "TEMPO DI PERSISTENZA"
  QLineEdit* Text5 = nullptr;   // persistence time

  // ---- Frame2: Modbus utility ----
  Frame* Frame2 = nullptr;
  ControlArray<QLabel> Label4{"Label4"};     // field captions 0-3, CRC 6
  ControlArray<QLabel> Label5{"Label5"};     // "DEC", "EXE"
  ControlArray<QLineEdit> Text9{"Text9"};    // decimal fields 0-3
  ControlArray<QLineEdit> Text10{"Text10"};  // their hex mirrors 0-3
  ControlArray<QLabel> Label7{"Label7"};     // function marks 0-3
  ControlArray<QRadioButton> Option1{"Option1"};  // zones 0-7
  ControlArray<QPushButton> Command4{"Command4"};  // presets 0-3
  QPushButton* Command3 = nullptr;           // "CREA STRINGA"

  // ---- Frame3: DMX channel names ----
  Frame* Frame3 = nullptr;
  QComboBox* Combo2 = nullptr;
  QLineEdit* Text8 = nullptr;  // channel number
  QLineEdit* Text2 = nullptr;  // channel name
  QPushButton* Command1 = nullptr;  // "SALVA"

  // ---- Frame5: module replacement ----
  Frame* Frame5 = nullptr;
  QLabel* Label18 = nullptr;
  QLineEdit* Text3 = nullptr;       // the new code and its check characters
  QPushButton* Command5 = nullptr;  // "CHIUDI": closes the frame

  Timer* Timer1 = nullptr;  // watches the message list closing

  // ---- window variables ----
  int MESSAGGIO_CORRENTE = 0;
  int RIGA_CORRENTE = 0;
  int ULTIMO_MESSAGGIO = 0;
  QString PREFISSO_NOME;
  QString STRINGA_MODBUS;
  QString ZONA_SELEZIONATA;
  int OFFSET_REGISTRO = 0;
  QString PRESET_MODBUS;
  QString TAG_VALORE;  // the tag of Text9(3): the preset value shown

  // ---- public procedures ----
  void AGGIORNA_COMBO();
  void PREPARA_OUT_232();

  // ---- event handlers: window (form11_window.cpp) ----
  void Combo1_Click();
  void Combo1_DropDown();
  void Timer1_Timer();
  void Image1_Click(int Index);
  void Command2_Click();
  void Command5_Click();
  void Text3_Change();
  void Text3_KeyPress(int& keyAscii);
  void Text4_KeyPress(int& keyAscii);
  void Text1_Change();
  void Text1_KeyPress(int& keyAscii);
  void Combo2_Click();
  void Command1_Click();
  void Text2_KeyPress(int& keyAscii);
  // ---- messages (form11_messages.cpp) ----
  void Combo3_Click();
  void RichTextBox1_Change();
  void Text5_Change();
  void Text5_KeyPress(int& keyAscii);
  void Check2_Click();
  void Text7_Change();
  // ---- Modbus (form11_modbus.cpp) ----
  void Command3_Click();
  void Command4_Click(int Index);
  void Option1_Click(int Index);
  void Text9_Click(int Index);
  void Text9_Change(int Index);
  void Text9_KeyPress(int Index, int& keyAscii);

 protected:
  void Form_Load() override;
  void Form_Activate() override;
  void Form_Unload(int& cancel) override;

 private:
  // form11_window.cpp
  void IMPOSTA_FINESTRA();
  void IMPOSTA_TIPO();
  void MEMORIZZA_MESSAGGIO();
  void AGGIORNA_VOCE_ELENCO();
  void SALVA_NOME_MESSAGGIO(int n);
  void SALVA_MODULO_MESSAGGI();
  void ELIMINA_MODULO_MESSAGGI();
  void CARICA_CANALI_DMX();
  void chiudi();
  int ultimoNumeroOfferto() const;
  void guardaModifiche();
  void notaModifiche();
  void confrontaDaQui();
  // form11_messages.cpp
  void RIEMPI_TABELLE();
  void MOSTRA_MESSAGGIO(int n);
  void MOSTRA_MESSAGGIO_PANNELLO(int n);
  void MOSTRA_SMS(int n);
  void SALVA_TESTO_MESSAGGIO(int n);
  void AGGIUNGI_TESTO_COLORATO(const QString& p, uint32_t colour);
  int puntoPubblicita() const;
  void limitaTesto();
  // form11_modbus.cpp
  void CALCOLA_REGISTRO_ZONA();
  void CRC_MODBUS(int pezzi);
  void MOSTRA_STRINGA_MODBUS(int n);
  void SALVA_STRINGA_MODBUS(int n);
  void NOME_FUNZIONE_MODBUS();

  bool chiusa_ = false;       // closed through the page bar or a replacement
  bool riempimento_ = false;  // the window fills its own lists
  // An edit went into the module record (a message committed when another
  // was shown, a DMX name) and no save has stored it yet.
  bool modificato_ = false;
};
