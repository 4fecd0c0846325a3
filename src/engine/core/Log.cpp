/*
 * Passes each message to activeListener when one is set, and otherwise to a spdlog logger on
 * standard error. A Redirect swaps its listener in and puts the former one back when it ends, so
 * nested ones must end in reverse order.
 */
#include "engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <utility>

namespace engine::Log {
namespace {

Redirect::Listener activeListener;

void Write(Level level, spdlog::level::level_enum severity, std::string_view message)
{
    // Created by the first message and kept for later ones.
    static spdlog::logger logger("verdalia", std::make_shared<spdlog::sinks::stderr_sink_mt>());
    if (activeListener)
        activeListener(level, message);
    else
        logger.log(severity, spdlog::string_view_t(message.data(), message.size()));
}

} // namespace

void Info(std::string_view message)
{
    Write(Level::Info, spdlog::level::info, message);
}

void Warning(std::string_view message)
{
    Write(Level::Warning, spdlog::level::warn, message);
}

void Error(std::string_view message)
{
    Write(Level::Error, spdlog::level::err, message);
}

Redirect::Redirect(Listener listener) : previous(std::exchange(activeListener, std::move(listener))) {}

Redirect::~Redirect()
{
    activeListener = std::move(previous);
}

} // namespace engine::Log
