/*
 * Calls registered callbacks once a frame when the key bound to their command is in the state they
 * asked for. The table m_inputs gives the row order and default keys, m_dict holds the current key
 * of a command, and m_events holds the registrations by command name. OnCreate fills m_dict from
 * the settings store; until then lookups give KeyCode::None. FrameStep looks the key up anew for
 * each live registration, so a key changed by SetKey or RebuildDictionary takes effect without
 * registering again.
 */
#include "framework/input/KeybindManager.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/storage/SettingsStore.h"
#include "framework/input/KeybindCommands.h"

#include <fmt/format.h>

namespace kestrovan {
namespace {

using engine::KeyCode;

// "MapZoomIn" gives "Input_MapZoomIn". Changing the prefix or a command's name cuts players off
// from the choices already stored.
std::string GetSettingKey(std::string_view command) {
    return fmt::format("Input_{}", command);
}

} // namespace

std::vector<KeybindManager::KeybindingInspector> KeybindManager::GetDefaultInputs() {
    const auto row = [](std::string_view command, std::string_view displayName, KeyCode key) {
        return KeybindingInspector{std::string(command), std::string(displayName), key};
    };
    // In a manager with this table, a row's position is the index that SetKey, GetKey and the like
    // take: 2 is InGameDiscard.
    return {row(keybind::k_InGamePause, "Keybind_InGamePause", KeyCode::Escape),
            row(keybind::k_InGameHand, "Keybind_InGameHand", KeyCode::H),
            row(keybind::k_InGameDiscard, "Keybind_InGameDiscard", KeyCode::D),
            row(keybind::k_InGameRemovedCards, "Keybind_InGameRemovedCards", KeyCode::R),
            row(keybind::k_InGameLog, "Keybind_InGameLog", KeyCode::L),
            row(keybind::k_AdvanceTutorial, "Keybind_AdvanceTutorial", KeyCode::Space),
            row(keybind::k_MapZoomIn, "Keybind_MapZoomIn", KeyCode::KeypadPlus),
            row(keybind::k_MapZoomOut, "Keybind_MapZoomOut", KeyCode::KeypadMinus)};
}

void KeybindManager::Build(engine::Scene& scene) {
    scene.CreateObject("KeybindManager").AddComponent<KeybindManager>();
}

KeybindManager& KeybindManager::instance(engine::Engine& engine) {
    return engine.GetInstances().FindOrCreate<KeybindManager>("KeybindManager");
}

// The same callback may be registered again for another command or trigger; just an exact repeat
// is refused. A registration marked as removed does not count, so a callback can remove and add
// itself again within one walk.
void KeybindManager::AddEvent(KeyEvent callback, std::string_view command, KeybindEvents trigger) {
    const auto same = [&](const KeyCallback& registration) {
        return !registration.m_bRemoved && registration.m_event == callback && registration.m_key == command &&
               registration.m_trigger == trigger;
    };
    if (std::ranges::any_of(m_events, same)) {
        GetEngine().GetLog().Warning("Current event already registered to Keybind Manager");
        return;
    }
    m_events.push_back({std::move(callback), std::string(command), trigger});
}

void KeybindManager::RemoveEvent(const KeyEvent& callback, std::string_view command, KeybindEvents trigger) {
    // AddEvent lets in no second live match, so the first one found is the only one.
    const auto registration = std::ranges::find_if(m_events, [&](const KeyCallback& each) {
        return !each.m_bRemoved && each.m_event == callback && each.m_key == command && each.m_trigger == trigger;
    });
    if (registration == m_events.end())
        return;
    // The frame's walk holds places in the list, so a removal during it only marks the registration.
    if (m_bWalking)
        registration->m_bRemoved = true;
    else
        m_events.erase(registration);
}

void KeybindManager::RebuildDictionary(bool bUseDefaults) {
    auto& settings = GetEngine().GetServices().Get<engine::SettingsStore>();
    m_dict.clear();
    for (const KeybindingInspector& row : m_inputs) {
        const std::string key = GetSettingKey(row.commandName);
        const std::string_view defaultName = engine::GetKeyName(row.defaultInputKey);
        if (bUseDefaults) {
            settings.SetString(key, defaultName);
            m_dict.insert_or_assign(row.commandName, row.defaultInputKey);
        } else {
            // A stored name that matches no key falls back to the row's default. The store is left
            // as it is, so the unknown name stays there.
            const std::optional<KeyCode> stored = engine::FindKeyByName(settings.GetString(key, defaultName));
            m_dict.insert_or_assign(row.commandName, stored.value_or(row.defaultInputKey));
        }
    }
}

KeyCode KeybindManager::GetKeycode(std::string_view command) const {
    const auto bound = m_dict.find(command);
    return bound != m_dict.end() ? bound->second : KeyCode::None;
}

KeyCode KeybindManager::GetKeycode(std::uint32_t index) const {
    const KeybindingInspector* row = GetRow(index);
    return row ? GetKeycode(row->commandName) : KeyCode::None;
}

// Does nothing for an index out of range or a command not yet in m_dict. Another row may already
// hold the same key; it keeps it, and both commands then react.
void KeybindManager::SetKey(std::uint32_t index, KeyCode key) {
    const KeybindingInspector* row = GetRow(index);
    if (!row)
        return;
    const auto bound = m_dict.find(row->commandName);
    if (bound == m_dict.end())
        return;
    bound->second = key;
    GetEngine().GetServices().Get<engine::SettingsStore>().SetString(GetSettingKey(row->commandName),
                                                                     engine::GetKeyName(key));
}

bool KeybindManager::GetShouldDisplayKeybind(std::uint32_t index) const {
    const KeybindingInspector* row = GetRow(index);
    return row && row->showInOptions;
}

bool KeybindManager::GetShouldAllowRemapOfKeybind(std::uint32_t index) const {
    const KeybindingInspector* row = GetRow(index);
    return row && row->remappable;
}

std::string KeybindManager::GetDisplayLine(std::uint32_t index) const {
    const KeybindingInspector* row = GetRow(index);
    return row ? row->displayName : std::string();
}

std::string KeybindManager::GetKey(std::uint32_t index) const {
    const KeybindingInspector* row = GetRow(index);
    return row ? GetKeycodeEnumName(GetKeycode(row->commandName)) : std::string();
}

// KeyCode::None finds the first row whose command is unbound, so a caller looking for clashes
// should not pass it.
std::int32_t KeybindManager::FindInputWithKeyCode(KeyCode key) const {
    for (std::uint32_t index = 0; index < GetInputCount(); ++index) {
        if (GetKeycode(index) == key)
            return static_cast<std::int32_t>(index);
    }
    return -1;
}

// For display only. The store takes engine::GetKeyName, the form that RebuildDictionary reads
// back.
std::string KeybindManager::GetKeycodeEnumName(KeyCode key) {
    switch (key) {
    case KeyCode::KeypadMinus: return "Keypad -";
    case KeyCode::KeypadPlus: return "Keypad +";
    default: return std::string(engine::GetKeyName(key));
    }
}

void KeybindManager::OnCreate() {
    engine::Instances& instances = GetEngine().GetInstances();
    // Another manager is already registered, so this one goes before it reads any bindings.
    if (!instances.Register<KeybindManager>(*this)) {
        GetObject().Destroy();
        return;
    }
    GetEngine().GetScenes().KeepAcrossLoads(GetObject());
    RebuildDictionary(false);
}

void KeybindManager::FrameStep() {
    // Registrations added by a callback wait for the next frame; removed ones are skipped at once.
    const auto& input = GetEngine().GetServices().Get<engine::Input>();
    m_bWalking = true;
    for (std::size_t i = 0, count = m_events.size(); i < count; ++i) {
        const KeyCallback& registration = m_events[i];
        if (registration.m_bRemoved || !IsTriggered(registration, input))
            continue;
        // Copied because the callback may call AddEvent, whose push_back can move the list's
        // storage and leave the reference dangling.
        const KeyEvent callback = registration.m_event;
        if (engine::HandleTarget* receiver = callback.m_receiver.Get())
            callback.m_call(*receiver);
    }
    m_bWalking = false;
    // Erasing waits until the walk is over, since it shifts the indices. Registrations whose
    // receiver has gone are dropped here too, so receivers need not call RemoveEvent.
    std::erase_if(m_events, [](const KeyCallback& each) { return each.m_bRemoved || !each.m_event.m_receiver; });
}

// The range check for the methods that take an index. A -1 from FindInputWithKeyCode turns into
// 4294967295 and gives null. The pointer holds until m_inputs changes.
const KeybindManager::KeybindingInspector* KeybindManager::GetRow(std::uint32_t index) const {
    return index < m_inputs.size() ? &m_inputs[index] : nullptr;
}

bool KeybindManager::IsTriggered(const KeyCallback& registration, const engine::Input& input) const {
    const KeyCode key = GetKeycode(registration.m_key);
    switch (registration.m_trigger) {
    case KeybindEvents::KeyDownTrigger: return input.WentDown(key);
    case KeybindEvents::KeyDown: return input.IsHeld(key);
    case KeybindEvents::KeyUpTrigger: return input.WentUp(key);
    case KeybindEvents::KeyUp: return !input.IsHeld(key);
    }
    return false;
}

} // namespace kestrovan
