/*
 * Turns the text of a themes.json into shared theme records, dropping a bad entry instead of
 * failing the whole load. Load fetches the text and hands it to Parse, which checks the outer
 * shape and walks the list. ReadRecord fills one data object per entry through a FieldReader, with
 * a second reader for the nested description. A reader that has met a fault answers later reads
 * with defaults, so ReadRecord can read straight through and check for a fault at the end. Parse
 * then logs and skips the entry or adds it to the result.
 */
#include "app/content/ThemeRecords.h"

#include "core/Log.h"
#include "core/ResourceLoader.h"
#include "model/ThemesTypeInfo.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <set>

namespace wp {
namespace {

using Json = nlohmann::json;

// Reads the fields of one record, collecting the first fault so the record can be skipped
// with one clear line.
class FieldReader {
public:
    // Keeps a reference to the object, not a copy, so the parsed JSON must outlive the reader.
    FieldReader(const Json& object, std::string where) : _object(object), _where(std::move(where)) {}

    const std::string& Fault() const { return _fault; }

    // An absent optional text gives an empty string without a fault; a value of another type is a
    // fault either way.
    std::string Text(const char* key, bool required = true) {
        const Json* value = Find(key, required);
        if (!value) return {};
        if (!value->is_string()) {
            Fail(key, "is not a text");
            return std::string();
        }
        return value->get<std::string>();
    }

    // A resource path under resources/: relative and not climbing out of it.
    std::string Picture(const char* key) {
        std::string path = Text(key);
        // The ".." test looks at the whole string, so a name such as "a..b.svg" is refused too. A
        // refused path is still returned, and the recorded fault is what makes ReadRecord drop it.
        if (_fault.empty() && (path.empty() || path.front() == '/' || path.find("..") != std::string::npos)) {
            Fail(key, "is not a picture path under resources/");
        }
        return path;
    }

    int PositiveInteger(const char* key) {
        const Json* value = Find(key, true);
        if (!value) return 0;
        // A number written as 5.0 is refused, since the parser stores it as floating point. The
        // upper limit also keeps the later conversion to int in range.
        if (!value->is_number_integer() || value->get<long long>() < 1 || value->get<long long>() > 1000000) {
            Fail(key, "is not a whole number from 1 to 1000000");
            return 0;
        }
        return value->get<int>();
    }

    bool Flag(const char* key) {
        // A missing flag means false, but a key that is present with null is a fault.
        const Json* value = Find(key, false);
        if (!value) return false;
        if (!value->is_boolean()) {
            Fail(key, "is not true or false");
            return false;
        }
        return value->get<bool>();
    }

    Color Colour(const char* key) {
        const Json* value = Find(key, true);
        if (!value) return {};
        if (!value->is_array() || value->size() != 4) {
            Fail(key, "is not [r, g, b, a]");
            return Color{};
        }
        float parts[4];
        for (size_t i = 0; i < 4; ++i) {
            const Json& part = (*value)[i];
            // Whole numbers 0 and 1 pass as well as fractions; both ends of the range are allowed.
            if (!part.is_number() || part.get<double>() < 0.0 || part.get<double>() > 1.0) {
                Fail(key, "has a part outside 0..1");
                return Color{};
            }
            parts[i] = part.get<float>();
        }
        return {parts[0], parts[1], parts[2], parts[3]};
    }

    const Json* Object(const char* key) {
        const Json* value = Find(key, true);
        if (value && !value->is_object()) {
            Fail(key, "is not an object");
            return nullptr;
        }
        return value;
    }

    void Fail(const std::string& key, const std::string& why) {
        // Keeps the first fault, so a later Fail cannot replace the message that names the
        // original cause.
        if (_fault.empty()) _fault = _where + ": \"" + key + "\" " + why;
    }

private:
    const Json* Find(const char* key, bool required) {
        // After a fault each lookup gives null without searching, which is how the typed readers
        // fall through to their defaults.
        if (!_fault.empty()) return nullptr;
        const auto it = _object.find(key);
        if (it == _object.end()) {
            if (required) Fail(key, "is missing");
            return nullptr;
        }
        // Points into the JSON object itself, so the result is valid as long as that document is.
        return &*it;
    }

    const Json& _object;
    std::string _where;
    std::string _fault;
};

std::optional<ThemesTypeInfo::Data> ReadRecord(const Json& record, const std::string& where, std::string& fault) {
    // Checked before a reader is made, because a lookup in a non-object finds nothing and would be
    // reported as a missing "type".
    if (!record.is_object()) {
        fault = where + ": not an object";
        return std::nullopt;
    }
    FieldReader fields(record, where);
    ThemesTypeInfo::Data data;
    const std::string typeName = fields.Text("type");
    const std::optional<CardPackageType> type = CardPackageTypeFromName(typeName);
    if (fields.Fault().empty() && !type) fields.Fail("type", "is not a theme name (\"" + typeName + "\")");
    // BASE merely fills the field when the name is unknown; the fault set above makes this
    // function return no record.
    data.type = type.value_or(CardPackageType::BASE);
    data.totalCardsCount = fields.PositiveInteger("total_cards_count");
    data.cardBgColor = fields.Colour("card_bg_color");
    data.selectedWordColor = fields.Colour("selected_word_color");
    data.selectedTextColor = fields.Colour("selected_text_color");
    data.textColor = fields.Colour("text_color");
    data.themeIconSprite = fields.Picture("theme_icon");
    data.typeIconSprite = fields.Picture("type_icon");
    data.closedCardSprite = fields.Picture("closed_card");
    data.keptOn = fields.Flag("kept_on");
    if (const Json* description = fields.Object("description"); description && fields.Fault().empty()) {
        FieldReader text(*description, where + " description");
        PackagesDescriptionInfo& info = data.packageDescription;
        info._type = data.type;
        info._name = text.Text("name");
        info._description = text.Text("description");
        info._shortDescription = text.Text("short_description");
        info._cardsCount = text.Text("cards_count");
        info._ageInfo = text.Text("age");
        info._isShort = text.Flag("is_short");
        info._icon = text.Picture("icon");
        // Carries the inner fault outward, for example: themes.json theme 3: "description" is
        // incomplete (themes.json theme 3 description: "age" is missing).
        if (!text.Fault().empty()) fields.Fail("description", "is incomplete (" + text.Fault() + ")");
    }
    if (!fields.Fault().empty()) {
        fault = fields.Fault();
        return std::nullopt;
    }
    return data;
}

}  // namespace

ThemeRecords::Records ThemeRecords::Load(const ResourceLoader& pack) {
    const std::optional<std::string> text = pack.LoadText("themes.json");
    if (!text) {
        Log::Error("THEMES__ cannot read themes.json: no theme can be played");
        return {};
    }
    return Parse(*text, "themes.json");
}

ThemeRecords::Records ThemeRecords::Parse(const std::string& text, const std::string& source) {
    // With exceptions switched off, a syntax error yields a discarded value, which the next check
    // catches.
    const Json file = Json::parse(text, nullptr, false);
    // The order matters: the key is looked up with [] only once it is known to exist, because on a
    // const object a missing key is undefined behaviour.
    if (file.is_discarded() || !file.is_object() || !file.contains("themes") || !file["themes"].is_array()) {
        Log::Error("THEMES__ " + source + " is not a JSON object with a \"themes\" list: no theme can be played");
        return {};
    }
    Records records;
    std::set<CardPackageType> seen;
    const Json& list = file["themes"];
    for (size_t i = 0; i < list.size(); ++i) {
        // Counts from 1, so list index 0 is logged as "theme 1".
        const std::string where = source + " theme " + std::to_string(i + 1);
        std::string fault;
        std::optional<ThemesTypeInfo::Data> data = ReadRecord(list[i], where, fault);
        if (!data) {
            Log::Error("THEMES__ " + fault + "; the theme is left out");
            continue;
        }
        // A type is noted only after its record has been read without a fault. A malformed record
        // therefore does not block a good one of the same type further down, and of two good ones
        // the first wins.
        if (!seen.insert(data->type).second) {
            Log::Error("THEMES__ " + where + ": a second record of " + std::string(CardPackageTypeName(data->type)) +
                       "; it is left out");
            continue;
        }
        records.push_back(std::make_shared<ThemesTypeInfo>(std::move(*data)));
    }
    return records;
}

}  // namespace wp
