#pragma once

#include "engine/core/Log.h"

#include <string>
#include <vector>

namespace support {

/// Keeps what is logged while it lives.
class LogRecorder {
public:
    LogRecorder();

    std::vector<std::string> infos;
    std::vector<std::string> warnings;
    std::vector<std::string> errors;

private:
    engine::Log::Redirect redirect;
};

} // namespace support
