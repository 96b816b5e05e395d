/*
 * Filters links by scheme and passes the usable ones to the device's link service; without that
 * service openLink does nothing.
 */
#include "mobile/OpenLink.h"

#include <strings.h>

#include <algorithm>

#include "device/Device.h"
#include "device/Links.h"

namespace mobile {
namespace {

bool hasScheme(std::string_view url, std::string_view scheme) {
    // Taken as unsigned, the bytes of UTF-8 letters lie above 0x7F and pass. As negative chars
    // they would count as controls.
    const auto isBlankOrControl = [](unsigned char c) { return c <= ' ' || c == 0x7F; };
    // The size test refuses a bare scheme and keeps the comparison inside the view, which need not
    // end in a null.
    return url.size() > scheme.size() &&
           strncasecmp(url.data(), scheme.data(), scheme.size()) == 0 &&
           std::ranges::none_of(url, isBlankOrControl);
}

}  // namespace

bool isWebAddress(std::string_view url) {
    return hasScheme(url, "http://") || hasScheme(url, "https://");
}

bool isUsableLink(std::string_view url) {
    return isWebAddress(url) || hasScheme(url, "market://") || hasScheme(url, "itms-apps://");
}

void openLink(const std::string& url) {
    const auto& links = device::current().links;
    if (links && isUsableLink(url)) links->open(url);
}

}  // namespace mobile
