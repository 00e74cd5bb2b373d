#pragma once
// The infrared code learner window: the installer chooses a brand, a model,
// a command type and a value, names the command, presses START and the key
// of the remote control in front of the infrared learner. The main window's
// learner port fills the capture list; 600 ms after the last byte the
// capture ends and is listed, drawn, analysed into classes and encoded as
// an infrared code record, ready to be saved in the code library. A test
// mode draws what a read-back receiver on port 8 sees beside the codes
// stored for the model.
//
// Files: form_sniffa_layout.cpp (the controls and their events),
// form_sniffa_setup.cpp (window layout, initial state, the naming prompts),
// form_sniffa_window.cpp (load, unload, the choices and the buttons, the
// reset, the read-back display, the learner port, the end of capture),
// form_sniffa_analysis.cpp (timing analysis and class averaging),
// form_sniffa_record.cpp (the code record), form_sniffa_graphs.cpp (the
// pulse graphs and their scroll bars), form_sniffa_library.cpp (the code
// library's operations), form_sniffa_readback.cpp (the stored codes of the
// test mode).

#include <QString>
#include <vector>

#include "infrared/ir_graphs.h"
#include "infrared/ir_library.h"
#include "kit/controls.h"
#include "kit/flex_grid.h"
#include "kit/form.h"
#include "projectdb/database.h"

class QPlainTextEdit;

class Form_sniffa : public Form {
  Q_OBJECT
 public:
  Form_sniffa();

  // The code library, shared by all projects.
  static inline const QString kLibreria = ir_library::kFile;
  // Background of the analysis panel and of the command bar.
  static constexpr uint32_t kSfondoPannelli = 0x00B06F2D;
  // The button face of the port choice and of "MOSTRA TUTTI"; red marks
  // the show-all mode, green the open learner port.
  static constexpr uint32_t kFacciaPulsante = 0x00F0F0F0;
  static constexpr uint32_t kRosso = 0x000000FF;
  static constexpr uint32_t kVerde = 0x0000FF00;

  // ---- background and the left strip: choices ----
  Frame* Frame21 = nullptr;
  Shape* Shape_sinistra = nullptr;
  QLabel* Label1 = nullptr;            // "Marca"
  QComboBox* Combo_MARCA = nullptr;    // row 0 "Aggiungi marca"
  QLabel* Label2 = nullptr;            // "Modello"
  QComboBox* Combo_MODELLO = nullptr;  // row 0 "Aggiungi modello"
  QLabel* Label10 = nullptr;           // "Tipo di comando"
  QComboBox* Combo_TIPO = nullptr;     // item data = type code
  QLabel* Label3 = nullptr;            // "Porta del learner"
  ControlArray<QRadioButton> Option1{"Option1"};  // "Com 1" .. "Com 10"
  QLabel* Label28 = nullptr;           // "Record IR"
  QLabel* Label12 = nullptr;           // NUMERO_RECORD_IR
  QPushButton* Command4 = nullptr;     // "TEST"
  QPushButton* Command5 = nullptr;     // "MOSTRA TUTTI"
  Image* Image7 = nullptr;             // back
  ClickLabel* Label_ESCI = nullptr;    // "Menu'       precedente"

  // ---- selection: prompt line, grid ----
  QLabel* Label15 = nullptr;           // prompt line
  QLabel* Label23 = nullptr;           // title of the grid
  MSFlexGrid* MSFlexGrid1 = nullptr;   // stored brands, models or commands
  QLabel* Label5 = nullptr;            // "Modello della riga scelta:"
  QLabel* Label11 = nullptr;           // model of the grid row clicked last

  // ---- Frame1: command bar ----
  Frame* Frame1 = nullptr;
  QLabel* Label22 = nullptr;           // "Valore"
  QComboBox* Combo_VALORE = nullptr;
  QLabel* Label21 = nullptr;           // "NOME DELLA FUNZIONE"
  QLineEdit* Text1_NOME_FUNZIONE = nullptr;
  QPushButton* Command1 = nullptr;     // "START"
  QPushButton* Command3 = nullptr;     // "R I PROVA"
  QPushButton* Command2 = nullptr;     // "SALVA"
  QPushButton* Command6 = nullptr;     // "ANNULLA"

  // ---- test mode: Frame4 with Frame3 ----
  QScrollBar* HScroll3 = nullptr;      // read-back correction, -40 to 40
  QLabel* Label32 = nullptr;           // "Correzione lettura"
  QScrollBar* HScroll2 = nullptr;      // scrolls Frame3
  Frame* Frame4 = nullptr;
  Frame* Frame3 = nullptr;
  ControlArray<Shape> Shape11{"Shape11"};  // read-back row
  ControlArray<Shape> Shape12{"Shape12"};  // stored-code row
  QLabel* Label29 = nullptr;           // "RICEVUTO"
  QPlainTextEdit* Text12 = nullptr;    // bytes of the last read-back
  QLabel* Label30 = nullptr;           // "PRECEDENTE"
  QPlainTextEdit* Text14 = nullptr;    // bytes of the read-back before it
  QLabel* Label31 = nullptr;           // "MEMORIZZATO"
  QPlainTextEdit* Text15 = nullptr;    // bytes of the stored code drawn last
  QLabel* Label27 = nullptr;           // name of the stored code shown

  // ---- Frame5: analysis panel with Frame2 ----
  Frame* Frame5 = nullptr;
  Frame* Frame2 = nullptr;
  ControlArray<Shape> Shape1{"Shape1"};  // the capture as read
  ControlArray<Shape> Shape2{"Shape2"};  // averaged, in class colours
  ControlArray<Shape> Shape3{"Shape3"};  // the capture before
  QLabel* Label24 = nullptr;           // "Grafico OLD"
  QLabel* Label25 = nullptr;           // "Grafico MEDIA"
  QLabel* Label26 = nullptr;           // "Grafico LETTO"
  QScrollBar* HScroll1 = nullptr;      // scrolls Frame2
  QLabel* Label17 = nullptr;           // "REALI"
  QPlainTextEdit* Text1 = nullptr;     // the capture as received
  QLabel* Label18 = nullptr;           // "MEDIATE"
  QPlainTextEdit* Text8 = nullptr;     // the capture after the averaging
  QLabel* Label4 = nullptr;            // "BRUST MINMO"
  QLineEdit* Text4 = nullptr;
  QLabel* Label6 = nullptr;            // "BUCO MINMO"
  QLineEdit* Text5 = nullptr;
  QLabel* Label7 = nullptr;            // "PAKET"
  ControlArray<QLineEdit> Text6{"Text6"};   // 1..5 distinct emission lengths
  QLabel* Label8 = nullptr;            // "PAUSE"
  ControlArray<QLineEdit> Text7{"Text7"};   // 1..7 distinct pause lengths
  QLabel* Label9 = nullptr;            // "Media emissioni"
  ControlArray<QLineEdit> Text9{"Text9"};   // 0..3 emission classes
  QLabel* Label16 = nullptr;           // "Media pause"
  ControlArray<QLineEdit> Text10{"Text10"};  // 0..5 pause classes
  QLabel* Label19 = nullptr;           // "Impulsi"
  QLineEdit* Text13 = nullptr;         // entries captured
  QLabel* Label20 = nullptr;           // "Portante"
  QLineEdit* Text11 = nullptr;         // carrier byte
  QLineEdit* Text2 = nullptr;          // carrier frequency
  QLabel* Label13 = nullptr;           // entry being averaged
  QLabel* Label14 = nullptr;           // averaging progress

  Timer* Timer1 = nullptr;             // end of capture, 600 ms after the last byte

  // ---- window variables ----
  int NUMERO_PEZZI = 0;
  int CORREZIONE_LETTURA = 0;
  // Stored codes of the model in microseconds (element 0: their number),
  // filled by LEGGI_CODICE.
  std::vector<QString> TEMPI_MEMORIZZATI;
  // The code library and the result of its last query.
  db::Connection DB_CODICI;
  db::Recordset TABELLA_CODICI;
  // -1 while the window fills its own boxes: their handlers return at once.
  int CARICAMENTO_IN_CORSO = 0;

  // ---- layout, initial state, prompts (form_sniffa_setup.cpp) ----
  void IMPOSTA_FINESTRA();
  void STATO_INIZIALE();
  void CHIEDI_MARCA();
  void CHIEDI_MODELLO();
  void INVITO_TIPO();
  void INVITO_VALORE();
  // ---- reset and read-back display (form_sniffa_window.cpp) ----
  void AZZERA();
  void PARAGONA();
  // ---- analysis (form_sniffa_analysis.cpp) ----
  void ANALIZZA_TEMPI();
  void MEDIA_CLASSE(const QString& tipo);
  // ---- code record (form_sniffa_record.cpp) ----
  void COSTANTI();
  void NOME_APPARATO();
  void PREPARA2();
  void COMPONI(int numero);
  // ---- graphs (form_sniffa_graphs.cpp) ----
  // Tops and heights of a row's emission and pause bars (twips).
  struct Fasce {
    double emissioneTop, emissioneAltezza, pausaTop, pausaAltezza;
  };
  void GRAFICO();
  void GRAFICO_MEDIA();
  void GRAFICO_OLD();
  void GRAFICO_RICEVUTO();
  void GRAFICO_MEMORIA(int j);
  // ---- code library (form_sniffa_library.cpp) ----
  void APRI_DB_CODICI();
  void CREA_DB_CODICI();
  void CARICA_MARCHE();
  void CARICA_MODELLI();
  void CARICA_COMANDI();
  void SALVA_CODICE();
  // ---- stored-code read-back (form_sniffa_readback.cpp) ----
  void LEGGI_CODICE();

  // The listing a multi-line box shows, exactly as it was written (its
  // lines begin with CR LF).
  static QString elenco(const QPlainTextEdit* box);
  static void scriviElenco(QPlainTextEdit* box, const QString& testo);
  // Whether "MOSTRA TUTTI" is on.
  bool mostraTutti() const;

  // ---- event handlers ----
  void Image7_Click();
  void Label_ESCI_Click();
  void Combo_MARCA_Click();
  void Combo_MODELLO_Click();
  void Combo_TIPO_Click();
  void Combo_VALORE_Click();
  void Text1_NOME_FUNZIONE_Change();
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void Command4_Click();
  void Command5_Click();
  void Command6_Click();
  void MSFlexGrid1_Click();
  void Option1_Click(int Index);
  void HScroll1_Scroll();
  void HScroll2_Change();
  void HScroll3_Change();
  void Timer1_Timer();

 protected:
  void Form_Load() override;
  void Form_Unload(int& cancel) override;

 private:
  // Opens the library at load, offering to make a missing one; false when
  // there is none to use (the window then offers no lists).
  bool libreriaPronta();
  // The button face "MOSTRA TUTTI" had when the window loaded.
  uint32_t faccia_ = kFacciaPulsante;
  void chiediNome(const QString& messaggio, QComboBox* box);
  void mostraRisultato(bool visibile);
  void svuotaGrafici();
  // Loads one shape of `riga` per bar, with the tops and heights of its
  // emission and pause bars.
  static void disegna(ControlArray<Shape>& riga, const std::vector<ir_graphs::Bar>& barre, const Fasce& fasce);
};
