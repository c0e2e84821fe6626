/*
 * Looks up each achievement id in the product settings under a key spelled exactly like its
 * method. The value is fetched on every call and not kept here, so a key renamed in the settings
 * must be renamed in this code too, or its id is no longer found.
 */
#include "meta/GPGSIds.h"

#include "platform/ProductSettings.h"

namespace lumora {

std::string GPGSIds::achievement_great_start() { return ProductSettings::Get("achievement_great_start"); }
std::string GPGSIds::achievement_well_done() { return ProductSettings::Get("achievement_well_done"); }
std::string GPGSIds::achievement_awesome_indeed() { return ProductSettings::Get("achievement_awesome_indeed"); }
std::string GPGSIds::achievement_wow() { return ProductSettings::Get("achievement_wow"); }
std::string GPGSIds::achievement_superb() { return ProductSettings::Get("achievement_superb"); }
std::string GPGSIds::achievement_word_master() { return ProductSettings::Get("achievement_word_master"); }
std::string GPGSIds::achievement_word_pro() { return ProductSettings::Get("achievement_word_pro"); }
std::string GPGSIds::achievement_legend() { return ProductSettings::Get("achievement_legend"); }

}  // namespace lumora
