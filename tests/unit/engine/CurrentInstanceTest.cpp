// The current-instance pointer: set by its owner, never left pointing at an owner that is gone,
// whether the owner is a plain object or a behaviour of a scene that was replaced.
#include "engine/core/CurrentInstance.h"

#include <gtest/gtest.h>

#include <memory>

#include "EngineFixture.h"

using namespace quillmere;
using namespace quillmere::testing;

namespace {

struct Panel {
    static constexpr CurrentInstance<Panel>::Reader Instance{};
    CurrentInstance<Panel> current;
    int id = 0;
};

class Backdrop : public Behaviour {
public:
    static constexpr CurrentInstance<Backdrop>::Reader Instance{};

protected:
    void Awake() override { current_.Set(*this); }

private:
    CurrentInstance<Backdrop> current_;
};

}  // namespace

TEST(CurrentInstance, TheNewestOwnerIsCurrentAndNoneOutlivesItsOwner) {
    EXPECT_EQ(Panel::Instance, nullptr);
    auto older = std::make_unique<Panel>();
    older->id = 1;
    older->current.Set(*older);
    EXPECT_EQ(Panel::Instance->id, 1);
    {
        Panel newer;
        newer.id = 2;
        newer.current.Set(newer);
        EXPECT_EQ(Panel::Instance->id, 2);
        EXPECT_FALSE(older->current.IsCurrent());
        older.reset();  // the one taken over from goes: the newer stays
        EXPECT_EQ(Panel::Instance, &newer);
    }
    EXPECT_EQ(Panel::Instance, nullptr) << "the newest went: none is current";

    Panel a, b;
    a.current.Set(a);
    b.current.Set(b);
    a.current.Clear();  // not current any more: clearing leaves b
    EXPECT_EQ(Panel::Instance, &b);
    b.current.Clear();
    EXPECT_EQ(Panel::Instance, nullptr);
    a.current.Set(a);  // an owner may take charge again
    EXPECT_EQ(Panel::Instance, &a);
}

TEST(CurrentInstance, ABehaviourOfAReplacedSceneIsNotCurrent) {
    EngineFixture f;
    f.app.scenes().Register("Lake", [](Scene& s) { s.world().CreateChild("Fone").AddBehaviour<Backdrop>(); });
    f.app.scenes().Register("Menu", [](Scene& s) { s.ui().CreateChild("MenuPanel"); });
    f.app.scenes().Load("Lake");
    f.app.Frame(0.02f);
    ASSERT_NE(Backdrop::Instance, nullptr);
    EXPECT_EQ(&Backdrop::Instance->node(), f.app.scenes().Find("Fone"));
    f.app.scenes().Load("Menu");
    f.app.Frame(0.02f);
    EXPECT_EQ(Backdrop::Instance, nullptr);
}
