#pragma once
// The report window: one of three reports (links by command point, links by
// user point, modules with their named points) laid out page by page from
// the report lists of the main window, each run of rows that shares a key
// under a captioned frame, paged through and printed on the default
// printer, every page of the report in one print job. It is the main
// window's only child window: showing it shows the main window around it,
// and unloading it hides the main window.
//
// A report is made a step at a time from the event loop (its list, the
// width of its rows, its first page): the window is up at once with the
// report's title and a progress sign, answers meanwhile, and its close box
// ends the work whenever it is pressed.
//
// Files: form18_layout.cpp (controls, fonts), form18_pages.cpp (opening a
// report, laying out and paging), form18_print.cpp (printing, closing).

#include <QLineEdit>
#include <QTextEdit>

#include "platform/controls.h"
#include "platform/form.h"

class Form18 : public Form {
  Q_OBJECT
 public:
  Form18();

  // ---- Frame3: the header block at the top of every page ----
  Frame* Frame3 = nullptr;
  QLabel* Label1 = nullptr;         // report title
  QLabel* Label6 = nullptr;         // "Project   =  " and the project's name
  QLabel* Label2 = nullptr;         // number of the first list row on the page
  QLabel* Label3 = nullptr;         // number of the last list row on the page
  QPushButton* Command1 = nullptr;  // "<< " previous page
  QLabel* Label4 = nullptr;         // page label
  QPushButton* Command2 = nullptr;  // "  >>" next page
  QPushButton* Command4 = nullptr;  // "EXIT"
  QPushButton* Command3 = nullptr;  // "STAMPA"
  QLineEdit* Text2 = nullptr;       // column headings, line 1
  QLineEdit* Text3 = nullptr;       // column headings, line 2

  // ---- row templates: element 0 hidden, elements 1.. loaded per page ----
  ControlArray<Frame> Frame1{"Frame1"};     // one group of rows, captioned
  ControlArray<QTextEdit> Text1{"Text1"};   // the group's rows, inside Frame1 of its index

  // ---- while a report is made ----
  QProgressBar* ProgressBar1 = nullptr;  // how far it has come
  Timer* Timer1 = nullptr;               // takes the next step

  // ---- window variables ----
  QString TIPO_STAMPA;  // "1" links by command, "2" links by user, "5" modules

  // The page's width at load, in twips; a list with rows longer than the
  // rows boxes widens it as much as the boxes.
  static constexpr double kLarghezzaPagina = 11600;

  // The reports: build the list and show its page 1.
  void STAMPA_1();
  void STAMPA_2();
  void STAMPA_5();

  // ---- event handlers ----
  void Command1_Click();  // previous page
  void Command2_Click();  // next page (also the page step of printing)
  void Command3_Click();  // print every page
  void Command4_Click();  // "EXIT"
  void Timer1_Timer();    // the next step of the report being made

  // Whether the report is still being made (its list built, its rows
  // measured, its first page laid out).
  bool inPreparazione() const { return passo_ != Passo::Fermo; }

  void setVisible(bool visible) override;

 protected:
  void Form_Load() override;
  void Form_Unload(int& cancel) override;

 private:
  // Pages (form18_pages.cpp).
  void PULISCI_PAGINA();
  void apriReport(const QString& tipo);
  // The steps of making a report, each short enough to leave the window
  // answering: the list, the width of its rows (as many as a step has time
  // for), its first page.
  enum class Passo { Fermo, Lista, Larghezze, Pagina };
  void costruisciLista();
  void misuraRighe();
  void primaPagina();
  void avanza(Passo passo, int percento);
  void PAGINA_PER_COMANDO();
  void PAGINA_PER_UTILIZZATORE();
  void paginaCollegamenti(bool perComando);
  void PAGINA_MODULI();
  void BLOCCA_RIGHE();
  void impagina();
  void scaricaRighe();
  void tagliaPagina(int64_t k);
  // Loads group g (its frame at Left 96, Top `top`, its rows box inside it),
  // captioned.
  void apriGruppo(int g, double top, const QString& caption);
  // The text of group g's box, its rows `pitch` twips apart.
  void scriviRighe(int g, const QString& text, double pitch);
  // Title of the report (Label1), also the window's title.
  void titolo(const QString& text);

  // Layout (form18_layout.cpp): the fixed-pitch fonts of the report, and
  // what a rows box is beside its template's font and colours (no frame,
  // no wrapping, no scroll bars, no margin).
  void fontReport();
  static void preparaRighe(QTextEdit* box);

  // The rows boxes, their frames and the page as wide as the longest row of
  // the list needs (`px`, its width), never narrower than the layout's.
  void allargaRighe(double px);

  // Printing (form18_print.cpp): the controls hidden while pages print.
  void mostraComandi(bool visible);

  bool adopting_ = false;  // the main window is taking the window in
  Passo passo_ = Passo::Fermo;
  // The rows of the list this window shows, as its builder counted them
  // (the shared count is rewritten by other lists of the main window).
  int64_t righe_ = 0;
  int64_t misurate_ = 0;       // rows measured so far
  double rigaPiuLunga_ = 0;    // the width of the longest of them, in pixels
  double righeModello_ = 0;  // the layout's width of a rows box, in twips
};
