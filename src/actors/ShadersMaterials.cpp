/*
 * Writes numbers and vectors into material properties for a list of entries read from an asset.
 * IStart turns each entry's property name into an id and writes its start value; the setters and
 * tweens then work through that id, so IStart has to come first. A call goes either to the whole
 * list or, through Entrada, to one entry chosen by index. Entries without a material are passed
 * over.
 */
#include "actors/ShadersMaterials.h"

#include "platform/assets/AssetReader.h"
#include "platform/core/Engine.h"
#include "platform/core/ErrorReport.h"
#include "platform/render/Material.h"
#include "platform/tween/TweenService.h"

void ShadersMaterials::Shaders::Load(engine::AssetReader& r) {
    r.Optional("name", name);
    r.Field("_material", _material);
    r.Field("_nombreVariable", _nombreVariable);
    r.Optional("tipoDeValor", tipoDeValor);
    r.Optional("_valorFloat", _valorFloat);
    r.Optional("_valorVector2", _valorVector2);
    r.Optional("_initializeZero", _initializeZero);
    r.Optional("_ease", _ease);
    r.Optional("_time", _time);
}

void ShadersMaterials::Shaders::IStart() {
    if (!_material) return;
    // Until this line runs the id is still -1, and the setters and AnimateFloat would hand that to
    // the material.
    _materialID = _material->PropertyId(_nombreVariable);
    // The type decides which value is written. With _initializeZero set, an authored _valorFloat
    // of 1 is ignored here and the property starts at 0.
    if (tipoDeValor == TipoDeValor::Vector2) SetVector2(_initializeZero ? engine::Vector2{} : _valorVector2);
    else SetFloat(_initializeZero ? 0.0f : _valorFloat);
}

void ShadersMaterials::Shaders::SetFloat(float value) {
    if (_material) _material->SetFloat(_materialID, value);
}

void ShadersMaterials::Shaders::SetVector2(engine::Vector2 value) {
    if (_material) _material->SetVector(_materialID, value);
}

void ShadersMaterials::Shaders::AnimateFloat(engine::TweenService* tweens, float value, float time) {
    if (!_material || !tweens) return;
    // The tween's lambdas copy the material pointer and the id instead of holding the entry, so
    // they don't depend on where _shaders keeps its elements. The material itself must outlive the
    // tween.
    engine::Material* material = _material;
    const int id = _materialID;
    tweens->Float([material, id] { return material->GetFloat(id); },
                  [material, id](float v) { material->SetFloat(id, v); }, value, {.duration = time, .ease = _ease});
}

void ShadersMaterials::Load(engine::AssetReader& r) { r.Optional("_shaders", _shaders); }

void ShadersMaterials::Validate(std::vector<std::string>& problems) const {
    for (size_t i = 0; i < _shaders.size(); ++i) {
        const Shaders& s = _shaders[i];
        const std::string at = "_shaders[" + std::to_string(i) + "]";
        // Both ends are accepted: 0 and 10 pass, while 10.5 is reported under the entry's index.
        if (s._valorFloat < 0.0f || s._valorFloat > 10.0f) problems.push_back(at + "._valorFloat: outside 0..10");
        if (s._time < 0.0f || s._time > 10.0f) problems.push_back(at + "._time: outside 0..10");
    }
}

void ShadersMaterials::IStart() {
    for (Shaders& s : _shaders) s.IStart();
}

void ShadersMaterials::SetFloat(float value) {
    for (Shaders& s : _shaders) s.SetFloat(value);
}

void ShadersMaterials::AnimateFloat(float value, float time) {
    // Without an engine the service stays null, and AnimateFloat on each entry then returns
    // without doing anything.
    engine::TweenService* tweens = GetEngine() ? engine::TweenService::Of(*GetEngine()) : nullptr;
    for (Shaders& s : _shaders) s.AnimateFloat(tweens, value, time);
}

ShadersMaterials::Shaders* ShadersMaterials::Entrada(int index) {
    // With three entries, 0 to 2 give a pointer, while -1 and 3 are reported and give null, which
    // the index setters skip. The pointer is good only until _shaders is resized.
    if (index >= 0 && index < static_cast<int>(_shaders.size())) return &_shaders[static_cast<size_t>(index)];
    engine::ReportError("shaders", Name(), "no entry " + std::to_string(index));
    return nullptr;
}

void ShadersMaterials::SetFloatIndex(int index, float value) {
    if (Shaders* s = Entrada(index)) s->SetFloat(value);
}

void ShadersMaterials::SetVector2Index(int index, engine::Vector2 value) {
    if (Shaders* s = Entrada(index)) s->SetVector2(value);
}
