// Not the framework's interface: internal to ui/, it may change without notice.
#pragma once
// Conversions between the runtime's strings and Qt's, for the framework's
// own sources. Both are UTF-16 and the code units are copied as they are, so
// nothing is lost either way (QString::fromUtf16 would read a leading U+FEFF
// or U+FFFE as a byte-order mark, dropping it or swapping every unit).
#include <QString>
#include <string_view>

#include "rtl/UnicodeString.h"

namespace ui {

inline QString ToQString(std::u16string_view text) {
  return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}
inline rtl::UnicodeString FromQString(const QString& text) { return text.toStdU16String(); }

}  // namespace ui
