// The link store: reading, finding, adding and marking links, the rows of
// table `associazioni`.
#include <QStringList>

#include "links/link_rows.h"
#include "links/stringhe_prog.h"
#include "projectdb/database.h"
#include "shared/variabili_links.h"
#include "shell/mdiform1.h"
#include "system/values.h"

using namespace VARIABILI;
using values::Mid;

namespace {

// The six time columns are read as the decimal text of their number: ""
// gives "0", " 5" gives "5", "1.5" stays "1.5".
QString normalisedTime(const db::Recordset& rs, const char* column) {
  return QString::number(values::Val(rs.text(column)), 'g', 15);
}

// The dimmer and colour settings of one output channel from a link row.
void readChannel(std::array<QString, 11>& channel, const db::Recordset& rs, const QString& modoOfFirstRow) {
  channel[0] = rs.text("vpart");
  channel[1] = rs.text("tsu");
  channel[2] = rs.text("stsu");
  channel[3] = rs.text("vacc");
  channel[4] = rs.text("tgiu");
  channel[5] = rs.text("stgiu");
  channel[6] = rs.text("vspe");
  channel[7] = QString();
  channel[8] = modoOfFirstRow;
  channel[9] = rs.text("modo_col");
}

std::array<QString, 11>* channelOfOutput(const QString& receiver) {
  // The first digit after the "/" of the receiver picks the channel.
  const QString digit = Mid(receiver, 8, 1);
  if (digit == "1") return &PARAMETRI_CANALE1;
  if (digit == "2") return &PARAMETRI_CANALE2;
  if (digit == "3") return &PARAMETRI_CANALE3;
  return nullptr;
}

// The columns of a new link after ID and PROG, in the order of
// links::kWholeLinkColumns, and the variables they are written from.
QStringList newRowValues(const QString& numWiz, const QString& azioneWiz) {
  return {LINK_IDENTIFICATIVO_RX, LINK_OUT_RX, LINK_IDENTIFICATIVO_TX, LINK_IN_TX, LINK_OPZIONE, LINK_MODO,
          LINK_ON, LINK_OFF, LINK_TEMPO_ON1, LINK_TEMPO_ON2, LINK_TEMPO_OFF1, LINK_TEMPO_OFF2,
          LINK_TEMPO_ASP1, LINK_TEMPO_ASP2, LINK_NOTEE, LINK_SOLO_SE, LINK_MINUTO, LINK_ORA, LINK_GIORNO,
          LINK_SETTIMANA, LINK_DATO13, LINK_STGIU, LINK_STSU, LINK_TGIU, LINK_TSU, LINK_MODO_COL, LINK_VACC,
          LINK_VSPE, LINK_VPART, LINK_PROG1, LINK_PROG2, LINK_VOC, LINK_NOME_VOCALE, numWiz, azioneWiz,
          LINK_SELEZIONE, LINK_SPEC_9, LINK_SPEC_10};
}

void buildProgrammingStrings() {
  if (STRINGHE_PROG::usesExtendedForm(Mid(LINK_IDENTIFICATIVO_RX, 5, 2))) {
    STRINGHE_PROG::COMPONI_PROG_MASCHERA();
  } else {
    FUNZIONI_CALCOLO::COMPONI_PROG1();
    STRINGHE_PROG::COMPONI_PROG2();
  }
}

}  // namespace

QString links::wholeLinkInsert() {
  static const QString sql = [] {
    QString columns = "ID";
    QString marks = "?1";
    int mark = 1;
    for (const char* column : kWholeLinkColumns) {
      columns += QString(", ") + column;
      marks += ", ?" + QString::number(++mark);
    }
    return "INSERT INTO associazioni (" + columns + ") VALUES (" + marks + ")";
  }();
  return sql;
}

void MDIForm1::LEGGI_ASSOCIAZIONE() {
  ESITO_LETTURA_LINK.clear();
  ID_LINK_TROVATO = 0;
  NUMERO_WIZARD = "0";
  RS.Open("Select * From associazioni WHERE identificativoRX = " + db::sqlText(LINK_IDENTIFICATIVO_RX) +
              " AND  identificativoTX = " + db::sqlText(LINK_IDENTIFICATIVO_TX) + " Order by ID",
          CN);
  if (RS.isEOF()) {
    ESITO_LETTURA_LINK = "NUOVO";
    return;
  }
  ESITO_LETTURA_LINK = "ESISTE_GIA";
  ID_LINK_TROVATO = RS.integer("ID");
  LINK_OPZIONE = RS.text("opzione");
  LINK_MODO = RS.text("modo_");
  LINK_ON = LINK_ON_LETTO = RS.text("on_");
  LINK_OFF = LINK_OFF_LETTO = RS.text("off_");
  PROG_TEMPO_ON1 = LINK_TEMPO_ON1 = normalisedTime(RS, "tempo_on1");
  PROG_TEMPO_ON2 = LINK_TEMPO_ON2 = normalisedTime(RS, "tempo_on2");
  PROG_TEMPO_OFF1 = LINK_TEMPO_OFF1 = normalisedTime(RS, "tempo_off1");
  PROG_TEMPO_OFF2 = LINK_TEMPO_OFF2 = normalisedTime(RS, "tempo_off2");
  PROG_TEMPO_ASP1 = LINK_TEMPO_ASP1 = normalisedTime(RS, "tempo_asp1");
  PROG_TEMPO_ASP2 = LINK_TEMPO_ASP2 = normalisedTime(RS, "tempo_asp2");
  LINK_NOTEE_SCELTA = RS.text("notee");
  LINK_SOLO_SE = RS.text("Solo_se");
  LINK_MINUTO = RS.text("minuto");
  NUMERO_WIZARD = RS.text("num_wizard");
  LINK_SETTIMANA = RS.text("settimana");
  LINK_DATO13 = RS.text("dato13");
  LINK_GIORNO = RS.text("giorno");
  LINK_ORA = RS.text("ora");
  LINK_STGIU = RS.text("stgiu");
  LINK_STSU = RS.text("stsu");
  LINK_TGIU = RS.text("tgiu");
  LINK_TSU = RS.text("tsu");
  LINK_MODO_COL = RS.text("modo_col");
  LINK_VACC = RS.text("vacc");
  LINK_VSPE = RS.text("vspe");
  LINK_VPART = RS.text("vpart");
  LINK_SPEC_9 = RS.text("SPEC_9");
  LINK_SPEC_10 = RS.text("SPEC_10");

  const QString modoOfFirstRow = LINK_MODO;
  if (auto* channel = channelOfOutput(LINK_IDENTIFICATIVO_RX)) readChannel(*channel, RS, modoOfFirstRow);
  if (TIPO_UTILIZZATORE != "RGB") return;

  // An RGB link is three rows with consecutive IDs, one per colour channel.
  // A following row counts only when it belongs to the same link: the same
  // command point and a receiver in the same module.
  const QString transmitter = RS.text("identificativoTX");
  const QString module = Mid(RS.text("identificativoRX"), 1, 6);
  auto readFollowingChannel = [&](int64_t id, std::array<QString, 11>& channel) {
    RS.Open("Select * From associazioni WHERE ID = " + QString::number(id), CN);
    if (RS.isEOF() || RS.text("identificativoTX") != transmitter ||
        Mid(RS.text("identificativoRX"), 1, 6) != module)
      return false;
    LINK_MODO_COL = RS.text("modo_col");
    readChannel(channel, RS, modoOfFirstRow);
    return true;
  };
  if (readFollowingChannel(ID_LINK_TROVATO + 1, PARAMETRI_CANALE2))
    readFollowingChannel(ID_LINK_TROVATO + 2, PARAMETRI_CANALE3);
}

// Both searches take the link with the lowest ID when several match, the
// one LEGGI_ASSOCIAZIONE reads.
void MDIForm1::CERCA_LINK_E() {
  ESITO_RICERCA_LINK = "NUOVO";
  ID_LINK_TROVATO = 0;
  RS.Open("Select ID, modo_ From associazioni WHERE identificativoRX = " + db::sqlText(LINK_IDENTIFICATIVO_RX) +
              " AND  identificativoTX = " + db::sqlText(LINK_IDENTIFICATIVO_TX) + " Order by ID LIMIT 1",
          CN);
  if (RS.isEOF()) return;
  ESITO_RICERCA_LINK = links::isPairedRow(RS.text("modo_")) ? "IMPOSTA" : "ESISTE_GIA";
  ID_LINK_TROVATO = RS.integer("ID");
}

void MDIForm1::CERCA_LINK_SPEC() {
  ESITO_RICERCA_LINK = "NUOVO";
  ID_LINK_TROVATO = 0;
  const QString id =
      CN.Scalar("Select min(ID) From associazioni WHERE identificativoRX = ?1", {LINK_IDENTIFICATIVO_RX});
  if (id.isEmpty()) return;
  ESITO_RICERCA_LINK = "ESISTE_GIA";
  ID_LINK_TROVATO = id.toLongLong();
}

void MDIForm1::DATI_DEL_LINK(int64_t ID_UNIVOCO) {
  MODO_DEL_LINK.clear();
  RS.Open("Select * From associazioni WHERE ID =" + QString::number(ID_UNIVOCO), CN);
  if (!RS.isEOF()) MODO_DEL_LINK = RS.text("modo_");
}

void MDIForm1::AGGIUNGI_LINK(QString& num_wiz, QString& azione_wiz) {
  buildProgrammingStrings();
  if (num_wiz == "0") {
    num_wiz.clear();
    azione_wiz.clear();
  }
  const QString module = Mid(LINK_IDENTIFICATIVO_RX, 1, 6);
  // The row and the "Pg" marks of its module are stored together: a link
  // stored without them would be skipped by a programming run of the
  // marked modules only.
  db::Transaction transaction(CN);
  // Pairs and RGB links rely on a new row taking the highest ID + 1.
  const int64_t id = CN.Scalar("Select max(ID) From associazioni").toLongLong() + 1;
  QStringList bound{QString::number(id), "Pg"};
  bound += newRowValues(num_wiz, azione_wiz);
  CN.Execute(links::wholeLinkInsert(), bound);
  MARCA_Pg(module);
  MARCA_ASS(module);
  transaction.commit();
  LINK_SELEZIONE.clear();
  LINK_VOC.clear();
}

void MDIForm1::azzera_per_link() {
  for (QString* v : {&LINK_IDENTIFICATIVO_RX, &LINK_OUT_RX, &LINK_OPZIONE, &LINK_MODO, &LINK_ON, &LINK_OFF,
                     &LINK_TEMPO_ON1, &LINK_TEMPO_ON2, &LINK_TEMPO_OFF1, &LINK_TEMPO_OFF2, &LINK_TEMPO_ASP1,
                     &LINK_TEMPO_ASP2, &PROG_TEMPO_ON1, &PROG_TEMPO_ON2, &PROG_TEMPO_OFF1, &PROG_TEMPO_OFF2,
                     &PROG_TEMPO_ASP1, &PROG_TEMPO_ASP2, &LINK_NOTEE, &LINK_MINUTO, &LINK_ORA, &LINK_DATO13,
                     &LINK_STGIU, &LINK_STSU, &LINK_TGIU, &LINK_TSU, &LINK_MODO_COL, &LINK_VACC, &LINK_VSPE,
                     &LINK_VPART, &LINK_SPEC_9, &LINK_SPEC_10, &LINK_PROG1, &LINK_PROG2, &LINK_NOME_VOCALE})
    v->clear();
  LINK_SOLO_SE = "00000000";
  LINK_GIORNO = "000";
  LINK_SETTIMANA = "00000000";
}

void MDIForm1::MARCA_Pg(const QString& CO_D) {
  // The module's row, the first one should there be more; a module without
  // its row has nothing to mark.
  CN.Execute(
      "Update attive Set Modificato = 'Pg' WHERE rowid = (Select rowid From attive WHERE codice = ?1 LIMIT 1)",
      {CO_D});
}
