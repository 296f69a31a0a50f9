/*
 * Checks a mixer definition and returns the first problem found as text, or an empty string when
 * there is none. Groups come first because parameters are then looked up among their names; each
 * parameter is compared with the ones before it, and the pool sizes and smoothing time come last.
 * The definition itself is left unchanged.
 */
#include "platform/audio/MixerDef.h"

#include <algorithm>

namespace engine {
namespace {

// Looks at the first `end` groups. Passing a group's own index leaves that group out, so it cannot
// count as its own duplicate or parent; passing groups.size() searches the whole list.
bool ListedBefore(const std::vector<MixerGroupDef>& groups, std::size_t end, const std::string& name) {
    return std::any_of(groups.begin(), groups.begin() + static_cast<std::ptrdiff_t>(end),
                       [&](const MixerGroupDef& group) { return group.name == name; });
}

std::string ValidateGroups(const std::vector<MixerGroupDef>& groups) {
    if (groups.empty()) return "groups: a mixer needs at least one group";
    if (!groups[0].parent.empty())
        return "groups[0] \"" + groups[0].name + "\": the first group is the root and has no parent";
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const MixerGroupDef& group = groups[i];
        const std::string where = "groups[" + std::to_string(i) + "] \"" + group.name + "\": ";
        if (group.name.empty()) return where + "a group needs a name";
        if (ListedBefore(groups, i, group.name)) return where + "the name is used twice";
        // With every parent listed earlier, following parents ends at the root and no cycle can
        // form. An empty parent fails here too, because the earlier names have already been found
        // non-empty.
        if (i > 0 && !ListedBefore(groups, i, group.parent)) {
            return where + "parent \"" + group.parent + "\" must be a group listed before it";
        }
    }
    return {};
}

std::string ValidateParameter(const MixerDef& def, std::size_t index) {
    const MixerParameterDef& parameter = def.parameters[index];
    const std::string where = "parameters[" + std::to_string(index) + "] \"" + parameter.name + "\": ";
    if (parameter.name.empty()) return where + "a parameter needs a name";
    if (!ListedBefore(def.groups, def.groups.size(), parameter.group)) {
        return where + "no group named \"" + parameter.group + "\"";
    }
    // The negated form also refuses NaN, and a min above max, since no default can fit: min 2, max
    // 1, default 1.5 fails.
    if (!(parameter.minValue <= parameter.defaultValue && parameter.defaultValue <= parameter.maxValue)) {
        return where + "the default must lie between min and max";
    }
    if (parameter.drives == MixerParameterKind::Pitch && !(parameter.minValue >= 0.0f)) {
        return where + "a pitch cannot go below 0";
    }
    for (std::size_t j = 0; j < index; ++j) {
        const MixerParameterDef& earlier = def.parameters[j];
        if (earlier.name == parameter.name) return where + "the name is used twice";
        // One group may have a volume and a pitch parameter, but not two of the same kind.
        if (earlier.group == parameter.group && earlier.drives == parameter.drives) {
            return where + "\"" + earlier.name + "\" already drives the same property of that group";
        }
    }
    return {};
}

}  // namespace

std::string ValidateMixerDef(const MixerDef& def) {
    if (std::string problem = ValidateGroups(def.groups); !problem.empty()) return problem;
    for (std::size_t i = 0; i < def.parameters.size(); ++i) {
        if (std::string problem = ValidateParameter(def, i); !problem.empty()) return problem;
    }
    if (def.voiceCount < 1 || def.voiceCount > 1024) return "voiceCount: expected 1 to 1024";
    if (def.sourceCapacity < 1 || def.sourceCapacity > 4096) return "sourceCapacity: expected 1 to 4096";
    if (!(def.smoothingSeconds >= 0.001f && def.smoothingSeconds <= 0.1f)) {
        return "smoothingSeconds: expected 0.001 to 0.1";
    }
    return {};
}

}  // namespace engine
