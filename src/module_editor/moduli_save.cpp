// Saving the module open in the module editor: what the name boxes and
// lists hold goes into the current module record (names in their stored
// form, input modes, the input-class and safety masks, output functions,
// card and keypad codes), then the record, and the output names the links
// speak, are written in one transaction. Nothing typed reaches the project
// before this.

#include <QStringList>
#include <vector>

#include "buslink/dati_dei_moduli.h"
#include "kit/dialogs.h"
#include "module_editor/grafica.h"
#include "module_editor/moduli.h"
#include "module_editor/variabili_moduli.h"
#include "projectdb/database.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shared/variabili_elenchi.h"
#include "shared/variabili_links.h"
#include "shared/variabili_liste.h"
#include "shared/variabili_records.h"
#include "shell/mdiform1.h"
#include "shell/one_transaction.h"

using namespace VARIABILI;

namespace {

bool isSafetyInput(const QString& letter) { return letter == "i" || letter == "p"; }

// The output name as stored: no blanks around it and one blank after it;
// no name stays empty.
QString outputName(const QString& typed) {
  const QString n = typed.trimmed();
  return n.isEmpty() ? QString() : n + " ";
}

// The function of output list `list`: its second entry is the dimmer (item
// value 1, not on 64-point modules) or opening (2), its third closing (3).
QString outputFunction(const QComboBox* list, bool dimmerAllowed) {
  const int entry = list->currentIndex();
  const qlonglong data = events::itemData(list, entry);
  if (entry == 1 && data == 1 && dimmerAllowed) return "V";
  if (entry == 1 && data == 2) return "APRE";
  if (entry == 2 && data == 3) return "CHIUDE";
  return QString();
}

}  // namespace

// ---------------------------------------------------------------- shared steps

// The mode letter of input i: the item value of the entry chosen in its
// list is the letter's character code. A list with no entry chosen (or an
// entry without a letter) keeps the letter the input had, so no control
// character is ever stored as a mode.
QString MODULI::inputLetter(int i) const {
  const QComboBox* list = Combo1[i];
  const qlonglong code = events::itemData(list, list->currentIndex());
  return code > 0 ? GRAFICA::modeLetter(int(code)) : PUNTI_ING[size_t(i)];
}

bool MODULI::namesRefused() {
  CONTROLLA_DOPPI();
  if (NOMI_DOPPI != "SI") return false;
  dialogs::MsgBox(MSG[125], dialogs::vbOKOnly, MSG[49]);
  PROSEGUI = "NO";
  return true;
}

// The names the shutter wizard prepared go into the name boxes as if typed.
void MODULI::shutterWizardNames() {
  for (int i = 1; i <= 8; ++i) {
    if (!NOMI_USCITE_TAPP[size_t(i)].isEmpty()) Text1[i]->setText(NOMI_USCITE_TAPP[size_t(i)]);
    if (!NOMI_INGRESSI_TAPP[size_t(i)].isEmpty()) Text2[i]->setText(NOMI_INGRESSI_TAPP[size_t(i)]);
  }
}

// The codes a card reader or keypad input holds: the list's entries of
// exactly `length` characters, joined in list order. The entries are read,
// not selected, so no selection event runs in the middle of the save.
QString MODULI::codesOfList(int row, int length) {
  const QComboBox* list = Combo1[row];
  QString codes;
  for (int e = 0; e < list->count(); ++e)
    if (list->itemText(e).size() == length) codes += list->itemText(e);
  return codes;
}

// The record is written and the links into outputs 1 to 8 speak the new
// names: all of it or, on a database error, none of it.
void MODULI::storeModule() {
  const bool outputs = NUM_PUNTI_MODULO > 8 || MODULO_NUO == "NUO";
  const bool stored = shell::inOneTransaction(LINGUE::frase(1800), [outputs](MDIForm1& main) {
    main.AGGIUNGI_MODIFICA_MODULO(CODICE_MODULO, "");
    if (PROSEGUI == "NO" || !outputs) return;  // a refusal has been shown already
    for (int o = 1; o <= 8; ++o)
      main.AGGIORNA_NOME_VOCALE(CODICE_MODULO + "/" + QString::number(o), PUNTI_NICK[size_t(o + 8)]);
  });
  if (!stored) PROSEGUI = "NO";
}

// ---------------------------------------------------------------- 8-, 16- and 32-point modules

void MODULI::SALVA() {
  const QString& type = TIPO_MODULO;
  if (type != "1A" && WIZARD_SALVA_MODULO == "TAPPARELLE") {
    // Inputs 1 and 2 become held push buttons, outputs 1 and 2 interlock.
    showListText(Combo1[1], MSG[76]);
    showListText(Combo1[2], MSG[76]);
    shutterWizardNames();
    PUNTI_RECIPROCI[9] = DATI_DEI_MODULI::CODICE_MESSAGGIO("01000000", 1, 1, "Rec");
    PUNTI_RECIPROCI[10] = DATI_DEI_MODULI::CODICE_MESSAGGIO("10000000", 1, 2, "Rec");
    PUNTI_S2[1] = DATI_DEI_MODULI::CODICE_MESSAGGIO("4", 2, 1, "I");
    PUNTI_S2[2] = DATI_DEI_MODULI::CODICE_MESSAGGIO("4", 2, 2, "I");
  }
  MODULO_NOME = Text24->text();
  MODULO_MODO5 = Text25->text();
  if (namesRefused()) return;

  std::vector<QString> letters(9);
  for (int i = 1; i <= 8; ++i) letters[size_t(i)] = inputLetter(i);
  for (int i = 1; i <= 8; ++i) {
    if (!isSafetyInput(letters[size_t(i)]) || !MODULO_SET[2].isEmpty()) continue;
    // A safety input needs the analysis time of the options page.
    dialogs::MsgBox(MSG[315] + "\r\n" + MSG[316] + "\r\n" + MSG[317], dialogs::vbOKOnly, MSG[263]);
    PROSEGUI = "NO";
    return;
  }

  for (int f = 1; f <= 8; ++f) {
    PUNTI_NICK[size_t(f)] = Text2[f]->text().trimmed();
    QString& letter = letters[size_t(f)];
    if (type == "1A") letter = "P";
    if (type == "50" || type == "52") letter = letters[1];  // every input has the probe's kind
    PUNTI_ING[size_t(f)] = letter;
  }
  if (type == "50" || type == "52") {
    // A probe has one named point, chosen by its kind.
    for (int f = 1; f <= 8; ++f) PUNTI_NICK[size_t(f)].clear();
    const int named = letters[1] == "J" ? 1 : letters[1] == "W" ? 2 : letters[1] == "X" ? 3 : 0;
    if (named > 0) PUNTI_NICK[size_t(named)] = Text2[1]->text().trimmed();
  }
  const QStringList kinds(letters.begin() + 1, letters.end());
  MODULO_MODO2 = GRAFICA::inputClassMasks(kinds);
  MODULO_SIC = GRAFICA::safetyMask(kinds);

  // An 8-point module has no outputs, nor has one without points.
  if (NUM_PUNTI_MODULO > 8) {
    for (int o = 1; o <= 8; ++o) {
      const auto p = size_t(o + 8);
      PUNTI_NICK[p] = outputName(Text1[o]->text());
      PUNTI_USC[p] = outputFunction(Combo2[o], true);
    }
    if (letters[1] == "K") {
      // The regulated output takes the name of the light input.
      PUNTI_NICK[9] = "ATTIVAZIONE " + Text2[1]->text().trimmed();
      PUNTI_TIPOLOGIA[9] = "REGOLATORE";
    } else if (letters[1] == "L") {
      PUNTI_NICK[9].clear();
      PUNTI_TIPOLOGIA[9].clear();
    }
    if (type == "11" || type == "12" || type == "15") {
      for (int u = 9; u <= 24; ++u) PUNTI_NICK[size_t(u + 8)] = outputName(Text1[u]->text());
    } else if (type == "1F") {
      if (!PUNTI_NICK[9].isEmpty()) {
        PUNTI_NICK[8] = "(COMANDO) " + PUNTI_NICK[9];
        Forms::get<MDIForm1>().GENERA_ASSOCIAZIONE_PWLINE(CODICE_MODULO, QString(), PUNTI_NICK[9]);
      }
    } else if (type == "1A") {
      for (int u = 1; u <= 8; ++u) PUNTI_TESTO[size_t(u)] = codesOfList(u, 6);
    }
  }
  storeModule();
}

// ---------------------------------------------------------------- 64-point modules

void MODULI::SALVA_NUO() {
  const QString& type = TIPO_MODULO;
  MODULO_MODO2.clear();
  if (WIZARD_SALVA_MODULO == "TAPPARELLE") {
    if (TIPO_WIZARD == "TAPP_71") {
      // Held taps on inputs 1 and 2.
      showListText(Combo1[1], MSG[88]);
      showListText(Combo1[2], MSG[88]);
      PUNTI_S3[1] = "-3";
      PUNTI_S3[2] = "-3";
    }
    shutterWizardNames();
    PUNTI_RECIPROCI[9] = DATI_DEI_MODULI::CODICE_MESSAGGIO("01000000", 1, 1, "Rec/nuo");
    PUNTI_RECIPROCI[10] = DATI_DEI_MODULI::CODICE_MESSAGGIO("10000000", 1, 2, "Rec/nuo");
  }
  if (type == "0C")
    for (int a = 1; a <= 8; ++a) PUNTI_TESTO[size_t(a)] = codesOfList(a, 4);
  MODULO_NOME = Text24->text();
  MODULO_MODO5 = Text25->text();
  if (namesRefused()) return;

  for (int i = 1; i <= 8; ++i) {
    PUNTI_NICK[size_t(i)] = Text2[i]->text().trimmed();
    PUNTI_ING[size_t(i)] = type == "0C" ? QStringLiteral("P") : inputLetter(i);
  }
  for (int j = 1; j <= 8; ++j) {
    const auto p = size_t(j + 8);
    PUNTI_NICK[p] = outputName(Text1[j]->text());
    PUNTI_USC[p] = outputFunction(Combo2[j], false);
  }
  for (int k = 9; k <= 24; ++k) PUNTI_NICK[size_t(k + 8)] = Text1[k]->text().trimmed();

  if (namesVirtualPoints(type)) {
    if (type == "99") Label5_Click();
    for (int l = 1; l <= 8; ++l) PUNTI_NICK[size_t(32 + l)] = Text6[l]->text().trimmed();
    for (int m = 1; m <= 8; ++m) PUNTI_NICK[size_t(42 + m)] = Text7[m]->text().trimmed();
  }
  storeModule();
}
