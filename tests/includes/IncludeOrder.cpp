#include "IncludeOrder.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <tuple>

namespace corvane::test {

namespace fs = std::filesystem;

// The order of src/, top down: a folder includes its own files and those of
// the folders it names, which all stand below it. The shell (app) composes
// the parts; the browser (web) and the library are parts of their own, and
// the library plays through the player; none of the three includes the
// shell, and the browser includes neither the player nor the library: the
// window joins them through their links (web/WebWindow.h,
// library/LibraryWindow.h, player/PlayerWindow.h). Below them all: the skin,
// then the shared helpers (core), then the database files (data) and the
// stand-ins for the system's services (platform).
const std::vector<Layer>& includeOrder()
{
    static const std::vector<Layer> order = {
        {"app", {"web", "library", "player", "skin", "core", "data", "platform"}},
        {"web", {"skin", "core", "data", "platform"}},
        {"library", {"player", "skin", "core", "data", "platform"}},
        {"player", {"skin", "core", "data", "platform"}},
        {"skin", {"core", "data", "platform"}},
        {"core", {"data", "platform"}},
        {"data", {}},
        {"platform", {}},
    };
    return order;
}

namespace {

// The place of each folder in the order, top first.
std::map<std::string, std::size_t> ranks(const std::vector<Layer>& order)
{
    std::map<std::string, std::size_t> rank;
    for (std::size_t i = 0; i < order.size(); ++i)
        rank.emplace(order[i].folder, i);
    return rank;
}

std::string joined(const std::vector<std::string>& names)
{
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : ", ") + name;
    return text.empty() ? "nothing" : text;
}

struct Include {
    std::string file; // below the root
    int line;
    std::string text; // as written, with its quotes or brackets
    std::string from; // the file's folder
    std::string to;   // the included file's folder
};

// The #include lines of one file whose path starts with a folder of the order.
void readIncludes(const fs::path& path, const std::string& file, const std::string& from,
                  const std::map<std::string, std::size_t>& rank, std::vector<Include>& into)
{
    static const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]*)[>"])");
    std::ifstream in(path);
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
        std::smatch match;
        if (!std::regex_search(text, match, include))
            continue;
        const std::string target = match[2];
        const std::string folder = target.substr(0, target.find('/'));
        if (folder.size() == target.size() || !rank.count(folder))
            continue; // a system header, or one beside the file
        const std::string written = match[1] == "<" ? "<" + target + ">" : "\"" + target + "\"";
        into.push_back({file, line, written, from, folder});
    }
}

} // namespace

std::vector<std::string> orderProblems(const std::vector<Layer>& order)
{
    std::vector<std::string> problems;
    std::map<std::string, std::size_t> rank;
    for (std::size_t i = 0; i < order.size(); ++i)
        if (!rank.emplace(order[i].folder, i).second)
            problems.push_back(order[i].folder + " is named twice");
    for (std::size_t i = 0; i < order.size(); ++i)
        for (const std::string& below : order[i].includes) {
            const auto found = rank.find(below);
            if (found == rank.end())
                problems.push_back(order[i].folder + " may include " + below + ", which the order does not name");
            else if (found->second <= i)
                problems.push_back(order[i].folder + " may include " + below + ", which is not below it");
        }
    return problems;
}

std::vector<WrongInclude> checkIncludes(const fs::path& root, const std::vector<Layer>& order)
{
    const std::map<std::string, std::size_t> rank = ranks(order);
    std::vector<WrongInclude> wrong;
    std::vector<Include> includes;
    const fs::path src = root / "src";
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(src))
        if (entry.is_regular_file() && (entry.path().extension() == ".h" || entry.path().extension() == ".cpp"))
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const fs::path& path : files) {
        const fs::path relative = path.lexically_relative(src);
        const std::string file = "src/" + relative.generic_string();
        const std::string folder = relative.begin()->generic_string();
        if (!rank.count(folder) || std::next(relative.begin()) == relative.end()) {
            wrong.push_back({file, 0, "", "the file is in no folder of the include order"});
            continue;
        }
        readIncludes(path, file, folder, rank, includes);
    }

    std::set<std::pair<std::string, std::string>> used; // folder pairs that include
    for (const Include& i : includes)
        if (i.from != i.to)
            used.emplace(i.from, i.to);
    for (const Include& i : includes) {
        if (i.from == i.to)
            continue;
        const Layer& layer = order[rank.at(i.from)];
        if (std::find(layer.includes.begin(), layer.includes.end(), i.to) != layer.includes.end())
            continue;
        std::string reason = rank.at(i.to) < rank.at(i.from) ? i.from + " stands below " + i.to
                                                              : i.from + " may include only " + joined(layer.includes);
        if (used.count({i.to, i.from}))
            reason += "; " + i.from + " and " + i.to + " include each other";
        wrong.push_back({i.file, i.line, "#include " + i.text, reason});
    }
    std::sort(wrong.begin(), wrong.end(), [](const WrongInclude& a, const WrongInclude& b) {
        return std::tie(a.file, a.line) < std::tie(b.file, b.line);
    });
    return wrong;
}

std::string describe(const WrongInclude& wrong)
{
    if (wrong.line == 0)
        return wrong.file + ": " + wrong.reason;
    return wrong.file + ":" + std::to_string(wrong.line) + ": " + wrong.include + ": " + wrong.reason;
}

} // namespace corvane::test
