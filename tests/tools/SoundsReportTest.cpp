/*
 * Runs the sounds report inside the test process on a folder with a single sound file. Temporary
 * streams stand in for standard output and error, and their text is collected with the exit code
 * into one value for the tests to inspect.
 */
#include "tools/SoundsReport.h"

#include <cstdio>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "support/Scenario.h"

namespace {

struct Report {
    // Starts at -1, a value neither test expects, so an unset code cannot pass.
    int code = -1;
    std::string out;
    std::string err;
};

// Takes over the stream and closes it, so each one can be drained only once. Rewinding is needed
// because the report leaves the position at the end, and the int keeps a byte of 255 distinct from
// the end of the file.
std::string Drain(std::FILE* file) {
    std::string text;
    std::rewind(file);
    for (int c; (c = std::fgetc(file)) != EOF;) text.push_back(static_cast<char>(c));
    std::fclose(file);
    return text;
}

// A sounds folder holding one file, reported on.
Report RunOn(const std::string& file, const std::string& content, const std::filesystem::path& wav = {}) {
    TempFolder sounds;
    std::ofstream(sounds / file, std::ios::binary) << content;
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    Report report;
    report.code = RunSoundsReport({.soundsFolder = sounds.Path(), .wavFolder = wav}, out, err);
    report.out = Drain(out);
    report.err = Drain(err);
    return report;
}

// Builds a one-layer square wave whose loudness follows amplitude times gain.
std::string Patch(double amplitude, double gain) {
    return R"({"type": "patch", "length": 0.2, "gain": )" + std::to_string(gain) +
           R"(, "layers": [{"wave": "square", "frequency": 220, "amplitude": )" + std::to_string(amplitude) + "}]}";
}

TEST(SoundsReport, PrintsEveryClipAndWritesItAsAWavFile) {
    TempFolder wav;
    // The out folder does not exist yet, so the report has to create it.
    const Report report = RunOn("beep.json", Patch(0.5, 1.0), wav / "out");
    EXPECT_EQ(report.code, 0) << report.err;
    EXPECT_NE(report.out.find("beep"), std::string::npos) << report.out;
    EXPECT_TRUE(std::filesystem::is_regular_file(wav / "out" / "beep.wav"));
    EXPECT_TRUE(report.err.empty()) << report.err;
}

TEST(SoundsReport, NamesClipsThatClipOrAreTooFaintAndFilesThatDoNotLoad) {
    struct Case {
        const char* file;
        std::string content;
        const char* complaint;
    };
    // With a gain of 1.5 a full wave peaks at 1.5, beyond full scale, while 0.005 is barely
    // audible; the last text lacks its closing brace.
    const Case cases[] = {{"loud.json", Patch(1.0, 1.5), "loud clips"},
                          {"faint.json", Patch(0.005, 1.0), "faint is too faint"},
                          {"broken.json", R"({"type": "patch")", "broken.json: not valid JSON"}};
    for (const Case& c : cases) {
        const Report report = RunOn(c.file, c.content);
        EXPECT_EQ(report.code, 1) << c.file;
        EXPECT_NE(report.err.find(c.complaint), std::string::npos) << report.err;
    }
}

}  // namespace
