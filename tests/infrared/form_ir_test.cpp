// The library browser driven as an installer drives it: the emitters of the
// project, their messages, the selection of brand, model and function, the
// confirmation that names the output in the module editor and adds the
// function's records, the deletion, and a missing or unusable library.
#include <QTimer>

#include "fixtures/fit.h"
#include "infrared/browser_fixture.h"
#include "infrared/learner_fixture.h"
#include "kit/waits.h"
#include "module_editor/moduli.h"
#include "module_editor/variabili_moduli.h"
#include "shared/variabili_records.h"

using namespace VARIABILI;
using namespace browser_fixture;
using fixtures::click;
using library_fixture::items;
using library_fixture::gridRow;
using learner_fixture::choose;
using library_fixture::Codice;

namespace {

// What the module editor showed when the browser opened it.
struct Editor {
  bool opened = false;
  bool browserHidden = false;
  QString code, field;
  uint32_t fieldColour = 0;
  int point = 0;
};

// Leaves the module editor through its page button 9 with Yes to MSG(63)
// once the browser has opened it, noting what it showed (the output field
// of point `point`). It watches from a timer of its own.
class LeaveEditor {
 public:
  explicit LeaveEditor(Editor* seen, int point) {
    timer_.setInterval(20);
    QObject::connect(&timer_, &QTimer::timeout, [this, seen, point] {
      if (!Forms::isLoaded<MODULI>()) return;
      MODULI& m = Forms::get<MODULI>();
      // Looked at once the editor is up and has taken the field it was
      // asked to highlight (it shows itself before it does).
      if (!m.isVisible() || CAMPO_DA_EVIDENZIARE != 0) return;
      timer_.stop();
      seen->opened = true;
      seen->browserHidden = !Forms::get<Form_IR>().isVisible();
      seen->code = CODICE_MODULO;
      seen->point = point;
      if (m.Text1.exists(point - 8)) {
        seen->field = m.Text1[point - 8]->text();
        seen->fieldColour = colors::backColor(m.Text1[point - 8]);
      }
      dialogs::answer(dialogs::vbYes);
      m.Image1_Click(9);
    });
    timer_.start();
  }

 private:
  QTimer timer_;
};

class Libreria : public Browser {
 protected:
  // Opens the browser and chooses emitter `row` of its list.
  Form_IR& emitter(int row = 0) {
    Form_IR& f = w();
    f.Show();
    f.List_EMETTITORI->setCurrentRow(row);
    return f;
  }
  // The selection panel with the brand, the model and the function chosen.
  void function(Form_IR& f, const QString& brand, const QString& model, const QString& function) {
    click(f.Command4);
    choose(f.Combo_MARCA, f.Combo_MARCA->findText(brand));
    choose(f.Combo_MODELLO, f.Combo_MODELLO->findText(model));
    choose(f.Combo_TIPO, f.Combo_TIPO->findText(function));
  }
  // "Si   aggiungi", leaving the editor it opens (if it opens one).
  Editor confirm(Form_IR& f, int point = 9) {
    Editor seen;
    LeaveEditor leave(&seen, point);
    click(f.Command2);
    return seen;
  }
};

}  // namespace

TEST_F(Libreria, TheRoundTripFromTheLibraryToTheEmitter) {
  Form_IR& f = w();
  f.Show();
  EXPECT_EQ(f.Width(), 22900);
  EXPECT_EQ(f.Height(), 12000);
  EXPECT_EQ(f.Label15->text(), MSG[408]);
  ASSERT_EQ(f.List_EMETTITORI->count(), 2);
  EXPECT_EQ(f.List_EMETTITORI->item(0)->text(), "012307  CLIMA SALA");
  EXPECT_EQ(EMETTITORI_TROVATI, -1);
  for (QWidget* c : {static_cast<QWidget*>(f.Frame1), static_cast<QWidget*>(f.MSFlexGrid1),
                     static_cast<QWidget*>(f.Command4), static_cast<QWidget*>(f.Command2)})
    EXPECT_FALSE(c->isVisible()) << c->objectName().toStdString();

  f.List_EMETTITORI->setCurrentRow(0);
  EXPECT_EQ(CODICE_EMETTITORE, "012307");
  EXPECT_EQ(f.NOME_EMETTITORE, "CLIMA SALA");
  EXPECT_EQ(f.Label15->text(), MSG[407]);
  EXPECT_EQ(f.Label19->text(), MSG[405]);
  EXPECT_TRUE(f.Command4->isVisible() && f.Command7->isVisible());

  click(f.Command4);
  EXPECT_EQ(f.Label15->text(), MSG[410]);
  EXPECT_EQ(f.Label19->text(), "");
  EXPECT_EQ(items(f.Combo_MARCA), QStringList{"ACME"});
  EXPECT_FALSE(f.Combo_MODELLO->isEnabled());
  choose(f.Combo_MARCA, 0);
  EXPECT_EQ(f.Label15->text(), "ACME" + MSG[411]);
  EXPECT_EQ(f.Label19->text(), MSG[404] + "ACME");
  choose(f.Combo_MODELLO, 0);
  EXPECT_EQ(f.Label19->text(), MSG[406] + "ACME" + "  ------" + "X1");
  EXPECT_EQ(f.Label15->text(), "ACME" + QString("  ------  ") + "X1" + MSG[412]);
  EXPECT_EQ(items(f.Combo_TIPO), QStringList{"Imposta t° risca"});
  choose(f.Combo_TIPO, 0);
  EXPECT_EQ(f.Label15->text(), MSG[413] + "012307" + "  ?");
  EXPECT_EQ(COMANDI_IR(0, 0), "1");

  const Editor seen = confirm(f);
  ASSERT_TRUE(seen.opened);
  EXPECT_TRUE(seen.browserHidden);
  EXPECT_EQ(seen.code, "012307");
  EXPECT_EQ(seen.field, "CLIMA SALA  Imposta t° risca");
  EXPECT_EQ(seen.fieldColour, 0x00FFFFC0u);
  EXPECT_TRUE(f.isVisible());
  EXPECT_EQ(NOME_USCITA_IR, "");

  const QStringList expected = {"1", "1", "012307", "1", "ACME X1", "SALOTTO", "1", "22", "Imposta t° risca", ""};
  QStringList row;
  for (const char* c : {"ID", "RIF_DB", "CODICE", "ID_Marc_Mod", "M_e_M", "NAME1", "FILTRO", "PUNTATORE", "COMANDO",
                        "MODO", "SEQ4", "SEQ1", "SEQ5"})
    row << colonna("012307", c).value(0);
  EXPECT_EQ(row.mid(0, 10), expected);
  EXPECT_EQ(row[10], "0000000000000189");
  EXPECT_EQ(row[11], "0000375400170000");
  EXPECT_EQ(row[12], "818081808180" + QString(20, '0'));
  EXPECT_EQ(gridRow(f.MSFlexGrid1, 0), (QStringList{"    ID", "  Marca e Modello", "  Funzione del comando",
                                                   "  Filtro", "  Valore", "  Nome"}));
  EXPECT_EQ(gridRow(f.MSFlexGrid1, 1), (QStringList{"1", "ACME X1", "Imposta t° risca", "1", "22", "SALOTTO"}));
  // The selection panel opens afresh for a further function.
  EXPECT_TRUE(f.Frame1->isVisible());
  EXPECT_EQ(f.Label15->text(), MSG[410]);
}

TEST_F(Libreria, FilterNumbersAndTheEditorsOutput) {
  std::vector<Codice> quindici;
  for (int v = 1; v <= 15; ++v) {
    Codice c = salotto(10 + v);
    c.valore = QString::number(v + 15);
    c.nome = "T" + QString::number(v);
    quindici.push_back(c);
  }
  library_fixture::aggiungi(quindici);
  library_fixture::aggiungi({{40, "ACME", "X1", "4", "Selezione", "3", "Sel"}});
  messaggio(1, "012307", "1", 101);
  messaggio(2, "012307", "2", 102);
  Form_IR& f = emitter();
  function(f, "ACME", "X1", "Imposta t° risca");
  EXPECT_EQ(COMANDI_IR(0, 0), "16");
  Editor seen = confirm(f, 11);
  EXPECT_EQ(seen.field, "CLIMA SALA  Imposta t° risca");
  QStringList filtri = colonna("012307", "FILTRO");
  EXPECT_EQ(filtri.size(), 18);
  EXPECT_EQ(filtri.mid(2), QStringList(16, "3"));

  // The same function again: the editor opens on the next output, nothing
  // is added.
  function(f, "ACME", "X1", "Imposta t° risca");
  seen = confirm(f, 12);
  EXPECT_TRUE(seen.opened);
  EXPECT_EQ(seen.field, "CLIMA SALA  Imposta t° risca");
  EXPECT_EQ(colonna("012307", "ID").size(), 18);

  // A selection is not an output of its own: no editor, nothing added, the
  // panel opens again.
  function(f, "ACME", "X1", "Selezione");
  seen = confirm(f);
  EXPECT_FALSE(seen.opened);
  EXPECT_EQ(colonna("012307", "ID").size(), 18);
  EXPECT_TRUE(f.Frame1->isVisible());
  // Only the editor's question on leaving it was asked.
  EXPECT_EQ(fixtures::messages(), QStringList(2, MSG[63] + " | " + dialogs::shown()[0].title));
}

TEST_F(Libreria, ANinthFunctionIsRefused) {
  for (int i = 1; i <= 8; ++i) messaggio(i, "012307", QString::number(i), 100 + i);
  Form_IR& f = emitter();
  function(f, "ACME", "X1", "Imposta t° risca");
  const Editor seen = confirm(f);
  EXPECT_FALSE(seen.opened);
  ASSERT_EQ(dialogs::shown().size(), 1u);
  EXPECT_EQ(dialogs::shown()[0].title, MSG[263]);
  EXPECT_EQ(colonna("012307", "ID").size(), 8);
  EXPECT_FALSE(Forms::isLoaded<MODULI>());
}

TEST_F(Libreria, FunctionsNamesAndWildcards) {
  library_fixture::aggiungi({{2, "ACME", "X1", "2", "MODO ON", "5", "a"},
                             {3, "ACME", "X1", "2", "ON", "6", "b"},
                             {4, "Dell'Aria", "50%", "1", "Modo 'eco'", "7", "Eco"},
                             {5, "Dell'Aria", "500", "1", "Modo 'eco'", "8", "Eco500"},
                             {6, "Dell'Aria", "50%", "1", "Modo 'eco'", "9", "Eco9"}});
  Form_IR& f = emitter(1);
  click(f.Command4);
  choose(f.Combo_MARCA, 0);
  choose(f.Combo_MODELLO, 0);
  EXPECT_EQ(items(f.Combo_TIPO), (QStringList{"Imposta t° risca", "MODO ON"}));

  function(f, "Dell'Aria", "50%", "Modo 'eco'");
  EXPECT_EQ(items(f.Combo_MODELLO), (QStringList{"50%", "500"}));
  EXPECT_EQ(COMANDI_IR(0, 0), "2");
  EXPECT_EQ(f.MSFlexGrid1->Rows(), 3);
  confirm(f);
  EXPECT_EQ(colonna("013007", "NAME1"), (QStringList{"Eco", "Eco9"}));
  EXPECT_EQ(colonna("013007", "M_e_M"), QStringList(2, "Dell'Aria 50%"));
}

// Long names show whole in every list of the grid: the brand's models, the
// model's functions, the function's codes and, once added, the emitter's
// messages.
TEST_F(Libreria, LongBrandAndModelNamesShowWholeInTheGrid) {
  const QString brand = "Marca di prova", model = "Modello di prova con un nome lungo";
  library_fixture::aggiungi({{2, brand, model, "1", "Imposta t° riscaldamento", "21", "SOGGIORNO GRANDE"}});
  Form_IR& f = emitter(0);
  const auto whole = [&f](const char* list) {
    QPoint at;
    EXPECT_GT(f.MSFlexGrid1->Rows(), 1) << list;
    EXPECT_EQ(fit::missingInAnyCell(f.MSFlexGrid1, &at), 0)
        << list << ": row " << at.y() << " column " << at.x() << " "
        << f.MSFlexGrid1->TextMatrix(at.y(), at.x()).toStdString();
  };
  click(f.Command4);
  choose(f.Combo_MARCA, f.Combo_MARCA->findText(brand));
  whole("models");
  choose(f.Combo_MODELLO, f.Combo_MODELLO->findText(model));
  whole("functions");
  choose(f.Combo_TIPO, 0);
  whole("codes");
  confirm(f);
  ASSERT_EQ(colonna("012307", "M_e_M"), QStringList{brand + " " + model});
  ASSERT_EQ(gridRow(f.MSFlexGrid1, 1).value(1), brand + " " + model);
  whole("messages");
}

TEST_F(Libreria, AnotherEmitterChosenBeforeTheConfirmationGetsTheFunction) {
  Form_IR& f = emitter(0);
  function(f, "ACME", "X1", "Imposta t° risca");
  EXPECT_TRUE(f.Command1->isVisible() && f.Command2->isVisible());
  f.List_EMETTITORI->setCurrentRow(1);
  EXPECT_EQ(f.Label19->text(), MSG[405]);
  const Editor seen = confirm(f);
  EXPECT_EQ(seen.code, "013007");
  EXPECT_EQ(seen.field, "CLIMA CAMERA  Imposta t° risca");
  EXPECT_EQ(colonna("013007", "ID").size(), 1);
  EXPECT_TRUE(colonna("012307", "ID").isEmpty());
  // "Annulla" goes back to the emitters.
  click(f.Command1);
  EXPECT_FALSE(f.Frame1->isVisible());
  EXPECT_FALSE(f.Command2->isVisible());
  EXPECT_EQ(f.Label15->text(), MSG[408]);
}

// Opening a list to look at it is no choice: the grid keeps the rows of the
// brand or model listed, and the other boxes keep theirs, until the user
// picks another entry.
TEST_F(Libreria, OpeningAListKeepsTheGridUntilTheChoiceChanges) {
  library_fixture::aggiungi({{2, "ACME", "X2", "1", "Imposta t° risca", "23", "STUDIO"},
                             {3, "Zeta", "Z9", "4", "Selezione", "2", "Z"}});
  Form_IR& f = emitter();
  click(f.Command4);
  const auto grid = [&f] {
    QStringList rows;
    for (int r = 0; r < f.MSFlexGrid1->Rows(); ++r) rows << gridRow(f.MSFlexGrid1, r).join('|');
    return rows;
  };
  const auto look = [](QComboBox* box) {  // the list opened and closed again
    box->showPopup();
    box->hidePopup();
  };
  look(f.Combo_MARCA);
  EXPECT_EQ(MARCA_SCELTA, "");
  choose(f.Combo_MARCA, f.Combo_MARCA->findText("ACME"));
  const QStringList models = grid();
  ASSERT_EQ(models.size(), 3);
  look(f.Combo_MODELLO);
  EXPECT_EQ(grid(), models);
  look(f.Combo_MARCA);
  EXPECT_EQ(grid(), models);

  choose(f.Combo_MODELLO, f.Combo_MODELLO->findText("X2"));
  const QStringList functions = grid();
  ASSERT_EQ(functions.size(), 2);
  for (QComboBox* box : {f.Combo_MARCA, f.Combo_MODELLO}) {
    look(box);
    EXPECT_EQ(grid(), functions) << box->objectName().toStdString();
    EXPECT_EQ(f.Combo_MODELLO->currentText(), "X2");
    EXPECT_EQ(items(f.Combo_TIPO), QStringList{"Imposta t° risca"});
  }
  // Another brand is another choice.
  choose(f.Combo_MARCA, f.Combo_MARCA->findText("Zeta"));
  EXPECT_EQ(grid().size(), 2);
  EXPECT_TRUE(grid()[1].startsWith("Zeta|Z9")) << grid()[1].toStdString();
}

TEST_F(Libreria, DeletingAnEmittersMessagesAsksFirst) {
  for (int i = 1; i <= 3; ++i) messaggio(i, "012307", "1");
  messaggio(4, "013007", "1");
  Form_IR& f = emitter(0);
  EXPECT_EQ(f.MSFlexGrid1->Rows(), 4);
  dialogs::answer(dialogs::vbNo);
  click(f.Command7);
  EXPECT_EQ(fixtures::messages(), QStringList{MSG[323] + " | " + MSG[324]});
  EXPECT_EQ(colonna("012307", "ID").size(), 3);
  dialogs::answer(dialogs::vbYes);
  click(f.Command7);
  EXPECT_TRUE(colonna("012307", "ID").isEmpty());
  EXPECT_EQ(colonna("013007", "ID").size(), 1);
  for (int r = 0; r < f.MSFlexGrid1->Rows(); ++r) EXPECT_EQ(gridRow(f.MSFlexGrid1, r).join(""), "") << r;
  // An emitter without messages shows none of another emitter's.
  f.List_EMETTITORI->setCurrentRow(1);
  EXPECT_EQ(gridRow(f.MSFlexGrid1, 1)[0], "4");
  f.List_EMETTITORI->setCurrentRow(0);
  EXPECT_EQ(gridRow(f.MSFlexGrid1, 1).join(""), "");
}

TEST_F(Libreria, AProjectWithoutEmittersOrWithoutTheMessageTable) {
  fixtures::connection().Execute("DROP TABLE MESSAGGI_IR");
  Form_IR& f = w();
  f.Show();
  EXPECT_EQ(f.List_EMETTITORI->count(), 2);
  EXPECT_EQ(fixtures::count("MESSAGGI_IR"), 0);
  f.List_EMETTITORI->setCurrentRow(0);
  EXPECT_EQ(f.Label15->text(), MSG[407]);
  f.Unload();
  waits::serveEventsFor(0);

  fixtures::connection().Execute("DELETE FROM attive WHERE codice LIKE '%07'");
  Form_IR& g = w();
  g.Show();
  EXPECT_EQ(g.List_EMETTITORI->count(), 0);
  EXPECT_EQ(EMETTITORI_TROVATI, 0);
  EXPECT_EQ(g.Label15->text(), MSG[409]);
}

TEST_F(Libreria, AMissingOrUnusableLibraryGivesAMessageAndNoLists) {
  const QString file = paths::local(ir_library::kFile);
  QFile::remove(file);
  Form_IR* f = &w();
  f->Show();
  EXPECT_EQ(fixtures::messages(), QStringList{"Need Data File  | " + dialogs::defaultTitle()});
  EXPECT_EQ(f->List_EMETTITORI->count(), 0);
  EXPECT_FALSE(QFile::exists(file));
  click(f->Image7);
  EXPECT_FALSE(Forms::isLoaded<Form_IR>());
  waits::serveEventsFor(0);

  dialogs::clearShown();
  const QByteArray testo = "non un archivio\r\n";
  fixtures::writeFile(file, testo);
  f = &w();
  f->Show();
  ASSERT_EQ(dialogs::shown().size(), 1u);
  EXPECT_EQ(dialogs::shown()[0].prompt,
            "Il file dei codici IR non è utilizzabile.\r\nFile: " + file + "\r\nIl file non è un database.");
  EXPECT_EQ(f->List_EMETTITORI->count(), 0);
  EXPECT_EQ(fixtures::fileBytes(file), testo);
}

TEST_F(Libreria, AveragingTheCapture) {
  Form_IR& f = w();
  const QStringList prima{"E98", "E100", "E101", "E103", "E104", "B100"};
  for (int i = 0; i < prima.size(); ++i) ELENCO_IMPULSI[static_cast<size_t>(i + 1)] = prima[i];
  RIFERIMENTO_CLASSE = 100;
  f.FAI_MEDIA____("E");
  EXPECT_EQ(MEDIA_CALCOLATA, 100);
  QStringList dopo;
  for (int i = 1; i <= 6; ++i) dopo << ELENCO_IMPULSI[static_cast<size_t>(i)];
  EXPECT_EQ(dopo, (QStringList{"E100", "E100", "E100", "E100", "E104", "B100"}));
}
