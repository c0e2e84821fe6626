#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/Math2D.h"

namespace lumora {

// Keyframed data for one animator state. Tracks address an object by a child path relative
// to the animator's object ("" is the object itself).
struct AnimationClip {
    enum class Property {
        PositionX, PositionY,  // anchoredPosition
        ScaleX, ScaleY, Scale, // Scale sets both
        Rotation,
        Alpha,                 // CanvasGroup alpha (the group is added when missing)
        ColorR, ColorG, ColorB, ColorA,  // Graphic colour
        ImageEnabled,          // Graphic enabled (value > 0.5)
        Active,                // object active (value > 0.5)
        FillAmount,            // Image fill
        SizeX, SizeY,          // sizeDelta
    };
    struct Key {
        float time;
        float value;
    };
    enum class Ease { Linear, Smooth, Step };
    struct Track {
        std::string path;
        Property property;
        std::vector<Key> keys;
        Ease ease = Ease::Smooth;
        // Motion for its own sake (a breathing button, a shake): held at its first key while
        // the player asks for reduced motion.
        bool decorative = false;
    };
    struct Event {
        float time;
        std::string name;  // a named operation of a behaviour on the animator's object
    };

    std::string name;
    float duration = 0;
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<Event> events;

    // Builder helpers.
    static std::shared_ptr<AnimationClip> Make(const std::string& name, float duration, bool loop = false);
    AnimationClip& Add(const std::string& path, Property p, std::vector<Key> keys, Ease e = Ease::Smooth);
    AnimationClip& On(float time, const std::string& eventName);
    // Marks the last added track decorative.
    AnimationClip& Decorative();
    float Sample(const Track& t, float time) const;
};

using ClipPtr = std::shared_ptr<const AnimationClip>;

}  // namespace lumora
