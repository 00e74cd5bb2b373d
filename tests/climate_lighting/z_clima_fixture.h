#pragma once
// A project for the climate window, made by the program's own code: the
// 64-point module 00B670 with the functions "Pompa" (channel 35, no links),
// "Caldaia" (36), "Zona" (40), "Prova" (41, one link into it) and "Serra"
// (42); the sensor input 3 ("J") of 014615, the set-point input 2 ("B") of
// 02A215, the gateway channels, the relay modules 0B2011 and 0B3011 and the
// dimmer 0D1205. The links of the stored functions are written through the
// link store as the window's save writes them.

#include <gtest/gtest.h>

#include <QListWidget>

#include "climate_lighting/z_clima.h"
#include "fixtures/module_record_builder.h"
#include "fixtures/point_list_fixture.h"
#include "fixtures/project_fixture.h"
#include "fixtures/ui.h"
#include "kit/dialogs.h"
#include "module_editor/punti_default.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shared/variabili_bus.h"
#include "shared/variabili_elenchi.h"
#include "shared/variabili_links.h"
#include "shared/variabili_records.h"
#include "shell/form3.h"
#include "shell/funzioni_comuni.h"
#include "shell/mdiform1.h"
#include "system/values.h"

namespace clima_fixture {

using namespace VARIABILI;

inline MDIForm1& main() { return fixtures::mainWindow(); }

inline QString idOf(const QString& codice, int campo) {
  return fixtures::scalar("SELECT ID FROM nick WHERE codice = '" + codice + "' AND campo = '" + QString::number(campo) +
                          "'");
}

// The 64-point module with its five named calculation points.
inline void modulo64() {
  CODICE_MODULO = "00B670";
  TIPO_MODULO = "70";
  QString kind = "RELE";
  FUNZIONI_COMUNI::PUNTI_NUOVI_64(kind);
  const std::pair<int, const char*> nomi[] = {{35, "Pompa"}, {36, "Caldaia"}, {40, "Zona"}, {41, "Prova"}, {42, "Serra"}};
  for (auto [canale, nome] : nomi) PUNTI_NICK[size_t(canale + 8)] = nome;
  PUNTI_NICK[9] = "Uscita interna";
  MODULO_NOME = "Regolatore";
  STATO_MODULO = "NUOVO_MODULO";
  main().AGGIUNGI_MODIFICA_MODULO("00B670", "");
}

// A 16-point module whose inputs 1 to 8 have the kind `ingressi` and
// outputs 9 to 16 the kind `uscite`.
inline void modulo16(const QString& codice, const QString& nome, const QString& ingressi, const QString& uscite) {
  record_builder::newModule(codice, 16, nome);
  for (int p = 1; p <= 16; ++p) {
    PUNTI_TIPOLOGIA[size_t(p)] = p <= 8 ? ingressi : uscite;
    PUNTI_ING[size_t(p)] = p <= 8 ? "P" : "";
  }
  if (codice == "014615") PUNTI_ING[3] = "J";
  if (codice == "02A215") PUNTI_ING[2] = "B";
  main().AGGIUNGI_MODIFICA_MODULO(codice, "");
}

// One link through the link store, with the fields `campi` (LINK_ names
// without the prefix) over a reset link record.
inline void link(const std::vector<std::pair<QString, QString>>& campi) {
  main().azzera_per_link();
  for (const auto& [nome, valore] : campi) {
    if (nome == "RX") LINK_IDENTIFICATIVO_RX = valore;
    else if (nome == "OUT_RX") LINK_OUT_RX = valore;
    else if (nome == "TX") LINK_IDENTIFICATIVO_TX = valore;
    else if (nome == "IN_TX") LINK_IN_TX = valore;
    else if (nome == "OPZIONE") LINK_OPZIONE = valore;
    else if (nome == "MODO") LINK_MODO = valore;
    else if (nome == "ON") LINK_ON = valore;
    else if (nome == "OFF") LINK_OFF = valore;
    else if (nome == "ORA") LINK_ORA = valore;
    else if (nome == "GIORNO") LINK_GIORNO = valore;
    else if (nome == "NOTEE") LINK_NOTEE = valore;
    else if (nome == "SOLO_SE") LINK_SOLO_SE = valore;
    else if (nome == "MODO_COL") LINK_MODO_COL = valore;
    else if (nome == "VACC") LINK_VACC = valore;
    else if (nome == "VSPE") LINK_VSPE = valore;
    else if (nome == "VPART") LINK_VPART = valore;
    else if (nome == "SPEC_9") LINK_SPEC_9 = valore;
    else if (nome == "NOME_VOCALE") LINK_NOME_VOCALE = valore;
    else ADD_FAILURE() << "unknown link field " << nome.toStdString();
  }
  QString zero = "0", zero2 = "0";
  main().AGGIUNGI_LINK(zero, zero2);
}

// The measuring and set-point links of a function, as the save writes them.
struct Sorgente {
  QString codice;
  int punto;
  QString opzione;  // the measuring point's letter
};
inline void ingressiPid(const QString& nome, int canale, const Sorgente& misura, const Sorgente& riferimento,
                        const QString& soloSe, const QString& vspe = "128", const QString& vpart = "11",
                        const QString& modo = "01") {
  const QString rx = "00B670/" + QString::number(canale), c = QString::number(canale);
  link({{"RX", rx}, {"OUT_RX", c}, {"TX", misura.codice + "/" + QString::number(misura.punto)},
        {"IN_TX", QString::number(misura.punto)}, {"OPZIONE", misura.opzione}, {"MODO", "01000000U"}, {"ON", c},
        {"OFF", "0"}, {"GIORNO", "006"}, {"NOTEE", idOf(misura.codice, misura.punto)}, {"SOLO_SE", soloSe},
        {"MODO_COL", "01"}, {"VSPE", vspe}, {"VPART", vpart}, {"SPEC_9", modo}, {"NOME_VOCALE", nome}});
  link({{"RX", rx}, {"OUT_RX", c}, {"TX", riferimento.codice + "/" + QString::number(riferimento.punto)},
        {"IN_TX", QString::number(riferimento.punto)}, {"OPZIONE", "a"}, {"MODO", "01000000R"}, {"ON", "0"},
        {"OFF", c}, {"GIORNO", "003"}, {"NOTEE", idOf(riferimento.codice, riferimento.punto)},
        {"SOLO_SE", "00000000"}, {"MODO_COL", "01"}, {"VSPE", vspe}, {"VPART", vpart}, {"SPEC_9", modo},
        {"NOME_VOCALE", nome}});
}

// An output link of the function of channel `canale`.
inline void uscitaPid(int canale, const QString& uscita, const QString& on, const QString& off,
                      const QString& modo = "000000000") {
  const QString evento = QString::number(canale + 124);
  const QString numero = uscita.mid(7);
  link({{"RX", uscita}, {"OUT_RX", numero}, {"TX", "00B670/" + evento}, {"IN_TX", evento}, {"OPZIONE", "A"},
        {"MODO", modo}, {"ON", on}, {"OFF", off}, {"ORA", "251"}, {"NOTEE", idOf("00B670", canale + 8)},
        {"NOME_VOCALE", "uscita"}});
}

// An enabling link from input `punto` of 02A215 into flag point `flag`.
inline void abilitazione(int punto, int flag) {
  const QString f = QString::number(flag);
  link({{"RX", "00B670/" + f}, {"OUT_RX", f}, {"TX", "02A215/" + QString::number(punto)},
        {"IN_TX", QString::number(punto)}, {"OPZIONE", "P"}, {"MODO", "00000000"}, {"ON", "251"}, {"OFF", "9"}});
}

// The gateway channel 230 with the fixed value 120.
inline void valoreFisso230() {
  PUNTO_SPEC = "120";
  double id = values::Val(fixtures::scalar("SELECT ID FROM nick WHERE codice = 'FFFEFF' AND campo = '230'"));
  main().MODIFICA_CAMPO_QWG(id);
}

const Sorgente kSonda{"014615", 3, "J"};
const Sorgente kRiferimento{"02A215", 2, "a"};
const Sorgente kCanale230{"FFFEFF", 230, "a"};

// The modules, with the gateway channels first (`canaliPrima`) or after them.
inline void moduli(bool canaliPrima) {
  if (canaliPrima) main().CONTROLLA_PRESENZA_QWG();
  modulo64();
  modulo16("014615", "Sonda", "INPUT", "RELE");
  modulo16("02A215", "Riferimento", "INPUT", "RELE");
  modulo16("0B2011", "Luce", "PULSANTE", "RELE");
  modulo16("0B3011", "Pompa B", "PULSANTE", "RELE");
  modulo16("0D1205", "Dimmer", "PULSANTE", "DIMMER");
  if (!canaliPrima) main().CONTROLLA_PRESENZA_QWG();
}

// The whole project of the window's tests.
inline void progetto() {
  LINGUE::ITALIANO();
  dialogs::useScript(true);
  fixtures::newProject("Clima");
  moduli(true);
  valoreFisso230();
  // Caldaia: measuring and set-point, enabling links into flags 23 and 24.
  ingressiPid("Caldaia", 36, kSonda, kRiferimento, "000000000000000000000010");
  abilitazione(1, 23);
  abilitazione(3, 24);
  // Prova: one link only.
  link({{"RX", "00B670/41"}, {"OUT_RX", "41"}, {"TX", "014615/3"}, {"IN_TX", "3"}, {"OPZIONE", "J"},
        {"MODO", "01000000U"}, {"ON", "41"}, {"OFF", "0"}, {"SOLO_SE", "000000000000000000001000"}});
  // Zona: switched off by its flag, shift 126, five outputs.
  ingressiPid("Zona", 40, kSonda, kRiferimento, "000000000002000000010000", "126");
  uscitaPid(40, "0B2011/1", "150", "120");
  uscitaPid(40, "0D1205/2", "150", "120");
  uscitaPid(40, "0B2011/3", "150", "8");
  uscitaPid(40, "0B2011/2", "150", "120");
  uscitaPid(40, "0B3011/1", "150", "120");
  // Serra: the set-point is the fixed value of gateway channel 230.
  ingressiPid("Serra", 42, kSonda, kCanale230, "000000000000000000000100");
}

// The window opened from the main page.
inline Z_CLIMA& apri() {
  Form3& page = Forms::get<Form3>();
  page.Show();
  page.ImageA7_Click();
  return Forms::get<Z_CLIMA>();
}

using fixtures::pick;

// A function chosen as the user does: the list opened, the entry clicked.
inline void scegli(Z_CLIMA& w, const QString& nome) {
  w.Combo_PID->showPopup();
  w.Combo_PID->hidePopup();
  pick(w.Combo_PID, nome);
}

inline bool visibile(QWidget* w) { return !w->isHidden(); }

}  // namespace clima_fixture
