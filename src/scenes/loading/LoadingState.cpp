#include "scenes/loading/LoadingState.h"

void LoadingState::setWait(double seconds) {
    CONST_SECONDS = seconds;
    m_seconds = seconds;
}

void LoadingState::AD_EVENT_HANDER(const std::string& event) {
    if (event == "interstitialDidShow") m_ad_has_shown = true;
}

void LoadingState::checkResourcesLoad(const std::function<void()>& finish) {
    if (!loadResourcesDone) return;
    if (!m_showAdFunc || m_ad_has_shown) {
        finish();
        return;
    }
    if (m_seconds <= 0) return;
    // The wait loses exactly one interval per check, in double precision: 3 s runs out
    // at the 30th check, 1 s at the 11th. A wait that lands on exactly zero counts as
    // run out too, so that no wait can stand still.
    m_seconds -= checkInterval;
    if (m_seconds > 0) return;
    if (!m_retried) {
        m_retried = true;
        m_seconds = CONST_SECONDS;
        auto request = m_showAdFunc;
        request();
        return;
    }
    m_seconds = 0;
    finish();
}
