// A long run of the menu window on the real Qt backend: the pointer moved over the buttons and the
// background, buttons clicked, their message boxes answered and the menu reloaded, with the
// process's memory measured before and after. Used by the soak program and by a short test.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>

#include "platform/platform.h"
#include "soak_disc.h"

namespace pennon::test {

// What the resident memory of the process may grow by over a run, once warmed up.
inline constexpr std::size_t kSoakGrowthBound = 16 * 1024 * 1024;

struct SoakPlan {
  long moves = 0;
  long clicks = 0;
};

struct MemorySample {
  std::size_t resident = 0;  // now
  std::size_t peak = 0;      // the highest since the process started
};

// What the driver did (moves, clicks, visits, reload clicks) and what the program did in answer
// (the sounds it asked for, the message boxes it showed, the loads of its menu file).
struct SoakCounts {
  long moves = 0;
  long clicks = 0;
  long visits = 0;         // moves onto a button from the background
  long reloadClicks = 0;   // clicks on the button whose command reloads the menu
  long overSounds = 0;     // sounds the buttons asked for on those visits
  long clickSounds = 0;    // sounds the clicks asked for
  long boxesAnswered = 0;  // message boxes the clicks opened
  long reloads = 0;        // menu loads after the first, by the welcome sound each load plays
};

struct SoakResult {
  SoakCounts counts;
  MemorySample start;  // after one warm-up round over every button
  MemorySample end;
};

// Runs the program on `platform`, whose program folder holds the soak disc, through `plan`;
// `progress` is called now and then with the counts so far. The menu window is closed after.
SoakResult RunSoak(const Platform& platform, const SoakPlan& plan,
                   const std::function<void(const SoakCounts&, const MemorySample&)>& progress);

MemorySample SampleMemory();

}  // namespace pennon::test
