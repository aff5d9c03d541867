#pragma once

#include "engine/core/Component.h"
#include "engine/input/KeyCode.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace engine {
class Input;
class Scene;
} // namespace engine

namespace kestrovan {

/// Maps named commands to keys and calls the callbacks registered for a command when its key is pressed, held or
/// released. The player's choice of key for a command is stored as "Input_" + the command.
class KeybindManager final : public engine::Component {
public:
    /// One row of the command table.
    struct KeybindingInspector {
        std::string commandName;
        /// A localization key, shown on the key-binding screen.
        std::string displayName;
        engine::KeyCode defaultInputKey = engine::KeyCode::None;
        bool remappable = true;
        bool showInOptions = true;
    };

    /// When, in a frame, a registration's callback runs.
    enum class KeybindEvents : std::int32_t {
        /// The key went down in this frame.
        KeyDownTrigger = 0,
        /// The key is held.
        KeyDown = 1,
        /// The key went up in this frame.
        KeyUpTrigger = 2,
        /// The key is not held, in every such frame.
        KeyUp = 3,
    };

    /// A callback without arguments: an operation of a receiver. Two are equal when they have the same receiver and
    /// the same operation, and one whose receiver is gone is never called.
    class KeyEvent {
    public:
        /// The operation's own class receives the call, so that the same operation of the same receiver is equal
        /// whatever class the caller names the receiver by.
        template <auto Operation, class Receiver>
        static KeyEvent Of(Receiver& receiver) {
            using Owner = typename OperationOf<decltype(Operation)>::Owner;
            static_assert(std::derived_from<Receiver, Owner> && std::derived_from<Owner, engine::HandleTarget>);
            Owner& owner = receiver;
            return KeyEvent(owner, &Invoke<Operation>);
        }

        bool operator==(const KeyEvent& other) const {
            return m_call == other.m_call && m_receiver == other.m_receiver;
        }

    private:
        friend class KeybindManager;
        using Call = void (*)(engine::HandleTarget&);

        template <class>
        struct OperationOf;
        template <class T>
        struct OperationOf<void (T::*)()> {
            using Owner = T;
        };

        /// One function for each operation, whatever the receiver's class.
        template <auto Operation>
        static void Invoke(engine::HandleTarget& target) {
            using Owner = typename OperationOf<decltype(Operation)>::Owner;
            (static_cast<Owner&>(target).*Operation)();
        }

        KeyEvent(engine::HandleTarget& receiver, Call call) : m_receiver(&receiver), m_call(call) {}

        engine::Handle<engine::HandleTarget> m_receiver;
        /// Tells the operations apart.
        Call m_call;
    };

    /// One registration.
    struct KeyCallback {
        KeyEvent m_event;
        std::string m_key;
        KeybindEvents m_trigger;
        /// Removed during the frame's walk, which still holds its place.
        bool m_bRemoved = false;
    };

    /// The eight commands of the game, with the keys that a desktop player expects.
    static std::vector<KeybindingInspector> GetDefaultInputs();

    /// Adds the key bindings to the start-up scene.
    static void Build(engine::Scene& scene);
    /// The registered manager, else one found in the scenes, else one made on a new object "KeybindManager". Every
    /// caller asks for the single instance by this name.
    static KeybindManager& instance(engine::Engine& engine);

    void AddEvent(KeyEvent callback, std::string_view command, KeybindEvents trigger);
    void RemoveEvent(const KeyEvent& callback, std::string_view command, KeybindEvents trigger);

    /// With bUseDefaults, every command takes its default key again, and that is stored.
    void RebuildDictionary(bool bUseDefaults);

    /// KeyCode::None for a command that is not bound.
    engine::KeyCode GetKeycode(std::string_view command) const;
    engine::KeyCode GetKeycode(std::uint32_t index) const;
    /// Binds a row's command and stores the choice; the row's remappable flag is the caller's business.
    void SetKey(std::uint32_t index, engine::KeyCode key);

    std::uint32_t GetInputCount() const { return static_cast<std::uint32_t>(m_inputs.size()); }
    bool GetShouldDisplayKeybind(std::uint32_t index) const;
    bool GetShouldAllowRemapOfKeybind(std::uint32_t index) const;
    std::string GetDisplayLine(std::uint32_t index) const;
    /// The display text of the row's key.
    std::string GetKey(std::uint32_t index) const;
    /// The first row bound to the key, or -1.
    std::int32_t FindInputWithKeyCode(engine::KeyCode key) const;

    /// The key's stored name, but for the two keypad keys that would read like their neighbours.
    static std::string GetKeycodeEnumName(engine::KeyCode key);

    /// Scene data: the command table. Without a scene of its own, a manager has the default table.
    std::vector<KeybindingInspector> m_inputs = GetDefaultInputs();

private:
    void OnCreate() override;
    void FrameStep() override;

    const KeybindingInspector* GetRow(std::uint32_t index) const;
    bool IsTriggered(const KeyCallback& registration, const engine::Input& input) const;

    std::map<std::string, engine::KeyCode, std::less<>> m_dict;
    std::vector<KeyCallback> m_events;
    bool m_bWalking = false;
};

} // namespace kestrovan
