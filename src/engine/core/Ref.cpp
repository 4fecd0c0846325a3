/*
 * Reports the use of an empty Ref, with its type name made readable.
 */
#include "engine/core/Ref.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <stdexcept>
#include <string>

namespace engine {

void ThrowEmptyRef(const std::type_info& refType)
{
    // The demangled name is malloc memory, hence free; null means demangling failed.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(refType.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    throw std::logic_error(std::string("An empty ") + (name ? name.get() : refType.name()) + " was used");
}

} // namespace engine
