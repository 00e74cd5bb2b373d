// The Modbus tester: one request to a device behind a Modbus gateway module
// (a type-5 frame), the seven climate-unit presets, and the device's answer
// relayed by the gateway (a type-9 frame) in the answer table.
#include "buslink/funzioni_calcolo.h"
#include "buslink/transport.h"
#include "kit/dialogs.h"
#include "service/hex_fields.h"
#include "service/service.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shared/variabili_bus.h"
#include "shell/funzioni_comuni.h"
#include "system/values.h"

using namespace VARIABILI;
using values::Mid;

namespace {

// Colours are 0x00BBGGRR, with red in the low byte.
constexpr uint32_t kRed = 0x0000FF, kGreen = 0x00C000;
const QString kData = QStringLiteral("DATI (EXE , DEC , BIN)");
const QString kEcho = QStringLiteral("ECO DEL COMANDO");

void setColour(QLabel* l, uint32_t bgr) { colors::setForeColor(l, bgr); }

QString hex2(const QString& decimal) { return FUNZIONI_CALCOLO::DEC_A_HEX2(decimal); }
QString hex4(const QString& decimal) { return FUNZIONI_CALCOLO::DEC_A_HEX4(decimal); }

}  // namespace

// The gateway's address has a fixed place in the frame: a shorter one would
// make a frame to another module, so it must be four hex digits.
bool SERVICE::gatewayAddress(QString& address) {
  if (const std::optional<QString> typed = hex_fields::moduleAddress(Text20->text())) {
    address = *typed;
    hex_fields::showSent(Text20, address);
    return true;
  }
  dialogs::MsgBox(LINGUE::frase(1641), dialogs::vbExclamation, MSG[49]);
  return false;
}

// Sends the frame and records the function code that DECODIFICA_RISPOSTA_MODBUS will compare with
// the answer. The text of function is decimal, so "3" makes the decoder wait for function 3.
void SERVICE::sendModbus(const QString& frame, const QString& function) {
  STRINGA_DA_INVIARE = frame;
  FUNZIONI_COMUNI::SPEDISCI_STRINGA();
  // Back to black here, because the decoder colours this label only for an answer that does not
  // match and leaves the colour alone for one that does.
  setColour(Label37[0], 0);
  Label37[0]->clear();
  FUNZIONE_MODBUS_ATTESA = static_cast<int16_t>(values::Val(function));
}

void SERVICE::Command27_Click() {
  QString gateway;
  if (!gatewayAddress(gateway)) return;
  // The fields are typed in decimal and sent in hex at fixed widths: device and function two
  // digits, start address and quantity four. Device 1, function 3, start 156 and quantity 1 give
  // 01, 03, 009C and 0001 after the gateway's address.
  sendModbus("(5" + gateway + hex2(Text16->text().left(2)) + hex2(Text17->text().left(2)) +
                 hex4(Text18->text().left(5)) + hex4(Text19->text().left(5)) + "EFAA)",
             Text17->text());
}

// The presets ask zone Z (1 to 8) of the climate unit, device 01.
void SERVICE::Command28_Click(int Index) {
  const double z = values::Val(Text21->text());
  if (z < 1 || z > 8) return;
  QString gateway;
  if (!gatewayAddress(gateway)) return;
  struct Preset {
    const char* function;
    int block, offset;
    const char* quantity;
  };
  // block is the distance between the addresses of two zones, offset the place of the item within
  // a zone. quantity is already four hex digits and goes into the frame as it stands; for function
  // 5 it is the coil's value, FF00 for on and 0000 for off.
  static const Preset presets[7] = {
      {"3", 156, 0, "0001"},  {"4", 156, 35, "0001"}, {"3", 156, 7, "0001"}, {"4", 156, 0, "0001"},
      {"1", 152, 0, "0001"},  {"5", 152, 0, "FF00"},  {"5", 152, 0, "0000"},
  };
  // Index must be 0 to 6, the bounds of the table.
  const Preset& p = presets[Index];
  // Set before sending, because the expected function is read back from this field.
  Text17->setText(p.function);
  // Zones count from 1 and addresses from 0. Zone 3 with the second preset gives (3 - 1) * 156 +
  // 35 = 347, sent as 015B.
  const double address = (z - 1) * p.block + p.offset;
  sendModbus("(5" + gateway + "01" + "0" + p.function + hex4(QString::number(address, 'g', 15)) + p.quantity +
                 "EFAA)",
             Text17->text());
}

void SERVICE::Text17_KeyPress(int& KeyAscii) { FUNZIONI_COMUNI::FILTRO_NUMERI(KeyAscii); }

void SERVICE::Text17_Change() {
  if (Text17->text().size() > 1) {
    Text17->clear();  // runs this again with the empty text
    return;
  }
  struct Captions {
    const char *function, *start, *quantity;
  };
  static const Captions table[7] = {
      {"NON SUPPORTATO", nullptr, nullptr},
      {"LEGGI COIL", "INDIRIZZO DI PARTENZA  (0 = 1)", "QUANTE LEGGERE"},
      {"LEGGI INPUT", "INDIRIZZO DI PARTENZA  (0 = 10001)", "QUANTI LEGGERE"},
      {"LEGGI REGISTRO DI MEMORIA", "INDIRIZZO DI PARTENZA  (0 = 40001)", "QUANTI LEGGERE"},
      {"LEGGI REGISTRO INPUT", "INDIRIZZO DI PARTENZA  (0 = 30001)", "QUANTI LEGGERE"},
      {"SCRIVI COIL", "INDIRIZZO DI PARTENZA  ", "VALORE FF00 o 0000"},
      {"SCRIVI REGISTRO DI MEMORIA", "INDIRIZZO DI PARTENZA  (0 = 40001)", "VALORE DA SCRIVERE"},
  };
  // An empty field or a number outside 1 to 6 takes entry 0. Its null texts leave the captions of
  // the address and the quantity as the last supported function set them.
  const int f = Text17->text().isEmpty() ? 0 : static_cast<int>(values::Val(Text17->text()));
  const Captions& c = table[f >= 1 && f <= 6 ? f : 0];
  Label36[1]->setText(c.function);
  if (c.start) Label36[2]->setText(c.start);
  if (c.quantity) Label36[3]->setText(c.quantity);
  if (f == 1) Text19->setText(QStringLiteral("1"));
}

void SERVICE::Text21_Change() {
  static const char* zones[9] = {"",
                                 " CAMERA 4 ",
                                 " CAMERA 1 MASTER",
                                 " SOGGIORNO 3 ",
                                 " CAMERA 3 ",
                                 " BAGNO 1 MASTER ",
                                 " SOGGIORNO 6 ",
                                 " CAMERA 2 ",
                                 " SOGGIORNO 8 "};
  // Rounded to a whole number because it indexes the table; outside 1 to 8 the zone's name is
  // blank.
  const int64_t z = values::roundHalfEven(values::Val(Text21->text()));
  Label36[5]->setText(z >= 1 && z <= 8 ? zones[z] : "");
}

// ---------------------------------------------------------------- answer

void SERVICE::setModbusRow(int row, const QString& value, const QString& caption) {
  // Touches only the value and its caption. The decimal in Label40 and the bits in Label39 stay as
  // they were, so a caller that needs them sets them itself.
  Label37[row]->setText(value);
  Label38[row]->setText(caption);
}

// A data row: the word (or byte) in hex, its decimal and its bits.
void SERVICE::setModbusData(int row, const QString& word) {
  setModbusRow(row, word, kData);
  // Two digits are a byte, any other length is treated as a 16 bit word: "0A" shows 10, "012C"
  // shows 300.
  if (word.size() == 2) {
    const int v = FUNZIONI_CALCOLO::HEX_A_DEC(word);
    Label40[row]->setText(QString::number(v));
    Label39[row]->setText(FUNZIONI_CALCOLO::DEC_A_BIN(QString::number(v)));
  } else {
    Label40[row]->setText(QString::number(FUNZIONI_CALCOLO::HEX_A_DEC(word)));
    Label39[row]->setText(FUNZIONI_CALCOLO::HEX4_A_BIN16(word));
  }
  // Undoes the hiding done at the start of DECODIFICA_RISPOSTA_MODBUS, so bits appear only on rows
  // that carry data in the present answer.
  Label39[row]->show();
}

void SERVICE::DECODIFICA_RISPOSTA_MODBUS() {
  const QString f = STRINGA_RICEVUTA;
  // Positions count from 1. The function code is at 7 and 8; what follows depends on it, either an
  // echoed address and value or a byte count and its data.
  if (Mid(f, 1, 1) != "(" || Mid(f, 4, 1) != "9") return;
  Label37[0]->setText(f);
  for (int k = 2; k <= 5; ++k) Label39[k]->hide();
  const QString F = Mid(f, 7, 2);
  // The two digits are read as decimal, which is the same number for functions 1 to 6. A Modbus
  // exception sets the top bit of the code, so function 3 comes back as 83, matches no expected
  // function and ends in the red branch below.
  const int function = static_cast<int>(values::Val(F));
  const QString A = Mid(f, 9, 4), V = Mid(f, 13, 4), C = Mid(f, 17, 4);
  const auto decimal = [](const QString& word) { return QString::number(FUNZIONI_CALCOLO::HEX_A_DEC(word)); };
  // An answer that was not asked for. Functions 5 and 6 are still laid out as a command with
  // address and value, green for 5 and red for 6; other codes blank the rows with dashes.
  if (function != FUNZIONE_MODBUS_ATTESA) {
    if (function == 5 || function == 6) {
      setColour(Label37[0], function == 6 ? kRed : kGreen);
      setModbusRow(1, F, QStringLiteral("COMANDO"));
      Label37[2]->clear();
      setModbusRow(3, A, QStringLiteral("INDIRIZZO (EXE , DEC )"));
      Label40[3]->setText(decimal(A));
      setModbusRow(4, V, QStringLiteral("VALORE (EXE , DEC )"));
      Label40[4]->setText(decimal(V));
    } else {
      setColour(Label37[0], kRed);
      for (int k = 1; k <= 5; ++k) setModbusRow(k, QString(), QStringLiteral("--"));
      for (int k = 3; k <= 5; ++k) Label40[k]->clear();
    }
    // One type-9 frame uses up the expectation whether it matched or not. The next answer is
    // compared with 0 until sendModbus sets a new function.
    FUNZIONE_MODBUS_ATTESA = 0;
    return;
  }
  FUNZIONE_MODBUS_ATTESA = 0;
  setModbusRow(1, F, kEcho);
  // Writes are answered with an echo of address and value, so there is no byte count to read and
  // the CRC follows directly.
  if (function >= 5) {
    setModbusRow(2, A, kEcho);
    setModbusRow(3, V, kEcho);
    Label40[3]->setText(decimal(V));
    setModbusRow(4, C, QStringLiteral("CRC"));
    setModbusRow(5, QString(), QString());
    return;
  }
  const QString N = Mid(f, 9, 2);
  setModbusRow(2, N, QStringLiteral("N° BYTE IN RISPOSTA"));
  const auto none = [this](int row) { setModbusRow(row, QString(), QStringLiteral("--")); };
  // The count decides how many words are cut from position 11 on, four digits each. With count 02
  // and data 012C, row 3 shows 012C and 300, and rows 4 and 5 show dashes.
  switch (static_cast<int>(values::Val(N))) {
    case 1:
      setModbusData(3, Mid(f, 11, 2));
      none(4);
      break;
    case 2:
      setModbusData(3, Mid(f, 11, 4));
      none(4);
      none(5);
      break;
    case 4:
      setModbusData(3, Mid(f, 11, 4));
      setModbusData(4, Mid(f, 15, 4));
      // The four characters after the two data words, shown without decimal or bits.
      setModbusRow(5, Mid(f, 19, 4), QStringLiteral("--"));
      break;
    case 6:
      setModbusData(3, Mid(f, 11, 4));
      setModbusData(4, Mid(f, 15, 4));
      setModbusData(5, Mid(f, 19, 4));
      break;
    // Other counts leave the values in rows 3 to 5 as they stood, with their bits hidden.
    default:
      break;
  }
}
