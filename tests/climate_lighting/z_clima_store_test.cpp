// The climate window storing a function as links on a real project: the
// save of a new function, the two season pages, the sources, removals by
// double click, the erase, links of other functions left alone, and a
// database failure that leaves the project as it was.
#include <gtest/gtest.h>

#include <QTest>

#include "shell/help.h"
#include "z_clima_store_fixture.h"

using namespace VARIABILI;
using namespace clima_store;

namespace {

using Campi = std::map<QString, QString>;

void expectCampi(int64_t id, const Campi& attesi, const char* quale) {
  const Campi r = riga(id);
  for (const auto& [campo, valore] : attesi)
    EXPECT_EQ(r.count(campo) ? r.at(campo) : QString("<none>"), valore) << quale << " " << campo.toStdString();
}

// The highest link ID, or 0 on an empty table, where max() gives NULL. Taken before a save, it
// lets the test address the new rows as that ID plus 1, plus 2 and so on.
int64_t ultimoId() { return fixtures::scalar("SELECT ifnull(max(ID), 0) FROM associazioni").toLongLong(); }

// The notice text counts only while the notice window is loaded and visible. Otherwise the result
// is empty, so a text left in HELP_MESSAGGIO by an earlier notice is not taken for a new one.
QString notizia() {
  return Forms::isLoaded<HELP>() && Forms::get<HELP>().isVisible() ? HELP_MESSAGGIO : QString();
}

// The two sources of a function chosen as the user does: "Sonda sala"
// measures, gateway channel 215 gives the fixed set-point `valore`.
void sorgentiTermostato(Z_CLIMA& w, const QString& valore = "96") {
  // Both sources are picked by the row ID of the point and not by the text shown, because the text
  // of a gateway channel also carries its fixed value.
  scegliId(w.Combo_misuratori, idOf("0E4115", 5).toLongLong());
  scegliId(w.Combo_impostatori, idCanaleGateway(215).toLongLong());
  // The key clicks add to what the field already holds, so it is emptied first. With an empty
  // `valore` nothing is typed and the field stays empty, which is the case the refusal test needs.
  w.Text7->clear();
  QTest::keyClicks(w.Text7, valore);
}

void salva(Z_CLIMA& w) { fixtures::click(w.Image7); }

// "Termostato" stored with three outputs: "Pompa", "Ventilatore", "Valvola".
void termostatoConTreUscite() {
  // The order of the three outputs is the order of the list rows: row 1 is "Ventilatore" on
  // 0F2075, the only one of the three on that module. The removal tests double click that row, so
  // the effect on its module can be told from the other two outputs.
  termostato();
  uscita(39, {"0B2011/1"});
  uscita(39, {"0F2075/1"});
  uscita(39, {"0B2011/2"});
}

}  // namespace

// The save writes its rows in a fixed order, which the test reads back by ID: measuring link,
// set-point link, output link, enabling link. The channel numbers hang together: function 39 is
// enabled through 39 - 20 = 19 and sends its result on 39 + 124 = 163.
TEST(ClimaSalva, ANewFunctionIsStoredAsItsFourLinksWithNoteAndFixedValue) {
  progettoCasa();
  Z_CLIMA& w = apri();
  scegli(w, "Termostato");
  sorgentiTermostato(w);
  w.Text10->setText("Camera dell'ospite");
  pick(w.Combo_COMANDI, "Estate");
  scegliUscita(w, "Pompa", "0B2011");
  // Read after the choices and just before the save, so the difference below counts only what the
  // save adds.
  const int64_t prima = ultimoId();
  ASSERT_TRUE(visibile(w.Image7));
  salva(w);

  // The two checks work together. Four rows above the old maximum, with the new maximum exactly
  // four higher, leave no gap, so the rows `prima + 1` to `prima + 4` exist and can be read one by
  // one.
  EXPECT_EQ(ultimoId() - prima, 4);
  EXPECT_EQ(fixtures::scalar("SELECT count(*) FROM associazioni WHERE ID > " + QString::number(prima)), "4");
  // Row IDs of the points, as text. The `notee` column of a link holds the row ID of the point
  // that sends, so the measuring link carries `sonda` and the output link carries `pid`.
  const QString sonda = idOf("0E4115", 5), pid = idFunzione(39);
  // The single 1 in Solo_se is the 19th digit from the left, matching the enabling channel 19 of
  // function 39. The measuring and the set-point link mirror each other in on_ and off_: 39 and 0
  // here, 0 and 39 in the next row.
  expectCampi(prima + 1,
              {{"identificativoRX", "0A3C70/39"}, {"OUT_RX", "39"}, {"identificativoTX", "0E4115/5"},
               {"IN_TX", "5"}, {"opzione", "J"}, {"modo_", "01000000U"}, {"on_", "39"}, {"off_", "0"},
               {"giorno", "006"}, {"Solo_se", "000000000000000000100000"}, {"modo_col", "01"}, {"vspe", "128"},
               {"vpart", "11"}, {"SPEC_9", "01"}, {"notee", sonda}, {"NOME_VOCALE", "Termostato"},
               {"settimana", ""}, {"vacc", ""}, {"PROG", "Pg"}},
              "U1");
  expectCampi(prima + 2,
              {{"identificativoRX", "0A3C70/39"}, {"identificativoTX", "FFFEFF/215"}, {"IN_TX", "215"},
               {"opzione", "a"}, {"modo_", "01000000R"}, {"on_", "0"}, {"off_", "39"}, {"giorno", "003"},
               {"Solo_se", "00000000"}, {"vspe", "128"}, {"vpart", "11"}, {"SPEC_9", "01"},
               {"notee", idCanaleGateway(215)}, {"PROG", "Pg"}},
              "R1");
  expectCampi(prima + 3,
              {{"identificativoRX", "0B2011/1"}, {"OUT_RX", "1"}, {"identificativoTX", "0A3C70/163"},
               {"IN_TX", "163"}, {"opzione", "A"}, {"notee", pid}, {"NOME_VOCALE", "Pompa"}, {"on_", "128"},
               {"off_", "128"}, {"modo_", "000000001"}, {"settimana", "11100000"}, {"giorno", "001"},
               {"modo_col", "251"}, {"vacc", "9"}, {"ora", "251"}, {"PROG", "Pg"}},
              "output");
  expectCampi(prima + 4,
              {{"identificativoRX", "0A3C70/19"}, {"OUT_RX", "19"}, {"identificativoTX", "0D3015/2"},
               {"IN_TX", "2"}, {"opzione", "P"}, {"on_", "251"}, {"off_", "9"}, {"modo_", "00000000"},
               {"Solo_se", "00000000"}, {"settimana", "11100000"}, {"giorno", "000"}, {"PROG", "Pg"}},
              "enabling");
  // The typed value and the note are not part of the links: the value goes to the row of the
  // gateway channel and the note to the row of the function.
  EXPECT_EQ(fixtures::scalar("SELECT Spec FROM nick WHERE ID = " + idCanaleGateway(215)), "96");
  EXPECT_EQ(fixtures::scalar("SELECT testo FROM nick WHERE ID = " + pid), "Camera dell'ospite");
  EXPECT_EQ(notizia(), QString(29, ' ') + "OK !");
  // The notice stands at its offset from the climate window.
  EXPECT_EQ(HELP_LEFT, w.Left() + 1800);
  EXPECT_EQ(HELP_TOP, w.Top() + 600);
  EXPECT_EQ(twips::fontSize(Forms::get<HELP>().Label1), 30);
  EXPECT_EQ(Forms::get<HELP>().Timer1->Interval(), 400);
  // A successful save empties the selector and hides the page, so the function has to be chosen
  // again before its stored state can be read back through the window.
  EXPECT_EQ(w.Combo_PID->currentIndex(), -1);
  EXPECT_TRUE(w.Frame21->isHidden());

  // Chosen again, the function shows what was stored.
  scegli(w, "Termostato");
  EXPECT_EQ(w.LISTA_MISURATORI->item(0)->text(), "Sonda sala");
  EXPECT_TRUE(w.LISTA_IMPOSTATORI->item(0)->text().startsWith("QWG  215 ! Valore fisso 96"));
  EXPECT_EQ(w.Text7->text(), "96");
  ASSERT_EQ(w.LISTA_ATTIVATORI[0]->count(), 1);
  EXPECT_EQ(w.LISTA_ATTIVATORI[0]->item(0)->text(), "Estate");
  ASSERT_EQ(w.LISTA_UTILIZZATORI->count(), 1);
  EXPECT_EQ(w.LISTA_UTILIZZATORI->item(0)->text(), "Pompa");
}

// A function with two season pages stores one pair of source links for each page, while a function
// with a single page stores one pair. The receiver tells them apart: channel 35 works with the
// enabling channels 23 and 24, channel 38 with 18 alone.
TEST(ClimaSalva, TheSeasonChannelsStoreTwoPairsAndBothEnablingPages) {
  struct Caso {
    const char* funzione;
    bool spegnibile;
    QString ricevitore;
    QStringList soloSe;  // of the measuring links
  };
  // In Solo_se the position of the 1 gives the enabling channel: the 23rd and 24th digits for the
  // two pages of "Clima sala", the 18th for "Serra". The 2 in the 10th digit of "Serra" comes with
  // Check4 being set; 10 is 38 - 28.
  const Caso casi[] = {
      {"Clima sala", false, "0A3C70/35", {"000000000000000000000010", "000000000000000000000001"}},
      {"Serra", true, "0A3C70/38", {"000000000200000001000000"}},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.funzione);
    progettoCasa(c.funzione);
    Z_CLIMA& w = apri();
    scegli(w, c.funzione);
    sorgentiTermostato(w);
    w.Check4->setChecked(c.spegnibile);
    pick(w.Combo_COMANDI, "Estate");
    // Two expected conditions mean two season pages. Command3 turns to the second page, so
    // "Ingresso 3" is stored as the enabling point of channel 24 and not of 23.
    if (c.soloSe.size() == 2) {
      fixtures::click(w.Command3);
      pick(w.Combo_COMANDI, "Ingresso 3");
    }
    salva(w);
    const QString dove = "identificativoRX = '" + c.ricevitore + "'";
    const QStringList righe = collegamenti("modo_, Solo_se, vspe, vpart, SPEC_9", dove);
    if (c.soloSe.size() == 2) {
      // The first pair belongs to the summer page and the second to the winter page. They differ
      // in the last column because each page starts with its own curve mode, stored as 01 and 08.
      EXPECT_EQ(righe, (QStringList{"01000000U | " + c.soloSe[0] + " | 128 | 11 | 01",
                                    "01000000R | 00000000 | 128 | 11 | 01",
                                    "01000000U | " + c.soloSe[1] + " | 128 | 11 | 08",
                                    "01000000R | 00000000 | 128 | 11 | 08"}));
      EXPECT_EQ(collegamenti("identificativoTX", "identificativoRX = '0A3C70/23'"), QStringList{"0D3015/2"});
      EXPECT_EQ(collegamenti("identificativoTX", "identificativoRX = '0A3C70/24'"), QStringList{"0D3015/3"});
    } else {
      // Must stop the test when it fails, because the next line indexes into the list.
      ASSERT_EQ(righe.size(), 2);
      EXPECT_EQ(righe[0], "01000000U | " + c.soloSe[0] + " | 128 | 11 | 01");
      EXPECT_EQ(collegamenti("identificativoTX", "identificativoRX = '0A3C70/18'"), QStringList{"0D3015/2"});
    }
    // The next round replaces the project, so the window of this one is closed first.
    w.Unload();
  }
}

// A function used as a source is stored by its result channel: 36 + 124 = 160. For the output, the
// point has field 11 in its own row and number 3 in the link, while IN_TX keeps 11.
TEST(ClimaSalva, ACalculationPointOrAValueDrivenOutputIsASource) {
  progettoCasa();
  Z_CLIMA& w = apri();
  scegli(w, "Termostato");
  scegliId(w.Combo_misuratori, idFunzione(36).toLongLong());
  scegliId(w.Combo_impostatori, idOf("0B4511", 11).toLongLong());
  // The set-point is now a point on the bus, so there is no fixed value to type.
  EXPECT_TRUE(w.Text7->isReadOnly());
  salva(w);
  EXPECT_EQ(collegamenti("identificativoTX, IN_TX, opzione", "identificativoRX = '0A3C70/39'"),
            (QStringList{"0A3C70/160 | 160 | A", "0B4511/3 | 11 | a"}));
}

TEST(ClimaSalva, AnEmptyFixedValueIsRefusedAndNothingIsWritten) {
  progettoCasa();
  Z_CLIMA& w = apri();
  scegli(w, "Termostato");
  sorgentiTermostato(w, "");
  // The whole database is compared as text, so a write to any dumped table would show and not only
  // one to the links. It is taken after the choices, which leaves the save as the only step
  // between the two dumps.
  const QString prima = fixtures::dump(fixtures::connection());
  dialogs::clearShown();
  salva(w);
  EXPECT_EQ(fixtures::messages(), QStringList{"Impostare un valore fisso al PUNTO ''IMPOSTATORE'' " +
                                              QString(" | A T T E N Z I O N E")});
  EXPECT_EQ(dialogs::shown()[0].buttons, dialogs::vbOKOnly);
  EXPECT_EQ(fixtures::dump(fixtures::connection()), prima);
}

TEST(ClimaSalva, ADoubleClickRemovesOneOutputAndMarksItsModule) {
  progettoCasa();
  termostatoConTreUscite();
  main().PIPPO_CANCELLA();
  Z_CLIMA& w = apri();
  scegli(w, "Termostato");
  ASSERT_EQ(w.LISTA_UTILIZZATORI->count(), 3);
  ASSERT_EQ(w.LISTA_UTILIZZATORI->item(1)->text(), "Ventilatore");
  dialogs::clearShown();
  // The answer has to be set before the double click, because the question is asked and answered
  // while the double click is still being handled.
  dialogs::answer(dialogs::vbYes);
  doppioClicRiga(w.LISTA_UTILIZZATORI, 1);
  EXPECT_EQ(fixtures::messages(), QStringList{" | Vuoi eliminare questo collegamento  ? "});
  EXPECT_EQ(collegamenti("identificativoRX", "identificativoTX = '0A3C70/163'"), (QStringList{"0B2011/1", "0B2011/2"}));
  // 0F2075 has no other link in this function, so the mark comes from the removed output.
  EXPECT_EQ(fixtures::scalar("SELECT Modificato FROM attive WHERE codice = '0F2075'"), "Pg");
  EXPECT_EQ(w.USCITA_DA_ELIMINARE, 0);
}

TEST(ClimaSalva, CurvaClimaticaKeepsTheOutputsForOneSave) {
  progettoCasa();
  termostatoConTreUscite();
  Z_CLIMA& w = apri();
  scegli(w, "Termostato");
  const QStringList uscite = collegamenti("ID, identificativoRX", "identificativoTX = '0A3C70/163'");
  ASSERT_EQ(uscite.size(), 3);
  // Check3 is the only difference from the removal test above: same row, same answer. The IDs are
  // compared along with the receivers, so links deleted and written again under new IDs would fail
  // too. The box clears itself, so it covers a single operation.
  w.Check3->setChecked(true);
  dialogs::answer(dialogs::vbYes);
  doppioClicRiga(w.LISTA_UTILIZZATORI, 1);
  EXPECT_EQ(collegamenti("ID, identificativoRX", "identificativoTX = '0A3C70/163'"), uscite);
  EXPECT_FALSE(w.Check3->isChecked());
}

// The output is in the list but not yet stored, and no source is chosen. The refusal comes before
// the usual question, which is why it is the only message and no answer is prepared.
TEST(ClimaSalva, RemovalsNeedBothSources) {
  progettoCasa();
  Z_CLIMA& w = apri();
  scegli(w, "Termostato");
  scegliUscita(w, "Pompa", "0B2011");
  ASSERT_EQ(w.LISTA_UTILIZZATORI->count(), 1);
  ASSERT_EQ(w.LISTA_MISURATORI->count(), 0);
  const QString prima = fixtures::dump(fixtures::connection());
  dialogs::clearShown();
  doppioClicRiga(w.LISTA_UTILIZZATORI, 0);
  EXPECT_EQ(fixtures::messages(),
            QStringList{QString::fromUtf8("Non è possibile eliminare voci se  PUNTO DI LETTURA o PUNTO IMPOSTATORE "
                                          "non sono assegnati | A T T E N Z I O N E")});
  EXPECT_EQ(dialogs::shown()[0].buttons, dialogs::vbOKOnly);
  EXPECT_EQ(fixtures::dump(fixtures::connection()), prima);
  EXPECT_EQ(w.USCITA_DA_ELIMINARE, 0);
}

TEST(ClimaSalva, TheEraseRemovesTheFunctionButTheSecondSeasonPage) {
  progettoCasa();
  ingressi("Clima camera", 36, "0E4115/5", "J", idOf("0E4115", 5), "FFFEFF/215", idCanaleGateway(215),
           "000000000000000000000010");
  uscita(36, {"0B2011/1"});
  abilitaDa(23);
  abilitaDa(24, "0D3015/3");
  main().SCRIVI_NOTE(idFunzione(36), "Nota");
  main().PIPPO_CANCELLA();
  Z_CLIMA& w = apri();
  scegli(w, "Clima camera");
  dialogs::answer(dialogs::vbYes);
  QTest::mouseDClick(w.Label8, Qt::LeftButton);
  // The condition covers the three groups that go: the source links into channel 36, the output
  // links sent on 36 + 124 = 160, and the enabling link of the first page, channel 23.
  EXPECT_EQ(collegamenti("ID", "identificativoRX = '0A3C70/36' OR identificativoTX = '0A3C70/160' OR "
                        "identificativoRX = '0A3C70/23'"),
            QStringList{});
  EXPECT_EQ(collegamenti("identificativoTX", "identificativoRX = '0A3C70/24'"), QStringList{"0D3015/3"});
  EXPECT_EQ(fixtures::scalar("SELECT testo FROM nick WHERE ID = " + idFunzione(36)), "");
  EXPECT_EQ(fixtures::scalar("SELECT Modificato FROM attive WHERE codice = '0B2011'"), "Pg");
  EXPECT_EQ(notizia(), QString(29, ' ') + "OK !");

  // Without stored links the function loads like a new one: first curve mode, shift 32, gain 11
  // and no outputs.
  scegli(w, "Clima camera");
  EXPECT_EQ(w.Combo1->currentIndex(), 0);
  EXPECT_EQ(w.Slider4->value(), 32);
  EXPECT_EQ(w.Slider2->value(), 11);
  EXPECT_EQ(w.LISTA_UTILIZZATORI->count(), 0);
}

TEST(ClimaSalva, AnotherFunctionMeasuringThisEventKeepsItsLink) {
  progettoCasa();
  termostato();
  uscita(39, {"0B2011/1"});
  // "Serra" measures the result of "Termostato", so its source link has the same transmitter,
  // 0A3C70/163, as the output links of "Termostato". A save that cleared old outputs by
  // transmitter alone would delete it as well.
  ingressi("Serra", 38, "0A3C70/163", "A", idFunzione(39), "FFFEFF/215", idCanaleGateway(215),
           "000000000000000001000000");
  Z_CLIMA& w = apri();
  scegli(w, "Termostato");
  salva(w);
  EXPECT_EQ(collegamenti("identificativoRX", "identificativoTX = '0A3C70/163'"),
            (QStringList{"0A3C70/38", "0B2011/1"}));
}

TEST(ClimaSalva, AFailingWriteOrDeletionLeavesTheProjectAsItWas) {
  struct Caso {
    const char* cosa;
    QString trigger;
    bool cancella;
    QString messaggio;
  };
  // Each trigger refuses a single statement in the middle of the work. RAISE(ABORT) undoes only
  // that statement and leaves an open transaction open, so the writes already made, such as the
  // source links stored ahead of the output, have to be undone by the program itself.
  const Caso casi[] = {
      {"the insert of the output link",
       "CREATE TRIGGER rifiuta BEFORE INSERT ON associazioni WHEN NEW.identificativoRX = '0B2011/1' "
       "BEGIN SELECT RAISE(ABORT, 'scrittura rifiutata'); END",
       false, QString::fromUtf8("La funzione Termostato non è stata salvata")},
      {"a deletion of the erase",
       "CREATE TRIGGER rifiuta BEFORE DELETE ON associazioni WHEN OLD.identificativoRX = '0A3C70/19' "
       "BEGIN SELECT RAISE(ABORT, 'cancellazione rifiutata'); END",
       true, QString::fromUtf8("La funzione Termostato non è stata cancellata")},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.cosa);
    progettoCasa(c.cancella ? "Cancellazione" : "Salvataggio");
    termostato();
    uscita(39, {"0B2011/2"});
    abilitaDa(19);
    main().PIPPO_CANCELLA();
    // Created after the setup and before the first dump, so both dumps are taken with the same
    // schema.
    fixtures::connection().Execute(c.trigger);
    Z_CLIMA& w = apri();
    scegli(w, "Termostato");
    w.Text10->setText("Nuova nota");
    // The insert trigger fires only for 0B2011/1, which is "Pompa". The erase needs no new output,
    // since its trigger waits for the deletion of the enabling link on channel 19.
    if (!c.cancella) scegliUscita(w, "Pompa", "0B2011");
    const QString prima = fixtures::dump(fixtures::connection());
    dialogs::clearShown();
    if (c.cancella) {
      dialogs::answer(dialogs::vbYes);
      QTest::mouseDClick(w.Label8, Qt::LeftButton);
    } else {
      salva(w);
    }
    EXPECT_EQ(fixtures::dump(fixtures::connection()), prima);
    // Stops here when no dialog came up, because back() on an empty list is undefined.
    ASSERT_FALSE(dialogs::shown().empty());
    EXPECT_TRUE(dialogs::shown().back().prompt.startsWith(c.messaggio)) << dialogs::shown().back().prompt.toStdString();
    EXPECT_EQ(notizia(), "");
    // The window keeps the function and its note.
    EXPECT_EQ(w.Combo_PID->currentText(), "Termostato");
    // Unlike after a successful save, the user's input stays in place and the save can be tried
    // again.
    EXPECT_EQ(w.Text10->text(), "Nuova nota");
    EXPECT_EQ(w.USCITA_DA_ELIMINARE, 0);
    w.Unload();
  }
}
