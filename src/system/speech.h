#pragma once
// Speech output over espeak-ng: list the installed voices, select one by its
// description, speak asynchronously. In tests the speech is synthesized into
// memory, never to a sound card.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>

class Speech {
 public:
  enum class Output { Playback, Memory };

  // Where the next create() sends its sound and which folder holds the
  // "espeak-ng-data" voice folder (empty: the library's own). Tests choose
  // Memory.
  static void configure(Output output, const QString& dataPath = QString());

  // A ready speech engine, or nullptr when the set-up fails.
  static std::unique_ptr<Speech> create();
  ~Speech();

  // Descriptions of the installed voices, in the library's order.
  QStringList voices() const;
  // Selects the first voice with exactly this description; false (and the
  // current voice kept) when there is none.
  bool selectByDescription(const QString& description);
  // Description of the selected voice; "" for the library's default voice.
  QString currentVoice() const { return current_; }

  // Speaks the text without waiting for the end.
  void speak(const QString& text);
  // Whether a sentence is being spoken. With Output::Memory nothing plays:
  // the state is the one set by setSpeaking (tests play a running voice).
  bool isSpeaking() const;
  void setSpeaking(bool speaking) { memorySpeaking_ = speaking; }
  // With Output::Memory: waits until everything asked so far is synthesized
  // and returns the samples (16-bit mono) made since the last call.
  QByteArray takeSynthesized();

 private:
  Speech() = default;
  QString current_;
  bool memorySpeaking_ = false;
};
