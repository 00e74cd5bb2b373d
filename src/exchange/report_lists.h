#pragma once
// The report lists the report window lays out: parallel text arrays, one
// entry per row, rows 1 to NUM_RIGHE_ELENCO (row 0 stays empty). Each list
// builder of the main window (exchange/mdiform1_exchange.h) sizes the arrays
// it fills anew, so a list lives until the next build.

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

namespace VARIABILI {

// Modules list: the point's module code and 4 blanks (rows 0 to N + 1).
inline std::vector<QString> STAMPA_MODULO;
// Every list: the row's finished text, columns blank-padded for a
// fixed-pitch font.
inline std::vector<QString> STAMPA_RIGA;
// Link lists: the names of the command and user points ("" without one) and
// their identifiers with one trailing blank; an identifier is never cut, so
// two points never print (or group) alike.
inline std::vector<QString> STAMPA_NOME_COMANDO;
inline std::vector<QString> STAMPA_NOME_UTILIZZATORE;
inline std::vector<QString> STAMPA_ID_COMANDO;
inline std::vector<QString> STAMPA_ID_UTILIZZATORE;
// The parts of the last time split, two digits at least.
inline QString STAMPA_ORE;
inline QString STAMPA_MINUTI;
inline QString STAMPA_SECONDI;

}  // namespace VARIABILI

class MDIForm1;

namespace report_lists {

// One report list made a slice at a time, so that a window making it from
// its event loop keeps answering on a project of any size: each step makes
// rows for as long as it is given, and the list reaches the STAMPA_ arrays
// and NUM_RIGHE_ELENCO whole, once its last row is made. The maker reads
// with recordsets of its own (the main window's may be used meanwhile).
class ListMaker {
 public:
  enum class Kind { Modules, LinksByUser, LinksByCommand };
  ListMaker(MDIForm1& main, Kind kind);
  ~ListMaker();
  ListMaker(const ListMaker&) = delete;
  ListMaker& operator=(const ListMaker&) = delete;

  // Makes rows until `ms` milliseconds have passed (a row, or a query, that
  // has begun is finished first); whether the list is done. A database
  // error reaches the caller.
  bool step(int64_t ms);
  // Makes the whole list at once.
  void finish();

 private:
  struct Work;
  std::unique_ptr<Work> work_;
};

}  // namespace report_lists
