// The captions' fits of this build's pictures in every language, found when the build ran
// write_saved_fits over them: a front end takes them at its start (TakeSavedInkFits), so
// that its first pictures at another scale than 1 or in another language are drawn without
// the size search, which measures each caption dozens of times.
#pragma once

#include <span>

#include "platform/ink_text.h"

std::span<const SavedInkFit> SavedFitsOfThisBuild();
