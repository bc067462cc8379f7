/*
 * Both conversions pass through UTF-8: the code-page functions convert to or from UTF-8, and
 * QString converts that UTF-8 in turn.
 */
#include "platform/qt/qt_text.h"

namespace tarvelo {

QString ToQString(std::string_view bytes, CodePage page) {
  const std::string utf8 = ToUtf8(bytes, page);
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string FromQString(const QString& text, CodePage page) {
  const QByteArray utf8 = text.toUtf8();
  return FromUtf8(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())), page);
}

}  // namespace tarvelo
