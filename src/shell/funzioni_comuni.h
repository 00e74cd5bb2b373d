#pragma once
// Procedures every window shares: placement and scaling of windows, the key
// filters of text boxes and the pause in tenths of a second.

#include <QString>
#include <QVariant>
#include <cstdint>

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

// ---- output test commands of the module editor (src/module_editor/) ----
// With no programmer connected, the senders that ask first (switching on,
// INVIA_COMANDO_5, INVIA_COMANDO_8) offer the connection window; still not
// connected, the point's field in MODULI turns light yellow and nothing is
// sent. None waits for the acknowledgment.
// Switches output n (1 to 7) of CODICE_MODULO on for "ON", off otherwise.
void COMANDA_USCITA(int16_t& n, QString& stato);
// Direct command of output `uscita` with `valore` (decimal texts).
void INVIA_COMANDO_5(QString& uscita, QString& valore);
// Writes `valore` to point `punto` (decimal text): 251 presses input
// `punto`, 9 releases it.
void INVIA_COMANDO_8(QString& punto, int16_t& valore);
// Sends level `livello` (read as a number, 0 to 255) of channel `canale` to
// CODICE_MODULO_IN_PROVA. Never asks to connect: its caller does.
void INVIA_LIVELLO(const QVariant& livello, QString& canale);
// Back from an editor: the main page, or the link editor refilled when it
// is open (LINK_EDITOR_APERTO = "SI").
void TORNA_AI_COLLEGAMENTI();

// ---- module options (src/module_editor/module_options.cpp) ----
// Turns the options page of the open MODULI into the current module record:
// point kinds, settings SET1, SET3, SET4 and MODO1, by TIPO_MODULO.
void APPLICA_OPZIONI_MODULO();

}  // namespace FUNZIONI_COMUNI
