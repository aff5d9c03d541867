#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// Key bindings are stored under these names, so a key is never renamed. Letters, digits, function keys and keypad
// digits each form an unbroken run in their natural order.
// clang-format off
#define ENGINE_KEY_CODES(KEY)                                                                                          \
    KEY(None)                                                                                                          \
    KEY(A) KEY(B) KEY(C) KEY(D) KEY(E) KEY(F) KEY(G) KEY(H) KEY(I) KEY(J) KEY(K) KEY(L) KEY(M)                         \
    KEY(N) KEY(O) KEY(P) KEY(Q) KEY(R) KEY(S) KEY(T) KEY(U) KEY(V) KEY(W) KEY(X) KEY(Y) KEY(Z)                         \
    KEY(Digit0) KEY(Digit1) KEY(Digit2) KEY(Digit3) KEY(Digit4)                                                        \
    KEY(Digit5) KEY(Digit6) KEY(Digit7) KEY(Digit8) KEY(Digit9)                                                        \
    KEY(F1) KEY(F2) KEY(F3) KEY(F4) KEY(F5) KEY(F6) KEY(F7) KEY(F8) KEY(F9) KEY(F10) KEY(F11) KEY(F12)                 \
    KEY(Keypad0) KEY(Keypad1) KEY(Keypad2) KEY(Keypad3) KEY(Keypad4)                                                   \
    KEY(Keypad5) KEY(Keypad6) KEY(Keypad7) KEY(Keypad8) KEY(Keypad9)                                                   \
    KEY(KeypadPeriod) KEY(KeypadDivide) KEY(KeypadMultiply) KEY(KeypadMinus) KEY(KeypadPlus) KEY(KeypadEnter)          \
    KEY(Escape) KEY(Return) KEY(Tab) KEY(Space) KEY(Backspace) KEY(Delete) KEY(Insert)                                 \
    KEY(Home) KEY(End) KEY(PageUp) KEY(PageDown) KEY(Left) KEY(Right) KEY(Up) KEY(Down)                                \
    KEY(Minus) KEY(Plus) KEY(Equals) KEY(Comma) KEY(Period) KEY(Slash) KEY(Backslash) KEY(Semicolon)                   \
    KEY(Apostrophe) KEY(Grave) KEY(LeftBracket) KEY(RightBracket) KEY(Pause) KEY(CapsLock)                             \
    KEY(LeftShift) KEY(RightShift) KEY(LeftControl) KEY(RightControl) KEY(LeftAlt) KEY(RightAlt)
// clang-format on

namespace engine {

#define ENGINE_KEY_ENUMERATOR(name) name,
enum class KeyCode : std::uint8_t { ENGINE_KEY_CODES(ENGINE_KEY_ENUMERATOR) Count };
#undef ENGINE_KEY_ENUMERATOR

inline constexpr auto k_keyCodeCount = static_cast<std::size_t>(KeyCode::Count);

/// The name of the enumerator, such as "KeypadMinus" or "None".
std::string_view GetKeyName(KeyCode key);
std::optional<KeyCode> FindKeyByName(std::string_view name);

} // namespace engine
