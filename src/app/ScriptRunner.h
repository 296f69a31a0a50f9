#pragma once

#include <string>
#include <vector>

#include "app/ScriptStep.h"
#include "platform/core/Vector2.h"

namespace engine {
class Engine;
class GameObject;
class Window;
}  // namespace engine

// Runs the headless frame loop at a fixed frame time, feeding the script's steps into the
// input queue between frames. Each input step takes at least one frame, so the game sees it.
class ScriptRunner {
public:
    enum ExitCode { kDone = 0, kFailure = 1, kBadScript = 2, kTimedOut = 3 };

    ScriptRunner(engine::Engine& engine, engine::Window* window, std::vector<ScriptStep> steps, float frameSeconds,
                 double maxSeconds);
    // Runs every step (then returns) or until max-seconds of unscaled time or a quit.
    ~ScriptRunner();
    int Run();
    // The reason for a non-zero exit, naming the script line.
    const std::string& Error() const { return error_; }

private:
    enum class Flow { Continue, Stop };
    Flow Execute(const ScriptStep& step);
    void DrawFramesOfStep(size_t index);
    bool Frame();  // false once the run must end (max seconds or quit)
    bool Frames(float seconds);
    Flow Fail(const ScriptStep& step, int code, const std::string& what);
    bool ToScreen(const ScriptStep& step, engine::Vector2 point, engine::Vector2& out);
    Flow Until(const ScriptStep& step);
    Flow Drag(const ScriptStep& step);
    Flow Pinch(const ScriptStep& step);
    // The one active object whose name or path (or its tail) is the step's; null after failing the step.
    engine::GameObject* Unico(const ScriptStep& step);
    Flow Click(const ScriptStep& step);
    Flow Hide(const ScriptStep& step);
    Flow Key(const ScriptStep& step);
    Flow Pointer(const ScriptStep& step);
    Flow Screenshot(const ScriptStep& step);
    void Snapshot();
    Flow Random(const ScriptStep& step);

    engine::Engine& engine_;
    // Names of events logged since the last step that was not an `until`: an `until` right
    // after a click also sees what the click's own frames logged.
    std::vector<std::string> recent_;
    int listener_ = 0;
    engine::Window* window_;
    std::vector<ScriptStep> steps_;
    float frameSeconds_;
    double maxSeconds_;
    bool ended_ = false;
    int code_ = kDone;
    std::string error_;
};
