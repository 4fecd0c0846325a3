#pragma once

#include <functional>
#include <string_view>

/// The program's log, written to standard error. Main thread only.
namespace engine::Log {

enum class Level { Info, Warning, Error };

void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);

/// While it lives, messages go to its listener in place of standard error. The newest one wins.
class Redirect {
public:
    using Listener = std::function<void(Level, std::string_view)>;

    explicit Redirect(Listener listener);
    ~Redirect();
    Redirect(const Redirect&) = delete;
    Redirect& operator=(const Redirect&) = delete;

private:
    Listener previous;
};

} // namespace engine::Log
