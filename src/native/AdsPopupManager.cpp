/*
 * Holds the shared advertising service, creating the simulated one on demand, and connects it to
 * the ad host. A show request is recorded first and then, for the interstitials and the news
 * blast, passed to AdService under a short name. Events come back through one event sink, which
 * looks up the current receiver and hands the event to the registered callback. Banner calls only
 * change local state and the record.
 */
#include "native/AdsPopupManager.h"

#include "engine/Guard.h"
#include "native/NativeHost.h"

namespace native {

namespace {

std::unique_ptr<AdsPopupManager>& shared() {
    static std::unique_ptr<AdsPopupManager> manager;
    return manager;
}

std::string idText(const AdId& id) {
    return id ? *id : std::string("-");
}

}  // namespace

AdsPopupManager* AdsPopupManager::sharedManager() {
    // Created on first use, and again on the first call after replaceShared was given null.
    if (!shared()) shared() = std::make_unique<SimulatedAds>();
    return shared().get();
}

void AdsPopupManager::replaceShared(std::unique_ptr<AdsPopupManager> manager) {
    // The previous service is destroyed here, so a pointer obtained earlier from sharedManager
    // must not be used afterwards.
    shared() = std::move(manager);
}

// The service that receives the ad host's events: the newest simulated one.
static SimulatedAds* eventReceiver = nullptr;

SimulatedAds::SimulatedAds() {
    listen();
}

// Takes the ad host's events (again: a reset of the host drops its listener).
void SimulatedAds::listen() {
    eventReceiver = this;
    // The sink captures no object and reads eventReceiver at the time of the event, so it can
    // outlive the service that installed it.
    AdService::instance().setEventSink([](const std::string& event) {
        if (eventReceiver) eventReceiver->onEvent(event);
    });
}

SimulatedAds::~SimulatedAds() {
    // A newer service may already have taken over the events; destroying an older one must not
    // disconnect it.
    if (eventReceiver == this) eventReceiver = nullptr;
}

void SimulatedAds::setBannerAdPosition(int position) {
    bannerPosition_ = position;
    record("setBannerAdPosition " + std::to_string(position));
}

void SimulatedAds::configNormalAds(const AdId& bannerId, const AdId& interstitialId) {
    record("configNormalAds " + idText(bannerId) + "|" + idText(interstitialId));
}

void SimulatedAds::configCrossPromote(const AdId& interstitialId) {
    record("configCrossPromote " + idText(interstitialId));
}

void SimulatedAds::configChartboost(const AdId& appId, const AdId& signature) {
    record("configChartboost " + idText(appId) + "|" + idText(signature));
}

void SimulatedAds::registerScriptCallback(AdEventCallback callback) {
    callback_ = std::move(callback);
    listen();
    record("registerScriptCallback");
}

void SimulatedAds::preloadAllAds() {
    record("preloadAllAds");
}

void SimulatedAds::showBannerAd() {
    bannerShowing_ = true;
    record("showBannerAd");
}

void SimulatedAds::hideBannerAd() {
    bannerShowing_ = false;
    record("hideBannerAd");
}

void SimulatedAds::showInterstitial() {
    record("showInterstitial");
    AdService::instance().requestInterstitial("TP");
}

void SimulatedAds::showInterstitialCrossPromote() {
    record("showInterstitialCrossPromote");
    AdService::instance().requestInterstitial("CBCP");
}

void SimulatedAds::showNewsBlast() {
    record("showNewsBlast");
    AdService::instance().requestInterstitial("NEWSBLAST");
}

void SimulatedAds::onEvent(const std::string& event) {
    if (!callback_) return;
    // Called through a copy, because the callback may register another one and so replace
    // callback_ while it is still running.
    AdEventCallback callback = callback_;
    engine::guarded([&] { callback(event, nullptr); });
}

}  // namespace native
