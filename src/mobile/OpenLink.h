#pragma once

#include <string>
#include <string_view>

namespace mobile {

/// An http or https address.
bool isWebAddress(std::string_view url);
/// A web address, or a page in one of the two stores.
bool isUsableLink(std::string_view url);

/// Opens the browser or the store. Links come from servers too, so only usable ones open.
void openLink(const std::string& url);

}  // namespace mobile
