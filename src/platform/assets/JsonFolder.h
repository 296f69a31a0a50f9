#pragma once

#include <filesystem>
#include <future>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// Every JSON file below a folder, read and parsed, in path order: the part of loading the data
// folder that needs nothing of the engine. Start-up has it read on a worker thread (Start) while
// the window and its renderer are made, and the asset database takes it when it loads the data.
struct JsonFolder {
    struct File {
        std::filesystem::path path;
        std::string fault;    // why it could not be read or is no JSON object; empty when it parsed
        nlohmann::json json;  // the object, when fault is empty
    };
    bool readable = false;  // false when the folder itself cannot be listed
    std::vector<File> files;

    // Reads and parses now, on the calling thread.
    static JsonFolder Read(const std::filesystem::path& folder);
    // Reads and parses on a worker thread; get() waits for it. Without threads (a web page built
    // without them) the reading happens on the first get().
    static std::future<JsonFolder> Start(const std::filesystem::path& folder);
    // Frees `read`'s parsed trees on a worker thread (the data folder's are some hundred thousand
    // nodes, about 15 ms to free); the future's destruction waits for it. Without threads they
    // are freed now. Not for a process that forks later: its child would wait for a worker it
    // does not have.
    static std::future<void> FreeInBackground(JsonFolder read);
};

}  // namespace engine
