#pragma once
// The main window: it stays hidden (it shows only as the frame around the
// report view) and is the data and communication object of the program. It
// owns the project database connection, the programmer's serial port and LAN
// link, and the speech voice. Its operations are declared and implemented in
// the folders of the subsystems they belong to (the parts included below).

#include <QSerialPort>
#include <QTcpSocket>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QLineEdit;

#include "platform/database.h"
#include "platform/form.h"

class Speech;

class MDIForm1 : public Form {
  Q_OBJECT
 public:
  MDIForm1();
  ~MDIForm1() override;

  // The operations, one part per subsystem, each declared in its own folder:
  // a new procedure of a subsystem goes into that subsystem's part.
#define KORVO_MDIFORM1_PARTS
#include "shell/mdiform1_shell.h"
#include "records/mdiform1_records.h"
#include "links/mdiform1_links.h"
#include "buslink/mdiform1_bus.h"
#include "voice/mdiform1_voice.h"
#undef KORVO_MDIFORM1_PARTS

  // ---- link descriptions, link lists, wizard/clone/merge link access (src/links/link_by_id.cpp, link_lists.cpp, link_copy.cpp) ----
  // Results in shared/variabili_links.h and shared/variabili_elenchi.h. A
  // database error reaches the caller; a number held as text that is not a
  // number reads as 0.
  //
  // Link ID_UNIVOCO: ESITO_RICERCA_LINK "NUOVO" / "ESISTE_GIA" and, when it
  // exists, its description of several lines in DESCRIZIONE_LINK (left as it
  // was otherwise).
  void CERCA_LINK_PER_ID(int64_t ID_UNIVOCO);
  // DESCRIZIONE_SORGENTE = the kind of command source of link ID_COLL ("").
  void INFO_PER_SERVICE(double ID_COLL);
  // Appends one entry per link of command point COD_COM (of any input of the
  // gesture module COD_COM) to Form9.LISTA_COMANDATI, in ID order, with the
  // link ID as item data; NUM_RIGHE_ELENCO = the number of links (unchanged
  // when there is none).
  void LEGGI_COLLEGAMENTI(const QString& COD_COM);
  void LEGGI_COLLEGAMENTI_GESTURE(const QString& COD_COM);
  // ELENCO_COLLEGATI = the links into user point COD_UTILIZZANTE (columns 1
  // transmitter, 2 its name, 3 opzione, 4 its point's ID, 5 to 7 "0") or the
  // receivers of command point COD_COMANDANTE (column 1). They walk a
  // result of their own, so they may run inside a walk of RS.
  void LEGGI_CHI_LO_COMANDA(const QString& COD_UTILIZZANTE);
  void LEGGI_I_COMANDATI(const QString& COD_COMANDANTE);
  // Maintenance of the links from command point IDTXe: character 9 of
  // `modo_` 3 -> 1, 4 -> 2, 2 -> 3, and `opzione` "t".
  void AGGIORNA_INGRESSI(const QString& IDTXe);
  // Maintenance of the links into user point ID whose `modo_` has "9" at
  // character 9: `tempo_on1` = characters 7 to 9 of TEMPO, characters 2 and
  // 3 of `settimana` from the start of SETTIMANA (its length kept).
  void AGGIORNA_TEMPI_MODO9(const QString& ID, const QString& TEMPO, const QString& SETTIMANA);
  // Fills rows 1 to QUANTE of the wizard SCENARI (Check2, Check3, Text4 to
  // Text6) from the links of wizard NUMERO_WIZARD that drive their points,
  // and BASE_TEMPI.
  void CERCA_LINK_NUMERO_WIZZ2(int64_t QUANTE);
  // ELENCO_LINK_MODULO = every link from or into one of the modules whose
  // six-character codes ELENCO_C_BASE holds one after the other.
  void CERCA_ASS(const QString& ELENCO_C_BASE);
  // Appends the link held in LINK_DA_UNIRE with the next ID.
  void MERG_ASSOCIAZ();
  // OUT_RX_TROVATO = the output of link ID_UNIVOCO; 0 and ESITO_RICERCA_LINK
  // "NUOVO" when there is none.
  void CERCA_MESS(int64_t ID_UNIVOCO);

 protected:
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
};
