#include "system/speech.h"

#include <espeak-ng/speak_lib.h>

#include <QFileInfo>
#include <mutex>

#include "system/start_state.h"

namespace {

struct Config {
  Speech::Output output = Speech::Output::Playback;
  QString dataPath;
};
Config& config() {
  static Config c;
  return c;
}

// espeak-ng is one engine per process.
bool g_initialized = false;
std::mutex g_samplesMutex;
QByteArray g_samples;

int collect(short* wav, int numSamples, espeak_EVENT*) {
  if (wav && numSamples > 0) {
    std::lock_guard<std::mutex> lock(g_samplesMutex);
    g_samples.append(reinterpret_cast<const char*>(wav), numSamples * int(sizeof(short)));
  }
  return 0;  // go on
}

// Not configured, nothing spoken, the engine's default voice. The engine
// itself stays set up: it cannot be set up twice in a process.
const bool kEngineAtStart = start_state::add([] {
  config() = Config{};
  if (g_initialized) {
    espeak_Synchronize();
    espeak_SetVoiceByName("en");  // the voice the engine speaks with until one is chosen
  }
  std::lock_guard<std::mutex> lock(g_samplesMutex);
  g_samples.clear();
});

}  // namespace

void Speech::configure(Output output, const QString& dataPath) {
  config().output = output;
  config().dataPath = dataPath;
}

std::unique_ptr<Speech> Speech::create() {
  // A configured data folder must hold the voice data; the library would
  // otherwise quietly fall back to its own folder.
  const QString& dir = config().dataPath;
  if (!dir.isEmpty() && !QFileInfo(dir + "/espeak-ng-data").isDir()) return nullptr;
  if (!g_initialized) {
    const QByteArray path = config().dataPath.toUtf8();
    const espeak_AUDIO_OUTPUT out =
        config().output == Output::Memory ? AUDIO_OUTPUT_SYNCHRONOUS : AUDIO_OUTPUT_PLAYBACK;
    // DONT_EXIT: a missing voice data folder must not end the program.
    const int rate = espeak_Initialize(out, 500, path.isEmpty() ? nullptr : path.constData(),
                                       espeakINITIALIZE_DONT_EXIT);
    if (rate <= 0) return nullptr;
    espeak_SetSynthCallback(collect);
    g_initialized = true;
  }
  return std::unique_ptr<Speech>(new Speech());
}

Speech::~Speech() = default;

QStringList Speech::voices() const {
  QStringList out;
  const espeak_VOICE** list = espeak_ListVoices(nullptr);
  for (int i = 0; list && list[i]; ++i) out << QString::fromUtf8(list[i]->name);
  return out;
}

bool Speech::selectByDescription(const QString& description) {
  if (!voices().contains(description)) return false;
  if (espeak_SetVoiceByName(description.toUtf8().constData()) != EE_OK) return false;
  current_ = description;
  return true;
}

void Speech::speak(const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  espeak_Synth(utf8.constData(), size_t(utf8.size()) + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8,
               nullptr, nullptr);
}

bool Speech::isSpeaking() const {
  if (config().output == Output::Memory) return memorySpeaking_;
  return espeak_IsPlaying() != 0;
}

QByteArray Speech::takeSynthesized() {
  espeak_Synchronize();
  std::lock_guard<std::mutex> lock(g_samplesMutex);
  QByteArray out;
  out.swap(g_samples);
  return out;
}
