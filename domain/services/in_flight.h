#pragma once

#include <functional>

// Runs items 0 … count − 1 with up to `width` of them under way at once. For each item in
// turn, `start(i)` runs on the calling thread and says whether to run it; `work(i)` runs on a
// worker thread, or on the calling thread itself when `width` is 1; `finish(i)` runs on the
// calling thread after its work has returned, in the order they return. A start() that comes
// after a stop sees it, so items not yet started can be left out; those under way go on. The
// first item that runs goes alone; the others follow it together once it has finished.
void RunInFlight(int width, int count, const std::function<bool(int)>& start,
    const std::function<void(int)>& work, const std::function<void(int)>& finish);
