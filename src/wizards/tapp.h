#pragma once
// The shutter wizard (TIPO_WIZARD "TAPP" for TZ11 modules, "TAPP_71" for
// TZ71 modules). Phase 1 lists the candidate modules, twenty to a page, each
// with a box to choose it and its code label, which hands the module to the
// module editor; phase 2 shows the chosen modules as name labels that the
// user drags into the order in which they run; phase 3 takes the motor time
// and the delay between consecutive modules; phase 4 names every module's
// points through the module editor and writes the links of the installation
// (tapp_links.cpp).
//
// Files: tapp_layout.cpp (controls and events), tapp_phases.cpp (the window,
// phases 1 to 3, the pages and the ordering), tapp_links.cpp (phase 4).

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <vector>

#include "kit/control_array.h"
#include "kit/controls.h"
#include "kit/form.h"
#include "shared/text_array.h"

class TAPP : public Form {
  Q_OBJECT
 public:
  TAPP();

  static constexpr int kRighePerPagina = 20;

  // ---- background ----
  Frame* Frame21 = nullptr;
  Shape* Shape_sinistra = nullptr;
  ClickLabel* Label19 = nullptr;  // "Vai a menu'    precedente"
  Image* Image7 = nullptr;        // closes the window
  // ---- navigation and instructions ----
  ControlArray<QPushButton> Command5{"Command5"};  // 0 "<  Indietro", 1 "Avanti  >"
  QLabel* Label11 = nullptr;                        // the phase's instruction
  // ---- phase 1: candidates, twenty to a page ----
  // Row i (from 1) is row i of the variant's candidate list; element 0 of
  // each array is the hidden template the rows are made from.
  ControlArray<QCheckBox> Check_T{"Check_T"};  // caption the name (" ?" none), Tag the code
  ControlArray<ClickLabel> Label1{"Label1"};   // "Cod  " & code: opens the module editor
  Image* Image4 = nullptr;                     // previous page
  Image* Image5 = nullptr;                     // next page
  QLabel* Label4 = nullptr;                    // "Pagina  " & page
  // ---- phase 2: the order ----
  Image* Image6 = nullptr;  // where a dragged name label is dropped
  // One per chosen module: caption the name, Tag the code label text.
  ControlArray<ClickLabel> Label10{"Label10"};
  // ---- phase 3: times ----
  QLineEdit* Text1 = nullptr;  // motor time, seconds (0 to 255)
  QLabel* Label2 = nullptr;    // "Tempo motore"
  QLineEdit* Text2 = nullptr;  // delay between consecutive modules, seconds (0 to 60)
  QLabel* Label5 = nullptr;    // "Ritardo sequenza"
  // ---- phase 4: progress ----
  QLabel* Label6 = nullptr;    // the counter
  QLabel* Label193 = nullptr;  // "n ° LINK"
  Timer* Timer2 = nullptr;     // closes the window after the warning of no modules

  // ---- window variables ----
  int FASE_CORRENTE = 0;
  int FASE_MASSIMA = 4;
  int NUM_CANDIDATI = 0;
  int NUM_ORDINATI = 0;
  // Row i (from 1): (i, 0) the code label text "Cod  " & code, (i, 1) the name.
  TextArray<2> ORDINE_MODULI;
  int CONTATORE_LINK = 0;
  int32_t SCOSTAMENTO_PRESA = 0;
  int FINESTRA_SCALATA = 0;

  // ---- phases, pages, ordering (tapp_phases.cpp) ----
  void AVANTI();
  void INDIETRO();
  void FASE1_SELEZIONA_MODULI();
  void FASE2_ORDINA();
  void FASE3_TEMPI();
  void MOSTRA_PAGINA();
  void AZZERA_CONTROLLI();

  // ---- phase 4 (tapp_links.cpp) ----
  void FASE4_ELABORA();
  void ELABORA_TZ11();
  void ELABORA_TZ71();
  void AGGIUNGI_COLLEGAMENTO(QString& opzione);
  void AGGIUNGI_COLLEGAMENTO_TEMPI(QString& opzione);

  // Whether phase 4 is at work (the window cannot be closed meanwhile).
  bool elaborating() const { return elaborazioneInCorso; }

  // ---- event handlers ----
  void Command5_Click(int Index);
  void Check_T_Click(int Index);
  void Label1_Click(int Index);
  void Image4_Click();
  void Image5_Click();
  void Label10_MouseDown(int Index, int Button, int Shift, double X, double Y);
  void Image6_DragDrop(QWidget* Source, double X, double Y);
  void Text1_Change();
  void Text2_Change();
  void Image7_Click();
  void Label19_Click();
  void Timer2_Timer();

 protected:
  void Form_Load() override;
  void Form_Activate() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
  void Form_Unload(int& cancel) override;

 private:
  // The candidate list of the variant (ELENCO_MODULI_TAPP or _TAPP_71).
  const TextArray<2>& candidates() const;
  int candidateCount() const;
  bool knownVariant() const;
  void runPhase();
  void unloadRows();
  void placeCandidate(int row, int position);
  void refreshCandidates();
  void rebuildOrder(const std::vector<int>& labels);

  // The placed mark of each Label10 element, used only by a drop.
  std::vector<bool> piazzato;
  bool elaborazioneInCorso = false;

  // ---- phase 4 helpers (tapp_links.cpp) ----
  void startPhase4();
  // Whether every module was saved with its names.
  bool namesPass();
  void endPhase4(bool stored);
  void abandonPhase4();
  void showCounter();
  QString codeOf(int k) const;
  QString nameOf(int k) const;
  void writeTz11Links(int k, const QString& motor1, const QString& motor2, int64_t delaySeconds);
  void writeTz71Links(int k, const QString& motor1, const QString& motor2, int64_t delayTenths);
};
