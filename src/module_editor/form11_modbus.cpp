// The message-module editor's Modbus utility (type 7C): a request built
// from four decimal fields or from the room presets, its CRC-16, and the
// register string stored in the point.
//
// A register string is 16 hex characters: slave address, function code,
// start address (4), value or quantity (4), then the CRC low byte and high
// byte. Fields 01, 6, 0 and 5 give 01060000000549C9.

#include <QByteArray>
#include <array>

#include "buslink/funzioni_calcolo.h"
#include "kit/dialogs.h"
#include "module_editor/form11.h"
#include "shared/variabili.h"
#include "shared/variabili_records.h"
#include "shell/funzioni_comuni.h"

using namespace VARIABILI;

namespace {

constexpr uint32_t kYellow = 0x00FFFF;

struct Preset {
  const char* funzione;
  int offset;
  const char* valore;
  const char* nomeValore;
  const char* prefisso;  // of the automatic function name
};
// The room climate unit's registers: set-point temperature, fan speed,
// operating mode and the on/off coil.
const Preset kPresets[] = {
    {"06", 0, "0200", "TEMPERATURA x10", " t\xC2\xB0 "},
    {"06", 7, "0005", "VELOCITA 'LOW' ", "VENTOLA  "},
    {"06", 6, "0002", "MODO 'COOL' ", ""},
    {"05", 0, "0000", "SPEGNI", ""},
};

struct Valore {
  const char* valore;
  const char* nome;
};
// What a click on the locked value box steps through, by tag 1 to n.
const Valore kVelocita[] = {
    {"0005", " VELOCITA LOW"}, {"0004", " VELOCITA MEDIO"}, {"0003", " VELOCITA HIGHT"}, {"0002", " VELOCITA AUTO"}};
const Valore kModi[] = {{"0002", "MODO 'COOL' "}, {"0001", "MODO  'HEAT' "}};

// The room each zone button stands for.
const char* const kStanze[] = {" CAMERA 4 ", " CAMERA 1 ", " SOGGIORNO 3 ", " CAMERA 3 ",
                               " BAGNO 1 ",  " SOGGIORNO 6 ", " CAMERA 2 ", " SOGGIORNO 8 "};

// A stored hex field as a number 0 to 65535 (start addresses and values of
// 8000 hex and above included); anything else is 0.
QString hexUnsigned(const QString& hex) {
  bool ok = false;
  const uint value = hex.toUInt(&ok, 16);
  return QString::number(ok ? value : 0);
}

// CRC-16 of Modbus: reflected polynomial A001, initial FFFF, no final XOR.
uint16_t crc16(const QByteArray& bytes) {
  uint16_t crc = 0xFFFF;
  for (const char b : bytes) {
    crc ^= uint8_t(b);
    for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) ? (crc >> 1) ^ 0xA001 : crc >> 1;
  }
  return crc;
}

QString hexByte(int value) { return QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper(); }

// Moves a tag one step round 1..count, then returns the entry it names;
// a tag outside the cycle stays and names nothing.
const Valore* stepTag(QString& tag, const Valore* values, int count) {
  const int t = tag.toInt();
  if (t < 1 || t > count) return nullptr;
  const int next = t % count + 1;
  tag = QString::number(next);
  return &values[next - 1];
}

}  // namespace

// ---------------------------------------------------------------- zones and presets

void Form11::Option1_Click(int Index) {
  ZONA_SELEZIONATA = QString::number(Index);
  CALCOLA_REGISTRO_ZONA();
}

void Form11::Command4_Click(int Index) {
  const Preset& p = kPresets[Index];
  PRESET_MODBUS = QString::number(Index);
  Text9[1]->setText(p.funzione);
  OFFSET_REGISTRO = p.offset;
  CALCOLA_REGISTRO_ZONA();
  Text9[3]->setText(p.valore);
  const bool locked = Index != 0;
  Text9[3]->setReadOnly(locked);
  if (locked) TAG_VALORE = "1";
  Label4[3]->setText(p.nomeValore);
}

// Zone z has its registers at 156 z (coils at 152 z) plus the preset's
// offset.
void Form11::CALCOLA_REGISTRO_ZONA() {
  const int z = ZONA_SELEZIONATA.toInt();
  const QString function = Text9[1]->text();
  if (function == "06")
    Text9[2]->setText(QString::number(z * 156 + OFFSET_REGISTRO));
  else if (function == "05")
    Text9[2]->setText(QString::number(z * 152 + OFFSET_REGISTRO));
}

// A click on the locked value box steps to the preset's next value.
void Form11::Text9_Click(int Index) {
  if (Index != 3) return;
  const QString function = Text9[1]->text();
  const Valore* next = nullptr;
  if (function == "06" && OFFSET_REGISTRO == 7) {
    next = stepTag(TAG_VALORE, kVelocita, int(std::size(kVelocita)));
  } else if (function == "06" && OFFSET_REGISTRO == 6) {
    next = stepTag(TAG_VALORE, kModi, int(std::size(kModi)));
  } else if (function == "05") {
    const bool off = Text9[3]->text() != "0000";
    Text9[3]->setText(off ? "0000" : "65280");
    Label4[3]->setText(off ? "SPEGNI" : "ACCENDI");
    return;
  }
  if (!next) return;
  Text9[3]->setText(next->valore);
  Label4[3]->setText(next->nome);
}

// ---------------------------------------------------------------- fields

void Form11::Text9_Change(int Index) {
  QLineEdit* field = Text9[Index];
  switch (Index) {
    case 0:
      // The interface always answers at slave address 1.
      if (field->text() != "01") field->setText("01");
      Text10[0]->setText(FUNZIONI_CALCOLO::DEC_A_HEX2("01"));
      return;
    case 1: {
      Text10[1]->setText(FUNZIONI_CALCOLO::DEC_A_HEX2(field->text()));
      for (auto [i, mark] : Label7) mark->hide();
      const int function = field->text().toInt();
      if (function == 1) Label7[0]->show();
      if (function == 3) Label7[1]->show();
      if (function == 6) Label7[3]->show();
      return;
    }
    default:
      if (field->text().size() > 5) field->clear();
      Text10[Index]->setText(FUNZIONI_CALCOLO::DEC_A_HEX4(field->text()));
      return;
  }
}

void Form11::Text9_KeyPress(int, int& keyAscii) { FUNZIONI_COMUNI::FILTRO_NUMERI(keyAscii); }

// ---------------------------------------------------------------- the string

void Form11::Command3_Click() {
  if (Text9[1]->text().toInt() < 1 || Text9[2]->text().isEmpty() || Text9[3]->text().isEmpty()) {
    dialogs::MsgBox("CI SONO DEI CAMPI VUOTI ", dialogs::vbOKOnly, MSG[49]);
    return;
  }
  CRC_MODBUS(4);
  RichTextBox1->clear();
  RichTextBox1->setTextColor(colors::toQColor(kYellow));
  RichTextBox1->insertPlainText(STRINGA_MODBUS);
  MEMORIZZA_MESSAGGIO();
}

// The first `pezzi` fields as hex pieces (two digits for slave and
// function, four for start and value), then the CRC, low byte first.
void Form11::CRC_MODBUS(int pezzi) {
  const std::array<QString, 4> pieces = {
      FUNZIONI_CALCOLO::DEC_A_HEX2(Text9[0]->text()), FUNZIONI_CALCOLO::DEC_A_HEX2(Text9[1]->text()),
      FUNZIONI_CALCOLO::DEC_A_HEX4(Text9[2]->text()), FUNZIONI_CALCOLO::DEC_A_HEX4(Text9[3]->text())};
  STRINGA_MODBUS.clear();
  for (int j = 0; j < pezzi && j < int(pieces.size()); ++j) STRINGA_MODBUS += pieces[size_t(j)];
  const uint16_t crc = crc16(QByteArray::fromHex(STRINGA_MODBUS.toLatin1()));
  const QString crcText = hexByte(crc & 0xFF) + hexByte(crc >> 8);
  STRINGA_MODBUS += crcText;
  Label4[6]->setText(crcText);
}

// The stored string, and its fields read back from it.
void Form11::MOSTRA_STRINGA_MODBUS(int n) {
  const QString t = PUNTI_TESTO[size_t(n)];
  RichTextBox1->clear();
  RichTextBox1->setTextColor(colors::toQColor(kYellow));
  RichTextBox1->insertPlainText(t);
  Text9[0]->setText("01");
  Text9[1]->setText(hexUnsigned(t.mid(2, 2)));
  Text9[2]->setText(hexUnsigned(t.mid(4, 4)));
  Text9[3]->setText(hexUnsigned(t.mid(8, 4)));
}

void Form11::SALVA_STRINGA_MODBUS(int n) {
  const QString text = RichTextBox1->toPlainText();
  PUNTI_TESTO[size_t(n)] = text;
  PUNTI_USC[size_t(n)] = text.mid(2, 2);
}

// The preset, its value and the room name the function.
void Form11::NOME_FUNZIONE_MODBUS() {
  const int zone = ZONA_SELEZIONATA.toInt();
  Text1->setText(QString::fromUtf8(kPresets[PRESET_MODBUS.toInt()].prefisso) + Label4[3]->text() +
                 (zone >= 0 && zone < int(std::size(kStanze)) ? kStanze[zone] : ""));
}
