#pragma once
// The windows' way to speak a word: one Speaker for the whole program, made on first
// use, so that a click never waits for synthesis or sound. When a word cannot be heard
// because there is no sound device, soundMissing() is emitted on the GUI thread, once in
// the run: the user is told once, not at every click.

#include <QIcon>
#include <QObject>
#include <QString>

#include <memory>

#include "platform/resources.h"
#include "platform/speech.h"

namespace tarvelo {

// The loudspeaker picture of the speak buttons (the picture "SPEAKER").
QIcon SpeakerIcon(const ResourceSet& resources);

class SpokenWords : public QObject {
  Q_OBJECT

 public:
  // The program's one instance.
  static SpokenWords& Instance();
  ~SpokenWords() override;

  void Say(SpeechLanguage language, const QString& text);

 signals:
  void soundMissing();

 private:
  SpokenWords();
  void NoDevice();  // on the speaker's thread

  std::unique_ptr<Speaker> speaker_;
  bool told_ = false;
};

}  // namespace tarvelo
