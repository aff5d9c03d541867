#pragma once

// The board's classes by name, for the headers that only refer to them, so that they need not include the controller's
// whole header and everything that it includes.

namespace kestrovan {

struct BoardRefs;
struct ChatRefs;
struct DecisionBarRefs;
struct TrackRefs;
struct TutorialPanelRefs;
class ActionBannerManager;
class DecisionBar;
class ForfeitWatch;
class HotseatHandover;
class InGameScene;
class KestrovanAnimationLocator;
class KestrovanAnimationManager;
class KestrovanAudioHandlerIngame;
class KestrovanAvailableUnitTrack;
class KestrovanCard;
class KestrovanCardManager;
class KestrovanCountry;
class KestrovanCountryManager;
class KestrovanGame;
class KestrovanMagnifyManager;
class KestrovanMarkEventBox;
class KestrovanToken;
class KestrovanTokenManager;
class KestrovanTrack;
class KestrovanUpperHUD;
class TransformMap;
class TrayToggle;

} // namespace kestrovan
