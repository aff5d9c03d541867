#pragma once

#include "shell/ScreenId.h"

namespace kestrovan {

/// What the shell and the scenes before the front end need of a screen, which is built after them. The earlier folder
/// declares a view, the screen's folder implements it, and a caller tells one view from another by the screen that it
/// is, not by its class.
class ScreenView {
public:
    virtual ScreenId GetScreenId() const = 0;

protected:
    ~ScreenView() = default;
};

/// The view, when `view` is that screen's.
template <class View>
View* AsScreenView(ScreenView* view) {
    return view && view->GetScreenId() == View::k_screen ? static_cast<View*>(view) : nullptr;
}

/// A view whose screen is fixed by its interface.
template <ScreenId Screen>
class ScreenViewOf : public ScreenView {
public:
    static constexpr ScreenId k_screen = Screen;
    ScreenId GetScreenId() const final { return Screen; }

protected:
    ~ScreenViewOf() = default;
};

} // namespace kestrovan
