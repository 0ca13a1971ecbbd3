#pragma once
// The stations' reset question: a native yes/cancel alert whose answer acts a little
// later, through a delayed call on the station's menu. The alert's callback holds the
// menu weakly, so an answer that comes after the station has gone does nothing.

#include <functional>
#include <string>

class MenuLayer;

namespace station_reset {

// Asks the question; `act` receives the answer ("alertViewYes", ...) `delay` seconds
// after it came, while the menu still lives.
void askReset(MenuLayer* menu, const std::string& title, const std::string& message, double delay,
              std::function<void(const std::string& answer)> act);

}  // namespace station_reset
