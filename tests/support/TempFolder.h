#pragma once

#include "drive/TempFolder.h"

namespace support {
using drive::TempFolder;
}
