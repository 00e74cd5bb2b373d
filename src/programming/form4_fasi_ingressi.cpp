// The phases of the new-generation inputs and of the module logic: the
// input configuration records (or the probe registers), the private
// channels of the DALI lamps, the gesture masks of the touch pads and the
// hardware logic groups.
#include <QStringList>

#include "buslink/funzioni_calcolo.h"
#include "programming/form4.h"
#include "programming/variabili_programmazione.h"
#include "projectdb/database.h"
#include "shared/variabili_bus.h"
#include "system/values.h"

using namespace VARIABILI;

namespace {

constexpr int kIngressiConfigurati = 8;
constexpr int kPuntiDali = 32;
constexpr int kPausaSonda = 100, kAttesaSonda = 500;
constexpr int kMargineIngresso = 20;
constexpr int kPausaDali = 300;
constexpr int kPausaGruppoNuovo = 100, kPausaGruppo = 200;

QString hex2(const QString& dec) { return FUNZIONI_CALCOLO::DEC_A_HEX2(dec); }

// The kind code of an input letter; 0 for a letter without one.
int codiceIngresso(const QString& lettera) {
  struct Tipo {
    const char* lettere;
    int codice;
  };
  static const Tipo tipi[] = {{"IPip", 1}, {"AbBU", 2}, {"T", 3}, {"D", 4}, {"n", 5}, {"F", 6}, {"Q", 7}, {"JWX", 8}};
  if (lettera.size() != 1) return 0;
  for (const Tipo& t : tipi)
    if (QString::fromLatin1(t.lettere).contains(lettera.at(0))) return t.codice;
  return 0;
}

// An input of kind 1 with these parameters works as the module starts: it
// needs no record.
bool parametriIniziali(const double s[6]) {
  static const double iniziali[6] = {3, 5, 3, 0, 0, 0};
  for (int i = 0; i < 6; ++i)
    if (s[i] != iniziali[i]) return false;
  return true;
}

}  // namespace

void Form4::FASE_CONFIGURAZIONE_INGRESSI() {
  didascalia(" Configurazione ingressi ");
  for (int64_t r = 1; r <= NUM_RIGHE_ARRAY; ++r) {
    const QString indirizzo = ARRAY_PROGRAMMAZIONE(0, r);
    if (ARRAY_PROGRAMMAZIONE(17, r) != "NUO" || ARRAY_PROGRAMMAZIONE(5, r) == "DALI") continue;
    if (parzialeLoEsclude(indirizzo) || singoloLoEsclude(indirizzo)) continue;
    const QString punto = ARRAY_PROGRAMMAZIONE(3, r);
    if (values::Val(punto) > kIngressiConfigurati) continue;
    const QString lettera = ARRAY_PROGRAMMAZIONE(6, r);
    const int codice = codiceIngresso(lettera);
    if (codice == 0) {
      // A letter without a kind: the module keeps what it has.
      annotaNonInviato(indirizzo, "ingresso " + punto + " con lettera \"" + lettera + "\" non previsto: nessun invio");
      continue;
    }
    QString parametri[6];
    double numeri[6];
    for (int i = 0; i < 6; ++i) {
      parametri[i] = ARRAY_PROGRAMMAZIONE(11 + i, r);
      numeri[i] = values::Val(parametri[i]);
    }
    if (codice == 8) {  // a probe: two registers, no record
      inviaRegistro(indirizzo, "69", hex2(parametri[3]), 0, kPausaSonda, false);
      FUNZIONI_CALCOLO::ATTENDI_MILLISECONDI(kAttesaSonda);
      inviaRegistro(indirizzo, "78", hex2(parametri[5]), 0, kPausaSonda, false);
      FUNZIONI_CALCOLO::ATTENDI_MILLISECONDI(kAttesaSonda);
      continue;
    }
    if (codice == 1 && parametriIniziali(numeri)) continue;
    QString record = hex2(QString::number(codice));
    for (const QString& p : parametri) record += hex2(p);
    record += QString(18, '0') + "02" + hex2(punto);
    RIPETI_INVIO = "SI";
    STRINGA_DA_INVIARE = "(F" + indirizzo + record + "]";
    INVIA_STRINGA(kMargineIngresso, 0);
  }
}

// Every DALI interface of the project gets its lamps' channels, in every
// kind of run.
void Form4::FASE_CANALI_DALI() {
  didascalia(" Canali privati dali ");
  CONTROLLA_quante(8);
  if (QUANTE_DA_INVIARE == 0) return;
  for (int64_t r = 1; r <= NUM_RIGHE_ARRAY; ++r) {
    const QString punto = ARRAY_PROGRAMMAZIONE(3, r), canale = ARRAY_PROGRAMMAZIONE(8, r);
    if (ARRAY_PROGRAMMAZIONE(5, r) != "DALI" || values::Val(punto) > kPuntiDali || canale.isEmpty()) continue;
    const QString valore = QString::number(values::roundHalfEven(values::Val(canale)));
    inviaRegistro(ARRAY_PROGRAMMAZIONE(0, r), hex2(punto), hex2(valore), 0, kPausaDali, false);
  }
}

// Each touch pad gets one mask of the gesture options its own links use.
void Form4::FASE_GESTURE_PER_TIPO() {
  for (const QString tipo : {QStringLiteral("2A"), QStringLiteral("3A")}) {
    const QStringList pad =
        leggiCodici("Select * From attive  WHERE substr(codice,5,2) LIKE " + db::sqlText(tipo) + " Order by ID");
    if (pad.isEmpty()) continue;
    Label1->setText(" Set gesture");
    for (const QString& intero : pad) {
      const QString codice = intero.left(6);
      // A partial run programs the pads marked "Pg".
      if (parzialeLoEsclude(codice)) continue;
      int maschera = 0;
      for (int64_t i = 1; i <= NUM_RIGHE_ARRAY; ++i) {
        if (!ARRAY_PROGRAMMAZIONE(8, i).startsWith(codice)) continue;
        const QString opzione = ARRAY_PROGRAMMAZIONE(7, i);
        if (opzione == "d") maschera |= 0x02;
        if (opzione == "e") maschera |= 0x08;
        if (opzione == "f") maschera |= 0x10;
      }
      if (maschera != 0) inviaRegistro(codice.left(4), "1E", hex2(QString::number(maschera)), 0, 0, true);
    }
    if (tipo == "3A") Label1->setText(" ");
  }
}

void Form4::FASE_GRUPPI() {
  didascalia("GRUPPI");
  for (int64_t r = 1; r <= NUM_RIGHE_ARRAY; ++r) {
    const QString indirizzo = ARRAY_PROGRAMMAZIONE(0, r);
    if (parzialeLoEsclude(indirizzo) || singoloLoEsclude(indirizzo)) continue;
    const bool nuovo = ARRAY_PROGRAMMAZIONE(17, r) == "NUO";
    // A new-generation module gets every byte; an older one its non-zero bytes.
    const auto invia = [&](int registro, const QString& bits) {
      const QString byte = FUNZIONI_CALCOLO::BIN_A_HEX_INVERTITO(bits);
      if (!nuovo && byte == "00") return;
      inviaRegistro(indirizzo, hex2(QString::number(registro)), byte, 0, nuovo ? kPausaGruppoNuovo : kPausaGruppo, true);
    };
    static const int basiVecchie[4] = {128, 136, 144, 152}, basiNuove[4] = {128, 144, 160, 176};
    for (int g = 1; g <= 4; ++g) {
      int registro = (nuovo ? basiNuove : basiVecchie)[g - 1];
      const QString gruppi = ARRAY_PROGRAMMAZIONE(1 + 3 * g, r), azioni = ARRAY_PROGRAMMAZIONE(2 + 3 * g, r);
      for (int k = 1; k <= 6; ++k) invia(registro++, gruppi.mid(8 * k - 8, 8));
      for (int k = 1; k <= 2; ++k) invia(registro++, azioni.mid(8 * k - 8, 8));
    }
    invia(nuovo ? 33 : 160, ARRAY_PROGRAMMAZIONE(16, r).left(8));
  }
}
