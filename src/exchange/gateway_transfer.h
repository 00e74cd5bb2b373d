#pragma once
// Exchange with the network gateway: where it is, the main page's labels that
// show the exchange, and the messages. The operations are procedures of the
// main window (exchange/mdiform1_exchange.h).

#include <QByteArray>
#include <QString>

#include "buslink/bus_hooks.h"

namespace gateway_transfer {

// The gateway's endpoint on the local network (tests point it at a fake
// gateway on 127.0.0.1).
inline QString INDIRIZZO_QWG = QStringLiteral("192.168.1.250");
inline int PORTA_QWG = 23;
// Number of the fast serial port of the serial file send, and its settings.
inline int PORTA_SERIALE_VELOCE = 3;
inline QString IMPOSTAZIONI_SERIALE_VELOCE = QStringLiteral("1000000,N,8,1");

// The largest file length the header's six hexadecimal digits can carry.
constexpr qint64 kMaxFileLength = 16777215;

// The main page's labels: the connection state of the connection test and
// the count of acknowledged blocks. Set by the main page while it is loaded.
inline bus_hooks::ColouredText Form3_Label8_ForeColour;
inline bus_hooks::TextSink Form3_Label31_Caption;

// ---- messages (ASCII, no terminator) ----
QByteArray fileHeader(qint64 length);           // "[0101X" L6 L6 "00"
QByteArray fileRequest();                       // "[0202KIRTELM00000000"
QByteArray indexReset();                        // "[0404RESETINDICE0404"
QByteArray moduleEntry(const QString& address, const QString& nIns);  // "[0303INDICE" A4 N4 "-"
QByteArray probeReset();                        // "[0505RESETINERES0505"
QByteArray probePoint(const QString& nIns, const QString& campo, int k);  // "[0606INTERE" N4 C2 K2 "-"
QByteArray listClear();                         // "[0404CANCELLA0404040"
QByteArray blockHeader(int blocksDone);         // "[0303X" B6 "000200" "00"

}  // namespace gateway_transfer
