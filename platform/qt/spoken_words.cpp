/*
 * Speaks trimmed text through one Speaker made on first use, and turns the speaker's no-device
 * callback into at most one soundMissing() signal; SpeakerIcon gathers the speaker picture at
 * three sizes.
 */
#include "platform/qt/spoken_words.h"

#include <QCoreApplication>

#include "platform/qt/pictures.h"

namespace tarvelo {

QIcon SpeakerIcon(const ResourceSet& resources) {
  QIcon icon;
  for (int side : {16, 20, 32}) icon.addPixmap(PicturePixmap(resources, "SPEAKER", QSize(side, side)));
  return icon;
}

SpokenWords& SpokenWords::Instance() {
  // Parented to the application object, so that the speaker's thread ends with it.
  static SpokenWords* instance = new SpokenWords();
  return *instance;
}

SpokenWords::SpokenWords() : QObject(QCoreApplication::instance()) {}

SpokenWords::~SpokenWords() = default;

void SpokenWords::Say(SpeechLanguage language, const QString& text) {
  const QString trimmed = text.trimmed();
  if (trimmed.isEmpty()) return;
  // Created on the first non-blank text, not at start-up; its callback runs NoDevice.
  if (!speaker_) speaker_ = std::make_unique<Speaker>([this] { NoDevice(); });
  speaker_->Say(language, trimmed.toStdString());
}

void SpokenWords::NoDevice() {
  // Posted as a queued call so that told_ is only read and set on this object's thread, never on
  // the speaker's.
  QMetaObject::invokeMethod(this, [this] {
    if (told_) return;
    told_ = true;
    emit soundMissing();
  }, Qt::QueuedConnection);
}

}  // namespace tarvelo
