/*
 * Turns one JSON entry into a key, a cross of keys or a motion, and reads its present state from
 * Devices as a Vec2. The constructor sets `source` and `scheme` together. Value visits the
 * variant, and overloading picks the ValueOf that fits what it holds.
 */
#include "engine/input/Binding.h"

#include "engine/core/Json.h"
#include "engine/input/Devices.h"

namespace engine {
namespace {

// The order is that of Cross, which ValueOf unpacks by position as up, down, left and right;
// change them together.
constexpr std::array kSideNames{"up", "down", "left", "right"};

Key ReadKey(const Json& json)
{
    const std::optional<Key> key = KeyNamed(json.As<std::string>());
    if (!key)
        json.Fail("\"" + json.As<std::string>() + "\" is not a key");
    return *key;
}

} // namespace

Binding::Binding(const Json& json)
{
    if (json.IsObject()) {
        Cross cross;
        for (std::size_t side = 0; side < cross.size(); ++side) {
            if (const std::optional<Json> name = json.Find(kSideNames[side])) {
                cross[side] = ReadKey(*name);
                // The last side present decides the scheme of the whole cross; an object without
                // sides keeps Keyboard.
                scheme = SchemeOf(*cross[side]);
            }
        }
        source = cross;
    } else if (const std::optional<Key> key = KeyNamed(json.As<std::string>())) {
        source = *key;
        scheme = SchemeOf(*key);
    } else {
        const auto [motion, motionScheme] = json.AsOneOf<std::pair<Motion, Scheme>>({
            {"MousePosition", {Motion::MousePosition, Scheme::Keyboard}},
            {"MouseDelta", {Motion::MouseDelta, Scheme::Keyboard}},
            {"MouseWheel", {Motion::MouseWheel, Scheme::Keyboard}},
            {"PadLeftStick", {Motion::PadLeftStick, Scheme::Gamepad}},
            {"PadRightStick", {Motion::PadRightStick, Scheme::Gamepad}},
            {"TouchPosition", {Motion::TouchPosition, Scheme::Touchpad}},
        });
        source = motion;
        scheme = motionScheme;
    }
}

Vec2 Binding::Value() const
{
    return std::visit([](const auto& control) { return ValueOf(control); }, source);
}

Vec2 Binding::ValueOf(Key key)
{
    return {Devices::Get().Pressure(key), 0};
}

Vec2 Binding::ValueOf(const Cross& cross)
{
    const auto pressure = [](std::optional<Key> key) { return key ? Devices::Get().Pressure(*key) : 0; };
    const auto& [up, down, left, right] = cross;
    const Vec2 direction(pressure(right) - pressure(left), pressure(up) - pressure(down));
    // Right and up held together give (1, 1), of length 1.41, which shrinks to about (0.71, 0.71),
    // so diagonals are no stronger. Shorter directions keep their length, and opposite keys that
    // cancel out divide by 1 rather than by 0.
    return direction / std::max(glm::length(direction), 1.0F);
}

Vec2 Binding::ValueOf(Motion motion)
{
    const Devices& devices = Devices::Get();
    switch (motion) {
    case Motion::MousePosition: return devices.MousePosition();
    case Motion::MouseDelta: return devices.MouseDelta();
    case Motion::MouseWheel: return devices.Wheel();
    case Motion::PadLeftStick: return devices.LeftStick();
    case Motion::PadRightStick: return devices.RightStick();
    case Motion::TouchPosition: break;
    }
    // Only TouchPosition gets here. The finger that has been down longest counts, and without one
    // the answer is (0, 0), the same as a touch in the bottom left corner.
    return devices.Fingers().empty() ? Vec2(0) : devices.Fingers().front().position;
}

} // namespace engine
