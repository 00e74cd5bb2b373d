// Reception: every character from the programmer passes through
// MDIForm1::DATI_RICEVUTI, which logs it, files frames in the history lists,
// recognises the acknowledgment and the probe echo, assembles frames in the
// window of the last 101 characters and hands each complete frame to the
// listening windows in a fixed order.

#include <QFile>
#include <QDateTime>
#include <QTime>
#include <cstring>
#include <exception>

#include "buslink/bus_hooks.h"
#include "buslink/funzioni_calcolo.h"
#include "shared/variabili_bus.h"
#include "shell/mdiform1.h"
#include "system/code_page.h"
#include "system/paths.h"
#include "system/values.h"

using namespace VARIABILI;
using values::Mid;

namespace {

constexpr int kLogLineLength = 1000;
// The text gathered between filings keeps its most recent characters only
// (a frame is about a hundred): a peer that never sends a start character
// cannot make it grow without end. It is cut back to this length once it
// holds twice as much, so the cut costs little per character.
constexpr qsizetype kHistoryTextLength = 4096;
const QString kCrLf = QStringLiteral("\r\n");

// The time of day as the lines show it. The local time is worked out once a
// second only: behind it the C library looks the time zone up again, which
// at thousands of frames a second cost more than all the rest of reception.
QString timeOfDay() {
  static qint64 second = -1;
  static QString text;
  const qint64 now = QDateTime::currentMSecsSinceEpoch();
  if (now / 1000 != second) {
    second = now / 1000;
    text = QDateTime::fromMSecsSinceEpoch(now).time().toString(QStringLiteral("HH:mm:ss"));
  }
  return text;
}

bool isStart(uint8_t c) { return c == '(' || c == '['; }
bool isEnd(uint8_t c) { return c == ')' || c == ']'; }
bool isShortEnd(uint8_t c) { return c == '$' || c == '%' || c == '&' || c == '}'; }
bool isUpperHex(uint8_t c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); }

// Receive log: lines of exactly 1000 characters (NUL left out), then "---"
// and the time. A file that cannot be written loses that line only;
// reception goes on.
void logCharacter(uint8_t b) {
  if (b != 0) BUFFER_LOG += code_page::character(b);
  if (BUFFER_LOG.size() != kLogLineLength) return;
  QFile file(paths::local("C:\\ZEZUDODE-ZENTRA\\KORVO\\Dati\\REP_LOG" + SUFFISSO_LOG + ".TXT"));
  if (file.open(QIODevice::WriteOnly | QIODevice::Append))
    file.write(code_page::bytes(BUFFER_LOG + "---" + timeOfDay() + kCrLf));
  BUFFER_LOG.clear();
}

// The history list of a frame's class (character 4, the type after start
// character and checksum); nullptr for classes that are not filed.
HistoryList* listOfClass(const QString& frame) {
  const QString type = Mid(frame, 4, 1);
  if (type == "3") return &STORICO_SCRITTURA_EPROM;
  if (type == "4") return &STORICO_LETTURA_EPROM;
  if (type == "8") return Mid(frame, 9, 2) == "FE" ? &STORICO_RISPOSTA_LETTURA_EPROM : &STORICO_MESSAGGI_NORMALI;
  if (type == "B") return &STORICO_RICHIESTA_STATO;
  if (type == "C") return &STORICO_RISPOSTA_STATO;
  return nullptr;
}

// History: printable characters gather in STRINGA_STORICO; what stands
// before a start character without having been filed is an anomaly and goes
// to STORICO_ERRORI together with the frame that follows it.
void fileInHistory(uint8_t b) {
  if (isStart(b)) {
    STRINGA_ANOMALA = STRINGA_STORICO;
    STRINGA_STORICO.clear();
    // A lone "2" before a start character is dropped without a report.
    if (STRINGA_ANOMALA == "2") STRINGA_ANOMALA.clear();
    if (!STRINGA_ANOMALA.isEmpty()) STORICO_ERRORI.file(ULTIMA_STRINGA_STORICO + STRINGA_ANOMALA + "-");
  }
  if (b >= 32 && b <= 127) {
    STRINGA_STORICO += QChar(b);
    if (STRINGA_STORICO.size() > 2 * kHistoryTextLength) STRINGA_STORICO = STRINGA_STORICO.right(kHistoryTextLength);
  }
  if (isShortEnd(b)) {
    STORICO_MESSAGGI_BREVI.file(STRINGA_STORICO + "  " + timeOfDay() + kCrLf);
    STRINGA_STORICO.clear();
  }
  if (isEnd(b)) {
    if (!STRINGA_ANOMALA.isEmpty()) STORICO_ERRORI.file(STRINGA_STORICO + "--" + timeOfDay() + kCrLf);
    if (HistoryList* list = listOfClass(STRINGA_STORICO)) {
      list->file(STRINGA_STORICO + "  " + timeOfDay() + kCrLf);
      ULTIMA_STRINGA_STORICO = STRINGA_STORICO;
      STRINGA_STORICO.clear();
    }
  }
}

// Looks for a complete frame in indexes 1 to 99 of the window. A found frame
// is erased from the window (indexes 0 to its end), so it is found once only;
// STRINGA_RICEVUTA and MESSAGGIO_RICEVUTO get it, or are emptied when there
// is none. Returns whether a frame was found.
bool scanForFrame() {
  auto& window = FINESTRA_RICEZIONE;
  char frame[100];
  int length = 0;
  bool started = false;
  for (int j = 1; j <= 99; ++j) {
    const uint8_t c = window[static_cast<size_t>(j)];
    if (isStart(c)) {
      started = true;  // a later start character restarts the frame
      length = 0;
      frame[length++] = static_cast<char>(c);
    } else if (!started) {
      continue;
    } else if (isUpperHex(c)) {
      frame[length++] = static_cast<char>(c);
    } else if (isEnd(c) || isShortEnd(c)) {
      frame[length++] = static_cast<char>(c);
      std::memset(window.data(), 0, static_cast<size_t>(j) + 1);
      STRINGA_RICEVUTA = code_page::text(frame, length);
      if (isShortEnd(c))
        MESSAGGIO_RICEVUTO = STRINGA_RICEVUTA;
      else
        MESSAGGIO_RICEVUTO.clear();
      return true;
    }
    // Anything else (lower case, "O", "K", control characters) is skipped.
  }
  if (!STRINGA_RICEVUTA.isEmpty()) STRINGA_RICEVUTA.clear();
  if (!MESSAGGIO_RICEVUTO.isEmpty()) MESSAGGIO_RICEVUTO.clear();
  return false;
}

}  // namespace

void MDIForm1::DATI_RICEVUTI(uint8_t b) {
  if (REGISTRA_LOG == "SI") logCharacter(b);
  if (REGISTRA_STORICO == "SI") fileInHistory(b);
  if (ECO_RICEZIONE == "SI") bus_hooks::call(bus_hooks::Form3_Label33_Append, QString(code_page::character(b)));

  auto& window = FINESTRA_RICEZIONE;
  window[100] = b;
  std::memmove(window.data(), window.data() + 1, 100);

  // The acknowledgment and the probe echo count also while programming runs.
  if (window[98] == 'O' && window[99] == 'K') CONFERMA_PROGRAMMATORE = "OK";
  if (window[96] == 'A' && window[97] == 'B' && window[98] == 'C' && window[99] == 'D') ECO_PROGRAMMATORE = -1;

  if (!scanForFrame() || PROGRAMMAZIONE_IN_CORSO == "IN CORSO") return;

  // Hand-over in the fixed order; each flag is tested when its turn comes,
  // so a listener that switches a flag changes the later steps. A listener
  // that fails (a project lookup that meets a database error, for one) ends
  // the hand-over of this frame only: the error must not leave the serial
  // or socket event, which would end the program, and reception goes on
  // with the next character.
  using namespace bus_hooks;
  try {
    if (CLIMA_APERTO == "SI") call(Z_CLIMA_CONTROLLI);
    if (SERVICE_APERTO == "SI") call(SERVICE_STRINGAperSERVICE);
    if (SCANSIONE_IN_CORSO == "SI") RISPOSTA_SCANSIONE();
    if (RICERCA_CODICE_IN_CORSO == "SI") RISPOSTA_SCANSIONE();
    if (AUTOSELEZIONE_ATTIVA == "SI") call(AUTOSELEZIONE_RICEVUTO);
    if (ATTESA_TIPO_MODULO == "SI") call(AUTOSELEZIONE_TIPO_MODULO);
    if (AVANZATE2_APERTO == -1) call(AVANZATE2_GRAFICA_PER_AVANZATE2);
    if (SERVICE_APERTO == "SI") call(SERVICE_SERVIS_DUE);
    if (DALI_IN_ATTESA == "SI") call(DALI_RIC);
  } catch (const std::exception& e) {
    qWarning("Reception: a listener failed on %s: %s", qPrintable(STRINGA_RICEVUTA), e.what());
  }
}

// Type answers ("8" frames with answer code "FF" and a right checksum) of the
// bus scan and of the main page's code search. The code search takes the
// first answer; the scan lists every answer and counts each module once.
void MDIForm1::RISPOSTA_SCANSIONE() {
  const QString frame = STRINGA_RICEVUTA;
  if (frame.size() != 13 || Mid(frame, 4, 1) != "8" || Mid(frame, 9, 2) != "FF" ||
      FUNZIONI_CALCOLO::VERIFICA_CHECKSUM(frame) == "ERRATA")
    return;
  const QString code = Mid(frame, 5, 4) + Mid(frame, 11, 2);
  if (RICERCA_CODICE_IN_CORSO == "SI") {
    bus_hooks::call(bus_hooks::Form3_Label32_Caption, frame);
    RICERCA_CODICE_IN_CORSO.clear();
    return;
  }
  const bool known = ELENCO_SCANSIONE.contains(code);
  ELENCO_SCANSIONE += code + kCrLf;
  if (known) return;
  bus_hooks::call(bus_hooks::Form3_List1_AddItem, code);
  ++CONTA_SCANSIONE;
  bus_hooks::call(bus_hooks::Form3_Label2_Caption, QString::number(CONTA_SCANSIONE));
}

// The serial port's characters, one at a time, in the order they came. A
// project file being received takes them raw; the received-byte graph takes
// them once it has been opened; otherwise they reach the receiver unless the
// LAN link is in use.
void MDIForm1::MSComm1_OnComm() {
  if (!MSComm1->isOpen()) return;
  if (RICEZIONE_FILE_SERIALE == "SI") {
    const QByteArray data = MSComm1->readAll();
    if (!data.isEmpty()) bus_hooks::call(bus_hooks::Form3_FileRicevuto_Write, code_page::text(data));
    CONTATORE_RICEZIONE += static_cast<double>(data.size());
    return;
  }
  // One character at a time: a listener that waits for an answer serves
  // events, and the next characters are then read inside its wait, in order.
  char c;
  while (MSComm1->isOpen() && MSComm1->getChar(&c)) onSerialCharacter(static_cast<uint8_t>(c));
}

void MDIForm1::onSerialCharacter(uint8_t b) {
  if (MODO_GRAFICO == "SI") {
    if (++CONTATORE_GRAFICO > 512) {
      CAMPIONI_GRAFICO.assign(5001, QString());
      CONTATORE_GRAFICO = 0;
    }
    CAMPIONI_GRAFICO[static_cast<size_t>(CONTATORE_GRAFICO)] = QString::number(b);
    bus_hooks::call(bus_hooks::GRAFICO_Label1_Caption, QString::number(CONTATORE_GRAFICO));
    bus_hooks::call(bus_hooks::GRAFICO_GRAFICO_SERIALE, static_cast<int>(b));
    return;
  }
  if (MODO_LAN != "SI") DATI_RICEVUTI(b);
}
