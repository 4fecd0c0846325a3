#pragma once

#include "game/foundation/EngineNames.h"

#include <optional>

namespace game {

class PadPointer;

/// Owns the cursor's picture. One to a scene; `entity.Add<CursorManager>()` is all that it needs.
class CursorManager final : public engine::Component {
public:
    enum class CursorType { Arrow, Select, Grab };

    struct CursorImage {
        std::string texture; ///< An SVG file of the content folder.
        Vec2 offset;         ///< The hot spot, in pixels from the top left corner.
    };
    struct OnCursorChangedEventArgs {
        CursorType cursorType;
    };

    static inline Ref<CursorManager> Instance;

    Event<OnCursorChangedEventArgs> OnCursorChanged;

    /// Ignored while something is carried. The picture changes in the next frame in which input is not paused.
    void SetActiveCursorType(CursorType type);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void Show(CursorType type);

    std::vector<CursorImage> cursorImageList;
    Ref<PadPointer> padPointer;
    std::optional<CursorType> wanted;
    bool isGrabbing = false;
};

using CursorType = CursorManager::CursorType;

} // namespace game
