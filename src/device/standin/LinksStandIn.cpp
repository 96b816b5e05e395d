/*
 * Traces a link, shows a page with its address on a phone, and hands the full address to
 * `browser_` if one is set.
 */
#include "device/standin/LinksStandIn.h"

#include "device/standin/Sheet.h"
#include "device/standin/TraceCall.h"

namespace device {
namespace {

// Bytes, not characters: 70 show whole, 71 are cut to 70 plus three dots.
constexpr std::size_t kShownBytes = 70;

}  // namespace

void LinksStandIn::open(const std::string& url) {
    traceCall("open link {}", url);
    if (phone_) {
        Sheet::show("standin_browser", Sheet::Mode::away)
            .closeOn({"btn_back"})
            .setText("tf_url", url.size() > kShownBytes ? url.substr(0, kShownBytes) + "..." : url);
    }
    if (browser_) browser_(url);
}

}  // namespace device
