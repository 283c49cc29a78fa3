/*
 * Holds the event and parameter names as compile-time text, one shared constant per name, so that
 * code reporting an event and code adding its parameters cannot drift apart in spelling. Each view
 * points at a string literal, which lives as long as the program and can be kept without copying.
 */
#pragma once
// The names of the analytics events the game reports and of their parameters, written once:
// the model, the round, the screens and the analytics wrapper all use these.

#include <string_view>

namespace wp::AnalyticsEvents {

// Event names.
inline constexpr std::string_view GAME_SELECTED_SCORE = "game_selected_score";
inline constexpr std::string_view GAME_STARTED = "game_started";
inline constexpr std::string_view TEAMS_COUNT = "teams_count";
inline constexpr std::string_view SELECTED_PACKS = "selected_packs";
inline constexpr std::string_view ROUND_STARTED = "round_started";
inline constexpr std::string_view ROUND_COMPLETED = "round_completed";
// An event name; the similar "words_count" below is a parameter name, so the two are not
// interchangeable.
inline constexpr std::string_view WORDS_GUESSED_COUNT = "words_guessed_count";
inline constexpr std::string_view WORD_SHOWN = "word_shown";
inline constexpr std::string_view WORD_GUESSED = "word_guessed";
inline constexpr std::string_view LISTEN_RECORD_BTN_CLICKED = "listen_record_btn_clicked";
inline constexpr std::string_view GAME_COMPLETED = "game_completed";
inline constexpr std::string_view WINNER_SCORE = "winner_score";
inline constexpr std::string_view AUDIO_RECORD_ENABLED = "audio_record_enabled";
inline constexpr std::string_view OPEN_FB_BTN_CLICKED = "open_fb_btn_clicked";
inline constexpr std::string_view OPEN_INSTA_BTN_CLICKED = "open_insta_btn_clicked";
inline constexpr std::string_view OPEN_YOUTUBE_BTN_CLICKED = "open_youtube_btn_clicked";
inline constexpr std::string_view OPEN_WEB_BTN_CLICKED = "open_web_btn_clicked";
// The text lacks the "game" of the constant's name. The text is what gets reported, so searches in
// collected data need "share_btn_clicked".
inline constexpr std::string_view SHARE_GAME_BTN_CLICKED = "share_btn_clicked";
inline constexpr std::string_view SEND_EMAIL_BTN_CLICKED = "send_email_btn_clicked";
inline constexpr std::string_view RATE_BTN_CLICKED = "rate_btn_clicked";
inline constexpr std::string_view RATE_NEXT_TIME_BTN_CLICKED = "rate_next_time_btn_clicked";
// Parameter names.
inline constexpr std::string_view WORD_PARAM_NAME = "word";
inline constexpr std::string_view WORDS_COUNT_PARAM_NAME = "words_count";
inline constexpr std::string_view TEAM_PARAM_NAME = "team";
inline constexpr std::string_view SCORE_PARAM_NAME = "score";
// A separate key from "score", so one event can carry both values without a clash.
inline constexpr std::string_view AVERAGE_SCORE_PARAM_NAME = "average_score";
// Singular, unlike the "selected_packs" event above.
inline constexpr std::string_view PACK_PARAM_NAME = "pack";

}  // namespace wp::AnalyticsEvents
