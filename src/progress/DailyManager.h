#pragma once

namespace progress {

/// Counts the days, and the Saturdays, on which the game was opened.
class DailyManager {
public:
    /// Counts today, as soon as the server has said which day that is.
    static void init();
};

}  // namespace progress
