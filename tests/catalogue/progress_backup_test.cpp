// The progress backup a player keeps: everything comes back as it was, in this build and in the
// browser's (these tests also run there), and a damaged or hostile file is refused with its reason.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

#include "catalogue/ProgressBackup.h"
#include "catalogue/SettingsKeys.h"
#include "platform/storage/SettingsStore.h"
#include "support/TempDir.h"

namespace lumora {
namespace {

namespace K = SettingsKeys;

// The file exported by the desktop game from a progress with every kind of value in it.
const std::string kFixture = std::string(LUMORA_SOURCE_DIR) + "/tests/catalogue/data/progress-v1.txt";

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void FillProgress(SettingsStore& s) {
    s.SetInt(K::Stars, 118);
    s.SetInt(K::LastUnlockedPack, 1);
    s.SetInt(K::LastUnlockedWorld, 2);
    s.SetInt(K::LastUnlockedLevel, 3);
    s.SetInt(K::Coins, INT64_MAX);
    s.SetInt(K::DailyStreak, 5);
    s.SetString(K::DailyLastSolved, "2026-12-30");
    s.SetString(K::DailyProgress, "2026-12-30|tea,eat|eta|1;2026-12-31|now||0");
    s.SetString("VremeQuit", "2026-12-31 23:59:58");
    s.SetString("LUMPlayerNote", "100% = sure\tcaf\xC3\xA9 \xE2\x82\xAC");
    s.SetInt("LUMSeenTip_jar", 1);
    s.SetInt("LUMOffset", -42);
}

class ProgressBackupTest : public ::testing::Test {
protected:
    void SetUp() override { SettingsStore::Open(dir.File("settings.db")); }
    void TearDown() override { SettingsStore::Close(); }
    TempDir dir;
};

// Export, import into a fresh store, export again: the same bytes, the same values. The checked-in
// file is the desktop's export of the same progress, so reading it here (and in the browser
// build's run of this test) and writing it back unchanged is the desktop -> browser -> desktop trip.
TEST_F(ProgressBackupTest, ARoundTripKeepsEveryValueAndEveryByte) {
    FillProgress(SettingsStore::Get());
    const ProgressBackup::Settings before = ProgressBackup::Read(SettingsStore::Get());
    const std::string text = ProgressBackup::Export(SettingsStore::Get());
    EXPECT_EQ(text, Slurp(kFixture)) << "the format changed: the players' files would no longer read";

    SettingsStore::Close();
    TempDir other;
    SettingsStore::Open(other.File("settings.db"));
    SettingsStore::Get().SetInt(K::Stars, 3);
    SettingsStore::Get().SetInt("LUMLeftOver", 9);
    ProgressBackup::Settings read;
    ASSERT_EQ(ProgressBackup::Parse(Slurp(kFixture), read), "");
    ASSERT_TRUE(ProgressBackup::Apply(SettingsStore::Get(), read));
    SettingsStore::Close();
    SettingsStore::Open(other.File("settings.db"));  // from the disk, as the next start reads it
    EXPECT_EQ(ProgressBackup::Read(SettingsStore::Get()), before);
    EXPECT_FALSE(SettingsStore::Get().HasKey("LUMLeftOver")) << "an import is the whole progress, not a mix";
    EXPECT_EQ(ProgressBackup::Export(SettingsStore::Get()), text);
}

TEST_F(ProgressBackupTest, TheChangesAreSaidAndAStepBackIsNamed) {
    ProgressBackup::Summary now{118, 500, 5, 1, 2, 3};
    ProgressBackup::Summary older{31, 600, 5, 0, 1, 1};
    EXPECT_EQ(ProgressBackup::Changes(now, older),
              (std::vector<std::string>{"Stars: 118 -> 31", "Position: pack 2, world 3, level 4 -> pack 1, world 2, level 2",
                                        "Coins: 500 -> 600"}));
    EXPECT_TRUE(ProgressBackup::MovesBack(now, older));
    EXPECT_FALSE(ProgressBackup::MovesBack(now, ProgressBackup::Summary{200, 600, 6, 2, 0, 0}));
    EXPECT_TRUE(ProgressBackup::MovesBack(now, ProgressBackup::Summary{200, 600, 4, 2, 0, 0})) << "a shorter streak";
    EXPECT_TRUE(ProgressBackup::Changes(now, now).empty());
    EXPECT_FALSE(ProgressBackup::MovesBack(now, now));
}

// Each hostile or damaged file is refused whole, with its reason.
TEST_F(ProgressBackupTest, DamagedAndHostileFilesAreRefusedWithTheirReason) {
    FillProgress(SettingsStore::Get());
    const std::string good = ProgressBackup::Export(SettingsStore::Get());
    // A body with a correct check: only the screening can refuse it.
    const auto sealed = [](const std::string& body) {
        std::uint64_t h = 0xcbf29ce484222325ull;
        for (unsigned char c : body) h = (h ^ c) * 0x100000001b3ull;
        char buf[17];
        std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
        return body + "check=" + buf + "\n";
    };
    const std::string head = "lumora progress 1\nLastUnlockedLevel=i:0\nLastUnlockedPack=i:0\nLastUnlockedWorld=i:0\n";
    std::string flipped = good;
    flipped[flipped.find("Stars=i:118") + 8] = '9';
    std::string many = head;
    for (int i = 0; i < 1100; ++i) many += "K" + std::to_string(i) + "=i:1\n";
    struct Case {
        const char* what;
        std::string text, says;
    };
    const Case cases[] = {
        {"empty", "", "not a Lumora progress file"},
        {"another file", "<xml/>\n", "not a Lumora progress file"},
        {"one digit changed", flipped, "check does not match"},
        {"cut short", good.substr(0, good.size() / 2), "no check line"},
        {"a newer format", sealed("lumora progress 2\nStars=i:1\n"), "newer Lumora (format 2)"},
        {"a version in words", sealed("lumora progress one\n"), "format version"},
        {"larger than a backup", std::string(ProgressBackup::kMaxFileBytes + 1, 'a'), "larger than"},
        {"not UTF-8", sealed(head + "Stars=i:1\nName=t:\xC0\xAF\n"), "not UTF-8"},
        {"an escaped control byte", sealed(head + "Stars=i:1\nName=t:%1B]0;x%07\n"), "control bytes"},
        {"an escaped overlong form", sealed(head + "Stars=i:1\nName=t:%C0%AF\n"), "not UTF-8"},
        {"a bad escape", sealed(head + "Stars=i:1\nName=t:%G1\n"), "malformed %-escape"},
        {"a huge text", sealed(head + "Stars=i:1\nName=t:" + std::string(ProgressBackup::kMaxTextBytes + 1, 'a') + "\n"),
         "longer than"},
        {"a number past 64 bits", sealed(head + "Stars=i:9223372036854775808\n"), "whole number of 64 bits"},
        {"a number with junk", sealed(head + "Stars=i:12abc\n"), "whole number"},
        {"negative stars", sealed(head + "Stars=i:-1\n"), "Stars is -1, outside"},
        {"negative coins", sealed(head + "Stars=i:1\nCoins=i:-5\n"), "Coins is -5"},
        {"a streak no day count holds", sealed(head + "Stars=i:1\nLUMDailyStreak=i:4294967296\n"), "LUMDailyStreak"},
        {"a level far outside any catalogue",
         sealed("lumora progress 1\nLastUnlockedLevel=i:99999\nLastUnlockedPack=i:0\nLastUnlockedWorld=i:0\nStars=i:1\n"),
         "LastUnlockedLevel is 99999, outside"},
        {"stars as text", sealed(head + "Stars=t:118\n"), "Stars is not a number"},
        {"a last solved day ahead", sealed(head + "Stars=i:1\nLUMDailyLastSolved=t:9999-12-31\n"), "after today"},
        {"no stars at all", sealed(head), "holds no Stars"},
        {"a key twice", sealed(head + "Stars=i:1\nStars=i:2\n"), "appears twice"},
        {"a key of odd characters", sealed(head + "Stars=i:1\nSta rs=i:2\n"), "key of other characters"},
        {"a line of no shape", sealed(head + "Stars=i:1\njunk\n"), "not KEY=i:NUMBER"},
        {"an unknown type", sealed(head + "Stars=x:1\n"), "neither i nor t"},
        {"too many settings", sealed(many + "Stars=i:1\n"), "more than 1024 settings"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProgressBackup::Settings out;
        const std::string why = ProgressBackup::Parse(c.text, out);
        EXPECT_NE(why.find(c.says), std::string::npos) << why;
        EXPECT_TRUE(out.empty());
    }
}

}  // namespace
}  // namespace lumora
