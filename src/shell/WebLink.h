#pragma once
// Addresses that come from outside (the cross-promotion feed) are opened and pinged
// only when they are web addresses: a feed cannot make the game open another app's
// scheme or a local file.

#include <string>

namespace shell {

// True for an http or https address with something after the scheme.
bool isWebLink(const std::string& url);
// Opens a web address with the native opener; anything else is logged and dropped.
void openWebLink(const std::string& url);
// Sends a GET whose answer is ignored; anything but a web address is logged and dropped.
void pingWebLink(const std::string& url);

}  // namespace shell
