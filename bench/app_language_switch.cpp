// A language switch through the real window: every caption, the screen-reader texts, the
// three pictures' captions drawn again and the views over them, and the repaint, German to
// English and back. The budget is 100 ms a switch.
#include <benchmark/benchmark.h>

#include "app/language/language_choice.h"
#include "bench/support/shown_window.h"
#include "bench/support/timed_rounds.h"

namespace {

void BM_LanguageSwitch(benchmark::State& state) {
  ShownWindow();
  SwitchBackAndForth(state, [](bool english) {
    SwitchLanguage(english ? QStringLiteral("en") : QStringLiteral("de"), false);
  });
  SwitchLanguage(QStringLiteral("de"), false);
}
BENCHMARK(BM_LanguageSwitch)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
