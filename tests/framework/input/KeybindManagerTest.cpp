/*
 * Posted key events and stepped frames show which callbacks KeybindManager runs, in what order,
 * and what it keeps in the settings. The fixture owns a temporary folder and an engine whose
 * SettingsStore writes there, and creates a manager from a small table of its own. Listeners
 * append to one shared list of calls, so the order across receivers can be seen. Replacing the
 * engine while the folder stays imitates a restart. The last two tests use the game's default
 * table and the manager's own scene builder.
 */
#include "framework/input/KeybindManager.h"

#include "engine/storage/SettingsStore.h"
#include "framework/input/KeybindCommands.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/UiTestEngine.h"

#include <gmock/gmock.h>

#include <set>

namespace kestrovan {
namespace {

using engine::KeyCode;
using Trigger = KeybindManager::KeybindEvents;
using testing::ElementsAre;
using testing::IsEmpty;

/// Records the frames in which its operations run.
class Listener final : public engine::Component {
public:
    void OnFirst() { m_calls->push_back("first " + GetObject().GetName()); }
    void OnSecond() { m_calls->push_back("second " + GetObject().GetName()); }

    // Borrowed from the fixture and shared by its listeners. It has to be set before the first
    // callback, since the operations use it unchecked.
    std::vector<std::string>* m_calls = nullptr;
};

class KeyBindings : public testing::Test {
protected:
    KeyBindings() { InstallEngine(); }

    // Also called in the middle of a test: the new store opens the same settings.txt, so it finds
    // what the previous engine saved.
    void InstallEngine() {
        m_engine = std::make_unique<test::UiTestEngine>();
        m_engine->GetServices().Emplace<engine::SettingsStore>(m_folder / "settings.txt", m_engine->GetLog());
    }

    // Settings that a test wants the manager to read at its start must be written before this
    // call, because the manager's hooks run inside it.
    KeybindManager& CreateManager(std::vector<KeybindManager::KeybindingInspector> table) {
        // As a scene builder does: the table is in place before the manager's hooks run.
        engine::SceneObject& object = m_engine->CreateObject("KeybindManager");
        object.SetActive(false);
        auto& manager = object.AddComponent<KeybindManager>();
        manager.m_inputs = std::move(table);
        object.SetActive(true);
        m_engine->Step();
        return manager;
    }

    Listener& CreateListener(const std::string& name) {
        auto& listener = m_engine->CreateObject(name).AddComponent<Listener>();
        listener.m_calls = &m_calls;
        return listener;
    }

    /// The key goes down and up within one frame.
    void TapInOneFrame(KeyCode key) {
        m_engine->Post(engine::KeyEvent{key, true});
        m_engine->Post(engine::KeyEvent{key, false});
        m_engine->Step();
    }

    engine::SettingsStore& GetSettings() { return m_engine->GetServices().Get<engine::SettingsStore>(); }

    // The order matters, since tests address rows by index: 0 is Zoom, 1 is Pan and 2 is Secret.
    // Secret is the row that is neither shown in the options nor open to remapping.
    static std::vector<KeybindManager::KeybindingInspector> MakeTable() {
        return {{"Zoom", "Keybind_Zoom", KeyCode::KeypadPlus},
                {"Pan", "Keybind_Pan", KeyCode::P},
                {"Secret", "Keybind_Secret", KeyCode::F12, false, false}};
    }

    // Declared before the engine, because the constructor already needs the path and the folder
    // must outlive the store that uses it.
    const test::TemporaryFolder m_folder;
    std::unique_ptr<test::UiTestEngine> m_engine;
    std::vector<std::string> m_calls;
};

// The two triggers mark changes, while KeyDown and KeyUp describe the state at the frame's end. In
// frame 5 the key goes down and up, so both triggers and KeyUp fire but KeyDown does not. Each of
// the seven frames thus belongs to exactly one of KeyDown and KeyUp.
TEST_F(KeyBindings, RunEachTriggerOnTheFramesOfItsKind) {
    KeybindManager& manager = CreateManager(MakeTable());
    struct Frame {
        std::vector<bool> keyEvents;
    };
    // Frame by frame: the key events that arrive (down is true).
    const std::vector<Frame> script{{{}}, {{true}}, {{}}, {{false}}, {{}}, {{true, false}}, {{}}};
    const std::map<Trigger, std::vector<int>> expected{{Trigger::KeyDownTrigger, {1, 5}},
                                                       {Trigger::KeyDown, {1, 2}},
                                                       {Trigger::KeyUpTrigger, {3, 5}},
                                                       {Trigger::KeyUp, {0, 3, 4, 5, 6}}};
    for (const auto& [trigger, frames] : expected) {
        SCOPED_TRACE(static_cast<int>(trigger));
        Listener& listener = CreateListener("listener");
        manager.AddEvent(KeybindManager::KeyEvent::Of<&Listener::OnFirst>(listener), "Zoom", trigger);
        std::vector<int> fired;
        for (int frame = 0; frame < static_cast<int>(script.size()); ++frame) {
            for (const bool bDown : script[static_cast<std::size_t>(frame)].keyEvents)
                m_engine->Post(engine::KeyEvent{KeyCode::KeypadPlus, bDown});
            // Cleared before the step, so calls left from an earlier frame cannot count for this
            // one.
            m_calls.clear();
            m_engine->Step();
            if (!m_calls.empty())
                fired.push_back(frame);
        }
        EXPECT_EQ(fired, frames);
        // The registration is not removed by hand. Destroying its receiver is enough to keep it
        // silent while the next trigger is tried, and the script ends with the key up, as it
        // began.
        listener.GetObject().DestroyNow();
    }
}

TEST_F(KeyBindings, CallEveryCommandOfAKeyInTheOrderOfRegistration) {
    KeybindManager& manager = CreateManager(MakeTable());
    // Zoom and Pan now share a key. Pan's callback was registered first and runs first although
    // Zoom is the earlier row, so neither the table nor the command decides the order.
    manager.SetKey(1, KeyCode::KeypadPlus);
    Listener& a = CreateListener("a");
    Listener& b = CreateListener("b");
    manager.AddEvent(KeybindManager::KeyEvent::Of<&Listener::OnFirst>(b), "Pan", Trigger::KeyDownTrigger);
    manager.AddEvent(KeybindManager::KeyEvent::Of<&Listener::OnFirst>(a), "Zoom", Trigger::KeyDownTrigger);
    manager.AddEvent(KeybindManager::KeyEvent::Of<&Listener::OnSecond>(a), "Zoom", Trigger::KeyDownTrigger);

    TapInOneFrame(KeyCode::KeypadPlus);

    EXPECT_THAT(m_calls, ElementsAre("first b", "first a", "second a"));
}

TEST_F(KeyBindings, RefuseAnEqualRegistrationAndRemoveOnlyAnEqualOne) {
    KeybindManager& manager = CreateManager(MakeTable());
    Listener& a = CreateListener("a");
    Listener& b = CreateListener("b");
    // A registration is identified by operation, receiver, command and trigger together. A
    // delegate built anew from the same operation and receiver equals this one, so both repeats
    // below are refused with a warning.
    const auto first = KeybindManager::KeyEvent::Of<&Listener::OnFirst>(a);
    manager.AddEvent(first, "Zoom", Trigger::KeyDownTrigger);
    manager.AddEvent(KeybindManager::KeyEvent::Of<&Listener::OnFirst>(a), "Zoom", Trigger::KeyDownTrigger);
    manager.AddEvent(first, "Zoom", Trigger::KeyDownTrigger);
    EXPECT_THAT(m_engine->GetWarnings(), ElementsAre("Current event already registered to Keybind Manager",
                                                     "Current event already registered to Keybind Manager"));
    // Another trigger, another command, another operation or another receiver is another registration.
    manager.AddEvent(first, "Zoom", Trigger::KeyUpTrigger);
    manager.AddEvent(first, "Pan", Trigger::KeyDownTrigger);
    manager.AddEvent(KeybindManager::KeyEvent::Of<&Listener::OnSecond>(a), "Zoom", Trigger::KeyDownTrigger);
    manager.AddEvent(KeybindManager::KeyEvent::Of<&Listener::OnFirst>(b), "Zoom", Trigger::KeyDownTrigger);
    EXPECT_EQ(m_engine->GetWarnings().size(), 2);

    // The first two removals match nothing, one by its trigger and the other by its receiver, and
    // must leave the list alone. Only the third takes a registration away.
    manager.RemoveEvent(first, "Zoom", Trigger::KeyDown);
    manager.RemoveEvent(KeybindManager::KeyEvent::Of<&Listener::OnSecond>(b), "Zoom", Trigger::KeyDownTrigger);
    manager.RemoveEvent(first, "Zoom", Trigger::KeyDownTrigger);
    TapInOneFrame(KeyCode::KeypadPlus);

    // The tap also fires the registration for the key's release.
    EXPECT_THAT(m_calls, ElementsAre("first a", "second a", "first b"));
}

/// Changes the registrations from inside its callback.
class Meddler final : public engine::Component {
public:
    // Runs in every frame in which the key is held, so from the second time on the removal finds
    // nothing and the addition is a duplicate.
    void OnKey() {
        m_calls->push_back("meddler");
        m_manager->RemoveEvent(KeybindManager::KeyEvent::Of<&Listener::OnFirst>(*m_removed), "Zoom", Trigger::KeyDown);
        m_manager->AddEvent(KeybindManager::KeyEvent::Of<&Listener::OnFirst>(*m_added), "Zoom", Trigger::KeyDown);
        if (m_destroyed)
            m_destroyed->GetObject().DestroyNow();
    }

    KeybindManager* m_manager = nullptr;
    Listener* m_removed = nullptr;
    Listener* m_added = nullptr;
    // A handle and not a plain pointer, because the listener is destroyed in the first call and
    // the check in the second must notice that.
    engine::Handle<Listener> m_destroyed;
    std::vector<std::string>* m_calls = nullptr;
};

class Screen : public engine::Component {
public:
    void OnKey() {}
};

// Inherits OnKey without overriding it, so naming the operation through either class means the
// same member function.
class PauseScreen final : public Screen {};

TEST_F(KeyBindings, TellTheSameOperationOfTheSameReceiverHoweverTheReceiverIsNamed) {
    KeybindManager& manager = CreateManager(MakeTable());
    auto& pause = m_engine->CreateObject("pause").AddComponent<PauseScreen>();
    manager.AddEvent(KeybindManager::KeyEvent::Of<&PauseScreen::OnKey>(pause), "Zoom", Trigger::KeyDownTrigger);
    // The same object is passed as its base class here. The single warning shows that neither the
    // static type of the receiver nor the class used to name the operation makes a registration
    // different.
    manager.AddEvent(KeybindManager::KeyEvent::Of<&Screen::OnKey>(static_cast<Screen&>(pause)), "Zoom",
                     Trigger::KeyDownTrigger);
    EXPECT_EQ(m_engine->GetWarnings().size(), 1);
}

TEST_F(KeyBindings, SkipACallbackRemovedEarlierInTheFrameAndStartAnAddedOneInTheNext) {
    KeybindManager& manager = CreateManager(MakeTable());
    auto& meddler = m_engine->CreateObject("meddler").AddComponent<Meddler>();
    Listener& removed = CreateListener("removed");
    Listener& added = CreateListener("added");
    Listener& destroyed = CreateListener("destroyed");
    meddler.m_manager = &manager;
    meddler.m_removed = &removed;
    meddler.m_added = &added;
    meddler.m_destroyed = destroyed;
    meddler.m_calls = &m_calls;
    // The meddler has to be registered first: only then are the other two still waiting in the
    // same frame when it removes one and destroys the other.
    manager.AddEvent(KeybindManager::KeyEvent::Of<&Meddler::OnKey>(meddler), "Zoom", Trigger::KeyDown);
    manager.AddEvent(KeybindManager::KeyEvent::Of<&Listener::OnFirst>(removed), "Zoom", Trigger::KeyDown);
    manager.AddEvent(KeybindManager::KeyEvent::Of<&Listener::OnFirst>(destroyed), "Zoom", Trigger::KeyDown);

    m_engine->HoldKey(KeyCode::KeypadPlus);
    // The added listener is missing here too, so a callback registered during a frame waits for
    // the next one.
    EXPECT_THAT(m_calls, ElementsAre("meddler"));

    m_calls.clear();
    m_engine->Step();
    EXPECT_THAT(m_calls, ElementsAre("meddler", "first added"));
    // The warning comes from the second frame, where the meddler adds a listener that is already
    // registered.
    EXPECT_EQ(m_engine->GetWarnings().size(), 1);
}

TEST_F(KeyBindings, StoreTheKeyNamesAndReadThemBackAfterARestart) {
    // A stored name that is no key must not leave the command unbound; Pan falls back to its
    // default, P.
    GetSettings().SetString("Input_Pan", "NotAKey");
    KeybindManager& manager = CreateManager(MakeTable());
    EXPECT_EQ(manager.GetKeycode("Pan"), KeyCode::P);
    EXPECT_EQ(manager.GetKeycode("Zoom"), KeyCode::KeypadPlus);
    EXPECT_EQ(manager.GetKey(0), "Keypad +");

    manager.SetKey(0, KeyCode::KeypadMinus);
    EXPECT_EQ(manager.GetKey(0), "Keypad -");
    // The store holds the key's identifier, "KeypadMinus", while GetKey gives the text for the
    // player, "Keypad -". Only the identifier is read back after a restart.
    EXPECT_EQ(GetSettings().GetString("Input_Zoom"), "KeypadMinus");
    EXPECT_FALSE(GetSettings().HasKey("Input_Secret"));

    // The old engine goes first. The assignment in InstallEngine alone would construct the second
    // engine while the first one still existed.
    m_engine.reset();
    InstallEngine();
    KeybindManager& restarted = CreateManager(MakeTable());
    EXPECT_EQ(restarted.GetKeycode("Zoom"), KeyCode::KeypadMinus);
    EXPECT_EQ(restarted.FindInputWithKeyCode(KeyCode::KeypadMinus), 0);
    EXPECT_EQ(restarted.FindInputWithKeyCode(KeyCode::KeypadPlus), -1);

    // Passing true drops the remapping and writes the defaults of all three rows, including
    // Secret, which had no entry until now, and Pan, whose unreadable name is replaced.
    restarted.RebuildDictionary(true);
    EXPECT_EQ(restarted.GetKeycode("Zoom"), KeyCode::KeypadPlus);
    EXPECT_EQ(GetSettings().GetString("Input_Zoom"), "KeypadPlus");
    EXPECT_EQ(GetSettings().GetString("Input_Pan"), "P");
    EXPECT_EQ(GetSettings().GetString("Input_Secret"), "F12");
}

TEST_F(KeyBindings, AnswerHarmlesslyForRowsOutsideTheTable) {
    KeybindManager& manager = CreateManager(MakeTable());
    EXPECT_EQ(manager.GetInputCount(), 3);
    EXPECT_TRUE(manager.GetShouldDisplayKeybind(1));
    EXPECT_FALSE(manager.GetShouldDisplayKeybind(2));
    EXPECT_FALSE(manager.GetShouldAllowRemapOfKeybind(2));
    EXPECT_EQ(manager.GetDisplayLine(1), "Keybind_Pan");
    // 3 is the first index past the table, and 0xFFFFFFFF is what the -1 of a failed
    // FindInputWithKeyCode becomes as an unsigned 32 bit row. Such a result can therefore be
    // passed on without a check.
    for (const std::uint32_t outside : {3U, 0xFFFFFFFFU}) {
        EXPECT_EQ(manager.GetKeycode(outside), KeyCode::None);
        EXPECT_FALSE(manager.GetShouldDisplayKeybind(outside));
        EXPECT_FALSE(manager.GetShouldAllowRemapOfKeybind(outside));
        EXPECT_EQ(manager.GetDisplayLine(outside), "");
        EXPECT_EQ(manager.GetKey(outside), "");
        manager.SetKey(outside, KeyCode::A);
    }
    // Had one of the calls outside the table bound a row to A, it would be found here.
    EXPECT_EQ(manager.FindInputWithKeyCode(KeyCode::A), -1);
    EXPECT_EQ(manager.GetKeycode("Unknown"), KeyCode::None);
}

TEST_F(KeyBindings, WithoutATableBindNothingAndFireOnlyTheReleasedTrigger) {
    KeybindManager& manager = CreateManager({});
    Listener& listener = CreateListener("listener");
    EXPECT_EQ(manager.GetInputCount(), 0);
    EXPECT_EQ(manager.GetKeycode("InGamePause"), KeyCode::None);
    for (const Trigger trigger : {Trigger::KeyDownTrigger, Trigger::KeyDown, Trigger::KeyUpTrigger})
        manager.AddEvent(KeybindManager::KeyEvent::Of<&Listener::OnFirst>(listener), "InGamePause", trigger);
    manager.AddEvent(KeybindManager::KeyEvent::Of<&Listener::OnSecond>(listener), "InGamePause", Trigger::KeyUp);
    TapInOneFrame(KeyCode::Escape);
    m_engine->Step();
    // A command without a key counts as released in every frame, so KeyUp fires once for the tap's
    // frame and once for the step after it, whatever key was pressed.
    EXPECT_THAT(m_calls, ElementsAre("second listener", "second listener"));
}

TEST_F(KeyBindings, KnowEveryCommandOfTheGameWithADefaultKeyOfItsOwn) {
    const auto table = KeybindManager::GetDefaultInputs();
    std::set<std::string> commands;
    std::set<KeyCode> keys;
    for (const auto& row : table) {
        SCOPED_TRACE(row.commandName);
        EXPECT_TRUE(commands.insert(row.commandName).second);
        // Two commands with one default key would fire together, and a search by key could name
        // only one of them.
        EXPECT_TRUE(keys.insert(row.defaultInputKey).second);
        EXPECT_NE(row.defaultInputKey, KeyCode::None);
        EXPECT_TRUE(row.remappable && row.showInOptions);
        EXPECT_FALSE(row.displayName.empty());
    }
    // Checked in one direction only: each registered command needs a row, but the table may hold
    // others.
    for (const std::string_view command : keybind::k_registeredCommands)
        EXPECT_TRUE(commands.contains(std::string(command))) << command;

    // No manager was created in this test, so instance has to supply one, already filled with the
    // default table.
    KeybindManager& manager = KeybindManager::instance(*m_engine);
    m_engine->Step();
    EXPECT_EQ(manager.GetObject().GetName(), "KeybindManager");
    EXPECT_EQ(manager.GetKeycode(keybind::k_InGamePause), KeyCode::Escape);
    EXPECT_EQ(manager.GetKey(manager.FindInputWithKeyCode(KeyCode::KeypadMinus)), "Keypad -");
}

TEST_F(KeyBindings, LiveAcrossSceneLoadsAsTheOnlyManager) {
    m_engine->GetScenes().Register("Startup", KeybindManager::Build);
    m_engine->GetScenes().Load("Startup");
    m_engine->Step();
    KeybindManager& first = KeybindManager::instance(*m_engine);
    m_engine->GetScenes().Load("Startup");
    m_engine->Step();
    EXPECT_EQ(&KeybindManager::instance(*m_engine), &first);
    // The surviving manager is not a root of the active scene, and the second load must not leave
    // another one there.
    EXPECT_EQ(m_engine->GetScenes().GetActiveScene().GetRootCount(), 0);
}

} // namespace
} // namespace kestrovan
