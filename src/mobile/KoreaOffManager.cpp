/*
 * Goes by the device's language, not its country; "KO" matches, "ko-KR" doesn't.
 */
#include "mobile/KoreaOffManager.h"

#include <strings.h>

#include "device/Device.h"

namespace mobile {

bool KoreaOffManager::isKorea() {
    return strcasecmp(device::current().language.c_str(), "ko") == 0;
}

}  // namespace mobile
