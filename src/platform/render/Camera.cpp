/*
 * Converts points between world space, screen pixels and viewport fractions for a perspective
 * camera. Each conversion takes a View, a snapshot of placement, lens and screen size, then goes
 * through camera space, where z is the depth along the view axis. Projecting divides by that
 * depth, and the inverse path builds a ray of depth 1 and stretches it. While enabled, the camera
 * is registered with the render system, which is also where the main camera is looked up.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Scene.h"
#include "platform/render/RenderSystem.h"

namespace engine {
namespace {

// Camera-to-world rotation of Euler angles in degrees, turning about z first, then x, then y.
void Rotation(Vector3 euler, float r[3][3]) {
    const float x = euler.x * mathf::kDeg2Rad, y = euler.y * mathf::kDeg2Rad, z = euler.z * mathf::kDeg2Rad;
    const float cx = std::cos(x), sx = std::sin(x), cy = std::cos(y), sy = std::sin(y), cz = std::cos(z),
                sz = std::sin(z);
    // Ry · Rx · Rz
    r[0][0] = cy * cz + sy * sx * sz;
    r[0][1] = -cy * sz + sy * sx * cz;
    // The third column is the view direction in world space: zero angles give (0, 0, 1), and x =
    // 90 gives (0, -1, 0), straight down.
    r[0][2] = sy * cx;
    r[1][0] = cx * sz;
    r[1][1] = cx * cz;
    r[1][2] = -sx;
    r[2][0] = -sy * cz + cy * sx * sz;
    r[2][1] = sy * sz + cy * sx * cz;
    r[2][2] = cy * cx;
}

}  // namespace

Camera* Camera::Main() {
    Engine* engine = Engine::Current();
    RenderSystem* render = engine ? engine->GetService<RenderSystem>() : nullptr;
    return render ? render->MainCamera() : nullptr;
}

// The limits keep the half angle between 0.5 and 89.5 degrees, so its tangent, a divisor in
// Project, stays finite and above zero.
void Camera::SetFieldOfView(float degrees) { def_.fieldOfView = std::clamp(degrees, 1.0f, 179.0f); }

// At least one pixel each way, because the aspect ratio and the viewport conversion divide by
// these sizes.
void Camera::SetScreenSize(int width, int height) {
    width_ = std::max(1, width);
    height_ = std::max(1, height);
}

// The result does not follow later changes to the transform, lens or screen size; take a new one
// after any of them.
Camera::View Camera::MakeView() const {
    View v;
    v.position = transform().Position();
    float r[3][3];
    Rotation(transform().EulerAngles(), r);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) v.m[i][j] = r[j][i];  // inverse of a rotation: its transpose
    v.tanHalf = std::tan(def_.fieldOfView * 0.5f * mathf::kDeg2Rad);
    v.aspect = Aspect();
    v.halfWidth = static_cast<float>(width_) * 0.5f;
    v.halfHeight = static_cast<float>(height_) * 0.5f;
    v.nearClip = def_.nearClip;
    return v;
}

Vector3 Camera::View::ToCamera(Vector3 world) const {
    const Vector3 d = world - position;
    return {m[0][0] * d.x + m[0][1] * d.y + m[0][2] * d.z, m[1][0] * d.x + m[1][1] * d.y + m[1][2] * d.z,
            m[2][0] * d.x + m[2][1] * d.y + m[2][2] * d.z};
}

// Needs a positive z. With a 60 degree lens on 720 rows, a point 5.77 up at depth 10 has ndcY of
// about 1 and lands on row 0, the top edge.
Vector3 Camera::View::Project(Vector3 c) const {
    const float ndcX = c.x / (c.z * tanHalf * aspect);
    const float ndcY = c.y / (c.z * tanHalf);
    return {halfWidth * (1.0f + ndcX), halfHeight * (1.0f - ndcY), c.z};
}

std::optional<Vector3> Camera::WorldToScreenPoint(Vector3 world) const {
    const View v = MakeView();
    const Vector3 c = v.ToCamera(world);
    // Tested before projecting, since a zero depth would divide by zero and a negative one would
    // mirror the point. Points beyond the screen's edges still get a result.
    if (c.z < v.nearClip) return std::nullopt;
    return v.Project(c);
}

namespace {

// The camera-space direction (z = 1) through a pixel.
Vector3 RayThrough(const Camera::View& v, Vector2 screen) {
    // Undoes Project: on a 1280 x 720 screen, pixel (640, 360) gives (0, 0, 1).
    const float ndcX = screen.x / v.halfWidth - 1.0f;
    const float ndcY = 1.0f - screen.y / v.halfHeight;
    return {ndcX * v.tanHalf * v.aspect, ndcY * v.tanHalf, 1.0f};
}

// Camera space back to world space (the rotation, the transpose of the view matrix).
Vector3 ToWorld(const Camera::View& v, Vector3 c) {
    return v.position + Vector3{v.m[0][0] * c.x + v.m[1][0] * c.y + v.m[2][0] * c.z,
                                v.m[0][1] * c.x + v.m[1][1] * c.y + v.m[2][1] * c.z,
                                v.m[0][2] * c.x + v.m[1][2] * c.y + v.m[2][2] * c.z};
}

}  // namespace

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const View v = MakeView();
    // The ray has depth 1, so multiplying by screen.z sets the depth along the view axis, not the
    // length of a slanted ray.
    return ToWorld(v, RayThrough(v, screen.XY()) * screen.z);
}

std::optional<Vector3> Camera::ScreenToWorldOnPlane(Vector2 screen, float planeZ) const {
    const View v = MakeView();
    // ToWorld adds the camera position; taking it off again leaves the pure direction.
    const Vector3 direction = ToWorld(v, RayThrough(v, screen)) - v.position;
    if (std::fabs(direction.z) < 1e-6f) return std::nullopt;
    // A camera at z = -10 looking along +z reaches the plane z = 0 at t = 10. Zero or less means
    // the plane passes through the camera or lies behind it.
    const float t = (planeZ - v.position.z) / direction.z;
    if (t <= 0.0f) return std::nullopt;
    return v.position + direction * t;
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const float w = static_cast<float>(width_), h = static_cast<float>(height_);
    // Viewport y runs upwards and screen y downwards, so y = 0 becomes the full height in pixels.
    return ScreenToWorldPoint({viewport.x * w, (1.0f - viewport.y) * h, viewport.z});
}

std::optional<Vector3> Camera::WorldToViewportPoint(Vector3 world) const {
    auto screen = WorldToScreenPoint(world);
    if (!screen) return std::nullopt;
    const float w = static_cast<float>(width_), h = static_cast<float>(height_);
    // Points off the screen give values outside 0..1.
    return Vector3{screen->x / w, 1.0f - screen->y / h, screen->z};
}

// At 60 degrees and distance 10 this is about 11.5 units.
float Camera::VisibleHeightAt(float distance) const {
    return 2.0f * distance * std::tan(def_.fieldOfView * 0.5f * mathf::kDeg2Rad);
}

// Without a render system the camera is simply not registered; OnDisable mirrors this.
void Camera::OnEnable() {
    if (auto* render = gameObject().GetScene().GetEngine().GetService<RenderSystem>()) render->Add(*this);
}

void Camera::OnDisable() {
    if (auto* render = gameObject().GetScene().GetEngine().GetService<RenderSystem>()) render->Remove(*this);
}

}  // namespace engine
