// The capture file analyser's reading, byte by byte: frames in "(...)" and
// "[...]", status requests "**[...]", short messages, time stamps, and the
// free characters before the first frame.
#include "service/capture_analysis.h"

#include "system/values.h"

using values::Mid;

namespace capture {

namespace {
const QString kCrLf = QStringLiteral("\r\n");
const QString kUnknown = QStringLiteral("NON IDENTIFICATO");
constexpr int kFrame = 13;
}  // namespace

QString analyse(const QByteArray& bytes, const Settings& settings, const Namer& namer) {
  return Analyser(settings, namer).run(bytes);
}

QString Analyser::run(const QByteArray& bytes, const std::function<void(qint64)>& progress) {
  STRINGA_IN_ESAME.clear();
  TESTO_ANALISI.clear();
  TIPO_SEQUENZA.clear();
  FINE_SEQUENZA.clear();
  CARATTERE_IN_ESAME.clear();
  for (qint64 i = 0; i < bytes.size(); ++i) {
    if (progress) progress(i);
    step(static_cast<uint8_t>(bytes[i]));
  }
  return TESTO_ANALISI;
}

void Analyser::step(uint8_t byte) {
  CARATTERE_IN_ESAME = byte >= 32 && byte <= 127 ? QString(QChar(byte)) : QStringLiteral("?");
  const QString& c = CARATTERE_IN_ESAME;
  if (c == "(" || c == "[")
    TIPO_SEQUENZA = c == "[" && STRINGA_IN_ESAME == "**" ? QStringLiteral("QUADRAdaPC") : QStringLiteral("ALTRO");
  if (c == "*" || byte == 13) TIPO_SEQUENZA = QStringLiteral("ALTRO");
  if (c == ")") FINE_SEQUENZA = QStringLiteral("TONDA");
  else if (c == "]") FINE_SEQUENZA = QStringLiteral("QUADRA");
  else if (c == "$" || c == "%" || c == "&" || c == "}") FINE_SEQUENZA = QStringLiteral("BREVE");
  STRINGA_IN_ESAME += c;
  if (FINE_SEQUENZA == "TONDA") CHIUDI_STRINGA_TONDA();
  else if (FINE_SEQUENZA == "QUADRA") CHIUDI_STRINGA_QUADRA();
  else if (FINE_SEQUENZA == "BREVE") CHIUDI_MESSAGGIO_BREVE();
  if (STRINGA_IN_ESAME.size() == 16 && STRINGA_IN_ESAME.indexOf("ORE") == 2) SCRIVI_ORARIO();
  if (TIPO_SEQUENZA.isEmpty()) SCRIVI_CARATTERE_LIBERO();
}

void Analyser::clearCollected() {
  STRINGA_IN_ESAME.clear();
  FINE_SEQUENZA.clear();
}

void Analyser::nameFrame(const QString& frame) {
  NOME_MITTENTE = namer_ ? namer_(Mid(frame, 5, 4), Mid(frame, 9, 2), Mid(frame, 11, 2), NOME_MITTENTE)
                         : NOME_MITTENTE;
}

// ")" closes a frame. A collected text of another length is not left to
// grow: when its last 13 characters are a frame, the whole text is written
// as that frame's line (what stood in front stays visible); otherwise it is
// written as it stands.
void Analyser::CHIUDI_STRINGA_TONDA() {
  NOME_MITTENTE = kUnknown;
  if (STRINGA_IN_ESAME.size() == kFrame) {
    nameFrame(STRINGA_IN_ESAME);
    SCRIVI_RIGA_FILTRATA();
    return;
  }
  const QString last = STRINGA_IN_ESAME.right(kFrame);
  if (STRINGA_IN_ESAME.size() > kFrame && last.startsWith('(')) {
    nameFrame(last);
    SCRIVI_RIGA_FILTRATA();
    return;
  }
  SCRIVI_STRINGA_IN_ESAME();
}

void Analyser::CHIUDI_STRINGA_QUADRA() {
  NOME_MITTENTE = kUnknown;
  if (TIPO_SEQUENZA == "QUADRAdaPC") {
    NOME_MITTENTE = QStringLiteral("RICHIESTA STATO");
    if (!settings_.noStatusRequests) TESTO_ANALISI += STRINGA_IN_ESAME + "....." + NOME_MITTENTE + kCrLf;
  } else if (STRINGA_IN_ESAME.size() == kFrame) {
    nameFrame(STRINGA_IN_ESAME);
    if (Mid(STRINGA_IN_ESAME, 9, 2) == "C8") NOME_MITTENTE += QString(20, '<');
    SCRIVI_RIGA_FILTRATA();
    return;
  } else {
    NOME_MITTENTE = QStringLiteral("RISPOSTA");
    if (!settings_.noAnswers) TESTO_ANALISI += STRINGA_IN_ESAME + "....." + NOME_MITTENTE + kCrLf;
  }
  clearCollected();
}

void Analyser::CHIUDI_MESSAGGIO_BREVE() {
  if (!settings_.noShortMessages) TESTO_ANALISI += STRINGA_IN_ESAME + QString(17, '.') + "MESS BREVE" + kCrLf;
  clearCollected();
}

void Analyser::SCRIVI_ORARIO() {
  TESTO_ANALISI += kCrLf + Mid(STRINGA_IN_ESAME, 3, 12) + kCrLf;
  clearCollected();
}

void Analyser::SCRIVI_CARATTERE_LIBERO() { TESTO_ANALISI += CARATTERE_IN_ESAME; }

void Analyser::SCRIVI_STRINGA_IN_ESAME() {
  TESTO_ANALISI += STRINGA_IN_ESAME + kCrLf;
  clearCollected();
}

// Names are compared in lower case with the include text and the two
// exclude texts; an empty text does not filter.
void Analyser::SCRIVI_RIGA_FILTRATA() {
  const QString name = NOME_MITTENTE.toLower();
  const auto has = [&name](const QString& text) { return name.contains(text.toLower()); };
  const bool keep = (settings_.include.isEmpty() || has(settings_.include)) &&
                    (settings_.exclude1.isEmpty() || !has(settings_.exclude1)) &&
                    (settings_.exclude2.isEmpty() || !has(settings_.exclude2));
  if (keep) TESTO_ANALISI += STRINGA_IN_ESAME + "....." + NOME_MITTENTE + kCrLf;
  clearCollected();
}

}  // namespace capture
