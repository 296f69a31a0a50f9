#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"

// The back key of a menu scene (Escape, a phone's back button): it presses the back control of
// the screen on top, the first of `_botonesAtras` that is shown and can be pressed, exactly as a
// finger would (the same sound, the same event). Nothing when none is.
class TeclaAtras : public engine::Behaviour {
public:
    // Authored: paths of the scene's back and close buttons, the screen drawn on top first. The
    // buttons may be made later than this behaviour (a shop's panel before the first frame). A
    // path found nowhere in the scene is looked for among the objects that outlive scenes (an
    // advertisement over the whole screen).
    std::vector<std::string> _botonesAtras;

protected:
    void Update() override;
};
