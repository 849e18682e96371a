#pragma once
/// GameAds: the advertising the level flow asks for. This base is the game without an ads layer: every
/// request does nothing. The ads layer derives from it and the scene assembly plugs it in; whether an
/// interstitial is really shown is the ads layer's decision.

namespace game {

class GameAds {
public:
    virtual ~GameAds() = default;

    virtual void ShowBanner() {}
    virtual void RequestInterstitial() {}
    /// Shows the interstitial requested, if the ads layer has one ready (no callback is wanted here).
    virtual void ShowInterstitial() {}
};

}  // namespace game
