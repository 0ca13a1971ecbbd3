#pragma once
// The advertising service as the game sees it: the banner, interstitials, the
// cross-promotion interstitial, the news blast, identifiers, preloading and one
// event callback. On the ios and android profiles it is a simulated service that
// records every call and passes its requests to the simulated ad host, whose events
// (driven by the runner's --ads option and `ad` commands) come back through the
// callback. The desktop development player puts its own stub in place.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Ref;
}

namespace native {

using AdEventCallback = std::function<void(const std::string& event, engine::Ref* sender)>;
using AdId = std::optional<std::string>;  // none when the configuration has no value

class AdsPopupManager {
  public:
    virtual ~AdsPopupManager() = default;

    // The service in use; the simulated one unless another was put in its place.
    static AdsPopupManager* sharedManager();
    // Puts a service in place for the rest of the run; null brings back a fresh
    // simulated service.
    static void replaceShared(std::unique_ptr<AdsPopupManager> manager);

    // 0 top, 1 bottom.
    virtual void setBannerAdPosition(int position) {}
    virtual void configNormalAds(const AdId& bannerId, const AdId& interstitialId) {}
    virtual void configCrossPromote(const AdId& interstitialId) {}
    virtual void configChartboost(const AdId& appId, const AdId& signature) {}
    virtual void registerScriptCallback(AdEventCallback callback) {}
    virtual void preloadAllAds() {}

    virtual void showBannerAd() {}
    virtual void hideBannerAd() {}
    virtual bool bannerIsShowing() const { return false; }
    virtual void showInterstitial() {}
    virtual void showInterstitialCrossPromote() {}
    virtual void showNewsBlast() {}
};

// Records every call; requests go to the simulated ad host, its events to the
// registered callback (each one under the engine's error handler).
class SimulatedAds : public AdsPopupManager {
  public:
    SimulatedAds();
    ~SimulatedAds() override;

    void setBannerAdPosition(int position) override;
    void configNormalAds(const AdId& bannerId, const AdId& interstitialId) override;
    void configCrossPromote(const AdId& interstitialId) override;
    void configChartboost(const AdId& appId, const AdId& signature) override;
    void registerScriptCallback(AdEventCallback callback) override;
    void preloadAllAds() override;

    void showBannerAd() override;
    void hideBannerAd() override;
    bool bannerIsShowing() const override { return bannerShowing_; }
    void showInterstitial() override;
    void showInterstitialCrossPromote() override;
    void showNewsBlast() override;

    // Every call in order, e.g. "setBannerAdPosition 0", "configNormalAds banner|-"
    // (a missing identifier reads "-"). Kept in memory only, never logged.
    const std::vector<std::string>& calls() const { return calls_; }
    int bannerPosition() const { return bannerPosition_; }

  private:
    void record(std::string call) { calls_.push_back(std::move(call)); }
    void listen();
    void onEvent(const std::string& event);

    std::vector<std::string> calls_;
    AdEventCallback callback_;
    bool bannerShowing_ = false;
    int bannerPosition_ = 1;
};

}  // namespace native
