#pragma once

#include <optional>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"

namespace engine {

struct CameraDef {
    float fieldOfView = 60.0f;   // vertical, degrees, 1..179
    float nearClip = 0.3f;       // world units in front of the camera; nearer points are not drawn
    Color background = Color::Hex(0x8FD3FF);  // what the frame is cleared to
    int depth = 0;               // the camera with the lowest depth is the main one
};

// A perspective camera on its object: it sits at the object's world position, looks along +z
// (at the plane z = 0 from negative z) and is turned by the object's world rotation (x and z
// are what a shake turns). The aspect ratio follows the screen.
//
// Screen coordinates are pixels with the origin at the top left and y down, as the input gives
// them. "Distance" is measured from the camera along its view axis.
class Camera : public Component {
public:
    explicit Camera(const CameraDef& def = {}) : def_(def) {}

    // The enabled camera with the lowest depth (then the first created) of the running engine,
    // or null. A lookup: callers that need it every frame keep the pointer.
    static Camera* Main();

    float FieldOfView() const { return def_.fieldOfView; }
    // Clamped to 1..179 degrees.
    void SetFieldOfView(float degrees);
    float NearClip() const { return def_.nearClip; }
    Color Background() const { return def_.background; }
    void SetBackground(Color c) { def_.background = c; }
    int Depth() const { return def_.depth; }

    // Pixel size of the screen the camera draws on (the render system keeps it current).
    void SetScreenSize(int width, int height);
    int ScreenWidth() const { return width_; }
    int ScreenHeight() const { return height_; }
    float Aspect() const { return static_cast<float>(width_) / static_cast<float>(height_); }

    // Where a world point appears: x, y in pixels, z its distance in front of the camera.
    // Empty for points at or behind the near clip.
    std::optional<Vector3> WorldToScreenPoint(Vector3 world) const;
    // The world point under pixel (screen.x, screen.y) at distance screen.z from the camera.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    // The world point under a pixel on the plane z = planeZ; empty when that plane is behind
    // the camera or parallel to the ray.
    std::optional<Vector3> ScreenToWorldOnPlane(Vector2 screen, float planeZ) const;
    // The same in viewport coordinates: x and y 0..1 across the screen, origin at the bottom
    // left (the screen's bottom-left corner at distance 10 is ViewportToWorldPoint({0, 0, 10})).
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    std::optional<Vector3> WorldToViewportPoint(Vector3 world) const;
    // World height of the view at a distance: 2 · distance · tan(fov / 2).
    float VisibleHeightAt(float distance) const;

    // The view of one frame: computed once, then used to project every drawable.
    struct View {
        Vector3 position{};
        float m[3][3]{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};  // world to camera (the inverse rotation)
        float tanHalf = 0.577f;
        float aspect = 16.0f / 9.0f;
        float halfWidth = 640.0f, halfHeight = 360.0f;  // pixels
        float nearClip = 0.3f;
        // Camera-space point of a world point.
        Vector3 ToCamera(Vector3 world) const;
        // Pixels and distance of a camera-space point in front of the near clip.
        Vector3 Project(Vector3 cameraSpace) const;
        // Pixels per world unit for something at this distance.
        float PixelsPerUnitAt(float distance) const { return halfHeight / (distance * tanHalf); }
    };
    View MakeView() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    CameraDef def_;
    int width_ = 1280;
    int height_ = 720;
};

}  // namespace engine
