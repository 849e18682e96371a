/*
 * Keeps a typed in-memory copy of each preference and writes changes straight through to the
 * engine's store. Init() publishes one asset and Load() fills it; after that the typed static
 * getters and setters reach it through Required(), which throws when nothing is published. A key
 * leads to its SettingInfo, whose type picks one of the typed arrays and whose index picks the
 * slot. Bool, Long, Double and DateTime travel to the store as text, while Int, Float and String
 * use its matching calls.
 */
#include "game/core/prefs/settings.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <type_traits>

#include "engine/core/charconv.h"
#include "engine/core/context.h"

namespace game {

namespace {

using Key = PrefsSettings::Key;
using FieldType = PrefsSettings::FieldType;

engine::ContextStatic<std::shared_ptr<PrefsSettings>> prefsSettings;

engine::Preferences& Store() {
    return engine::Context::Current().preferences;
}

// Turns a missing Init() into an exception at the first typed access instead of a null
// dereference. HasKey(), RemoveKey() and Load() do not come through here, so they work without a
// published asset.
PrefsSettings& Required() {
    PrefsSettings* published = PrefsSettings::Published();
    if (!published) throw std::logic_error("[PrefsSettings]: used before Init()");
    return *published;
}

/// The typed array that holds settings of `type`; text serves both String and DateTime.
template <typename T>
std::vector<PrefsSettings::GenericSetting<T>>& ArrayOf(PrefsSettings::SettingsContainer& settings,
                                                       FieldType type) {
    if constexpr (std::is_same_v<T, bool>) {
        return settings.boolSettings;
    } else if constexpr (std::is_same_v<T, float>) {
        return settings.floatSettings;
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
        return settings.intSettings;
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        return settings.longSettings;
    } else if constexpr (std::is_same_v<T, double>) {
        return settings.doubleSettings;
    } else {
        static_assert(std::is_same_v<T, std::string>);
        return type == FieldType::DateTime ? settings.dateTimeSettings : settings.stringSettings;
    }
}

// Only A to Z are folded, so the result does not depend on the locale, and the word compared
// against must already be lower case. "TRUE" and the "True" written by SetBool() both give true;
// "1", "yes" or "true " with a trailing space give nullopt.
std::optional<bool> ParseBool(std::string_view text) {
    auto equalsIgnoringCase = [text](std::string_view word) {
        if (text.size() != word.size()) return false;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const char lower =
                (text[i] >= 'A' && text[i] <= 'Z') ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
            if (lower != word[i]) return false;
        }
        return true;
    };
    if (equalsIgnoringCase("true")) return true;
    if (equalsIgnoringCase("false")) return false;
    return std::nullopt;
}

/// The whole text as a number of type T, or nullopt when any of it is not part of the number.
template <typename T>
std::optional<T> ParseNumber(const std::optional<std::string>& text) {
    if (!text || text->empty()) return std::nullopt;
    T value{};
    const char* end = text->data() + text->size();
    const auto [stop, error] = engine::FromChars(text->data(), end, value);
    // Both tests are needed: the error catches text with no number or one too big for T, and the
    // end check catches leftovers, as in "12x", where parsing stops after 12 without an error.
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

/// The shortest decimal text that reads back as exactly `value`.
template <typename T>
std::string DecimalText(T value) {
    std::array<char, 32> buffer{};
    const auto result = engine::ToChars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

/// Current value = stored value when there is one of the right form, else the default. False when a stored
/// entry had to be ignored.
template <typename T>
bool Apply(PrefsSettings::GenericSetting<T>& setting, bool stored, std::optional<T> value) {
    setting.value = value ? std::move(*value) : setting.defaultValue;
    // A key that was never stored is no fault: stored false with no value gives the default and
    // true. Stored true with no value gives the default and false, which makes LoadKey() warn.
    return !stored || value.has_value();
}

/// A number setting whose value lies outside `range` goes back to its default; the value it had, as text,
/// when it did.
template <typename T>
std::optional<std::string> PullIntoRange(PrefsSettings::GenericSetting<T>& setting,
                                         const PrefsSettings::ValueRange& range) {
    const auto value = static_cast<double>(setting.value);
    // Both ends count as inside, so a Volume of exactly 1 stays. Coins of -5 fail the first test:
    // the text "-5" is returned and the value becomes the default.
    if (value >= range.min && value <= range.max) return std::nullopt;  // NaN fails both
    std::optional<std::string> shown = DecimalText(setting.value);
    setting.value = setting.defaultValue;
    return shown;
}

}  // namespace

IncorrectSettingsType::IncorrectSettingsType()
    : std::logic_error(PrefsSettings::INCORRECT_TYPE_ERROR_MESSAGE) {}

std::string PrefsSettings::StoreKey(Key key) {
    return std::string(PREFS_PREFIX) + std::string(KeyName(key));
}

// shared_from_this() throws std::bad_weak_ptr when no shared_ptr owns the asset. Calling this on
// another asset replaces the published one.
void PrefsSettings::Init() {
    prefsSettings = shared_from_this();
    Load();
}

PrefsSettings* PrefsSettings::Published() {
    return prefsSettings->get();
}

void PrefsSettings::Load() {
    for (const SettingInfo& info : settings.settingInfos) LoadKey(info);
}

// Picks a value in two stages: first the form of the stored entry through Apply(), then its range
// through PullIntoRange(). Either failure leaves the store as it was, so an ignored entry is met
// again on each Load() until a setter or RemoveKey() changes it.
void PrefsSettings::LoadKey(const SettingInfo& info) {
    const engine::Preferences& store = Store();
    const std::string entry = StoreKey(info.key);
    const bool stored = store.HasKey(entry);
    const auto index = static_cast<std::size_t>(info.index);
    bool wellFormed = true;
    switch (info.fieldType) {
        case FieldType::Bool: {
            const std::optional<std::string> text = stored ? store.TryGetString(entry) : std::nullopt;
            wellFormed =
                Apply(settings.boolSettings.at(index), stored, text ? ParseBool(*text) : std::nullopt);
            break;
        }
        case FieldType::Float:
            wellFormed = Apply(settings.floatSettings.at(index), stored, store.TryGetFloat(entry));
            break;
        case FieldType::Int:
            wellFormed = Apply(settings.intSettings.at(index), stored, store.TryGetInt(entry));
            break;
        case FieldType::Long:
            wellFormed = Apply(settings.longSettings.at(index), stored,
                               ParseNumber<std::int64_t>(store.TryGetString(entry)));
            break;
        case FieldType::String:
            wellFormed = Apply(settings.stringSettings.at(index), stored, store.TryGetString(entry));
            break;
        case FieldType::DateTime:
            // Text that is no date is accepted here too; its form is tested when GetDateTime()
            // parses it.
            wellFormed = Apply(settings.dateTimeSettings.at(index), stored, store.TryGetString(entry));
            break;
        case FieldType::Double:
            wellFormed = Apply(settings.doubleSettings.at(index), stored,
                               ParseNumber<double>(store.TryGetString(entry)));
            break;
    }
    if (!wellFormed) {
        engine::GetLog().Warning("[PrefsSettings]: Stored entry \"" + entry + "\" is not a " +
                                 std::string(FieldTypeName(info.fieldType)) + " value; " +
                                 std::string(KeyName(info.key)) + " starts from its default");
        return;
    }
    const ValueRange& range = AllowedRange(info.key);
    std::optional<std::string> outside;
    if (info.fieldType == FieldType::Int) outside = PullIntoRange(settings.intSettings.at(index), range);
    if (info.fieldType == FieldType::Float) outside = PullIntoRange(settings.floatSettings.at(index), range);
    // With nothing stored, the value tested was the default itself, so there is no stored entry to
    // complain about. Stored Coins of -5 log "is -5, outside 0 to 2147483647".
    if (stored && outside) {
        engine::GetLog().Warning("[PrefsSettings]: Stored entry \"" + entry + "\" is " + *outside +
                                 ", outside " + DecimalText(range.min) + " to " + DecimalText(range.max) +
                                 "; " + std::string(KeyName(info.key)) + " starts from its default");
    }
}

// The static setters used here act on the published asset, so calling this on another instance
// copies its values into the published one. Defaults are written too, so afterwards HasKey() is
// true even for a key deleted by RemoveKey().
void PrefsSettings::Save() {
    for (const SettingInfo& info : settings.settingInfos) {
        const auto index = static_cast<std::size_t>(info.index);
        switch (info.fieldType) {
            case FieldType::Bool:
                SetBool(info.key, settings.boolSettings.at(index).value);
                break;
            case FieldType::Float:
                SetFloat(info.key, settings.floatSettings.at(index).value);
                break;
            case FieldType::Int:
                SetInt(info.key, settings.intSettings.at(index).value);
                break;
            case FieldType::Long:
                SetLong(info.key, settings.longSettings.at(index).value);
                break;
            case FieldType::String:
                SetString(info.key, settings.stringSettings.at(index).value);
                break;
            case FieldType::DateTime:
                SetDateTime(info.key, settings.dateTimeSettings.at(index).value);
                break;
            case FieldType::Double:
                SetDouble(info.key, settings.doubleSettings.at(index).value);
                break;
        }
    }
}

// Needs settingInfos to hold one entry per key in key order: Key::Coins has the value 2 and so
// reads entry 2.
const PrefsSettings::SettingInfo& PrefsSettings::GetSettingInfo(Key key) {
    return Required().settings.settingInfos.at(static_cast<std::size_t>(key));
}

// `expected` has to match T, because it alone tells String from DateTime in ArrayOf(). The
// returned reference points into the published asset, so assigning through it changes the live
// value. Since the check throws first, a setter of the wrong type alters neither memory nor store.
template <typename T>
PrefsSettings::GenericSetting<T>& PrefsSettings::Setting(Key key, FieldType expected) {
    const SettingInfo& info = GetSettingInfo(key);
    if (info.fieldType != expected) throw IncorrectSettingsType();
    return ArrayOf<T>(Required().settings, expected).at(static_cast<std::size_t>(info.index));
}

void PrefsSettings::SetBool(Key key, bool value) {
    Setting<bool>(key, FieldType::Bool).value = value;
    Store().SetString(StoreKey(key), value ? "True" : "False");
}

void PrefsSettings::SetFloat(Key key, float value) {
    Setting<float>(key, FieldType::Float).value = value;
    Store().SetFloat(StoreKey(key), value);
}

// The range is applied when loading, not here: a value outside it is kept and stored as given, and
// the next Load() puts the default in its place.
void PrefsSettings::SetInt(Key key, std::int32_t value) {
    Setting<std::int32_t>(key, FieldType::Int).value = value;
    Store().SetInt(StoreKey(key), value);
}

void PrefsSettings::SetLong(Key key, std::int64_t value) {
    Setting<std::int64_t>(key, FieldType::Long).value = value;
    Store().SetString(StoreKey(key), DecimalText(value));
}

void PrefsSettings::SetString(Key key, const std::string& value) {
    Setting<std::string>(key, FieldType::String).value = value;
    Store().SetString(StoreKey(key), value);
}

void PrefsSettings::SetDateTime(Key key, DateTime value) {
    SetDateTime(key, FormatDateTime(value));
}

void PrefsSettings::SetDateTime(Key key, const std::string& value) {
    Setting<std::string>(key, FieldType::DateTime).value = value;
    Store().SetString(StoreKey(key), value);
}

// The shortest exact text brings the same double back on load, with no rounding from the trip.
void PrefsSettings::SetDouble(Key key, double value) {
    Setting<double>(key, FieldType::Double).value = value;
    Store().SetString(StoreKey(key), DecimalText(value));
}

bool PrefsSettings::GetBool(Key key) {
    return Setting<bool>(key, FieldType::Bool).value;
}
float PrefsSettings::GetFloat(Key key) {
    return Setting<float>(key, FieldType::Float).value;
}
std::int32_t PrefsSettings::GetInt(Key key) {
    return Setting<std::int32_t>(key, FieldType::Int).value;
}
std::int64_t PrefsSettings::GetLong(Key key) {
    return Setting<std::int64_t>(key, FieldType::Long).value;
}
// Returns a reference to the live string, so a later SetString() for the same key changes what the
// caller sees; copy it to keep the old text.
const std::string& PrefsSettings::GetString(Key key) {
    return Setting<std::string>(key, FieldType::String).value;
}
double PrefsSettings::GetDouble(Key key) {
    return Setting<double>(key, FieldType::Double).value;
}

std::optional<PrefsSettings::DateTime> PrefsSettings::GetDateTime(Key key) {
    return ParseDateTime(Setting<std::string>(key, FieldType::DateTime).value);
}

bool PrefsSettings::HasKey(Key key) {
    return Store().HasKey(StoreKey(key));
}

void PrefsSettings::RemoveKey(Key key) {
    Store().DeleteKey(StoreKey(key));
}

std::string PrefsSettings::FormatDateTime(DateTime value) {
    // floor() rounds towards the past, which keeps the time of day from going negative before
    // 1970. One second before the epoch falls on day -1 with 86399 seconds left and prints
    // 1969-12-31 23:59:59; plain truncation would give day 0 and a negative time.
    const auto day = std::chrono::floor<std::chrono::days>(value);
    const std::chrono::year_month_day date(day);
    const std::chrono::hh_mm_ss time(value - day);
    std::array<char, 40> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%04d-%02u-%02u %02d:%02d:%02d",
                  static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<int>(time.hours().count()),
                  static_cast<int>(time.minutes().count()), static_cast<int>(time.seconds().count()));
    return buffer.data();
}

std::optional<PrefsSettings::DateTime> PrefsSettings::ParseDateTime(std::string_view text) {
    // Fixed positions: "YYYY-MM-DD HH:MM:SS".
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' ||
        text[16] != ':') {
        return std::nullopt;
    }
    // Each field must be digits over its whole length. Number parsing takes a leading minus for
    // int, hence the test of the first character, and a field like "1-" is caught because parsing
    // stops short of its end.
    auto field = [text](std::size_t at, std::size_t length) -> std::optional<int> {
        if (text[at] < '0' || text[at] > '9') return std::nullopt;  // no signs
        int value = 0;
        const char* begin = text.data() + at;
        const auto [stop, error] = engine::FromChars(begin, begin + length, value);
        if (error != std::errc() || stop != begin + length) return std::nullopt;
        return value;
    };
    const auto year = field(0, 4), month = field(5, 2), day = field(8, 2);
    const auto hours = field(11, 2), minutes = field(14, 2), seconds = field(17, 2);
    if (!year || !month || !day || !hours || !minutes || !seconds) return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year(*year),
                                           std::chrono::month(static_cast<unsigned>(*month)),
                                           std::chrono::day(static_cast<unsigned>(*day))};
    // ok() rejects dates the calendar lacks, such as 2023-02-29 or month 13. A seconds field of 60
    // is refused too, so leap seconds cannot be entered.
    if (!date.ok() || *hours > 23 || *minutes > 59 || *seconds > 59) return std::nullopt;
    return std::chrono::sys_days(date) + std::chrono::hours(*hours) + std::chrono::minutes(*minutes) +
           std::chrono::seconds(*seconds);
}

}  // namespace game
