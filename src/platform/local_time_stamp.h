// The local date and time as it names the player's files: "YYYYMMDD-HHMMSS".
#pragma once

#include <string>

namespace tavolen {

std::string LocalTimeStamp();

}  // namespace tavolen
