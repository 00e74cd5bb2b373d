#pragma once
// The output diagram: a read-only ladder view of everything that drives one
// user point. One row per link into the point (command contact, reading,
// edges, thresholds, mode, condition, timers) and, for a relay, every
// hardware logic group of its module that forces it on or off, with the
// outputs that take part and the links that drive them. On the right the
// output column and the force lines of the groups.
//
// The link editor shows it when a user point is chosen with "ANALISI
// CONNESSIONI" ticked; the diagram is built once, at load, from what the
// editor left in the shared variables, and it reads the project only.
//
// Files: plcscenari_layout.cpp (the templates and the scroll bar),
// plcscenari.cpp (the opening, the logic-group sections, the force lines,
// the row loop and the scroll), plcscenari_rows.cpp (the controls of a row
// and what each element shows), plcscenari_pictures.cpp (the symbols).

#include <QPixmap>
#include <array>
#include <cstdint>

#include "kit/control_array.h"
#include "kit/controls.h"
#include "kit/form.h"

class PLCSCENARI : public Form {
  Q_OBJECT
 public:
  PLCSCENARI();

  // Height of the canvas and end of the left rail when the diagram fits.
  static constexpr double kAltezzaTela = 266000;
  static constexpr double kFineBinario = 195999;
  // Maximum of the scroll bar when the diagram fits in its range.
  static constexpr int kMassimoScorrimento = 32767;

  // ---- Frame1: the canvas, moved by the scroll bar ----
  Frame* Frame1 = nullptr;
  ControlArray<Line> Line1{"Line1"};  // 0: the left rail
  // The row templates (element 0, hidden) and one element per row.
  ControlArray<Line> Line2{"Line2"}, Line3{"Line3"}, Line4{"Line4"}, Line5{"Line5"}, Line6{"Line6"},
      Line7{"Line7"}, Line8{"Line8"};
  ControlArray<Line> Line9{"Line9"};    // from the last row of an output's block to its group box
  ControlArray<QLabel> QUANDO{"QUANDO"};  // "Quando Acceso" / "Quando Spento" over Line9
  ControlArray<Image> Image1{"Image1"}, Image2{"Image2"}, Image3{"Image3"}, Image4{"Image4"}, Image5{"Image5"},
      Image6{"Image6"}, Image7{"Image7"}, Image8{"Image8"}, Image9{"Image9"}, Image10{"Image10"};
  ControlArray<QLabel> SOPRA1{"SOPRA1"}, SOPRA2{"SOPRA2"}, SOPRA3{"SOPRA3"}, SOPRA5{"SOPRA5"}, SOPRA6{"SOPRA6"},
      SOPRA7{"SOPRA7"}, SOPRA8{"SOPRA8"}, SOPRA9{"SOPRA9"}, SOPRA10{"SOPRA10"};
  ControlArray<QLabel> SOTTO1{"SOTTO1"}, SOTTO2{"SOTTO2"}, SOTTO4{"SOTTO4"}, SOTTO5{"SOTTO5"}, SOTTO6{"SOTTO6"},
      SOTTO7{"SOTTO7"}, SOTTO8{"SOTTO8"}, SOTTO9{"SOTTO9"}, SOTTO10{"SOTTO10"};
  ControlArray<QLabel> LabelA1{"LabelA1"}, LabelA2{"LabelA2"}, LabelA3{"LabelA3"}, LabelA4{"LabelA4"},
      LabelA5{"LabelA5"}, LabelA6{"LabelA6"}, LabelA7{"LabelA7"}, LabelA8{"LabelA8"}, LabelA9{"LabelA9"},
      LabelA10{"LabelA10"};
  ControlArray<QLabel> LabelB1{"LabelB1"}, LabelB2{"LabelB2"}, LabelB3{"LabelB3"}, LabelB4{"LabelB4"},
      LabelB5{"LabelB5"}, LabelB6{"LabelB6"}, LabelB7{"LabelB7"}, LabelB8{"LabelB8"}, LabelB9{"LabelB9"},
      LabelB10{"LabelB10"};
  // ---- the logic-group sections: element o encloses output o's rows ----
  ControlArray<Frame> FrameLOGIC1{"FrameLOGIC1"}, FrameLOGIC2{"FrameLOGIC2"}, FrameLOGIC3{"FrameLOGIC3"},
      FrameLOGIC4{"FrameLOGIC4"};
  ControlArray<QLabel> LabelLOGIC1{"LabelLOGIC1"}, LabelLOGIC2{"LabelLOGIC2"}, LabelLOGIC3{"LabelLOGIC3"},
      LabelLOGIC4{"LabelLOGIC4"};
  Frame* LOGICA1 = nullptr;  // the group boxes
  Frame* LOGICA2 = nullptr;
  Frame* LOGICA3 = nullptr;
  Frame* LOGICA4 = nullptr;
  ControlArray<QLabel> Label2{"Label2"};  // 1 to 4: "OR" / "AND" in the group box
  Line* LineSET1 = nullptr;  // force on, to the output column
  Line* LineSET2 = nullptr;
  Line* LineSET3 = nullptr;
  Line* LineSET4 = nullptr;
  Line* LineRESET1 = nullptr;  // force off
  Line* LineRESET2 = nullptr;
  Line* LineRESET3 = nullptr;
  Line* LineRESET4 = nullptr;
  QLabel* LABEL_SET1 = nullptr;  // "FORZA ON"
  QLabel* LABEL_SET2 = nullptr;
  QLabel* LABEL_SET3 = nullptr;
  QLabel* LABEL_SET4 = nullptr;
  QLabel* LABEL_RESET1 = nullptr;  // "FORZA OFF"
  QLabel* LABEL_RESET2 = nullptr;
  QLabel* LABEL_RESET3 = nullptr;
  QLabel* LABEL_RESET4 = nullptr;
  // ---- the output column ----
  Frame* Frame2 = nullptr;
  QLabel* Label111 = nullptr;  // the user point's name, module code and output
  // ---- the symbols, never shown ----
  ControlArray<Image> CONTATTO{"CONTATTO"};
  Image* VALORI = nullptr;
  Image* MODO = nullptr;
  Image* CONDIZIONI = nullptr;
  Image* TIMER_1 = nullptr;
  Image* TIMER_3 = nullptr;
  Image* TIMER_4 = nullptr;
  QScrollBar* VScroll1 = nullptr;

  // ---- window variables ----
  int32_t Y_RIGA = 0;   // main line of the current row, twips from the canvas top
  int32_t Y_SOPRA = 0;  // its upper branch, Y_RIGA - 400
  int32_t Y_SOTTO = 0;  // its lower branch, Y_RIGA + 400
  int NUMERO_RIGA = 0;  // index of the current row's elements
  int32_t PASSO_RIGA = 0;

  // Which symbol an image shows ("CONTATTO", "TIMER_4" ...), "" for none.
  static QString figura(const QLabel* image);

  // The text of an encoded link time in the base BASE_TEMPI.
  QString TESTO_TEMPO(double tempo);

  // ---- event handlers ----
  void VScroll1_Scroll();

 protected:
  void Form_Load() override;

 private:
  // ---- the diagram ----
  void DISEGNA_RIGHE(const QString& tipo);
  void DISEGNA_RAMO_LOGICA1(int uscita) { disegnaRamoLogica(1, uscita); }
  void DISEGNA_RAMO_LOGICA2(int uscita) { disegnaRamoLogica(2, uscita); }
  void DISEGNA_RAMO_LOGICA3(int uscita) { disegnaRamoLogica(3, uscita); }
  void DISEGNA_RAMO_LOGICA4(int uscita) { disegnaRamoLogica(4, uscita); }
  void disegnaRamoLogica(int gruppo, int uscita);
  void disegnaSezioni(int64_t uscita);
  void DISEGNA_SET_RESET();
  void adattaAllaFine();

  // ---- one row ----
  void PREPARA_RIGA(int p, const QString& tipo);
  void DISEGNA_COMANDO(int p, int r);
  void DISEGNA_LETTURA(int p, int r);
  void DISEGNA_TRANSIZIONE(int p, int r);
  void DISEGNA_SOGLIE(int p, int r);
  void DISEGNA_CONDIZIONI(int p, int r);
  void DISEGNA_MODO(int p, int r);
  void DISEGNA_TEMPI(int p, int r);
  void DISEGNA_SPEGNIMENTO(int p, int r);

  // The controls of one group's section.
  struct Gruppo {
    ControlArray<Frame>* cornice;
    ControlArray<QLabel>* titolo;
    Frame* scatola;
    Line* set;
    Line* reset;
    QLabel* etichettaSet;
    QLabel* etichettaReset;
  };
  Gruppo gruppo(int n);
  // The arrays of row element n (1 to 10); nullptr where a row has none.
  ControlArray<Image>* immagine(int n);
  ControlArray<QLabel>* sopra(int n);
  ControlArray<QLabel>* sotto(int n);
  ControlArray<QLabel>* etichettaA(int n);
  ControlArray<QLabel>* etichettaB(int n);

  void buildCanvas();
  void buildRowTemplates();
  void buildGroups();
  void buildPictures();

  // The module's mark ("N": new generation), read once at load; it decides
  // the time base of every block of rows.
  QString marcaModulo_;
  int32_t ultimaRiga_ = 0;  // main line of the last row drawn
};

// The symbols of the diagram, drawn at `w` x `h` pixels.
namespace plcscenari_art {
QPixmap contatto(int w, int h);
QPixmap valori(int w, int h);
QPixmap modo(int w, int h);
QPixmap condizioni(int w, int h);
QPixmap timer1(int w, int h);
QPixmap timer3(int w, int h);
QPixmap timer4(int w, int h);
}  // namespace plcscenari_art
