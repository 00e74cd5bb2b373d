#pragma once
// The capture file analyser's reading of a capture of bus traffic: the
// bytes in, the named and filtered list out. A plain class over bytes, so
// that any file, however damaged, can be fed to it; the window Form22 gives
// it the settings of its boxes and the point names of the project.

#include <QByteArray>
#include <QString>
#include <functional>

namespace capture {

struct Settings {
  QString include;    // "Filtra   (nome)": keep named lines whose name contains it
  QString exclude1;   // "Escludi (nome)" (two boxes): drop named lines whose name contains it
  QString exclude2;
  bool noShortMessages = false;  // "ESCLUDI MESS BREVE"
  bool noStatusRequests = false; // "ESCLUDI RICHIESTA STATO"
  bool noAnswers = false;        // "ESCLUDI RISPOSTA"
};

// Names the sender of a 13-character frame from its address, input and
// value (4, 2 and 2 characters); returns `preset` when no point matches.
using Namer = std::function<QString(const QString& address, const QString& input, const QString& value,
                                    const QString& preset)>;

class Analyser {
 public:
  Analyser(Settings settings, Namer namer) : settings_(std::move(settings)), namer_(std::move(namer)) {}

  // Analyses `bytes` from an empty state; `progress` (when given) hears the
  // index of the byte being read. Returns the output text.
  QString run(const QByteArray& bytes, const std::function<void(qint64)>& progress = {});

  // ---- state of the analysis ----
  QString STRINGA_IN_ESAME;    // the characters collected since the last line written
  QString TESTO_ANALISI;       // the output
  QString TIPO_SEQUENZA;       // "" none yet, "QUADRAdaPC" status request from the PC, "ALTRO"
  QString FINE_SEQUENZA;       // "" none, "TONDA" ")", "QUADRA" "]", "BREVE" a short-message end
  QString CARATTERE_IN_ESAME;  // the byte read, "?" outside 32 to 127
  QString NOME_MITTENTE;       // the name of the line being written

  // ---- line writers ----
  void CHIUDI_STRINGA_TONDA();
  void CHIUDI_STRINGA_QUADRA();
  void CHIUDI_MESSAGGIO_BREVE();
  void SCRIVI_ORARIO();
  void SCRIVI_CARATTERE_LIBERO();
  void SCRIVI_RIGA_FILTRATA();
  // The collected text as it stands, on a line of its own.
  void SCRIVI_STRINGA_IN_ESAME();

 private:
  void step(uint8_t byte);
  void nameFrame(const QString& frame);
  void clearCollected();
  Settings settings_;
  Namer namer_;
};

// The same in one call.
QString analyse(const QByteArray& bytes, const Settings& settings, const Namer& namer);

}  // namespace capture
