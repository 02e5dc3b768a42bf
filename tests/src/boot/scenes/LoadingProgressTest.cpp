/*
 * Checks how loading progress gets from its sources to a view. LoadingProgress keeps a list of
 * weighted sources and hands their weighted mean to the view being shown, and the view clamps that
 * value and redraws during the next player step. Showing a view refreshes it at once; after
 * changing a source the tests call Refresh by hand instead of stepping a frame. The counting views
 * record each call they get, and the last test covers what the director reports on top of this.
 */
#include "SceneFixture.h"

#include "boot/scenes/LoadingProgress.h"
#include "boot/scenes/LoadingViewBase.h"
#include "boot/scenes/SimpleProgressSource.h"

#include <cmath>
#include <limits>

namespace scenetest {
namespace {

using orvane::IProgressSource;
using orvane::LoadingProgress;
using orvane::SimpleProgressSource;

// A view counting its calls; N tells two view classes apart.
template <int N>
class CountingView : public orvane::LoadingViewBase<CountingView<N>> {
public:
    // handed counts the values passed in, while redraws counts the times the base class asked for
    // drawing. The two differ when a value repeats.
    int shows = 0, hides = 0, handed = 0, redraws = 0;
    // Holds the value as given, before any clamping; -1 marks a view that was handed nothing yet.
    float last = -1.0f;
    void Show() override { ++shows; }
    void Hide() override { ++hides; }
    void SetProgress(float progress) override {
        ++handed;
        last = progress;
        // The base class keeps the displayed value and decides on the redraw, so without this call
        // redraws would stay at 0.
        orvane::LoadingViewBase<CountingView<N>>::SetProgress(progress);
    }

protected:
    void OnProgressChanged() override { ++redraws; }
};

struct Views {
    engine::Ref<LoadingProgress> progress;
    engine::Ref<CountingView<1>> first;
    engine::Ref<CountingView<2>> second;
};

Views MakeViews() {
    auto object = engine::GameObject::Create("Loading");
    Views v{object->AddComponent<LoadingProgress>(), object->AddComponent<CountingView<1>>(),
            object->AddComponent<CountingView<2>>()};
    // ShowView looks a view up by name in this list, so it has to be filled before a test shows
    // anything.
    v.progress->Views = {v.first, v.second};
    return v;
}

std::shared_ptr<SimpleProgressSource> Source(float weight, float progress) {
    auto s = std::make_shared<SimpleProgressSource>();
    s->SetWeight(weight);
    s->SetProgress(progress);
    return s;
}

TEST(LoadingProgressTest, TheShownViewGetsTheWeightedMeanOfItsSources) {
    struct Case {
        std::vector<std::pair<float, float>> sources;  // weight, progress
        float shown;
        size_t listed;
    };
    // First row: (1 * 1.0 + 3 * 0.0) / 4 = 0.25. With no sources the result is 0 and nothing is
    // divided. In the last row two sources are refused, which leaves 1 * 0.2 / 1 = 0.2.
    const Case cases[] = {
        {{{1, 1.0f}, {3, 0.0f}}, 0.25f, 2},
        {{{2, 0.5f}}, 0.5f, 1},
        {{}, 0.0f, 0},
        {{{0, 1.0f}, {-1, 1.0f}, {1, 0.2f}}, 0.2f, 1},  // weights of 0 or less are refused
    };
    for (const Case& c : cases) {
        auto v = MakeViews();
        // Sources are added before the view is shown, because showing it is what hands over the
        // mean here.
        for (const auto& [weight, value] : c.sources) v.progress->AddSource(Source(weight, value));
        v.progress->ShowView(v.first->Name());
        EXPECT_EQ(v.progress->SourceCount(), c.listed);
        EXPECT_FLOAT_EQ(v.first->last, c.shown);
    }
}

TEST(LoadingProgressTest, ASourceIsListedOnceAndAMissingOneIsRefused) {
    auto v = MakeViews();
    auto source = Source(1, 0.5f);
    EXPECT_TRUE(v.progress->AddSource(source));
    EXPECT_FALSE(v.progress->AddSource(source));
    // An empty pointer is refused in both forms a source can come in, shared pointer and engine
    // reference.
    EXPECT_FALSE(v.progress->AddSource(std::shared_ptr<IProgressSource>()));
    EXPECT_FALSE(v.progress->AddSource(engine::Ref<IProgressSource>()));
    EXPECT_EQ(v.progress->SourceCount(), 1u);
    EXPECT_FLOAT_EQ(v.progress->TotalWeight(), 1.0f);
}

TEST(LoadingProgressTest, AWeightChangedWhileListedKeepsTheTotalTrue) {
    auto v = MakeViews();
    auto a = Source(1, 1.0f);
    auto b = Source(1, 0.0f);
    v.progress->AddSource(a);
    v.progress->AddSource(b);
    v.progress->ShowView(v.first->Name());

    // The total was 1 + 1 = 2 and must become 1 + 3 = 4, which gives 1 / 4 = 0.25. Removing b then
    // has to leave 1; taking its present weight of 3 off the old total of 2 would leave -1.
    b->SetWeight(3);  // a scene root's weight is settable
    v.progress->Refresh();
    EXPECT_FLOAT_EQ(v.first->last, 0.25f);
    v.progress->RemoveSource(b);
    EXPECT_FLOAT_EQ(v.progress->TotalWeight(), 1.0f);
    v.progress->Refresh();
    EXPECT_FLOAT_EQ(v.first->last, 1.0f);

    // A listed source may drop to a weight that AddSource would refuse. It stays listed, and with
    // a total of 0 the view gets 0.
    a->SetWeight(0);
    v.progress->Refresh();
    EXPECT_FLOAT_EQ(v.first->last, 0.0f) << "no division by a total of zero";
    v.progress->RemoveSource(a);
    v.progress->AddSource(Source(1, 0.5f));
    v.progress->Refresh();
    EXPECT_FLOAT_EQ(v.first->last, 0.5f);
}

TEST(LoadingProgressTest, ADestroyedRootLeavesTheSources) {
    auto v = MakeViews();
    auto rootObject = engine::GameObject::Create("Root");
    auto root = rootObject->AddComponent<TestRoot>();
    root->SetProgress(1.0f);
    v.progress->AddSource(engine::Ref<IProgressSource>(root));
    v.progress->AddSource(Source(1, 0.0f));
    v.progress->ShowView(v.first->Name());
    EXPECT_FLOAT_EQ(v.first->last, 0.5f);
    // DestroyImmediate takes effect without a frame step, so the Refresh that follows already
    // meets a dead reference. It drops that source, and the mean falls from (1 + 0) / 2 = 0.5 to
    // 0.
    engine::Object::DestroyImmediate(rootObject.get());
    v.progress->Refresh();
    EXPECT_FLOAT_EQ(v.first->last, 0.0f);
    EXPECT_EQ(v.progress->SourceCount(), 1u);
}

TEST(LoadingProgressTest, ShowingAndHidingViews) {
    auto v = MakeViews();
    v.progress->ShowView(v.first->Name());
    EXPECT_EQ(v.first->shows, 1);
    EXPECT_EQ(v.first->handed, 1) << "showing refreshes";

    v.progress->ShowView(v.first->Name());
    EXPECT_EQ(v.first->shows, 1) << "the current view is not shown again";
    EXPECT_EQ(v.first->hides, 0);
    EXPECT_EQ(v.first->handed, 1) << "nor refreshed";

    v.progress->ShowView(v.second->Name());
    EXPECT_EQ(v.first->hides, 1);
    EXPECT_EQ(v.second->shows, 1);

    // An unknown name is no error: the current view is hidden and none takes its place.
    v.progress->ShowView("no such view");
    EXPECT_EQ(v.second->hides, 1);
    EXPECT_FALSE(v.progress->IsShowing());

    // With this set, hiding the view also empties the list and brings the total weight back to 0,
    // so the next loading starts without old sources.
    v.progress->ClearSourcesOnHide = true;
    v.progress->AddSource(Source(2, 0.5f));
    v.progress->ShowView(v.first->Name());
    v.progress->HideView();
    EXPECT_EQ(v.progress->SourceCount(), 0u);
    EXPECT_FLOAT_EQ(v.progress->TotalWeight(), 0.0f);
}

TEST(LoadingProgressTest, TheViewClampsAndRedrawsOncePerChange) {
    auto v = MakeViews();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Step {
        float given;
        float displayed;  // NaN: not a number
        int redraws;
    };
    // 1.5 is clamped to 1 and drawn once; repeating it, or giving 1.0, changes nothing. -2 is
    // clamped to 0 and drawn. NaN passes the clamp and never equals itself, so it counts as a
    // change in each frame, which gives redraws 3 and 4.
    const Step steps[] = {{1.5f, 1.0f, 1}, {1.5f, 1.0f, 1}, {1.0f, 1.0f, 1}, {-2.0f, 0.0f, 2}, {nan, nan, 3}, {nan, nan, 4}};
    for (const Step& s : steps) {
        v.first->SetProgress(s.given);
        v.first->SetProgress(s.given);  // twice in one frame: one redraw
        engine::Player::Step();
        // NaN compares unequal to everything, so EXPECT_FLOAT_EQ would fail even when the view
        // shows the right value.
        if (std::isnan(s.displayed))
            EXPECT_TRUE(std::isnan(v.first->DisplayedProgress()));
        else
            EXPECT_FLOAT_EQ(v.first->DisplayedProgress(), s.displayed);
        EXPECT_EQ(v.first->redraws, s.redraws) << "after " << s.given;
    }
}

// The director reports its own show and hide requests, not each change on screen, so the two
// events do not pair up: by the end of this test shown stands at 3 and hidden at 1. A listener
// must not use them as a balanced counter.
TEST_F(SceneFixture, TheDirectorReportsTheViewItShowsAndHides) {
    auto director = Director();
    int shown = 0, hidden = 0;
    director->LoadingViewShown.Add([&] { ++shown; });
    director->LoadingViewHidden.Add([&] { ++hidden; });
    const std::string view = orvane::StaticDefault<orvane::ProgressTextLoadingView>::Value();

    director->ShowLoadingView(view);
    director->ShowLoadingView(view);
    EXPECT_EQ(shown, 2) << "showing the current view again is reported again";
    director->ShowLoadingView("no such view");
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(hidden, 0) << "the view was hidden by the loading progress, not by the director";
    director->HideLoadingView();
    EXPECT_EQ(hidden, 0) << "nothing was shown";
    director->ShowLoadingView(view);
    director->HideLoadingView();
    EXPECT_EQ(hidden, 1);
}

}  // namespace
}  // namespace scenetest
