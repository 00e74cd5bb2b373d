// The DALI window's load, slave chain, save and close, and the store of the
// interface's record that the scan shares.
#include "buslink/bus_hooks.h"
#include "buslink/funzioni_calcolo.h"
#include "buslink/transport.h"
#include "climate_lighting/dali.h"
#include "kit/dialogs.h"
#include "kit/unsaved_edits.h"
#include "module_editor/punti_default.h"
#include "records/module_record_columns.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shared/variabili_bus.h"
#include "shared/variabili_pagina.h"
#include "shared/variabili_records.h"
#include "shell/form3.h"
#include "shell/main_page_return.h"
#include "shell/mdiform1.h"
#include "shell/one_transaction.h"
#include "system/values.h"

using namespace VARIABILI;

namespace {

const QString kInterfaceType = QStringLiteral("4E");
const QString kAttention = QStringLiteral("ATTENZIONE");
const QString kSlaveHeader = QStringLiteral("& Slave ");
constexpr int kLampsShown = 32, kPoints = 64;

// The slave type each box takes, and what the box says of another type.
struct SlaveBox {
  const char* type;
  const char* wrongType;
};
constexpr SlaveBox kSlaveBoxes[] = {
    {"68", "Il primo modulo deve essere un TZ68"},
    {"69", "Il secondo modulo deve essere un TZ69"},
    {"6A", "Il terzo modulo deve essere un TZ6A"},
    {"6B", "Il quarto modulo deve essere un TZ6B"},
};

}  // namespace

void DALI::Form_Load() {
  codice_ = CODICE_MODULO;
  // Another module's record would lose its point names and its name to the
  // lamp rows and the slave list.
  if (codice_.size() != 6 || values::Mid(codice_, 5, 2) != kInterfaceType) {
    dialogs::MsgBox(LINGUE::frase(1622).arg(codice_), dialogs::vbOKOnly + dialogs::vbExclamation, LINGUE::text(49));
    Unload();
    return;
  }
  bus_hooks::DALI_RIC = [this] { RIC(); };
  setLeft(FINESTRA_LEFT);
  setTop(FINESTRA_TOP);
  Label4->hide();
  Label5->hide();
  Timer1->setEnabled(false);
  MDIForm1& main = Forms::get<MDIForm1>();
  main.LEGGI_MODULO(codice_);
  if (STATO_MODULO == "NUOVO_MODULO") newInterfaceRecord();
  for (int n = 1; n <= kPoints; ++n) {
    names_[n] = puntoDi(PUNTI_NICK, n);
    channels_[n] = puntoDi(PUNTI_SPEC, n);
  }
  for (int n = 1; n <= kLampsShown; ++n)
    if (!names_[n].isEmpty()) showLampLabel(n, names_[n]);
  CARICAMENTO_SLAVE = true;
  const QStringList parts = values::Mid(MODULO_NOME, 9).split(' ');
  for (int k = 0; k < 4 && k < parts.size(); ++k) Text1[k]->setText(parts[k]);
  CARICAMENTO_SLAVE = false;
  refillChannels();
  Label7->setText("Interfaccia DALI   " + codice_ + FUNZIONI_CALCOLO::CODICE_CONTROLLO_MODULO(codice_));
  // The close box asks before it throws away slaves typed or lamps given a
  // channel; a scan stores its lamps at once.
  storedLamps_ = shownLamps();
  storedSlaves_ = slaveList();
  unsaved_edits::keptBy(this, [this] { return shownLamps() != storedLamps_ || slaveList() != storedSlaves_; });
}

void DALI::Form_Unload(int&) {
  Timer1->setEnabled(false);
  Timer2->setEnabled(false);
  // A scan answer that comes later finds no window to apply it to.
  DALI_IN_ATTESA.clear();
  bus_hooks::DALI_RIC = nullptr;
  // The main page unloaded itself when it opened this window: however the
  // window closes, the user gets the page back.
  main_page::comeBack(*this);
}

// ---------------------------------------------------------------- lamp rows

void DALI::setLamp(int n, const QString& nick, const QString& channel) {
  names_[n] = nick;
  PUNTI_NICK[n] = nick;
  setChannel(n, channel);
}

void DALI::setChannel(int n, const QString& channel) {
  channels_[n] = channel;
  PUNTI_SPEC[n] = channel;
}

void DALI::newInterfaceRecord() {
  // The record still holds the module read before: its settings, masks and
  // logic groups are not this interface's.
  for (QString& s : MODULO_SET) s.clear();
  for (QString* v : {&MODULO_MODO1, &MODULO_MODO2, &MODULO_SIC, &MODULO_MODO4, &MODULO_MODO5}) v->clear();
  module_record::clearLogicGroups();
  const QString current = CODICE_MODULO;
  CODICE_MODULO = codice_;
  QString kind = "DALI";
  FUNZIONI_COMUNI::PUNTI_NUOVI_64(kind);
  CODICE_MODULO = current;
}

bool DALI::storeInterface(const QString* slaves) {
  return shell::inOneTransaction(LINGUE::frase(1811).arg(codice_), [&](MDIForm1& main) {
    main.LEGGI_MODULO(codice_);
    if (STATO_MODULO == "NUOVO_MODULO") newInterfaceRecord();
    for (int n = 1; n <= kPoints; ++n) {
      PUNTI_NICK[n] = names_[n];
      PUNTI_SPEC[n] = channels_[n];
    }
    if (slaves) MODULO_NOME = *slaves;
    main.AGGIUNGI_MODIFICA_MODULO(codice_, QString());
  });
}

void DALI::showLampLabel(int n, const QString& caption) {
  ClickLabel* l = Label2.exists(n) ? Label2[n] : Label2.Load(n);
  twips::setTop(l, 250.0 * n + 500);
  l->setText(caption);
  l->show();
  l->raise();
}

void DALI::sendFrame(const QString& bare) const {
  STRINGA_DA_INVIARE = bare;
  FUNZIONI_COMUNI::SPEDISCI_STRINGA();
}

// ---------------------------------------------------------------- slave chain

// "& Slave " and each box's text with a blank behind it: an empty box keeps
// its place.
QString DALI::shownLamps() const {
  QStringList shown;
  for (int n = 1; n <= kLampsShown; ++n)
    shown << (Label2.exists(n) ? Label2[n]->text() : QString()) + "/" + channels_[n];
  return shown.join(';');
}

QString DALI::slaveList() const {
  QString list = kSlaveHeader;
  for (int k = 0; k < 4; ++k) list += Text1[k]->text() + " ";
  return list;
}

void DALI::refillChannels() {
  List3->clear();
  Forms::get<MDIForm1>().CARICA_DIMMER_MULTIPLI(Text1[0]->text(), Text1[1]->text(), Text1[2]->text(),
                                                Text1[3]->text());
}

// A typed address is looked up in the main page's module list (the first
// module there with that address counts) and must be of the box's type.
void DALI::Text1_Change(int Index) {
  if (CARICAMENTO_SLAVE) return;
  const QString typed = Text1[Index]->text();
  if (typed.size() != 4) return;
  QComboBox* modules = Forms::get<Form3>().Combo1;
  QString found;
  RIEMPIMENTO_COMBO = -1;
  for (int k = 0; k < modules->count(); ++k) {
    modules->setCurrentIndex(k);
    const QString item = modules->itemText(k).trimmed();
    if (item.left(4) == typed) {
      found = item;
      break;
    }
  }
  RIEMPIMENTO_COMBO = 0;
  if (found.isEmpty()) {
    dialogs::MsgBox(QString::fromUtf8("Questo codice non è presente nel progetto"), dialogs::vbOKOnly, kAttention);
    Text1[Index]->clear();
    refillChannels();
    return;
  }
  if (values::Mid(found, 5, 2) != kSlaveBoxes[Index].type) {
    dialogs::MsgBox(kSlaveBoxes[Index].wrongType, dialogs::vbOKOnly, kAttention);
    Text1[Index]->clear();
    return;
  }
  Text1[Index]->setText(found.left(6));
  refillChannels();
}

// ---------------------------------------------------------------- save and close

void DALI::Image7_Click() {
  for (int n = 1; n <= kLampsShown; ++n)
    if (Label2.exists(n) && !Label2[n]->text().isEmpty()) setLamp(n, Label2[n]->text(), channels_[n]);
  const QString slaves = slaveList();
  if (!storeInterface(&slaves)) return;  // said, and the window stays open
  Forms::get<Form3>().Show();
  Unload();
}

void DALI::Image1_Click() {
  if (!unsaved_edits::leaveWithoutSaving()) return;
  Forms::get<Form3>().Show();
  Unload();
}
