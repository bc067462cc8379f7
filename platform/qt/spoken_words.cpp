#include "platform/qt/spoken_words.h"

#include <QCoreApplication>

#include "platform/qt/svg_pixmap.h"

namespace tarvelo {

QIcon SpeakerIcon() {
  static constexpr std::string_view kSpeaker =
      R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24">)"
      R"(<path d="M3 9h4l5-4.5v15L7 15H3z" fill="#1f4e9a"/>)"
      R"(<path d="M15 8.5a5 5 0 0 1 0 7M17.5 5.5a9 9 0 0 1 0 13" fill="none" stroke="#1f4e9a")"
      R"( stroke-width="2" stroke-linecap="round"/></svg>)";
  QIcon icon;
  for (int side : {16, 20, 32}) icon.addPixmap(SvgPixmap(kSpeaker, QSize(side, side)));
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
  if (!speaker_) speaker_ = std::make_unique<Speaker>([this] { NoDevice(); });
  speaker_->Say(language, trimmed.toStdString());
}

void SpokenWords::NoDevice() {
  QMetaObject::invokeMethod(this, [this] {
    if (told_) return;
    told_ = true;
    emit soundMissing();
  }, Qt::QueuedConnection);
}

}  // namespace tarvelo
