#pragma once
// A project for storing climate functions, made by the program's own code
// (the module editor's default points, the link store): the 64-point module
// 0A3C70 with the functions "Termostato" (channel 39), "Clima sala" (35),
// "Clima camera" (36) and "Serra" (38); the sensor "Sonda sala" (input 5,
// "J") of 0E4115; the gateway channels; the old-generation relays 0B2011
// ("Pompa", "Valvola", "Ventola") and 0B3011 ("Pompa", "Scaldino",
// "Deumidificatore", "Ricircolo"); "Ventilatore" of
// the new-generation 0F2075; the dimmer "Faretto" of 0E1065; "Uscita
// analogica" (output 3) of 0B4511, driven by a value; the inputs of 0D3015,
// "Estate" its input 2.

#include <QTest>
#include <map>

#include "fixtures/module_record_builder.h"
#include "module_editor/punti_default.h"
#include "z_clima_fixture.h"

namespace clima_store {

using namespace VARIABILI;
using namespace clima_fixture;

// A module with the editor's default points of its type and the names and
// input letters given by point.
inline void modulo(const QString& codice, int punti, const QString& uscite, const std::map<int, QString>& nomi,
                   const std::map<int, QString>& lettere = {}) {
  record_builder::newModule(codice, punti, "");
  CODICE_MODULO = codice;
  TIPO_MODULO = codice.right(2);
  MODULO_NUO.clear();
  QString kind = uscite;
  if (punti == 64) {
    FUNZIONI_COMUNI::PUNTI_NUOVI_64(kind);
  } else {
    QString input = "INPUT", lettera = "P";
    FUNZIONI_COMUNI::PUNTI_BASE_8(input, lettera);
    FUNZIONI_COMUNI::PUNTI_ESTESI_16_32(kind);
  }
  for (const auto& [p, nome] : nomi) PUNTI_NICK[size_t(p)] = nome;
  for (const auto& [p, lettera] : lettere) PUNTI_ING[size_t(p)] = lettera;
  MODULO_NOME = "Modulo " + codice;
  STATO_MODULO = "NUOVO_MODULO";
  main().AGGIUNGI_MODIFICA_MODULO(codice, "");
}

inline QString idCanaleGateway(int canale) {
  return fixtures::scalar("SELECT ID FROM nick WHERE codice = 'FFFEFF' AND numero_filo = '" + QString::number(canale) +
                          "'");
}

// The nick ID of a function's point (channel c is point c + 8).
inline QString idFunzione(int canale) { return idOf("0A3C70", canale + 8); }

inline void progettoCasa(const QString& nome = "Clima casa") {
  LINGUE::ITALIANO();
  dialogs::useScript(true);
  fixtures::newProject(nome);
  main().CONTROLLA_PRESENZA_QWG();
  modulo("0A3C70", 64, "RELE", {{47, "Termostato"}, {43, "Clima sala"}, {44, "Clima camera"}, {46, "Serra"}});
  modulo("0E4115", 32, "RELE", {{1, "Sala 1"}, {3, "Sala 3"}, {4, "Sala 4"}, {5, "Sonda sala"}, {6, "Sala 6"},
                                {7, "Sala 7"}, {8, "Sala 8"}},
         {{5, "J"}});
  modulo("0B2011", 32, "RELE", {{9, "Pompa"}, {10, "Valvola"}, {11, "Ventola"}});
  modulo("0B3011", 32, "RELE", {{9, "Pompa"}, {10, "Scaldino"}, {11, "Deumidificatore"}, {12, "Ricircolo"}});
  modulo("0F2075", 64, "RELE", {{9, "Ventilatore"}});
  modulo("0E1065", 64, "DIMMER_N", {{9, "Faretto"}});
  modulo("0B4511", 32, "RELE", {{11, "Uscita analogica"}});
  modulo("0D3015", 32, "RELE", {{1, "Ingresso 1"}, {2, "Estate"}, {3, "Ingresso 3"}, {4, "Ingresso 4"},
                                {5, "Ingresso 5"}, {6, "Ingresso 6"}, {7, "Ingresso 7"}, {8, "Ingresso 8"}});
  // "Uscita analogica" takes a value from a link: it can be a source.
  link({{"RX", "0B4511/3"}, {"OUT_RX", "3"}, {"TX", "0D3015/1"}, {"IN_TX", "1"}, {"OPZIONE", "P"},
        {"MODO", "00000000"}, {"MODO_COL", "100"}});
}

// The measuring and set-point links of function `canale` as the save writes
// them (first season page).
inline void ingressi(const QString& nome, int canale, const QString& misura, const QString& letteraMisura,
                     const QString& idMisura, const QString& riferimento, const QString& idRiferimento,
                     const QString& soloSe) {
  const QString rx = "0A3C70/" + QString::number(canale), c = QString::number(canale);
  link({{"RX", rx}, {"OUT_RX", c}, {"TX", misura}, {"IN_TX", misura.mid(7)}, {"OPZIONE", letteraMisura},
        {"MODO", "01000000U"}, {"ON", c}, {"OFF", "0"}, {"GIORNO", "006"}, {"NOTEE", idMisura}, {"SOLO_SE", soloSe},
        {"MODO_COL", "01"}, {"VSPE", "128"}, {"VPART", "11"}, {"SPEC_9", "01"}, {"NOME_VOCALE", nome}});
  link({{"RX", rx}, {"OUT_RX", c}, {"TX", riferimento}, {"IN_TX", riferimento.mid(7)}, {"OPZIONE", "a"},
        {"MODO", "01000000R"}, {"ON", "0"}, {"OFF", c}, {"GIORNO", "003"}, {"NOTEE", idRiferimento},
        {"SOLO_SE", "00000000"}, {"MODO_COL", "01"}, {"VSPE", "128"}, {"VPART", "11"}, {"SPEC_9", "01"},
        {"NOME_VOCALE", nome}});
}

// "Termostato" measured by "Sonda sala" with the fixed set-point 96 of
// gateway channel 215.
inline void termostato() {
  PUNTO_SPEC = "96";
  double canale = values::Val(idCanaleGateway(215));
  main().MODIFICA_CAMPO_QWG(canale);
  ingressi("Termostato", 39, "0E4115/5", "J", idOf("0E4115", 5), "FFFEFF/215", idCanaleGateway(215),
           "000000000000000000100000");
}

// An output link of function `canale` with its levels, mode, flags and the
// first time's bytes.
struct Uscita {
  QString rx, off = "120", on = "135", limite = "180", modo = "000000001", settimana = "11100000";
  QString tempo1 = "0", tempo2 = "0";
};
inline void uscita(int canale, const Uscita& u) {
  const QString evento = QString::number(canale + 124);
  main().azzera_per_link();
  LINK_IDENTIFICATIVO_RX = u.rx;
  LINK_OUT_RX = u.rx.mid(7);
  LINK_IDENTIFICATIVO_TX = "0A3C70/" + evento;
  LINK_IN_TX = evento;
  LINK_OPZIONE = "A";
  LINK_MODO = u.modo;
  LINK_ON = u.on;
  LINK_OFF = u.off;
  LINK_ORA = u.limite;
  LINK_SETTIMANA = u.settimana;
  LINK_GIORNO = "001";
  LINK_MODO_COL = "251";
  LINK_VACC = "9";
  LINK_TEMPO_ON1 = PROG_TEMPO_ON1 = u.tempo1;
  LINK_TEMPO_ON2 = PROG_TEMPO_ON2 = u.tempo2;
  LINK_NOTEE = idFunzione(canale);
  QString zero = "0", zero2 = "0";
  main().AGGIUNGI_LINK(zero, zero2);
}

// An enabling link from input 2 of 0D3015 ("Estate") into flag point `flag`.
inline void abilitaDa(int flag, const QString& tx = "0D3015/2") {
  const QString f = QString::number(flag);
  link({{"RX", "0A3C70/" + f}, {"OUT_RX", f}, {"TX", tx}, {"IN_TX", tx.mid(7)}, {"OPZIONE", "P"},
        {"MODO", "00000000"}, {"ON", "251"}, {"OFF", "9"}});
}

// The entry of a combo box whose item data is `id`, chosen as a user does.
inline void scegliId(QComboBox* box, qlonglong id) {
  for (int i = 0; i < box->count(); ++i) {
    if (events::itemData(box, i) != id) continue;
    box->setCurrentIndex(i);
    emit box->activated(i);
    return;
  }
  ADD_FAILURE() << "no entry with item data " << id;
}

// The output `nome` of module `codice` chosen in the output picker.
inline void scegliUscita(Z_CLIMA& w, const QString& nome, const QString& codice) {
  for (int i = 0; i < w.Combo2->count(); ++i) {
    const int64_t r = events::itemData(w.Combo2, i);
    if (ELENCO_USCITE_PID(r, 1) == nome && ELENCO_USCITE_PID(r, 6) == codice) return scegliId(w.Combo2, r);
  }
  ADD_FAILURE() << "no output " << nome.toStdString() << " of " << codice.toStdString();
}

// A user's click and double click on row `riga` of a list, as Qt delivers
// them.
inline QPoint centroRiga(QListWidget* lista, int riga) {
  return lista->visualItemRect(lista->item(riga)).center();
}
inline void clicRiga(QListWidget* lista, int riga) {
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, centroRiga(lista, riga));
}
inline void doppioClicRiga(QListWidget* lista, int riga) {
  const QPoint p = centroRiga(lista, riga);
  QTest::mousePress(lista->viewport(), Qt::LeftButton, {}, p);
  QTest::mouseRelease(lista->viewport(), Qt::LeftButton, {}, p);
  QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {}, p);
  QTest::mouseRelease(lista->viewport(), Qt::LeftButton, {}, p);
}

// Every row of the links table, in ID order, with the columns `colonne`.
inline QStringList collegamenti(const QString& colonne, const QString& dove = "1") {
  db::Recordset rs;
  rs.Open("SELECT " + colonne + " FROM associazioni WHERE " + dove + " ORDER BY ID", fixtures::connection());
  QStringList out;
  const QStringList nomi = colonne.split(", ");
  for (; !rs.isEOF(); rs.MoveNext()) {
    QStringList campi;
    for (const QString& n : nomi) campi << rs.text(n);
    out << campi.join(" | ");
  }
  return out;
}

// One link's columns by name.
inline std::map<QString, QString> riga(int64_t id) {
  db::Recordset rs;
  rs.Open("SELECT * FROM associazioni WHERE ID = ?1", fixtures::connection(), {QString::number(id)});
  std::map<QString, QString> out;
  if (rs.isEOF()) return out;
  for (const QString& info : fixtures::tableInfo(fixtures::connection(), "associazioni")) {
    const QString c = info.section('|', 0, 0);
    out[c] = rs.text(c);
  }
  return out;
}

}  // namespace clima_store
