#include "game/level/level_content.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

#include "engine/content/content_reader.h"
#include "engine/core/file_read.h"
#include "game/level/level_records_reader.h"

namespace game {
namespace {

using engine::ContentFile;
using engine::ContentNode;

// Names become file names, so they may not climb out of their folder or hide behind odd characters.
bool IsValidName(const std::string& name) {
    // Plain character ranges keep the test independent of the locale. "level-01" passes, while
    // "../x" fails on its first dot and an empty name fails outright.
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
               c == '_';
    });
}

// Where the files come from, by their path inside the content folder ("levels/level-01.json").
class ContentSource {
public:
    virtual ~ContentSource() = default;
    /// How errors name the file.
    virtual std::string Name(const std::string& path) const = 0;
    virtual bool Has(const std::string& path) const = 0;
    /// Only for a path the source has.
    virtual ContentFile Open(const std::string& path) const = 0;
};

/// One question a load asked of its folder, and the answer: whether a file is there, or (`opened`) what
/// reading it gave.
struct Answer {
    std::string path;
    bool opened = false;
    bool has = false;
    engine::FileRead read;

    /// Whether the folder answers the same now.
    bool StillTrue(const std::filesystem::path& folder) const {
        if (!opened) return std::filesystem::is_regular_file(folder / path) == has;
        const engine::FileRead now = engine::ReadFileLimited(folder / path, ContentFile::MAX_SIZE);
        return now.status == read.status && now.bytes == read.bytes && now.problem == read.problem;
    }
};

/// The folder's files, every question and answer written down in `answers` when it is given.
class FolderSource final : public ContentSource {
public:
    FolderSource(std::filesystem::path folder, std::vector<Answer>* answers)
        : folder_(std::move(folder)), answers_(answers) {}
    std::string Name(const std::string& path) const override { return (folder_ / path).generic_string(); }
    bool Has(const std::string& path) const override {
        const bool has = std::filesystem::is_regular_file(folder_ / path);
        if (answers_) answers_->push_back({path, false, has, {}});
        return has;
    }
    ContentFile Open(const std::string& path) const override {
        if (!answers_) return ContentFile::Load(folder_ / path);
        answers_->push_back({path, true, true, engine::ReadFileLimited(folder_ / path, ContentFile::MAX_SIZE)});
        return ContentFile::FromRead(folder_ / path, answers_->back().read);
    }

private:
    std::filesystem::path folder_;
    std::vector<Answer>* answers_;
};

class TextSource final : public ContentSource {
public:
    explicit TextSource(const ContentTexts& files) : files_(files) {}
    std::string Name(const std::string& path) const override { return path; }
    bool Has(const std::string& path) const override { return files_.contains(path); }
    // The map's at() throws std::out_of_range for an absent path, so callers ask Has first.
    ContentFile Open(const std::string& path) const override {
        return ContentFile::Parse(path, files_.at(path));
    }

private:
    // Not a copy: the caller's map must outlive this source.
    const ContentTexts& files_;
};

class ContentLoad {
public:
    ContentLoad(const ContentSource& source, const engine::Templates* templates) : source_(source) {
        catalogue_.templates = templates;
    }

    LevelContent Run() {
        // Without the database there are no names to follow, so this is the sole error reported.
        if (!source_.Has(LEVEL_DATABASE_FILE)) {
            result_.errors.push_back(source_.Name(LEVEL_DATABASE_FILE) + ": cannot be opened");
            return std::move(result_);
        }
        ContentFile databaseFile = source_.Open(LEVEL_DATABASE_FILE);
        const ContentNode root = databaseFile.Root();
        ForEachFile(root, "roverParts", "parts", 0,
                    [this](const std::string& name, const ContentNode& entry, const std::string& path) {
                        AddPart(name, entry, path);
                    });
        ForEachFile(root, "prop", "props", 0,
                    [this](const std::string& name, const ContentNode& entry, const std::string& path) {
                        AddProp(name, entry, path);
                    });
        // At least one level is asked for, because LevelDatabase::GetLevel throws on an empty
        // list.
        ForEachFile(root, "levels", "levels", 1,
                    [this](const std::string& name, const ContentNode&, const std::string& path) {
                        AddLevel(name, path);
                    });
        for (const ContentNode& name : root.ArrayOrEmpty("slotNames")) {
            result_.database.slotNames.push_back(name.AsString(engine::TextRule::MayBeEmpty));
        }
        for (const ContentNode& preset : root.ArrayOrEmpty("allowedSlotsArray")) {
            LevelDatabase::IntArray slots;
            for (const ContentNode& slot : preset.Array("slots"))
                slots.slots.push_back(slot.AsInt({.min = 0}));
            result_.database.allowedSlotsArray.push_back(std::move(slots));
        }
        databaseFile.ReportUnknownFields();
        // Problems with list entries are raised on this file during the walks, so they are
        // complete only now; inserting at the front puts them ahead of the record files' errors.
        result_.errors.insert(result_.errors.begin(), databaseFile.Errors().begin(),
                              databaseFile.Errors().end());
        return std::move(result_);
    }

private:
    using FileReader = std::function<void(const std::string&, const ContentNode&, const std::string&)>;

    // Walks one list of names in the database; each valid, first-listed name whose file exists is read.
    void ForEachFile(const ContentNode& root, std::string_view key, const char* folder, std::size_t minCount,
                     const FileReader& read) {
        std::map<std::string, std::size_t> firstAt;
        const std::vector<ContentNode> entries = root.Array(key, minCount);
        // Names a level may use that the database failed to give: they are not blamed on the levels.
        const auto lostName = [&] {
            if (key == "roverParts") catalogue_.partsIncomplete = true;
            if (key == "prop") catalogue_.propKindsIncomplete = true;
        };
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const ContentNode& entry = entries[i];
            const std::string name = entry.AsString();
            if (!entry.Exists() || name.empty()) {
                lostName();
                continue;
            }
            if (!IsValidName(name)) {
                entry.Error("\"" + name + "\" is not a valid name: use letters, digits, '-' and '_'");
                lostName();
                continue;
            }
            // Playing a level twice in the order is allowed; a part or prop file listed twice is a slip.
            const auto [first, fresh] = firstAt.emplace(name, i);
            if (!fresh && key != "levels") {
                entry.Error("\"" + name + "\" is listed twice (first at " + std::string(key) + "[" +
                            std::to_string(first->second) + "])");
                continue;
            }
            const std::string path = std::string(folder) + "/" + name + ".json";
            if (!source_.Has(path)) {
                entry.Error("no file " + source_.Name(path));
                if (key == "roverParts") catalogue_.parts.emplace(name, nullptr);
                lostName();
                continue;
            }
            read(name, entry, path);
        }
    }

    void AddPart(const std::string& name, const ContentNode&, const std::string& path) {
        ContentFile file = source_.Open(path);
        std::optional<RoverPart> read = ReadRoverPart(file.Root(), name, catalogue_.templates);
        Keep(file);
        // A part file with any fault (a body without its snap points, say) is not checked against: the
        // levels that use it would each be blamed for what the part file lacks.
        if (!read || file.HasErrors()) {
            catalogue_.parts.emplace(name, nullptr);
            return;
        }
        auto part = std::make_shared<const RoverPart>(std::move(*read));
        result_.database.roverParts.push_back(part);
        catalogue_.parts.emplace(name, part);
    }

    void AddProp(const std::string& name, const ContentNode& entry, const std::string& path) {
        ContentFile file = source_.Open(path);
        const std::optional<Prop> prop = ReadProp(file.Root(), catalogue_.templates);
        Keep(file);
        if (!prop) {
            catalogue_.propKindsIncomplete = true;
            return;
        }
        const auto [first, fresh] = propKindAt_.emplace(prop->type, entry.Path());
        if (!fresh) {
            entry.Error("\"" + name + "\" is a second entry for the prop kind \"" + ItemName(prop->type) +
                        "\" (first at " + first->second + ")");
            return;
        }
        result_.database.prop.push_back(*prop);
        catalogue_.propKinds.insert(prop->type);
    }

    // Levels come last, so that everything they name is known.
    void AddLevel(const std::string& name, const std::string& path) {
        ContentFile file = source_.Open(path);
        // The level is added even when it has errors; callers judge the database by the error
        // list.
        result_.database.levels.push_back(ReadLevel(file.Root(), name, catalogue_));
        Keep(file);
    }

    // Runs after the record reader, whose errors gather in the file and would otherwise be lost
    // with it.
    void Keep(ContentFile& file) {
        file.ReportUnknownFields();
        result_.errors.insert(result_.errors.end(), file.Errors().begin(), file.Errors().end());
    }

    const ContentSource& source_;
    LevelCatalogue catalogue_;
    std::map<Item, std::string> propKindAt_;
    LevelContent result_;
};

}  // namespace

namespace {

/// The last load from a folder without templates, with what it was told: a load is the same whenever the
/// folder gives the same answers to the same questions, and checking them again (a file's presence, its
/// bytes) costs a tenth of parsing and reading every level again. A simulate process loads twice (to check
/// the solution, then in the game) and explore once a sample.
struct KeptLoad {
    std::filesystem::path folder;
    std::vector<Answer> answers;
    LevelContent content;
};

std::mutex keptMutex;
std::shared_ptr<const KeptLoad> kept;

}  // namespace

LevelContent LoadLevelContent(const std::filesystem::path& contentDir, const engine::Templates* templates) {
    if (templates) return ContentLoad(FolderSource(contentDir, nullptr), templates).Run();
    std::shared_ptr<const KeptLoad> last;
    {
        const std::lock_guard lock(keptMutex);
        last = kept;
    }
    if (last && last->folder == contentDir &&
        std::all_of(last->answers.begin(), last->answers.end(),
                    [&](const Answer& answer) { return answer.StillTrue(contentDir); })) {
        return last->content;
    }
    auto load = std::make_shared<KeptLoad>();
    load->folder = contentDir;
    load->content = ContentLoad(FolderSource(contentDir, &load->answers), nullptr).Run();
    LevelContent content = load->content;
    const std::lock_guard lock(keptMutex);
    kept = std::move(load);
    return content;
}

LevelContent LoadLevelContent(const ContentTexts& files, const engine::Templates* templates) {
    return ContentLoad(TextSource(files), templates).Run();
}

std::vector<std::string> CheckContent(const std::filesystem::path& contentDir,
                                      const engine::Templates* templates) {
    return LoadLevelContent(contentDir, templates).errors;
}

}  // namespace game
