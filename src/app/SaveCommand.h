#pragma once

#include <string>

// `plumazo save show FILE`: prints the record in a save file as JSON (binary or JSON files).
// Exit code 0 done, 2 an unreadable file.
int RunSaveShow(const std::string& file);

// `plumazo save write --record Data1|Data2|Data3 IN.json OUT`: writes a record given as JSON
// into a save file of its format, replacing OUT atomically. Exit code 0 done, 2 a bad record
// or an unreadable input, 1 the output could not be written.
int RunSaveWrite(const std::string& record, const std::string& in, const std::string& out);
