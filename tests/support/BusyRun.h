#pragma once

namespace drive {
class Driver;
}

namespace support {

/// Heaps on a run all that it can show at once: the last stage's colours and its banner, piles
/// up to the top of the screen, giant mode, ten meteors and debris. The pet cannot die.
void makeRunBusy(drive::Driver& game);

}  // namespace support
