// The catalog's lookups as Qt strings, for the window's texts. The same markers as the
// core's (model/lesson/catalog.h); xgettext knows these names too.
#pragma once

#include <QString>

#include "model/lesson/catalog.h"

inline QString QTr(const char* english) {
  return QString::fromUtf8(Tr(english));
}
inline QString QTrIn(const char* context, const char* english) {
  return QString::fromUtf8(TrIn(context, english));
}
inline QString QTrPlural(const char* singular, const char* plural, unsigned long count) {
  return QString::fromUtf8(TrPlural(singular, plural, count));
}
