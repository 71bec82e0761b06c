#pragma once

struct AppReview {
    /// Asks the store to show its review prompt. A refusal is only logged.
    static void DisplayPopup();
};

struct AppTracking {
    /// Nothing is tracked here, so there is no consent to ask for.
    static void DisplayPopup() {}
};
