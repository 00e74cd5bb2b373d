// Part of the main window's declaration: infrared emitters.
// shell/mdiform1.h includes it inside the class MDIForm1, so these are
// members of MDIForm1 (defined as MDIForm1::NAME in this folder's files).
// Not a header of its own: include shell/mdiform1.h to use them.
#ifndef KORVO_MDIFORM1_PARTS
#error "include shell/mdiform1.h, which declares these inside MDIForm1"
#endif
 public:
  // Erases the emitter whose module code is FILTRO and sends it its stored
  // messages. Not built yet: it only keeps the codes it was given, in order,
  // in PROGRAMMI_IR_CHIESTI.
  void PROGRAMMA_IR(QString& FILTRO);
  QStringList PROGRAMMI_IR_CHIESTI;
  // Older project files have no table MESSAGGI_IR: it is made as a new
  // project gets it, so the infrared messages have a place. Nothing happens
  // when the open project has it.
  void ensureMessaggiIr();
