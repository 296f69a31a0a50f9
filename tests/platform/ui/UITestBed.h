#pragma once

#include "platform/core/GameObject.h"
#include "platform/input/InputEvent.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIInputHandler.h"
#include "support/RenderTestBed.h"

// A canvas on a headless screen with an input handler, and helpers to build elements and
// to press where they are, through the same input queue a finger uses.
class UITestBed : public RenderTestBed {
public:
    explicit UITestBed(int width = 1920, int height = 1080) : RenderTestBed(width, height) {
        canvasObject = GetEngine().CreateObject("Canvas");
        canvas = canvasObject->AddComponent<engine::Canvas>();
        handler = GetEngine().CreateObject("EventSystem")->AddComponent<engine::UIInputHandler>();
    }

    engine::GameObject* Element(const char* name, engine::RectTransformDef rect, engine::GameObject* parent = nullptr) {
        engine::GameObject* o = GetEngine().CreateObject(name, &(parent ? parent : canvasObject)->transform());
        o->AddComponent<engine::RectTransform>(rect);
        return o;
    }
    // A fixed-size element centred at a canvas point (the canvas's anchors at its bottom left).
    engine::GameObject* Box(const char* name, engine::Vector2 centre, engine::Vector2 size, engine::GameObject* parent = nullptr) {
        engine::RectTransformDef rect;
        rect.anchorMin = rect.anchorMax = {0, 0};
        rect.anchoredPosition = centre;
        rect.sizeDelta = size;
        return Element(name, rect, parent);
    }
    engine::Image* ImageBox(const char* name, engine::Vector2 centre, engine::Vector2 size, bool raycast = true) {
        engine::ImageDef def;
        def.raycastTarget = raycast;
        return Box(name, centre, size)->AddComponent<engine::Image>(def);
    }

    void Push(engine::InputEvent::Type type, engine::Vector2 pixel) {
        engine::InputEvent e;
        e.type = type;
        e.position = pixel;
        GetEngine().GetInput().Push(e);
        Frame();
    }
    // Press and release at a pixel, a frame each.
    void Tap(engine::Vector2 pixel) {
        Push(engine::InputEvent::Type::PointerDown, pixel);
        Push(engine::InputEvent::Type::PointerUp, pixel);
    }
    engine::Vector2 PixelOf(engine::GameObject& o) { return *canvas->ScreenPointOf(o); }

    engine::GameObject* canvasObject;
    engine::Canvas* canvas;
    engine::UIInputHandler* handler;
};
