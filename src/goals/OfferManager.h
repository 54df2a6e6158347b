#pragma once

struct OfferTitleData;

/// The requests that characters make of the player.
class OfferManager : public Tracked {
public:
    const std::vector<Ref<OfferTitleData>>& GetTitles() const;
};
