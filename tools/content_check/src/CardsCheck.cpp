/*
 * Checks the cards of each theme by themselves and then the themes against each other. CheckTheme
 * compares folder and record both ways, files without a valid number and numbers without a file,
 * and returns an index from folded word to the first place that has it. Run keeps these indexes by
 * theme type to find words shared by BASE and DIFFICULT, then looks for entries in Cards that no
 * record accounts for. Problems go to the caller's list, and the check carries on after them.
 */
#include "CardsCheck.h"

#include <map>
#include <optional>
#include <set>
#include <string>

#include "LineFile.h"
#include "ProblemList.h"
#include "ThemeRecordsCheck.h"
#include "Utf8.h"

namespace wp::content {
namespace {

// Where a word was first seen; `line` counts from 1.
struct Place {
    std::filesystem::path file;
    int line;
};

using WordIndex = std::map<std::string, Place>;

// Written relative to the pack and with forward slashes on every platform, so messages read the
// same everywhere.
std::string Where(const Place& p, const std::filesystem::path& pack) {
    return p.file.lexically_relative(pack).generic_string() + ":" + std::to_string(p.line);
}

// The card number a file name stands for: decimal without leading zeros, or nothing.
std::optional<int> CardNumber(const std::string& name) {
    // At most six digits keeps std::stoi below far from overflow. Names such as "0" and "007" are
    // refused here.
    if (name.empty() || name.size() > 6 || name[0] == '0') return std::nullopt;
    for (char c : name) {
        if (c < '0' || c > '9') return std::nullopt;
    }
    return std::stoi(name);
}

WordIndex CheckTheme(const std::filesystem::path& pack, const ThemeRecord& r, ProblemList& problems) {
    WordIndex words;
    const std::filesystem::path folder = pack / "Cards" / CardFolderOf(r.type);
    const std::filesystem::path themes = pack / "themes.json";
    // A theme without its folder gives one problem and an empty index, not one problem per missing
    // card.
    if (!std::filesystem::is_directory(folder)) {
        problems.Add(themes, r.line, r.type + ": the folder Cards/" + CardFolderOf(r.type) + " is missing");
        return words;
    }
    std::set<int> numbers;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        const std::optional<int> n = CardNumber(name);
        if (!entry.is_regular_file() || !n) {
            problems.Add(entry.path(), 0, "not a card: card files are named 1, 2, 3 ...");
        } else if (*n > r.totalCardsCount) {
            problems.Add(entry.path(), 1, "card " + name + " is beyond the " +
                                              std::to_string(r.totalCardsCount) + " cards that themes.json counts for " + r.type);
        } else {
            numbers.insert(*n);
        }
    }
    // Going by number instead of directory order makes the lower card the first place of a
    // repeated word, whatever order the disk lists files in.
    for (int n = 1; n <= r.totalCardsCount; ++n) {
        if (!numbers.count(n)) {
            problems.Add(themes, r.line, r.type + " counts " + std::to_string(r.totalCardsCount) +
                                             " cards but card Cards/" + CardFolderOf(r.type) + "/" +
                                             std::to_string(n) + " is missing");
            continue;
        }
        const std::filesystem::path file = folder / std::to_string(n);
        const auto lines = LineFile::Read(file, CardsCheck::kWordsPerCard, "a card", problems);
        if (!lines) continue;
        for (size_t i = 0; i < lines->size(); ++i) {
            const std::string mixed = MixedScriptPiece((*lines)[i]);
            if (!mixed.empty()) {
                problems.Add(file, static_cast<int>(i + 1), "\"" + mixed + "\" mixes letters of two alphabets");
            }
            const std::string key = FoldWord((*lines)[i]);
            // Lines that fold to nothing stay out of the index, otherwise two of them would count
            // as a repeated word.
            if (key.empty()) continue;
            const Place here{file, static_cast<int>(i + 1)};
            // emplace keeps the existing entry, so a word on three cards gives two problems, both
            // pointing to the first card.
            const auto [it, fresh] = words.emplace(key, here);
            if (!fresh) {
                problems.Add(file, here.line, "\"" + (*lines)[i] + "\" is already on " + Where(it->second, pack));
            }
        }
    }
    return words;
}

}  // namespace

void CardsCheck::Run(const std::filesystem::path& pack, const std::vector<ThemeRecord>& records,
                     ProblemList& problems) {
    std::map<std::string, WordIndex> byType;
    for (const ThemeRecord& r : records) byType[r.type] = CheckTheme(pack, r, problems);

    // Base and difficult are played together: a word of one must not turn up in the other.
    const WordIndex& base = byType["BASE"];
    // Looking up a type that has no record inserts an empty index, so the loop finds nothing. The
    // insertion leaves `base` valid, because std::map does not move its elements.
    for (const auto& [key, place] : byType["DIFFICULT"]) {
        const auto it = base.find(key);
        if (it != base.end()) {
            problems.Add(place.file, place.line, "the word is also a base word, on " + Where(it->second, pack));
        }
    }

    std::set<std::string> folders;
    for (const ThemeRecord& r : records) folders.insert(CardFolderOf(r.type));
    const std::filesystem::path cards = pack / "Cards";
    // Silent here, since CheckTheme has already reported the missing folder of each theme.
    if (!std::filesystem::is_directory(cards)) return;
    for (const auto& entry : std::filesystem::directory_iterator(cards)) {
        if (!folders.count(entry.path().filename().string())) {
            problems.Add(entry.path(), 0, "not a theme folder of themes.json");
        }
    }
}

}  // namespace wp::content
