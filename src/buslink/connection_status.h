#pragma once
// The connection status text that the windows show: which link to the
// programmer is in use. One text for every window, made from the state of
// the link itself (PORTA_PROGRAMMATORE, MODO_LAN, INDIRIZZO_LAN), so a
// window never says OFF_LINE while a link works, nor names the LAN link as
// a serial port.

#include <QString>

class QLabel;

namespace connection_status {

// "ON_LINE  su comm    3" for the serial port 3, "ON_LINE  LAN 192.168.1.20"
// for the LAN link, "OFF_LINE " without a programmer. `onLine` and `offLine`
// are the entries of the text table the window uses for the two texts
// (the connection window and the main page 35 and 36, the editors 61 and 62).
QString text(int onLine = 35, int offLine = 36);

// The text above, also kept in STATO_CONNESSIONE for the windows that read it.
QString update();

// Shows the text in a window's status label.
void show(QLabel* label, int onLine = 35, int offLine = 36);

}  // namespace connection_status
