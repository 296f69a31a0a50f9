#include "menus/TeclaAtras.h"

#include "core/TransicionEscenas.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"

void TeclaAtras::Update() {
    if (!GetEngine().GetInput().KeyPressed(engine::Key::Escape)) return;
    // Behind the curtain the screen is on its way out: a back press there would act on it unseen.
    if (TransicionEscenas::TransicionEnCurso()) return;
    for (const std::string& ruta : _botonesAtras) {
        engine::GameObject* o = gameObject().GetScene().Find(ruta);
        if (!o) o = GetEngine().GetScenes().Persistent().Find(ruta);
        auto* boton = o && o->ActiveInHierarchy() ? o->GetComponent<engine::Button>() : nullptr;
        if (!boton || !boton->Interactable()) continue;
        boton->Click();
        return;
    }
}
