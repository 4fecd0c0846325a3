/*
 * Files each logged message by level; the lists are declared before the redirect, so they outlive
 * it.
 */
#include "support/LogRecorder.h"

namespace support {

using engine::Log::Level;

LogRecorder::LogRecorder()
    : redirect([this](Level level, std::string_view message) {
          (level == Level::Error ? errors : level == Level::Warning ? warnings : infos).emplace_back(message);
      })
{
}

} // namespace support
