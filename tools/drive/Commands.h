#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace drive {

class Driver;

/// Carries out one line of the driver's language; see docs/driver.md. A broken asset is the only
/// fault that is thrown and not answered.
nlohmann::json execute(Driver& driver, const std::string& line);

}  // namespace drive
