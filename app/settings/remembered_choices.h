// Where the user's choices stay between runs: one settings file for the language, the
// colour profile and predict first.
#pragma once

#include <QSettings>

QSettings RememberedChoices();
