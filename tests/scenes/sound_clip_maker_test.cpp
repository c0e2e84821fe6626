// The sound clips are made after the first frame is on screen, never on the way to it.
#include <gtest/gtest.h>

#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "platform/audio/AudioClip.h"
#include "scenes/SoundClipMaker.h"
#include "scenes/SoundClips.h"
#include "support/ScenesTestKit.h"

using namespace lumora;

namespace {

class SoundClipMakerTest : public scenes_kit::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        SoundClips::Clear();
    }
    void TearDown() override {
        SoundClips::SetMakeInBackground(true);
        SoundClips::Clear();
        HeadlessTest::TearDown();
    }
    int Made() const {
        int n = 0;
        for (const std::string& name : SoundClips::Names()) n += SoundClips::Pending(name)->isReady();
        return n;
    }
    SoundClipMaker* AddMaker() {
        return SceneManager::PersistentScene()->CreateRoot("Sound")->AddComponent<SoundClipMaker>();
    }
};

// Without threads the making is spread over frames: far more than there are clips, since no
// frame makes a whole music loop (each holds a few milliseconds of it).
constexpr int kEnoughFrames = 100000;

TEST_F(SoundClipMakerTest, WithoutThreadsTheClipsAreMadeOverTheFramesAfterTheFirst) {
    SoundClips::SetMakeInBackground(false);
    SoundClipMaker* maker = AddMaker();
    Frame();
    EXPECT_EQ(Made(), 0) << "nothing is made before the first frame is shown";
    for (int i = 0; i < kEnoughFrames && !maker->done(); ++i) Frame();
    EXPECT_TRUE(maker->done());
    EXPECT_EQ(Made(), static_cast<int>(SoundClips::Names().size()));
}

TEST_F(SoundClipMakerTest, AClipPlayedBeforeItsTurnIsMadeThenAndNotAgain) {
    SoundClips::SetMakeInBackground(false);
    SoundClipMaker* maker = AddMaker();
    Frame();
    Frame();  // the first clips under way
    const std::string last = SoundClips::Names().back();
    auto clip = SoundClips::Get(last);  // played at once
    ASSERT_TRUE(clip->isReady());
    for (int i = 0; i < kEnoughFrames && !maker->done(); ++i) Frame();
    EXPECT_TRUE(maker->done());
    EXPECT_EQ(SoundClips::Pending(last), clip);
}

TEST_F(SoundClipMakerTest, WithAWorkerTheWholeSetGoesToItAfterTheFirstFrame) {
    SoundClipMaker* maker = AddMaker();
    Frame();
    EXPECT_EQ(Made(), 0);
    EXPECT_FALSE(maker->done());
    Frame();
    EXPECT_TRUE(maker->done());
    for (const std::string& name : SoundClips::Names()) SoundClips::Pending(name)->Wait();
    EXPECT_EQ(Made(), static_cast<int>(SoundClips::Names().size()));
}

}  // namespace
