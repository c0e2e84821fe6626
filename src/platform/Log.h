#pragma once
#include <functional>
#include <string>
#include <vector>

namespace lumora {

// Diagnostic log: developer lines only, never shown to the player.
class Log {
public:
    enum class Level { Message, Warning };
    struct Entry {
        Level level;
        std::string text;
    };

    static void Message(const std::string& text);
    static void Warning(const std::string& text);

    // Printing to stderr is off by default in the window; --log or LUMORA_LOG=1 turns it on.
    static void SetEchoToStderr(bool on);
    static bool EchoToStderr();

    // Tests capture every entry; capture is independent of echo.
    static void StartCapture();
    static void StopCapture();
    static const std::vector<Entry>& Captured();
    static bool Contains(const std::string& text);  // any captured entry equal to text
    static void ClearCaptured();
};

}  // namespace lumora
