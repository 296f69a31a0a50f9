#pragma once

#include <string>
#include <vector>

#include "platform/assets/DataAsset.h"
#include "platform/core/Vector2.h"
#include "platform/tween/Ease.h"

namespace engine {
class AssetReader;
class Material;
class TweenService;
}  // namespace engine

// What a shader entry drives: a number or a 2D vector (written as (x, y, 0, 0)).
enum class TipoDeValor { Float = 0, Vector2 = 1 };

// A list of material properties that the scenery animates and the level fades through: each
// entry names a material and one of its properties, with a start or target value, a default
// duration and an easing.
class ShadersMaterials : public engine::DataAsset {
public:
    struct Shaders {
        std::string name;  // a label
        engine::Material* _material = nullptr;
        std::string _nombreVariable;  // the property's name
        TipoDeValor tipoDeValor = TipoDeValor::Float;
        float _valorFloat = 1.0f;                 // 0..10, start or target number
        engine::Vector2 _valorVector2{1.0f, 1.0f};  // start or target vector
        bool _initializeZero = false;             // start from zero instead
        int _materialID = -1;                     // the property's id, resolved by IStart
        engine::Ease _ease = engine::Ease::Linear;
        float _time = 1.0f;  // 0..10, default tween duration in seconds

        void Load(engine::AssetReader& r);
        void IStart();
        void SetFloat(float value);
        // Tweens the number to `value` over `time` seconds of scaled time with `_ease` (nothing
        // without a tween service).
        void AnimateFloat(engine::TweenService* tweens, float value, float time);
        void SetVector2(engine::Vector2 value);
        engine::Material* GetMaterial() const { return _material; }
        int GetMaterialID() const { return _materialID; }
    };

    std::vector<Shaders> _shaders;

    void Load(engine::AssetReader& r) override;
    void Validate(std::vector<std::string>& problems) const override;

    // Resolves every entry's property and writes its start value. Call before the others.
    void IStart();
    void SetFloat(float value);
    void AnimateFloat(float value, float time);
    void SetFloatIndex(int index, float value);
    void SetVector2Index(int index, engine::Vector2 value);

private:
    Shaders* Entrada(int index);
};
