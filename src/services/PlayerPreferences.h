#pragma once

namespace lumora {

// The player's settings beyond sound: less motion, high contrast, larger text and vibration,
// kept in the settings store. Apply() hands them to the engine and to the scenes on screen.
class PlayerPreferences {
public:
    static constexpr float kLargerTextScale = 1.25f;
    // Objects with this tag show only in high contrast: the marks that tell cells apart by shape.
    static constexpr const char* kContrastTag = "ContrastMark";

    static bool reducedMotion();
    static bool highContrast();
    static bool largerText();
    static bool vibration();  // on when never set
    // Stores one switch (with a flush) and applies it at once.
    static void Set(const char* key, bool on);
    static bool Get(const char* key);
    // Reduced motion and the text scale to the engine; the contrast marks of the loaded scenes
    // shown or hidden.
    static void Apply();
};

}  // namespace lumora
