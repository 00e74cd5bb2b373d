#pragma once
// Procedures every window shares: placement and scaling of windows, the key
// filters of text boxes and the pause in tenths of a second.

#include <QString>

class QWidget;

namespace FUNZIONI_COMUNI {

// Gives the window the calibrated size and scales every control on it by
// SCALA_LARGHEZZA / SCALA_ALTEZZA. Never reports an error.
void RIDIMENSIONA_FORM(QWidget& window);
// Places the background frame Frame21 and the left strip Shape_sinistra.
void POSIZIONA_SFONDO(QWidget& window);

// Key filters: each lets the typed character through, changes it, or sets
// the code to 0 (the key is dropped).
void FILTRO_NUMERI(int& keyAscii);
void FILTRO_NUMERI_SEGNO(int& keyAscii);
void FILTRO_HEX(int& keyAscii);
void FILTRO_HEX_CANC(int& keyAscii);
void FILTRO_NOME(int& keyAscii);
void FILTRO_NOME_SENZA_BARRA(int& keyAscii);
// Whether a whole name (typed or pasted: pasted text does not pass the key
// filters) is made only of the characters FILTRO_NOME_SENZA_BARRA lets
// through and holds no "..", so it can name a file or folder of its own.
bool nomeSenzaBarraValido(const QString& name);

// Re-creates the point arrays of the current module record with elements 0
// to n, all empty (src/records/module_read.cpp).
void DIMENSIONA_PUNTI(int n);

// Pause of `tenths` tenths of a second while serving events (at least once).
void ATTENDI_DECIMI(double tenths);

}  // namespace FUNZIONI_COMUNI
