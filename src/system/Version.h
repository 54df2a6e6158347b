#pragma once

class Version {
public:
    /// The app is under review, and talks to the review servers; see APIUtility::ApplyingOn.
    static inline bool IsApplying = false;
};
