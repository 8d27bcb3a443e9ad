// Start-up order on screen: a window just shown reaches the screen only when the display has
// mapped it, a moment later. Sound and movie starts wait for that moment, so that the window is
// drawn first and is never seen blank while they set up.
#pragma once

#include <chrono>
#include <functional>

class QObject;

namespace pennon {

// How long a window just shown may take to reach the screen before the waiting starts anyway.
inline constexpr std::chrono::milliseconds kScreenArrivalLimit{500};

// True while a window has been shown but the display has not yet mapped it.
bool ShownWindowAwaitsScreen();

// Calls `start` once every shown window is on screen and drawn, or the limit has passed: at once
// when none is on its way, else from the event loop, unless `context` has been deleted by then.
void WhenShownWindowsReachTheScreen(QObject* context, std::function<void()> start);

// The same, checked from the event loop: a window that the caller shows before it returns there
// is waited for as well. For work that can wait a moment, like loading the multimedia module.
void WhenWindowsAboutToShowReachTheScreen(QObject* context, std::function<void()> start);

// The same as a wait: runs a nested loop that handles everything but user input until then.
void LetShownWindowsReachTheScreen();

}  // namespace pennon
