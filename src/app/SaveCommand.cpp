/*
 * Adds the `save` command and its two subcommands to the command line parser. No save file is
 * touched while this is set up: CLI11 calls the chosen subcommand's callback during parsing, once
 * its options are filled and checked. The callbacks write their result through `exitCode`, so that
 * variable must outlive the parse.
 */
#include "app/SaveCommand.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <memory>
#include <string>

#include "persistence/SaveTool.h"
#include "platform/storage/Files.h"

namespace {

// `show` fills only `file`; `write` fills the other three.
struct SaveArguments {
    std::string file;
    std::string record;
    std::string in;
    std::string out;
};

int Fail(const std::string& message, int code) {
    std::fprintf(stderr, "plumazo save: %s\n", message.c_str());
    return code;
}

}  // namespace

void AddSaveCommand(CLI::App& cli, int& exitCode) {
    // The callbacks run after this function has returned, so each keeps a share of the arguments;
    // a plain local would be gone by then.
    auto args = std::make_shared<SaveArguments>();
    CLI::App* save = cli.add_subcommand("save", "Inspect and repair save files");
    save->require_subcommand(1);

    CLI::App* show = save->add_subcommand("show", "Print the record in a save file as JSON (binary or JSON files)");
    show->add_option("FILE", args->file, "The save file")->required();
    show->callback([args, &exitCode] {
        auto shown = SaveTool::Show(args->file);
        if (!shown) {
            exitCode = Fail(shown.error(), 2);
            return;
        }
        std::fputs(shown->c_str(), stdout);
        exitCode = 0;
    });

    CLI::App* write = save->add_subcommand("write", "Write a record given as JSON into a save file of its format");
    write->add_option("--record", args->record, "Data1 (currencies), Data2 (progress of a variant) or Data3 (levels)")
        ->required()
        ->check(CLI::IsMember({"Data1", "Data2", "Data3"}));
    write->add_option("IN", args->in, "The record as JSON, as `save show` prints it")->required();
    write->add_option("OUT", args->out, "The save file to write (replaced atomically)")->required();
    write->callback([args, &exitCode] {
        // Encoding comes first, so a record that cannot be encoded leaves the output file
        // untouched.
        auto bytes = SaveTool::Encode(args->record, args->in);
        if (!bytes) {
            exitCode = Fail(bytes.error(), 2);
            return;
        }
        engine::Status written = engine::Files::WriteAtomic(args->out, std::string_view(*bytes));
        exitCode = written ? 0 : Fail(written.error(), 1);
    });
}
