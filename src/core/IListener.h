#pragma once

// The marker every listener interface derives from (virtually, so that one class may implement
// several listener interfaces and still be one IListener).
namespace EventosIListener {

class IListener {
public:
    virtual ~IListener() = default;
};

}  // namespace EventosIListener
