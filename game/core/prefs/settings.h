#pragma once
/// The game's typed settings: coins, level number, volume and vibration, kept in memory and written through
/// to the engine's preferences store under "settings_" + the key's name.
///
/// One PrefsSettings asset (read from content, see prefs_settings_content.h) defines every key's type and
/// default. Its Init() publishes it and loads the stored values; from then on every operation is static and
/// works on the published asset. Reads come from memory; every setter writes the store at once.
///
/// A getter or setter of the wrong type for its key throws IncorrectSettingsType and changes nothing: the
/// content reader checks each key's type against the one the game reads it as, so only a code fault can get
/// there. A stored entry of the wrong form for its key (text "maybe" for a Bool, an int entry where a float
/// is expected, a malformed number) or outside the key's range (negative coins, level 0) is not trusted:
/// that key starts from its default, with one warning.

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// The error of a getter or setter whose type is not the key's type.
class IncorrectSettingsType : public std::logic_error {
public:
    IncorrectSettingsType();
};

class PrefsSettings : public std::enable_shared_from_this<PrefsSettings> {
public:
    static constexpr const char* PREFS_PREFIX = "settings_";
    static constexpr const char* INCORRECT_TYPE_ERROR_MESSAGE = "Incorrect settings type";

    /// The settings of the game; the integer values index `settingInfos`.
    enum class Key : int { Vibration = 0, Volume = 1, Coins = 2, CurrentLevelNumber = 3 };
    static constexpr int KEY_COUNT = 4;

    enum class FieldType : int {
        Bool = 0,
        Float = 1,
        Int = 2,
        Long = 3,
        String = 4,
        DateTime = 5,
        Double = 6
    };
    static constexpr int FIELD_TYPE_COUNT = 7;

    /// Names as the enumerations spell them, indexed by value; a key's name is its store entry's suffix.
    static constexpr std::array<std::string_view, KEY_COUNT> KEY_NAMES = {"Vibration", "Volume", "Coins",
                                                                          "CurrentLevelNumber"};
    static constexpr std::array<std::string_view, FIELD_TYPE_COUNT> FIELD_TYPE_NAMES = {
        "Bool", "Float", "Int", "Long", "String", "DateTime", "Double"};

    /// The values the game can play with for a key, both ends included: the content's default must lie
    /// within them, and a stored value outside them starts the key from its default with one warning.
    /// Bool keys have none.
    struct ValueRange {
        double min;
        double max;
    };
    static constexpr std::array<ValueRange, KEY_COUNT> VALUE_RANGES = {{
        {0.0, 0.0},
        {0.0, 1.0},
        {0.0, 2147483647.0},
        {1.0, 2147483647.0},
    }};
    static const ValueRange& AllowedRange(Key key) { return VALUE_RANGES.at(static_cast<std::size_t>(key)); }

    /// A date and time to whole seconds (UTC).
    using DateTime = std::chrono::sys_seconds;

    struct SettingInfo {
        Key key = Key::Vibration;
        FieldType fieldType = FieldType::Bool;
        /// Position of the key's setting in the typed array that `fieldType` selects.
        int index = 0;
    };

    template <typename T>
    struct GenericSetting {
        T defaultValue{};
        T value{};
    };
    using BoolSetting = GenericSetting<bool>;
    using FloatSetting = GenericSetting<float>;
    using IntSetting = GenericSetting<std::int32_t>;
    using LongSetting = GenericSetting<std::int64_t>;
    using StringSetting = GenericSetting<std::string>;
    /// A date-time setting holds its value as text.
    using DateTimeSetting = GenericSetting<std::string>;
    using DoubleSetting = GenericSetting<double>;

    struct SettingsContainer {
        /// One entry per key, in key order.
        std::vector<SettingInfo> settingInfos;
        std::vector<BoolSetting> boolSettings;
        std::vector<FloatSetting> floatSettings;
        std::vector<IntSetting> intSettings;
        std::vector<LongSetting> longSettings;
        std::vector<StringSetting> stringSettings;
        std::vector<DateTimeSetting> dateTimeSettings;
        std::vector<DoubleSetting> doubleSettings;
    };

    SettingsContainer settings;

    static std::string_view KeyName(Key key) { return KEY_NAMES.at(static_cast<std::size_t>(key)); }
    static std::string_view FieldTypeName(FieldType type) {
        return FIELD_TYPE_NAMES.at(static_cast<std::size_t>(type));
    }

    /// Publishes this asset (which must be held by a shared_ptr) as `prefsSettings`, then runs Load().
    void Init();
    /// Fills every current value from the preferences store, or from its default when the store has no
    /// entry or an entry of the wrong form or range (one warning naming the key). Writes nothing.
    void Load();
    /// Writes every current value to the preferences store through the typed setters.
    void Save();

    /// The published asset, or nullptr before Init().
    static PrefsSettings* Published();
    static const SettingInfo& GetSettingInfo(Key key);

    // Setters: type check, set the current value, write it to the store at once.
    static void SetBool(Key key, bool value);
    static void SetFloat(Key key, float value);
    static void SetInt(Key key, std::int32_t value);
    static void SetLong(Key key, std::int64_t value);
    static void SetString(Key key, const std::string& value);
    /// Stores the date-time's text form "YYYY-MM-DD HH:MM:SS" as the value and in the store.
    static void SetDateTime(Key key, DateTime value);
    /// Stores the text unchanged as the value and in the store.
    static void SetDateTime(Key key, const std::string& value);
    static void SetDouble(Key key, double value);

    // Getters: type check, return the current value from memory.
    static bool GetBool(Key key);
    static float GetFloat(Key key);
    static std::int32_t GetInt(Key key);
    static std::int64_t GetLong(Key key);
    static const std::string& GetString(Key key);
    /// The held text read as "YYYY-MM-DD HH:MM:SS", or nullopt when it is not in that form.
    static std::optional<DateTime> GetDateTime(Key key);
    static double GetDouble(Key key);

    /// Whether the preferences store holds the key's entry.
    static bool HasKey(Key key);
    /// Deletes the key's entry from the store; the value in memory stays until the next Load().
    static void RemoveKey(Key key);

    /// "settings_" + the key's name.
    static std::string StoreKey(Key key);
    static std::string FormatDateTime(DateTime value);
    static std::optional<DateTime> ParseDateTime(std::string_view text);

private:
    template <typename T>
    static GenericSetting<T>& Setting(Key key, FieldType expected);
    void LoadKey(const SettingInfo& info);
};

}  // namespace game
