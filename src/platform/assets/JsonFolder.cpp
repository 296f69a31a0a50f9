#include "platform/assets/JsonFolder.h"

#include <algorithm>
#include <system_error>

#include "platform/storage/Files.h"

namespace engine {

namespace {

// "line 3, column 14" of a byte offset (from 1, as the parser counts) into `text`.
std::string LineAndColumn(const std::string& text, size_t byte) {
    const size_t end = std::min(byte > 0 ? byte - 1 : 0, text.size());
    size_t line = 1, column = 1;
    for (size_t i = 0; i < end; ++i) {
        if (text[i] == '\n') ++line, column = 1;
        else ++column;
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// Parses one asset file into `json`: empty when it is a JSON object, else what is wrong and where.
std::string Parse(const std::string& text, nlohmann::json& json) {
    try {
        json = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        // what() is "[json.exception.parse_error.101] parse error at line 3, column 14: syntax
        // error while parsing ...": keep the part after the place, which is said our way.
        std::string why = e.what();
        if (const size_t colon = why.find(": "); colon != std::string::npos) why = why.substr(colon + 2);
        return "JSON syntax error at " + LineAndColumn(text, e.byte) + ": " + why;
    }
    if (!json.is_object()) return std::string("expected a JSON object ({...}), the file holds ") + json.type_name();
    return {};
}

}  // namespace

JsonFolder JsonFolder::Read(const std::filesystem::path& folder) {
    JsonFolder result;
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) return result;
    result.readable = true;
    std::vector<std::filesystem::path> paths;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (it->is_regular_file() && it->path().extension() == ".json") paths.push_back(it->path());
    }
    std::sort(paths.begin(), paths.end());
    result.files.reserve(paths.size());
    for (auto& path : paths) {
        File& file = result.files.emplace_back(File{std::move(path), {}, {}});
        auto text = Files::ReadAll(file.path);
        if (!text) {
            file.fault = text.error();
            continue;
        }
        file.fault = Parse(*text, file.json);
        if (!file.fault.empty()) file.json = nullptr;
    }
    return result;
}

std::future<JsonFolder> JsonFolder::Start(const std::filesystem::path& folder) {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    constexpr auto kPolicy = std::launch::deferred;
#else
    constexpr auto kPolicy = std::launch::async;
#endif
    return std::async(kPolicy, [folder] { return Read(folder); });
}

std::future<void> JsonFolder::FreeInBackground(JsonFolder read) {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    read = {};
    return {};
#else
    // Freed inside the task, so on the worker, not wherever the task's state happens to die.
    // With no thread to be had, the files go with the task as it is dropped, here.
    try {
        return std::async(std::launch::async, [files = std::move(read)]() mutable { files = {}; });
    } catch (const std::system_error&) {
        return {};
    }
#endif
}

}  // namespace engine
