/*
 * Splits the exit, which the state machine calls without knowing the concrete type, from the
 * entries, which differ in whether they take a payload.
 */
#pragma once

namespace game {

class IExitableState {
public:
    virtual ~IExitableState() = default;

    virtual void Exit() {}
};

class IState : public IExitableState {
public:
    virtual void Enter() = 0;
};

template <typename Payload>
class IPayloadedState : public IExitableState {
public:
    virtual void Enter(Payload payload) = 0;
};

} // namespace game
