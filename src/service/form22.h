#pragma once
// The capture file analyser: loads a text capture of bus traffic whole and
// turns it into a list of lines, each frame named after the point that sent
// it, with name filters and exclusions of requests, answers and short
// messages. Not modal; it only reads the file and the project.
//
// Files:
//   form22.h             the class
//   form22_layout.cpp    the constructor: its controls and their events
//   form22.cpp           loading the file and the analysis
//   capture_analysis.h   the reading of the bytes (capture::Analyser)

#include "kit/controls.h"
#include "kit/form.h"

class Form22 : public Form {
  Q_OBJECT
 public:
  Form22();

  QPlainTextEdit* Text1 = nullptr;  // the output
  QLabel* Label_FILTRA = nullptr;   // "Filtra   (nome)"
  QLineEdit* Text8 = nullptr;       // include text
  ControlArray<QLabel> Label_ESCLUDI{"Label_ESCLUDI"};  // 0, 1 "Escludi (nome)"
  QLineEdit* Text80 = nullptr;      // exclude text
  QLineEdit* Text3 = nullptr;       // exclude text
  QCheckBox* Check1 = nullptr;      // "ESCLUDI MESS BREVE"
  QCheckBox* Check2 = nullptr;      // "ESCLUDI RICHIESTA STATO"
  QCheckBox* Check3 = nullptr;      // "ESCLUDI RISPOSTA"
  QPushButton* Command1 = nullptr;  // "CARICA"
  QPushButton* Command2 = nullptr;  // "ANALIZZA"
  QLabel* Label1 = nullptr;         // length of the loaded file
  QLabel* Label2 = nullptr;         // progress: the byte being read

  // The output of the last analysis (lines end in CR LF), shown in Text1.
  QString TESTO_ANALISI;

  void Command1_Click();
  void Command2_Click();
};
