#pragma once
// The report window: one of three reports (links by command point, links by
// user point, modules with their named points) laid out page by page from
// the report lists of the main window, each run of rows that shares a key
// under a captioned frame, paged through and printed on the default
// printer, every page of the report in one print job. It is the main
// window's only child window: showing it shows the main window around it,
// and unloading it hides the main window.
//
// A report is made a step at a time from the event loop (its list in
// slices, the width of its rows and the count of its pages, its first
// page): the window is up at once with the report's title and a progress
// sign, answers meanwhile, and its close box ends the work whenever it is
// pressed. A print goes the same way, a page at a time: the window says
// which page of how many it prints, and its close box ends the print after
// the page being printed (the pages printed so far go out).
//
// Files: form18_layout.cpp (controls, fonts), form18_pages.cpp (opening a
// report, laying out and paging), form18_print.cpp (printing, closing).

#include <QLineEdit>
#include <QTextEdit>
#include <memory>

#include "kit/controls.h"
#include "kit/form.h"

namespace report_lists {
class ListMaker;
}
namespace printing {
class Job;
}

class Form18 : public Form {
  Q_OBJECT
 public:
  Form18();
  ~Form18() override;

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

  // ---- while a report is made, and while it prints ----
  QProgressBar* ProgressBar1 = nullptr;  // how far the making has come
  QProgressBar* ProgressBar2 = nullptr;  // the page printing, of how many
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
  void Command3_Click();  // print every page, from the next step on
  void Command4_Click();  // "EXIT"
  void Timer1_Timer();    // the next step of the report being made

  // Whether the report is still being made (its list built, its rows
  // measured, its first page laid out).
  bool inPreparazione() const { return passo_ != Passo::Fermo && passo_ != Passo::Stampa; }
  // Whether a print is going on, and how many pages the report has (known
  // once it is made).
  bool inStampa() const { return passo_ == Passo::Stampa; }
  int64_t pagine() const { return pagine_; }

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
  enum class Passo { Fermo, Lista, Larghezze, Pagina, Stampa };
  void costruisciLista();
  void misuraRighe();
  void primaPagina();
  void avanza(Passo passo, int percento);
  void prossimoPasso(Passo passo);
  // The group key of row k of the report shown.
  QString chiaveGruppo(int64_t k) const;

  // Where the rows of one page go: a link report stacks its groups from
  // 1650 twips to 15800, a modules report counts 65 lines. Each row either
  // finds the page full, opens a group (the page's first row always does)
  // or joins the group before it. The layout of a page and the count of a
  // report's pages both go by it.
  class Pagina {
   public:
    explicit Pagina(bool moduli);
    enum class Esito { Piena, NuovoGruppo, StessoGruppo };
    Esito aggiungi(const QString& chiave);
    // The top of the group opened last, in twips.
    double cima() const { return cima_; }

   private:
    bool moduli_;
    bool vuota_ = true;
    double y_;   // a link report's next row
    int c_ = 0;  // a modules report's lines
    double cima_ = 0;
    QString gruppo_;
  };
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
  // The text of group g's box, its rows `pitch` twips apart, written once
  // its last row on the page is known (nothing before group 1).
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

  // Printing (form18_print.cpp): the controls hidden while pages print,
  // the step of printing a page or laying out the next, the page said, and
  // the end of the print: `finita` at the report's last page; a print that
  // failed or was cut short before it is told, with the pages that went out.
  void mostraComandi(bool visible);
  void stampaPagina();
  void segnaPagina();
  void chiudiStampa(bool finita = false);

  bool adopting_ = false;  // the main window is taking the window in
  Passo passo_ = Passo::Fermo;
  // The rows of the list this window shows, as its builder counted them
  // (the shared count is rewritten by other lists of the main window).
  int64_t righe_ = 0;
  int64_t misurate_ = 0;       // rows measured so far
  double rigaPiuLunga_ = 0;    // the width of the longest of them, in pixels
  std::unique_ptr<report_lists::ListMaker> lista_;  // the list being made
  // The pages of the report, counted as its rows are measured, and the
  // page of the rows measured last.
  int64_t pagine_ = 0;
  std::unique_ptr<Pagina> contaPagine_;
  std::unique_ptr<printing::Job> stampa_;  // the print going on
  bool stampata_ = false;                  // the page laid out has printed
  double righeModello_ = 0;  // the layout's width of a rows box, in twips
};
