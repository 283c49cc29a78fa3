/*
 * Reads the theme records and checks them field by field. Run walks the array and gives each
 * object a RecordReader, which fetches fields and reports what is missing or mistyped; colours
 * then go to CheckContrast, pictures to PictureCheck and the nested texts to CheckDescription.
 * Checking goes on after most problems, so one run shows as many as possible. Line numbers depend
 * on "type" coming first in each record, as the searches start from its line.
 */
#include "ThemeRecordsCheck.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "JsonFile.h"
#include "PictureCheck.h"
#include "ProblemList.h"

namespace wp::content {
namespace {

using nlohmann::json;

// Readable text: the usual threshold for body text.
constexpr double kMinTextContrast = 4.5;
// A guessed word must stand out from the unguessed ones on the same card at arm's length.
constexpr double kMinFillContrast = 3.0;

enum class Kind { Text, Integer, Flag, List, Object };

// No conversion is accepted: 3.0 is not an Integer and 1 is not a Flag.
bool IsKind(const json& v, Kind kind) {
    switch (kind) {
        case Kind::Text: return v.is_string();
        case Kind::Integer: return v.is_number_integer();
        case Kind::Flag: return v.is_boolean();
        case Kind::List: return v.is_array();
        case Kind::Object: return v.is_object();
    }
    return false;
}

// Reads the fields of one JSON object, reporting each missing or mistyped field at its line.
struct RecordReader {
    // Holds references only, so the reader must not outlive the JsonFile or the problem list. The
    // line is where the object is taken to begin and where key searches start.
    const JsonFile& file;
    const json& object;
    int line;
    ProblemList& problems;

    // Returns a pointer into the parsed tree, valid as long as the JsonFile, or null after
    // reporting the problem, so callers need not report it again. A missing field is reported at
    // the object's line, a mistyped one at its own key.
    const json* Field(const char* key, Kind kind, const char* kindName) {
        const auto it = object.find(key);
        if (it == object.end()) {
            problems.Add(file.Path(), line, std::string("missing field \"") + key + "\"");
            return nullptr;
        }
        if (!IsKind(*it, kind)) {
            problems.Add(file.Path(), file.LineOfKey(key, line),
                         std::string("\"") + key + "\" must be " + kindName);
            return nullptr;
        }
        return &*it;
    }

    // A text of only spaces, tabs and line feeds is treated like a missing one: reported, and
    // nothing returned.
    std::optional<std::string> Text(const char* key) {
        const json* v = Field(key, Kind::Text, "a text");
        if (!v) return std::nullopt;
        std::string s = v->get<std::string>();
        if (s.find_first_not_of(" \t\n") == std::string::npos) {
            problems.Add(file.Path(), file.LineOfKey(key, line), std::string("\"") + key + "\" is empty");
            return std::nullopt;
        }
        return s;
    }

    std::optional<Rgba> Colour(const char* key) {
        const json* v = Field(key, Kind::List, "[r, g, b, a]");
        if (!v) return std::nullopt;
        Rgba c{};
        // The loop runs only while ok holds, so a list of three entries is never indexed and a bad
        // list gives a single message. Whole numbers 0 and 1 are accepted as well as fractions.
        bool ok = v->size() == 4;
        for (size_t i = 0; ok && i < 4; ++i) {
            ok = (*v)[i].is_number() && (*v)[i].get<double>() >= 0.0 && (*v)[i].get<double>() <= 1.0;
            if (ok) c[i] = (*v)[i].get<float>();
        }
        if (!ok) {
            problems.Add(file.Path(), file.LineOfKey(key, line),
                         std::string("\"") + key + "\" must be four numbers in 0..1");
            return std::nullopt;
        }
        return c;
    }

    void Picture(const char* key, PictureCheck& pictures) {
        if (std::optional<std::string> path = Text(key)) {
            pictures.CheckReference(*path, file.Path(), file.LineOfKey(key, line));
        }
    }
};

// Rounds to one decimal through whole tenths: 3.27 becomes 32.7 + 0.5 = 33.2, cut to 33, and
// prints as "3.3:1".
std::string Ratio(double ratio) {
    const int tenths = static_cast<int>(ratio * 10 + 0.5);
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + ":1";
}

void CheckContrast(const ThemeRecord& r, const JsonFile& file, ProblemList& problems) {
    const int line = file.LineOfKey("text_color", r.line);
    // Index 3 is the alpha. The fill, selectedWordColor, is left out of this test because it may
    // be translucent; it is blended with the card below.
    if (r.cardBgColor[3] < 1.0f || r.textColor[3] < 1.0f || r.selectedTextColor[3] < 1.0f) {
        problems.Add(file.Path(), line, r.type + ": card and text colours must be opaque (alpha 1)");
        return;
    }
    // Guessed text is seen on the blended colour, so both the text and the card are compared with
    // that and not with the raw fill.
    const Rgba fill = Over(r.selectedWordColor, r.cardBgColor);
    const double onCard = ContrastRatio(r.textColor, r.cardBgColor);
    const double onFill = ContrastRatio(r.selectedTextColor, fill);
    const double fillCard = ContrastRatio(fill, r.cardBgColor);
    // The three limits are tested independently, and a ratio exactly at its limit passes. The
    // messages spell out 4.5 and 3.0, so they must be changed together with the constants.
    if (onCard < kMinTextContrast) {
        problems.Add(file.Path(), line, r.type + ": text on the card has contrast " + Ratio(onCard) +
                                            ", at least 4.5:1 is needed");
    }
    if (onFill < kMinTextContrast) {
        problems.Add(file.Path(), file.LineOfKey("selected_text_color", r.line), r.type + ": guessed text on the guessed fill has contrast " +
                                            Ratio(onFill) + ", at least 4.5:1 is needed");
    }
    if (fillCard < kMinFillContrast) {
        problems.Add(file.Path(), file.LineOfKey("selected_word_color", r.line),
                     r.type + ": the guessed fill is too close to the card colour (" +
                         Ratio(fillCard) + ", at least 3.0:1 is needed)");
    }
}

void CheckDescription(RecordReader& outer, const ThemeRecord& r, PictureCheck& pictures) {
    const json* d = outer.Field("description", Kind::Object, "an object");
    if (!d) return;
    // The nested reader starts at the "description" key, so that its searches do not hit keys
    // earlier in the record.
    const int line = outer.file.LineOfKey("description", outer.line);
    RecordReader reader{outer.file, *d, line, outer.problems};
    // The results are dropped on purpose: reading a field is what reports its problems.
    reader.Text("name");
    reader.Text("description");
    reader.Text("short_description");
    reader.Text("age");
    reader.Field("is_short", Kind::Flag, "true or false");
    reader.Picture("icon", pictures);
    if (std::optional<std::string> count = reader.Text("cards_count")) {
        const std::string number = std::to_string(r.totalCardsCount);
        // The text must start with the number and the number must end there. With a total of 120,
        // "120 cards" and "120" pass, while "1200 cards" and "about 120" do not. The size test
        // guards the index when nothing follows, and the cast keeps bytes above 0x7F valid for
        // isdigit.
        if (count->rfind(number, 0) != 0 || (count->size() > number.size() &&
                                             std::isdigit(static_cast<unsigned char>((*count)[number.size()])))) {
            outer.problems.Add(outer.file.Path(), outer.file.LineOfKey("cards_count", line),
                               r.type + ": the card count text \"" + *count + "\" does not begin with " +
                                   number);
        }
    }
}

}  // namespace

// The position in this list is the required position in the file, as Run compares by index. A new
// type also means changing the count and the order written out in Run's messages.
const std::vector<std::string>& ThemeTypeNames() {
    static const std::vector<std::string> names{"BASE", "DIFFICULT", "LAW", "MED", "FINANCE", "SPORT"};
    return names;
}

std::string CardFolderOf(const std::string& type) {
    std::string folder = type;
    // The lambda takes unsigned char because tolower is undefined for negative values. "LAW"
    // becomes "law".
    std::transform(folder.begin(), folder.end(), folder.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return folder;
}

std::vector<ThemeRecord> ThemeRecordsCheck::Run(const std::filesystem::path& path,
                                                PictureCheck& pictures, ProblemList& problems) {
    std::vector<ThemeRecord> records;
    const std::optional<JsonFile> file = JsonFile::Load(path, problems);
    if (!file) return records;
    const json& root = file->Json();
    if (!root.is_object() || !root.contains("themes") || !root["themes"].is_array()) {
        problems.Add(path, 1, "must be an object with the array \"themes\"");
        return records;
    }
    const json& themes = root["themes"];
    const std::vector<std::string>& names = ThemeTypeNames();
    if (themes.size() != names.size()) {
        problems.Add(path, file->LineOfKey("themes"),
                     std::to_string(themes.size()) + " themes; there are exactly 6");
    }
    int from = 1;
    bool anyKeptOn = false;
    for (size_t i = 0; i < themes.size(); ++i) {
        const json& t = themes[i];
        const int line = file->LineOfKey("type", from);
        // Moves on before any continue, so a skipped record does not make the next one find the
        // same "type" line again.
        from = line + 1;
        if (!t.is_object()) {
            problems.Add(path, line, "theme " + std::to_string(i + 1) + " is not an object");
            continue;
        }
        RecordReader reader{*file, t, line, problems};
        ThemeRecord r;
        r.line = line;
        const std::optional<std::string> type = reader.Text("type");
        // Without a type the record is dropped, as the later messages and checks are built on it.
        if (!type) continue;
        r.type = *type;
        // Themes beyond the known names have no expected type; the bound keeps the index valid,
        // and the size message has covered them.
        if (i < names.size() && r.type != names[i]) {
            problems.Add(path, line, "theme " + std::to_string(i + 1) + " is \"" + r.type +
                                         "\"; the order is BASE, DIFFICULT, LAW, MED, FINANCE, SPORT");
        }
        const json* count = reader.Field("total_cards_count", Kind::Integer, "a whole number");
        if (count) r.totalCardsCount = count->get<int>();
        if (count && r.totalCardsCount < 1) {
            problems.Add(path, file->LineOfKey("total_cards_count", line), r.type + ": no cards");
        }
        const auto bg = reader.Colour("card_bg_color");
        const auto fill = reader.Colour("selected_word_color");
        const auto text = reader.Colour("text_color");
        const auto guessedText = reader.Colour("selected_text_color");
        // Colours are stored only when all four could be read; otherwise they keep their defaults
        // and contrast is not judged on half a set.
        if (bg && fill && text && guessedText) {
            r.cardBgColor = *bg;
            r.selectedWordColor = *fill;
            r.textColor = *text;
            r.selectedTextColor = *guessedText;
            CheckContrast(r, *file, problems);
        }
        reader.Picture("theme_icon", pictures);
        reader.Picture("type_icon", pictures);
        reader.Picture("closed_card", pictures);
        if (const json* kept = reader.Field("kept_on", Kind::Flag, "true or false")) {
            anyKeptOn = anyKeptOn || kept->get<bool>();
        }
        CheckDescription(reader, r, pictures);
        // A record with a usable type is kept even if other fields failed, so callers may meet a
        // count of 0 or default colours.
        records.push_back(r);
    }
    // An empty array has already been reported for its size, so it gets no second message.
    if (!anyKeptOn && !themes.empty()) {
        problems.Add(path, file->LineOfKey("themes"),
                     "no theme is kept on; a fresh install would have no theme for its first match");
    }
    return records;
}

}  // namespace wp::content
