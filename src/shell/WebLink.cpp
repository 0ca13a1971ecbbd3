/*
 * Lets an address reach the native opener or a request only when its scheme is http or https; both
 * ways out use the same check.
 */
#include "shell/WebLink.h"

#include <algorithm>
#include <cctype>

#include "core/Log.h"
#include "native/Utils.h"

namespace shell {

bool isWebLink(const std::string& url) {
    const size_t colon = url.find("://");
    if (colon == std::string::npos || colon + 3 >= url.size()) return false;
    std::string scheme = url.substr(0, colon);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return scheme == "http" || scheme == "https";
}

void openWebLink(const std::string& url) {
    if (!isWebLink(url)) {
        cclog("not a web address, not opened: %s", url.c_str());
        return;
    }
    native::Utils::sharedUtils()->openURL(url);
}

void pingWebLink(const std::string& url) {
    if (!isWebLink(url)) {
        cclog("not a web address, not requested: %s", url.c_str());
        return;
    }
    // The instance keeps itself until its answer has come; the answer is ignored.
    native::Utils::create()->httpGet(url, nullptr);
}

}  // namespace shell
