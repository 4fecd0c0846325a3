/*
 * Makes a temporary preference folder at the first request, unless a path was set beforehand.
 */
#include "support/RecordingPlatform.h"

namespace support {

std::string RecordingPlatform::PreferenceFolder()
{
    if (preferenceFolder.empty())
        preferenceFolder = ownFolder.emplace().Path();
    return preferenceFolder;
}

} // namespace support
