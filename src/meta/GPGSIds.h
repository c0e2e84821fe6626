#pragma once
#include <string>

namespace lumora {

// The game service's achievement ids. Their values belong to the service's project and are
// product settings (content/product.cfg); a missing one reads as empty and is never reported.
class GPGSIds {
public:
    static std::string achievement_great_start();
    static std::string achievement_well_done();
    static std::string achievement_awesome_indeed();
    static std::string achievement_wow();
    static std::string achievement_superb();
    static std::string achievement_word_master();
    static std::string achievement_word_pro();
    static std::string achievement_legend();
};

}  // namespace lumora
