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

TEST_F(SoundClipMakerTest, WithoutThreadsOneClipIsMadePerFrameAfterTheFirst) {
    SoundClips::SetMakeInBackground(false);
    SoundClipMaker* maker = AddMaker();
    Frame();
    EXPECT_EQ(Made(), 0) << "nothing is made before the first frame is shown";
    Frame();
    EXPECT_EQ(Made(), 1);
    for (size_t i = 0; i < SoundClips::Names().size() && !maker->done(); ++i) Frame();
    EXPECT_TRUE(maker->done());
    EXPECT_EQ(Made(), static_cast<int>(SoundClips::Names().size()));
}

TEST_F(SoundClipMakerTest, AClipPlayedBeforeItsTurnIsMadeThenAndNotAgain) {
    SoundClips::SetMakeInBackground(false);
    SoundClipMaker* maker = AddMaker();
    Frame();
    const std::string last = SoundClips::Names().back();
    auto clip = SoundClips::Get(last);  // played at once
    ASSERT_TRUE(clip->isReady());
    for (size_t i = 0; i < SoundClips::Names().size() + 1 && !maker->done(); ++i) Frame();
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
