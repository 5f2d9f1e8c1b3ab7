#pragma once
// Conversions between the runtime's strings and Qt's, for the framework's
// own sources (both are UTF-16, so nothing is lost either way).
#include <QString>

#include "rtl/UnicodeString.h"

namespace ui {

inline QString ToQString(const rtl::UnicodeString& text) { return QString::fromStdU16String(text); }
inline rtl::UnicodeString FromQString(const QString& text) { return text.toStdU16String(); }

}  // namespace ui
