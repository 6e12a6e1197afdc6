// Whether the views draw what the collision makes of the photon and the electron: the
// diagram's scattered arrows and the spectrum's Compton line. Predict first hides them
// until the student's prediction is checked.
#pragma once

enum class ScatteredParts { Shown, Hidden };

constexpr ScatteredParts ScatteredPartsWhen(bool hidden) {
  return hidden ? ScatteredParts::Hidden : ScatteredParts::Shown;
}
