/*
 * Names the events and fixes at compile time what each one carries: the type in the angle brackets
 * is a record of EventData.h, and empty brackets mean that the name is the whole message. The keys
 * are grouped by the object they are sent on. A listener belongs on that same object, because
 * without bubbling an event does not travel up to a parent. Senders and listeners share these
 * constants, so the text of a name stands in one place.
 */
#pragma once

#include "common/EventData.h"
#include "platform/core/Event.h"

/// The events that the parts of the app send one another. None of them bubbles.
namespace vesko::EventType {

// On the engine.
inline constexpr EventKey<LoadingShowData> LOADING_SHOW{"LOADING_SHOW"};
inline constexpr EventKey<> LOADING_HIDE{"LOADING_HIDE"};
// One event serves both directions: flag tells on from off, and is false unless the sender sets
// it.
inline constexpr EventKey<ChatEnabledData> CHAT_ENABLED{"CHAT_ENABLED"};
// LorvaneConfig announces the change before storing it, so WORLD_ACTIVE() still gives false while
// this is handled, and still gives true during WORLD_ACTIVE_OFF.
inline constexpr EventKey<> WORLD_ACTIVE_ON{"WORLD_ACTIVE_ON"};
inline constexpr EventKey<> WORLD_ACTIVE_OFF{"WORLD_ACTIVE_OFF"};
inline constexpr EventKey<> UPDATE_SOUND_SETTING{"UPDATE_SOUND_SETTING"};
inline constexpr EventKey<> VESKO_ENGINE_CACHE_DONE{"VESKO_ENGINE_CACHE_DONE"};
inline constexpr EventKey<> ROOM_LOADED{"ROOM_LOADED"};
inline constexpr EventKey<> DISCONNECTED{"DISCONNECTED"};
inline constexpr EventKey<> SWITCHING_SERVER{"SWITCHING_SERVER"};
inline constexpr EventKey<> OPEN_INVENTORY{"OPEN_INVENTORY"};
inline constexpr EventKey<> CLOSE_INVENTORY{"CLOSE_INVENTORY"};
inline constexpr EventKey<> JOIN_ROOM{"JOIN_ROOM"};
inline constexpr EventKey<> AFTER_REGISTRATION{"AFTER_REGISTRATION"};
inline constexpr EventKey<FileLoadProgressData> FILE_LOAD_PROGRESS{"FILE_LOAD_PROGRESS"};
inline constexpr EventKey<> LEXIQ_FEVER_ON{"LEXIQ_FEVER_ON"};
inline constexpr EventKey<> LEXIQ_LITTLE_FEVER_ON{"LEXIQ_LITTLE_FEVER_ON"};
inline constexpr EventKey<> LEXIQ_FEVER_OFF{"LEXIQ_FEVER_OFF"};

// On the runtime, not on the engine.
inline constexpr EventKey<> DEVICE_PAUSE{"DEVICE_PAUSE"};
inline constexpr EventKey<> DEVICE_RESUME{"DEVICE_RESUME"};
inline constexpr EventKey<> SHOW_SETTING{"SHOW_SETTING"};

// On the login module, on a built layout and on a worn item.
inline constexpr EventKey<LoginSuccessData> LOGIN_SUCCESS{"LOGIN_SUCCESS"};
inline constexpr EventKey<> LOGIN_FAIL{"LOGIN_FAIL"};
inline constexpr EventKey<> SPRITE_GENERATED{"SPRITE_GENERATED"};
inline constexpr EventKey<> RASTER_ITEM_LOADED{"RASTER_ITEM_LOADED"};

// On the fashion show's panels.
inline constexpr EventKey<> HOST_FASHION_SHOW{"HOST_FASHION_SHOW"};
inline constexpr EventKey<> LOBBY_PANEL_CLOSE{"LOBBY_PANEL_CLOSE"};
// WINNER_SELECTED is a copy of this key, so a listener for either one hears both.
inline constexpr EventKey<ThemeSelectedData> THEME_SELECTED{"THEME_SELECTED"};
inline constexpr EventKey<> POSE_ENABLED{"POSE_ENABLED"};
// Carries the index of a rating, not a number of points.
inline constexpr EventKey<UserScoreDisplayedData> USER_SCORE_DISPLAYED{"USER_SCORE_DISPLAYED"};

// On a mini game and on its parts.
inline constexpr EventKey<> GAME_STARTED{"GAME_STARTED"};
inline constexpr EventKey<> GAME_CANCEL{"GAME_CANCEL"};
// Fields that the sender leaves out stay 0, so a conversionRate of 0 can also mean that none was
// given.
inline constexpr EventKey<GameResultData> GAME_ENDED{"GAME_ENDED"};
inline constexpr EventKey<GameResultData> GAME_REPLAY{"GAME_REPLAY"};
inline constexpr EventKey<> GAME_READY{"GAME_READY"};
inline constexpr EventKey<> GAME_PAUSE{"GAME_PAUSE"};
inline constexpr EventKey<> GAME_RESUME{"GAME_RESUME"};
inline constexpr EventKey<> GAME_QUIT{"GAME_QUIT"};
inline constexpr EventKey<> LEXIQ_TUTORIAL{"LEXIQ_TUTORIAL"};
inline constexpr EventKey<> WORD_TAP_FAIL{"WORD_TAP_FAIL"};
// For a tap, skipItem is empty. Test whether it is present, not its value, since the value is
// false when an item took the letter.
inline constexpr EventKey<WordTapData> WORD_TAP_SUCCESS{"WORD_TAP_SUCCESS"};
inline constexpr EventKey<WordTapData> WORD_TAP_COMPLETE{"WORD_TAP_COMPLETE"};
inline constexpr EventKey<> WORD_INVALID{"WORD_INVALID"};
inline constexpr EventKey<> LEXIQ_FILLED_ITEM{"LEXIQ_FILLED_ITEM"};
inline constexpr EventKey<ActivateItemData> LEXIQ_ACTIVATE_ITEM{"LEXIQ_ACTIVATE_ITEM"};

// Reserved: nothing sends these or listens for them.
inline constexpr EventKey<> START_JOINROOM{"START_JOINROOM"};
inline constexpr EventKey<> AUTO_RELOGIN{"AUTO_RELOGIN"};
// The event's text ends in TRIGGERED, unlike the constant's name.
inline constexpr EventKey<> RUNWAY_AREA_TRIGGER{"RUNWAY_AREA_TRIGGERED"};
inline constexpr EventKey<> CAMERA_READY{"CAMERA_READY"};
inline constexpr EventKey<> CAMERA_COUNTDOWN_START{"CAMERA_COUNTDOWN_START"};
inline constexpr EventKey<> CAMERA_PHOTO_TAKEN{"CAMERA_PHOTO_TAKEN"};
inline constexpr EventKey<> POSE_MADE{"POSE_MADE"};
inline constexpr EventKey<> FAILED_TO_POSE{"FAILED_TO_POSE"};
inline constexpr EventKey<> LEXIQ_ITEM_BOMB{"LEXIQ_ITEM_BOMB"};
/// A second name for the same event.
inline constexpr auto WINNER_SELECTED = THEME_SELECTED;

} // namespace vesko::EventType
